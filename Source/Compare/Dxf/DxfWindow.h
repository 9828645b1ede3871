#pragma once

#include "Compare/LiveFrameHandOver.h"
#include "Compare/LiveSideWindow.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>

struct DxfImportResult;

class AutoDXF;
class CompareToolButton;
class DXFGraphicsScene;
class DXFGraphicsView;
class DXFSceneHandler;
class QButtonGroup;
class QDialog;
class QGraphicsPixmapItem;
class QGraphicsTextItem;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QSlider;
class QTimer;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWheelEvent;
class QWidgetAction;

namespace Ui {
class dxf_form;
}

// "DXF Edit and Overlay": draws, opens, moves, scales and saves DXF drawings over a still
// picture, the live picture or a grey placeholder. The drawing lives in a DXFSceneHandler
// embedded in the window's scene; live frames arrive on the delivery thread through
// updateScene(uchar*) and are handed to the GUI thread as a copy (LiveFrameHandOver).
class DxfWindow : public QWidget, public LiveSideWindow
{
    Q_OBJECT

public:
    DxfWindow(QWidget *parent, double pixelSize, const QString &unit);
    ~DxfWindow() override;

    // The camera's preset widget, hosted while the window is open and never owned.
    void addPresetWidget(QWidget *widget, bool add);

    void changeScene(const QImage &picture);
    // Shows the picture of setFilePath.
    void changeScene();
    void setFilePath(const QString &path);
    void updateCalibration(double newPixelSize, const QString &newUnit);

    // The live route of the main window.
    QObject *frameTarget() override { return this; }
    void setFrameSize(int width, int height) override;
    void stopLive() override;
    void startLive();

    void addDummyDXF();
    void removeDXFFile();
    void readDXFFile();
    void saveBackgroundImage();

    // What the main window and the tests read.
    DXFSceneHandler *drawing() const { return dxfScene; }
    bool hasDrawing() const { return drawingPresent; }
    double drawingScale() const { return dxfScale; }
    int zoom() const { return zoomPercent; }
    bool isLive() const { return liveOn; }
    QImage background() const { return backgroundPixmap.toImage(); }
    DXFGraphicsView *view() const { return pictureView; }
    DXFGraphicsScene *scene() const { return pictureScene; }
    QDialog *fullScreenPalette() const { return zoomPalette; }
    bool showsSavedText() const { return savedText != nullptr; }
    QString dxfFile() const { return dxfPath; }

    // Pure rules of the window.
    // The stored live frame size, 1920 × 1080 unless both sides lie in 1..5000.
    static QSize storedFrameSize();
    // The grey picture that stands for "no picture".
    static QImage greyPlaceholder(const QSize &size);
    static bool isGreyPlaceholder(const QImage &picture);
    // A scale factor in the shortest notation with six significant digits.
    static QString scaleText(double factor);
    // The drawing scale that keeps the drawing's real size across a calibration change.
    static double trackedScale(double scale, double ratio, const QString &previousUnit,
                               const QString &newUnit);

    // The size of the live frames routed to the window (0 × 0 before any).
    QSize frameSize() const { return handOver.frameSize(); }

signals:
    void cameraControlsClicked();
    void updateScene(uchar *frame);
    void destroySignal();
    void saveDXFOverlayImage(const QImage &picture);

public slots:
    void undo();
    void redo();
    void erase();
    void zoomIn();
    void zoomOut();
    void saveDXFImage();
    void resetDXFView();
    void saveDXFFile();
    void selectAllItems(bool show);
    void idleActionEnabled();
    void measurementMenu();
    void enableMenuItem(bool on);
    void showImageSavedText();
    void autoThresholding();
    void removeImageSavedText();
    void zoomMenu();
    void showFullScreenZoomMenu();
    void toggleLive(bool on);
    void updateLiveScene();
    void updateLiveScene(uchar *frame);
    void chooseDxfFile();
    void changeScalingValue(int value);
    void updateDXFThresholding();
    void setFormat(bool fit);
    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    void mouseScroll(QWheelEvent *event);
    void enableFullScreen(bool on);
    void updateCursor(Qt::CursorShape shape);
    void fitToScreen();
    void closeWindow();
    void openGraticule();
    void maximize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Runs the import of dxfPath into dxfScene with a progress dialog that can cancel
    // it, the event loop turning meanwhile; alive turns false when the window went.
    DxfImportResult importWithProgress(bool *alive);
    void initializeTopWidget();
    void buildToolBar();
    void buildView();
    void buildScaleGroup();
    void buildMovePad();
    void buildSidePanel();
    void buildZoomPopup();
    void buildLayout();
    void connectControls();
    QToolButton *panelButton(const QString &name, const QString &toolTip, const QString &icon,
                             bool checkable, int iconSide);
    CompareToolButton *moveButton(const QString &name, const QString &icon, const QString &toolTip);

