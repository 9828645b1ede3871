// The examination data interface over a real encrypted database: stores, deletions, flag
// carry, files written out into the temp folder, and what may never leave that folder.
#include "DatabaseTestSupport.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZTempFolder.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

using namespace DatabaseTest;

namespace {

const QString r5 = QStringLiteral("R5");

// The same format and colour give the same bytes, so a test can call this again to get the content
// it expects in a file.
QByteArray pictureBytes(const char *format, Qt::GlobalColor colour)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// One second of 16-bit mono silence at 44.1 kHz with its 44-byte header.
QByteArray wavBytes()
{
    // 44100 samples of 2 bytes each make 88200 bytes of sound, and 88244 with the header.
    const quint32 dataSize = 44100 * 2;
    QByteArray wav;
    // RIFF numbers are little-endian: the lowest byte goes first, so 88200 (hex 15888) is written
    // as 88 58 01 00.
    auto put32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xff)); };
    auto put16 = [&wav](quint16 v) { wav.append(char(v & 0xff)); wav.append(char(v >> 8)); };
    wav.append("RIFF");
    // This size counts what follows the field itself: 36 remaining header bytes plus the data,
    // here 88236.
    put32(36 + dataSize);
    wav.append("WAVEfmt ");
    // The 16-byte format chunk: PCM, one channel, sample rate, bytes per second (44100 x 2), bytes
    // per sample frame, bits per sample. These must agree with each other and with dataSize.
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    put32(44100 * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(dataSize);
    wav.append(QByteArray(int(dataSize), '\0'));
    return wav;
}

// Every file and link below folder, except those below skipped.
QStringList treeBelow(const QString &folder, const QString &skipped)
{
    QStringList paths;
    // Hidden and System make dot files and links that point nowhere show up too, so a stray file
    // can't go unnoticed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // SQLite creates and removes its journal files on its own, and they would make two
        // otherwise equal listings differ.
        if (!path.startsWith(skipped) && !path.endsWith(QLatin1String("-journal")))
            paths.append(path);
    }
    // The iterator promises no order, and the callers compare whole lists.
    paths.sort();
    return paths;
}

// Gives an empty text if the log can't be opened. A check that something is not in the log
// therefore needs a line known to be there first.
QString readLog()
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Runs each test function and each data row on a new encrypted database with one patient. Tests
// change the data through the viewer and check it through the database, or the other way round.
class CapiDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tempFolderIsPrivate();
    void tempFolderRefusesALink();
    void cleanFilesRefusesAReplacedFolder();

    void openCaseReadsPatientAndExaminations();
    void openCaseLogsNoPersonalData();
    void caseWithoutExaminationsGetsOne();
    void caseFileCount();

    void signedExaminationRefusesEveryStore();
    void storeKeepsFollowUpFlags_data();
    void storeKeepsFollowUpFlags();
    void newExaminationCarriesFollowUp();
    void newExaminationOfTheSameMinuteCarriesNothing();

    void deletingLastFileDropsItsFlag_data();
    void deletingLastFileDropsItsFlag();
    void deleteResultTellsTheKind_data();
    void deleteResultTellsTheKind();
    void deletingAVideo_data();
    void deletingAVideo();
    void signedExaminationRefusesChanges();

    void getFilesWritesTheFinger();
    void getAllFilesWritesTheCase();
    void plantedNamesStayOutOfTheFolder_data();
    void plantedNamesStayOutOfTheFolder();
    void viewerLeavesNoDecryptedFiles();

    void signingCannotBeUndoneByNotes();
    void setExaminationReadsSigned();
    void pictureWithItsText();

