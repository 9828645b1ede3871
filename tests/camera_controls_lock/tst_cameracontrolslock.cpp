// The camera-controls lock of the main window: the login typed into the prompt before the
// camera dialog and the Preferences, the zoom and panel controls of each lock state, a
// cancel and a wrong password, the master password and a stored plain-text password.
#include "App/CameraLock.h"
#include "App/VeridanCustom.h"
#include "App/VeridanSettings.h"
#include "Camera/CameraControls.h"
#include "Camera/VeridanCameraControls.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "PortlessCamera.h"

#include "ui_cameracontrols.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The login tests type this whole, and once with its last character dropped, so a prefix match
// would show up as a failure.
const QString password = QStringLiteral("s3cret");
// Compared word for word with the text of the message box, so a change to the wording in the
// application has to be repeated here.
const QString wrongPassword = QStringLiteral("Wrong Password! If you forgot your password, contact Veridan!");
const QString passwordKey = QStringLiteral("CameraControlsPassword");
// Left out of the store altogether in one lockStates row, because an absent lock and a lock set to
// false are separate cases.
const QString lockKey = QStringLiteral("CCCP");

using TestSupport::mainStore;

// Opens inherited protected state to the tests and swaps in the camera, while the login and lock
// logic under test stays that of the real window.
class ProbeWindow : public MainWindowCameraControls
{
public:
    CameraControls *control() const { return cameraControls; }
    bool connectedMode() const { return cameraSettingsMode; }
    void makePreferences() { ensurePreferenceDialogs(); }
    using VeridanMainWindow::openPreferences;

protected:
    // The window calls this factory when it connects. Building the control around a PortlessCamera
    // lets the lock tests reach the connected state without the simulator the window tests use.
    CameraControls *createCameraControls(QAbstractButton *lensCorrectionButton) override
    {
        return new CameraControls(lensCorrectionButton, new PortlessCamera);
    }
};

using Step = std::function<void(QDialog *)>;

// Answers the modal dialogs of a call in order, one step each, and notes each one: the
// login's window and box titles, "Preferences" for the Preferences dialog, a box's text.
// Those beyond the steps are rejected.
class ModalScript
{
public:
    // A modal dialog blocks the call that opened it, so the answers must come from inside its own
    // event loop. The timer keeps firing there and looks for a new dialog every 5 ms. The script
    // therefore has to exist before the call that opens the dialog; the timer is a member, so
    // polling ends with the script.
    explicit ModalScript(QList<Step> steps) : steps(std::move(steps))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    QStringList seen;

private:
    void poll()
    {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A dialog can stay the active modal widget for several ticks while it closes. Without the
        // comparison with last, one dialog would use up several steps and be listed more than
        // once.
        if (!modal || !modal->isVisible() || modal == last || !isScripted(modal))
            return;
        last = modal;
        // Noted before the step runs, because the step may close the dialog or change what it
        // shows.
        seen << describe(modal);
        if (steps.isEmpty())
            modal->reject();
        else
            steps.takeFirst()(modal);
    }

    // The camera dialog is modal too; it is the test's to look at.
    static bool isScripted(QDialog *modal)
    {
        // The login has no class of its own to test for, so it is recognised by its child button
        // named okButton.
        return qobject_cast<QMessageBox *>(modal) || qobject_cast<VeridanSettings *>(modal)
            || modal->findChild<QPushButton *>(QStringLiteral("okButton"));
    }

    static QString describe(QDialog *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            return box->text();
        if (qobject_cast<VeridanSettings *>(modal))
            return QStringLiteral("Preferences");
        auto *group = modal->findChild<QGroupBox *>(QStringLiteral("groupBox"));
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        // For the camera login this gives "Veridan Camera Controls Login|Camera Controls Login",
        // the value of cameraLogin below.
        QString text = modal->windowTitle() + QLatin1Char('|') + (group ? group->title() : QString());
        // An unmasked password field adds a suffix that no expected string has, so each comparison
        // with a login title also checks that the typing is hidden.
        if (edit && edit->echoMode() != QLineEdit::Password)
            text += QStringLiteral("|plain echo");
        return text;
    }

