#pragma once

#include "View/VeridanSceneHandler.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>

class QGraphicsPixmapItem;

// The scene of the live picture: one pixmap item with the newest frame, over the picture
// scene base. It pans by Shift+arrow keys and by middle-button (or pan-mode) drags, hands
// other mouse strokes to the base's tool handling, and passes the camera zoom keys, Escape
// and F11 on to the main window.
//
// Mouse modes it knows: 23 pans, 22 marks the time between two strokes (the saved mode comes
// back with the next press).
class VeridanLiveScene : public VeridanSceneHandler
{
    Q_OBJECT

public:
    static constexpr int panMode = 23;
    static constexpr int betweenStrokesMode = 22;

    // parent: the main window; sceneData is not owned.
    VeridanLiveScene(QObject *parent, MeasurementSettings *sceneData);
    ~VeridanLiveScene() override;

    QPixmap livePixmap() const;
    void setLivePixmap(const QPixmap &pixmap);
    // Stores the picture through the main window, like a snapshot.
    void forwardResultImage(const QImage &image);

    // Takes every overlay and item off the scene; the live picture stays.
    void deleteScene() override;

signals:
    void moveScroll(QPointF delta);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool isCameraZoomKey(const QKeyEvent *event) const;
    bool keepsOnDelete(const QGraphicsItem *item) const;

    QGraphicsPixmapItem *pixmapItem = nullptr;
    bool strokeActive = false;
    bool panActive = false;
    QPoint panStart;
};
