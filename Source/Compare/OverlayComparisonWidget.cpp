/*
 * Lays one picture over another in an OverlayComparisonFrame and drives it from a tool bar and a
 * slider panel. The count in pictures steers the path: changeScene adjusts it, takePicture stores
 * the picture as the reference or as an overlay scaled to fit it, and showPictures hands it to the
 * frame and resets the adjustments. In live mode the reference comes from frames copied into
 * handOver on the delivery thread and fetched by liveTimer in the GUI thread. Code changes
 * opacity, scale and rotation by moving the slider, whose valueChanged signal reaches the frame.
 * The slots call straight into frame, so it must exist before signals reach them.
 */
#include "Compare/OverlayComparisonWidget.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Compare/ComparePanels.h"
#include "Compare/CompareToolButton.h"
#include "Compare/OverlayComparisonFrame.h"
#include "Imaging/ImageEditing.h"
#include "Imaging/PictureLimits.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QToolBar>

#include <exception>
#include <memory>

namespace {

const char intervalKey[] = "OverlayFlickeringFrequencyTimerValue";
const char folderKey[] = "VeridanMainWindow/folder";
constexpr int defaultInterval = 300;
// The GUI polls at this interval, so however fast frames arrive, at most about 66 a second (1000 /
// 15) are shown.
constexpr int liveRefreshMs = 15;
constexpr int savedNoticeMs = 1500;

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// Gives 300 while the key has not been stored. The store is created for this one read and deleted
// on return.
int storedInterval()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(QLatin1String(intervalKey), defaultInterval).toInt();
}

// The widget has a label member of the same name that hides this function inside its methods,
// hence the :: in the calls there.
QString intervalText(int value)
{
    return QString::number(value) + QStringLiteral("ms");
}

} // namespace

OverlayComparisonWidget::OverlayComparisonWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(800, 400);

    // Single shot, so one start gives one removal of the notice; the other two timers repeat until
    // they are stopped.
    savedText = new QTimer(this);
    savedText->setSingleShot(true);
    connect(savedText, &QTimer::timeout, this, &OverlayComparisonWidget::removeImageSavedText);
    liveTimer = new QTimer(this);
    connect(liveTimer, &QTimer::timeout, this, qOverload<>(&OverlayComparisonWidget::updateLiveScene));
    flicker = new QTimer(this);
    connect(flicker, &QTimer::timeout, this, &OverlayComparisonWidget::updateFlickering);

    // The order matters: buildPanel and buildToolBar only make controls, and connectFrame needs
    // the buttons that the frame's constructor has made.
    buildToolBar();
    buildPanel();
    frame = new OverlayComparisonFrame;
    connectFrame();

    mainLayout = new QGridLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(3);
    mainLayout->addWidget(frame, 2, 0);
    mainLayout->addWidget(panel, 3, 0);
    // As the layout's menu bar the tool bar sits above the grid and takes none of its rows.
    mainLayout->setMenuBar(bar);
    setLayout(mainLayout);

    setWindowTitle(tr("Overlay Window"));
    setAcceptDrops(true);
    frame->setAcceptDrops(false);
    // Runs from the event loop, after construction has finished. With this as the context object,
    // the call is dropped if the window is deleted within the 100 ms.
    QTimer::singleShot(100, this, &OverlayComparisonWidget::maximize);
}

OverlayComparisonWidget::~OverlayComparisonWidget()
{
    // A frame still on its way must not reach a window being torn down.
    disconnectLiveFrames();
}

// ---- construction -------------------------------------------------------------------

