#pragma once

#include "App/QLCD.h"
#include "App/ZaruzaveButtons.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QHBoxLayout;

// The row of capture buttons under the live picture, with the recording clock. The box
// builds and styles the buttons only; the main window connects them to its slots and
// places boxWidget, the container that carries the row, in its own layouts.
class CameraCaptureBox : public QWidget
{
    Q_OBJECT

public:
    explicit CameraCaptureBox(QWidget *parent = nullptr);
    ~CameraCaptureBox() override;

    QToolButton *playPauseButton = nullptr;
    QToolButton *saveAveragedFramesButton = nullptr;
    QToolButton *saveImageButton = nullptr;
    QToolButton *captureImageButton = nullptr;
    QToolButton *saveAsCopyButton = nullptr;
    QToolButton *captureVideoButton = nullptr;
    QToolButton *timeLapseButton = nullptr;
    ZaruzaveButtons *recordAudioButton = nullptr;
    QHBoxLayout *buttonLayout = nullptr;
    QWidget *boxWidget = nullptr;
    QLCD *clock = nullptr;

private:
    void styleButtons();
    void layOutRow();

    // The container may end up inside the main window, which then deletes it first.
    QPointer<QWidget> ownedBoxWidget;
};
