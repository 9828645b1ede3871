// The contrast preset panel, the adjustment window that fits the picture on screen, and
// "Enhance Contrast".
#include "../main_window_view/CommandWindow.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "View/ContrastAdjustment.h"

#include <QDir>
#include <QHBoxLayout>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Records the module it is asked to show instead of opening a live adjustment window, so the test
// can read the request afterwards.
class AdjustingController : public FrameSizeController
{
public:
    AdjustingController() : FrameSizeController(1920, 1080) {}
    void showAdjustment(const QString &module) override { modules << module; }
    QStringList modules;
};

// Replaces the video commands with entries in a log and makes some inherited members public. In
// these tests viewMode is 0 for live video and 1 for a frozen picture.
class PresetWindow : public CommandWindow
{
public:
    void pauseVideo() override
    {
        // The mode is read at the moment of the call, so the entry also records order: "enhanced
        // 0" means that the video was paused before the contrast mode was switched on.
        const ContrastAdjustment *adjustment = stillView()->adjustment();
        calls << QStringLiteral("pauseVideo, enhanced %1").arg(adjustment->mode() == ContrastAdjustment::EnhancedContrastMode);
        // Leaves the window in the frozen state, so code that runs after the pause finds a still
        // picture.
        viewMode = 1;
    }
    void updateVideoAdjustment() override { calls << QStringLiteral("updateVideoAdjustment"); }
    // The controller is borrowed, not owned; the caller keeps it on its stack.
    void useController(AdjustingController *adjusting)
    {
        captureController = adjusting;
        cameraConnected = true;
        viewMode = 0;
    }
    // The tests declare the controller after the window, so it is destroyed first. Clearing the
    // pointer here, before the base destructor runs, keeps that destructor from meeting a dangling
    // one.
    ~PresetWindow() override { captureController = nullptr; }

    using VeridanMainWindow::contrastPanel;
    using VeridanMainWindow::currentModule;
    using VeridanMainWindow::preset1Button;
    using VeridanMainWindow::preset2Button;
    using VeridanMainWindow::user1Button;
    using VeridanMainWindow::user2Button;
    QStringList calls;
};

int storedAdjustmentType()
{
    // The caller owns the returned store, hence the unique_ptr. A new one is opened for each
    // query.
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // The default of -1 tells a missing entry apart from the stored type 0.
    return store->value(QStringLiteral("ContrastAdjustmenttype"), -1).toInt();
}

// Returns texts in the order of the list passed in. An empty result means that nothing is checked,
// and more than one name would reveal that the buttons are not exclusive.
QStringList checkedNames(const QList<QAbstractButton *> &buttons)
{
    QStringList names;
    for (QAbstractButton *button : buttons) {
        if (button->isChecked())
            names << button->text();
    }
    return names;
}

} // namespace

class ContrastPresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void panelHoldsFourPresetButtons();
    void resetUnchecksAndKeysChoose();
    void adjustmentFitsThePicture();
    void enhanceContrastFreezesLiveVideoFirst();
};

void ContrastPresetsTest::panelHoldsFourPresetButtons()
{
    PresetWindow window;
    QWidget *panel = window.contrastPanel;
    QCOMPARE(panel->window(), &window); // placed in the top strip, never a window of its own
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->maximumWidth(), 250);
    auto *layout = qobject_cast<QHBoxLayout *>(panel->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(6, 6, 12, 25));
    QCOMPARE(layout->spacing(), 3);
    QStringList order;
    // The layout runs from left to right in key order 1 to 4, while contrastPresetButtons() below
    // hands out the presets before the user buttons. Both orders are fixed here.
    for (int i = 0; i < layout->count(); ++i)
        order << layout->itemAt(i)->widget()->objectName();
    QCOMPARE(order, (QStringList{"user1Button", "user2Button", "preset1Button", "preset2Button"}));

    const QList<QAbstractButton *> handedOver = window.contrastPresetButtons();
    QCOMPARE(handedOver, (QList<QAbstractButton *>{window.preset1Button, window.preset2Button, window.user1Button,
                                                   window.user2Button}));
    // The three lists run parallel to handedOver: index 0 is P1 with key 3, and index 2 is U1 with
    // key 1.
    const QStringList texts{"P1", "P2", "U1", "U2"};
    const QStringList tips{"Preset 1 [3]", "Preset 2 [4]", "User 1 [1]", "User 2 [2]"};
    const QStringList keys{"3", "4", "1", "2"};
    for (int i = 0; i < 4; ++i) {
        QAbstractButton *button = handedOver.at(i);
        QCOMPARE(button->text(), texts.at(i));
        QCOMPARE(button->toolTip(), tips.at(i));
        QCOMPARE(button->shortcut().toString(), keys.at(i));
        QCOMPARE(button->size(), QSize(35, 35));
        QCOMPARE(button->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(button->font().pointSize(), 7);
        QCOMPARE(button->font().weight(), 75);
        QVERIFY(button->isCheckable());
        QVERIFY(button->autoExclusive());
        QVERIFY(button->styleSheet().startsWith(QLatin1String("QToolButton:hover{background:#c0c0c0;")));
        QVERIFY(button->styleSheet().endsWith(QLatin1String("QToolButton:checked{ background:#b3b3b3; border-radius:5px; border:1px solid #b3b3b3;}")));
    }
    // One button is checked so that the saved picture shows the checked style as well.
    window.user2Button->setChecked(true);
    panel->adjustSize();
    QVERIFY(panel->grab().save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("contrast_panel.png"))));
}

