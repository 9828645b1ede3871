#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <opencv2/core.hpp>

#include <array>
#include <memory>
#include <vector>

class CompareSceneHandler;
class CompareToolButton;
class ImageComparisonFrame;
class OverlayComparisonFrame;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QWidgetAction;

// The "Compare Image" window: up to four pictures side by side with synchronised zoom,
// rotation and panning, an overlay of the first two, and a panorama stitched from the
// shown pictures. Pictures arrive by drops from the picture strip (the main window names
// the file) or handed over directly.
class ImageComparisonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageComparisonWidget(QWidget *parent = nullptr, bool maximizeOnOpen = false);
    ~ImageComparisonWidget() override;

    void setFilePath(const QString &path) { filePath = path; }
    QString getFilePath() const { return filePath; }
    // Into the first empty view: view 1, then views 2 to 4 while shown; else ignored.
    void changeScene(const QImage &picture);
    // The same with the picture at the file path.
    void changeScene();

    // The matrices stitching would use: the counted pictures reduced to 1280 × 720 at
    // most, as 8-bit B,G,R.
    std::vector<cv::Mat> stitchingInput() const;

    // For the owner's and tests' eyes.
    ImageComparisonFrame *view(int number) const;
    ImageComparisonFrame *panoramaFrame() const { return panoramaView; }
    OverlayComparisonFrame *overlayFrame() const { return overlayView; }
    CompareSceneHandler *scene(int number) const;
    QImage picture(int number) const;
    QImage panoramaImage() const { return panorama; }
    QToolBar *toolBar() const { return bar; }
    QSlider *opacitySlider() const { return opacity; }
    QSlider *rotationSlider() const { return rotation; }
    QSlider *scaleSlider() const { return scaling; }
    QWidget *overlayControls() const { return overlayPanel; }
    int sizeMode() const { return fullSizeMode; }
    bool isOverlayMode() const { return overlayMode; }

signals:
    void destroySignal();
    void itemDroppedSignal();
    void saveImage(QImage panorama);

public slots:
    void maximize();
    void openSizeMenu();
    void updateView(ImageComparisonFrame *frame);
    void itemDropped(int number);
    void clearView(int number);
    void clearWindow();
    void oneViewFunc();
    void twoViewFunc();
    void fourViewFunc();
    void overlayViewFunc();
    void fitToViewFunc();
    void originalSizeFunc();
    void panning1(QPointF step);
    void panning2(QPointF step);
    void panning3(QPointF step);
    void panning4(QPointF step);
    void closeWindow();
    void updateOpacity(int value);
    void updateOverlayRotation(int value);
    void updateOverlayScale(int value);
    void stateChanged();
    void translationState(int state);
    void contrastState(int state);
    void switchToTwoViewFunc();
    void resetTranslationValue();
    void resetScaleValue();
    void resetOpacityValue();
    void syncView(bool on);
    void changeSyncScaling(double zoom, double rotationDegrees);
    void changeSyncZoom(bool in);
    void stitchPanorama(bool on);
    void savePanoramaImage();
    void saveAsPanoramaImage();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // The stitching messages; a benchmark replaces them.
    virtual void showStitchingMessage(const QString &text);
    // A failed "Save a Copy" write.
    virtual void showSaveFailure(const QString &text);

private:
    CompareToolButton *toolButton(const char *icon, const char *toolTip, bool checkable);
    void buildToolBar();
    void buildSizeMenu();
    void buildViews();
    void buildOverlayPanel();
    void connectScenes();
    // Shows or hides "Sync View", then lets the tool bar catch up.
    void setSyncActionVisible(bool visible);
    // The layouts settle by a resize one pixel larger and back.
    void nudgeSize();
    void applySizeMode();
    void hideOverlayControls();
    void addImage(int number, const QImage &image);
    void addToFrame(ImageComparisonFrame *frame, CompareSceneHandler *frameScene, const QImage &image);
    void clearScene(CompareSceneHandler *frameScene);
    void pan(int number, QPointF step);
    void scrollView(int number, QPointF step);
    QImage loadPicture(const QString &path) const;
    void showPanorama();
    void leavePanorama();
    void setModeButtonsEnabled(bool enabled);

    QString filePath;
    QString view1FilePath;
    bool overlayMode = false;
    bool syncing = false;
    std::array<ImageComparisonFrame *, 4> views{};
    ImageComparisonFrame *panoramaView = nullptr;
    std::array<QImage, 4> pictures;
    QImage panorama;
    std::array<CompareSceneHandler *, 5> scenes{};

    CompareToolButton *oneViewButton = nullptr;
    CompareToolButton *twoViewButton = nullptr;
    CompareToolButton *fourViewButton = nullptr;
    CompareToolButton *overlayButton = nullptr;
    CompareToolButton *sizeButton = nullptr;
    CompareToolButton *syncButton = nullptr;
    CompareToolButton *panoramaButton = nullptr;
    CompareToolButton *saveButton = nullptr;
    CompareToolButton *saveCopyButton = nullptr;
    CompareToolButton *closeButton = nullptr;
    QAction *syncAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveCopyAction = nullptr;
    QLabel *startLabel = nullptr;
    QLabel *endLabel = nullptr;
    QGridLayout *grid = nullptr;

    QWidget *overlayPanel = nullptr;
    QCheckBox *lateralDisplacement = nullptr;
    QGridLayout *panelGrid = nullptr;
    QToolButton *resetViewButton = nullptr;
    CompareToolButton *rotationReset = nullptr;
    CompareToolButton *scaleReset = nullptr;
    CompareToolButton *opacityReset = nullptr;
    OverlayComparisonFrame *overlayView = nullptr;
    QButtonGroup *viewModeGroup = nullptr;
    QButtonGroup *sizeGroup = nullptr;
    QToolBar *bar = nullptr;
    QMenu *sizeMenu = nullptr;
    QWidgetAction *sizeAction = nullptr;
    QWidget *sizeWidget = nullptr;
    QToolButton *fitButton = nullptr;
    QToolButton *fullViewButton = nullptr;
    QWidget *spacer = nullptr;
    QSlider *opacity = nullptr;
    QSlider *rotation = nullptr;
    QSlider *scaling = nullptr;
    QLabel *opacityValue = nullptr;
    QLabel *rotationValue = nullptr;
    QLabel *scaleValue = nullptr;
    QGroupBox *rotationBox = nullptr;
    QGroupBox *scaleBox = nullptr;
    QGroupBox *opacityBox = nullptr;
    std::unique_ptr<QPixmap> referencePixmap;
    std::unique_ptr<QPixmap> overlayPixmap;
    int fullSizeMode = 0;
};