CompareToolButton *OverlayComparisonWidget::toolButton(const char *icon, const char *toolTip, bool checkable)
{
    auto *button = new CompareToolButton(nullptr, ComparePanels::icon(icon), QString(), checkable, tr(toolTip), 0, 0);
    // Space is the live shortcut: a focused button must not take it as a click too.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void OverlayComparisonWidget::buildToolBar()
{
    closeButton = toolButton("power.png", "Close", false);
    resetViewToolButton = toolButton("erase.png", "Reset View", false);
    saveButton = toolButton("live-save-white.png", "Save Overlay", false);
    saveButton->setShortcut(QKeySequence(Qt::Key_F10));
    fitToViewButton = toolButton("zoom-to-fit.png", "Fit to View", true);
    fitToViewButton->setChecked(true);
    fullViewButton = toolButton("fullView.png", "Full View", true);
    liveToolButton = toolButton("Go live.png", "Switch Live View [Space]", true);
    liveToolButton->setShortcut(QKeySequence(Qt::Key_Space));
    fullScreenToolButton = toolButton("FullscreenW.png", "Full Screen View", true);
    intervalDisplayButton = toolButton("Overlay Display.png", "Interval Display", true);
    alignToolButton = toolButton("align.png", "Picture Alignment [A]", false);
    alignToolButton->setShortcut(QKeySequence(Qt::Key_A));
    alignToolButton->setEnabled(false);
    selectButton = toolButton("folder.png", "Select Images", false);

    // Most buttons report clicked, which setChecked does not emit, so code can set their state
    // without running the slot. The live button reports toggled, which setChecked does emit;
    // startLive and stopLive therefore block its signals.
    connect(closeButton, &QToolButton::clicked, this, &OverlayComparisonWidget::closeWindow);
    connect(resetViewToolButton, &QToolButton::clicked, this, &OverlayComparisonWidget::resetView);
    connect(saveButton, &QToolButton::clicked, this, &OverlayComparisonWidget::saveImage);
    connect(fitToViewButton, &QToolButton::clicked, this, &OverlayComparisonWidget::fitToViewFunc);
    connect(fullViewButton, &QToolButton::clicked, this, &OverlayComparisonWidget::originalSizeFunc);
    connect(liveToolButton, &QToolButton::toggled, this, &OverlayComparisonWidget::toggleLive);
    connect(fullScreenToolButton, &QToolButton::clicked, this, &OverlayComparisonWidget::fullScreenMode);
    connect(intervalDisplayButton, &QToolButton::clicked, this, &OverlayComparisonWidget::clickedFlickering);
    connect(alignToolButton, &QToolButton::clicked, this, &OverlayComparisonWidget::alignOverlayPicture);
    connect(selectButton, &QToolButton::clicked, this, &OverlayComparisonWidget::selectOverlayImages);

    flickerInterval = storedInterval();
    interval = new QSlider(Qt::Horizontal);
    interval->setFixedSize(200, 35);
    interval->setRange(200, 2000);
    // Set before valueChanged is connected, so building the window does not write the interval
    // back to the store.
    interval->setValue(flickerInterval);
    interval->setToolTip(tr("Interval Display Timer"));
    interval->setFocusPolicy(Qt::NoFocus);
    intervalText = new QLabel(::intervalText(flickerInterval));
    intervalText->setMinimumWidth(50);
    connect(interval, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateFrequencyTimer);

    leftEndLabel = new QLabel;
    leftEndLabel->setFixedSize(1, 3);
    rightEndLabel = new QLabel;
    rightEndLabel->setFixedSize(1, 3);
    spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    bar = new QToolBar;
    bar->setFixedHeight(45);
    bar->setStyleSheet(QStringLiteral("spacing:9px;"));
    // The order of the list is the order on the bar from left to right. The expanding spacer
    // pushes everything after it, from the fit button to the close button, to the right end.
    for (QWidget *item : std::initializer_list<QWidget *>{
             leftEndLabel, selectButton, saveButton, liveToolButton, intervalDisplayButton, alignToolButton,
             interval, intervalText, spacer, fitToViewButton, fullViewButton, fullScreenToolButton,
             resetViewToolButton, closeButton, rightEndLabel})
        bar->addWidget(item);

    // Being exclusive, the group unchecks one size button when the other is checked, also when
    // code does it as in overlayViewFunc.
    sizeGroup = new QButtonGroup(this);
    sizeGroup->setExclusive(true);
    sizeGroup->addButton(fullViewButton);
    sizeGroup->addButton(fitToViewButton);
}

void OverlayComparisonWidget::buildPanel()
{
    panel = new QWidget;
    panel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    panelLayout = new QGridLayout(panel);

    overlayResetButton = ComparePanels::resetViewButton(tr("Reset view"), 120);
    overlayResetButton->setFocusPolicy(Qt::NoFocus);
    connect(overlayResetButton, &QToolButton::pressed, this, &OverlayComparisonWidget::overlayViewFunc);

    resetRotationButton = ComparePanels::resetButton(tr("Reset Rotation"));
    resetScaleButton = ComparePanels::resetButton(tr("Reset Scale"));
    resetOpacityButton = ComparePanels::resetButton(tr("Reset Opacity"));

    // The sliders get their start values before they are connected. The frame is still null while
    // the panel is built, and updateOverlayRotation or updateOverlayScale would call through that
    // pointer.
    rotation = new QSlider(Qt::Horizontal);
    rotation->setRange(-180, 180);
    rotation->setValue(0);
    scaling = new QSlider(Qt::Horizontal);
    scaling->setRange(50, 150);
    scaling->setValue(100);
    opacity = new QSlider(Qt::Horizontal);
    opacity->setRange(0, 100);
    opacity->setValue(50);
    rotationValueLabel = new QLabel(QStringLiteral("0"));
    scaleValueLabel = new QLabel(QStringLiteral("100"));
    opacityValueLabel = new QLabel(QStringLiteral("50"));
    for (QWidget *control : std::initializer_list<QWidget *>{rotation, scaling, opacity, resetRotationButton,
                                                            resetScaleButton, resetOpacityButton})
        control->setFocusPolicy(Qt::NoFocus);

    rotationBox = ComparePanels::sliderBox(tr("Rotation"), rotation, rotationValueLabel, resetRotationButton);
    scaleBox = ComparePanels::sliderBox(tr("Scale"), scaling, scaleValueLabel, resetScaleButton);
    opacityBox = ComparePanels::sliderBox(tr("Opacity"), opacity, opacityValueLabel, resetOpacityButton);

    connect(rotation, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateOverlayRotation);
    connect(scaling, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateOverlayScale);
    connect(opacity, &QSlider::valueChanged, this, &OverlayComparisonWidget::updateOpacity);
    connect(resetRotationButton, &QToolButton::pressed, this, &OverlayComparisonWidget::resetTranslationValue);
    connect(resetScaleButton, &QToolButton::pressed, this, &OverlayComparisonWidget::resetScaleValue);
    connect(resetOpacityButton, &QToolButton::pressed, this, &OverlayComparisonWidget::resetOpacityValue);

    panelLayout->addWidget(overlayResetButton, 1, 0);
    panelLayout->addWidget(rotationBox, 0, 2, 2, 1);
    panelLayout->addWidget(scaleBox, 0, 3, 2, 1);
    panelLayout->addWidget(opacityBox, 0, 4, 2, 1);
}

void OverlayComparisonWidget::connectFrame()
{
    // Leaving through the frame's own button takes the same path as the tool bar button, so the
    // panel and bar come back and both sets of buttons agree.
    connect(frame, &OverlayComparisonFrame::exitFullScreenClicked, this, [this] { fullScreenMode(false); });
    connect(frame->overlayDisplayButton, &QToolButton::clicked, this, &OverlayComparisonWidget::clickedFlickering);
    connect(frame->liveSaveButton, &QToolButton::clicked, this, &OverlayComparisonWidget::saveImage);
    connect(frame->alignButton, &QToolButton::clicked, this, &OverlayComparisonWidget::alignOverlayPicture);
}

QToolButton *OverlayComparisonWidget::fullScreenButton() const
{
    return fullScreenToolButton;
}

QToolButton *OverlayComparisonWidget::liveButton() const
{
    return liveToolButton;
}

QToolButton *OverlayComparisonWidget::alignButton() const
{
    return alignToolButton;
}

bool OverlayComparisonWidget::isFlickering() const
{
    return flicker->isActive();
}

// ---- pictures -------------------------------------------------------------------------

void OverlayComparisonWidget::adjustCountForNewPicture()
{
    // A further picture replaces the overlay; in live mode every picture is an overlay
    // on the live reference.
    if (pictures == 2 || liveOn)
        pictures = 1;
}

// With a count of 0 the picture becomes the reference at its own size; otherwise it becomes the
// overlay and the count ends at 2. Callers run adjustCountForNewPicture first, which turns 2 into
// 1 and, in live mode, 0 into 1, so a live reference is never overwritten here.
void OverlayComparisonWidget::takePicture(const QImage &picture)
{
    if (pictures == 0) {
        firstLiveFrame = false;
        reference = QPixmap::fromImage(picture);
        pictures = 1;
        return;
    }
    QImage fitted = picture;
    // fittedSize has already worked out the proportions, so the scaling itself may ignore them. A
    // 4000x2000 picture on a 1000x800 reference gets the factor 0.25, the smaller of 0.25 and 0.4,
    // and becomes 1000x500. A null picture or reference skips the scaling.
    if (!picture.isNull() && !reference.isNull())
        fitted = picture.scaled(OverlayComparisonFrame::fittedSize(picture.size(), reference.size()),
                                Qt::IgnoreAspectRatio, Qt::FastTransformation);
    overlay = QPixmap::fromImage(fitted);
    pictures = 2;
}

// The picture goes into the frame first, because overlayViewFunc then fits the view to what the
// scene holds. Alignment is also enabled in live mode, where alignOverlayPicture returns at once
// while either picture is missing.
void OverlayComparisonWidget::showPictures()
{
    if (pictures == 2)
        frame->setImage(overlay, 2);
    else
        frame->setImage(reference, 1);
    alignToolButton->setEnabled(pictures == 2 || liveOn);
    overlayViewFunc();
}

// Takes a picture already in memory and leaves filePath alone. In live mode before the first frame
// a second call replaces the waiting picture, so the last one wins.
void OverlayComparisonWidget::changeScene(const QImage &picture)
{
    adjustCountForNewPicture();
    if (liveOn && reference.isNull()) {
        // No live frame yet to lay it on: it waits for the first one.
        pendingOverlay = picture;
        return;
    }
    takePicture(picture);
    showPictures();
}

void OverlayComparisonWidget::changeScene()
{
    if (filePath.isEmpty())
        return;
    adjustCountForNewPicture();
    // A file that cannot be read ends the call here, with the shown pictures and the frame
    // untouched.
    const QImage picture = PictureLimits::read(filePath);
    if (picture.isNull())
        return;
    log(QStringLiteral("File Name: ") + filePath, "OverlayComparisonWidget::changeScene", __LINE__);
    if (liveOn && reference.isNull())
        return; // the first live frame loads the file path
    takePicture(picture);
    showPictures();
}

void OverlayComparisonWidget::selectOverlayImages()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString folder = store->value(QLatin1String(folderKey), QStringLiteral("/home")).toString();
    // An empty list, as after a cancelled dialog, changes nothing. More than two files load
    // nothing, though their folder is still remembered.
    const QStringList files = CustomDialog::getFileNames(this, tr("Open Images"), folder, tr("All Files (*.jpg *.png)"));
    if (files.isEmpty())
        return;
    // The folder is what later dialogs start in, also when nothing was loaded.
    store->setValue(QLatin1String(folderKey), QFileInfo(files.first()).absolutePath());
    // Deleting the store writes the folder out before the loading starts.
    store.reset();
    if (files.size() == 1) {
        filePath = files.first();
        changeScene();
    } else if (files.size() == 2) {
        // Loaded in reverse: starting from an empty window, the second file becomes the reference
        // and the first the overlay. filePath thus ends on the overlay's file, the one
        // alignOverlayPicture reads again.
        filePath = files.at(1);
        changeScene();
        filePath = files.first();
        changeScene();
    }
}

