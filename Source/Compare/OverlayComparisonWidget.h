#pragma once

#include "Compare/LiveFrameHandOver.h"
#include "Compare/LiveSideWindow.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class CompareToolButton;
class OverlayComparisonFrame;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;
class QToolBar;
class QToolButton;

// The "Interval Display" window: a picture laid over a reference picture, or over the
// live picture, at an adjustable opacity, rotation and scale. The overlay can flicker on
// and off at a chosen interval and be aligned onto the reference by feature matching.
// Live frames arrive on the delivery thread through updateScene(uchar*); they are copied
// there and shown by a 15 ms timer in the GUI thread.
class OverlayComparisonWidget : public QWidget, public LiveSideWindow
{
    Q_OBJECT

public:
    explicit OverlayComparisonWidget(QWidget *parent = nullptr);
    ~OverlayComparisonWidget() override;

    // The main window's live route.
    QObject *frameTarget() override { return this; }
    void setFrameSize(int width, int height) override;
    void stopLive() override;
    void startLive();

    void setFilePath(const QString &path) { filePath = path; }
    QString getFilePath() const { return filePath; }
    // The first picture becomes the reference, the next ones the overlay.
    void changeScene(const QImage &picture);
    // The same with the picture at the file path.
    void changeScene();

    // For the owner's and tests' eyes.
    int pictureCount() const { return pictures; }
    bool isLive() const { return liveOn; }
    bool isFlickering() const;
    int viewMode() const { return sizeMode; }
    QPixmap referencePicture() const { return reference; }
    QPixmap overlayPicture() const { return overlay; }
    OverlayComparisonFrame *comparisonFrame() const { return frame; }
    QToolBar *toolBar() const { return bar; }
    QSlider *opacitySlider() const { return opacity; }
    QSlider *rotationSlider() const { return rotation; }
    QSlider *scaleSlider() const { return scaling; }
    QSlider *intervalSlider() const { return interval; }
    QLabel *intervalLabel() const { return intervalText; }
    QTimer *flickerTimer() const { return flicker; }
    QTimer *savedTextTimer() const { return savedText; }
    QToolButton *fullScreenButton() const;
    QToolButton *liveButton() const;
    QToolButton *alignButton() const;

signals:
    void destroySignal();
    void itemDroppedSignal();
    void saveOverlay(QImage picture);
    // The relay the main window routes the capture controller's frames to.
    void updateScene(uchar *frame);

public slots:
    void maximize();
    void selectOverlayImages();
    void toggleLive(bool on);
    void updateLiveScene();
    void updateLiveScene(uchar *frame);
    void overlayViewFunc();
    void fitToViewFunc();
    void originalSizeFunc();
    void closeWindow();
    void updateOpacity(int value);
    void translationState(int state);
    void contrastState(int state);
    void updateOverlayRotation(int value);
    void updateOverlayScale(int value);
    void resetTranslationValue();
    void resetScaleValue();
    void resetOpacityValue();
    void resetView();
    void saveImage();
    void fullScreenMode(bool on);
    void updateFlickering();
    void clickedFlickering(bool on);
    void updateFrequencyTimer(int value);
    void alignOverlayPicture();
    void removeImageSavedText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // The alignment messages; tests replace them.
    virtual void showAlignmentFailure(const QString &text);

private:
    CompareToolButton *toolButton(const char *icon, const char *toolTip, bool checkable);
    void buildToolBar();
    void buildPanel();
    void connectFrame();
    void setFormat();
    void takePicture(const QImage &picture);
    void showPictures();
    void adjustCountForNewPicture();
    void connectLiveFrames();
    void disconnectLiveFrames();
    void stopFlickering();
    void setSlider(QSlider *slider, QLabel *label, int value);

    bool flickerPhase = false;
    bool firstLiveFrame = true;
    bool liveOn = false;
    int pictures = 0;
    int flickerInterval = 300;
    int sizeMode = 0;
    QString filePath;
    // A picture handed over in live mode before the first frame: the overlay to be.
    QImage pendingOverlay;

    QTimer *liveTimer = nullptr;
    QTimer *flicker = nullptr;
    QTimer *savedText = nullptr;

    CompareToolButton *closeButton = nullptr;
    CompareToolButton *alignToolButton = nullptr;
    CompareToolButton *resetViewToolButton = nullptr;
    CompareToolButton *saveButton = nullptr;
    CompareToolButton *fitToViewButton = nullptr;
    CompareToolButton *fullViewButton = nullptr;
    CompareToolButton *liveToolButton = nullptr;
    CompareToolButton *fullScreenToolButton = nullptr;
    CompareToolButton *intervalDisplayButton = nullptr;
    CompareToolButton *selectButton = nullptr;
    QLabel *leftEndLabel = nullptr;
    QLabel *rightEndLabel = nullptr;
    QWidget *spacer = nullptr;
    QToolBar *bar = nullptr;
    QButtonGroup *sizeGroup = nullptr;
    QSlider *interval = nullptr;
    QLabel *intervalText = nullptr;

    QGridLayout *mainLayout = nullptr;
    QWidget *panel = nullptr;
    QGridLayout *panelLayout = nullptr;
    QToolButton *overlayResetButton = nullptr;
    CompareToolButton *resetRotationButton = nullptr;
    CompareToolButton *resetScaleButton = nullptr;
    CompareToolButton *resetOpacityButton = nullptr;
    QSlider *opacity = nullptr;
    QSlider *rotation = nullptr;
    QSlider *scaling = nullptr;
    QLabel *rotationValueLabel = nullptr;
    QLabel *scaleValueLabel = nullptr;
    QLabel *opacityValueLabel = nullptr;
    QGroupBox *rotationBox = nullptr;
    QGroupBox *scaleBox = nullptr;
    QGroupBox *opacityBox = nullptr;
    OverlayComparisonFrame *frame = nullptr;

    QPixmap reference;
    QPixmap overlay;

    // Shared with the delivery thread; shownFrame is the GUI thread's buffer.
    LiveFrameHandOver handOver;
    QImage shownFrame;
};
