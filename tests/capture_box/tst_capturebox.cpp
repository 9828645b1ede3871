/*
 * Drives the camera button row and its recording clock as a user and the main window would, with
 * key events, toggled buttons and rendered pictures. Tests that send keys put the box's container
 * into a HostWindow, which counts play/pause switches from both the button and its own Space
 * handler, so a press handled twice shows as 2. They show and activate that window before the
 * first key, because Qt matches window shortcuts only in an active one. Minute counting is tested
 * by calling the clock's tick directly, and one test alone waits for the real timer.
 */
#include "App/CameraCaptureBox.h"
#include "App/QLCD.h"
#include "App/StartUp.h"
#include "App/ZaruzaveButtons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Stands in for the main window: holds the box's row and, like the main window, runs
// the play/pause switch from its own Space handler as well as from the button.
class HostWindow : public QWidget
{
public:
    explicit HostWindow(CameraCaptureBox *box)
    {
        auto *layout = new QHBoxLayout(this);
        // Adding the container to the layout makes this window its parent, so Qt deletes it with
        // the window, while the CameraCaptureBox object itself stays with the caller.
        layout->addWidget(box->boxWidget);
        connect(box->playPauseButton, &QToolButton::clicked, this, [this] { ++playPauseSwitches; });
    }

    // One counter serves both sources on purpose: a Space press that reached the button and the
    // handler would add 2.
    int playPauseSwitches = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Repeats of a held key are skipped here, so a long press that does reach the window still
        // counts once.
        if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
            ++playPauseSwitches;
        QWidget::keyPressEvent(event);
    }
};

QColor centreColour(QWidget *button)
{
    // The grabbed picture can hold more pixels than the widget has units on a high-density screen,
    // so the centre is taken from the picture's own size.
    const QImage picture = button->grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

bool isStopRed(const QColor &colour)
{
    // A range rather than one exact colour: 200, 40, 40 passes, white fails on green and blue, and
    // a dark red of 150 fails on red.
    return colour.red() > 170 && colour.green() < 100 && colour.blue() < 100;
}

} // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data is no test but
// fills the table for the slot of the same name, which then runs once per row.
class CaptureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void freshBoxShowsNoClock();
    void ticksCountSecondsAndMinutes_data();
    void ticksCountSecondsAndMinutes();
    void startWhileRunningRestarts();
    void stopHidesAndResets();
    void runningClockTicksFromItsTimer();

    void rowHoldsTheButtonsInOrder_data();
    void rowHoldsTheButtonsInOrder();
    void recordingButtonsShowTheStopPicture_data();
    void recordingButtonsShowTheStopPicture();
    void playPauseShowsPlayWhenChecked();

    void spaceSwitchesPlayPauseOnce();
    void heldSpaceSwitchesOnce();
    void functionKeysReachTheirButtons();
    void disabledBoxIgnoresKeys();
    void onlyTheShownBoxTakesSpace();

    void containerPlacedElsewhereIsFreedOnce();
};

void CaptureBoxTest::initTestCase()
{
    // Runs once before the first test, so the widgets built later are all made with the
    // substitutions in place.
    installFontSubstitutions();
}

void CaptureBoxTest::freshBoxShowsNoClock()
{
    CameraCaptureBox box;
    box.boxWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.boxWidget));
    // The visible button proves that the row is on screen; without it the clock could count as
    // invisible merely because its window was not shown.
    QVERIFY(box.playPauseButton->isVisible());
    QVERIFY(!box.clock->isVisible());
    QVERIFY(!box.clock->timer->isActive());
    QCOMPARE(box.clock->text(), QStringLiteral("0:0:0"));
}

void CaptureBoxTest::ticksCountSecondsAndMinutes_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "0:0:1";
    QTest::newRow("59") << 59 << "0:0:59";
    QTest::newRow("60 rolls into a minute") << 60 << "0:1:0";
    QTest::newRow("65") << 65 << "0:1:5";
    QTest::newRow("12:40") << 12 * 60 + 40 << "0:12:40";
    // 3725 seconds are 62 minutes and 5 seconds: the leading 0 never becomes an hour, so minutes
    // run past 59.
    QTest::newRow("past an hour counts minutes") << 3725 << "0:62:5";
}