void ContrastPresetsTest::resetUnchecksAndKeysChoose()
{
    PresetWindow window;
    // The window must really appear on screen, otherwise the wait for activation below could not
    // succeed.
    window.setAttribute(Qt::WA_DontShowOnScreen, false);
    window.show();
    window.showContrastWidget(true);
    window.contrastPanel->show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QAbstractButton *> buttons = window.contrastPresetButtons();

    window.user1Button->click();
    QCOMPARE(checkedNames(buttons), QStringList{"U1"});
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so a reset has to
    // suspend the exclusivity. The check after it makes sure that it is back.
    window.resetContrastPresetButtons();
    QCOMPARE(checkedNames(buttons), QStringList());
    QVERIFY(window.user1Button->autoExclusive());

    // One preset at a time, in the order of their keys 1 to 4.
    QVERIFY(window.user1Button->isVisible());
    // The casts give the braced list a single element type, since the members are declared with a
    // more specific one.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(window.user1Button),
                                    static_cast<QAbstractButton *>(window.user2Button),
                                    static_cast<QAbstractButton *>(window.preset1Button),
                                    static_cast<QAbstractButton *>(window.preset2Button)}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(checkedNames(buttons), QStringList{button->text()});
    }
}

void ContrastPresetsTest::adjustmentFitsThePicture()
{
    PresetWindow window;
    // A frozen frame opens the still picture's adjustment, not the live one.
    window.showStill(640, 480);
    window.viewMode = 1;
    bool stillOpened = false;
    // Has to be registered before openAdjust(), because a modal dialog holds up the call until it
    // is closed. Rejecting it lets the test go on.
    TestSupport::onModal<ContrastAdjustment>([&stillOpened](ContrastAdjustment *dialog) {
        stillOpened = true;
        dialog->reject();
    });
    window.openAdjust();
    QVERIFY(stillOpened);
    // The stored type tells which adjustment was opened: 0 for the still picture here, 2 for live
    // video in the capillaroscopy module below.
    QCOMPARE(storedAdjustmentType(), 0);
    QCOMPARE(window.calls, QStringList{"updateVideoAdjustment"});

    // Live video in the capillaroscopy module: the live window for that module, presets off.
    AdjustingController controller;
    window.useController(&controller);
    window.currentModule = QStringLiteral("Capillaroscopy");
    // Checked beforehand so that the empty list at the end proves that opening the live adjustment
    // cleared it.
    window.preset2Button->setChecked(true);
    window.openAdjust();
    QCOMPARE(controller.modules, QStringList{"Capillaroscopy"});
    QCOMPARE(storedAdjustmentType(), 2);
    QCOMPARE(checkedNames(window.contrastPresetButtons()), QStringList());
}

void ContrastPresetsTest::enhanceContrastFreezesLiveVideoFirst()
{
    PresetWindow window;
    AdjustingController controller;
    window.useController(&controller);
    QToolButton *enhance = window.form()->LightButton;
    // The test prepares the button itself, because click() does nothing on a disabled one.
    enhance->setEnabled(true);
    enhance->setCheckable(true);
    enhance->click();
    // Exactly one entry, with the enhanced mode still off; the next check finds it on. Together
    // they prove that the video is frozen before the picture is enhanced.
    QCOMPARE(window.calls, QStringList{"pauseVideo, enhanced 0"});
    QCOMPARE(window.stillView()->adjustment()->mode(), int(ContrastAdjustment::EnhancedContrastMode));

    // Set by the scene that enhanced the picture itself: the check alone.
    window.calls.clear();
    // Starts from an unchecked button and an empty log, so the checks below can only reflect
    // setEnhanceContrastChecked(): the button turns on, but no video command runs.
    enhance->setChecked(false);
    window.setEnhanceContrastChecked(true);
    QVERIFY(enhance->isChecked());
    QVERIFY(window.calls.isEmpty());
}

QTEST_MAIN(ContrastPresetsTest)
#include "tst_contrastpresets.moc"