private:
    DEZDatabase *db() const { return t->database.get(); }
    QString examination(int i) const { return examinations.at(i); } // 0 newest
    // Stores through the database class. The parameters are in a different order from the list it
    // passes on.
    void addFile(const QString &date, const QString &finger, const QString &name, const QByteArray &data);
    // Inserts by plain SQL past the database class, so a name or content lands in the table just
    // as given.
    void plantRow(const QString &date, const QString &finger, const QString &name, const QByteArray &data);
    QStringList tempFiles() const;
    // Relies on databaseFolder ending with a slash.
    QString videosFolder() const { return databaseFolder + QStringLiteral("Videos"); }

    QString databaseFolder;
    QString temp;
    int caseId = -1;
    // Filled from the database with the newest first, so index 2 is the oldest examination and
    // index 1 the one without files.
    QStringList examinations;
    std::unique_ptr<TestDatabase> t;
    // Declared after the database it points to, and so destroyed before it.
    std::unique_ptr<DEZDataViewer> viewer;
    int run = 0;
};

void CapiDataTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    Logger::getInstance().Log("capi_data starts", "CapiDataTest", __LINE__);
}

// One patient with three examinations holding 3, 0 and 2 files (oldest to newest).
void CapiDataTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("databases-%1/").arg(++run));
    QVERIFY(QDir().mkpath(databaseFolder));
    // Only a video below this folder may be deleted together with its row, see deletingAVideo.
    QVERIFY(QDir().mkpath(videosFolder()));
    useDatabase(databaseFolder, QStringLiteral("Examinations"));
    t = openTestDatabase();
    QVERIFY(t);
    caseId = db()->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                            QStringLiteral("02-07-1961")});
    QVERIFY(caseId > 0);
    // Examinations are named by date and minute, so the clock moves on by one minute each time:
    // 14.07, 14.08, 14.09. With a clock that stood still they would share one name.
    for (int minute = 0; minute < 3; ++minute) {
        t->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7 + minute)));
        QVERIFY(!db()->addExamination(caseId).isEmpty());
    }
    // From here the clock stands at 15:00, later than all three, so an examination added by a test
    // comes first in the list and has a known name.
    t->setClock(QDateTime(QDate(2024, 3, 5), QTime(15, 0)));
    examinations = db()->getPatientCases(caseId);
    QCOMPARE(examinations.size(), 3);
    addFile(examination(2), r5, QStringLiteral("AB R5-A one.jpg"), pictureBytes("JPG", Qt::red));
    addFile(examination(2), r5, QStringLiteral("AB R5-A two.png"), pictureBytes("PNG", Qt::green));
    addFile(examination(2), QStringLiteral("L3"), QStringLiteral("sound.wav"), wavBytes());
    addFile(examination(0), r5, QStringLiteral("AB R5-A three.jpg"), pictureBytes("JPG", Qt::blue));
    addFile(examination(0), r5, QStringLiteral("AB R5-A four.jpg"), pictureBytes("JPG", Qt::yellow));

    temp = createTempfolderPath(QStringLiteral("Capillaroscopy"));
    QVERIFY(!temp.isEmpty());
    // The temp folder path is the same for each test; a new viewer empties it, so nothing carries
    // over.
    viewer = std::make_unique<DEZDataViewer>(db(), temp);
    viewer->openCase(caseId);
    viewer->openExamination(viewer->getCurrentExamination());
}

void CapiDataTest::cleanup()
{
    // The viewer uses the database and removes its written files when destroyed, so it goes first.
    // The folder is deleted once the database is closed.
    viewer.reset();
    t.reset();
    QDir(databaseFolder).removeRecursively();
}

void CapiDataTest::addFile(const QString &date, const QString &finger, const QString &name, const QByteArray &data)
{
    // The order is name, date, finger. All three are strings, so a swap would compile and store
    // the row in the wrong place.
    QVERIFY(db()->writeFileToDatabase(caseId, {name, date, finger}, data));
}

void CapiDataTest::plantRow(const QString &date, const QString &finger, const QString &name, const QByteArray &data)
{
    QSqlQuery query(db()->currentConnection());
    // The new id is one above the highest in the table, which works because init has already
    // stored five files.
    query.prepare(QStringLiteral("INSERT INTO files(id,caseId,examinationDate,finger,fileName,data) "
                                 "VALUES((SELECT max(id) FROM files) + 1, ?, ?, ?, ?, ?)"));
    query.addBindValue(caseId);
    query.addBindValue(date);
    query.addBindValue(finger);
    query.addBindValue(name);
    query.addBindValue(data);
    QVERIFY(query.exec());
}

