// The window's own keys and the event filter of its tool buttons and picture strip, each
// row in the order the filter tests them.
#include "../main_window_view/CommandWindow.h"

#include "App/DEZFingerWidgets.h"
#include "App/StartUp.h"
#include "MainWindow/FullVersionMenu.h"
#include "TestSupport.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

namespace {

// Turns each menu and the play switch into an entry in calls, and supplies a real finger widget as
// the examination's capture box, so keys and filtered events can be traced to what they set off.
class KeyWindow : public CommandWindow
{
public:
    KeyWindow() : finger(std::make_unique<DEZFingerWidgets>()) {}
    void playPauseVideoSwitch() override { calls << QStringLiteral("playPause"); }
    CameraCaptureBox *examinationCaptureBox() const override { return finger.get(); }
    void showMeasurementsMenu() override { calls << QStringLiteral("measurementsMenu"); }
    void showCompareMenu(bool side) override { calls << QStringLiteral("compareMenu(%1)").arg(side); }
    void showNotationMenu() override { calls << QStringLiteral("notationMenu"); }
    void showoverLayMenu() override { calls << QStringLiteral("overlayMenu"); }
    void showDevicepropertiesMenu() override { calls << QStringLiteral("deviceMenu"); }
    void showZoomMenu() override { calls << QStringLiteral("zoomMenu"); }
    void recordVideo(bool on) override { calls << QStringLiteral("recordVideo(%1)").arg(on); }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    using VeridanMainWindow::capiCaseOpen;
    using VeridanMainWindow::fingerPanel;
    PicturesWidget *strip() const { return pictureStrip; }
    // Turns the checked button's place in the group into a letter: index 0 is A, index 3 is D.
    // With nothing checked the result is an empty string.
    QString checkedPosition() const
    {
        QAbstractButton *checked = finger->positionGroup->checkedButton();
        return checked ? QString(QChar('A' + finger->positionGroup->buttons().indexOf(checked))) : QString();
    }
    // Sends straight to the window, so the result does not depend on which widget has the focus.
    void key(int key, bool autoRepeat = false, QEvent::Type type = QEvent::KeyPress)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(this, &event);
    }
    // What the filter answers for an event to target: true when consumed.
    bool filtered(QObject *target, QEvent &event) { return eventFilter(target, &event); }
    std::unique_ptr<DEZFingerWidgets> finger;
    QStringList calls;
};

// Goes through Qt's full delivery, including the filters installed on the target, whereas
// filtered() asks the window's filter directly.
bool sendTo(QObject *target, QEvent &event)
{
    return QCoreApplication::sendEvent(target, &event);
}

// The button that caused the press is the right one in every call; buttons changes only the set
// held down. A row with LeftButton therefore shows that the filter goes by the held buttons.
bool rightPress(KeyWindow &window, QObject *target, Qt::MouseButtons buttons = Qt::RightButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::RightButton, buttons, Qt::NoModifier);
    return window.filtered(target, press);
}

bool contextMenu(KeyWindow &window, QObject *target, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    QContextMenuEvent event(reason, QPoint(3, 3));
    return window.filtered(target, event);
}

} // namespace

class MainWindowKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void heldSpaceOnAFilteredButtonTogglesOnce();
    void nailfoldPositionKeys();
    void f2RecordsWithTheBoxInUse();
    void filterRows();
    void escapeRestoresTheLayout_data();
    void escapeRestoresTheLayout();
};

void MainWindowKeysTest::heldSpaceOnAFilteredButtonTogglesOnce()
{
    KeyWindow window;
    QObject *button = window.menu()->compareButton;
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
    QVERIFY(sendTo(button, first));
    // An auto-repeated press is consumed as well, so it does not reach the button, but it must not
    // toggle playback again: three presses, one call.
    QVERIFY(sendTo(button, repeated));
    QVERIFY(sendTo(button, repeated));
    QCOMPARE(window.calls, QStringList{"playPause"});
    // Other keys go on to the button.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The return value is left unchecked, because what the button does with the key is its own
    // affair.
    sendTo(button, other);
    QCOMPARE(window.calls, QStringList{"playPause"});
}