    QList<Step> steps;
    QTimer timer;
    // A QPointer becomes null when its dialog is destroyed, so a later dialog allocated at the
    // same address is still taken as new.
    QPointer<QDialog> last;
};

// Types the text into the login as a user does and presses "Login".
Step type(const QString &text)
{
    // The text is captured by value because the step runs later, from the timer, when the caller's
    // string may be gone.
    return [text](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
        // An empty text sends no keys, so the "empty" row of login_data presses the button on an
        // untouched field.
        QTest::keyClicks(edit, text);
        QCOMPARE(ok->text(), QStringLiteral("Login"));
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

Step pressCancel()
{
    return [](QDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    };
}

// Serves as the second step, for the box that follows a wrong password. When the first step ends
// the matter, this one is simply left unused.
Step pressOk()
{
    return [](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    };
}

// These follow the format of ModalScript::describe: window title, a bar, then the title of the
// group box.
const QString cameraLogin = QStringLiteral("Veridan Camera Controls Login|Camera Controls Login");
const QString preferencesLogin = QStringLiteral("Veridan Preferences Login|Preferences Login");

} // namespace

// Each test first writes its lock state with setLock or directly into the store, then makes the
// window, and only then opens anything that may ask for a login. Every data row starts from an
// emptied store and without a master password file.
class CameraControlsLockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lockStates_data();
    void lockStates();
    void login_data();
    void login();
    void wrongPasswordKeepsTheDialogClosed();
    void plainPasswordIsHashedAfterTheFirstLogin();
    void preferencesWithoutSerialControlAskNothing();

private:
    void makeWindow();
    void connectCamera();
    void setLock(bool withPassword, const QVariant &lock);

    // Lives as long as the test object, so the folder named in the environment exists for the
    // whole run and is removed at the end.
    QTemporaryDir machineConfig;
    std::unique_ptr<ProbeWindow> window;
};

void CameraControlsLockTest::initTestCase()
{
    // Windows are closed between tests while the event loop is still needed, so closing the last
    // one must not ask the application to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The master password lives in the machine-wide folder; here one of our own.
    qputenv("XDG_CONFIG_DIRS", machineConfig.path().toLocal8Bit());
    qputenv(SerialPortEnumerator::portsVariable, QByteArray());
}

void CameraControlsLockTest::init()
{
    // The user's password and lock sit in this store, the master password in a separate file. Both
    // have to go, or one row's credentials would open the next row's login.
    mainStore()->clear();
    QFile::remove(CameraLock::masterStoreFile());
}

