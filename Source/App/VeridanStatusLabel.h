#pragma once

#include <QLabel>

// A status-bar label that reports presses of the right mouse button, so its owner can
// open a menu there.
class VeridanStatusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VeridanStatusLabel(QWidget *parent = nullptr);

signals:
    void rightClickEvent(QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
