// The background file copy: progress, the result message, the temporary file that keeps
// a failed or cancelled copy from touching the destination, the refusal to copy a file
// onto itself, the error texts, and the copy panel's states and dialogs.
#include "App/VeridanCopyHelper.h"
#include "App/VeridanCopyWidget.h"
#include "App/VeridanCustom.h"
#include "ModalDialogs.h"
#include "Platform/Files/FileCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <unistd.h>

using TestSupport::acceptDialog;
using TestSupport::onModal;

namespace {

// The seed is fixed, so a given size yields the same bytes on each call and a failed comparison
// can be repeated.
QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    auto *words = reinterpret_cast<quint32 *>(bytes.data());
    QRandomGenerator generator(42);
    generator.fillRange(words, int(size / 4));
    // fillRange writes whole 4-byte words, and the array starts uninitialized, so the last one to
    // three bytes are set here. For 1000003 bytes, 250000 words are filled and the loop sets bytes
    // 1000000 to 1000002.
    for (qint64 i = size / 4 * 4; i < size; ++i)
        bytes[int(i)] = char(i);
    return bytes;
}

// True only if the file opened and took all the bytes, so tests can wrap the call in QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so comparing it with content that is not empty
// fails the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Expected texts are asked of the system and not spelled out, so they match its wording and
// language.
QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Everything a helper reported, in order.
struct HelperRecord
{
    QStringList statuses;
    QList<uint> results;

    // The lambdas keep a pointer to this record, so it must outlive the helper and must not move
    // while signals can arrive. Tests therefore declare the record before the helper.
    void watch(VeridanCopyHelper &helper)
    {
        QObject::connect(&helper, &VeridanCopyHelper::newStatus, [this](const QString &text) { statuses << text; });
        QObject::connect(&helper, &VeridanCopyHelper::finished, [this](uint result) { results << result; });
    }
};

// Clears the test seam when a test ends, also a failed one.
struct ChunkHook
{
    // The hook is static state of FileCopy, shared by all copies. It gets the number of chunks
    // done and returns 0 to go on or an error code to fail the copy. Install it before the copy
    // begins.
    explicit ChunkHook(std::function<int(qint64)> hook) { FileCopy::setChunkHookForTesting(std::move(hook)); }
    ~ChunkHook() { FileCopy::setChunkHookForTesting({}); }
};

} // namespace

// init and cleanup run around each data row, so a row starts with an empty folder of its own and
// rows cannot see each other's files.
class AppCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiesWithProgress_data();
    void copiesWithProgress();
    void replacesAnExistingDestination();
    void refusesTheSourceItself_data();
    void refusesTheSourceItself();
    void cancelLeavesNoPartialFile_data();
    void cancelLeavesNoPartialFile();
    void failureTexts_data();
    void failureTexts();
    void unreadableOrUnwritable_data();
    void unreadableOrUnwritable();
    void destroyingTheHelperJoinsTheCopy();

    void panelCopiesAndReports();
    void panelWithoutDestination();
    void panelTellsWhyACopyFailed();
    void destinationFilters_data();
    void destinationFilters();
    void copyVideoStaysHidden();

private:
    QString path(const QString &name) const { return folder->filePath(name); }
    // entryList sorts by name, so expected lists in the tests are written in alphabetical order.
    QStringList folderEntries() const { return QDir(folder->path()).entryList(QDir::Files | QDir::System); }
    // Runs one helper copy to its end.
    HelperRecord copy(const QString &source, const QString &destination);

    // A pointer, so that init can put a new folder in place for each row and cleanup can delete
    // it.
    std::unique_ptr<QTemporaryDir> folder;
};

void AppCopyTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Set again for each row, because copyVideoStaysHidden points this shared setting elsewhere.
    VeridanCustom::setFolderLocation(folder->path());
}

void AppCopyTest::cleanup()
{
    // unreadableOrUnwritable takes away the write permission, without which the folder's files
    // could not be deleted. Restoring it here also covers a test that failed halfway.
    QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.reset();
}

HelperRecord AppCopyTest::copy(const QString &source, const QString &destination)
{
    HelperRecord record;
    VeridanCopyHelper helper(source, destination);
    record.watch(helper);
    helper.beginCopy();
    // On a timeout the macro executes a plain return, which does not compile in a function with a
    // result; the lambda gives it a void one. The record then comes back without results, and the
    // caller's comparison fails.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(record.results.size(), 1, 30000); }();
    // Runs one more round of events, so that a surplus report queued behind the first result lands
    // in the record too.
    QTest::qWait(0);
    return record;
}