void CameraControlsLockTest::cleanup()
{
    window.reset();
    // Objects handed to deleteLater wait for an event loop, and none runs here. Flushing them now
    // keeps remains of this window out of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CameraControlsLockTest::makeWindow()
{
    window = std::make_unique<ProbeWindow>();
    window->readSettings();
    window->makePreferences();
    window->resize(1280, 800);
    window->show();
}

// If a login is expected, a ModalScript must already be alive here, or nothing would answer the
// prompt during the wait.
void CameraControlsLockTest::connectCamera()
{
    window->cameraSettings(true);
    QTRY_VERIFY_WITH_TIMEOUT(window->connectedMode(), 30000);
}

void CameraControlsLockTest::setLock(bool withPassword, const QVariant &lock)
{
    // An invalid QVariant means that the key is not written at all, which is how the "lock absent"
    // row differs from "lock off".
    if (withPassword)
        CameraLock::store(password);
    if (lock.isValid())
        mainStore()->setValue(lockKey, lock);
}

// The login and the zoom lock need both a stored password and the lock. Hiding the panel controls
// depends on the lock alone, so the last row expects no prompt and a usable zoom, yet hidden
// exposure and shutter controls.
void CameraControlsLockTest::lockStates_data()
{
    QTest::addColumn<bool>("withPassword");
    QTest::addColumn<QVariant>("lock");
    QTest::addColumn<bool>("login");
    QTest::addColumn<bool>("zoomLocked");
    QTest::addColumn<bool>("panelHidden");
    QTest::newRow("no password, lock absent") << false << QVariant() << false << false << false;
    QTest::newRow("no password, lock off") << false << QVariant(false) << false << false << false;
    QTest::newRow("password, lock off") << true << QVariant(false) << false << false << false;
    QTest::newRow("password, lock on") << true << QVariant(true) << true << true << true;
    QTest::newRow("no password, lock on") << false << QVariant(true) << false << false << true;
}

// The camera dialog and the Preferences, opened while the serial camera is connected.
void CameraControlsLockTest::lockStates()
{
    QFETCH(bool, withPassword);
    QFETCH(QVariant, lock);
    QFETCH(bool, login);
    QFETCH(bool, zoomLocked);
    QFETCH(bool, panelHidden);
    setLock(withPassword, lock);
    makeWindow();

    {
        ModalScript script(login ? QList<Step>{type(password)} : QList<Step>{});
        connectCamera();
        // Waits because the prompt may come after the window has entered the connected mode. When
        // no login is expected, the empty list matches at once.
        QTRY_COMPARE(script.seen, login ? QStringList{cameraLogin} : QStringList{});
    }
    Ui::cameracontrols &panel = *window->control()->panel->ui;
    QCOMPARE(panel.zoomSlider->isEnabled(), !zoomLocked);
    QCOMPARE(panel.incrZoom->isEnabled(), !zoomLocked);
    QCOMPARE(panel.zoomValue->isEnabled(), !zoomLocked);
    // Hiding and showing again checks that the show path does not bring back controls the lock
    // keeps hidden. isHidden reports a widget's own hidden state, so the result does not depend on
    // whether its dialog is open.
    window->control()->setPanelControlsVisible(false);
    window->control()->setPanelControlsVisible(true);
    QCOMPARE(panel.incrExp->isHidden(), panelHidden);
    QCOMPARE(panel.shutterSlider->isHidden(), panelHidden);

    // Not remembered: the next opening asks again.
    window->control()->hideCameraDialog();
    {
        ModalScript script(login ? QList<Step>{type(password)} : QList<Step>{});
        window->openCameraSettings();
        QTRY_VERIFY(window->control()->dialog->isVisible());
        QCOMPARE(script.seen, login ? QStringList{cameraLogin} : QStringList{});
    }
    {
        // The script holds at most the login step, so the Preferences dialog finds none left and
        // is rejected, which lets openPreferences return.
        ModalScript script(login ? QList<Step>{type(password)} : QList<Step>{});
        window->openPreferences();
        QCOMPARE(script.seen, login ? QStringList({preferencesLogin, "Preferences"}) : QStringList{"Preferences"});
    }
}

// "opens" is the expected result of setPassword and "seen" the dialogs on the way. A refused
// password adds the message box to the list, while a cancel leaves just the login there.
void CameraControlsLockTest::login_data()
{
    QTest::addColumn<QString>("master"); // empty: none configured
    QTest::addColumn<bool>("preferences");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("seen");
    const QString master = QStringLiteral("Master-7");
    const QStringList wrong = {cameraLogin, wrongPassword};
    QTest::newRow("right") << QString() << false << false << password << true << QStringList{cameraLogin};
    QTest::newRow("right, Preferences") << QString() << true << false << password << true
                                        << QStringList{preferencesLogin};
    QTest::newRow("wrong") << QString() << false << false << "s3cre" << false << wrong;
    QTest::newRow("empty") << QString() << false << false << "" << false << wrong;
    QTest::newRow("wrong, Preferences") << QString() << true << false << "x" << false
                                        << QStringList({preferencesLogin, wrongPassword});
    QTest::newRow("cancel") << QString() << false << true << password << false << QStringList{cameraLogin};
    QTest::newRow("cancel, Preferences") << QString() << true << true << password << false
                                         << QStringList{preferencesLogin};
    // With a master stored, either password opens the login. The last row types the same master
    // with none stored and expects a refusal.
    QTest::newRow("master configured") << master << false << false << master << true << QStringList{cameraLogin};
    QTest::newRow("user's password beside a master") << master << false << false << password << true
                                                      << QStringList{cameraLogin};
    QTest::newRow("master not configured") << QString() << false << false << master << false << wrong;
}

void CameraControlsLockTest::login()
{
    QFETCH(QString, master);
    QFETCH(bool, preferences);
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    QFETCH(QStringList, seen);
    setLock(true, true);
    if (!master.isEmpty())
        QVERIFY(CameraLock::storeMasterPassword(master));
    makeWindow();

    // A cancel row never types its "typed" value. The pressOk step is reached when a wrong
    // password brings up the box.
    ModalScript script({cancel ? pressCancel() : type(typed), pressOk()});
    QCOMPARE(preferences ? window->setPassword(QStringLiteral("Preferences")) : window->setPassword(), opens);
    QCOMPARE(script.seen, seen);
}

// A wrong password at the connection leaves the camera connected with its dialog closed;
// the next attempt asks again.
void CameraControlsLockTest::wrongPasswordKeepsTheDialogClosed()
{
    setLock(true, true);
    makeWindow();
    {
        ModalScript script({type(QStringLiteral("guess")), pressOk()});
        connectCamera();
        QTRY_COMPARE(script.seen, QStringList({cameraLogin, wrongPassword}));
    }
    // The refused login must not undo the connection: the control still exists and only its dialog
    // stays closed.
    QVERIFY(window->control());
    QVERIFY(!window->control()->dialog->isVisible());

    ModalScript script({type(password)});
    window->openCameraSettings();
    QTRY_VERIFY(window->control()->dialog->isVisible());
    QCOMPARE(script.seen, QStringList{cameraLogin});
}

void CameraControlsLockTest::plainPasswordIsHashedAfterTheFirstLogin()
{
    // Written straight into the store instead of through CameraLock::store, so that the value
    // really is plain text when the login reads it.
    mainStore()->setValue(passwordKey, QStringLiteral("legacy"));
    mainStore()->setValue(lockKey, true);
    makeWindow();
    {
        ModalScript script({type(QStringLiteral("legac")), pressOk()});
        QVERIFY(!window->setPassword());
    }
    // A failed login must leave the stored value as it was; only a successful one may replace it.
    QCOMPARE(mainStore()->value(passwordKey).toString(), QStringLiteral("legacy"));
    {
        ModalScript script({type(QStringLiteral("legacy"))});
        QVERIFY(window->setPassword());
    }
    const QString kept = mainStore()->value(passwordKey).toString();
    QVERIFY(kept.startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(!kept.contains(QStringLiteral("legacy")));
    // The second login is checked against the hash. The stored string must come out identical,
    // which shows that an already hashed value is not hashed again.
    ModalScript script({type(QStringLiteral("legacy"))});
    QVERIFY(window->setPassword());
    QCOMPARE(mainStore()->value(passwordKey).toString(), kept);
}

void CameraControlsLockTest::preferencesWithoutSerialControlAskNothing()
{
    // Password and lock are both set, but connectCamera is not called. The missing connection is
    // thus the one thing that can keep the login away.
    setLock(true, true);
    makeWindow();
    ModalScript script({});
    window->openPreferences();
    QCOMPARE(script.seen, QStringList{"Preferences"});
}

QTEST_MAIN(CameraControlsLockTest)
#include "tst_cameracontrolslock.moc"
