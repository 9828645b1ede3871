// The finger panel of an open patient case in the whole window, over a real encrypted
// database: Page Up and Page Down step the finger only while the module runs, each press
// moves it once, the controller's finger choices reach the panel, the follow-up mark of the
// current finger follows up or asks before it unfollows, the notes button docks and
// undocks the notes, and the count action hides the counting panel when switched off.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "ModalDialogs.h"
#include "StartedWindow.h"
#include "TestSupport.h"

#include "App/DEZFingerWidgets.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/VeridanDockWidget.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace DatabaseTest;
using TestSupport::MessageBoxWatcher;

namespace {

using TestSupport::mainStore;

// Opens up the members the tests must reach through plain getters, and overrides the finger move
// so that calls can be counted. The pointers handed out stay owned by the window, so none may be
// kept past cleanup().
class FingerWindow : public StartedWindow<MainWindowCameraControls>
{
public:
    // Starts at 0 for every test row that makes a window, since the window is new each time;
    // openPatient and chooseFinger must leave it at 0 for the expected counts to hold.
    int moves = 0;

    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    bool caseOpen() const { return capiCaseOpen; }
    VeridanDockWidget *notes() const { return notesDock; }
    QWidget *countingPanel() const { return countingWindow.get(); }

    // Counts first and then hands on to the real move, so the panel still changes as in the
    // program. A press handled twice would show as 2 here.
    void moveCapiFinger(int fromIndex, bool forward) override
    {
        ++moves;
        MainWindowCameraControls::moveCapiFinger(fromIndex, forward);
    }

protected:
    QString chooseWorkFolder(const QString &, const QString &) override { return QString(); }
};

} // namespace

class CapiFingerKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageKeysStepTheFinger_data();
    void pageKeysStepTheFinger();
    void threePageUpsMoveThreeTimes();
    void controllerMovesReachThePanel_data();
    void controllerMovesReachThePanel();
    void controllerClicksAFinger_data();
    void controllerClicksAFinger();
    void examinationChoiceSelectsR5();
    void followUpAndUnfollow_data();
    void followUpAndUnfollow();
    void flagOfAnotherFingerDoesNothing_data();
    void flagOfAnotherFingerDoesNothing();
    void hoverReachesTheController();
    void notesButtonTwice();
    void countActionOffAndOn_data();
    void countActionOffAndOn();

private:
    void makeWindow();
    void openPatient();
    void pressKey(Qt::Key key);
    void chooseFinger(const QString &name);
    DEZFingerWidgets *panel() const { return window->examinationFingerBox(); }
    DEZManipulator *module() const { return window->examinationModule(); }
    const DEZFingerWidgets::Finger &finger(const QString &name) const;
    QString checkedFinger() const;
    QStringList enabledFlags() const;
    QList<bool> flagStates() const;

    QString databaseFolder;
    int caseId = -1;
    std::unique_ptr<FingerWindow> window;
};

void CapiFingerKeysTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void CapiFingerKeysTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("databases/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Cases"));
    mainStore()->setValue(QStringLiteral("database/Cases"), DatabaseBackup::dayNumber(DatabaseBackup::today()));
    // The test's own connection lives only inside init: t is destroyed at the closing brace,
    // before makeWindow lets the window open the same database for itself.
    std::unique_ptr<TestDatabase> t = openTestDatabase();
    QVERIFY(t);
    caseId = t->database->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                                   QStringLiteral("02-07-1961")});
    QVERIFY(!t->database->addExamination(caseId).isEmpty());
}

void CapiFingerKeysTest::cleanup()
{
    // The order matters: first the window, then the objects it left for later deletion, then the
    // files they may have been using.
    window.reset();
    // Objects given to deleteLater wait for an event loop, so their deletion is sent by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(databaseFolder).removeRecursively();
}

void CapiFingerKeysTest::makeWindow()
{
    window = startWindow<FingerWindow>();
    QVERIFY(window);
}

// Starts the module and opens patient 12345 through the Patient Manager.
void CapiFingerKeysTest::openPatient()
{
    makeWindow();
    QVERIFY(window->form()->actionCapillary->isEnabled());
    window->form()->actionCapillary->trigger();
    QVERIFY(window->patientManager());
    const QSqlQueryModel *model = window->capillaroscopyDatabase()->currentPatientModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        // Column 0 carries the case id, the same number addCase returned in init. Matching on it
        // rather than on a row position keeps the lookup right whatever the sort order.
        if (model->index(row, 0).data().toInt() == caseId)
            window->patientManager()->openCase(model->index(row, 0));
    }
    QVERIFY(window->caseOpen());
    QVERIFY(panel());
    window->activateWindow();
    // Qt fires window shortcuts only in the active window, so without this wait a page key handled
    // that way could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void CapiFingerKeysTest::pressKey(Qt::Key key)
{
    QTest::keyClick(window.get(), key);
}

