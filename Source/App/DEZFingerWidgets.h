#pragma once

#include "App/CameraCaptureBox.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>

class DEZFingerButtons;
class QButtonGroup;
class QPushButton;
class QToolButton;

// The capture box of a patient case: the module logo, the eight fingers as two hands, the
// capture tool bar of the base and, under it, the nailfold positions A to D. The user
// picks the finger and position the next pictures belong to; the examination colours the
// marks under each finger (files held, follow-up flag). Only panelWidget is shown.
class DEZFingerWidgets : public CameraCaptureBox
{
    Q_OBJECT

public:
    static constexpr int fingerCount = 8;
    // One finger's buttons, owned by the panel.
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

    bool eventFilter(QObject *watched, QEvent *event) override;

    std::array<Finger, fingerCount> fingers;
    std::array<DEZFingerButtons *, fingerCount> fingerObjects{};
    // A, B, C, D; the position group gives them the ids -2 to -5.
    std::array<QToolButton *, 4> positionButtons{};
    QButtonGroup *fingerGroup = nullptr;
    QButtonGroup *positionGroup = nullptr;
    QToolButton *logoButton = nullptr;
    // The whole selector, without parent; the main window puts it into its main row.
    QWidget *panelWidget = nullptr;

signals:
    void signalFingerClicked(const QString &fingerName);
    void signalNailbuttonClicked(const QString &position);
    void flagHovered(int flag, const QString &finger);

public slots:
    void fingerClicked(const QString &fingerName);
    void nailbuttonClicked(bool toggle);
    // The examination made position ("A" … "D") current: its button is checked, which
    // tells the examination again through signalNailbuttonClicked.
    void showPosition(const QString &position);
    void changeFingerFlags(std::map<QString, int> finger_flags);
    void changeFingerFollowFlags(const QString &finger, int value);

private:
    void buildLogo();
    void buildFingers();
    void buildPositions();
    void layOutPanel();

    QPointer<QWidget> ownedPanel;
};
