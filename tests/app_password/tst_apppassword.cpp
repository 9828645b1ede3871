// The camera-controls lock: the Preferences switch and "Change Password" with their
// prompts, the stored verifier, legacy plain-text values, the master password, malformed
// stored values, that no typed text reaches a trace, the camera panel's lock, and the
// set-password form.
#include "App/CameraLock.h"
#include "App/Logger.h"
#include "App/VeridanSettings.h"
#include "Camera/CameraControls.h"
#include "TestSupport.h"

#include "ui_ControlPassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// These texts are compared character by character with what the message boxes show, so rewording a
// message in the dialog needs the same change here, spelling included.
const QString wrongPassword = QStringLiteral("Wrong Password! If you forgot your password, contact Veridan!");
const QString blankMessage = QStringLiteral("Password should not contain empty space!");
// Two mismatch texts exist because "Change Password" and the first switch-on word it differently;
// mismatches_data() pairs each with its path.
const QString changeMismatch = QStringLiteral("Passwords doesn't match!");
const QString firstMismatch = QStringLiteral("Passwords does not match! Retry!");
// The same key holds either a verifier or an older plain-text password; tests read and write it
// raw to tell the two apart.
const QString passwordKey = QStringLiteral("CameraControlsPassword");

// Returns a new object that the caller owns. The helpers below wrap it in a unique_ptr, because
// destroying a QSettings is what writes its pending changes to the file.
QSettings *openStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                         QStringLiteral("Veridan"));
}

// A missing key gives an invalid QVariant, whose toBool() is false and toString() is empty. Where
// absent and false must be told apart, use isStored().
QVariant stored(const QString &key)
{
    return std::unique_ptr<QSettings>(openStore())->value(key);
}

bool isStored(const QString &key)
{
    return std::unique_ptr<QSettings>(openStore())->contains(key);
}

// The temporary store dies at the end of the statement, so the value is in the file before the
// caller builds a dialog or calls CameraLock.
void storeValue(const QString &key, const QVariant &value)
{
    std::unique_ptr<QSettings>(openStore())->setValue(key, value);
}

// A file that can't be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Step = std::function<void(QDialog *)>;