// ---- overlay view and size modes --------------------------------------------------------

void OverlayComparisonWidget::setSlider(QSlider *slider, QLabel *label, int value)
{
    slider->setValue(value);
    label->setText(QString::number(value));
}

// Puts the adjustments back to opacity 50, scale 100 and rotation 0 and turns dragging off. The
// sliders move before fitInView, so the view is fitted with the overlay in its unturned, unscaled
// state.
void OverlayComparisonWidget::overlayViewFunc()
{
    if (sizeMode == 0)
        fitToViewFunc();
    update();
    setSlider(opacity, opacityValueLabel, 50);
    setSlider(scaling, scaleValueLabel, 100);
    setSlider(rotation, rotationValueLabel, 0);
    frame->allowTranslation(false);
    frame->fitInView();
    fitToViewButton->setChecked(true);
}

void OverlayComparisonWidget::fitToViewFunc()
{
    sizeMode = 0;
    setFormat();
}

void OverlayComparisonWidget::originalSizeFunc()
{
    sizeMode = 1;
    setFormat();
}

// Carries sizeMode over to the frame: 1 is original size, anything else fits the view. The callers
// only store the mode and leave the work to this method.
void OverlayComparisonWidget::setFormat()
{
    if (sizeMode == 1) {
        frame->resetView();
        frame->originalSize();
    } else {
        frame->setSizeMode(false);
        frame->captureBaseScale();
    }
    frame->update();
}

void OverlayComparisonWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the fitted view follows the window's size; at original size the zoom stays as the user
    // left it.
    if (sizeMode == 0) {
        frame->resetView();
        frame->fitInView();
    }
    update();
}

// ---- overlay adjustments ----------------------------------------------------------------

void OverlayComparisonWidget::updateOpacity(int value)
{
    opacityValueLabel->setText(QString::number(value));
    // The label follows the slider even with a picture missing, but the frame is left alone until
    // both are there. This is the normal case when showPictures resets the sliders with only a
    // reference loaded.
    if (reference.isNull() || overlay.isNull()) {
        log(QStringLiteral("nullptr"), "OverlayComparisonWidget::updateOpacity", __LINE__);
        return;
    }
    try {
        frame->setOverlayOpacity(value);
    } catch (const std::exception &) {
        log(QStringLiteral("Opacity Failure"), "OverlayComparisonWidget::updateOpacity", __LINE__);
    }
}

// Needs no check for missing pictures, unlike updateOpacity, since the frame keeps spare items to
// work on. The label shows the new value even if the frame throws.
void OverlayComparisonWidget::updateOverlayRotation(int value)
{
    try {
        frame->setOverlayRotation(value);
    } catch (const std::exception &) {
        log(QStringLiteral("Failed to change rotation"), "OverlayComparisonWidget::updateOverlayRotation", __LINE__);
    }
    rotationValueLabel->setText(QString::number(value));
}

