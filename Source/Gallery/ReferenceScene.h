#pragma once

#include <QGraphicsScene>

// The scene of a report's logo or reference area: a press tells which button was used
// and goes no further, so the placeholder label never takes it.
class ReferenceScene : public QGraphicsScene
{
    Q_OBJECT

public:
    using QGraphicsScene::QGraphicsScene;

signals:
    // true for the left button, false for the right one.
    void mousePress(bool left);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
};
