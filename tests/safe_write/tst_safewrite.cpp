// Files the user keeps are replaced only by complete successors: a write that fails half
// way, a folder that cannot take the file and a process killed in the middle of a save all
// leave the previous file as it was.
#include "App/StartUp.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Platform/Files/SafeFileWriter.h"
#include "View/VeridanViewHandler.h"
#include "CountingShutter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QDir>
#include <QGraphicsTextItem>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The real window with a still picture and a table it can save.
class SaverWindow : public MainWindowCameraControls
{
public:
    // The shutter reports to plays, so no sound is needed. The folder is set last and so replaces
    // whatever the two calls before it left there.
    explicit SaverWindow(const QString &folder)
    {
        setShutterSound(std::make_unique<TestSupport::CountingShutter>(&plays));
        readSettings();
        initializeVeridanSoftware();
        sourceFolder = folder;
    }

    // Puts a picture on view without a camera. The scene is emptied first, so messages and
    // drawings of an earlier save go too, and its rectangle is set to the picture's size so that
    // one scene unit is one pixel.
    void showStill(const QImage &picture)
    {
        measurementScene->deleteScene();
        measurementScene->clear();
        measurementScene->addPixmap(QPixmap::fromImage(picture));
        measurementScene->setSceneRect(QRectF(QPointF(0, 0), picture.size()));
        measurementScene->storeBackground();
        imageView->setThisScene(measurementScene);
        imageWidth = picture.width();
        imageHeight = picture.height();
        viewMode = 1;
        currentScene = measurementScene;
    }

    // Row 3 becomes "L4", "Length", "0.375", "mm". The table takes ownership of the items, and
    // those it held in these cells are deleted.
    void fillTable(int rows)
    {
        measurementTable->setRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            const QStringList cells{QStringLiteral("L%1").arg(row + 1), QStringLiteral("Length"),
                                    QString::number(row * 0.125, 'f', 3), QStringLiteral("mm")};
            for (int column = 0; column < cells.size(); ++column)
                measurementTable->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        }
    }

    // Looks through the text items of the scene, hidden ones included; the cast passes over
    // pictures and drawings.
    bool sceneShows(const QString &text) const
    {
        for (QGraphicsItem *item : measurementScene->items()) {
            auto *shown = dynamic_cast<QGraphicsTextItem *>(item);
            if (shown && shown->toPlainText().contains(text))
                return true;
        }
        return false;
    }

    int plays = 0;
};

// Slow gradients with a little noise, so that the JPEG has a realistic size. Values wrap at 256:
// at x = 1024 the first channel starts again from 0 plus noise. Size and seed fix the whole
// picture, so a child started anew saves the same one.
QImage cameraLikePicture(const QSize &size, quint32 seed)
{
    QImage picture(size, QImage::Format_RGB888);
    QRandomGenerator noise(seed);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            line[3 * x] = uchar((x / 4 + noise.bounded(16)) & 0xff);
            line[3 * x + 1] = uchar((y / 4 + noise.bounded(16)) & 0xff);
            line[3 * x + 2] = uchar(((x + y) / 8) & 0xff);
        }
    }
    return picture;
}

// Gives an empty array when the file cannot be opened, so a lost file shows up as a difference
// from its earlier bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes directly, not through the writer under test. The QVERIFY leaves only this helper: the
// test is marked as failed, but its caller goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden files are listed because the writer's temporaries start with a dot; one left behind would
// otherwise go unnoticed.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Resets the write limit however the test ends.
struct WriteLimit
{
    // The limit is a static setting of SafeFileWriter, not of one writer. A QVERIFY that fails
    // returns from the test at once, so only a destructor is sure to lift it. The destructor sets
    // -1 rather than the earlier value, so nested limits would not be restored.
    explicit WriteLimit(qint64 bytes) { SafeFileWriter::setWriteLimitForTesting(bytes); }
    ~WriteLimit() { SafeFileWriter::setWriteLimitForTesting(-1); }
};

