// "Send as Email" of the examination gallery: the selected pictures in selection order,
// the size limit, the mail program's answers and the messages the user sees.
#include "GalleryFixture.h"
#include "Gallery/MapiMail.h"
#include "ModalDialogs.h"
#include "RecordingMailLauncher.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace GalleryFixture;
using TestSupport::MessageBoxWatcher;

namespace {

using RecordingLauncher = TestSupport::RecordingMailLauncher;

// Records its arguments, one per line, in a file that appears whole, and exits with
// FAKE_MAIL_EXIT.
const char *const fakeXdgEmail = R"(#!/bin/sh
: > "$FAKE_MAIL_DIR/argv.part"
for a in "$@"; do printf '%s\n' "$a" >> "$FAKE_MAIL_DIR/argv.part"; done
/bin/mv "$FAKE_MAIL_DIR/argv.part" "$FAKE_MAIL_DIR/argv"
exit "${FAKE_MAIL_EXIT:-0}"
)";

// The watcher's seen entries join a box's title and text with a bar, so the tests compare them
// with "Error!|" put in front of these texts.
const QString mailMessage = QStringLiteral("Something has prevented Email to open. Check your default mail settings!");
const QString sizeMessage = QStringLiteral("Attachments cannot be added! Files are larger than 25MB.");

// Sets the file's length without writing any contents, so files of many megabytes are made
// quickly. The result is no readable picture, but the gallery still lists it, which is what the
// counts passed to loadFolder rely on.
bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

// The mail program is played in two ways: by a fake xdg-email script found through PATH, which
// tests the real launch, or by the recorder handed to MapiMail::install, which starts no process.
// init() prepares both, and a test that wants the recorder has to install it itself.
class GalleryMailTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void xdgEmailGetsTheSelection();
    void xdgEmailFailures_data();
    void xdgEmailFailures();
    void sizeLimit_data();
    void sizeLimit();
    void mailProgramAnswers_data();
    void mailProgramAnswers();
    void lateFailureIsShownWithoutBlocking();
    void emptySelectionStillOpensTheMailProgram();
    void vanishedPictureIsStillAttached();

private:
    // Ends with a slash, so file names are appended directly. Needs work to be set, which init()
    // does first.
    QString folder() const { return work->path() + QStringLiteral("/pictures/"); }
    void loadFolder(int expected);

    QTemporaryDir bin;
    // Stays empty. A PATH made of this folder alone hides even an xdg-email that is installed on
    // the machine.
    QTemporaryDir emptyBin;
    QByteArray originalPath;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<ImageGallery> gallery;
    // A member, because MapiMail is given its address; it has to live until cleanup() installs
    // nullptr.
    RecordingLauncher recorder;
};

