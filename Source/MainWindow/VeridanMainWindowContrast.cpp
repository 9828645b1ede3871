// The contrast preset panel of the top strip (two fixed presets and two user presets of
// the live-video adjustment), the adjustment window that fits what is on screen, and the
// "Enhance Contrast" switch of the still picture.
#include "MainWindow/VeridanMainWindow.h"

#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSettings>

#include <memory>

namespace {

// Builds a panel of four mutually exclusive buttons and ties two further controls to the view in
// use. openAdjust first records an adjustment type for the current module, then opens either the
// picture's adjustment or, in viewMode 0, the one of captureController after clearing the preset
// buttons. claheFunc passes its switch on to imageView. initializeContrastWidget has to run before
// the preset buttons are listed or reset, because those methods use the button pointers without a
// null test.
const char *const presetButtonStyle =
    "QToolButton:hover{background:#c0c0c0;color:black; border-radius:5px; border:1px solid #c0c0c0; }"
    "QToolButton{background:#5097b5; color:white; border-radius:5px;border:1px solid #5097b5;} "
    "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:5px; border:1px solid #b3b3b3; }"
    "QToolButton:checked{ background:#b3b3b3; border-radius:5px; border:1px solid #b3b3b3;}";

} // namespace

ZaruzaveButtons *VeridanMainWindow::createPresetButton(const QString &name, const QString &text,
                                                       const QString &tip, Qt::Key key)
{
    auto *button = new ZaruzaveButtons(contrastPanel, QString(), text, 35, 35, 0, 0);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setShortcut(QKeySequence(key));
    button->setFont(QFont(QStringLiteral("Verdana"), 7, 75));
    button->setCheckable(true);
    // Auto-exclusive buttons under one parent act as a group: with P1 checked, pressing U1
    // unchecks P1, and pressing the checked button again leaves it checked.
    button->setAutoExclusive(true);
    button->setStyleSheet(QLatin1String(presetButtonStyle));
    return button;
}

void VeridanMainWindow::initializeContrastWidget()
{
    // A child of the window: a parentless panel shown before the camera layer places it
    // would be a stray window of its own.
    contrastPanel = new QWidget(this);
    contrastPanel->setObjectName(QStringLiteral("contrastPanel"));
    contrastPanel->setMaximumWidth(250);
    auto *layout = new QHBoxLayout(contrastPanel);
    layout->setContentsMargins(6, 6, 12, 25);
    layout->setSpacing(3);
    // The digit in each tooltip repeats the shortcut by hand, so a changed key needs both edited.
    preset1Button = createPresetButton(QStringLiteral("preset1Button"), tr("P1"), tr("Preset 1 [3]"), Qt::Key_3);
    preset2Button = createPresetButton(QStringLiteral("preset2Button"), tr("P2"), tr("Preset 2 [4]"), Qt::Key_4);
    user1Button = createPresetButton(QStringLiteral("user1Button"), tr("U1"), tr("User 1 [1]"), Qt::Key_1);
    user2Button = createPresetButton(QStringLiteral("user2Button"), tr("U2"), tr("User 2 [2]"), Qt::Key_2);
    // On screen the user presets come first, unlike the order contrastPresetButtons returns.
    for (ZaruzaveButtons *button : {user1Button, user2Button, preset1Button, preset2Button})
        layout->addWidget(button);
    // A child widget would otherwise appear together with the window.
    contrastPanel->hide();

    connect(ui->actionAdjustment, &QAction::triggered, this, &VeridanMainWindow::openAdjust);
    connect(ui->LightButton, &QToolButton::clicked, this, &VeridanMainWindow::claheFunc);
}

QList<QAbstractButton *> VeridanMainWindow::contrastPresetButtons() const
{
    return {preset1Button, preset2Button, user1Button, user2Button};
}

void VeridanMainWindow::resetContrastPresetButtons()
{
    // An exclusive group never lets its last checked button go directly.
    for (QAbstractButton *button : contrastPresetButtons()) {
        button->setAutoExclusive(false);
        // setChecked emits toggled but not clicked, so clearing a button does not count as a press
        // of it.
        button->setChecked(false);
    }
    for (QAbstractButton *button : contrastPresetButtons())
        button->setAutoExclusive(true);
}

void VeridanMainWindow::openAdjust()
{
    {
        // The inner scope destroys the store, which writes the value out, before an adjustment
        // opens below.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("ContrastAdjustmenttype"),
                        currentModule == QLatin1String("Capillaroscopy") ? 2 : 0);
    }
    if (viewMode != 0) {
        if (imageView)
            imageView->showAdjustment();
    } else {
        resetContrastPresetButtons();
        if (captureController) {
            captureController->showAdjustment(currentModule);
            // Showing the adjustment can change the window's state, so captureController is tested
            // again and viewMode read afresh to pick the scene that gets the message.
            if (cameraConnected && captureController && captureController->isSavedInPreset()) {
                // The window may have frozen the picture meanwhile.
                if (viewMode != 0 && measurementScene)
                    measurementScene->showImageSavedText(tr("Settings are saved in User presets"));
                else if (liveScene)
                    liveScene->showImageSavedText(tr("Settings are saved in User presets!"));
            }
        }
    }
    updateVideoAdjustment();
}

void VeridanMainWindow::claheFunc(bool on)
{
    // Live video is paused first, whether the switch goes on or off, since the enhancement belongs
    // to the still picture.
    if (viewMode == 0)
        pauseVideo();
    if (imageView)
        imageView->setClaheChecked(on);
}