QStringList CapiDataTest::tempFiles() const
{
    // Lists files but no folders, so the folder a test creates inside temp doesn't change the
    // count. Hidden files and dead links are included.
    QStringList names = QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

void CapiDataTest::tempFolderIsPrivate()
{
    // The trailing slash is part of the contract: the tests append file names to this path
    // directly.
    QVERIFY(temp.endsWith(QLatin1String("/Capillaroscopy/")));
    QVERIFY(temp.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    QProcess stat;
    // Asks the system's stat for the octal mode, which shows the group bits as well; 700 means
    // access for the owner alone.
    stat.start(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a"), temp});
    QVERIFY(stat.waitForFinished());
    QCOMPARE(stat.readAllStandardOutput().trimmed(), QByteArray("700"));

    // A folder left readable by others is closed again.
    QVERIFY(QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                            | QFile::ExeOther));
    // An existing folder is taken over under the same path, but its permissions are tightened
    // again.
    QCOMPARE(createTempfolderPath(QStringLiteral("Capillaroscopy")), temp);
    QCOMPARE(QFileInfo(temp).permissions() & (QFile::ReadOther | QFile::ExeOther), QFile::Permissions());
    // A name that climbs out of the cache folder yields an empty path, not a folder somewhere
    // else.
    QVERIFY(createTempfolderPath(QStringLiteral("../elsewhere")).isEmpty());
}

void CapiDataTest::tempFolderRefusesALink()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString target = QDir::home().filePath(QStringLiteral("planted-target"));
    QVERIFY(QDir().mkpath(target));
    // A link with the wanted name already points to a real folder. Following it would put
    // decrypted files there, so the call has to return an empty path.
    QVERIFY(QFile::link(target, cache + QStringLiteral("/Planted")));
    QVERIFY(createTempfolderPath(QStringLiteral("Planted")).isEmpty());
    QFile::remove(cache + QStringLiteral("/Planted"));
}

void CapiDataTest::cleanFilesRefusesAReplacedFolder()
{
    // Writes the two R5 pictures of the newest examination, so that there is something to lose
    // below.
    viewer->getFiles();
    QCOMPARE(tempFiles().size(), 2);
    // With an empty folder path cleanFiles has to return false; there is no folder it could mean.
    QVERIFY(!DEZDataViewer(db(), QString()).cleanFiles());

    // The folder moved away and a link put in its place: the files it points at stay.
    const QString moved = QDir::home().filePath(QStringLiteral("moved-away"));
    // The path without its final slash, as the folder entry itself is renamed and then replaced by
    // a link of the same name.
    const QString folder = temp.chopped(1);
    QVERIFY(QDir().rename(folder, moved));
    QVERIFY(QFile::link(moved, folder));
    QVERIFY(!viewer->cleanFiles());
    QCOMPARE(QDir(moved).entryList(QDir::Files).size(), 2);
    // Removes the link, not its target. The real folder is then moved back, so the viewer finds it
    // again when cleanup destroys it.
    QFile::remove(folder);
    QVERIFY(QDir().rename(moved, folder));
}

void CapiDataTest::openCaseReadsPatientAndExaminations()
{
    QCOMPARE(viewer->getCaseId(), caseId);
    QCOMPARE(viewer->getFirstName(), QStringLiteral("Anna"));
    QCOMPARE(viewer->getLastName(), QStringLiteral("Berg"));
    QCOMPARE(viewer->getIdNumber(), QStringLiteral("12345"));
    QCOMPARE(viewer->getBirthDate(), QStringLiteral("02-07-1961"));
    QCOMPARE(viewer->getExaminations(), examinations);
    // Opening a case selects its newest examination and the finger R5, which the tests below take
    // for granted.
    QCOMPARE(viewer->getCurrentExamination(), examination(0));
    QCOMPARE(viewer->getCurrentFinger(), r5);
    QCOMPARE(viewer->moduleName(), QStringLiteral("Capillaroscopy"));
}

void CapiDataTest::openCaseLogsNoPersonalData()
{
    const QString line = QStringLiteral("DEZDataViewer::openCase case %1, examination %2").arg(caseId).arg(examination(0));
    // Waits for the line instead of reading once, as it may reach the file later. It also proves
    // that the log has content before the checks for absent names begin.
    QTRY_VERIFY(readLog().contains(line));
    const QString log = readLog();
    QVERIFY(!log.contains(QLatin1String("Anna")));
    QVERIFY(!log.contains(QLatin1String("Berg")));
    QVERIFY(!log.contains(QLatin1String("12345")));
    QVERIFY(!log.contains(QLatin1String("02-07-1961")));
}

void CapiDataTest::caseWithoutExaminationsGetsOne()
{
    const int empty = db()->addCase({QStringLiteral("Carl"), QStringLiteral("Dahl"), QStringLiteral("777"),
                                     QStringLiteral("01-01-1990")});
    // Opening a case without examinations adds one, so the viewer has a current examination to
    // work on.
    viewer->openCase(empty);
    QCOMPARE(viewer->getExaminations().size(), 1);
    // The name is day, month and year, six spaces, then hour and minute with a dot; the 15.00
    // comes from the clock set in init.
    QCOMPARE(viewer->getCurrentExamination(), QStringLiteral("05-03-2024      15.00"));
    QCOMPARE(db()->getPatientCases(empty), viewer->getExaminations());
}

void CapiDataTest::caseFileCount()
{
    // Counts over all examinations and fingers of the case: 3 + 0 + 2 = 5.
    QCOMPARE(viewer->getCaseFileCount(), 5);
}

void CapiDataTest::signedExaminationRefusesEveryStore()
{
    // Signed in the database behind the viewer's back; the viewer learns of it when the
    // examination is opened on the next line.
    QVERIFY(db()->writeNotes(caseId, examination(1), {QStringLiteral("n")}, {true}));
    viewer->openExamination(examination(1));
    QVERIFY(viewer->isSigned());
    QTemporaryFile picture(QDir::home().filePath(QStringLiteral("XXXXXX.jpg")));
    QVERIFY(picture.open());
    picture.write(pictureBytes("JPG", Qt::gray));
    // Closing writes the bytes out; the file itself stays until the object is destroyed, so its
    // path can be used below.
    picture.close();

    // Covers both ways in, bytes and path. The results are collected first so that one wrong
    // answer doesn't keep the other stores from being tried.
    const QList<int> results{viewer->saveFileWithData(QStringLiteral("a.jpg"), pictureBytes("JPG", Qt::red)),
                             viewer->saveFileFromPath(QStringLiteral("b.jpg"), picture.fileName()),
                             viewer->saveFileWithData(QStringLiteral("c.wav"), wavBytes()),
                             viewer->saveFileFromPath(QStringLiteral("d.jpg"), picture.fileName())};
    // 2 is the answer for a signed examination; a successful store gives 3.
    QCOMPARE(results, (QList<int>{2, 2, 2, 2}));
    QVERIFY(db()->getFileNames(caseId, examination(1)).isEmpty());
    // A refused store must not leave a flag row for the finger either.
    QCOMPARE(db()->getFlag(caseId, examination(1), r5), DEZDatabase::noFlag);
}

void CapiDataTest::storeKeepsFollowUpFlags_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // No flag and flag 0 are different: the first means there is no row. Storing a file creates
    // the row with 0, while flags 1 and 4 are kept.
    QTest::newRow("no flag") << int(DEZDatabase::noFlag) << 0;
    QTest::newRow("follow up") << 1 << 1;
    QTest::newRow("due") << 4 << 4;
}