void GalleryMailTest::initTestCase()
{
    QVERIFY(bin.isValid() && emptyBin.isValid());
    QFile fake(bin.filePath(QStringLiteral("xdg-email")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write(fakeXdgEmail);
    fake.close();
    // Without the execute right the script could not be started as a program.
    QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    originalPath = qgetenv("PATH");
}

void GalleryMailTest::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
    // The script inherits this variable and writes its record there. The folder is new for each
    // test, so an earlier test's record cannot be mistaken for this one's.
    qputenv("FAKE_MAIL_DIR", work->path().toUtf8());
    // The fake's folder comes first, so it is found before an installed xdg-email, while the rest
    // of PATH stays usable.
    qputenv("PATH", bin.path().toUtf8() + ':' + originalPath);
    // A failing row leaves its exit code behind; unset, the script falls back to 0.
    qunsetenv("FAKE_MAIL_EXIT");
    // Resets the calls, attachments and answer that the previous test left in the same object.
    recorder = RecordingLauncher();
    gallery = std::make_unique<ImageGallery>();
    // The tests compare the icon of a message box with this one by cache key. Two null icons would
    // both have key 0, and the comparison would prove nothing.
    gallery->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
}

void GalleryMailTest::cleanup()
{
    // QtTest runs cleanup() after a failed test too, so neither the recorder nor a changed PATH
    // reaches the next one.
    MapiMail::install(nullptr);
    qputenv("PATH", originalPath);
    gallery.reset();
    work.reset();
}

void GalleryMailTest::loadFolder(int expected)
{
    gallery->loadImages(folder(), QStringLiteral("05-03-2024      14.07"));
    // Loading goes on after loadImages returns, so this runs the event loop until the items are
    // there. Counting is enough because each test here loads its gallery once.
    QTRY_COMPARE(pictureList(*gallery)->count(), expected);
}

void GalleryMailTest::xdgEmailGetsTheSelection()
{
    // The space in the name shows that a path arrives as one argument: split in two, it would fill
    // two lines of the record.
    QVERIFY(writePicture(folder() + QStringLiteral("pic 1.jpg"), QSize(32, 24), Qt::red, "JPG"));
    QVERIFY(writePicture(folder() + QStringLiteral("b.jpg"), QSize(32, 24), Qt::blue, "JPG"));
    QVERIFY(writePicture(folder() + QStringLiteral("c.jpg"), QSize(32, 24), Qt::green, "JPG"));
    loadFolder(3);
    // c.jpg is loaded but not selected, so its absence from the record shows that just the
    // selection is sent.
    select(*gallery, {QStringLiteral("pic 1.jpg"), QStringLiteral("b.jpg")});
    MessageBoxWatcher boxes;
    ContextMenu menu;
    menu.openAt(*gallery, centreOf(*gallery, QStringLiteral("b.jpg")),
                [](QMenu *shown) { ContextMenu::pick(shown, QStringLiteral("Send as Email")); });
    QVERIFY(menu.shown);
    // The mail program is not waited for: its record appears when it ran.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(work->filePath(QStringLiteral("argv"))).size() > 0, 20000);
    QFile recorded(work->filePath(QStringLiteral("argv")));
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line end, which leaves four entries for
    // two pictures.
    QCOMPARE(QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("--attach"), folder() + QStringLiteral("pic 1.jpg"), QStringLiteral("--attach"),
                          folder() + QStringLiteral("b.jpg")}));
    QVERIFY(boxes.texts.isEmpty());
}

void GalleryMailTest::xdgEmailFailures_data()
{
    QTest::addColumn<QByteArray>("exitCode"); // empty: no xdg-email on PATH
    QTest::newRow("no mail program (exit 3)") << QByteArray("3");
    QTest::newRow("xdg-email missing") << QByteArray();
}

void GalleryMailTest::xdgEmailFailures()
{
    QFETCH(QByteArray, exitCode);
    if (exitCode.isEmpty())
        qputenv("PATH", emptyBin.path().toUtf8());
    else
        qputenv("FAKE_MAIL_EXIT", exitCode);
    QVERIFY(writePicture(folder() + QStringLiteral("a.jpg"), QSize(32, 24), Qt::red, "JPG"));
    loadFolder(1);
    select(*gallery, {QStringLiteral("a.jpg")});
    MessageBoxWatcher boxes;
    gallery->sendEmail();
    // A missing xdg-email is known at once; its exit code only when it has ended.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.seen, QStringList{QStringLiteral("Error!|") + mailMessage}, 20000);
}

void GalleryMailTest::sizeLimit_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<bool>("refused");
    // The sum counts, not the single file: 3 x 8,000,000 = 24,000,000 bytes are refused, while
    // 16,000,000 and 23,999,999 pass.
    QTest::newRow("three of 8,000,000") << QList<qint64>{8000000, 8000000, 8000000} << true;
    QTest::newRow("two of 8,000,000") << QList<qint64>{8000000, 8000000} << false;
    QTest::newRow("23,999,999") << QList<qint64>{23999999} << false;
}

void GalleryMailTest::sizeLimit()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(bool, refused);
    MapiMail::install(&recorder);
    QStringList names;
    for (int i = 0; i < sizes.size(); ++i) {
        names << QStringLiteral("big%1.jpg").arg(i);
        QVERIFY(makeSparse(folder() + names.last(), sizes.at(i)));
    }
    loadFolder(sizes.size());
    select(*gallery, names);
    MessageBoxWatcher boxes;
    gallery->sendEmail();
    // A refusal comes before the mail program is asked at all: no call and one box. Otherwise
    // there is one call and no box.
    QCOMPARE(recorder.calls, refused ? 0 : 1);
    QCOMPARE(boxes.seen, refused ? QStringList{QStringLiteral("Error!|") + sizeMessage} : QStringList());
}