void MainWindowKeysTest::nailfoldPositionKeys()
{
    KeyWindow window;
    window.key(Qt::Key_Home);
    QCOMPARE(window.checkedPosition(), QString()); // only with the capillaroscopy module open
    window.capillaroscopyOpen = true;
    // With no position checked, Home starts at A; the next press steps on to B.
    window.key(Qt::Key_Home);
    QCOMPARE(window.checkedPosition(), QStringLiteral("A"));
    window.key(Qt::Key_Home);
    QCOMPARE(window.checkedPosition(), QStringLiteral("B"));

    // A fresh window has no position checked, so this one shows that End starts at the last
    // position, D. From there Home wraps round to A, and End goes back from A to D.
    KeyWindow other;
    other.capillaroscopyOpen = true;
    other.key(Qt::Key_End);
    QCOMPARE(other.checkedPosition(), QStringLiteral("D"));
    other.key(Qt::Key_Home);
    QCOMPARE(other.checkedPosition(), QStringLiteral("A"));
    other.key(Qt::Key_End);
    QCOMPARE(other.checkedPosition(), QStringLiteral("D"));
}

void MainWindowKeysTest::f2RecordsWithTheBoxInUse()
{
    KeyWindow window;
    QToolButton *fingerVideo = window.finger->captureVideoButton;
    QToolButton *cameraVideo = window.box()->captureVideoButton;
    // A button that is not checkable would ignore the toggle, and the checks below could not see
    // it.
    fingerVideo->setCheckable(true);
    cameraVideo->setCheckable(true);
    window.capillaroscopyOpen = true;
    // QCOMPARE needs both sides to be of one type, hence the cast to the base class.
    QCOMPARE(window.boxInUse(), static_cast<CameraCaptureBox *>(window.finger.get()));
    // F2 acts on release, not on press, and reaches only the box in use, here the finger box.
    window.key(Qt::Key_F2, false, QEvent::KeyRelease);
    QVERIFY(fingerVideo->isChecked());
    QVERIFY(!cameraVideo->isChecked());
    // A second toggle would uncheck the button and so end the recording; the auto-repeated release
    // has to be ignored.
    window.key(Qt::Key_F2, true, QEvent::KeyRelease); // a held key records once
    QVERIFY(fingerVideo->isChecked());
    window.capillaroscopyOpen = false;
    QCOMPARE(window.boxInUse(), window.box());
}

void MainWindowKeysTest::filterRows()
{
    KeyWindow window;
    FullVersionMenu *menu = window.menu();
    // On the strip a context menu asked for by mouse is swallowed and opens nothing, while one
    // asked for by keyboard is passed on.
    QVERIFY(contextMenu(window, window.strip()));
    QVERIFY(!contextMenu(window, window.strip(), QContextMenuEvent::Keyboard));
    QVERIFY(window.calls.isEmpty());

    QVERIFY(contextMenu(window, window.form()->MeasureDistanceButton));
    QVERIFY(contextMenu(window, menu->measurementButton));
    QCOMPARE(window.calls, (QStringList{"measurementsMenu", "measurementsMenu"}));
    window.calls.clear();

    // Both compare buttons open the same menu, but the argument tells them apart: 1 for the side
    // menu's button, 0 for the form's.
    QVERIFY(rightPress(window, menu->compareButton));
    QVERIFY(rightPress(window, window.form()->CompareMenu));
    QVERIFY(rightPress(window, menu->annotationButton));
    QVERIFY(rightPress(window, menu->overlayButton));
    QVERIFY(rightPress(window, menu->deviceSettingsButton));
    // The device button is consumed with either button held, unlike the compare button further
    // down.
    QVERIFY(rightPress(window, menu->deviceSettingsButton, Qt::LeftButton));
    QCOMPARE(window.calls, (QStringList{"compareMenu(1)", "compareMenu(0)", "notationMenu", "overlayMenu",
                                        "deviceMenu", "deviceMenu"}));
    window.calls.clear();
    // A left press on the compare buttons is theirs.
    QVERIFY(!rightPress(window, menu->compareButton, Qt::LeftButton));
    QVERIFY(window.calls.isEmpty());

    // The zoom menu shows, and the button's own handling goes on.
    QVERIFY(!contextMenu(window, window.form()->ZoomButton));
    // The filter answered false, yet the menu was called: opening a menu and consuming the event
    // are separate decisions here.
    QCOMPARE(window.calls, QStringList{"zoomMenu"});
}