void CapiDataTest::storeKeepsFollowUpFlags()
{
    QFETCH(int, before);
    QFETCH(int, after);
    viewer->openExamination(examination(1));
    viewer->setCurrentFinger(QStringLiteral("L2"));
    // For noFlag nothing is written, because that value stands for the absence of a row.
    if (before != DEZDatabase::noFlag)
        QVERIFY(db()->writeFlags(caseId, examination(1), QStringLiteral("L2"), before));
    QCOMPARE(viewer->saveFileWithData(QStringLiteral("x.jpg"), pictureBytes("JPG", Qt::red)), 3);
    QCOMPARE(db()->getFlag(caseId, examination(1), QStringLiteral("L2")), after);
    QCOMPARE(db()->getFileNames(caseId, examination(1), QStringLiteral("L2")), QStringList{"x.jpg"});
}

// Flags 1 and 4 on the previous examination both arrive as 4 on the new one, while 0 is not
// carried. What stays behind depends on the flag and on whether the finger has files.
void CapiDataTest::newExaminationCarriesFollowUp()
{
    const QString previous = examination(0);
    QVERIFY(db()->writeFlags(caseId, previous, QStringLiteral("R3"), 1));
    // L4 gets a file and R2 doesn't, although both are due with flag 4. That is the difference the
    // last checks look at.
    addFile(previous, QStringLiteral("L4"), QStringLiteral("l4.jpg"), pictureBytes("JPG", Qt::red));
    QVERIFY(db()->writeFlags(caseId, previous, QStringLiteral("L4"), 4));
    QVERIFY(db()->writeFlags(caseId, previous, QStringLiteral("R2"), 4));
    QVERIFY(db()->writeFlags(caseId, previous, QStringLiteral("L2"), 0));
    viewer->setCurrentFinger(QStringLiteral("L4"));

    viewer->newExamination();
    const QString added = viewer->getCurrentExamination();
    QCOMPARE(added, QStringLiteral("05-03-2024      15.00"));
    QCOMPARE(viewer->getExaminations().first(), added);
    QCOMPARE(viewer->getExaminations().size(), 4);
    // The finger was L4 before; a new examination goes back to R5.
    QCOMPARE(viewer->getCurrentFinger(), r5);

    QCOMPARE(db()->getFlag(caseId, added, QStringLiteral("R3")), 4);
    QCOMPARE(db()->getFlag(caseId, added, QStringLiteral("L4")), 4);
    QCOMPARE(db()->getFlag(caseId, added, QStringLiteral("R2")), 4);
    QCOMPARE(db()->getFlag(caseId, added, QStringLiteral("L2")), DEZDatabase::noFlag);
    QCOMPARE(db()->getFlag(caseId, previous, QStringLiteral("R3")), 1);
    // A due finger with a file drops from 4 to 1 on the previous examination.
    QCOMPARE(db()->getFlag(caseId, previous, QStringLiteral("L4")), 1);
    // A due finger without files loses its row there, since the flag has moved on to the new
    // examination.
    QCOMPARE(db()->getFlag(caseId, previous, QStringLiteral("R2")), DEZDatabase::noFlag);
    QCOMPARE(db()->getFlag(caseId, previous, QStringLiteral("L2")), 0);
}

