/*
 * Keeps the newest live frame in one pixmap item and sorts key and mouse input between panning,
 * measuring and the main window. A press decides whether a drag pans or draws, and two flags carry
 * that choice through the moves to the release. Pans leave as moveScroll signals, while strokes go
 * to the base's mousePress, mouseMove and mouseRelease. The tool in the shared sceneData is parked
 * in lastTool between strokes, so press and release have to stay paired.
 */
#include "Video/LiveView/VeridanLiveScene.h"

#include "View/MeasurementSettings.h"
#include "View/PictureWindowHost.h"
#include "View/SceneItemInterface.h"
#include "View/SceneServices.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace {

constexpr qreal keyPanStep = 30;

// A cross-cast from QObject to the host interface. It gives null when the window is null or does
// not implement the interface, so callers test the result.
PictureWindowHost *hostOf(QObject *window)
{
    return dynamic_cast<PictureWindowHost *>(window);
}

} // namespace

VeridanLiveScene::VeridanLiveScene(QObject *parent, MeasurementSettings *sceneData)
    : VeridanSceneHandler(parent, sceneData), pixmapItem(new QGraphicsPixmapItem)
{
    addItem(pixmapItem);
}

VeridanLiveScene::~VeridanLiveScene()
{
    qDebug() << "VeridanLiveScene::~VeridanLiveScene" << "exits";
    // Has to run while pixmapItem is still valid, because keepsOnDelete compares against it.
    // Deleting the item afterwards also takes it off the scene, so the base scene does not delete
    // it a second time.
    deleteScene();
    delete pixmapItem;
    pixmapItem = nullptr;
}

QPixmap VeridanLiveScene::livePixmap() const
{
    return pixmapItem->pixmap();
}

void VeridanLiveScene::setLivePixmap(const QPixmap &pixmap)
{
    pixmapItem->setPixmap(pixmap);
}

void VeridanLiveScene::forwardResultImage(const QImage &image)
{
    if (PictureWindowHost *host = hostOf(mainWindow))
        host->resultImageStacking(image);
}

// ---- keys

bool VeridanLiveScene::isCameraZoomKey(const QKeyEvent *event) const
{
    // Shift is excluded because Shift+Up and Shift+Down pan. Auto-repeat is excluded so that
    // holding a key does not send the host a stream of presses and releases.
    return (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
           && !(event->modifiers() & Qt::ShiftModifier) && !event->isAutoRepeat();
}

void VeridanLiveScene::keyPressEvent(QKeyEvent *event)
{
    PictureWindowHost *host = hostOf(mainWindow);
    if (event->matches(QKeySequence::SelectNextChar)) {
        qDebug() << "RIGHT";
        emit moveScroll(QPointF(-keyPanStep, 0));
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        qDebug() << "LEFT";
        emit moveScroll(QPointF(keyPanStep, 0));
    } else if (event->matches(QKeySequence::SelectPreviousLine)) {
        qDebug() << "UP";
        emit moveScroll(QPointF(0, keyPanStep));
    } else if (event->matches(QKeySequence::SelectNextLine)) {
        qDebug() << "DOWN";
        emit moveScroll(QPointF(0, -keyPanStep));
    } else if (isCameraZoomKey(event)) {
        if (host)
            host->handleCameraKey(event, true);
    } else if (event->key() == Qt::Key_Escape) {
        if (host && host->isFullScreenView())
            host->fullScreenView();
        clearSelectedItems();
    } else if (event->key() == Qt::Key_F11) {
        qDebug() << "f11";
        if (host)
            host->captureImageClicked();
    }
    // Reached after handled keys too, so a focused item still receives them.
    QGraphicsScene::keyPressEvent(event);
}

void VeridanLiveScene::keyReleaseEvent(QKeyEvent *event)
{
    if (isCameraZoomKey(event)) {
        if (PictureWindowHost *host = hostOf(mainWindow))
            host->handleCameraKey(event, false);
    }
    QGraphicsScene::keyReleaseEvent(event);
}

// ---- mouse

void VeridanLiveScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "VeridanLiveScene::mousePressEvent";
    QApplication::restoreOverrideCursor();
    // Comes before the pan test so that a saved pan mode counts: with activeTool 22 and lastTool
    // 23, this press starts a pan.
    if (sceneData->activeTool == betweenStrokesMode)
        sceneData->activeTool = sceneData->lastTool;
    if (event->button() != Qt::MiddleButton && sceneData->activeTool != panMode) {
        strokeActive = true;
        mousePress(event);
        update();
        return;
    }
    // Screen coordinates, because scene coordinates under the cursor shift as the view scrolls.
    panStart = event->screenPos();
    panActive = true;
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void VeridanLiveScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (panActive) {
        const QPoint position = event->screenPos();
        const QPointF delta(position - panStart);
        // Each move reports only the step since the last one: x going 100, 104, 110 emits 4, then
        // 6.
        panStart = position;
        emit moveScroll(delta);
        return;
    }
    if (strokeActive)
        mouseMove(event);
    update();
}

void VeridanLiveScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QApplication::restoreOverrideCursor();
    // A pan returns before the tool is parked, so activeTool stays as the press left it.
    if (panActive) {
        qDebug() << "VeridanLiveScene::mouseReleaseEvent pan ended";
        panActive = false;
        return;
    }
    strokeActive = false;
    mouseRelease(event);
    // Saved before the overwrite, otherwise lastTool would become 22 and the next press could not
    // bring the tool back.
    sceneData->lastTool = sceneData->activeTool;
    sceneData->activeTool = betweenStrokesMode;
    update();
}

void VeridanLiveScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    sceneData->activeTool = betweenStrokesMode;
}

// ---- clearing

// The picture and the items the base still names (calibration line and handle, scale bar,
// the shared markers) stay: deleting those here would leave the base holding freed items.
bool VeridanLiveScene::keepsOnDelete(const QGraphicsItem *item) const
{
    if (item == pixmapItem || item == calibrationLine || item == scaleBar || item == scaleBarLabel)
        return true;
    if (item == dynamic_cast<const QGraphicsItem *>(calibrationHandle))
        return true;
    if (SceneServices *services = SceneServices::current())
        return services->highlightMarkers().contains(const_cast<QGraphicsItem *>(item));
    return false;
}

void VeridanLiveScene::deleteScene()
{
    qDebug() << "VeridanLiveScene::deleteScene";
    hideGrid();
    hideCross();
    if (rulerShown)
        deleteRuler();
    if (rectangleShown)
        deleteRectangle();
    if (gaugeShown)
        deleteGiant();
    // Measurement items and the message go through the base, which forgets them too.
    clearAllItems();
    const QList<QGraphicsItem *> all = items();
    QList<QGraphicsItem *> doomed;
    for (QGraphicsItem *item : all) {
        // Only top-level items are collected, since deleting a parent deletes its children and a
        // listed child would be freed twice.
        if (!item->parentItem() && !keepsOnDelete(item))
            doomed.append(item);
    }
    for (QGraphicsItem *item : qAsConst(doomed)) {
        removeItem(item);
        delete item;
    }
}