void CaptureBoxTest::ticksCountSecondsAndMinutes()
{
    QFETCH(int, ticks);
    QFETCH(QString, text);
    QLCD clock;
    clock.startClock();
    // Ticks are called by hand, so an hour passes at once; the event loop does not run in between,
    // so the started timer adds no tick of its own.
    for (int i = 0; i < ticks; ++i)
        clock.updateTimeWidget();
    QCOMPARE(clock.text(), text);
    QVERIFY(clock.seconds >= 0 && clock.seconds <= 59);
    // The display is wide enough for the whole text, leading "0:" included.
    QVERIFY(clock.lcdNumber->digitCount() >= text.size());
}

void CaptureBoxTest::startWhileRunningRestarts()
{
    QLCD clock;
    clock.startClock();
    // 75 ticks leave 1 minute and 15 seconds, so a restart that cleared only one of the two fields
    // would be caught.
    for (int i = 0; i < 75; ++i)
        clock.updateTimeWidget();
    clock.startClock();
    QCOMPARE(clock.text(), QStringLiteral("0:0:0"));
    QCOMPARE(clock.minutes, 0);
    QCOMPARE(clock.seconds, 0);
    QVERIFY(clock.timer->isActive());
    QCOMPARE(clock.timer->interval(), 1000);
    QVERIFY(!clock.isHidden());
}

void CaptureBoxTest::stopHidesAndResets()
{
    CameraCaptureBox box;
    box.boxWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.boxWidget));
    box.clock->startClock();
    QVERIFY(box.clock->isVisible());
    // 61 ticks bring the clock to 0:1:1, so the zeros checked after the stop and after the next
    // start cannot be left from the beginning.
    for (int i = 0; i < 61; ++i)
        box.clock->updateTimeWidget();
    box.clock->stopClock();
    QVERIFY(!box.clock->isVisible());
    QVERIFY(!box.clock->timer->isActive());
    QCOMPARE(box.clock->text(), QStringLiteral("0:0:0"));
    box.clock->startClock();
    QCOMPARE(box.clock->text(), QStringLiteral("0:0:0"));
    QVERIFY(box.clock->isVisible());
}

void CaptureBoxTest::runningClockTicksFromItsTimer()
{
    QLCD clock;
    clock.startClock();
    // The spy sees the same timeouts as the clock, so the expected text is built from its count:
    // one tick gives 0:0:1, and a slow machine that lets two through still matches.
    QSignalSpy ticks(clock.timer, &QTimer::timeout);
    QVERIFY(ticks.wait(10000));
    QCOMPARE(clock.text(), QStringLiteral("0:0:%1").arg(ticks.count()));
}

// A shortcutKey of 0 means the button must own no shortcut, even where its tool tip names a key; a
// default QSize is invalid and leaves the icon size unchecked.
void CaptureBoxTest::rowHoldsTheButtonsInOrder_data()
{
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("shortcutKey");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("play/pause") << "Play/Pause [Space]" << 0 << true << int(Qt::Key_Space) << QSize(45, 45);
    QTest::newRow("record audio") << "Record Audio [F1]" << 1 << true << int(Qt::Key_F1) << QSize(37, 37);
    QTest::newRow("capture video") << "Capture Video [F2]" << 2 << true << 0 << QSize();
    QTest::newRow("time lapse") << "Time Lapse" << 3 << true << 0 << QSize();
    QTest::newRow("averaged frames") << "Save Averaged Frames [F9]" << 4 << false << int(Qt::Key_F9) << QSize(40, 40);
    QTest::newRow("capture image") << "Capture Image [F11]" << 5 << false << 0 << QSize(35, 35);
    QTest::newRow("save as copy") << "Save as Copy [F8]" << 6 << false << 0 << QSize(28, 28);
    QTest::newRow("save image") << "Save Image [F10]" << 7 << false << 0 << QSize(32, 32);
}