void CapiDataTest::newExaminationOfTheSameMinuteCarriesNothing()
{
    viewer->newExamination();
    const QString added = viewer->getCurrentExamination();
    QVERIFY(db()->writeFlags(caseId, added, QStringLiteral("R4"), 4));
    // The clock hasn't moved, so this names the same examination again: it stays current and the
    // list keeps 4 entries, not 5.
    viewer->newExamination();
    QCOMPARE(viewer->getCurrentExamination(), added);
    QCOMPARE(viewer->getExaminations().size(), 4);
    // Carrying the flags from the examination onto itself would hit R4, a due finger without
    // files, whose row is dropped in the test above.
    QCOMPARE(db()->getFlag(caseId, added, QStringLiteral("R4")), 4);
}

void CapiDataTest::deletingLastFileDropsItsFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("picturesLeft");
    QTest::addColumn<bool>("rowKept");
    // A row with flag 0 goes with the last picture. Flag 4 outlives it, and flag 0 stays while
    // another picture is left.
    QTest::newRow("last picture, flag 0") << 0 << false << false;
    QTest::newRow("last picture, flag 4") << 4 << false << true;
    QTest::newRow("pictures left") << 0 << true << true;
}

void CapiDataTest::deletingLastFileDropsItsFlag()
{
    QFETCH(int, flag);
    QFETCH(bool, picturesLeft);
    QFETCH(bool, rowKept);
    viewer->openExamination(examination(1));
    QCOMPARE(viewer->saveFileWithData(QStringLiteral("p1.jpg"), pictureBytes("JPG", Qt::red)), 3);
    if (picturesLeft)
        QCOMPARE(viewer->saveFileWithData(QStringLiteral("p2.jpg"), pictureBytes("JPG", Qt::red)), 3);
    // Written after the stores, as storing a file gives a finger without a flag the value 0.
    QVERIFY(db()->writeFlags(caseId, examination(1), r5, flag));
    QCOMPARE(viewer->deleteFile(QStringLiteral("p1.jpg")), 5);
    QCOMPARE(db()->getFlag(caseId, examination(1), r5) != DEZDatabase::noFlag, rowKept);
}

