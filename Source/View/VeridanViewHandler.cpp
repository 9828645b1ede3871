/*
 * Passes picture operations on to whichever scene the view currently shows, and manages two helper
 * windows and a zoom of its own. Operations meant for a picture scene look it up at each call and
 * do nothing when the scene is of another class. Zooming works in one of two ways, chosen by
 * whether the zoom panel exists: without it a wheel turn is only announced through zoomWheel, with
 * it the panel's buttons change the stored percentage and rebuild the view's matrix. That matrix
 * is computed from the percentage and the two axis scales, so they must be set before it is
 * applied.
 */
#include "View/VeridanViewHandler.h"

#include "App/Logger.h"
#include "View/ClaheSceneInterface.h"
#include "View/ColorCountingWindow.h"
#include "View/ContrastAdjustment.h"
#include "View/SceneServices.h"
#include "View/VeridanSceneHandler.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// These limits bind only the button steps in stepZoom; updateZoom takes its factor as given. Both
// ends are allowed values, so 3190 can still step to 3200.
const double maximumPercent = 3200.0;
const double minimumPercent = 6.25;
// Added to or taken from the percentage, not multiplied: 100 goes to 110, then 120.
const double percentStep = 10.0;

// The caller passes __LINE__ itself, because written in here it would give this helper's line for
// every message.
void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanViewHandler", line);
}

const char zoomButtonStyle[] =
    "QToolButton:!hover{background:#5097b5; border-radius:3px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:3px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:3px;border:1px solid #b3b3b3;} ";

} // namespace

