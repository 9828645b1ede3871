// Recordings and sounds leaving the main window: a finished video into the open case's
// database and examination folder, a microphone recording into the work folder, and the
// strip's recordings copied through the copy panel. The stored video is read back with ffprobe.
#include "App/ExaminationController.h"
#include "App/Logger.h"
#include "App/VeridanCopyWidget.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"

#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>

#include <memory>

using namespace TestSupport;

namespace {

// The open case the window talks to in these tests. It writes nothing to disk: it notes what it is
// asked to store and answers with whatever the test has put into accept. The fields are public so
// that a test can set them before the call and read them after it.
class FakeExamination : public ExaminationController
{
public:
    bool isExaminationSigned() const override { return false; }
    QString fileNameStem() const override { return QStringLiteral("P1 R2"); }
    QString examinationFolder() const override { return folder; }
    void saveFile(const QString &, const QString &, bool) override {}
    // The request is recorded before the answer is given, so a refused file appears in stored too.
    // storedBytes keeps the data of the latest call alone, while stored grows with each call.
    bool saveFile(const QString &fileName, const QByteArray &data) override
    {
        stored << fileName;
        storedBytes = data;
        return accept;
    }
    bool deleteFile(const QString &) override { return true; }
    void removeFolderThumbnail(const QString &) override {}
    QString databaseSettingsGroup() const override { return group; }
    QWidget *widget() override { return nullptr; }

    QString folder;
    // An empty group stands for a case without a current database; videoCopySource() relies on
    // this.
    QString group;
    bool accept = true;
    QStringList stored;
    QByteArray storedBytes;
};

// Gives the tests access to protected parts of the window and replaces the question for a sound
// file with a prepared answer, so that no dialog has to be operated.
class RecordingWindow : public MainWindowCameraControls
{
public:
    void stopLoading() { loadTimer->stop(); }
    // Sets the controller and the open flag together, so the two cannot disagree. Passing nullptr
    // closes the case. The examination stays the property of the caller and has to outlive its use
    // by the window.
    void openCase(FakeExamination *examination)
    {
        setExaminationController(examination);
        capiCaseOpen = examination != nullptr;
    }
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    PicturesWidget *strip() const { return pictureStrip; }
    // Returns at once with soundChoice; an empty string has the meaning of a cancelled dialog. The
    // proposed names are kept, so a test can tell that the question was asked, how often and for
    // which file.
    QString chooseSoundFile(const QString &name) override
    {
        soundDialogs << name;
        return soundChoice;
    }
    QStringList soundDialogs;
    QString soundChoice;
};

using TestSupport::mainStore;

// A missing file and an empty one both give an empty array. Comparing with non-empty bytes
// therefore also proves that the file exists, and the function can be polled while a copy is still
// under way.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The check macros return from this helper, not from the test that called it: after a failure the
// test is marked as failed but runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Reads the whole log again on each call, which is what lets callers poll it. A log that cannot be
// opened gives the same empty list as a log without a match.
QStringList logLinesWith(const QString &text)
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(text))
            found << line;
    }
    return found;
}

// Waits until everything logged so far is in the file.
void flushLog()
{
    // A fresh UUID cannot match the marker of an earlier call, so finding it means that this very
    // entry has arrived.
    const QString marker = QUuid::createUuid().toString();
    Logger::getInstance().Log(marker, "RecordingsSavingTest", __LINE__);
    QTRY_VERIFY_WITH_TIMEOUT(!logLinesWith(marker).isEmpty(), 10000);
}

// A small synthetic AVI made by ffmpeg; empty when ffmpeg is not installed.
QByteArray syntheticAvi(const QString &folder)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QByteArray();
    const QString path = folder + "/synthetic.avi";
    QProcess process;
    // One second at ten frames per second keeps the file small. The codec and the 64x48 size are
    // the values ffprobe has to report in recordingStoredThenWrittenToTheExamination(), so they
    // change together.
    process.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", "1",
                           "-c:v", "mjpeg", path});
    // If ffmpeg leaves no file behind, readAll() gives an empty array and the caller goes on as if
    // ffmpeg were not installed.
    process.waitForFinished(60000);
    const QByteArray bytes = readAll(path);
    QFile::remove(path);
    return bytes;
}

