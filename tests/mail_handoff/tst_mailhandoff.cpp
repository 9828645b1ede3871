/*
 * Checks how MapiMail collects attachments, limits their total size and hands them to a mail
 * program. Some tests install a recording launcher and read from it what was sent; the others let
 * the call run through to a fake xdg-email script found through PATH. The script and the tests
 * share one temporary folder, where the recorded arguments and the copied attachments show how far
 * the script has come. Because the hand-over returns before the script ends, later results are
 * waited for. The launcher, PATH and the script's settings are global to the process, so they are
 * put back around each test.
 */
#include "Gallery/MapiMail.h"
#include "ModalDialogs.h"
#include "RecordingMailLauncher.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

using RecordingLauncher = TestSupport::RecordingMailLauncher;

// Stands in for xdg-email: records its arguments (the record appears whole), then, after
// FAKE_MAIL_DELAY seconds, copies every attachment (which therefore must still exist) and
// exits FAKE_MAIL_EXIT.
const char *const fakeXdgEmail = R"(#!/bin/sh
out="$FAKE_MAIL_DIR"
: > "$out/argv.part"
for a in "$@"; do printf '%s\0' "$a" >> "$out/argv.part"; done
/bin/mv "$out/argv.part" "$out/argv"
[ -n "$FAKE_MAIL_DELAY" ] && /bin/sleep "$FAKE_MAIL_DELAY"
n=0
while [ $# -gt 0 ]; do
    if [ "$1" = "--attach" ]; then
        n=$((n + 1))
        /bin/cp "$2" "$out/copy$n" || exit 2
        shift
    fi
    shift
done
exit "${FAKE_MAIL_EXIT:-0}"
)";

// Gives a file of the wanted size without writing its contents, so the tests near the limit stay
// fast. An existing file is emptied first; false means that it could not be opened or resized.
bool makeFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size); // sparse, as truncate makes it
}

} // namespace

// A test that installs the recorder never reaches the script. One that does not install it uses
// the script that init put first in PATH.
class MailHandOffTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsFollowTheOrderOfAdding();
    void sizeLimit_data();
    void sizeLimit();
    void unreadableSizeCountsNothing();
    void pathsReachXdgEmailLiterally();
    void xdgEmailResults_data();
    void xdgEmailResults();
    void mailProgramLeftOpen();
    void sizeMessage();

private:
    QString file(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    QTemporaryDir bin;
    // Stays empty: with PATH pointing here alone, no xdg-email can be found, not even an installed
    // one.
    QTemporaryDir emptyBin;
    QByteArray originalPath;
    RecordingLauncher recorder;
};

void MailHandOffTest::initTestCase()
{
    QVERIFY(folder.isValid() && bin.isValid() && emptyBin.isValid());
    const QString script = bin.filePath(QStringLiteral("xdg-email"));
    QFile fake(script);
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write(fakeXdgEmail);
    // Closed before use, since the contents must be on disk and the system refuses to run a file
    // still open for writing.
    fake.close();
    // Without the execute permission the search through PATH would pass the script over.
    QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    originalPath = qgetenv("PATH");
    qputenv("FAKE_MAIL_DIR", folder.path().toUtf8());
}

void MailHandOffTest::init()
{
    recorder = RecordingLauncher();
    // The fake comes first and so wins over an installed xdg-email, while the rest of PATH stays
    // usable.
    qputenv("PATH", bin.path().toUtf8() + ':' + originalPath);
    qunsetenv("FAKE_MAIL_DELAY");
    qunsetenv("FAKE_MAIL_EXIT");
    // Many checks wait for these files to appear. Ones left by an earlier test would satisfy them
    // at once.
    for (const QString &name : QDir(folder.path()).entryList({QStringLiteral("argv"), QStringLiteral("copy*")}))
        QFile::remove(file(name));
}

void MailHandOffTest::cleanup()
{
    // Takes the recorder out again, so that the next test starts with the normal way to xdg-email.
    MapiMail::install(nullptr);
    qputenv("PATH", originalPath);
}