void CapiDataTest::deleteResultTellsTheKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    // The delete result tells the caller what was removed: 4 a sound, 6 a TIFF, 5 another picture.
    // A video gives 3 and a signed examination 2, as other tests here show.
    QTest::newRow("sound") << "s.wav" << 4;
    QTest::newRow("tiff") << "t.tif" << 6;
    QTest::newRow("jpeg") << "j.jpg" << 5;
}

void CapiDataTest::deleteResultTellsTheKind()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    // The content is the same for all three rows and no real media, so the kind can come from the
    // name alone.
    QCOMPARE(viewer->saveFileWithData(name, QByteArray("content")), 3);
    QCOMPARE(viewer->deleteFile(name), result);
    QVERIFY(!db()->getFileNames(caseId, examination(0), r5).contains(name));
}

void CapiDataTest::deletingAVideo_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("fileGone");
    // The row always goes; the file goes with it only if it lies in the videos folder and no other
    // row names the same path.
    QTest::newRow("in the videos folder") << "videos" << false << true;
    QTest::newRow("canary outside") << "outside" << false << false;
    QTest::newRow("path shared by another row") << "videos" << true << false;
}

void CapiDataTest::deletingAVideo()
{
    QFETCH(QString, where);
    QFETCH(bool, shared);
    QFETCH(bool, fileGone);
    const QString folder = where == QLatin1String("videos") ? videosFolder() : QDir::homePath();
    const QString video = folder + QStringLiteral("/20240305_150000.avi");
    QFile file(video);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF video");
    file.close();
    // For a video the row holds the path of the file, not its bytes.
    QCOMPARE(viewer->saveFileWithData(QStringLiteral("20240305_150000.avi"), video.toUtf8()), 3);
    // A row of another examination and finger naming the same path; deleting the file would leave
    // that row pointing at nothing.
    if (shared)
        plantRow(examination(2), QStringLiteral("L5"), QStringLiteral("copied.avi"), video.toUtf8());
    // Taken once the video and the rows exist, so the later listing can differ by the deletion
    // alone. The temp folder is left out, as its content may change.
    QStringList before = treeBelow(QDir::homePath(), temp);

    // The result is 3 whether or not the file itself was removed.
    QCOMPARE(viewer->deleteFile(QStringLiteral("20240305_150000.avi")), 3);
    QVERIFY(!db()->getFileNames(caseId, examination(0), r5).contains(QStringLiteral("20240305_150000.avi")));
    QCOMPARE(!QFile::exists(video), fileGone);
    const QStringList after = treeBelow(QDir::homePath(), temp);
    // Only this one path may be gone; whatever else the deletion touched would show as a
    // difference.
    if (fileGone)
        before.removeOne(video);
    QCOMPARE(after, before);
}