void OverlayComparisonWidget::updateOverlayScale(int value)
{
    try {
        frame->setOverlayScale(value);
    } catch (const std::exception &) {
        log(QStringLiteral("Opacity Scale Failure"), "OverlayComparisonWidget::updateOverlayScale", __LINE__);
    }
    scaleValueLabel->setText(QString::number(value));
}

// Any state but 0 turns dragging on, so of the Qt::CheckState values both partly checked (1) and
// checked (2) count as on.
void OverlayComparisonWidget::translationState(int state)
{
    frame->allowTranslation(state != 0);
}

void OverlayComparisonWidget::contrastState(int state)
{
    frame->allowContrast(state != 0);
}

// It is the rotation that goes back to 0: the slider's valueChanged runs updateOverlayRotation,
// which turns the overlay.
void OverlayComparisonWidget::resetTranslationValue()
{
    setSlider(rotation, rotationValueLabel, 0);
}

void OverlayComparisonWidget::resetScaleValue()
{
    setSlider(scaling, scaleValueLabel, 100);
}

void OverlayComparisonWidget::resetOpacityValue()
{
    setSlider(opacity, opacityValueLabel, 50);
}

// ---- flicker ----------------------------------------------------------------------------

void OverlayComparisonWidget::clickedFlickering(bool on)
{
    if (on) {
        flicker->start(flickerInterval);
    } else {
        flicker->stop();
        setSlider(opacity, opacityValueLabel, 50);
    }
    frame->overlayDisplayButton->setChecked(on);
    intervalDisplayButton->setChecked(on);
}

void OverlayComparisonWidget::stopFlickering()
{
    clickedFlickering(false);
}

// Moves the slider instead of calling the frame, so label and overlay follow through
// updateOpacity. Each tick is half a cycle: at 300 ms the overlay shows for 300 ms and is gone for
// 300 ms. The phase survives a stop, so a restart goes on with the opposite of the last tick.
void OverlayComparisonWidget::updateFlickering()
{
    opacity->setValue(flickerPhase ? 0 : 100);
    flickerPhase = !flickerPhase;
}

void OverlayComparisonWidget::updateFrequencyTimer(int value)
{
    flickerInterval = value;
    intervalText->setText(::intervalText(value));
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QLatin1String(intervalKey), value);
    // Starting a running timer restarts it with the new interval, so a change takes effect at
    // once. While the flicker is off the value is only kept for the next clickedFlickering.
    if (intervalDisplayButton->isChecked())
        flicker->start(value);
}

// ---- live overlay -----------------------------------------------------------------------

