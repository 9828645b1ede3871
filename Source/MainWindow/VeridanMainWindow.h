#pragma once

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFileSystemWatcher>
#include <QFont>
#include <QList>
#include <QImage>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "App/FolderOperations.h"
#include "Measurements/CalibrationCorrection.h"
#include "Measurements/MeasurementWindowHost.h"
#include "Gallery/FileOpener.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PictureMetadataHost.h"
#include "View/PictureWindowHost.h"
#include "View/MeasurementSettings.h"

#include <memory>

class QAction;
class QGraphicsScene;
class QImageWriter;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpacerItem;
class QTimer;
class VeridanMeasurementsHandler;
class QToolButton;
class AudioInput;
class CameraCaptureBox;
class QAbstractButton;
class QCloseEvent;
class ZaruzaveButtons;
class FullVersionMenu;
class Ui_MainWindowCameraControls;
class QActionGroup;
class QButtonGroup;
class QColorDialog;
class QDialog;
class QShortcut;
class CustomizeFont;
class VeridanDockWidget;
class VeridanSettings;
class Ui_CountingForm;
class Ui_magnificationDialog;
class Ui_veridanAboutForm;
class QFileSystemModel;
class QTableWidget;
class StreamingMeasurementsToExcel;
class QToolBar;
class QTreeView;
class VeridanVideoHandler;
class QMouseEvent;
class QBoxLayout;
class QMenu;
class PicturesWidget;
class VeridanLiveScene;
class VeridanVideoView;
class VeridanViewHandler;
class VeridanViewScrollArea;
class LiveComparisonWidget;
class DxfWindow;
class ImageComparisonWidget;
class LiveSideWindow;
class OverlayComparisonWidget;
class VeridanSceneHandler;
class QGraphicsPixmapItem;
class QDir;
class QPrinter;