void CapiDataTest::signedExaminationRefusesChanges()
{
    QVERIFY(db()->writeNotes(caseId, examination(0), {QStringLiteral("n")}, {true}));
    // Opened again because the signature was written directly to the database after the viewer had
    // opened the examination.
    viewer->openExamination(examination(0));
    // Kept for comparison, as a refused change must leave the bytes as they were.
    const QByteArray stored = db()->getFile(caseId, examination(0), r5, QStringLiteral("AB R5-A three.jpg"));
    QCOMPARE(viewer->deleteFile(QStringLiteral("AB R5-A three.jpg")), 2);
    QVERIFY(!viewer->renameFile(QStringLiteral("AB R5-A three.jpg"), QStringLiteral("x.jpg")));
    QVERIFY(!viewer->changeFileWithData(QStringLiteral("AB R5-A three.jpg"), QByteArray("other")));
    QVERIFY(!viewer->deleteCurrentExamination());
    QCOMPARE(db()->getFile(caseId, examination(0), r5, QStringLiteral("AB R5-A three.jpg")), stored);
    QCOMPARE(db()->getPatientCases(caseId).size(), 3);
    // Flags still change: a new examination rewrites the previous one's.
    viewer->setFlagFinger(QStringLiteral("R4"));
    // Writes for the flag finger R4, which is set apart from the current finger.
    viewer->writeFlagFingerFlag(1);
    QCOMPARE(viewer->getFlagFingerFlag(), 1);
}