void MailHandOffTest::listsFollowTheOrderOfAdding()
{
    MapiMail::install(&recorder);
    MapiMail mail;
    // An empty path is ignored: it adds neither a name nor a separator to the lists below.
    mail.addAttachment(QByteArray());
    QVERIFY(makeFile(file(QStringLiteral("a.jpg")), 10));
    QVERIFY(makeFile(file(QStringLiteral("b.avi")), 20));
    mail.addAttachment(file(QStringLiteral("a.jpg")).toUtf8());
    mail.addAttachment(file(QStringLiteral("b.avi")).toUtf8());
    // Each entry ends with a semicolon, the last one too. The launcher gets separate paths instead
    // of this joined text.
    QCOMPARE(mail.fileNames(), QByteArray("a.jpg;b.avi;"));
    QCOMPARE(mail.filePaths(), file(QStringLiteral("a.jpg")).toUtf8() + ';' + file(QStringLiteral("b.avi")).toUtf8() + ';');
    QCOMPARE(mail.totalSize(), 30);
    QVERIFY(mail.send());
    QCOMPARE(recorder.attachments, (QStringList{file(QStringLiteral("a.jpg")), file(QStringLiteral("b.avi"))}));
}

void MailHandOffTest::sizeLimit_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<bool>("refused");
    // The limit applies to the sum: 12,000,000 + 12,000,000 = 24,000,000 is refused, while one
    // byte less in the next row passes.
    QTest::newRow("12,000,000 + 12,000,000") << QList<qint64>{12000000, 12000000} << true;
    QTest::newRow("23,999,999") << QList<qint64>{23999999} << false;
    // Sending without attachments is allowed and still calls the launcher once.
    QTest::newRow("nothing selected") << QList<qint64>{} << false;
}

void MailHandOffTest::sizeLimit()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(bool, refused);
    MapiMail::install(&recorder);
    MapiMail mail;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString path = file(QStringLiteral("big%1.avi").arg(i));
        QVERIFY(makeFile(path, sizes[i]));
        mail.addAttachment(path.toUtf8());
    }
    QString error;
    // send reports a total that is too large by throwing, so the text is caught and compared. It
    // stays empty when nothing was refused.
    try {
        QVERIFY(mail.send());
    } catch (const std::runtime_error &e) {
        error = QString::fromUtf8(e.what());
    }
    QCOMPARE(error, refused ? QStringLiteral("Size greater than 25MB") : QString());
    // The size is checked before the hand-over: after a refusal the launcher has not been called
    // at all.
    QCOMPARE(recorder.calls, refused ? 0 : 1);
    QCOMPARE(recorder.attachments.size(), refused ? 0 : sizes.size());
}

// A file that cannot be found adds 0 to the total but keeps its place in the list of names.
void MailHandOffTest::unreadableSizeCountsNothing()
{
    MapiMail::install(&recorder);
    MapiMail mail;
    mail.addAttachment(file(QStringLiteral("gone.jpg")).toUtf8());
    QCOMPARE(mail.totalSize(), 0);
    QCOMPARE(mail.fileNames(), QByteArray("gone.jpg;"));
}

void MailHandOffTest::pathsReachXdgEmailLiterally()
{
    // Blanks would split an argument, and the second name would create a file x if a shell ever
    // evaluated it. The last one checks that letters outside ASCII arrive as UTF-8.
    const QStringList names{QStringLiteral("with blanks in it.jpg"), QStringLiteral("$(touch x).jpg"),
                            QStringLiteral("ü.jpg")};
    QStringList paths;
    for (const QString &name : names) {
        paths.append(file(name));
        QFile picture(paths.last());
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(name.toUtf8());
    }
    // Two seconds of delay leave time to see that send has returned while nothing is copied yet.
    qputenv("FAKE_MAIL_DELAY", "2");
    MapiMail mail;
    for (const QString &path : paths)
        mail.addAttachment(path.toUtf8());
    QVERIFY(mail.send());
    // The hand-over does not wait for the mail program, which takes the files later.
    QVERIFY(!QFile::exists(file(QStringLiteral("copy1"))));
    // The copies are numbered in the order of the attachments, so once the last one exists the
    // others were made before it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file(QStringLiteral("copy%1").arg(names.size()))), 20000);

    QFile recorded(file(QStringLiteral("argv")));
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // Arguments are separated by zero bytes, which cannot occur inside one, so blanks in a path
    // stay intact.
    QList<QByteArray> arguments = recorded.readAll().split('\0');
    arguments.removeLast(); // after the last terminator
    QList<QByteArray> expected;
    for (const QString &path : paths)
        expected << "--attach" << path.toUtf8();
    QCOMPARE(arguments, expected);
    // Each attachment still existed when the mail program took it two seconds later.
    for (int i = 0; i < names.size(); ++i) {
        QFile copy(file(QStringLiteral("copy%1").arg(i + 1)));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), names[i].toUtf8());
    }
    // Looks for the file that an evaluated name would have created, both in the working folder and
    // next to the attachments.
    QVERIFY(!QFile::exists(QStringLiteral("x")));
    QVERIFY(!QFile::exists(file(QStringLiteral("x"))));
}