// The adjustment dialog is made at once, hidden or shown later by its own calls, so showAdjustment
// works without a prior newAdjustment.
VeridanViewHandler::VeridanViewHandler(QGraphicsScene *scene) : QGraphicsView(scene)
{
    trace(QStringLiteral("VeridanViewHandler::VeridanViewHandler"), __LINE__);
    setStyleSheet(QStringLiteral(" background-color: rgba(255, 255, 255, 0); border: 0px"));
    adjustmentWindow = new ContrastAdjustment(this, nullptr);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setRenderHints(renderHints() | QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
}

VeridanViewHandler::~VeridanViewHandler()
{
    trace(QStringLiteral("VeridanViewHandler::~VeridanViewHandler"), __LINE__);
    // Both windows were given this view, so they are destroyed here, while it is still complete,
    // and not during the later destruction of members and base class.
    delete adjustmentWindow;
    adjustmentWindow = nullptr;
    colorWindow.reset();
    trace(QStringLiteral("VeridanViewHandler::~VeridanViewHandler exits"), __LINE__);
}

// Null when no scene is set or when it is not a VeridanSceneHandler, so callers test the result
// before using it.
VeridanSceneHandler *VeridanViewHandler::pictureScene() const
{
    return qobject_cast<VeridanSceneHandler *>(scene());
}

// ---- picture operations

void VeridanViewHandler::flipHorizontal(bool on)
{
    trace(QStringLiteral("VeridanViewHandler::flipHorizontal Flip Horizantal View"), __LINE__);
    if (VeridanSceneHandler *picture = pictureScene())
        picture->horizontalFlip(on);
}

void VeridanViewHandler::flipVertical(bool on)
{
    trace(QStringLiteral("VeridanViewHandler::flipVertical"), __LINE__);
    if (VeridanSceneHandler *picture = pictureScene())
        picture->verticalFlip(on);
}

void VeridanViewHandler::blackAndWhite(bool on)
{
    trace(QStringLiteral("VeridanViewHandler::blackAndWhite"), __LINE__);
    if (VeridanSceneHandler *picture = pictureScene())
        picture->blackAndWhite(on);
}

void VeridanViewHandler::changeBrightnessAndContrast(int brightness, int contrast)
{
    trace(QStringLiteral("VeridanViewHandler::changeBrightnessAndContrast"), __LINE__);
    if (VeridanSceneHandler *picture = pictureScene())
        picture->changeBrightnessAndContrast(brightness, contrast);
}

// The interface is looked for on the scene object itself with dynamic_cast, which can reach a
// class unrelated to QGraphicsScene; a null scene simply gives null.
void VeridanViewHandler::clahe(bool on)
{
    trace(QStringLiteral("VeridanViewHandler::clahe"), __LINE__);
    // Only the still-picture scene enhances contrast; the live scene has no CLAHE.
    if (auto *enhancing = dynamic_cast<ClaheSceneInterface *>(scene()))
        enhancing->clahe(on);
}

void VeridanViewHandler::colorBasedCounting(const SegmentationValues &values, int mode)
{
    if (VeridanSceneHandler *picture = pictureScene())
        picture->colorBasedCounting(values, mode);
}

// ---- adjustment dialog

void VeridanViewHandler::showAdjustment()
{
    trace(QStringLiteral("VeridanViewHandler::showAdjustment"), __LINE__);
    if (adjustmentWindow)
        adjustmentWindow->showAdjustment();
}

// Replaces the dialog, so a pointer taken earlier from adjustment() is no longer valid. After
// removeAdjustment this is the call that brings a dialog back; until then the show, reset, hide
// and CLAHE calls do nothing.
void VeridanViewHandler::newAdjustment()
{
    trace(QStringLiteral("VeridanViewHandler::newAdjustment"), __LINE__);
    delete adjustmentWindow;
    adjustmentWindow = new ContrastAdjustment(this, nullptr);
    adjustmentWindow->reset();
    adjustmentWindow->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
}

void VeridanViewHandler::removeAdjustment()
{
    trace(QStringLiteral("VeridanViewHandler::removeAdjustment"), __LINE__);
    delete adjustmentWindow;
    adjustmentWindow = nullptr;
}

void VeridanViewHandler::resetAdjustment()
{
    trace(QStringLiteral("VeridanViewHandler::resetAdjustment"), __LINE__);
    if (adjustmentWindow)
        adjustmentWindow->reset();
}

void VeridanViewHandler::setClaheChecked(bool on)
{
    trace(QStringLiteral("VeridanViewHandler::setClaheChecked"), __LINE__);
    if (adjustmentWindow)
        adjustmentWindow->setClahe(on);
}

void VeridanViewHandler::hideAdjustment()
{
    if (adjustmentWindow)
        adjustmentWindow->hide();
}

void VeridanViewHandler::emitClaheCheckedChanged(bool on)
{
    emit claheCheckedChanged(on);
}

// ---- colour-counting window

void VeridanViewHandler::showColorPicker()
{
    trace(QStringLiteral("VeridanViewHandler::showColorPicker"), __LINE__);
    if (colorWindow) {
        // Cut before the old window is destroyed, so nothing it emits on its way out is relayed as
        // a pick.
        disconnect(colorWindow.get(), &ColorCountingWindow::pickObjectColor, this,
                   &VeridanViewHandler::pickObjectColor);
        colorWindow.reset();
    }
    SceneServices *services = SceneServices::current();
    if (!services)
        return;
    // The unique_ptr takes ownership of the new window. The service may return null, in which case
    // no window is opened.
    colorWindow.reset(services->createColorCountingWindow(this));
    if (!colorWindow)
        return;
    // Signal to signal: a pick in the window is emitted again by this view, so listeners need not
    // know the window, which is rebuilt at each opening.
    connect(colorWindow.get(), &ColorCountingWindow::pickObjectColor, this,
            &VeridanViewHandler::pickObjectColor);
    // Binds the scene shown at this moment. After setThisScene, a new scene's values reach the
    // window only once showColorPicker has run again. Qt drops the connection when the window is
    // destroyed.
    if (VeridanSceneHandler *picture = pictureScene())
        connect(picture, &VeridanSceneHandler::updateColorBasedCountingValues, colorWindow.get(),
                &ColorCountingWindow::updateColorBasedCountingValues);
    colorWindow->openDialog();
}

void VeridanViewHandler::removeColorPicker()
{
    trace(QStringLiteral("VeridanViewHandler::removeColorPicker"), __LINE__);
    colorWindow.reset();
}

// ---- scene

void VeridanViewHandler::setThisScene(QGraphicsScene *newScene)
{
    trace(QStringLiteral("VeridanViewHandler::setThisScene"), __LINE__);
    setScene(newScene);
    if (!newScene)
        return;
    // The size is read once, at this call. A scene 1920 wide and 1080 high gives the centre (960,
    // 540); with a null scene the previous rectangle and centre stay.
    setSceneRect(0, 0, newScene->width(), newScene->height());
    centre = QPointF(newScene->width() / 2, newScene->height() / 2);
}

// ---- wheel and keys

void VeridanViewHandler::wheelEvent(QWheelEvent *event)
{
    // The panel zooms by its buttons alone.
    if (zoomPanel) {
        // Accepting the event keeps it from travelling on to the parent widget.
        event->accept();
        return;
    }
    if (VeridanSceneHandler *picture = pictureScene())
        picture->clearSelectedItems();
    const QPoint pos = event->position().toPoint();
    const QPoint parentPos = mapToParent(pos);
    // The delta is in eighths of a degree, 120 for a usual wheel notch, and its sign gives the
    // direction. Directly connected slots have finished before the base class handles the event
    // below.
    emit zoomWheel(pos, parentPos, event->angleDelta().y());
    trace(QStringLiteral("VeridanViewHandler::wheelEvent Position: %1,%2 parent %3,%4")
              .arg(pos.x()).arg(pos.y()).arg(parentPos.x()).arg(parentPos.y()),
          __LINE__);
    QGraphicsView::wheelEvent(event);
}

void VeridanViewHandler::keyPressEvent(QKeyEvent *event)
{
    // The base class hands the key to the scene, whose own handler needs it.
    QGraphicsView::keyPressEvent(event);
}

// ---- zoom panel

void VeridanViewHandler::setupZoomButtons()
{
    // A second call keeps the existing panel and its current zoom. Because the axis scales are
    // reset below, setAxisScale must come after the panel is set up.
    if (zoomPanel)
        return;
    xScale = 1.0;
    yScale = 1.0;
    zoomPanel = new QWidget(this);
    zoomPanel->move(10, 10);
    zoomPanel->setFixedSize(200, 30);
    zoomPanel->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    panelLayout = new QHBoxLayout(zoomPanel);
    panelLayout->setSizeConstraint(QLayout::SetFixedSize);

    // Each button is a child of the panel, so the panel must exist before this is called, and
    // deleting it deletes the buttons.
    auto makeButton = [this](const QString &icon) {
        auto *button = new QToolButton(zoomPanel);
        button->setFixedSize(25, 25);
        button->setStyleSheet(QLatin1String(zoomButtonStyle));
        button->setIcon(QIcon(icon));
        return button;
    };
    zoomInButton = makeButton(QStringLiteral(":/Tessal/images/transparent icons/zoom-inW.png"));
    zoomOutButton = makeButton(QStringLiteral(":/Tessal/images/transparent icons/zoom-outW.png"));

    percentField = new QLineEdit(zoomPanel);
    percentField->setFixedSize(50, 25);
    percentField->setReadOnly(true);
    // Up to five optional characters followed by a fixed percent sign; the angle brackets are case
    // switches of the mask and are not displayed.
    percentField->setInputMask(QStringLiteral("xxxxx<%>"));
    percentField->setText(QStringLiteral("100"));
    percentField->setStyleSheet(QStringLiteral("border:2px solid #5097b5;background:white;"));

    panelLayout->addWidget(zoomOutButton);
    panelLayout->addWidget(percentField);
    panelLayout->addWidget(zoomInButton);
    percent = 100.0;
    connect(zoomInButton, &QToolButton::clicked, this, &VeridanViewHandler::zoomIn);
    connect(zoomOutButton, &QToolButton::clicked, this, &VeridanViewHandler::zoomOut);
    zoomPanel->show();
}

void VeridanViewHandler::removeZoomButtons()
{
    if (!zoomPanel)
        return;
    disconnect(zoomInButton, &QToolButton::clicked, this, &VeridanViewHandler::zoomIn);
    disconnect(zoomOutButton, &QToolButton::clicked, this, &VeridanViewHandler::zoomOut);
    delete zoomPanel; // with its buttons, field and layout
    // The children went with the panel, so their pointers are cleared too: applyZoomMatrix tests
    // percentField, and wheelEvent tests zoomPanel to go back to emitting zoomWheel.
    zoomPanel = nullptr;
    zoomInButton = nullptr;
    zoomOutButton = nullptr;
    percentField = nullptr;
    panelLayout = nullptr;
    percent = 100.0;
    xScale = 1.0;
    yScale = 1.0;
}

// Only stores the scales; the picture changes at the next applyZoomMatrix.
void VeridanViewHandler::setAxisScale(double sx, double sy)
{
    xScale = sx;
    yScale = sy;
}

// A factor of 1.5 becomes 150 percent. changeZoom is not emitted, so a caller that sets the zoom
// is not notified of its own change.
void VeridanViewHandler::updateZoom(double factor)
{
    percent = factor * 100.0;
    applyZoomMatrix();
}

void VeridanViewHandler::applyZoomMatrix()
{
    const double s = percent / 100.0;
    // Replaces the whole transform instead of scaling the current one, so repeated steps do not
    // accumulate. At 150 percent with axis scales 1 and 0.5 the view scales by 1.5 and 0.75.
    setTransform(QTransform::fromScale(s * xScale, s * yScale));
    if (percentField)
        percentField->setText(QString::number(percent, 'g', 6));
}

void VeridanViewHandler::stepZoom(double step)
{
    const double next = percent + step;
    // A step past a limit is dropped whole, not shortened to it: from 10 percent the next step
    // down would be 0, so the zoom stays at 10 and no signal is sent.
    if (next > maximumPercent || next < minimumPercent)
        return;
    percent = next;
    applyZoomMatrix();
    // Emitted after the matrix is set, so listeners find the view already at the new zoom.
    emit changeZoom(next);
}

void VeridanViewHandler::zoomIn()
{
    stepZoom(percentStep);
}

void VeridanViewHandler::zoomOut()
{
    trace(QStringLiteral("VeridanViewHandler::zoomOut"), __LINE__);
    stepZoom(-percentStep);
}