    void connectDrawing();
    void setZoom(int percent);
    void selectTool(int sceneTool);
    void selectIdle();
    void finishClose();
    void stopFrames();
    QImage renderScene();
    QSize backgroundSize() const;
    QRectF drawingRect() const;
    void showScale();
    void savePicture(const QString &fileName);
    void message(const QString &title, const QString &text);
    bool ask(const QString &title, const QString &text, int buttonWidth = 90);

    QWidget *presetWidget = nullptr;
    std::unique_ptr<Ui::dxf_form> form;
    QString unit;
    double pixelSize = 1.0;
    bool liveOn = false;
    QToolBar *toolBar = nullptr;
    QTimer *refreshTimer = nullptr;
    double dxfScale = 1.0;
    bool drawingPresent = false;
    DXFSceneHandler *dxfScene = nullptr;
    DXFGraphicsView *pictureView = nullptr;
    DXFGraphicsScene *pictureScene = nullptr;
    QPixmap backgroundPixmap;
    QGraphicsPixmapItem *backgroundItem = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QHBoxLayout *viewRow = nullptr;
    QHBoxLayout *labelRow = nullptr;
    QString backgroundPath;
    bool backgroundPathSet = false;
    QString dxfPath;
    QRectF dxfBounds;
    CompareToolButton *moveUpButton = nullptr;
    CompareToolButton *moveDownButton = nullptr;
    CompareToolButton *moveLeftButton = nullptr;
    CompareToolButton *moveRightButton = nullptr;
    QGridLayout *movePadLayout = nullptr;
    QWidget *movePad = nullptr;
    QWidget *sidePanel = nullptr;
    QButtonGroup *toolGroup = nullptr;
    QToolButton *lineButton = nullptr;
    QToolButton *polylineButton = nullptr;
    QToolButton *circleButton = nullptr;
    QToolButton *polygonButton = nullptr;
    QToolButton *annotationButton = nullptr;
    QToolButton *rectangleButton = nullptr;
    QToolButton *ellipseButton = nullptr;
    QToolButton *cameraControlsButton = nullptr;
    QToolButton *magnificationTrackingButton = nullptr;
    QDialog *zoomPalette = nullptr;
    QMenu *zoomPopup = nullptr;
    QWidget *zoomPopupWidget = nullptr;
    QWidgetAction *zoomPopupAction = nullptr;
    QToolButton *zoomInButton = nullptr;
    QToolButton *zoomOutButton = nullptr;
    QToolButton *fitButton = nullptr;
    QToolButton *fullScreenButton = nullptr;
    QToolButton *edgeDetectionButton = nullptr;
    int zoomPercent = 100;
    QGroupBox *scaleGroup = nullptr;
    QGridLayout *scaleGrid = nullptr;
    QSlider *scaleSlider = nullptr;
    QLabel *scaleValueLabel = nullptr;
    QLabel *resizeLabel = nullptr;
    QLabel *dxfFileLabel = nullptr;
    QLabel *calibrationLabel = nullptr;
    CompareToolButton *resetScaleButton = nullptr;
    QGraphicsTextItem *savedText = nullptr;
    Qt::CursorShape savedCursor = Qt::ArrowCursor;
    int rememberedTool = 1;
    AutoDXF *edgeDialog = nullptr;
    bool edgeDetectionStarted = false;
    QImage edgeSource;

    // Shared with the delivery thread: the newest frame, its size and whether frames are
    // taken at all (switched off by stopLive, so a frame already on its way copies nothing).
    LiveFrameHandOver handOver;
    QImage shownFrame; // the GUI thread's picture, swapped with the newest copy
};