void AppCopyTest::copiesWithProgress_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("expected");
    // Smaller than a chunk, so progress goes straight from 0 to 100 %.
    QTest::newRow("1000000 bytes") << 1000000
                                   << QStringList{QStringLiteral("Transferred 0 %, total 1000000 bytes"),
                                                  QStringLiteral("Transferred 100 %, total 1000000 bytes")};
    // An empty file has no 0 % line: the one report is 100 %, and no percentage is worked out by
    // dividing by the size.
    QTest::newRow("empty") << 0 << QStringList{QStringLiteral("Transferred 100 %, total 0 bytes")};
    // The chunk size is 4194304, so the total is 8388613. Percentages round down: 4194304 of it is
    // 49.99 % and shows as 49, and 8388608 shows as 99. Only the last 5 bytes bring 100.
    QTest::newRow("three chunks") << int(2 * FileCopy::chunkSize + 5)
                                  << QStringList{QStringLiteral("Transferred 0 %, total 8388613 bytes"),
                                                 QStringLiteral("Transferred 49 %, total 8388613 bytes"),
                                                 QStringLiteral("Transferred 99 %, total 8388613 bytes"),
                                                 QStringLiteral("Transferred 100 %, total 8388613 bytes")};
}

void AppCopyTest::copiesWithProgress()
{
    QFETCH(int, size);
    QFETCH(QStringList, expected);
    const QByteArray bytes = randomBytes(size);
    QVERIFY(writeFile(path("source.avi"), bytes));
    // Group read is added so that the source differs from a file readable by its owner alone; the
    // comparison of permissions below then shows that the mode was carried over.
    QVERIFY(QFile::setPermissions(path("source.avi"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    const HelperRecord record = copy(path("source.avi"), path("copy.avi"));
    QCOMPARE(record.statuses, expected);
    QCOMPARE(record.results, QList<uint>{1});
    QCOMPARE(readFile(path("copy.avi")), bytes);
    QCOMPARE(QFile::permissions(path("copy.avi")), QFile::permissions(path("source.avi")));
    // The exact listing also proves that no temporary file stays behind after a success.
    QCOMPARE(folderEntries(), (QStringList{"copy.avi", "source.avi"}));
}

void AppCopyTest::replacesAnExistingDestination()
{
    const QByteArray bytes = randomBytes(5 * 1024 * 1024 + 3);
    QVERIFY(writeFile(path("source.db"), bytes));
    // The old destination is longer than the source, 9 MiB against 5 MiB and 3 bytes, so any of
    // its bytes left at the end would fail the comparison.
    QVERIFY(writeFile(path("backup.db"), QByteArray(9 * 1024 * 1024, 'x')));
    QCOMPARE(copy(path("source.db"), path("backup.db")).results, QList<uint>{1});
    QCOMPARE(readFile(path("backup.db")), bytes);
}

// Four ways to name the same file as source and destination. All must be refused, and the source
// must keep its content.
void AppCopyTest::refusesTheSourceItself_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("same path") << "same";
    QTest::newRow("symbolic link") << "symlink";
    QTest::newRow("hard link") << "hardlink";
    QTest::newRow("same path written otherwise") << "dotted";
}

void AppCopyTest::refusesTheSourceItself()
{
    QFETCH(QString, kind);
    const QByteArray bytes = randomBytes(1000000);
    const QString source = path("record.avi");
    QVERIFY(writeFile(source, bytes));
    QString destination = source;
    if (kind == "symlink") {
        destination = path("link.avi");
        QVERIFY(QFile::link(source, destination));
    } else if (kind == "hardlink") {
        destination = path("hard.avi");
        // A hard link is a second name for the same file and has no target to resolve, so
        // comparing paths cannot reveal it; only the identity of the file itself can.
        QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()), 0);
    } else if (kind == "dotted") {
        // The extra dot step leads to the same file but makes the two strings differ, so comparing
        // plain text would not notice.
        destination = folder->path() + QStringLiteral("/./record.avi");
    }

    VeridanCopyWidget panel;
    // The panel may not be idle straight after construction, so each panel test waits for this
    // before using it.
    QTRY_VERIFY(panel.isIdle());
    panel.showFromTo(source, destination, QString());
    QString message;
    // Set up before the click, because the message box waits for an answer. The stored text also
    // tells the test that the box has appeared.
    onModal<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    QTest::mouseClick(panel.findChild<QPushButton *>("copyButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 30000);
    // The message tells why, as the status line does.
    QCOMPARE(message, source + QStringLiteral(" could not be exported to\n") + destination + QLatin1Char('\n')
                          + systemText(EINVAL));
    QCOMPARE(panel.findChild<QLabel *>("statusLabel")->text(), systemText(EINVAL));
    QTRY_VERIFY(panel.isIdle());
    // Had the copy opened its destination for writing, the source would have been cut to nothing,
    // since both are one file.
    QCOMPARE(readFile(source), bytes);
    QVERIFY(!folderEntries().join(' ').contains(".part"));
}

void AppCopyTest::cancelLeavesNoPartialFile_data()
{
    QTest::addColumn<bool>("earlierCopy");
    QTest::newRow("new destination") << false;
    QTest::newRow("earlier destination") << true;
}

void AppCopyTest::cancelLeavesNoPartialFile()
{
    QFETCH(bool, earlierCopy);
    // 64 MiB are 16 chunks, so 15 are still to be copied when the stop arrives after the first.
    QVERIFY(writeFile(path("big.avi"), randomBytes(64 * 1024 * 1024)));
    const QByteArray earlier("an earlier backup");
    if (earlierCopy)
        QVERIFY(writeFile(path("copy.avi"), earlier));

    // The copy waits after its first chunk until the stop has been given.
    std::atomic<bool> firstChunkDone{false};
    QSemaphore stopGiven;
    // Runs on the copy's thread, which it may block while the test thread goes on handling events.
    // Returning 0 means that the copy ends through the stop and not through an error from the
    // hook.
    ChunkHook hook([&](qint64 chunks) {
        if (chunks == 1) {
            firstChunkDone = true;
            stopGiven.acquire();
        }
        return 0;
    });

    HelperRecord record;
    // Declared after the hook, the semaphore and the record, so it is destroyed before them while
    // they are still valid.
    VeridanCopyHelper helper(path("big.avi"), path("copy.avi"));
    record.watch(helper);
    helper.beginCopy();
    QTRY_VERIFY_WITH_TIMEOUT(firstChunkDone.load(), 30000);
    helper.stop();
    // Released only after stop(). In the other order the copy could run on, even to its end,
    // before it saw the stop.
    stopGiven.release();
    QTRY_COMPARE_WITH_TIMEOUT(record.results, QList<uint>{0}, 30000);
    // A cancelled copy gives the same result 0 as a failed one; the last status text tells them
    // apart.
    QCOMPARE(record.statuses.last(), systemText(ECANCELED));
    QCOMPARE(record.statuses.first(), QStringLiteral("Transferred 0 %, total 67108864 bytes"));

    const QStringList expected = earlierCopy ? QStringList{"big.avi", "copy.avi"} : QStringList{"big.avi"};
    // An earlier copy must still be there with its old content, while a new destination must not
    // appear at all.
    QCOMPARE(folderEntries(), expected);
    if (earlierCopy)
        QCOMPARE(readFile(path("copy.avi")), earlier);
}

void AppCopyTest::failureTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("full disk after chunk 1") << ENOSPC << systemText(ENOSPC);
    // The system has no message for code 4242, so this row fixes the wording used as a fallback,
    // number included.
    QTest::newRow("code without text") << 4242 << QStringLiteral("Unknown Error 4242");
}

void AppCopyTest::failureTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // 9 MiB take three chunks, so an error after the first strikes when part of the data is
    // already written.
    QVERIFY(writeFile(path("source.db"), randomBytes(9 * 1024 * 1024)));
    QVERIFY(writeFile(path("backup.db"), "old"));
    // The code returned after chunk 1 stands in for a failed write, so a full disk can be tested
    // without filling one.
    ChunkHook hook([code](qint64 chunks) { return chunks == 1 ? code : 0; });

    const HelperRecord record = copy(path("source.db"), path("backup.db"));
    QCOMPARE(record.results, QList<uint>{0});
    QCOMPARE(record.statuses.last(), text);
    // The old content must survive: the data may replace the destination only once the copy is
    // complete.
    QCOMPARE(readFile(path("backup.db")), QByteArray("old"));
    QCOMPARE(folderEntries(), (QStringList{"backup.db", "source.db"}));
}