// The shell of the main window: the first of four layers. Each lower layer adds one
// area of work and implements the virtual slots declared above it.
class VeridanMainWindow : public QMainWindow,
                          public PictureMetadataHost,
                          public PictureWindowHost,
                          public MeasurementWindowHost
{
    Q_OBJECT

public:
    explicit VeridanMainWindow(QWidget *parent = nullptr);
    ~VeridanMainWindow() override;

    // Stored window state, read before the second start-up stage.
    void readSettings();
    // Second start-up stage; the result is not used by start-up.
    bool initializeVeridanSoftware();
    // Builds the work-folder tree from the stored root folder.
    void generateSourcePath();

    QString getCurrentModule() const override { return currentModule; }

    // ---- Virtual interface of the layers (declaration order is the vtable and
    // meta-object order; only this class has a meta-object) ------------------------
public:
    // Measurement layer
    virtual void resetRectangleTool() = 0;
    // Takes the distance tool's action off the measurement buttons.
    virtual void disconnectLineAction() = 0;

    // Camera layer
    virtual void addContrastWidget(bool show) = 0;
    virtual bool isAutomatedStackingActive() = 0;
    virtual void updateVideoAdjustment() = 0;
    virtual void selectUhdResolution() = 0;
    virtual void updateCameraSettingsButtons() = 0;
    virtual void addPresetWidget(bool inDxfWindow) = 0;
    virtual void saveFocusStackingImage(const QImage &image) = 0;
    virtual void openCameraSettings() = 0;
    virtual bool checkLensCorrection(bool enable) = 0;
    virtual void hideCameraControlWidgets() = 0;
    virtual void saveCalibrationSettings() = 0;
    virtual void hideCameraPanelControls(bool hide) = 0;
    virtual void updateAutoCalibrationError() = 0;
    virtual double getCalibrationErrorFactor() = 0;
    virtual void readCameraValues() = 0;
    virtual void terminateCamera() {}
    virtual void initCameraView(int width, int height) = 0;
    virtual void initImageView() = 0;
    virtual void deleteImageView() = 0;
    virtual void scaleCalibrationToFrameWidth() = 0;

public slots:
    // Camera layer
    virtual bool checkDisplay() = 0;
    virtual void disconnectCameraControls() = 0;
    virtual void dxfLiveEnabled() = 0;
    virtual void dxfLiveDisabled() = 0;
    virtual void resetAutoCalibrationError() = 0;
    virtual void restartSoftware() = 0;
    virtual void overlayLiveEnabled() = 0;
    virtual void overlayLiveDisabled() = 0;
    virtual void enableFocusStackingGUI(bool show) = 0;
    virtual void colorBasedObjectCounting() = 0;
    virtual void playVideo() = 0;
    // A start the program makes on its own; the camera controls keep a user's pause.
    virtual void playUnlessPaused() { playVideo(); }
    virtual void stopVideo() {}
    virtual void pauseVideo() = 0;
    virtual void playPauseVideoSwitch() = 0;
    virtual void detectSettingsDevice() = 0;
    virtual void automaticallyDetectDevice() = 0;
    virtual void capillaroscopyDeviceFailure() = 0;
    virtual void changeResolution(int width, int height) = 0;
    virtual void videoPin() = 0;
    virtual void chooseDevice() = 0;
    virtual void enableRecording() = 0;
    virtual void stopVideoRecording() = 0;
    virtual void recordVideo(bool show) = 0;
    virtual void recordLapseVideo(bool show) = 0;
    virtual void enableLapseRecording() = 0;
    virtual void stopLapseRecording() = 0;
    virtual void cameraFailure() = 0;
    virtual void changeCameraSettings() = 0;
    virtual void setAutoMagnification(double fieldOfView, double magnification, const QString &name) = 0;
    virtual void changeZoomCalibration() {}
    virtual void processAutomatedFocusStacking() = 0;
    virtual void initializeautomatedFS() = 0;
    virtual void automateFocusStacking() = 0;
    virtual void cameraSettings(bool show) = 0;
    virtual void cameraSettingsControlsEnabled() = 0;
    virtual void focusStacking(bool enable) = 0;
    virtual void changeFocus(bool nearer) = 0;
    virtual void focusStackingControlsEnabled() = 0;
    virtual void k50resolutionChanged() = 0;
    virtual void resetK50CameraValues() = 0;
    virtual void switchOnCamera() = 0;
    virtual void restartCamera() = 0;
    virtual void removeCaptureController() = 0;
    // moc lists this twice: with the text and without it.
    virtual bool setPassword(const QString &password = QString()) = 0;
    virtual void disableZoomControls() = 0;

public:
    // Measurement layer
    virtual void readSnapMeasurement() = 0;
    virtual void disconnectOverlayAction() = 0;
    virtual void connectAnnotationAction() = 0;

public slots:
    // Measurement layer
    virtual void updateSnapMeasurement() = 0;
    virtual void addGridToImages(const QString &source, const QString &target) = 0;
    virtual void drawlineItemClicked() = 0;
    virtual void drawRectangleItemClicked() = 0;
    virtual void drawFreeFormItemClicked() = 0;
    virtual void drawCircleItemClicked() = 0;
    virtual void drawArrowItemClicked() = 0;
    virtual void simplelineItemClicked() = 0;
    virtual void multiplelineItemClicked() = 0;
    virtual void lineItemClicked() = 0;
    virtual void circle3PItemClicked() = 0;
    virtual void radiusCircleItemClicked() = 0;
    virtual void angle2LItemClicked() = 0;
    virtual void angle3PItemClicked() = 0;
    virtual void curveItemClicked() = 0;
    virtual void freeFormItemClicked() = 0;
    virtual void polygonItemClicked() = 0;
    virtual void freelineItemClicked() = 0;
    virtual void rectangleItemClicked() = 0;
    virtual void measurementDisplay(bool show) = 0;
    virtual void measurementTableClicked(bool show) = 0;
    virtual void crossHairClicked() = 0;
    virtual void gridButtonClicked() = 0;
    virtual void annotationLineClicked() = 0;
    virtual void crossHairRulerClicked() = 0;
    virtual void gaugeItemClicked(bool show) = 0;
    virtual void concentric3PCircleItemClicked() = 0;
    virtual void concentricBRCircleItemClicked() = 0;
    // The colour-counting window's "Pick Color": the colour picker tool (id 30), or back
    // to selection when it is chosen already.
    virtual void objectBasedColorPickerClicked() {}

    // Capillaroscopy layer
    virtual void resultImageStacking(const QImage &image) = 0;
    virtual void saveImageClicked() = 0;
    virtual void captureImageClicked() = 0;
    virtual void saveOverlayImage(const QImage &image) = 0;

protected:
    // As saveOverlayImage, in the given format whatever the snapshot format: the DXF
    // window's pictures are drawings, which its buttons promise as PNG.
    virtual void saveOverlayImageAs(const QImage &image, const QString &extension) = 0;

public:
    // Camera layer
    virtual void handleCameraZoomKey(QKeyEvent *event, bool pressed) = 0;
    virtual void toggleAutoFocus() = 0;

    // Capillaroscopy layer
    virtual void disableDEZ() = 0;
    virtual void checkDatabase() = 0;
    virtual void writeFileToDatabase(const QString &fileName, const QString &imagePath,
                                     bool updateSummary) = 0;
    // True once the open examination stored the bytes.
    virtual bool writeFileToDatabase(const QString &fileName, const QByteArray &data) = 0;
    virtual bool deleteFileDatabase(const QString &fileName) = 0;
    virtual void renameFileDatabase(const QString &oldName, const QString &newName) = 0;
    virtual bool backupDatabase(const QString &path, bool onlyWhenDue) = 0;
    virtual bool silentDatabaseBackup(const QString &path) = 0;
    virtual void setCurrentModule(const QString &module) = 0;
    virtual bool saveImageWithMeasurements(const QString &path, const QString &format,
                                           bool replace) = 0;
    virtual bool saveImageWithoutMeasurements(const QString &path, bool replace) = 0;
    virtual void showExaminationLayout(int caseId) = 0;

    // Camera layer
    virtual void changeBarCodeCustomTemplatePath() {}

public slots:
    // Camera layer
    virtual void automaticCalibrationDetection() {}
    virtual void barCodeDetection() {}
    virtual void detectAnomaly() {}

    // Capillaroscopy layer
    virtual void callCapiInititialisation() = 0;
    virtual void reinitialiseSettings() = 0;
    virtual void changeFinger(const QString &finger) = 0;
    virtual void exportMeasurementsTable() = 0;
    virtual void updateAllDatabases() = 0;
    virtual void changeCapillaryDatabase(const QString &database) = 0;
    virtual void flagHovered(int flag, const QString &finger) = 0;
    virtual void disableFingerFlags(const QString &finger) = 0;
    virtual void flagLabels() = 0;
    virtual void moveCapiFinger(int step, bool forward) = 0;
    virtual void updateDatabase() = 0;
    virtual void closeCapiDatabase() = 0;
    virtual void notesButtonClicked() = 0;
    virtual void selectfinger() = 0;
    virtual void fingerRightShortcutFunc() = 0;
    virtual void fingerLeftShortcutFunc() = 0;
    virtual void initCapilaryModule() = 0;
    virtual void refreshCapilaryModule() = 0;
    virtual void openCapiModule(int mode) = 0;
    virtual void addCaseForDatabase() = 0;
    virtual void openDatabaseManager() = 0;
    virtual void moduleClosed() = 0;
    virtual void deleteACase(int caseId) = 0;
    virtual void newCaseClicked() = 0;
    virtual void caseManagerFunc() = 0;
    virtual void closingDatabaseWidget() = 0;
    virtual void copiedDatabase() = 0;
    virtual void refreshFolder() = 0;
    virtual void applyCapillaroscopySettings(const QList<bool> &settings) = 0;
    virtual void countToggled(bool checked) = 0;
    virtual void saveAudio(const QString &fileName, const QByteArray &data) = 0;
    virtual void saveVideoAs(const QString &iconName) = 0;
    virtual void saveAudioAs(const QString &iconName) = 0;
    // "Create Report": a new measurement report in place of the previous one.
    virtual void simpleReport() {}
    virtual void recordingDone(const QString &tempPath, const QString &fileName) = 0;
    // ---- end of the virtual interface ----------------------------------------------

public slots:
    // Ends the event loop with the restart exit code 10.
    void restartProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

    QString currentModule;
    QString deviceName;
    QString sourceFolder;

    QAction *actionRestart = nullptr;
    QFileSystemModel *folderModel = nullptr;
    QTreeView *folderTree = nullptr;

    // ---- Stored window state (VeridanMainWindowState.cpp) -------------------------
public:
    // Writes the state back to the main store; runs at close and before a restart.
    void saveProgState();
    // One-time appearance defaults of the "Veridan 5MP Camera".
    void updateNewPreferences();
    // Converts the stored overlay sizes after a unit change (25.4 or 0.0393701).
    void updateOverlayUnits(double factor);
    bool readBackgroundVisibility() const;
    // "Current Mag" of the current module and "MagFactor".
    void saveMagSettings();
    // Computes presets 1 to 10 for a frame width; inserts them once, then replaces them.
    void setDefCalibration(int width);
    // Stand-in of the camera layer's switch-on: takes the device name.
    void switchOnCamera(const QString &name);

protected:
    // The named tool bar and the 4-column table whose layout the state covers.
    void createStateWidgets();
    // Second start-up stage: the stored geometry and table column widths.
    void restoreSavedGeometry();
    void applyTableColumnWidths();

    QByteArray savedGeometry;
    QFont itemFont;
    QBrush itemBrush;
    QColor itemColor;
    double itemThickness = 2.5;
    QColor overlayColor;
    bool labelBackground = false;
    int unitType = 0;
    QList<int> tableColumnWidths;
    QString databaseFolder;
    QString imagePrefix;

    // Parallel magnification lists: entries 0-10 presets, from 11 on the user's.
    // Until setDefCalibration first runs the two value lists hold only user entries.
    QActionGroup *magnification_group = nullptr;
    QList<double> calibrations;
    QStringList units;
    bool defaultsPending = true;
    int magnificationIndex = 0;
    double calibration = 0.0;
    double referenceCalibration = 0.0;
    QString unit;
    bool calibrated = false;
    QString screenMagnification;

    VeridanVideoHandler *captureController = nullptr;
    QTableWidget *measurementTable = nullptr;
    // The live CSV copy of the table, made on the first table update.
    StreamingMeasurementsToExcel *exporter = nullptr;
    QToolBar *mainToolBar = nullptr;
    // ---- end of stored window state -------------------------------------------------

    // ---- Tool layer state (MainwindowMeasurements.cpp) -----------------------------
protected:
    // Which overlay action the side menu's "OverLay Menu" button carries: 2 the grid.
    int overlayKind = 2;
    // ---- end of tool layer state ---------------------------------------------------

    // ---- Magnification list (VeridanMainWindowMagnification.cpp) -------------------
public:
    // Converts one (unit, pixel size) pair in place to the stored "Unit Type".
    void checkUnitType(QString &unit, double &value);
    // Converts every user magnification to the stored "Unit Type".
    void convertDefinedMag();
    // Multiplies every stored pixel size; the camera layer's rescale to a new frame width.
    void changePinCali(double factor);
    // Re-selects the current module's stored magnification, else the fallback index.
    void onlyShowCalibrations(const QList<int> &shown, int fallback = 0);

public slots:
    // Makes the magnification whose index is the action's data the calibration in force.
    void setCalibration(QAction *action);
    // The user's pick: made the calibration in force and stored as the current one.
    void chooseMagnification(QAction *action);
    // The magnification list as a popup at the click.
    void rightClickMag(QMouseEvent *event);
    // Popups of the lens presets at the mouse cursor: the microscope presets, and the
    // industrial lens working distances with the user magnifications.
    void displayMagnificationMenu();
    void displayBGAMenu();
    // Applies the preset named by the clicked popup button's object name.
    void settingPreMagnification();

protected:
    // Re-creates the overlays that are on for a new calibration or picture
    // (VeridanMainWindowEditCommands.cpp). Virtual so tests can watch.
    virtual void foregroundFunctions();
    // The preset buttons' texts from the checked magnification.
    virtual void checkLensMagnification();
    // Presets and side-menu magnification buttons by the capture device's class.
    void applyPresetVisibility();

    // Learned correction factors of the lens presets, loaded with the window.
    CalibrationCorrection calibrationCorrection;
    // The one preset popup; a new one replaces it.
    QPointer<QMenu> magnificationPopup;

private:
    QMenu *replaceMagnificationPopup();
    // ---- end of magnification list -------------------------------------------------

    // ---- Showing and opening pictures (VeridanMainWindowPictures.cpp) --------------
public:
    // Puts an image into the still scene and brings the still view to the front.
    void displayFreezedImage(const QImage &image);
    // True shows the live picture area, false the still one.
    void changeImageVisiblity(bool live);
    // Tests replace the desktop's default program.
    void setFileOpener(std::unique_ptr<FileOpener> opener);

public slots:
    // A picture file with its table and calibration, or any other file on the desktop.
    void changeImage(const QString &path);
    // An image without a file: a frozen live frame or a processed result.
    void changeScene(const QImage &image);
    // The same for the capillaroscopy module.
    void changeDEZScene(const QImage &image);
    // A video file in the desktop's default program.
    void changeVideo(const QString &path);
    // "Open Image" (Ctrl+O).
    void openFileClicked();

protected:
    // The unsaved-measurements question; asks nothing while sceneData.saveFlag is set. On
    // OK (or no question) the capillary counts go back to 0.
    void exitOk() override;
    // The Open dialog; an empty text when cancelled.
    virtual QString chooseFileToOpen(const QString &caption, const QString &folder, const QString &filter);
    // A message box of the window, always on top.
    virtual void showWindowMessage(const QString &text);
    // The common push-button look of the window's message boxes.
    static QString pushButtonStyleSheet();
    // The first open side window takes the file (VeridanMainWindowSideWindows.cpp); the
    // report window is a stand-in, closed until it exists.
    virtual bool comparisonWindowTakesFile(const QString &path);
    virtual bool reportWindowShown() const;
    virtual void addReportImage(const QString &path, const QString &text);
    // The report's text of a picture: its block's information, else its side file;
    // false after the message when neither exists.
    // entries: the picture's text when it was just read, so it is not read again.
    bool addPictureToReport(const QString &path, const PictureMetadataBlock::Entries *entries = nullptr);
    // The table of an image without a file: only its own block, else an empty table.
    void readOwnTable(const QImage &image);
    void stopLiveDelivery();
    void finishPictureChange(bool redrawInPixels);
    bool openOnDesktop(const QString &path);

    std::unique_ptr<FileOpener> fileOpener;
    QString currentImagePath;
    QString openedFilePath;
    QString imageTitle;
    double zoomFactor = 1.0;
    // ---- end of showing and opening pictures ---------------------------------------

    // ---- Main form and shell helpers (VeridanMainWindowShell.cpp) -------------------
public:
    // Puts the action chosen by distanceTool on both measurement tool buttons.
    void updateMeasurementToolButton();
    // The look of a button of the popup tool menus, carrying the given action.
    void styleMenuToolButton(QToolButton *button, QAction *action);
    // Side menu, capture box and edit strip together; the DXF window turns them off.
    void enableToolPanels(bool enabled);
    // Leaving full screen: 100 ms later fit the picture and remember zoom mode 3.
    void scheduleFullScreenFit();
    // Each camera-controls request of the DXF window opens the camera settings.
    template <typename DxfWindow>
    void connectCameraControlsRequest(DxfWindow *dxfWindow)
    {
        connect(dxfWindow, &DxfWindow::cameraControlsClicked, dxfWindow,
                [this] { openCameraSettings(); }, Qt::DirectConnection);
    }
    // Gives ZoomButton the zoom action of the last zoom mode.
    void connectZoomMenu();

public slots:
    // Rejects every open message box; other windows stay.
    void automaticallyCloseQMessageBox();
    void zoomFit();

protected:
    // Builds the side menu and the capture box, once, from the constructor.
    void createToolPanels();
    // The action the measurement tool buttons carry for a tool id; actionLine for any other.
    QAction *measurementToolAction(int tool) const;

    std::unique_ptr<Ui_MainWindowCameraControls> ui;
    std::unique_ptr<FullVersionMenu> sideMenu;
    std::unique_ptr<CameraCaptureBox> captureBox;
    int distanceTool = 4;
    int zoomMode = 2;
    // While the picture is fitted (zoomFit was the last zoom) a new size of its area fits
    // it again, once the layout has settled: the window's first layout, a freeze that
    // swaps the areas. Any other zoom ends it.
    void refitOnResize();
    bool pictureFitted = false;
    bool refitQueued = false;

    // ---- Construction wiring, second start-up stage and the inspection layout
    // (VeridanMainWindowStart.cpp, VeridanMainWindowWiring.cpp) -----------------------
public:
    // Top strip, tree, picture strip and side tool menu for inspection work.
    void showInspectionLayout();
    // Start-up configuration of tools, menus and panels, once, from windowsDidLoad.
    void setVeridanMode();

    // The picture metadata block over the window's table, labels and magnifications.
    void saveTable(QImageWriter *writer);
    int testReadBytesArraysToTable(const PictureMetadataBlock::Entries &entries);
    void readBytearraysToTable(QTextStream &stream);
    void setImageCalibration(const QImage &image, const QString &path);
    void setTextImageCalibration(const QString &path);
    static QString imageInfoText(const QString &path);
    void clearTable();

    // PictureMetadataHost
    void setCurrentTableRow(int row) override;

    // Work of the start that nothing needs before the window shows: it runs once the event
    // loop turns, after what the start queued (the first paint, the first frame).
    void scheduleDeferredStart();

public slots:
    // 2000 ms after the second start-up stage.
    void windowsDidLoad();
    void readTxtToTable(QImage &image, const QString &path);
    void putMeasurementInTable(const QByteArray &bytes);
    void imageInfoClicked();

protected:
    void connectShellSignals();
    void installShellEventFilters();
    void createStatusBarWidgets();
    void createFolderTreeMenu();
    void createMeasurementTypeGroup();
    void createLogoButton();
    void rebuildTopStrip();
    void leaveExaminationLayout();
    void arrangeInspectionLayout();
    void moveSideToolButtons();
    // The position of a magnification's stored entry in `calibrations`/`units`, or -1
    // when it has none (a preset before the presets are inserted, a short list).
    int storedMagnificationPosition(int index) const;
    bool isMagnificationIndex(int index) const;
    QAction *magnificationAction(int index) const;
    // Calibration, unit and labels of the magnification at `magnificationIndex`.
    void applyStartMagnification();
    // "Current Mag" of the current module: a valid index is kept, any other becomes 0.
    void readCurrentMagnification();

    MeasurementSettings sceneData;
    QLabel *frameRateLabel = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *deviceLabel = nullptr;
    QLabel *zoomLabel = nullptr;
    QLabel *magnificationLabel = nullptr;
    QLabel *pixelSizeLabel = nullptr;
    QLabel *formatLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QActionGroup *measurementTypeGroup = nullptr;
    std::unique_ptr<QToolButton> logoButton;
    // Owned by the top strip's layout while it holds them, else by the window.
    QSpacerItem *topSpacerLeft = nullptr;
    QSpacerItem *topSpacerRight = nullptr;
    // The contrast preset panel of the top strip (initializeContrastWidget).
    QWidget *contrastPanel = nullptr;
    VeridanMeasurementsHandler *measurementScene = nullptr;
    QGraphicsScene *currentScene = nullptr;
    std::unique_ptr<PictureMetadataBlock> metadataBlock;
    QTimer *loadTimer = nullptr;
    QString pictureFolder;
    QString snapImageFormat;
    QString currentMagName;
    double magFactorValue = 0.0;
    int viewMode = 0;
    int deviceCount = 0;
    int deviceIndex = 0;
    int drawingKind = 0;
    int calibratedFrameWidth = 2000;
    bool capillaroscopyOpen = false;
    bool capiCaseOpen = false;
    bool closing = false;
    // Set first thing in the destructor: slots return at once from then on.
    bool destroying = false;
    // Set while a restart stops the camera: nothing may start live video again meanwhile.
    bool restarting = false;

    // ---- Picture areas: the still and the live picture with their views, the picture
    // strip, and the window's side of the scenes' host interfaces
    // (VeridanMainWindowPictureAreas.cpp) ------------------------------------------------
public:
    // PictureWindowHost
    bool isFullScreenView() const override { return fullScreen; }
    void showZoomMenu() override;
    void resetRectangle() override;
    void handleCameraKey(QKeyEvent *event, bool pressed) override;
    QString currentDeviceName() const override { return deviceName; }
    QString currentMagnificationName() const override { return currentMagName; }
    QString zoomMagnificationText() const override { return screenMagnification; }
    bool isViscaCameraConnected() const override { return cameraControlFlags[0]; }
    bool isFramedCameraConnected() const override { return cameraControlFlags[1]; }

    // MeasurementWindowHost
    int checkedCategoryButton() const override;
    int pictureWidth() const override { return imageWidth; }
    QTableWidget *tableWidget() const override { return measurementTable; }
    void sumCategoryCounts() override;
    void streamMeasurementsTable() override;
    std::unique_ptr<TableWorkbook> createTableWorkbook(bool quitWhenDone) override;
    InfoTexts infoTexts() const override;
    void setEnhanceContrastChecked(bool checked) override;
    // The end of a calibration (VeridanMainWindowCalibration.cpp).
    void calibrateDone(bool accepted) override;
    void storeMagnificationCalibration(int index, double factor, QString unit) override;

public slots:
    // Hands a live frame of frameWidth x frameHeight to the live view. Runs in the thread
    // that delivers frames; the view copies the frame before it returns.
    void updateLiveScene(uchar *frame);
    // Thumbnail loading progress of the picture strip, in the progress bar.
    void setLoading(int percent);

    // View, overlay and edit commands of the two picture areas
    // (VeridanMainWindowViewCommands.cpp, VeridanMainWindowEditCommands.cpp).
    void fullScreenView() override;
    // select true: the select mode; false: a measuring tool.
    void changeCursor(bool idle) override;
    void clearButtonClicked() override;
    void zoomIn();
    void zoomOut();
    // The wheel zooms about the cursor, or with Caps Lock on steps the camera focus.
    void zoomWheel(QPoint viewPos, QPoint areaPos, int delta);
    void fullView();
    // Stretches the visible view to the screen; nothing connects it.
    void resizeImageArea();
    void panning(QPointF delta);
    void fullScreenClick(QPointF pos);
    // Full screen with a picture of the work folder: the strip's next and previous one.
    void scrollUp();
    void scrollDown();
    void mousePanCursor();
    void mouseSelectCursor();
    void enableCross(bool cross);
    void graticuleFunc(bool checked);
    void undoButtonClicked();
    void redoButtonClicked();
    void changedMeasurementType(QAction *action);
    void uncheckCategoryButtons();
    void drawCentreLine(const QImage &image);

public:
    // The common zoom step of the visible view; ignored for 0 and while the live
    // comparison window is open.
    void zoom(double factor);
    double calculateZoomFactor(double heightRatio, double widthRatio) const;
    // Hides the other top-level windows (full screen).
    void hideTopLevelWidgets();
    // Caps Lock toggled on and not held at this moment.
    static bool isCapsLockOn();
    // The focus-stacking panel or the serial camera's controls are open (the camera layer).
    virtual bool cameraFocusPanelsOpen() const { return false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape: full screen off, graticule off, the main page's rows, panels and spacers back.
    void restoreNormalLayout();
    // ContrastButton and PreferencesButton into the capillaroscopy tool panel or the side
    // tool menu, whichever the module shows.
    void placeAdjustmentButtons();
    void graticuleContextMenu();
    // The still picture area, or the live one, that is visible now; null when neither is.
    VeridanViewScrollArea *visiblePictureArea(bool liveFirst) const;
    void showDigitalZoom();
    void refreshMagnificationText();
    void enterFullScreen();
    void leaveFullScreen();
    void removeGraticuleItem();
    // The graticule item belongs to the window, never to a scene: it is taken out of its
    // scene before that scene is cleared, and put on the current scene again after.
    void detachGraticule();
    void attachGraticule();
    void showGraticuleError(const QString &text);
    bool liveZoomPossible() const;
    VeridanSceneHandler *currentPictureScene() const;
    // Loads, checks and shows the graticule; false when it is not shown.
    bool loadGraticule();
    // The Open dialog of the graticule picture; empty when cancelled. Virtual for tests.
    virtual QString chooseGraticuleFile(const QString &folder);
    // The compare button of the side tool menu by compareMenuMode.
    void disconnectCompareMenu();
    void connectCompareMenu();
    // The capillaroscopy layer's capture box of the examination, when it has one.
    virtual CameraCaptureBox *examinationCaptureBox() const { return nullptr; }
    // Clears the flag the annotation tools toggle (the measurement layer).
    virtual void clearAnnotationMode() {}
    // The main form's and the counting form's count fields to "0".
    void zeroCategoryCounts();

    // Zoom state: the still view's factor is zoomFactor; the live view keeps its own.
    double liveZoomFactor = 1.0;
    int liveViewWidth = 0;
    int liveViewHeight = 0;
    int zoomPercent = 100;
    // Live video is set up (the camera layer sets it in initCameraView).
    bool cameraConnected = false;
    // The live comparison window; the zoom commands rest and panning goes to it while open.
    bool liveComparisonOpen = false;
    LiveComparisonWidget *liveComparison = nullptr;
    // The graticule picture shown over the live image in full screen.
    QPixmap graticulePicture;
    QGraphicsPixmapItem *graticuleItem = nullptr;
    // Set before the rectangle and gauge tools run again, read by them.
    bool rectangleDoOnce = false;
    bool gaugeDoOnce = false;
    // The user agreed to lose the measurements; never cleared.
    bool measurementsConfirmed = false;
    // The shown picture's table came from its stored data.
    bool sideFileTable = false;
    QString sideFileTablePath;

protected:
    void createPictureAreas();
    void createPictureStrip();
    // A scroll area around a picture view, in the status-bar grey.
    VeridanViewScrollArea *createPictureScrollArea(QWidget *view);
    void deletePictureAreas();

    VeridanViewHandler *imageView = nullptr;
    VeridanViewScrollArea *imageScrollArea = nullptr;
    VeridanLiveScene *liveScene = nullptr;
    VeridanVideoView *liveView = nullptr;
    VeridanViewScrollArea *liveScrollArea = nullptr;
    PicturesWidget *pictureStrip = nullptr;
    // The twelve counting-category buttons, ids 0 to 5 twice; made in the second stage.
    std::unique_ptr<QButtonGroup> categoryButtons;
    // Size of the frames the capture controller delivers; the camera layer sets it.
    int frameWidth = 0;
    int frameHeight = 0;
    // The picture in the still view, and whether it was opened from a file.
    int imageWidth = 0;
    int imageHeight = 0;
    bool imageFromFile = false;
    bool fullScreen = false;
    // ---- end of picture areas ------------------------------------------------------------

    // ---- Live video members of the shell (MainWindowCameraControlsLive.cpp) -------------
public:
    // Shows or hides the contrast preset bar (P1, P2, U1, U2).
    void showContrastWidget(bool show);

public slots:
    // The snapshot shortcut: the window takes the keyboard focus.
    void snapShortcutFunc();
    // ---- end of live video members -------------------------------------------------------

    // ---- Second-stage dialogs, docks and popup buttons of the shell
    // (VeridanMainWindowDialogs.cpp) ------------------------------------------------------
public:
    // Waits the given milliseconds while processing events, in slices of at most 100 ms.
    static void addWaitTime(int ms);

public slots:
    // Fills and shows the About box.
    void veridanAboutClicked();
    // Closes the About box and shows the licence agreement until "I Agree" or close.
    void licenseAgreement();
    // Hands a link of the About box to the desktop's browser.
    void openWebLink(const QString &link);
    void openPreferences();
    void openColorDialogItem();
    void openColorDialogFont();
    void changeColorOfItem(const QColor &colour);
    // The font action's icon: the "A" over a bar of the text colour.
    void changeColorOfFontIcon(const QColor &colour);
    // What OK in the Preferences changed (the seven flags of VeridanSettings), applied to
    // the window and its scene; a new language restarts the program.
    void applySettings(const QList<bool> &changed);

    // ---- Side windows (VeridanMainWindowSideWindows.cpp) ---------------------------------
    // "Compare Image", "Compare Live", "Interval Display" and "DXF Edit and Overlay": at
    // most one is open; each opening is refused while another is.
    // placeOverPicture: the window covers the central widget and maximises itself.
    void showCompareWindow(bool placeOverPicture);
    void showOverlayWindow();
    void showDXFWindow();
    void showCompareLiveWindow();
    // The capillaroscopy module's pictures to compare, in the lower right quarter.
    void openCompareWindow(const QStringList &files);
    void destroyCompareLiveWindow();
    void destroyDXFOverlayWindow();
    void destroyCompareWindow();
    void destroyOverlayWindow();
    // A window's drop: the picture strip's current picture becomes its file path.
    void generateDropData();
    void hideDestFolder();

public:
    void connectCapiCompareMenu();
    bool sideWindowOpen() const;

protected:
    void showAsSideWindow(QWidget *window);
    void makeSideWindow(QWidget *window);
    // Brings the open side window to the front; false when none is open.
    bool raiseSideWindow();
    void switchCompareMenu(int mode);
    QList<QAction *> liveComparisonActions() const;
    // The live view back into the live scroll area from the live comparison window.
    void returnLiveView();
    // The graticule picture a closing DXF window leaves in the "RIZ Izevuvuvi" store.
    void restoreGraticule();
    virtual void showGraticuleSizeWarning(const QString &text);
    // The capillaroscopy layer's picture strip: its folder and current item; false
    // without a current item.
    virtual bool examinationStripItem(QString &folder, QString &item) const
    {
        Q_UNUSED(folder);
        Q_UNUSED(item);
        return false;
    }
    // An image handed over goes to the first open window instead of the picture area;
    // the live comparison takes it only with liveComparisonToo and otherwise swallows it.
    bool sideWindowTakesImage(const QImage &image, bool liveComparisonToo);
    void updateDxfCalibration();
    // Closes the open side window as its own close would (the main window's close).
    void closeSideWindows();

    bool compareWindowOpen = false;
    bool overlayWindowOpen = false;
    bool dxfWindowOpen = false;
    ImageComparisonWidget *compareWindow = nullptr;
    OverlayComparisonWidget *overlayComparisonWindow = nullptr;
    DxfWindow *dxfOverlayWindow = nullptr;
    // The open DXF and overlay windows as the camera layer routes frames to them; null
    // otherwise (tests set stand-ins of their own).
    LiveSideWindow *dxfWindow = nullptr;
    LiveSideWindow *overlayWindow = nullptr;
    // ---- end of side windows ------------------------------------------------------------

public slots:

    // ---- Counting by category (VeridanMainWindowCounting.cpp) ---------------------------
public:
    // The six counting-category labels of the main form, from the current module's names.
    void setCountingCategoryLabels();
    // The six category names for the measurement scene and the counting window.
    void loadCountingCategories();
    // Both counting displays and "Capillary/id0" … "Capillary/id5".
    void setCategoryCounts(int normal, int tortuous, int enlarged, int giant, int hemorrhage, int avascular);
    // "CapValues/Switch" and the six counts new count markers continue from.
    void saveCountingValues() override;

public slots:
    // The counting action and the panel's OK: the counting tool on, or back to selection.
    void countingClicked();
    // A side-panel category button checked: the counting tool without the floating panel.
    void buttonCountFunc(bool checked);
    void selectCount(bool on);

protected:
    QList<QLabel *> sideCategoryLabels() const;
    QList<QLineEdit *> sideCategoryFields() const;
    void leaveCountingTool();
    // ---- end of counting ---------------------------------------------------------------

protected:
    // The capillaroscopy layer reloads the open examination's pictures.
    virtual void refreshExaminationPictures() {}
    // Stops the camera as an exit does, then ends the event loop with the restart code.
    // Unsaved measurements are offered for saving first; when the user keeps them (Cancel,
    // or a save that failed) the program goes on in its language and the language it runs
    // in is stored again.
    void restartForNewLanguage();
    // Before a restart for a new language: true when nothing unsaved is left, or the user
    // saved or discarded it.
    bool measurementsAllowRestart();

    void createPopupButtons();
    void createMagnificationDialog();
    void createNotesDock();
    void createMeasurementDock();
    void createAboutBox();
    void createCountingWindow();
    void createPreferenceDialogs();
    // The item colour, font and Preferences dialogs, built once: by the deferred start, or at
    // once by the first command that needs them before it ran.
    void ensurePreferenceDialogs();
    // The window's four connections of a Preferences dialog (also the capillaroscopy one).
    void connectPreferencesDialog(VeridanSettings *dialog);
    // Disconnects the queued rows and clears what the destructor's first steps delete.
    void beginDestruction();
    void stopCameraForExit();

    QFileSystemWatcher folderWatcher;
    QShortcut *snapShortcut = nullptr;
    QShortcut *fingerRightShortcut = nullptr;
    QShortcut *fingerLeftShortcut = nullptr;
    std::unique_ptr<QToolButton> overlayGridButton;
    std::unique_ptr<QToolButton> overlayRectangleButton;
    std::unique_ptr<QToolButton> graticuleButton;
    std::unique_ptr<QColorDialog> itemColorDialog;
    QDialog *zoomPopup = nullptr;
    std::unique_ptr<QDialog> magnificationDialog;
    std::unique_ptr<Ui_magnificationDialog> magnificationUi;
    VeridanDockWidget *notesDock = nullptr;
    std::unique_ptr<VeridanDockWidget> measurementDock;
    std::unique_ptr<QWidget> aboutWindow;
    std::unique_ptr<Ui_veridanAboutForm> aboutForm;
    std::unique_ptr<QWidget> countingWindow;
    std::unique_ptr<Ui_CountingForm> countingForm;
    QAction *closeFullscreenAction = nullptr;
    std::unique_ptr<CustomizeFont> fontDialog;
    std::unique_ptr<VeridanSettings> preferencesDialog;
    // The capillaroscopy layer's finger panel (the examination capture box's panel) and
    // examination panel, while it has them; the inspection layout takes them down.
    QWidget *fingerPanel = nullptr;
    QWidget *examinationPanel = nullptr;
    int compareMenuMode = 2;
    int capiCompareMenuMode = 1;
    bool graticuleReuse = true;
    bool graticuleShown = false;
    bool reuseGridSize = true;
    bool askRectangleSize = false;
    // False while the gauge's or the rectangle's size dialog is open.
    bool gaugeReady = true;
    bool rectangleReady = true;
    // ---- end of second-stage dialogs -----------------------------------------------------

    // ---- Keys the window handles itself (VeridanMainWindowKeys.cpp) ---------------------
protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

    // True while the Control key is held; the camera layer reads it.
    bool ctrlHeld = false;
    // The next (forward) or previous nailfold position of the finger box, A after D.
    void stepNailfoldPosition(bool forward);
    // ---- end of keys ----------------------------------------------------------------------

    // ---- Contrast presets and adjustment (VeridanMainWindowContrast.cpp) ----------------
public:
    // The preset panel of the top strip: U1, U2, P1, P2, all unchecked.
    void initializeContrastWidget();
    // Unchecks the four preset buttons although they are mutually exclusive.
    void resetContrastPresetButtons();
    // P1, P2, U1, U2: the order in which the capture controller takes them.
    QList<QAbstractButton *> contrastPresetButtons() const;
    // "Image Adjustment": the still adjustment for a still or frozen picture, else the live one.
    void openAdjust();
    // "Enhance Contrast": CLAHE on the still picture, live video frozen first.
    void claheFunc(bool on);

protected:
    ZaruzaveButtons *createPresetButton(const QString &name, const QString &text, const QString &tip, Qt::Key key);

    ZaruzaveButtons *preset1Button = nullptr;
    ZaruzaveButtons *preset2Button = nullptr;
    ZaruzaveButtons *user1Button = nullptr;
    ZaruzaveButtons *user2Button = nullptr;
    // ---- end of contrast presets ----------------------------------------------------------

    // ---- Closing and the tool buttons' events (VeridanMainWindowClosing.cpp) -------------
public:
    // The capture box that keys, recordings and clocks go to: the finger box while the
    // capillaroscopy module is open, else the camera capture box.
    virtual CameraCaptureBox *boxInUse() const;

protected:
    // The rows of eventFilter that this window handles; true when the event is consumed.
    bool filterToolButtonEvent(QObject *watched, QEvent *event);
    // Steps of a close after the question: recordings stopped, side windows closed.
    void stopForClose();
    // "Exit VERIDAN": true to close. Asks nothing while sceneData.saveFlag is set.
    virtual bool confirmClose();
    void finishClose(QCloseEvent *event, bool accepted);

    // Set while the close question is shown.
    bool closeQuestionOpen = false;
    // ---- end of closing --------------------------------------------------------------------

    // ---- Tool-bar popups and the folder tree (VeridanMainWindowPopups.cpp) ----------------
public:
    // "Hide Tree": hides or shows the work-folder tree, and names what a second press does.
    void toggleTree();
    // The examination gallery as the central page ("Examination Image Gallery", no menu
    // bar), or the main page back ("VERIDAN", menu bar shown).
    void showGallery(bool show);

protected:
    // Each popup replaces the one of its kind opened before and runs at the mouse position
    // moved by its offset. The compare popup lives only while it is open.
    virtual void showMeasurementsMenu();
    virtual void showCompareMenu(bool fromSideMenu);
    virtual void showNotationMenu();
    virtual void showoverLayMenu();
    virtual void showDevicepropertiesMenu();
    // The zoom column of full screen: a panel near the top-right corner of the picture.
    void showZoomPanel();
    // The open examination's picture gallery, a page of the central stacked widget; null
    // while the capillaroscopy layer has none.
    virtual QWidget *examinationGallery() const { return nullptr; }
    // Where the live measurements file goes instead of "LiveMeasurementsPath"; empty for
    // that setting.
    virtual QString liveMeasurementsFolder() const { return QString(); }
    // The popups have no parent: they go with the window.
    void deletePopups();

    QPointer<QMenu> comparePopup;
    QPointer<QMenu> devicePopup;
    QPointer<QMenu> measurementsPopup;
    QPointer<QMenu> notationPopup;
    QPointer<QMenu> zoomPopupMenu;
    QPointer<QMenu> overlayPopup;

private:
    QMenu *replacePopup(QPointer<QMenu> &popup, const QString &name);
    void runPopup(QMenu *popup, int dx, int dy);
    // The window's own grid, rectangle and graticule buttons back from the popup that shows them.
    void releasePopupButtons();
    QList<QToolButton *> addZoomButtons(QBoxLayout *column, QWidget *parent, bool inFullScreen);
    // ---- end of popups ---------------------------------------------------------------------

    // ---- Device popup, resolution dialog and sound recording (VeridanMainWindowDevice.cpp)
public:
    // The device label's popup: a chosen device is stored and the camera restarts.
    void rightClickCamera(QMouseEvent *event);
    // "Device Resolution": 0 Ultra HD, 1 Full HD, 2 HD, -1 when closed without a choice.
    // The "Device Resolution" choice: 0 Ultra HD, 1 Full HD, 2 HD, -1 cancelled. listed, when
    // given, says which lines the device offers; the others are disabled.
    int showResolutionDialog(const QVector<bool> &listed = QVector<bool>());
    // The Preferences' "Video Compression" choice.
    int videoCompressionLevel() const;
    // The capture box's "Record Audio": a WAV file of the microphone in the work folder.
    void recordAudio(bool on);

protected:
    // Seams tests replace: the capture devices, the dialog's run and the recorder.
    virtual QStringList listDeviceNames();
    virtual int runResolutionDialog(QDialog &dialog);
    virtual AudioInput *createAudioInput(const QString &folder);
    // Button, icon, tool tip and clock of a running or stopped recording.
    void showSoundRecording(bool recording);
    void soundRecordingDone(AudioInput *recorder, const QString &fileName, const QByteArray &data);
    void stopSoundForClose();

    // The running microphone recorder.
    AudioInput *audioInput = nullptr;
    // ---- end of device popup and sound recording -------------------------------------------

    // ---- Work folder in the folder tree (VeridanMainWindowFolders.cpp) ------------------
public slots:
    // Makes the folder selected in the tree the work folder and lists it in the strip.
    void getSourcePath();
    // Selects path in the tree and makes it the work folder; a folder not found changes nothing.
    void setSourcePath(const QString &path);

protected:
    // Shows index (or, when invalid, the selected folder) as the tree's only top-level entry.
    void setRootOnly(const QModelIndex &index);
    void watchOnly(const QString &folder);

    QPersistentModelIndex rootIndex;
    // ---- end of work folder ---------------------------------------------------------------

    // ---- Language and help (VeridanMainWindowLanguageHelp.cpp), folder commands
    // (VeridanMainWindowFolderCommands.cpp), saving a copy, averaged frames and printing
    // (VeridanMainWindowSaveCopy.cpp) -------------------------------------------------------
public slots:
    // Stores the chosen language and restarts the program with exit code 10.
    void setLanguage();
    // "Quick Help": the help of the module in front (a module layer opens its own).
    virtual void veridanHelpClicked();
    // The magnification manager's "Help".
    void magnificationHelp();
    void reTranslateUI();
    void setDirectoryRoot();
    // The whole file system again, with the work folder selected.
    void setHomeDirectoryRoot();
    void selectFolderClicked();
    void newFolder();
    void renameFolder();
    void deleteFolder();
    // "Save a Copy": the picture with its measurements under a name the user chooses.
    void saveAsImageClicked();
    // "Save Averaged Frames": the live view averages a few frames and saves them.
    void saveFrameStackingClicked();
    void previewFunc();
    void printFunc();
    // One page: title, date, the still view and its caption.
    void print(QPrinter *printer);

public:
    // True when something could not be removed; false when the folder is gone or never was.
    bool deleteDir(const QDir &dir);
    // True when a file could not be copied.
    bool copyDir(const QDir &destination, const QDir &source);
    bool isCapillaroscopyOpen() const { return capillaroscopyOpen; }

protected:
    void connectLanguageFolderAndPrintCommands();
    // Re-creates the tree's model over the whole file system.
    void rebuildFolderTree();
    // The same, keeping a root shown alone, after a folder command changed the disk.
    void refreshFolderTree();
    // Dialogs tests answer themselves: an empty text when cancelled.
    virtual QString chooseWorkFolder(const QString &caption, const QString &folder);
    virtual QString chooseCopyFile(const QString &caption, const QString &folder, const QString &filter,
                                   QString *selectedFilter);
    // The print setup and the preview; false when the print dialog was cancelled.
    virtual bool execPrintDialog(QPrinter *printer);
    virtual void execPrintPreview(QPrinter *printer);
    // Freezes live video; then a frozen or still picture is on screen, or it says so.
    bool printablePictureShown();
    // OK on a destructive question (never answered by "Hide Warning Message").
    bool confirmDestructive(const QString &title, const QString &text);
    // The folder on which the tree's folder commands act; empty when none is selected.
    QString selectedTreeFolder() const;

    FolderOperations folderOperations;
    // The index the last setLanguage() stored.
    int chosenLanguage = 0;
    // ---- end of language, folder commands and printing ----------------------------------

    // ---- Magnifications and Calibration Manager
    // (VeridanMainWindowMagnificationManager.cpp) ----------------------------------------
public slots:
    // Fills and runs the manager and applies the magnification chosen in it.
    void openMagnification();
    // Starts a calibration by a drawn line of the current magnification.
    void calibrationClicked();
    // The manager's Calibrate: the highlighted magnification becomes current and is calibrated.
    void calibratedSelectedMagnification();
    void addNewCalibration();
    void removeCalibration();

public:
    // The index of the first magnification action with exactly this text; 0 when none has it.
    int magnificationIndexOf(const QString &text) const;
    // When a serial camera control is active and an automatic calibration is current, the
    // camera control's factor for the zoom; 1.0 otherwise.
    double zoomCorrectionFactor();

protected:
    void connectMagnificationManager();
    bool serialCameraControlActive() const;
    void showManagerDeviation();
    void fillMagnificationList();
    void showManagerMessage(const QString &text);
    void setToolActionsEnabled(bool enabled);
    // Tools, Calibrate and Select as they are outside a calibration.
    void endCalibrationMode();
    // Takes the magnification at index out of the list, the menu and the manager's rows;
    // the current one falls back to index 0.
    void removeMagnificationAt(int index);
    // Teaches the correction store how far a preset's calibration was from its table.
    void learnPresetCorrection(int index, double pixelSize, const QString &pixelUnit);
    // Set by the camera layer while a serial camera control that found its camera is in
    // use: [0] through the VISCA driver, [1] through the framed (M48) driver. Either means
    // a serial camera control is active.
    bool cameraControlFlags[2] = {false, false};
    // windowsDidLoad has run: the side menu shows its full button set.
    bool windowLoaded = false;
    // ---- end of magnification manager ---------------------------------------------------
};
