#pragma once

#include "App/CameraCaptureBox.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QToolButton;

// The finger capture box of a patient case: the capture box's buttons with the finger
// selector. Each finger R5, R4, R3, R2, L2, L3, L4, L5 has a checkable finger button and a
// follow-up flag ("label2" for R5 ... "label16" for L5); the nailfold positions are A to D.
// This is the part the main window's capture layout uses; the pictures and flag colours
// belong to the examination.
class DEZFingerWidgets : public CameraCaptureBox
{
    Q_OBJECT

public:
    static constexpr int fingerCount = 8;
    struct Finger
    {
        QString name;
        QPushButton *fingerButton = nullptr;
        QPushButton *contentMark = nullptr;
        QPushButton *followUpFlag = nullptr;
    };

    explicit DEZFingerWidgets(QWidget *parent = nullptr);
    ~DEZFingerWidgets() override;

    // R5, R4, R3, R2, L2, L3, L4, L5.
    static const QStringList &fingerNames();
    // Position of a finger name in fingerNames(), -1 for any other text.
    static int fingerIndex(const QString &name);

    std::array<Finger, fingerCount> fingers;
    std::array<QToolButton *, 4> positionButtons{};
    QButtonGroup *fingerGroup = nullptr;
    QButtonGroup *positionGroup = nullptr;
    // The whole finger box, without parent; the main window puts it into its main row.
    QWidget *panelWidget = nullptr;

signals:
    void signalFingerClicked(const QString &fingerName);
    void signalNailbuttonClicked(const QString &position);
    void flagHovered(int flag, const QString &finger);

private:
    void buildFingers();
    void buildPositions();
    void layOutPanel();

    QPointer<QWidget> ownedPanel;
};