void CaptureBoxTest::rowHoldsTheButtonsInOrder()
{
    QFETCH(QString, toolTip);
    QFETCH(int, position);
    QFETCH(bool, checkable);
    QFETCH(int, shortcutKey);
    QFETCH(QSize, iconSize);

    CameraCaptureBox box;
    // Eight buttons at positions 0 to 7, then the clock in the last place.
    QCOMPARE(box.buttonLayout->count(), 9);
    QCOMPARE(box.buttonLayout->itemAt(8)->widget(), static_cast<QWidget *>(box.clock));
    // The cast gives null for anything but a QToolButton, and the check after it ends the test
    // before the pointer is used.
    auto *button = qobject_cast<QToolButton *>(box.buttonLayout->itemAt(position)->widget());
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->isCheckable(), checkable);
    QCOMPARE(button->size(), QSize(45, 45));
    // Equal minimum and maximum pin the size, so the layout can neither stretch nor squeeze the
    // button.
    QCOMPARE(button->minimumSize(), button->maximumSize());
    if (iconSize.isValid())
        QCOMPARE(button->iconSize(), iconSize);

    // Only shortcuts below the button in the object tree are found, so a key bound elsewhere would
    // not count here.
    const QList<QShortcut *> shortcuts = button->findChildren<QShortcut *>();
    if (shortcutKey == 0) {
        QVERIFY(shortcuts.isEmpty());
    } else {
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(shortcutKey));
    }
    // The box lives inside its container, which the main window places.
    QCOMPARE(button->window(), box.boxWidget);
}

void CaptureBoxTest::recordingButtonsShowTheStopPicture_data()
{
    QTest::addColumn<bool>("timeLapse");
    QTest::newRow("capture video") << false;
    QTest::newRow("time lapse") << true;
}

void CaptureBoxTest::recordingButtonsShowTheStopPicture()
{
    QFETCH(bool, timeLapse);
    CameraCaptureBox box;
    box.boxWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.boxWidget));
    QToolButton *button = timeLapse ? box.timeLapseButton : box.captureVideoButton;

    // Looked at before, during and after, so a picture that is red all the time, or stays red once
    // shown, fails as well.
    QVERIFY(!isStopRed(centreColour(button)));
    button->setChecked(true);
    QVERIFY2(isStopRed(centreColour(button)), qPrintable(centreColour(button).name()));
    button->setChecked(false);
    QVERIFY(!isStopRed(centreColour(button)));
}

void CaptureBoxTest::playPauseShowsPlayWhenChecked()
{
    CameraCaptureBox box;
    box.boxWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.boxWidget));
    const QImage freezePicture = box.playPauseButton->grab().toImage();
    box.playPauseButton->setChecked(true);
    const QImage playPicture = box.playPauseButton->grab().toImage();
    // Nothing is said about what either picture looks like, only that they differ and that
    // unchecking brings the first one back pixel for pixel.
    QVERIFY(freezePicture != playPicture);
    box.playPauseButton->setChecked(false);
    QCOMPARE(box.playPauseButton->grab().toImage(), freezePicture);
}

void CaptureBoxTest::spaceSwitchesPlayPauseOnce()
{
    CameraCaptureBox box;
    HostWindow window(&box);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_Space);
    // Polled, because the click can follow the key by the length of the button's animation.
    QTRY_COMPARE(window.playPauseSwitches, 1);
    QVERIFY(box.playPauseButton->isChecked());
    // The host's own Space handler never sees the press the shortcut took.
    QTest::qWait(300);
    QCOMPARE(window.playPauseSwitches, 1);

    // The button toggles, so the second press unchecks it while the counter goes on to 2.
    QTest::keyClick(&window, Qt::Key_Space);
    QTRY_COMPARE(window.playPauseSwitches, 2);
    QVERIFY(!box.playPauseButton->isChecked());
}

void CaptureBoxTest::heldSpaceSwitchesOnce()
{
    CameraCaptureBox box;
    HostWindow window(&box);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The native window exists only once the widget has been shown, so the handle is read here and
    // not earlier.
    QWindow *handle = window.windowHandle();

    // Sent to the native window as a key from the system would be. A keyClick would release the
    // key at once, and the press could not be held.
    qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QTRY_COMPARE(window.playPauseSwitches, 1);
    // Auto-repeated presses while the key is held, each well after the click animation.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the press as a repeat; if each repeat switched, the count would
        // end at 4 instead of 1.
        qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                          QStringLiteral(" "), true);
        QTest::qWait(150);
    }
    qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QTest::qWait(150);
    QCOMPARE(window.playPauseSwitches, 1);
    QVERIFY(box.playPauseButton->isChecked());
}

