// The unsaved-measurements questions and the orderly close of the main window.
#include "../main_window_view/CommandWindow.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Notes the calls that closing makes to stop recordings and let go of the camera, in order, while
// the questions and the saving of state stay those of the real window.
class ClosingWindow : public CommandWindow
{
public:
    void recordVideo(bool on) override
    {
        calls << QStringLiteral("recordVideo(%1)").arg(on);
        if (!on) {
            // Unchecking would emit toggled; the blocker keeps that from coming back as another
            // recordVideo call and spoiling the count.
            const QSignalBlocker quiet(box()->captureVideoButton);
            box()->captureVideoButton->setChecked(false);
        }
    }
    void recordLapseVideo(bool on) override { calls << QStringLiteral("recordLapseVideo(%1)").arg(on); }
    void disconnectCameraControls() override { calls << QStringLiteral("disconnectCameraControls"); }
    // Fakes a running recording through the button's state alone. With signals blocked,
    // recordVideo is not called, so calls stays empty until the window closes.
    void setRecording()
    {
        const QSignalBlocker quiet(box()->captureVideoButton);
        box()->captureVideoButton->setCheckable(true);
        box()->captureVideoButton->setChecked(true);
    }
    // The same six counts appear in two forms, so a reset has to reach all twelve fields.
    QList<QLineEdit *> countFields() const
    {
        Ui_MainWindowCameraControls *f = form();
        Ui_CountingForm *c = counting();
        return {f->NormalEdit, f->GiantEdit, f->EnlargedEdit, f->TortuousEdit, f->AvascularEdit, f->HemorrhageEdit,
                c->NormalEdit, c->GiantEdit, c->EnlargedEdit, c->TortuousEdit, c->AvascularEdit, c->HemorrhageEdit};
    }
    using VeridanMainWindow::closing;
    using VeridanMainWindow::exitOk;
    QStringList calls;
};

// Opens the store anew on each call; the geometry key is the sign that the window saved its state.
bool stateSaved()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->contains(QStringLiteral("VeridanMainWindow/geometry"));
}

void forgetState()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->remove(QStringLiteral("VeridanMainWindow"));
}

} // namespace

class MainWindowCloseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        // Several tests close their only window; without this, Qt would ask the application to
        // quit while later tests still have to run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    // Runs before each test, so state saved by an earlier close cannot satisfy a later stateSaved
    // check.
    void init() { forgetState(); }
    void exitOkKeepsOrResetsCounts();
    void capillaroscopyPageFirst();
    void cancelledCloseChangesNothing();
    void confirmedCloseStopsRecordingAndSaves();
    void closeDuringTheWaitIsIgnored();
};

void MainWindowCloseTest::exitOkKeepsOrResetsCounts()
{
    ClosingWindow window;
    for (QLineEdit *field : window.countFields())
        field->setText(QStringLiteral("7"));
    // A lowered flag means unsaved measurements, which is what makes exitOk ask.
    window.sceneData.saveFlag = false;
    {
        // The answer has to be in place before exitOk opens its modal box; the scope ends it
        // before the second answer is set up.
        BoxAnswer cancel(QMessageBox::Cancel);
        window.exitOk();
        QCOMPARE(cancel.texts, QStringList{"Unsaved Measurements will be erased.\nAre you sure you want to continue?"});
    }
    QVERIFY(window.sceneData.exitCancelled);
    QVERIFY(!window.sceneData.saveFlag);
    for (QLineEdit *field : window.countFields())
        QCOMPARE(field->text(), QStringLiteral("7"));
    {
        BoxAnswer ok(QMessageBox::Ok);
        window.exitOk();
    }
    QVERIFY(!window.sceneData.exitCancelled);
    QVERIFY(window.sceneData.saveFlag);
    // Confirming writes "0" into the fields; it does not empty them.
    for (QLineEdit *field : window.countFields())
        QCOMPARE(field->text(), QStringLiteral("0"));
}

void MainWindowCloseTest::capillaroscopyPageFirst()
{
    ClosingWindow window;
    window.show();
    window.sceneData.saveFlag = true;
    window.form()->stackedWidget->setCurrentWidget(window.form()->page_4);
    window.setWindowTitle(QStringLiteral("Patient"));
    // The first close on this page only leads back to the main page and is refused, with nothing
    // saved. The second one, now from the main page, goes through.
    QVERIFY(!window.close());
    QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->main_page);
    QCOMPARE(window.windowTitle(), QStringLiteral("VERIDAN"));
    QVERIFY(!stateSaved());
    QVERIFY(window.close());
    QVERIFY(stateSaved());
    QVERIFY(window.closing);
}

void MainWindowCloseTest::cancelledCloseChangesNothing()
{
    ClosingWindow window;
    window.show();
    window.setRecording();
    window.sceneData.saveFlag = false;
    BoxAnswer cancel(QMessageBox::Cancel);
    QVERIFY(!window.close());
    QCOMPARE(cancel.texts, QStringList{"Unsaved Measurements data will be erased.\nAre you sure you want to close?"});
    QVERIFY(window.isVisible());
    QVERIFY(window.box()->captureVideoButton->isChecked());
    // The question comes before any shutdown step: after Cancel the recording still runs and the
    // camera is still connected.
    QVERIFY(window.calls.isEmpty());
    QVERIFY(!window.closing);
    QVERIFY(!stateSaved());
}

void MainWindowCloseTest::confirmedCloseStopsRecordingAndSaves()
{
    ClosingWindow window;
    window.show();
    window.setRecording();
    window.sceneData.saveFlag = false;
    BoxAnswer ok(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(window.close());
    QVERIFY(clock.elapsed() >= 1000); // the recording had its second to finish
    // The order matters as well as the calls: the camera controls are released first, then the
    // recording is stopped.
    QCOMPARE(window.calls, (QStringList{"disconnectCameraControls", "recordVideo(0)"}));
    QVERIFY(stateSaved());
    QVERIFY(!window.isVisible());
}

void MainWindowCloseTest::closeDuringTheWaitIsIgnored()
{
    ClosingWindow window;
    window.show();
    window.setRecording();
    window.sceneData.saveFlag = true;
    // Both flags start at the opposite of what is expected, so the checks below fail if the timer
    // never ran.
    bool secondAccepted = true;
    bool secondSent = false;
    // 200 ms falls well within the wait of at least a second, and the timer can fire only because
    // that wait keeps handling events. The references stay valid, as close() returns after it.
    QTimer::singleShot(200, &window, [&] {
        QCloseEvent second;
        QCoreApplication::sendEvent(&window, &second);
        secondAccepted = second.isAccepted();
        secondSent = true;
    });
    QVERIFY(window.close());
    QVERIFY(secondSent);
    QVERIFY(!secondAccepted);
    // The second close event must not start the shutdown again, so each step is counted once.
    QCOMPARE(window.calls.count(QStringLiteral("recordVideo(0)")), 1);
    QCOMPARE(window.calls.count(QStringLiteral("disconnectCameraControls")), 1);
}

QTEST_MAIN(MainWindowCloseTest)
#include "tst_mainwindowclose.moc"