// A folder nothing can be written to, also for root: one below a regular file.
QString unwritableFolder(const QString &base)
{
    writeBytes(base + "/blocker", "x");
    return base + "/blocker/inside/";
}

} // namespace

// Each test gets its own temporary tree with a work folder, a database with its Videos folder and
// an examination folder, plus a new window. The folder strings end with "/" so that a file name
// can be appended directly; database does not.
class RecordingsSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordingWithoutCaseDoesNothing();
    void recordingStoredThenWrittenToTheExamination();
    void refusedRecordingWritesNothing();
    void unreadableRecordingIsLogged();
    void oversizedRecordingStaysWhereItIs();
    void soundIntoWorkFolderNeverReplaces();
    void soundIntoUnwritableFolderAsksForAnotherPlace_data();
    void soundIntoUnwritableFolderAsksForAnotherPlace();
    void videoCopySource_data();
    void videoCopySource();
    void soundCopyThroughThePanel();

private:
    void makeWindow();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<RecordingWindow> window;
    // Declared after window, so it would be destroyed before it. cleanup() resets the window
    // first, which keeps the window from outliving the examination it points to.
    FakeExamination examination;
    QString work;
    QString videos;
    QString examinationFolder;
    QString database;
};

// Runs before each test and each data row. The store is emptied first so that no setting carries
// over, and the folders exist before the window is built on them.
void RecordingsSavingTest::init()
{
    mainStore()->clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    work = dir->path() + "/work/";
    database = dir->path() + "/database";
    videos = database + "/Videos/";
    examinationFolder = dir->path() + "/examination/";
    for (const QString &folder : {work, videos, examinationFolder})
        QVERIFY(QDir().mkpath(folder));
    // Assigning a new object brings accept back to true and empties group and the recorded calls.
    examination = FakeExamination();
    examination.folder = examinationFolder;
    makeWindow();
}

// The order matters: the window goes first, then objects waiting in deleteLater() are really
// deleted, and the folder is removed when nothing of the window is left to use it.
void RecordingsSavingTest::cleanup()
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dir.reset();
}

void RecordingsSavingTest::makeWindow()
{
    // Stored before the window is constructed, so every later step that reads the setting finds
    // the temporary work folder.
    mainStore()->setValue("VeridanMainWindow/folder", work);
    window = std::make_unique<RecordingWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    window->stopLoading();
    window->resize(1200, 800);
    window->show();
}

// Covers a window that never had a case and one whose case was closed again. The second name does
// not exist, so an attempt to read it would leave an error line like the one in
// unreadableRecordingIsLogged().
void RecordingsSavingTest::recordingWithoutCaseDoesNothing()
{
    writeBytes(videos + "P1 R2 20260101_101010.avi", "video");
    flushLog();
    window->recordingDone(videos, "P1 R2 20260101_101010.avi");
    window->openCase(&examination);
    window->openCase(nullptr);
    window->recordingDone(videos, "missing.avi");
    // A missing line proves something only after the log has caught up. init() does not empty the
    // log, so this test has to stay declared before unreadableRecordingIsLogged(), which produces
    // a matching line; Qt Test runs the slots in declaration order.
    flushLog();
    QVERIFY(logLinesWith("DEZMainWindow::recordingDone").isEmpty());
    QVERIFY(examination.stored.isEmpty());
    QVERIFY(QDir(examinationFolder).isEmpty());
}

void RecordingsSavingTest::recordingStoredThenWrittenToTheExamination()
{
    QByteArray avi = syntheticAvi(dir->path());
    const bool realVideo = !avi.isEmpty();
    // Without ffmpeg a bare header is enough for the storing checks. Its length of 16 is given
    // explicitly because the text contains zero bytes: 4 for RIFF, 4 zeros and 8 for the rest.
    // Without it the array would end after RIFF.
    if (!realVideo)
        avi = QByteArray("RIFF\0\0\0\0AVI LIST", 16);
    const QString name = "P1 R2 20260101_101010.avi";
    writeBytes(videos + name, avi);
    window->openCase(&examination);
    MessageBoxWatcher boxes;
    // As the recording control hands it over: the folder followed by "/".
    window->recordingDone(videos, name);
    QCOMPARE(examination.stored, QStringList{name});
    QCOMPARE(examination.storedBytes, avi);
    QCOMPARE(readAll(examinationFolder + name), avi);
    QCOMPARE(readAll(videos + name), avi); // the source stays
    // Runs the event loop for a moment, so that a message box opened with a delay would be seen
    // too.
    QTest::qWait(50);
    QVERIFY(boxes.seen.isEmpty());
    // The skip comes after the byte comparisons, so these count on machines without ffmpeg as
    // well.
    if (!realVideo)
        QSKIP("ffmpeg is not installed");
    QProcess probe;
    // Selects the first video stream; p=0 drops the section name from the CSV line, which leaves
    // just the three values compared below.
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=codec_name,width,height",
                            "-of", "csv=p=0", examinationFolder + name});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QString("mjpeg,64,48"));
}