// Sets the starting finger by a real mouse click, so that the controller hears of it as well, then
// checks that panel and data viewer agree. Make signal spies after this call, or its click is
// counted too.
void CapiFingerKeysTest::chooseFinger(const QString &name)
{
    QTest::mouseClick(finger(name).fingerButton, Qt::LeftButton);
    QCOMPARE(checkedFinger(), name);
    QCOMPARE(module()->dataViewer()->getCurrentFinger(), name);
}

// Turns the name into an index and uses it unchecked, so name must be a finger of the panel. The
// reference points into the panel's own array and lives no longer than the window.
const DEZFingerWidgets::Finger &CapiFingerKeysTest::finger(const QString &name) const
{
    return panel()->fingers[DEZFingerWidgets::fingerIndex(name)];
}

// Joins the names of all checked buttons instead of stopping at the first. Were R5 and L5 both
// checked, the result would be "R5,L5", and with none checked it would be empty; either fails a
// comparison with a single name.
QString CapiFingerKeysTest::checkedFinger() const
{
    QStringList checked;
    for (const DEZFingerWidgets::Finger &f : panel()->fingers) {
        if (f.fingerButton->isChecked())
            checked << f.name;
    }
    return checked.join(QLatin1Char(','));
}

QStringList CapiFingerKeysTest::enabledFlags() const
{
    QStringList enabled;
    for (const DEZFingerWidgets::Finger &f : panel()->fingers) {
        if (f.followUpFlag->isEnabled())
            enabled << f.name;
    }
    return enabled;
}

QList<bool> CapiFingerKeysTest::flagStates() const
{
    QList<bool> states;
    for (const DEZFingerWidgets::Finger &f : panel()->fingers)
        states << f.followUpFlag->isChecked();
    return states;
}

// The finger order is a ring, R5 at index 0 through R2 at 3, L2 at 4 and on to L5 at 7. Page Up
// goes one forward and Page Down one back, so Page Up on R3, index 2, gives R2, and Page Down on
// R5 wraps round to L5.
void CapiFingerKeysTest::pageKeysStepTheFinger_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("moduleName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    const QString capi = QStringLiteral("Capillaroscopy");
    QTest::newRow("Page Down on R5") << "R5" << capi << int(Qt::Key_PageDown) << "L5";
    QTest::newRow("Page Up on L5") << "L5" << capi << int(Qt::Key_PageUp) << "R5";
    QTest::newRow("Page Up on R3") << "R3" << capi << int(Qt::Key_PageUp) << "R2";
    QTest::newRow("Page Down on L2") << "L2" << capi << int(Qt::Key_PageDown) << "R2";
    QTest::newRow("Page Up while Veridan") << "R4" << "Veridan" << int(Qt::Key_PageUp) << "R4";
    // This name contains Capillaroscopy, so the row would fail if the module were matched by part
    // of its name.
    QTest::newRow("Page Down while SemiCapillaroscopy")
        << "R4" << "SemiCapillaroscopy" << int(Qt::Key_PageDown) << "R4";
}

void CapiFingerKeysTest::pageKeysStepTheFinger()
{
    QFETCH(QString, start);
    QFETCH(QString, moduleName);
    QFETCH(int, key);
    QFETCH(QString, expected);
    openPatient();
    chooseFinger(start);
    window->setCurrentModule(moduleName);

    pressKey(Qt::Key(key));

    QCOMPARE(checkedFinger(), expected);
    QCOMPARE(module()->dataViewer()->getCurrentFinger(), expected);
    QCOMPARE(enabledFlags(), QStringList{expected});
    // Works because no row moves onto its own start: the four Capillaroscopy rows give 1, the
    // other two 0.
    QCOMPARE(window->moves, expected == start ? 0 : 1);
}

// Each press moves the panel once, however many presses came before; a Page Down first
// shows that the panel follows before any Page Up was pressed.
void CapiFingerKeysTest::threePageUpsMoveThreeTimes()
{
    openPatient();
    pressKey(Qt::Key_PageDown);
    QCOMPARE(checkedFinger(), QStringLiteral("L5"));
    QCOMPARE(window->moves, 1);

    const QStringList next{QStringLiteral("R5"), QStringLiteral("R4"), QStringLiteral("R3")};
    for (int press = 0; press < next.size(); ++press) {
        pressKey(Qt::Key_PageUp);
        // The Page Down already counted 1, so the presses bring 2, 3 and 4. A handler connected
        // again on each press would run ahead of this.
        QCOMPARE(window->moves, press + 2);
        QCOMPARE(checkedFinger(), next.at(press));
        QCOMPARE(module()->dataViewer()->getCurrentFinger(), next.at(press));
    }
}