void CapiDataTest::getFilesWritesTheFinger()
{
    // Stored with the finger but expected not to be written out: report.txt does not appear in the
    // list below, while notes.txt does.
    QVERIFY(db()->writeFileToDatabase(caseId, {QStringLiteral("report.txt"), examination(0), r5}, QByteArray("r")));
    addFile(examination(0), r5, QStringLiteral("notes.txt"), QByteArray("line\r\nline\n"));
    // Plays a file left from an earlier call; getFiles has to empty the folder before it writes.
    QFile old(temp + QStringLiteral("old.jpg"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();

    viewer->getFiles();
    // Just the current finger of the current examination: the R5 pictures of the oldest one are
    // not there.
    QCOMPARE(tempFiles(), (QStringList{"AB R5-A four.jpg", "AB R5-A three.jpg", "notes.txt"}));
    QFile notes(temp + QStringLiteral("notes.txt"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("line\r\nline\n")); // raw bytes, nothing translated
    QFile four(temp + QStringLiteral("AB R5-A four.jpg"));
    QVERIFY(four.open(QIODevice::ReadOnly));
    QCOMPARE(four.readAll(), pictureBytes("JPG", Qt::yellow));
}

void CapiDataTest::getAllFilesWritesTheCase()
{
    viewer->getAllFiles();
    // Files of all examinations and fingers land side by side in one folder; their names differ
    // here, so all five remain.
    QCOMPARE(tempFiles(), (QStringList{"AB R5-A four.jpg", "AB R5-A one.jpg", "AB R5-A three.jpg",
                                       "AB R5-A two.png", "sound.wav"}));
    QCOMPARE(QFileInfo(temp + QStringLiteral("sound.wav")).size(), wavBytes().size());
}

void CapiDataTest::plantedNamesStayOutOfTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../x.jpg";
    QTest::newRow("folder") << "a/b";
    QTest::newRow("empty") << "";
    QTest::newRow("dot dot") << "..";
}

void CapiDataTest::plantedNamesStayOutOfTheFolder()
{
    QFETCH(QString, name);
    // Planted by SQL, so the name reaches the viewer as it would from a damaged or foreign
    // database.
    plantRow(examination(0), r5, name, QByteArray("planted"));
    // With this folder in place "a/b" could really be written, so the empty folder checked below
    // shows a refusal and not just a path that didn't exist.
    QVERIFY(QDir().mkpath(temp + QStringLiteral("a")));
    const QStringList before = treeBelow(QDir::homePath(), temp);
    viewer->getFiles();
    viewer->getAllFiles();
    QCOMPARE(treeBelow(QDir::homePath(), temp), before);
    QVERIFY(QDir(temp + QStringLiteral("a")).isEmpty());
    QVERIFY(!tempFiles().contains(QStringLiteral("x.jpg")));
    // The five proper files are still written; one bad name must not stop the rest.
    QCOMPARE(tempFiles().size(), 5);
    // The log entry gives the number of the case and says what is wrong, without quoting the file
    // name.
    QTRY_VERIFY(readLog().contains(QStringLiteral("Stored files of case %1 whose names are not plain file names")
                                       .arg(caseId)));
    QDir(temp + QStringLiteral("a")).removeRecursively();

    // The writer refuses such names also when they come to it directly.
    viewer->creatFilesFromNameAndData({name}, {QByteArray("planted")});
    QCOMPARE(treeBelow(QDir::homePath(), temp), before);
}

void CapiDataTest::viewerLeavesNoDecryptedFiles()
{
    viewer->getAllFiles();
    QVERIFY(!tempFiles().isEmpty());
    // Destroying the viewer has to remove the decrypted files from the temp folder.
    viewer.reset();
    QVERIFY(tempFiles().isEmpty());
    // A new viewer starts from an empty folder, whatever an earlier run left.
    QFile left(temp + QStringLiteral("left.jpg"));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();
    // The constructor empties the folder too, which covers a run that ended without its
    // destructor.
    viewer = std::make_unique<DEZDataViewer>(db(), temp);
    QVERIFY(tempFiles().isEmpty());
}

void CapiDataTest::signingCannotBeUndoneByNotes()
{
    QStringList texts{QStringLiteral("notes"), QStringLiteral("anamnesis"), QStringLiteral("status"),
                      QStringLiteral("actions"), QStringLiteral("Dr. Ek")};
    QList<bool> sign{true};
    QVERIFY(viewer->writeNotes(texts, sign));
    // The viewer takes over the signature at once, without the examination being opened again.
    QVERIFY(viewer->isSigned());

    QList<bool> unsign{false};
    // The whole write is refused, texts included, so the notes read back below are still the first
    // five and the mark is still true.
    QVERIFY(!viewer->writeNotes({QStringLiteral("changed")}, unsign));
    QVERIFY(viewer->isSigned());
    QStringList stored;
    QList<bool> marks;
    viewer->getNotes(stored, marks);
    QCOMPARE(stored, texts);
    QCOMPARE(marks, QList<bool>{true});
    // The refused write must not have reopened the examination for stores either.
    QCOMPARE(viewer->saveFileWithData(QStringLiteral("late.jpg"), pictureBytes("JPG", Qt::red)), 2);
}

void CapiDataTest::setExaminationReadsSigned()
{
    // Signs the oldest examination while the newest is open, so the viewer's state must not change
    // yet.
    QVERIFY(db()->writeNotes(caseId, examination(2), {QStringLiteral("n")}, {true}));
    QVERIFY(!viewer->isSigned());
    viewer->setExamination(examination(2));
    QCOMPARE(viewer->getCurrentExamination(), examination(2));
    QVERIFY(viewer->isSigned());
    // The signed state belongs to the examination: moving on to an unsigned one has to turn it off
    // again.
    viewer->setExamination(examination(1));
    QVERIFY(!viewer->isSigned());
}

void CapiDataTest::pictureWithItsText()
{
    // The text goes with the picture through the name: "AB R5-A three.txt" belongs to "AB R5-A
    // three.jpg".
    addFile(examination(0), r5, QStringLiteral("AB R5-A three.txt"), QByteArray("Comments: fine"));
    QByteArray text;
    QPixmap picture;
    viewer->getPictureWithText(QStringLiteral("AB R5-A three.jpg"), text, picture);
    QCOMPARE(text, QByteArray("Comments: fine"));
    QCOMPARE(picture.size(), QSize(64, 48));
    QString date;
    QString finger;
    // The file lies in the oldest examination while the newest is open, so the search has to cover
    // the whole case.
    viewer->getFileLocation(QStringLiteral("AB R5-A one.jpg"), date, finger);
    QCOMPARE(date, examination(2));
    QCOMPARE(finger, r5);
    std::map<QString, int> states;
    viewer->getFingerImageStates(states);
    QCOMPARE(states[r5], 0);
    // R5 has pictures in the open examination, while L3 has nothing but the sound in the oldest
    // one, and the two get different states.
    QCOMPARE(states[QStringLiteral("L3")], 2);
}

QTEST_MAIN(CapiDataTest)
#include "tst_capidata.moc"
