#pragma once

#include <QGraphicsScene>

// The DXF window's scene: the mouse goes to whoever listens, never to the items.
class DXFGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DXFGraphicsScene(QObject *parent = nullptr);

signals:
    // Left and right buttons only; the events are valid during the emission.
    void mousePressed(QGraphicsSceneMouseEvent *event);
    void mouseMoved(QGraphicsSceneMouseEvent *event);
    void mouseReleased(QGraphicsSceneMouseEvent *event);
    void mouseDoubleClick(QGraphicsSceneMouseEvent *event);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};