// Parent and child are the same program and share these words: the argument chooses the child's
// work, the line reports each finished save.
const char saveLoopArgument[] = "--save-loop";
const char savedLine[] = "picture saved";

// True once the child has reported a finished save; other output is passed over.
bool takeSavedLine(QProcess &child)
{
    // Only complete lines are read, and reading stops at the first match. A second report that has
    // already arrived stays in the process's buffer for the next call, so two saves take two
    // calls.
    while (child.canReadLine()) {
        if (child.readLine().trimmed() == savedLine)
            return true;
    }
    return false;
}
// A large picture makes a save last long enough for a kill to land inside it, and the row count is
// what the parent looks for in the surviving file.
const QSize largePicture(3840, 2160);
const int largeTableRows = 2000;

// The child of killedDuringSaveLeavesAWholePicture: F10 saves of the same picture under
// the same name until it is killed, a line on standard output after each.
int runSaveLoop(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    SaverWindow window(QString::fromLocal8Bit(argv[2]));
    window.showStill(cameraLikePicture(largePicture, 7));
    window.fillTable(largeTableRows);
    // The path has no extension; the save adds it, and the parent reads "picture.jpg".
    const QString path = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("picture"));
    for (;;) {
        // A failed save ends the child, which the parent sees as a loop that has ended.
        if (!window.saveImageWithMeasurements(path, QString(), true))
            return 1;
        std::printf("%s\n", savedLine);
        // Standard output to a pipe is buffered in blocks. Without the flush the parent would hear
        // of a save only many saves later, and its timing would be worthless.
        std::fflush(stdout);
    }
}

// The first argument of the small children, each followed by the folder: leave a save half done,
// save the file once, or clean the whole folder.
const char halfWriteArgument[] = "--half-write";
const char writeOnceArgument[] = "--write-once";
const char cleanFolderArgument[] = "--clean-folder";
const char halfWrittenLine[] = "half written";
const char keptName[] = "table.csv";

// A child of killedSaveIsCleanedUpByTheNextRun: starts a save of table.csv, writes a
// megabyte of it and waits to be killed, the temporary file half full.
int runHalfWrite(const QString &folder)
{
    SafeFileWriter writer(QDir(folder).filePath(QLatin1String(keptName)));
    if (!writer.open() || writer.device()->write(QByteArray(1 << 20, 'x')) != (1 << 20))
        return 1;
    std::printf("%s\n", halfWrittenLine);
    std::fflush(stdout);
    // The writer is still open and uncommitted here. SIGKILL runs no destructor, so the temporary
    // file stays; returning normally would let the writer remove it.
    std::getchar(); // the parent keeps standard input open until it kills
    return 2;
}

// The next run: a save of the same file, or the folder opened for writing.
int runNextSave(const QString &folder, bool wholeFolder)
{
    // A result of zero or more counts as success, even if nothing was removed; a negative one
    // becomes exit code 1.
    if (wholeFolder)
        return SafeFileWriter::removeStaleTemporariesIn(folder) >= 0 ? 0 : 1;
    return SafeFileWriter::writeFile(QDir(folder).filePath(QLatin1String(keptName)), "new table\n") ? 0 : 1;
}

// The exit code tells the parent how it went: 0 done, 1 the write or the cleaning failed, 2 the
// half write got past its wait, 3 not exactly one mode and one folder.
int runChild(const QStringList &arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("safe_write child"));
    if (arguments.size() != 2)
        return 3;
    if (arguments.first() == QLatin1String(halfWriteArgument))
        return runHalfWrite(arguments.at(1));
    return runNextSave(arguments.at(1), arguments.first() == QLatin1String(cleanFolderArgument));
}

} // namespace

// The failures come in three kinds: a write stopped by the limit set for testing, a folder that
// cannot hold the file, and a process killed during a save. The last needs child processes, which
// are this same program.
class SafeWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writerFailingHalfWayKeepsTheOldFile();
    void folderThatCannotHoldTheFileFails();
    void completeWriteReplaces();
    void failedSaveLeavesThePictureAndItsSideFile_data();
    void failedSaveLeavesThePictureAndItsSideFile();
    void killedDuringSaveLeavesAWholePicture();
    void killedSaveIsCleanedUpByTheNextRun_data();
    void killedSaveIsCleanedUpByTheNextRun();
};