void MainWindowKeysTest::escapeRestoresTheLayout_data()
{
    QTest::addColumn<bool>("examination"); // a case open in the capillaroscopy module
    QTest::newRow("inspection") << false;
    QTest::newRow("examination") << true;
}

void MainWindowKeysTest::escapeRestoresTheLayout()
{
    QFETCH(bool, examination);
    KeyWindow window;
    Ui_MainWindowCameraControls *form = window.form();
    QWidget fingerPanel;
    window.resize(1280, 800);
    // isVisible() is true only if all parents are shown too, so the window has to be on screen
    // before the checks mean anything.
    window.show();
    if (examination) {
        window.capiCaseOpen = true;
        window.capillaroscopyOpen = true;
        window.fingerPanel = &fingerPanel;
        // Adding the panel to the layout also makes it a child of the window, so it can become
        // visible with it. In the inspection row it stays a separate, hidden widget.
        form->horizontalLayout->addWidget(&fingerPanel);
    }
    // The full-screen look Escape leaves.
    const QList<QWidget *> hidden = {form->widget, form->folderView, window.strip(), window.menu(),
                                     form->sideViewWidget, &fingerPanel};
    // An explicitly hidden widget stays hidden until it is shown explicitly, so whatever is
    // visible later was brought back by Escape.
    for (QWidget *widget : hidden)
        widget->hide();
    // Spacers and margins are set to zero so that the 2 x 20 and 3 pixel values below can only
    // come from the restore.
    form->horizontalSpacer_2->changeSize(0, 0);
    form->horizontalSpacer_3->changeSize(0, 0);
    form->verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    window.key(Qt::Key_Escape);

    QVERIFY(form->widget->isVisible());
    // The height limit depends on the mode: 99 with a case open, 65 for an inspection.
    QCOMPARE(form->widget->maximumHeight(), examination ? 99 : 65);
    QCOMPARE(fingerPanel.isVisible(), examination);
    QCOMPARE(form->folderView->isVisible(), !examination);
    QCOMPARE(window.strip()->isVisible(), !examination);
    QVERIFY(form->sideViewWidget->isVisible());
    QCOMPARE(form->horizontalSpacer_2->sizeHint(), QSize(2, 20));
    QCOMPARE(form->horizontalSpacer_3->sizeHint(), QSize(2, 20));
    QCOMPARE(form->verticalLayout_3->contentsMargins(), QMargins(3, 3, 3, 3));
    QVERIFY(form->actionSelect->isChecked());
    if (examination) {
        // indexOf gives -1 for a widget that is not in the layout. The two buttons move between
        // grids: the form's own in an examination, the side menu's lower one otherwise.
        QVERIFY(form->gridLayout_3->indexOf(form->ContrastButton) >= 0);
        QVERIFY(form->gridLayout_3->indexOf(form->PreferencesButton) >= 0);
        QVERIFY(form->frame_2->isVisible());
        QVERIFY(!window.menu()->isVisible());
        // The panel is a local and dies before the window, so it is taken out of the layout and
        // the window's pointer to it is cleared first.
        form->horizontalLayout->removeWidget(&fingerPanel);
        window.fingerPanel = nullptr;
    } else {
        QVERIFY(window.menu()->lowerGrid->indexOf(form->ContrastButton) >= 0);
        QVERIFY(window.menu()->lowerGrid->indexOf(form->PreferencesButton) >= 0);
        QVERIFY(window.menu()->isVisible());
        QVERIFY(!form->frame_2->isVisible());
        QVERIFY(window.grab().save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("main_window_escape.png"))));
    }
}

QTEST_MAIN(MainWindowKeysTest)
#include "tst_mainwindowkeys.moc"
