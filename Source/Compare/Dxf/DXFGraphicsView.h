#pragma once

#include <QGraphicsView>

// A view whose wheel zooms through whoever listens instead of scrolling.
class DXFGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit DXFGraphicsView(QWidget *parent = nullptr);

signals:
    void scrollWheel(QWheelEvent *event);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