void SafeWriteTest::initTestCase()
{
    // The save loop child does the same before it makes its window.
    installFontSubstitutions();
}

void SafeWriteTest::writerFailingHalfWayKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    const QByteArray previous("\"Tool\";\"Parameter\";\"Value\";\"Unit\";\n");
    writeBytes(path, previous);
    const QByteArray next(100000, 'x');

    // Half of 100000 bytes: the write starts well and fails at 50000, when part of the new file
    // already exists. Afterwards table.csv must be alone in the folder.
    WriteLimit limit(next.size() / 2);
    QString error;
    QVERIFY(!SafeFileWriter::writeFile(path, next, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), previous);
    QCOMPARE(filesIn(folder.path()), QStringList{"table.csv"});
}

void SafeWriteTest::folderThatCannotHoldTheFileFails()
{
    // A folder under a regular file can be neither made nor written, not even by root.
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("blocker")), "x");
    QString error;
    QVERIFY(!SafeFileWriter::writeFile(folder.filePath(QStringLiteral("blocker/a.txt")), "text", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(filesIn(folder.path()), QStringList{"blocker"});
}

void SafeWriteTest::completeWriteReplaces()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    writeBytes(path, "old");
    QVERIFY(SafeFileWriter::writeFile(path, "new text"));
    QCOMPARE(readAll(path), QByteArray("new text"));
    QCOMPARE(filesIn(folder.path()), QStringList{"notes.txt"});

    // A writer dropped before its commit changes nothing.
    {
        // Leaving the block without a commit must remove the temporary file and keep the finished
        // text from before.
        SafeFileWriter writer(path);
        QVERIFY(writer.open());
        writer.device()->write("unfinished");
    }
    QCOMPARE(readAll(path), QByteArray("new text"));
    QCOMPARE(filesIn(folder.path()), QStringList{"notes.txt"});
}

void SafeWriteTest::failedSaveLeavesThePictureAndItsSideFile_data()
{
    QTest::addColumn<bool>("withMeasurements");
    QTest::newRow("saved with measurements") << true;
    QTest::newRow("snapshot") << false;
}

void SafeWriteTest::failedSaveLeavesThePictureAndItsSideFile()
{
    QFETCH(bool, withMeasurements);
    QTemporaryDir folder;
    SaverWindow window(folder.path() + QLatin1Char('/'));
    window.showStill(cameraLikePicture(QSize(640, 480), 1));
    window.fillTable(50);
    const QString path = folder.filePath(QStringLiteral("picture"));
    // Both ways of saving go through one call, so each row checks the same promises. The path is
    // given without the ".jpg" that the save adds.
    const auto save = [&] {
        return withMeasurements ? window.saveImageWithMeasurements(path, QString(), true)
                                : window.saveImageWithoutMeasurements(path, true);
    };
    QVERIFY(save());
    const QString picture = path + QStringLiteral(".jpg");
    const QByteArray previous = readAll(picture);
    const QByteArray side("Magnification:\tPredefined 100x\n");
    // Written by hand beside the finished picture, to see that a failed save leaves the side file
    // alone as well.
    writeBytes(PictureMetadataBlock::sideFilePath(picture), side);
    const QStringList before = filesIn(folder.path());

    // Another seed gives other bytes, so a replaced picture could not pass for the old one. The
    // call also empties the scene, so a message found below cannot stem from the first save.
    window.showStill(cameraLikePicture(QSize(640, 480), 2));
    {
        // The new picture has the same size and kind of content as the old one, so half of the old
        // file's length stops it midway. The block lifts the limit before the files are examined.
        WriteLimit limit(previous.size() / 2);
        QVERIFY(!save());
    }

    QCOMPARE(readAll(picture), previous);
    QCOMPARE(readAll(PictureMetadataBlock::sideFilePath(picture)), side);
    QCOMPARE(filesIn(folder.path()), before);
    QVERIFY(window.sceneShows(QStringLiteral("Image could not be saved!")));
    QVERIFY(!window.sceneShows(QStringLiteral("Image Saved!")));
}

