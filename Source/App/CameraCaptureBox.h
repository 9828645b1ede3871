#pragma once

#include <QWidget>

// The capture box of the main window. Until its buttons and recording clock are built
// it is an empty panel, so that the main window can already place, enable and disable it.
class CameraCaptureBox : public QWidget
{
public:
    explicit CameraCaptureBox(QWidget *parent = nullptr);
};