void GalleryMailTest::mailProgramAnswers_data()
{
    // The mail program's answers that count as handed over (sent, cancelled by the user, its
    // log-on failed) reach the gallery as true; any other as false.
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("taken") << true;
    QTest::newRow("refused") << false;
}

void GalleryMailTest::mailProgramAnswers()
{
    QFETCH(bool, handedOver);
    MapiMail::install(&recorder);
    recorder.answer = handedOver;
    QVERIFY(writePicture(folder() + QStringLiteral("a.jpg"), QSize(32, 24), Qt::red, "JPG"));
    loadFolder(1);
    select(*gallery, {QStringLiteral("a.jpg")});
    QMessageBox *shownBox = nullptr;
    QIcon shownIcon;
    // Registered before sendEmail() because the box blocks inside that call. The icon is copied
    // while the box exists; the pointer is later just compared with null, since the box may be
    // gone by then.
    TestSupport::onModal<QMessageBox>([&shownBox, &shownIcon](QMessageBox *box) {
        shownBox = box;
        shownIcon = box->windowIcon();
        box->accept();
    });
    gallery->sendEmail();
    QCOMPARE(recorder.calls, 1);
    QCOMPARE(shownBox != nullptr, !handedOver);
    if (!handedOver)
        QCOMPARE(shownIcon.cacheKey(), gallery->windowIcon().cacheKey());
}

void GalleryMailTest::lateFailureIsShownWithoutBlocking()
{
    // The mail program took the files, then gave up: the user hears of it when it happens.
    MapiMail::install(&recorder);
    QVERIFY(writePicture(folder() + QStringLiteral("a.jpg"), QSize(32, 24), Qt::red, "JPG"));
    loadFolder(1);
    select(*gallery, {QStringLiteral("a.jpg")});
    gallery->sendEmail();
    QCOMPARE(recorder.calls, 1);
    QVERIFY(!QApplication::activeModalWidget());
    // The callback that the gallery passed along with the files. Calling it plays a mail program
    // that fails after sendEmail() has returned.
    QVERIFY(recorder.pendingFailure);
    // The reason given here does not reach the user: the box text compared below is the general
    // message alone.
    recorder.pendingFailure(QStringLiteral("xdg-email ended with 3"));
    QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QCOMPARE(box->windowTitle() + QLatin1Char('|') + box->text(),
             QStringLiteral("Error!|Something has prevented Email to open. Check your default mail settings!"));
    QCOMPARE(box->windowIcon().cacheKey(), gallery->windowIcon().cacheKey());
    // Closes the box before cleanup() destroys the gallery.
    box->accept();
}

void GalleryMailTest::emptySelectionStillOpensTheMailProgram()
{
    MapiMail::install(&recorder);
    QVERIFY(writePicture(folder() + QStringLiteral("a.jpg"), QSize(32, 24), Qt::red, "JPG"));
    loadFolder(1);
    // Done explicitly, so the test does not depend on what loading leaves selected.
    pictureList(*gallery)->clearSelection();
    gallery->sendEmail();
    QCOMPARE(recorder.calls, 1);
    QVERIFY(recorder.attachments.isEmpty());
}

void GalleryMailTest::vanishedPictureIsStillAttached()
{
    MapiMail::install(&recorder);
    // One byte below the 24,000,000 that sizeLimit() sees refused. If the other picture still
    // counted with its real size, the sum would reach the limit and nothing would be sent.
    QVERIFY(makeSparse(folder() + QStringLiteral("big.jpg"), 23999999));
    QVERIFY(writePicture(folder() + QStringLiteral("gone.jpg"), QSize(32, 24), Qt::red, "JPG"));
    loadFolder(2);
    select(*gallery, {QStringLiteral("gone.jpg"), QStringLiteral("big.jpg")});
    // Removed after loading and selecting, so its item is still in the list and selected when the
    // mail is sent.
    QVERIFY(QFile::remove(folder() + QStringLiteral("gone.jpg")));
    MessageBoxWatcher boxes;
    gallery->sendEmail();
    QCOMPARE(recorder.attachments,
             (QStringList{folder() + QStringLiteral("gone.jpg"), folder() + QStringLiteral("big.jpg")}));
    QVERIFY(boxes.texts.isEmpty()); // 0 + 23,999,999 bytes is still under the limit
}

QTEST_MAIN(GalleryMailTest)
#include "tst_gallerymail.moc"