void SafeWriteTest::killedDuringSaveLeavesAWholePicture()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.jpg"));
    QImage reference;
    // A fixed seed repeats the same sequence of draws, but the moments still scale with the save
    // time measured on this machine.
    QRandomGenerator moments(23);
    int saveMs = 0;
    // The rounds share one folder, so each child also has to cope with what the kill before it
    // left there.
    for (int round = 0; round < 20; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(saveLoopArgument), folder.path()});
        QVERIFY(child.waitForStarted());
        // The first save of the round is whole; the kill falls somewhere into the next.
        // The macro checks its condition once more at the end: a line taken stays taken.
        bool saved = false;
        // A child that has died ends the wait too, so the check below can say so at once instead
        // of after two minutes.
        QTRY_VERIFY_WITH_TIMEOUT((saved = saved || takeSavedLine(child)) || child.state() != QProcess::Running,
                                 120000);
        QVERIFY2(child.state() == QProcess::Running, "the save loop ended");
        // Measured once, from the first reported save to the second, since start-up would distort
        // the first one.
        if (saveMs == 0) {
            QElapsedTimer clock;
            clock.start();
            bool second = false;
            QTRY_VERIFY_WITH_TIMEOUT(second = second || takeSavedLine(child), 120000);
            saveMs = int(clock.elapsed());
            qInfo() << "one save of the large picture takes" << saveMs << "ms";
        }
        // With a save of 400 ms the wait is 0 to 399 ms, so the kills spread over all stages of a
        // save. The lower bound of 1 keeps the range valid when the measured time is 0.
        QTest::qWait(int(moments.bounded(quint32(qMax(1, saveMs)))));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        QImageReader reader(picture);
        const QImage written = reader.read();
        QVERIFY2(!written.isNull(), qPrintable(reader.errorString()));
        // JPEG loses detail, so the file cannot be compared with the generated picture. The first
        // round's decoded picture serves as the reference, and a file cut short that still decodes
        // would differ from it.
        if (reference.isNull())
            reference = written;
        QCOMPARE(written, reference);
        PictureMetadataBlock::Entries entries;
        PictureMetadataBlock::loadPicture(picture, entries);
        // The table is stored with the picture, so it has to be whole too: all 2000 rows.
        QCOMPARE(PictureMetadataBlock::rowCount(entries), largeTableRows);
    }
}

void SafeWriteTest::killedSaveIsCleanedUpByTheNextRun_data()
{
    QTest::addColumn<bool>("wholeFolder");
    QTest::newRow("next save of the file") << false;
    QTest::newRow("folder opened") << true;
}