// Answers the modal dialogs a call runs, one step each, in order, and notes what each was:
// "login", "set a|b" (the fields as they were shown) or the message's text.
class ModalScript
{
public:
    // Must exist before the click that opens the first dialog: a modal dialog keeps that click
    // from returning, and only the timer, fired by the dialog's own event loop, can answer it.
    explicit ModalScript(QList<Step> steps)
        : steps(std::move(steps))
    {
        timer.setInterval(5);
        // No context object is needed for the lambda, since the timer is a member and its
        // connections end together with this object.
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    // Filled before the step runs, so an entry shows the dialog as it appeared and not as the step
    // left it.
    QStringList seen;
    // Above zero after the click when fewer dialogs appeared than the test had steps for.
    int unanswered() const { return steps.size(); }

private:
    // Runs every 5 ms and does nothing until a visible modal dialog appears that differs from the
    // one answered last. The dialog is then described, and the next step, or a plain rejection,
    // answers it.
    void poll()
    {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // One dialog may stay up over several ticks, so the one just answered is skipped. Only the
        // latest is remembered: a set form that comes back after a message box counts as a new
        // appearance and gets its own step.
        if (!modal || !modal->isVisible() || modal == last)
            return;
        last = modal;
        seen << describe(modal);
        // An unexpected dialog is closed so that the blocked click can return. Its description is
        // already in the list, so the test fails on the comparison instead of hanging.
        if (steps.isEmpty()) {
            modal->reject();
            return;
        }
        steps.takeFirst()(modal);
    }

    // Message boxes are tested for first, and the set form is recognised by its second field.
    // Everything else counts as "login". A set form holding abc and abd gives "set abc|abd".
    static QString describe(QDialog *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            return box->text();
        if (auto *second = modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_2")))
            return QStringLiteral("set ") + modal->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text()
                + QLatin1Char('|') + second->text();
        return QStringLiteral("login");
    }

    // The front step answers the next new dialog and is taken off the list before it runs.
    QList<Step> steps;
    QTimer timer;
    // A QPointer turns null when its dialog is destroyed, so a later dialog allocated at the same
    // address isn't mistaken for the old one.
    QPointer<QDialog> last;
};

// The text is captured by value because the step runs long after this function has returned. The
// prompt must contain children named lineEdit and okButton; the lookups are used without a null
// check.
Step login(const QString &text)
{
    return [text](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(text);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    };
}

// setText() replaces what a field holds, so this also works on a form shown again with the earlier
// input. The button here is named "ok", unlike the login prompt's "okButton".
Step setTwice(const QString &first, const QString &second)
{
    return [first, second](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(first);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->setText(second);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    };
}

// With equal fields the form can't fail on a mismatch, which leaves the other rules to be tested.
Step setPassword(const QString &password)
{
    return setTwice(password, password);
}

// Accepts the set form as it stands (the fields the user typed before).
Step setAsShown()
{
    return [](QDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    };
}

// Rejecting works on the login prompt and the set form alike, as neither button names nor fields
// are used.
Step cancel()
{
    return [](QDialog *dialog) { dialog->reject(); };
}

// Ends a message box through accept(), so the step doesn't depend on which buttons the box has.
Step closeMessage()
{
    return [](QDialog *dialog) { dialog->accept(); };
}

// The using declarations make these inherited members public here, which lets the tests click the
// real controls without changing the dialog's own interface.
class ProbedSettings : public VeridanSettings
{
public:
    using VeridanSettings::passwordBox;
    using VeridanSettings::changePasswordButton;
};

// At file scope because a Qt message handler is a plain function and can't carry state of its own.
QStringList traces;
QtMessageHandler previousHandler = nullptr;

// Records each message and then passes it on, so the normal test output stays complete while the
// handler is installed.
void collectTraces(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    traces << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

class AppPasswordTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test gives these three names a meaning: initTestCase() runs once at the start, init()
    // before each test function and each data row, cleanupTestCase() once at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pbkdf2MatchesTheReference();
    void firstSwitchOnStoresAVerifier();
    void firstSwitchOnCancelled();
    void wrongPasswordKeepsTheLockOff();
    void switchOffKeepsThePassword();
    // A slot ending in _data isn't a test itself; it supplies the rows for the slot of the same
    // name without the suffix.
    void blanksAreRefused_data();
    void blanksAreRefused();
    void mismatches_data();
    void mismatches();
    void changeNeedsTheOldPassword();
    void emptyPasswordIsAPassword();
    void legacyPlainTextIsUpgraded();
    void masterPassword();
    void malformedVerifiersNeverMatch_data();
    void malformedVerifiersNeverMatch();
    void loginPromptLooksAsSpecified();
    void noTypedTextInTraces();

    void panelControlsFollowTheLock();
    void zoomControlsLock();
    void setPasswordForm();

private:
    // Clicks "Enable Password" and answers the prompts; what appeared, in order.
    QStringList clickSwitch(ProbedSettings &dialog, QList<Step> steps);
    // Same contract as clickSwitch(): one step per expected prompt, and a step left over fails the
    // test.
    QStringList clickChange(ProbedSettings &dialog, QList<Step> steps);

    // Stands in for the system-wide configuration folder and is deleted together with the test
    // object.
    QTemporaryDir masterFolder;
};

void AppPasswordTest::initTestCase()
{
    QVERIFY(masterFolder.isValid());
    // The list is searched in order, so putting the temporary folder first sends the master store
    // there instead of to /etc/xdg. masterPassword() checks the resulting path. It is set here,
    // before the tests first use CameraLock.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(masterFolder.path()) + ":/etc/xdg");
    previousHandler = qInstallMessageHandler(collectTraces);
}

void AppPasswordTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void AppPasswordTest::init()
{
    // Each test starts with no password and no switch state.
    std::unique_ptr<QSettings>(openStore())->clear();
    // A master password left by an earlier test would open the lock in later ones, where it must
    // not. When there is no such file, the failed removal has no effect.
    QFile::remove(CameraLock::masterStoreFile());
}

// The script is set up first, since the click returns only after the prompts it opened have been
// answered.
QStringList AppPasswordTest::clickSwitch(ProbedSettings &dialog, QList<Step> steps)
{
    ModalScript script(std::move(steps));
    QTest::mouseClick(dialog.passwordBox, Qt::LeftButton);
    // QCOMPARE contains a bare return on failure, which doesn't compile in a function returning a
    // list. Inside the lambda it does, the failure is still recorded, and the list is returned
    // either way.
    [&] { QCOMPARE(script.unanswered(), 0); }();
    return script.seen;
}

QStringList AppPasswordTest::clickChange(ProbedSettings &dialog, QList<Step> steps)
{
    ModalScript script(std::move(steps));
    QTest::mouseClick(dialog.changePasswordButton, Qt::LeftButton);
    [&] { QCOMPARE(script.unanswered(), 0); }();
    return script.seen;
}

void AppPasswordTest::pbkdf2MatchesTheReference()
{
    // One iteration and 32 bytes of output, written as 64 hex digits. The single round checks the
    // algorithm against a known result without the cost of the 100000 rounds used for stored
    // passwords.
    QCOMPARE(CameraLock::deriveKey("password", "salt", 1, 32).toHex(),
             QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"));
}

void AppPasswordTest::firstSwitchOnStoresAVerifier()
{
    ProbedSettings dialog;
    dialog.show();
    // With nothing stored the switch opens the set form, not the login, and both fields start
    // empty, hence "set |".
    QCOMPARE(clickSwitch(dialog, {setPassword("Pa55-secret")}), QStringList{"set |"});
    QVERIFY(dialog.passwordBox->isChecked());
    QCOMPARE(stored("CCCP").toBool(), true);
    QVERIFY(CameraLock::isLockOn());

    const QByteArray ini = fileBytes(TestSupport::mainStoreFile());
    // Four parts split by "$": the scheme, the iteration count, the salt and the hash. In base64,
    // 16 salt bytes take 24 characters and 32 hash bytes take 44. MultilineOption lets ^ and $
    // match at the ends of a single line within the file.
    const QRegularExpression line(
        // The settings file quotes values with "=" in them (the base64 padding).
        QStringLiteral("^CameraControlsPassword=\"pbkdf2-sha256\\$100000\\$[A-Za-z0-9+/=]{24}\\$[A-Za-z0-9+/=]{44}\"$"),
        QRegularExpression::MultilineOption);
    QCOMPARE(QString::fromUtf8(ini).count(line), 1);
    // Searching for a piece of the password also catches text stored only in part.
    QVERIFY(!ini.contains("Pa55"));
    QVERIFY(!fileBytes(QString::fromStdString(Logger::getInstance().logFilePath())).contains("Pa55"));
    QVERIFY(CameraLock::verify("Pa55-secret"));
    // Differs from the password only in the case of the first letter.
    QVERIFY(!CameraLock::verify("pa55-secret"));
}

// Cancelling must undo the click as a whole: the box returns to unchecked and no password is left
// behind.
void AppPasswordTest::firstSwitchOnCancelled()
{
    ProbedSettings dialog;
    dialog.show();
    QCOMPARE(clickSwitch(dialog, {cancel()}), QStringList{"set |"});
    QVERIFY(!dialog.passwordBox->isChecked());
    QCOMPARE(stored("CCCP").toBool(), false);
    QVERIFY(!isStored(passwordKey));
}

void AppPasswordTest::wrongPasswordKeepsTheLockOff()
{
    // A stored password makes the click ask for a login instead of opening the set form.
    CameraLock::store("right");
    storeValue("CCCP", false);
    const QString verifier = stored(passwordKey).toString();
    ProbedSettings dialog;
    dialog.show();
    // The extra parentheses keep the comma inside the braces from being read as another macro
    // argument.
    QCOMPARE(clickSwitch(dialog, {login("wrong"), closeMessage()}), (QStringList{"login", wrongPassword}));
    QVERIFY(!dialog.passwordBox->isChecked());
    QCOMPARE(stored("CCCP").toBool(), false);
    // Comparing the full text shows that the stored value stayed as it was, which a successful
    // verify() alone would not.
    QCOMPARE(stored(passwordKey).toString(), verifier);

    // Cancelled login: nothing changes either.
    QCOMPARE(clickSwitch(dialog, {cancel()}), QStringList{"login"});
    QVERIFY(!dialog.passwordBox->isChecked());
    QCOMPARE(stored("CCCP").toBool(), false);
}

void AppPasswordTest::switchOffKeepsThePassword()
{
    CameraLock::store("right");
    // Stored before the dialog is built, so that it opens with the box checked and the click means
    // switching off.
    storeValue("CCCP", true);
    const QString verifier = stored(passwordKey).toString();
    ProbedSettings dialog;
    dialog.show();
    QVERIFY(dialog.passwordBox->isChecked());
    // Switching off asks for the password just as switching on does.
    QCOMPARE(clickSwitch(dialog, {login("right")}), QStringList{"login"});
    QVERIFY(!dialog.passwordBox->isChecked());
    QCOMPARE(stored("CCCP").toBool(), false);
    QCOMPARE(stored(passwordKey).toString(), verifier);

    // Switching on again asks for that password and sets no new one.
    QCOMPARE(clickSwitch(dialog, {login("right")}), QStringList{"login"});
    QVERIFY(dialog.passwordBox->isChecked());
    QCOMPARE(stored("CCCP").toBool(), true);
    QCOMPARE(stored(passwordKey).toString(), verifier);
}

void AppPasswordTest::blanksAreRefused_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("inside") << "a b";
    QTest::newRow("leading") << " ab";
    QTest::newRow("trailing") << "ab ";
}

void AppPasswordTest::blanksAreRefused()
{
    QFETCH(QString, password);
    ProbedSettings dialog;
    dialog.show();
    // After the message the form comes back with the typed text kept. For the row "inside" this
    // reads "set a b|a b".
    const QString shown = QStringLiteral("set ") + password + QLatin1Char('|') + password;
    QCOMPARE(clickSwitch(dialog, {setPassword(password), closeMessage(), cancel()}),
             (QStringList{"set |", blankMessage, shown}));
    // The last step cancelled the form, so the refused text must not have been stored on the way.
    QVERIFY(!isStored(passwordKey));
    QVERIFY(!dialog.passwordBox->isChecked());

    // The same on "Change Password", which then takes a good one.
    QCOMPARE(clickChange(dialog, {setPassword(password), closeMessage(), setPassword("ab")}),
             (QStringList{"set |", blankMessage, shown}));
    // No login came first, because the refused attempts left no password to ask for. Setting one
    // through "Change Password" stores it but leaves the switch off.
    QVERIFY(CameraLock::verify("ab"));
    QVERIFY(!dialog.passwordBox->isChecked());
}

// The first field is "abc" in each row, so only the second one varies. A blank in it gives the
// mismatch message, not the one about empty space, and "ABC" shows that letter case counts.
void AppPasswordTest::mismatches_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::newRow("change, different") << true << "abd" << changeMismatch;
    QTest::newRow("change, blank in the second") << true << "ab c" << changeMismatch;
    QTest::newRow("first switch-on, different") << false << "ABC" << firstMismatch;
    QTest::newRow("first switch-on, blank in the second") << false << "abc " << firstMismatch;
}

void AppPasswordTest::mismatches()
{
    QFETCH(bool, change);
    QFETCH(QString, second);
    QFETCH(QString, message);
    ProbedSettings dialog;
    dialog.show();
    // One script serves both paths because the store is empty and neither asks for a login. The
    // last step overwrites the kept fields with a matching pair.
    const QList<Step> steps{setTwice("abc", second), closeMessage(), setTwice("abc", "abc")};
    const QStringList seen = change ? clickChange(dialog, steps) : clickSwitch(dialog, steps);
    QCOMPARE(seen, (QStringList{"set |", message, "set abc|" + second}));
    QVERIFY(CameraLock::verify("abc"));
    // The first switch-on turns the lock on once the password is accepted; a change only sets the
    // password. With change true both the box and the stored value must therefore be false.
    QCOMPARE(dialog.passwordBox->isChecked(), !change);
    QCOMPARE(stored("CCCP").toBool(), !change);
}

void AppPasswordTest::changeNeedsTheOldPassword()
{
    CameraLock::store("old");
    storeValue("CCCP", true);
    ProbedSettings dialog;
    dialog.show();
    // A wrong old password ends the attempt after the message, and the set form doesn't appear.
    QCOMPARE(clickChange(dialog, {login("wrong"), closeMessage()}), (QStringList{"login", wrongPassword}));
    QVERIFY(CameraLock::verify("old"));

    QCOMPARE(clickChange(dialog, {login("old"), setPassword("new")}), (QStringList{"login", "set |"}));
    QVERIFY(CameraLock::verify("new"));
    // The new verifier replaces the old one, so the two passwords are not valid side by side.
    QVERIFY(!CameraLock::verify("old"));
    QCOMPARE(stored("CCCP").toBool(), true);
    QVERIFY(dialog.passwordBox->isChecked());
}

// Two empty fields count as a chosen password. From then on the click asks for a login, which
// shows that an empty password isn't taken for a missing one.
void AppPasswordTest::emptyPasswordIsAPassword()
{
    ProbedSettings dialog;
    dialog.show();
    clickSwitch(dialog, {setAsShown()});
    QVERIFY(isStored(passwordKey));
    QVERIFY(dialog.passwordBox->isChecked());
    // A null string and an empty one must both match, while a single blank must not.
    QVERIFY(CameraLock::verify(QString()));
    QVERIFY(CameraLock::verify(QStringLiteral("")));
    QVERIFY(!CameraLock::verify(QStringLiteral(" ")));
    QCOMPARE(clickSwitch(dialog, {login("")}), QStringList{"login"});
    QVERIFY(!dialog.passwordBox->isChecked());
}

void AppPasswordTest::legacyPlainTextIsUpgraded()
{
    // A value without the verifier prefix is treated as a password in plain text.
    storeValue(passwordKey, "abc");
    QVERIFY(!CameraLock::verify("ABC"));
    // A failed attempt must not touch the old value; the first successful one replaces it with a
    // verifier.
    QCOMPARE(stored(passwordKey).toString(), QStringLiteral("abc"));
    QVERIFY(CameraLock::verify("abc"));
    const QString upgraded = stored(passwordKey).toString();
    QVERIFY(upgraded.startsWith("pbkdf2-sha256$100000$"));
    QVERIFY(CameraLock::matchesVerifier(upgraded, "abc"));
    QVERIFY(CameraLock::verify("abc"));
    // A verifier already in place is left alone, so the upgrade happens once and not on each
    // login.
    QCOMPARE(stored(passwordKey).toString(), upgraded);
}

void AppPasswordTest::masterPassword()
{
    CameraLock::store("user");
    const QString userVerifier = stored(passwordKey).toString();
    // Checked before a master password exists, which shows that the later success comes from the
    // master store.
    QVERIFY(!CameraLock::verify("master-key"));

    QVERIFY(CameraLock::storeMasterPassword("master-key"));
    QVERIFY(CameraLock::masterStoreFile().startsWith(masterFolder.path()));
    QVERIFY(!fileBytes(CameraLock::masterStoreFile()).contains("master-key"));
    QVERIFY(CameraLock::verify("master-key"));
    QVERIFY(CameraLock::verify("user"));
    QVERIFY(!CameraLock::verify("other"));
    // A login with the master password must leave the user's own verifier untouched.
    QCOMPARE(stored(passwordKey).toString(), userVerifier);

    // A legacy user value is not rewritten by a master login either.
    storeValue(passwordKey, "plain");
    QVERIFY(CameraLock::verify("master-key"));
    QCOMPARE(stored(passwordKey).toString(), QStringLiteral("plain"));

    // The master opens the Preferences switch too.
    ProbedSettings dialog;
    dialog.show();
    // A user value is stored and the switch is off, so the click asks for a login, which the
    // master password satisfies.
    QCOMPARE(clickSwitch(dialog, {login("master-key")}), QStringList{"login"});
    QVERIFY(dialog.passwordBox->isChecked());
}

// Each row damages one aspect of an otherwise well-formed value. The salt is 16 bytes and the hash
// 32, the sizes a stored verifier has.
void AppPasswordTest::malformedVerifiersNeverMatch_data()
{
    const QString salt = QByteArray(16, 's').toBase64();
    const QString hash = QByteArray(32, 'h').toBase64();
    QTest::addColumn<QString>("value");
    QTest::newRow("prefix only") << "pbkdf2-sha256$";
    QTest::newRow("bad base64") << "pbkdf2-sha256$100000$!!!!$" + hash;
    // Deriving a key with this many rounds would run for a very long time, so the count has to be
    // refused before the derivation starts; the time limit in the test depends on it.
    QTest::newRow("iterations 10^12") << "pbkdf2-sha256$1000000000000$" + salt + "$" + hash;
    QTest::newRow("iterations 0") << "pbkdf2-sha256$0$" + salt + "$" + hash;
    // 31 bytes also encode to 44 characters, so the missing byte shows only in the decoded length,
    // not in the length of the text.
    QTest::newRow("short hash") << "pbkdf2-sha256$1$" + salt + "$" + QString(QByteArray(31, 'h').toBase64());
    QTest::newRow("extra field") << "pbkdf2-sha256$1$" + salt + "$" + hash + "$";
}

void AppPasswordTest::malformedVerifiersNeverMatch()
{
    QFETCH(QString, value);
    storeValue(passwordKey, value);
    QElapsedTimer clock;
    clock.start();
    // The stored value itself is among the attempts: a damaged verifier must not fall back to the
    // plain-text comparison, where typing it in would open the lock.
    for (const QString &entered : {QString(), value, QStringLiteral("pbkdf2-sha256$"), QStringLiteral("abc")})
        QVERIFY(!CameraLock::verify(entered));
    // Four attempts at 50 ms each, so 200 ms for the whole loop.
    QVERIFY(clock.elapsed() < 50 * 4);
    QCOMPARE(stored(passwordKey).toString(), value);
}

void AppPasswordTest::loginPromptLooksAsSpecified()
{
    CameraLock::store("x");
    ProbedSettings dialog;
    dialog.show();
    QString title, box, label, okText;
    // Starts as Normal, so the Password mode expected below can only have come from the prompt.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    bool modalAndTitled = false;
    // The step copies the values out and the checks follow after the click. A failing check inside
    // it would return before reject() and leave the prompt open.
    clickSwitch(dialog, {[&](QDialog *prompt) {
        title = prompt->windowTitle();
        box = prompt->findChild<QGroupBox *>()->title();
        label = prompt->findChild<QLabel *>(QStringLiteral("label"))->text();
        okText = prompt->findChild<QPushButton *>(QStringLiteral("okButton"))->text();
        echo = prompt->findChild<QLineEdit *>()->echoMode();
        modalAndTitled = prompt->windowModality() == Qt::ApplicationModal && !prompt->parentWidget()
                         && prompt->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        prompt->reject();
    }});
    QCOMPARE(title, QStringLiteral("Veridan Camera Controls Login"));
    QCOMPARE(box, QStringLiteral("Camera Controls Login"));
    QCOMPARE(label, QStringLiteral("Type Password:"));
    QCOMPARE(okText, QStringLiteral("Login"));
    QCOMPARE(echo, QLineEdit::Password);
    QVERIFY(modalAndTitled);
}

// Every path with typed text once more, watched by the message handler installed for
// the whole run.
void AppPasswordTest::noTypedTextInTraces()
{
    // Drops what earlier tests collected, so the search covers this test's own paths.
    traces.clear();
    ProbedSettings dialog;
    dialog.show();
    // Three rounds of the same form: a mismatch, a blank in both fields, then an accepted
    // password. Each typed text contains "Pa55", so one search term finds them all.
    clickSwitch(dialog, {setTwice("Pa55-one", "Pa55-two"), closeMessage(), setTwice("Pa55 x", "Pa55 x"),
                         closeMessage(), setPassword("Pa55-secret")});
    clickSwitch(dialog, {login("Pa55-wrong"), closeMessage()});
    clickSwitch(dialog, {login("Pa55-secret")});
    clickChange(dialog, {login("Pa55-secret"), setPassword("Pa55-new")});
    storeValue(passwordKey, "Pa55-legacy");
    // This login replaces the plain text written just above with a verifier. The check of the
    // settings file below relies on it.
    QVERIFY(CameraLock::verify("Pa55-legacy"));
    QVERIFY(CameraLock::storeMasterPassword("Pa55-master"));
    QVERIFY(CameraLock::verify("Pa55-master"));
    // Without a single collected message the loop below would pass without having looked at
    // anything.
    QVERIFY(!traces.isEmpty());
    for (const QString &line : qAsConst(traces))
        QVERIFY2(!line.contains("Pa55"), qPrintable(line));
    QVERIFY(!fileBytes(TestSupport::mainStoreFile()).contains("Pa55"));
    QVERIFY(!fileBytes(QString::fromStdString(Logger::getInstance().logFilePath())).contains("Pa55"));
}

void AppPasswordTest::panelControlsFollowTheLock()
{
    QWidget panel;
    auto *slider = new QSlider(&panel);
    auto *label = new QLabel(&panel);
    // The panel must be on screen, because isVisible() on a child is false while its parent is
    // hidden.
    panel.show();
    CameraControls controls;
    controls.registerPanelControls({slider, label});

    storeValue("CCCP", true);
    controls.setPanelControlsVisible(false);
    QVERIFY(slider->isHidden() && label->isHidden());
    // With the lock on, a request to show the controls leaves them hidden.
    controls.setPanelControlsVisible(true);
    QVERIFY(slider->isHidden() && label->isHidden());

    // The same object is used after the stored value changes, so the lock has to be looked up at
    // each call and not remembered from registration.
    storeValue("CCCP", false);
    controls.setPanelControlsVisible(true);
    QVERIFY(slider->isVisible() && label->isVisible());
    controls.setPanelControlsVisible(false);
    QVERIFY(slider->isHidden() && label->isHidden());

    // A control the panel deleted is left alone.
    delete label;
    controls.setPanelControlsVisible(true);
    QVERIFY(slider->isVisible());
}

// Unlike the panel controls, these are disabled and not hidden, so the panel needn't be shown. The
// focus button is never registered and must stay enabled.
void AppPasswordTest::zoomControlsLock()
{
    QWidget panel;
    auto *slider = new QSlider(&panel);
    auto *zoomIn = new QToolButton(&panel);
    auto *zoomOut = new QToolButton(&panel);
    auto *spin = new QSpinBox(&panel);
    auto *focus = new QToolButton(&panel);
    CameraControls controls;
    controls.registerZoomControls(slider, zoomIn, zoomOut, spin);

    controls.setZoomControlsLocked(true);
    for (QWidget *zoom : QList<QWidget *>{slider, zoomIn, zoomOut, spin})
        QVERIFY(!zoom->isEnabled());
    QVERIFY(focus->isEnabled());
    controls.setZoomControlsLocked(false);
    for (QWidget *zoom : QList<QWidget *>{slider, zoomIn, zoomOut, spin})
        QVERIFY(zoom->isEnabled());
}

void AppPasswordTest::setPasswordForm()
{
    QDialog dialog;
    Ui_ControlPassword form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("ControlPassword"));
    // Size, minimum and maximum are equal, which fixes the form so that the user can't resize it.
    QCOMPARE(dialog.size(), QSize(424, 177));
    QCOMPARE(dialog.minimumSize(), QSize(424, 177));
    QCOMPARE(dialog.maximumSize(), QSize(424, 177));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Camera Controls Password"));
    QCOMPARE(form.gridLayout_3->objectName(), QStringLiteral("gridLayout_3"));
    QCOMPARE(form.gridLayout->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(form.gridLayout_2->objectName(), QStringLiteral("gridLayout_2"));
    QCOMPARE(form.groupBox->title(), QStringLiteral("Password"));
    QCOMPARE(form.label->text(), QStringLiteral("Set Camera Controls Password:"));
    QCOMPARE(form.label_2->text(), QStringLiteral("Password:"));
    QCOMPARE(form.label_3->text(), QStringLiteral("Retype Password:"));
    QCOMPARE(form.ok->text(), QStringLiteral("Set"));
    QCOMPARE(form.cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(form.lineEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(form.lineEdit_2->echoMode(), QLineEdit::Password);
    QCOMPARE(form.lineEdit->minimumSize(), QSize(261, 25));
    QCOMPARE(form.lineEdit->maximumSize(), QSize(300, 25));
    QCOMPARE(form.ok->minimumSize(), QSize(90, 25));
    QCOMPARE(form.ok->maximumSize(), QSize(90, 25));
    // family() returns the requested name, so this holds even where the font isn't installed.
    QCOMPARE(form.groupBox->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(form.groupBox->font().pointSize(), 9);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    form.gridLayout->getItemPosition(form.gridLayout->indexOf(form.label), &row, &column, &rowSpan, &columnSpan);
    // Row 0, column 0, across two columns: the heading stands above both the captions and the
    // fields.
    QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({0, 0, 2}));
    form.gridLayout->getItemPosition(form.gridLayout->indexOf(form.lineEdit_2), &row, &column, &rowSpan, &columnSpan);
    // The retype field sits in the third row, second column, counted from zero.
    QCOMPARE(QList<int>({row, column}), QList<int>({2, 1}));
}

// Creates the QApplication the widgets need and runs the slots. The .moc file must be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AppPasswordTest)
#include "tst_apppassword.moc"