void MailHandOffTest::xdgEmailResults_data()
{
    // xdg-email returns only when the mail program ends, so its answer comes after the
    // hand-over started; only a missing xdg-email is known at once.
    QTest::addColumn<QByteArray>("exitCode"); // empty: no xdg-email at all
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("failed");
    QTest::newRow("exit 0") << QByteArray("0") << true << false;
    // Any exit code other than 0 counts as a failure, yet the hand-over itself has started, so the
    // two columns differ.
    QTest::newRow("exit 1") << QByteArray("1") << true << true;
    QTest::newRow("exit 3, no mail program") << QByteArray("3") << true << true;
    QTest::newRow("exit 4") << QByteArray("4") << true << true;
    QTest::newRow("missing") << QByteArray() << false << true;
}

void MailHandOffTest::xdgEmailResults()
{
    QFETCH(QByteArray, exitCode);
    QFETCH(bool, started);
    QFETCH(bool, failed);
    if (exitCode.isEmpty())
        qputenv("PATH", emptyBin.path().toUtf8());
    else
        qputenv("FAKE_MAIL_EXIT", exitCode);
    QVERIFY(makeFile(file(QStringLiteral("a.jpg")), 100));

    // Shared with the handler, which may run after this function has ended if a check fails early.
    auto shown = std::make_shared<QString>();
    if (failed) {
        TestSupport::onModal<QMessageBox>([shown](QMessageBox *box) {
            *shown = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        });
    }
    QWidget caller;
    // For a failing exit code this is still true: the error box comes only when the script has
    // ended, so its text is waited for below.
    QCOMPARE(MapiMail::sendWithMessages(&caller, {file(QStringLiteral("a.jpg"))}), started);
    const QString failure = QStringLiteral("Error!|Something has prevented Email to open. Check your default mail settings!");
    if (failed) {
        QTRY_COMPARE_WITH_TIMEOUT(*shown, failure, 20000);
    } else {
        // On success nothing is reported, so the copied attachment is the sign that the script did
        // its work.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file(QStringLiteral("copy1"))), 20000);
        QVERIFY(!QApplication::activeModalWidget());
    }
    // The recorded arguments exist exactly when a script could be started.
    QTRY_COMPARE(QFile::exists(file(QStringLiteral("argv"))), !exitCode.isEmpty());
}

void MailHandOffTest::mailProgramLeftOpen()
{
    // A mail program that stays open while the user writes: the program goes on at once.
    qputenv("FAKE_MAIL_DELAY", "3");
    QVERIFY(makeFile(file(QStringLiteral("a.jpg")), 100));
    QWidget caller;
    QVERIFY(MapiMail::sendWithMessages(&caller, {file(QStringLiteral("a.jpg"))}));
    // The script records its arguments before it sleeps. With argv present and copy1 absent it is
    // still running, just like a mail window left open.
    QTRY_VERIFY(QFile::exists(file(QStringLiteral("argv"))));
    QVERIFY(!QFile::exists(file(QStringLiteral("copy1"))));
    QVERIFY(!QApplication::activeModalWidget());
    // Waiting for the copy also lets the script finish its work before the folder is cleared for
    // another test.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file(QStringLiteral("copy1"))), 20000);
}

void MailHandOffTest::sizeMessage()
{
    MapiMail::install(&recorder);
    // A single file of exactly 24,000,000 bytes, the smallest total that is refused.
    QVERIFY(makeFile(file(QStringLiteral("huge.avi")), 24000000));
    auto shown = std::make_shared<QString>();
    TestSupport::onModal<QMessageBox>([shown](QMessageBox *box) {
        *shown = box->text();
        box->accept();
    });
    QWidget caller;
    // The refusal arrives as a box and a false result instead of an exception. The box is answered
    // before the call returns, so its text can be compared directly.
    QVERIFY(!MapiMail::sendWithMessages(&caller, {file(QStringLiteral("huge.avi"))}));
    QCOMPARE(*shown, QStringLiteral("Attachments cannot be added! Files are larger than 25MB."));
    QCOMPARE(recorder.calls, 0);
}

QTEST_MAIN(MailHandOffTest)
#include "tst_mailhandoff.moc"