void OverlayComparisonWidget::setFrameSize(int width, int height)
{
    handOver.setFrameSize(width, height);
}

void OverlayComparisonWidget::connectLiveFrames()
{
    // Opened before the connection is made, so the first frame delivered is not turned away. The
    // direct connection runs the copy in the emitting thread, while the sender's buffer is at
    // hand. UniqueConnection keeps a repeated call from copying every frame twice.
    handOver.setAccepting(true);
    connect(this, &OverlayComparisonWidget::updateScene, this,
            qOverload<uchar *>(&OverlayComparisonWidget::updateLiveScene),
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

// Cutting the connection alone is not enough: a slot already running in the delivery thread goes
// on after disconnect returns, which is why handOver is closed as well.
void OverlayComparisonWidget::disconnectLiveFrames()
{
    disconnect(this, &OverlayComparisonWidget::updateScene, this,
               qOverload<uchar *>(&OverlayComparisonWidget::updateLiveScene));
    // Waits out a copy in flight; later frames copy nothing.
    handOver.setAccepting(false);
}

void OverlayComparisonWidget::toggleLive(bool on)
{
    if (on)
        startLive();
    else
        stopLive();
}

// Starts from an empty window: the first frame becomes the reference, and a picture waiting in
// pendingOverlay or at filePath is then laid on it. liveOn is set before the timer starts, because
// updateLiveScene ignores its ticks otherwise.
void OverlayComparisonWidget::startLive()
{
    pictures = 0;
    firstLiveFrame = true;
    frame->clearScene();
    reference = QPixmap();
    overlay = QPixmap();
    frame->resetView();
    connectLiveFrames();
    liveOn = true;
    liveTimer->start(liveRefreshMs);
    alignToolButton->setEnabled(true);
    // startLive can be called without the button, which must then be checked too. Unblocked, the
    // toggled signal would run toggleLive and start everything a second time.
    const QSignalBlocker blocker(liveToolButton);
    liveToolButton->setChecked(true);
}

// Frames are cut off first, then the reference and the waiting overlay are dropped. With the count
// at 0 the next picture given becomes a reference. The overlay pixmap is kept; resetView clears it
// itself.
void OverlayComparisonWidget::stopLive()
{
    disconnectLiveFrames();
    liveOn = false;
    liveTimer->stop();
    reference = QPixmap();
    pendingOverlay = QImage();
    pictures = 0;
    frame->clearReference();
    alignToolButton->setEnabled(false);
    const QSignalBlocker blocker(liveToolButton);
    liveToolButton->setChecked(false);
}

// Delivery thread: a copy and nothing else.
void OverlayComparisonWidget::updateLiveScene(uchar *data)
{
    handOver.copyFrame(data);
}

void OverlayComparisonWidget::updateLiveScene()
{
    if (!liveOn || !handOver.takeNewest(shownFrame))
        return;
    // The conversion to a pixmap happens here because QPixmap is meant for the GUI thread; the
    // delivery thread only copies bytes.
    reference = QPixmap::fromImage(shownFrame);
    // Later frames only exchange the reference's picture. setImage would build a new scene each
    // time and lose the overlay with its adjustments.
    if (!firstLiveFrame) {
        frame->updateReference(reference);
        return;
    }
    frame->setImage(reference, 1);
    firstLiveFrame = false;
    setFormat();
    // A picture handed over in memory goes before the file path. Since reference is set by now,
    // changeScene lays it on as the overlay instead of putting it off again.
    if (!pendingOverlay.isNull()) {
        const QImage picture = pendingOverlay;
        pendingOverlay = QImage();
        changeScene(picture);
    } else {
        changeScene();
    }
}

// ---- alignment --------------------------------------------------------------------------

void OverlayComparisonWidget::alignOverlayPicture()
{
    if (reference.isNull() || overlay.isNull())
        return;
    const bool wasLive = liveOn;
    // The reference stands still while it is matched.
    if (wasLive)
        disconnectLiveFrames();
    const QImage referenceImage = reference.toImage();
    // Read again from the file, since the overlay pixmap has already been rescaled by takePicture.
    // Aligning twice therefore starts from the file both times, not from the earlier result.
    // Without a path there is nothing to read and the message appears.
    const QImage moving = filePath.isEmpty() ? QImage() : PictureLimits::read(filePath);
    if (referenceImage.isNull() || moving.isNull()) {
        showAlignmentFailure(tr("Select two images for alignment!"));
    } else {
        // The alignment only ever clears the flag.
        bool aligned = true;
        const QImage result = ImageEditing::automaticPictureAlignment(referenceImage, moving, aligned);
        if (aligned && !result.isNull()) {
            // A count of 1 sends the result into the overlay branch of takePicture. showPictures
            // then resets the sliders, so a rotation or scale set by hand is not applied on top of
            // the alignment.
            pictures = 1;
            changeScene(result);
        } else {
            showAlignmentFailure(tr("Features are insufficient to align images!"));
        }
    }
    // The message box runs its own event loop, in which live mode may be stopped. liveOn is
    // therefore asked again, or frames would be let into a window that is no longer live.
    if (wasLive && liveOn)
        connectLiveFrames();
}

void OverlayComparisonWidget::showAlignmentFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("Alignment Failure!"), text, QMessageBox::Ok, this);
    box.setStyleSheet(DialogStyle::pushButtons());
    box.exec();
}