void SafeWriteTest::killedSaveIsCleanedUpByTheNextRun()
{
    QFETCH(bool, wholeFolder);
    QTemporaryDir folder;
    QTemporaryDir outside;
    const QString kept = folder.filePath(QLatin1String(keptName));
    writeBytes(kept, "old table\n");

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(halfWriteArgument), folder.path()});
    QVERIFY(child.waitForStarted());
    bool halfWritten = false;
    // Reading takes the output away, and the macro evaluates its condition again at the end, so
    // the flag has to remember a line already seen.
    QTRY_VERIFY_WITH_TIMEOUT((halfWritten = halfWritten || child.readAllStandardOutput().contains(halfWrittenLine))
                                 || child.state() != QProcess::Running,
                             60000);
    QVERIFY2(child.state() == QProcess::Running, "the half write ended");
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    const QStringList left = QDir(folder.path()).entryList({QStringLiteral(".table.csv.veridan-*")}, QDir::Files | QDir::Hidden);
    // Exactly one temporary, holding at least the 1048576 bytes written, shows that the kill
    // really left something to clean up.
    QCOMPARE(left.size(), 1);
    QVERIFY(QFileInfo(folder.filePath(left.first())).size() >= (1 << 20));

    // Names that only look alike, another file's temporary and a link stay or go by the rule.
    const QStringList alike{QStringLiteral(".table.csv.veridan-zzzzzz"), QStringLiteral(".table.csv.veridan-12345"),
                            QStringLiteral("table.csv.veridan-123456"), QStringLiteral(".table.csv.veridan-1234567"),
                            QStringLiteral(".table.csv.veridan-ABCDEF")};
    // Each name misses the form in one point: letters beyond f, five characters, no leading dot,
    // seven characters, capitals. All of them must survive both kinds of cleaning.
    for (const QString &name : alike)
        writeBytes(folder.filePath(name), "not ours");
    // A correct temporary name, but of another file: saving table.csv must leave it, cleaning the
    // whole folder must take it.
    const QString other = QStringLiteral(".other.csv.veridan-abc123");
    writeBytes(folder.filePath(other), "another file's temporary");
    const QString target = outside.filePath(QStringLiteral("elsewhere"));
    writeBytes(target, "outside");
    // The name has the right form, but it is a link; it must stay, and the file it points to
    // outside the folder must not be touched.
    const QString link = QStringLiteral(".table.csv.veridan-0000aa");
    QVERIFY(QFile::link(target, folder.filePath(link)));

    QProcess next;
    next.setProcessChannelMode(QProcess::ForwardedChannels);
    next.start(QCoreApplication::applicationFilePath(),
               {QString::fromLatin1(wholeFolder ? cleanFolderArgument : writeOnceArgument), folder.path()});
    QVERIFY(next.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(next.exitStatus(), QProcess::NormalExit);
    QCOMPARE(next.exitCode(), 0);

    // The killed child's temporary is missing from this list, as it must go in both rows.
    QStringList expected = alike;
    expected << QLatin1String(keptName) << link;
    if (!wholeFolder)
        expected << other;
    expected.sort();
    // QDir::System also lists a link whose target is gone, so a damaged target would not hide the
    // link. Both lists are sorted the same way, so the order of the listing does not matter.
    QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    files.sort();
    QCOMPARE(files, expected);
    QFile table(kept);
    QVERIFY(table.open(QIODevice::ReadOnly));
    // Cleaning the folder removes temporaries only and keeps the old table; the save puts the new
    // one in its place.
    QCOMPARE(table.readAll(), QByteArray(wholeFolder ? "old table\n" : "new table\n"));
    QFile elsewhere(target);
    QVERIFY(elsewhere.open(QIODevice::ReadOnly));
    QCOMPARE(elsewhere.readAll(), QByteArray("outside"));

    // This run's own temporaries are never taken: one made now stays.
    const QString fresh = folder.filePath(QStringLiteral(".table.csv.veridan-00beef"));
    writeBytes(fresh, "a save of this run");
    // The name has the right form, so only its belonging to the present run can spare it. The
    // result counts removed files.
    QCOMPARE(SafeFileWriter::removeStaleTemporariesIn(folder.path()), 0);
    QVERIFY(QFileInfo::exists(fresh));
}

// A process may hold only one application object, so the children are picked out before the test's
// own is made. The two file children need no windows and use QCoreApplication; the save loop
// creates its QApplication itself.
int main(int argc, char **argv)
{
    if (argc == 3
        && (qstrcmp(argv[1], halfWriteArgument) == 0 || qstrcmp(argv[1], writeOnceArgument) == 0
            || qstrcmp(argv[1], cleanFolderArgument) == 0)) {
        QCoreApplication app(argc, argv);
        return runChild({QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])});
    }
    if (argc == 3 && qstrcmp(argv[1], saveLoopArgument) == 0)
        return runSaveLoop(argc, argv);
    QApplication app(argc, argv);
    SafeWriteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safewrite.moc"