// fromIndex is the finger being left, not the target: 7 forward wraps to R5 at 0, and 3 forward
// gives L2 at 4. With -1 there is nothing to step from, and both directions end on R5.
void CapiFingerKeysTest::controllerMovesReachThePanel_data()
{
    QTest::addColumn<int>("fromIndex");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("expected");
    QTest::newRow("forward from L5") << 7 << true << "R5";
    QTest::newRow("backward from R5") << 0 << false << "L5";
    QTest::newRow("forward from R2") << 3 << true << "L2";
    QTest::newRow("backward from L2") << 4 << false << "R2";
    QTest::newRow("no current finger") << -1 << true << "R5";
    QTest::newRow("no current finger, backward") << -1 << false << "R5";
}

// The controller's move report alone sets the panel: the button is checked without a
// click, so the controller hears of no second finger change.
void CapiFingerKeysTest::controllerMovesReachThePanel()
{
    QFETCH(int, fromIndex);
    QFETCH(bool, forward);
    QFETCH(QString, expected);
    openPatient();
    chooseFinger(QStringLiteral("R3"));
    QSignalSpy clicks(panel(), &DEZFingerWidgets::signalFingerClicked);

    emit module()->getFingermoved(fromIndex, forward);

    QCOMPARE(checkedFinger(), expected);
    QCOMPARE(enabledFlags(), QStringList{expected});
    QCOMPARE(clicks.count(), 0);
    // Only the signal was sent, so the data viewer keeps R3. In the controller's own moveFinger
    // the viewer's finger changes along with the report.
    QCOMPARE(module()->dataViewer()->getCurrentFinger(), QStringLiteral("R3"));
}

void CapiFingerKeysTest::controllerClicksAFinger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("L3") << "L3" << "L3";
    QTest::newRow("R2") << "R2" << "R2";
    QTest::newRow("NA") << "NA" << "R4";
    QTest::newRow("L1") << "L1" << "R4";
    QTest::newRow("empty") << "" << "R4";
}

// The gallery's finger buttons reach the panel as a click of the finger button, which
// the controller then hears as the user's own choice.
void CapiFingerKeysTest::controllerClicksAFinger()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    openPatient();
    chooseFinger(QStringLiteral("R4"));

    emit module()->clickFinger(text);

    QCOMPARE(checkedFinger(), expected);
    QCOMPARE(module()->dataViewer()->getCurrentFinger(), expected);
    QCOMPARE(enabledFlags(), QStringList{expected});
}

// Starts from L4 so that the jump to R5 can be seen; R5 is also what an opened case begins with,
// and from there the signal would change nothing.
void CapiFingerKeysTest::examinationChoiceSelectsR5()
{
    openPatient();
    chooseFinger(QStringLiteral("L4"));

    emit module()->dateandtimewidgetclicked();

    QCOMPARE(checkedFinger(), QStringLiteral("R5"));
    QCOMPARE(enabledFlags(), QStringList{QStringLiteral("R5")});
}

// sent holds the choices of both clicks together. The first click gives Follow Up in both rows;
// the second adds Unfollow only after Yes.
void CapiFingerKeysTest::followUpAndUnfollow_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("checkedAfter");
    QTest::newRow("unfollow answered No") << int(QMessageBox::No) << QStringList{"Follow Up"} << true;
    QTest::newRow("unfollow answered Yes") << int(QMessageBox::Yes) << QStringList{"Follow Up", "Unfollow"} << false;
}

void CapiFingerKeysTest::followUpAndUnfollow()
{
    QFETCH(int, answer);
    QFETCH(QStringList, sent);
    QFETCH(bool, checkedAfter);
    openPatient();
    chooseFinger(QStringLiteral("R4"));
    QSignalSpy choices(module(), &DEZController::followupFlagMenuaction);
    QPushButton *flag = finger(QStringLiteral("R4")).followUpFlag;

    {
        // The braces end this watcher before the next is made, so the question box later meets one
        // watcher only, the one that holds the row's answer.
        MessageBoxWatcher none;
        QTest::mouseClick(flag, Qt::LeftButton);
        QVERIFY(none.seen.isEmpty());
    }
    QCOMPARE(choices.count(), 1);
    QVERIFY(flag->isChecked());
    const QList<bool> before = flagStates();

    MessageBoxWatcher question{QMessageBox::StandardButton(answer)};
    QTest::mouseClick(flag, Qt::LeftButton);

    QCOMPARE(question.seen, QStringList{QStringLiteral("Veridan|Are you sure you want to unfollow?")});
    QStringList texts;
    for (const QList<QVariant> &arguments : choices)
        texts << arguments.at(0).toString();
    QCOMPARE(texts, sent);
    // A click flips a checkable button before the question is answered. After No the flag must
    // therefore have been set back to checked, while after Yes it stays off.
    QCOMPARE(flag->isChecked(), checkedAfter);
    QList<bool> expected = before;
    expected[DEZFingerWidgets::fingerIndex(QStringLiteral("R4"))] = checkedAfter;
    QCOMPARE(flagStates(), expected);
}