// ---- saving, reset, full screen ------------------------------------------------------------

void OverlayComparisonWidget::saveImage()
{
    const QImage picture = frame->referenceImage();
    if (picture.isNull())
        return;
    emit saveOverlay(picture);
    frame->showImageSavedText();
    savedText->start(savedNoticeMs);
}

void OverlayComparisonWidget::removeImageSavedText()
{
    frame->removeImageSavedText();
    // Does nothing after the timer's own timeout, but cancels a pending one when the slot is
    // called directly.
    savedText->stop();
}

// Live mode is switched off and on again around the clearing, so the window comes back live with a
// fresh first frame. filePath must be empty before startLive, or that first frame would load the
// old overlay again.
void OverlayComparisonWidget::resetView()
{
    const bool wasLive = liveOn;
    if (wasLive) {
        stopLive();
        pictures = 0;
        frame->clearOverlay();
    } else {
        pictures = 0;
        firstLiveFrame = true;
        frame->clearScene();
        reference = QPixmap();
    }
    overlay = QPixmap();
    frame->resetView();
    filePath.clear();
    if (wasLive)
        startLive();
}

void OverlayComparisonWidget::fullScreenMode(bool on)
{
    if (on) {
        panel->hide();
        bar->hide();
        // The slider values are read before the change of view and set again after it, so the
        // user's adjustments carry over into full screen.
        const int rotationValue = rotation->value();
        const int scaleValue = scaling->value();
        const int opacityValue = opacity->value();
        fitToViewFunc();
        setSlider(rotation, rotationValueLabel, rotationValue);
        setSlider(scaling, scaleValueLabel, scaleValue);
        setSlider(opacity, opacityValueLabel, opacityValue);
        showFullScreen();
    } else {
        panel->show();
        bar->show();
        // Both directions end in the fitted mode, so the resize that follows makes resizeEvent fit
        // the pictures to the new window size.
        fitToViewFunc();
        showMaximized();
    }
    fullScreenToolButton->setChecked(on);
    frame->setFullScreenButtonsVisible(on);
}

void OverlayComparisonWidget::maximize()
{
    ComparePanels::placeBesideSideColumn(this);
}

// ---- drops and closing -------------------------------------------------------------------

void OverlayComparisonWidget::dragEnterEvent(QDragEnterEvent *event)
{
    ComparePanels::enterDrag(this, event, tr("Wrong source!"));
}

void OverlayComparisonWidget::dragMoveEvent(QDragMoveEvent *event)
{
    event->accept();
}

void OverlayComparisonWidget::dropEvent(QDropEvent *event)
{
    // The main window answers with the picture strip's current picture.
    emit itemDroppedSignal();
    event->accept();
}

// Live mode and flicker end before the owner hears destroySignal, so no timer or frame works on
// the window while it reacts. closeEvent comes through here too; a second pass finds both already
// off and only emits the signal again.
void OverlayComparisonWidget::closeWindow()
{
    if (liveOn)
        stopLive();
    if (intervalDisplayButton->isChecked())
        stopFlickering();
    emit destroySignal();
}

void OverlayComparisonWidget::closeEvent(QCloseEvent *event)
{
    closeWindow();
    event->accept();
}