void AppCopyTest::unreadableOrUnwritable_data()
{
    QTest::addColumn<bool>("missingSource");
    QTest::addColumn<int>("code");
    QTest::newRow("read-only folder") << false << EACCES;
    QTest::newRow("missing source") << true << ENOENT;
}

void AppCopyTest::unreadableOrUnwritable()
{
    QFETCH(bool, missingSource);
    QFETCH(int, code);
    // The source lives in a folder of its own, so that locking the destination folder does not
    // affect reading it.
    QTemporaryDir sourceFolder;
    const QString source = sourceFolder.filePath("sound.wav");
    if (!missingSource) {
        // Permission bits do not stop root, so the copy would succeed and the row would fail for
        // no fault of the code.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(writeFile(source, randomBytes(1000)));
        // Read and execute still allow the folder to be listed, which the last check needs, but no
        // file can be created in it, hence EACCES.
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const HelperRecord record = copy(source, path("sound.wav"));
    QCOMPARE(record.results, QList<uint>{0});
    QCOMPARE(record.statuses.last(), systemText(code));
    // Holds for both rows: neither a destination nor a temporary file may be left.
    QVERIFY(folderEntries().isEmpty());
}

// The copy keeps running (a slow disk) while its helper goes; the destructor cancels it
// and returns only once the worker has ended, so nothing of it outlives the helper.
void AppCopyTest::destroyingTheHelperJoinsTheCopy()
{
    // 40 MiB are 10 chunks. At 20 ms or more each, the whole copy takes at least 200 ms, long
    // enough to destroy the helper in the middle of it.
    QVERIFY(writeFile(path("big.avi"), randomBytes(40 * 1024 * 1024)));
    std::atomic<int> chunksSeen{0};
    ChunkHook hook([&](qint64) {
        ++chunksSeen;
        QThread::msleep(20);
        return 0;
    });
    // Held by a pointer, so that the test can choose the moment of destruction.
    auto helper = std::make_unique<VeridanCopyHelper>(path("big.avi"), path("copy.avi"));
    int statuses = 0;
    connect(helper.get(), &VeridanCopyHelper::newStatus, [&statuses] { ++statuses; });
    helper->beginCopy();
    QTRY_VERIFY_WITH_TIMEOUT(chunksSeen.load() >= 1, 30000);
    helper.reset();
    const int seenAtEnd = chunksSeen.load();
    // Fewer than 10 chunks shows that the destructor cut the copy short and did not wait for all
    // of it.
    QVERIFY(seenAtEnd < 10);
    // Longer than the hook's pause of 20 ms, so a worker still running would raise the count in
    // this time.
    QTest::qWait(50);
    QCOMPARE(chunksSeen.load(), seenAtEnd);
    QCOMPARE(folderEntries(), QStringList{"big.avi"});
}

void AppCopyTest::panelCopiesAndReports()
{
    const QByteArray bytes = randomBytes(1000000);
    QVERIFY(writeFile(path("source.avi"), bytes));
    const QString destination = path("backup/source copy.avi");
    // The folder must exist beforehand; panelTellsWhyACopyFailed shows that a copy into a missing
    // one fails.
    QVERIFY(QDir().mkpath(path("backup")));

    VeridanCopyWidget panel;
    QTRY_VERIFY(panel.isIdle());
    QSignalSpy finished(&panel, &VeridanCopyWidget::copyIsFinished);
    panel.showFromTo(path("source.avi"), destination, QStringLiteral("Backing up"));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Backup Database File"));
    QCOMPARE(panel.size(), QSize(520, 120));
    auto *copyButton = panel.findChild<QPushButton *>("copyButton");
    QString message;
    onModal<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    QTest::mouseClick(copyButton, Qt::LeftButton);
    // The click returns while the copy is still under way, and the disabled button keeps a second
    // one from being started meanwhile.
    QVERIFY(panel.isCopying());
    QVERIFY(!copyButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(message, path("source.avi") + QStringLiteral(" is now exported to\n") + destination);
    QCOMPARE(panel.findChild<QLabel *>("statusLabel")->text(),
             QStringLiteral("Transferred 100 %, total 1000000 bytes"));
    // Waited for separately, since copyIsFinished does not promise that the panel is idle at that
    // moment.
    QTRY_VERIFY(panel.isIdle());
    QVERIFY(copyButton->isEnabled());
    QCOMPARE(readFile(destination), bytes);

    QSignalSpy closed(&panel, &VeridanCopyWidget::copyIsClosed);
    // With no copy running, this button closes the panel: it hides and reports copyIsClosed once.
    QTest::mouseClick(panel.findChild<QPushButton *>("cancelButton"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!panel.isVisible());
}

// A destination folder that does not exist: the message names both files and the reason.
void AppCopyTest::panelTellsWhyACopyFailed()
{
    QVERIFY(writeFile(path("source.dbb2"), "database"));
    const QString destination = path("missing folder/source copy.dbb2");
    VeridanCopyWidget panel;
    QTRY_VERIFY(panel.isIdle());
    QSignalSpy finished(&panel, &VeridanCopyWidget::copyIsFinished);
    panel.showFromTo(path("source.dbb2"), destination, QStringLiteral("Backing up"));
    QString message;
    onModal<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    QTest::mouseClick(panel.findChild<QPushButton *>("copyButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    const QString reason = panel.findChild<QLabel *>("statusLabel")->text();
    // Only the phrase is required here, so the label may say more. The comparison after it then
    // demands the label's exact text in the message.
    QVERIFY2(reason.contains(QStringLiteral("No such file or directory")), qPrintable(reason));
    QCOMPARE(message, path("source.dbb2") + QStringLiteral(" could not be exported to\n") + destination + QLatin1Char('\n')
                          + reason);
    QVERIFY(!QFileInfo::exists(destination));
}

void AppCopyTest::panelWithoutDestination()
{
    QVERIFY(writeFile(path("sound.wav"), "RIFF"));
    VeridanCopyWidget panel;
    QTRY_VERIFY(panel.isIdle());
    // Sets only the source, so the destination stays empty and the click must end in a message
    // with nothing copied.
    panel.show(path("sound.wav"));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Copy File"));
    QString message;
    onModal<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    QTest::mouseClick(panel.findChild<QPushButton *>("copyButton"), Qt::LeftButton);
    QTRY_VERIFY(!message.isEmpty());
    QCOMPARE(message, QStringLiteral("Failed to copy, no exporting location has been selected."));
    QTRY_VERIFY(panel.isIdle());
    // The refusal must leave the button usable, so that the user can choose a destination and try
    // again.
    QVERIFY(panel.findChild<QPushButton *>("copyButton")->isEnabled());
}

void AppCopyTest::destinationFilters_data()
{
    // The file dialog's filter follows from the extension of the source, with one row for each
    // kind of file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::newRow("sound") << "voice.wav" << "Audio (*.wav)";
    QTest::newRow("picture") << "snap.jpg" << "Images (*.jpg)";
    QTest::newRow("video") << "clip.avi" << "Video (*.avi)";
}

void AppCopyTest::destinationFilters()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QVERIFY(writeFile(path(name), "x"));
    VeridanCopyWidget panel;
    QTRY_VERIFY(panel.isIdle());
    panel.show(path(name));
    QStringList filters;
    // Differs from the source name, so the field can show it only if the choice made in the dialog
    // was taken over.
    const QString chosen = path("chosen-" + name);
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        filters = dialog->nameFilters();
        dialog->selectFile(chosen);
        acceptDialog(dialog);
    });
    panel.showDstWindow();
    QCOMPARE(filters, QStringList{filter});
    // The source field shows the bare file name, whereas the destination field shows the full
    // path.
    QCOMPARE(panel.findChild<QLineEdit *>("sourceField")->text(), name);
    QCOMPARE(panel.findChild<QLineEdit *>("destinationField")->text(), chosen);

    // A cancelled dialog keeps the choice.
    onModal<QFileDialog>([&](QFileDialog *dialog) { dialog->reject(); });
    panel.showDstWindow();
    QCOMPARE(panel.findChild<QLineEdit *>("destinationField")->text(), chosen);
}

void AppCopyTest::copyVideoStaysHidden()
{
    const QByteArray bytes = randomBytes(300000);
    QVERIFY(writeFile(path("clip.avi"), bytes));
    QVERIFY(QDir().mkpath(path("export")));
    // Replaces the folder set by init, so that the proposed path can only come from this setting
    // joined with the source's file name.
    VeridanCustom::setFolderLocation(path("export"));
    VeridanCopyWidget panel;
    QTRY_VERIFY(panel.isIdle());
    QSignalSpy finished(&panel, &VeridanCopyWidget::copyIsFinished);

    QStringList filters;
    QString proposed;
    // copyVideo brings up two dialogs in turn, this one and later the message box. Both handlers
    // are in place before the call, as the file dialog has to be answered within it.
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        filters = dialog->nameFilters();
        proposed = dialog->selectedFiles().value(0);
        acceptDialog(dialog);
    });
    QString message;
    onModal<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    panel.copyVideo(path("clip.avi"));
    QVERIFY(!panel.isVisible());
    // The call returns with the panel idle and hidden, so the end of the copy is awaited through
    // copyIsFinished and not through isIdle().
    QVERIFY(panel.isIdle());
    // This filter text differs from the one showDstWindow offers for the same kind of file, Video
    // (*.avi).
    QCOMPARE(filters, QStringList{"Videos(*.avi)"});
    QCOMPARE(proposed, path("export/clip.avi"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(message, path("clip.avi") + QStringLiteral(" is now exported to\n") + path("export/clip.avi"));
    QCOMPARE(readFile(path("export/clip.avi")), bytes);
    QVERIFY(!panel.isVisible());
}

// The application object is created here, which the panels need because they are widgets.
QTEST_MAIN(AppCopyTest)
#include "tst_appcopy.moc"