// The first row relies on the disabled button swallowing the click; the second forces it enabled,
// so that the check for the current finger has to stop it.
void CapiFingerKeysTest::flagOfAnotherFingerDoesNothing_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("disabled, as the panel keeps it") << false;
    QTest::newRow("enabled, but its finger is not current") << true;
}

void CapiFingerKeysTest::flagOfAnotherFingerDoesNothing()
{
    QFETCH(bool, enabled);
    openPatient();
    chooseFinger(QStringLiteral("R5"));
    QPushButton *flag = finger(QStringLiteral("R3")).followUpFlag;
    flag->setEnabled(enabled);
    QSignalSpy choices(module(), &DEZController::followupFlagMenuaction);
    MessageBoxWatcher boxes;

    // Checked, then unchecked: neither the follow-up nor the question.
    QTest::mouseClick(flag, Qt::LeftButton);
    QTest::mouseClick(flag, Qt::LeftButton);

    QVERIFY(boxes.seen.isEmpty());
    QCOMPARE(choices.count(), 0);
}

void CapiFingerKeysTest::hoverReachesTheController()
{
    openPatient();
    QSignalSpy hovers(module(), &DEZController::flagHovered);

    emit panel()->flagHovered(4, QStringLiteral("L3"));

    QCOMPARE(hovers.count(), 1);
    QCOMPARE(hovers.at(0).at(0).toInt(), 4);
    QCOMPARE(hovers.at(0).at(1).toString(), QStringLiteral("L3"));
}

void CapiFingerKeysTest::notesButtonTwice()
{
    openPatient();
    QToolButton *button = module()->sidePanel()->notesButton;
    VeridanDockWidget *dock = window->notes();
    QVERIFY(dock);
    // Choosing the examination has shown the notes; the user puts them away first.
    QVERIFY(dock->isVisible());
    QVERIFY(button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!dock->isVisible());
    QSignalSpy toggles(module(), &DEZController::notesbuttontoggled);

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(dock->isVisible());
    QCOMPARE(window->form()->verticalLayout_5->indexOf(dock), 0);
    QCOMPARE(dock->maximumWidth(), 310);
    // The layout hands out sizes when events are processed, so the width is polled instead of read
    // at once.
    QTRY_VERIFY(dock->width() > 0);
    QVERIFY(dock->width() <= 310);
    QVERIFY(window->form()->frame_2->isVisible());
    QVERIFY(button->isChecked());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!dock->isVisible());
    // indexOf gives -1 for a widget the layout does not hold: putting the notes away also takes
    // the dock out, while frame_2 stays.
    QCOMPARE(window->form()->verticalLayout_5->indexOf(dock), -1);
    QVERIFY(window->form()->frame_2->isVisible());
    QVERIFY(!button->isChecked());

    QCOMPARE(toggles.count(), 2);
    QCOMPARE(toggles.at(0).at(0).toBool(), true);
    QCOMPARE(toggles.at(1).at(0).toBool(), false);
}

void CapiFingerKeysTest::countActionOffAndOn_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("off: another tool taken") << false;
    QTest::newRow("on") << true;
}

void CapiFingerKeysTest::countActionOffAndOn()
{
    QFETCH(bool, on);
    makeWindow();
    QAction *count = window->form()->actionCount;
    QWidget *counting = window->countingPanel();
    QVERIFY(counting);
    if (on) {
        QVERIFY(!count->isChecked());
        count->setChecked(true);
        // setChecked emits toggled but not triggered. The panel staying hidden shows that the
        // checked state alone does not open it.
        QVERIFY(!counting->isVisible());
        return;
    }
    // trigger() flips the action and emits triggered as a click would, which is what opens the
    // panel.
    count->trigger();
    QVERIFY(count->isChecked());
    QVERIFY(counting->isVisible());
    // The line tool takes the action group: the count action goes off, and its panel with it.
    window->form()->actionLine->trigger();
    // The group unchecks the count action without triggering it, so the hiding cannot depend on
    // that action being triggered.
    QVERIFY(!count->isChecked());
    QVERIFY(!counting->isVisible());
}

QTEST_MAIN(CapiFingerKeysTest)
#include "tst_capifingerkeys.moc"
