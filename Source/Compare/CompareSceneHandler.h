#pragma once

#include <QGraphicsScene>
#include <QPointF>

// The scene of one comparison view, numbered after its view. It turns the user's gestures
// into signals: a drop of anything (the window asks the main window what was dragged), a
// right-button clear request and middle-button panning steps.
class CompareSceneHandler : public QGraphicsScene
{
    Q_OBJECT

public:
    CompareSceneHandler(QObject *parent, int number);

    // The number of the scene last pressed with a button other than middle and right;
    // shared by all scenes.
    static inline int lastClickedScene = 1;

    int number() const { return sceneNumber; }
    bool isPanning() const { return panning; }

    // Set by a drop; read and cleared by the live comparison window.
    bool dropped = false;

signals:
    // The pointer moved by step (screen pixels) while panning.
    void moveScroll(QPointF step);
    void itemDropped(int number);
    void clearSignal(int number);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool panning = false;
    int sceneNumber;
    QPointF lastPosition;
};