// The database is asked first, and its refusal also keeps the file out of the examination folder.
// The recording stays in Videos and a single message names it, so the user can still find it.
void RecordingsSavingTest::refusedRecordingWritesNothing()
{
    const QString name = "P1 R2 20260101_101011.avi";
    writeBytes(videos + name, "video bytes");
    examination.accept = false;
    window->openCase(&examination);
    MessageBoxWatcher boxes;
    window->recordingDone(videos, name);
    QCOMPARE(examination.stored, QStringList{name});
    QVERIFY(!QFile::exists(examinationFolder + name));
    QCOMPARE(readAll(videos + name), QByteArray("video bytes"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(name), qPrintable(boxes.texts.first()));
}

void RecordingsSavingTest::unreadableRecordingIsLogged()
{
    window->openCase(&examination);
    window->recordingDone(videos, "gone.avi");
    // videos already ends with "/" and the logged text adds another, so the expected path contains
    // "Videos//gone.avi". The line is polled for because the log is written with a delay.
    const QString line = "ERROR: Failed to open the file " + videos + "/gone.avi.";
    QTRY_VERIFY_WITH_TIMEOUT(!logLinesWith(line).isEmpty(), 10000);
    QVERIFY(logLinesWith(line).first().contains("DEZMainWindow::recordingDone"));
    QVERIFY(examination.stored.isEmpty());
    QVERIFY(QDir(examinationFolder).isEmpty());
}

void RecordingsSavingTest::oversizedRecordingStaysWhereItIs()
{
    // A sparse file: its size is past the limit, its blocks on disk are few.
    const QString name = "P1 R2 huge.avi";
    {
        // The inner block closes the file before its size and blocks are examined. Growing it to
        // one byte past the limit without writing data is what makes it sparse.
        QFile file(videos + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(ExaminationController::maxStoredFileBytes + 1));
    }
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(videos + name).constData(), &info), 0);
    // st_blocks counts units of 512 bytes. More than 16 MiB really allocated means that the file
    // system filled the file, so it is deleted at once and the test is skipped.
    if (qint64(info.st_blocks) * 512 > 16 * 1024 * 1024) {
        QFile::remove(videos + name);
        QSKIP("the file system keeps no sparse files");
    }
    window->openCase(&examination);
    MessageBoxWatcher boxes;
    window->recordingDone(videos, name);
    QVERIFY(examination.stored.isEmpty());
    QVERIFY(!QFile::exists(examinationFolder + name));
    QCOMPARE(QFileInfo(videos + name).size(), ExaminationController::maxStoredFileBytes + 1);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(name));
    // The message shows the folder in cleaned form: cleanPath() drops the trailing "/" of videos.
    QVERIFY(boxes.texts.first().contains(QDir::toNativeSeparators(QDir::cleanPath(videos))));
}

// Names are numbered upwards until one is free: s.wav and s (2).wav are taken, so the third sound
// becomes s (3).wav and the two older files keep their bytes.
void RecordingsSavingTest::soundIntoWorkFolderNeverReplaces()
{
    writeBytes(work + "s.wav", "first");
    writeBytes(work + "s (2).wav", "second");
    // Also while a case is open: sound goes to the work folder.
    window->openCase(&examination);
    window->saveAudio("s.wav", "third");
    QCOMPARE(readAll(work + "s.wav"), QByteArray("first"));
    QCOMPARE(readAll(work + "s (2).wav"), QByteArray("second"));
    QCOMPARE(readAll(work + "s (3).wav"), QByteArray("third"));
    QVERIFY(QDir(examinationFolder).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!window->strip()->findItems("s (3).wav", Qt::MatchExactly).isEmpty(), 20000);
    QVERIFY(window->soundDialogs.isEmpty());
}