void CaptureBoxTest::functionKeysReachTheirButtons()
{
    CameraCaptureBox box;
    HostWindow window(&box);
    QSignalSpy audio(box.recordAudioButton, &QToolButton::toggled);
    QSignalSpy averaged(box.saveAveragedFramesButton, &QToolButton::clicked);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_F1);
    QTRY_COMPARE(audio.count(), 1);
    // The first argument of toggled is the new state: true after the first F1, false after the
    // second.
    QCOMPARE(audio.first().first().toBool(), true);
    QTest::keyClick(&window, Qt::Key_F1);
    QTRY_COMPARE(audio.count(), 2);
    QCOMPARE(audio.last().first().toBool(), false);

    QTest::keyClick(&window, Qt::Key_F9);
    QTRY_COMPARE(averaged.count(), 1);
    QCOMPARE(window.playPauseSwitches, 0);
}

void CaptureBoxTest::disabledBoxIgnoresKeys()
{
    CameraCaptureBox box;
    HostWindow window(&box);
    QSignalSpy audio(box.recordAudioButton, &QToolButton::toggled);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Disabled only after the window is active, so a silent key is owed to the disabled container,
    // whose children and their shortcuts are disabled with it.
    box.boxWidget->setEnabled(false);

    QTest::keyClick(&window, Qt::Key_F1);
    // There is nothing to poll for when no signal is expected, so a fixed wait gives a late one
    // time to arrive.
    QTest::qWait(300);
    QCOMPARE(audio.count(), 0);
}

void CaptureBoxTest::onlyTheShownBoxTakesSpace()
{
    // The main window holds two boxes (the finger box is the second) and shows one row.
    CameraCaptureBox mainBox;
    CameraCaptureBox fingerBox;
    HostWindow window(&mainBox);
    window.layout()->addWidget(fingerBox.boxWidget);
    QSignalSpy mainSwitch(mainBox.playPauseButton, &QToolButton::clicked);
    QSignalSpy fingerSwitch(fingerBox.playPauseButton, &QToolButton::clicked);
    // Both rows live in one window and both want Space. A shortcut on a hidden widget does not
    // match; if both matched, Qt would call the key ambiguous and click neither button.
    fingerBox.boxWidget->hide();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_Space);
    QTRY_COMPARE(mainSwitch.count(), 1);
    QCOMPARE(fingerSwitch.count(), 0);

    // Swapping the rows must be enough to move the key to the other box, with nothing registered
    // anew.
    mainBox.boxWidget->hide();
    fingerBox.boxWidget->show();
    QTest::keyClick(&window, Qt::Key_Space);
    QTRY_COMPARE(fingerSwitch.count(), 1);
    QCOMPARE(mainSwitch.count(), 1);
}

void CaptureBoxTest::containerPlacedElsewhereIsFreedOnce()
{
    // The main window may take the container into its own tree and be destroyed first;
    // the box must then not free it a second time.
    auto box = std::make_unique<CameraCaptureBox>();
    auto window = std::make_unique<HostWindow>(box.get());
    QCOMPARE(box->boxWidget->parentWidget(), window.get());
    // Deletes the container and its buttons while the box is still alive, so the box's destructor
    // runs with its widgets already gone.
    window.reset();
    box.reset();

    // And the usual order: the box goes first and takes its row out of the window.
    box = std::make_unique<CameraCaptureBox>();
    window = std::make_unique<HostWindow>(box.get());
    box.reset();
    // A container that the box had left behind would still be in the window's tree, and its
    // buttons would be found.
    QVERIFY(window->findChildren<QToolButton *>().isEmpty());
}

// Makes the QApplication the widgets need; the include after it brings in the meta-object code of
// a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(CaptureBoxTest)
#include "tst_capturebox.moc"
