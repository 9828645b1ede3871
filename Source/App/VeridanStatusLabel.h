#pragma once

#include <QLabel>

// A status-bar label that reports presses of the right mouse button, so its owner can
// open a menu there. Every press ends here: none reaches the status bar behind it.
class VeridanStatusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VeridanStatusLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void rightClickEvent(QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