void RecordingsSavingTest::soundIntoUnwritableFolderAsksForAnotherPlace_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("another place") << true;
    QTest::newRow("cancelled") << false;
}

// The failed write gives one message, then one question that proposes the same file name. With a
// chosen path the bytes land there; after a cancel no file appears.
void RecordingsSavingTest::soundIntoUnwritableFolderAsksForAnotherPlace()
{
    QFETCH(bool, choose);
    const QString locked = unwritableFolder(dir->path());
    window->setWorkFolder(locked);
    const QString elsewhere = dir->path() + "/elsewhere.wav";
    window->soundChoice = choose ? elsewhere : QString();
    MessageBoxWatcher boxes;
    window->saveAudio("16122026101010.wav", "RIFF sound");
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains("16122026101010.wav"));
    QCOMPARE(window->soundDialogs, QStringList{"16122026101010.wav"});
    QCOMPARE(QFile::exists(elsewhere), choose);
    if (choose)
        QCOMPARE(readAll(elsewhere), QByteArray("RIFF sound"));
}

// Without a case the work folder is the source, even if a group is set. With a case it is the
// database's Videos folder when a group is current, otherwise the examination folder. A name with
// two suffixes, such as my.clip.avi, comes from the examination folder although Videos holds the
// same name.
void RecordingsSavingTest::videoCopySource_data()
{
    QTest::addColumn<bool>("caseOpen");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("two suffixes, work folder") << false << "" << "my.clip.avi" << QByteArray("work");
    QTest::newRow("two suffixes, examination") << true << "Capillaroscopy" << "my.clip.avi" << QByteArray("examination");
    QTest::newRow("case open") << true << "Capillaroscopy" << "v.avi" << QByteArray("database videos");
    QTest::newRow("no database current") << true << "" << "v.avi" << QByteArray("examination");
    QTest::newRow("no case open") << false << "Capillaroscopy" << "v.avi" << QByteArray("work");
}

void RecordingsSavingTest::videoCopySource()
{
    QFETCH(bool, caseOpen);
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    mainStore()->setValue("Capillaroscopy/databaseDir", database);
    examination.group = group;
    // The same name exists in all three places with different bytes, so the content of the copy
    // tells which one was read.
    writeBytes(work + name, "work");
    writeBytes(examinationFolder + name, "examination");
    writeBytes(videos + name, "database videos");
    if (caseOpen)
        window->openCase(&examination);
    const QString target = dir->path() + "/copy.avi";
    // Registered before saveVideoAs(), because the modal dialog holds up that call until somebody
    // answers it.
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(target);
        acceptDialog(dialog);
    });
    MessageBoxWatcher boxes;
    window->saveVideoAs(name);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(target), expected, 20000);
}

void RecordingsSavingTest::soundCopyThroughThePanel()
{
    writeBytes(work + "s.wav", "sound bytes");
    window->saveAudioAs("s.wav");
    VeridanCopyWidget *panel = nullptr;
    // saveAudioAs() hands back no pointer, so the panel is looked up among the top-level windows;
    // hidden ones are passed over.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *found = qobject_cast<VeridanCopyWidget *>(widget);
        if (found && found->isVisible())
            panel = found;
    }
    QVERIFY(panel);
    QCOMPARE(panel->windowTitle(), QString("Copy File"));
    const QString target = dir->path() + "/copied.wav";
    QPushButton *browse = nullptr;
    QPushButton *copy = nullptr;
    // The buttons are recognized by their visible text, so a changed caption makes the check below
    // fail.
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        if (button->text() == "...")
            browse = button;
        else if (button->text() == "Copy")
            copy = button;
    }
    QVERIFY(browse && copy);
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(target);
        acceptDialog(dialog);
    });
    QTest::mouseClick(browse, Qt::LeftButton);
    MessageBoxWatcher boxes;
    QTest::mouseClick(copy, Qt::LeftButton);
    // The copy may finish after the click has returned, so the target is polled.
    QTRY_COMPARE_WITH_TIMEOUT(readAll(target), QByteArray("sound bytes"), 20000);
}

QTEST_MAIN(RecordingsSavingTest)
#include "tst_recordingssaving.moc"
