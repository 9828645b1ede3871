// A patient case written out of an encrypted database into a folder: the case and
// examination folders, notes.txt in UTF-8, the stored files as stored or with a 1 mm
// grid, the videos of the database's own folder copied and awaited, names from the
// database kept inside the case folder; read back with independent tools.
#include "DatabaseTestSupport.h"
#include "MainStore.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "LibreOfficeRows.h"
#include "ModalDialogs.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QCheckBox>
#include <QTimer>
#include <QApplication>
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DatabaseTest;

namespace {

// The fixed time handed to setExportClock, so folder names can be compared literally: 14 March
// 2026, 9:05:07 becomes "14-03-2026 09.05.07" at the end of the case folder's name.
const QDateTime exportTime(QDate(2026, 3, 14), QTime(9, 5, 7));
// Pure green, written into the settings by init() as the overlay colour. It is far from the grey
// background in every channel that isGridColour() tests, so a grid line is still recognised after
// JPEG compression.
const QColor gridColour(0, 255, 0);
const QColor background(60, 60, 60);
const QString r5 = QStringLiteral("R5");
using TextKeys = QMap<QString, QString>;
// Cyrillic and Japanese in one text: no single 8-bit code page holds both, so the notes survive
// only if the whole way from the database to notes.txt is Unicode.
const QString russianNotes = QStringLiteral("Капилляры расширены, 日本語のメモ");

using TestSupport::mainStore;

// Encodes in memory, so the same bytes can be stored in the database and later compared with the
// exported file. Text keys set on the picture travel inside the encoded data.
QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The QByteArray on the right makes this a comparison of the characters, not of two pointers.
    // A quality of -1 means the format's default; 95 keeps the JPEG close to the flat colours the
    // pixel checks expect.
    picture.save(&buffer, format, format == QByteArray("JPG") ? 95 : -1);
    return bytes;
}

QImage plainPicture(int width, int height, const QMap<QString, QString> &keys = {})
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(background);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        picture.setText(it.key(), it.value());
    return picture;
}

// Builds the tab-separated text stored beside a picture. Five lines come before the calibration
// line, which makes it the sixth, the one readTXTImageCalibration() is expected to read; adding a
// line above it would break the tests that use it.
QByteArray sideText(const QString &calibrationLine)
{
    return QStringLiteral("Device\tScope\nFormat\t1000x800\nMagnification\t50x\nDate\t14-03-2026\nUser\tx\n%1\n"
                          "Comments\t\n")
        .arg(calibrationLine)
        .toUtf8();
}

// A file that is missing and a file that is empty both give an empty array, so a check that the
// contents merely differ from something needs a separate check that they are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the trimmed standard output only; the exit code and the error output are not looked at.
// A program that cannot be started or needs more than two minutes gives a marker text instead,
// which matches no expected output and shows up in the failure message.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The limits leave room for compression and blending: pure green (0, 255, 0) passes, while the
// background (60, 60, 60) fails at once because its green is not above 180.
bool isGridColour(QRgb pixel)
{
    return qGreen(pixel) > 180 && qRed(pixel) < 120 && qBlue(pixel) < 120;
}

// Columns of the picture's row y that the grid crosses.
QList<int> gridColumns(const QImage &picture, int y)
{
    // Filled from left to right, so the list is ascending and callers may use first() and last()
    // as the outermost lines. The row must lie between the horizontal grid lines: on one of those
    // nearly every column would count.
    QList<int> columns;
    for (int x = 0; x < picture.width(); ++x) {
        if (isGridColour(picture.pixel(x, y)))
            columns << x;
    }
    return columns;
}

// Reads the whole log again on each call. The log keeps growing over the tests, so callers compare
// counts before and after a step instead of looking for a text once.
QString logText()
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Each test function, and each data row of one, runs on its own temporary folder, encrypted
// database and viewer, built by init() and removed by cleanup(). Tests may therefore add rows or
// change settings of the case without undoing it. Those that need the dialogs build a
// DEZManipulator of their own on the same database and leave the shared viewer unused.
class CaseExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportsTheCase();
    void notesAreUtf8();
    void gridOffWritesPicturesAsStored();
    void gridIsOneMillimetre();
    void gridSteps_data();
    void gridSteps();
    void noCalibrationNoGrid_data();
    void noCalibrationNoGrid();
    void videosOfTheDatabaseOnly();
    void videosLeadingOutOfTheFolder_data();
    void videosLeadingOutOfTheFolder();
    void namesStayInsideTheCaseFolder();
    void examinationNamesStayInsideTheCaseFolder();
    void sideTextCalibration_data();
    void sideTextCalibration();
    void workbooksOfTheExaminations();
    void exportFromThePanel();
    void caseWithoutFiles();
    void cancelKeepsNothing_data();
    void cancelKeepsNothing();
    void folderQuestionCancelled();

private:
    // Borrowed from the test database; valid from the middle of init() until cleanup() resets it.
    DEZDatabase *db() const { return t->database.get(); }
    // The QVERIFY inside leaves only this helper when it fails. The calling test is marked as
    // failed but runs on, so later checks may fail as a consequence.
    void storeFile(const QString &examination, const QString &name, const QByteArray &data);
    void storeRaw(const QString &examination, const QString &name, const QByteArray &data);
    QString exportCase(bool withGrid);
    QString examinationFolder(const QString &caseFolder, int index) const;
    QImage gridded(const QImage &picture, const QByteArray &side = QByteArray());

    // Declared before the database and the viewer, so it is destroyed after them if cleanup() has
    // not run: the folder must outlive whatever has files open in it.
    std::unique_ptr<QTemporaryDir> work;
    // Ends in a slash, so "Videos/..." is appended directly; exportFolder has none and needs one
    // added.
    QString databaseFolder;
    QString exportFolder;
    // A playable copy of the good video outside the database's "Videos" folder. As the file exists
    // and is valid, its place is the only reason for the export to refuse it.
    QString outsideVideo;
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<DEZDataViewer> viewer;
    int caseId = -1;
    // Newest first: index 0 is the examination of 11 March with the notes and nine of the ten
    // files, index 1 that of 10 March with one picture. Sorted by name, the two folders come in
    // the opposite order.
    QStringList examinations;
    // The exact bytes put into the database, kept for comparison with what the export writes.
    QByteArray jpeg;
    QByteArray pngWithSide;
    QByteArray pngPlain;
};

// Runs once before the first init(): the driver has to be registered and the key set before a
// database can be opened with them.
void CaseExportTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

// Runs before each test function and each data row. The order matters: folders and settings first,
// then the database, then its rows, and the viewer last, because it opens the finished case. A
// failed check here keeps the test function from running.
void CaseExportTest::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    databaseFolder = work->filePath(QStringLiteral("db/"));
    exportFolder = work->filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(databaseFolder + QStringLiteral("Videos")));
    QVERIFY(QDir().mkpath(exportFolder));
    QVERIFY(QDir().mkpath(work->filePath(QStringLiteral("temp"))));
    useDatabase(databaseFolder, QStringLiteral("Clinic"));
    {
        // The scope ends the settings object before the database and the viewer are created, so
        // they start with these values written.
        auto settings = mainStore();
        settings->setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), gridColour);
        // A line one pixel wide colours a single column, which the exact column list in
        // gridIsOneMillimetre() relies on.
        settings->setValue(QStringLiteral("Font&Color/Item Thickness"), 1);
        // These three texts come back as the headings in notes.txt, between the free notes and
        // "Printed name:".
        settings->setValue(QStringLiteral("Capillaroscopy/notes/0"), QStringLiteral("Anamnesis"));
        settings->setValue(QStringLiteral("Capillaroscopy/notes/1"), QStringLiteral("Status"));
        settings->setValue(QStringLiteral("Capillaroscopy/notes/2"), QStringLiteral("Actions"));
    }
    t = openTestDatabase();
    QVERIFY(t);
    // A namesake with the same birth date comes first in the table.
    QVERIFY(db()->addCase({"Anna", "Berg", "99999", "02-07-1961"}) >= 0);
    // Differs from the namesake only in the ID number. A lookup by name and birth date would find
    // 99999 first, so a folder name starting with 12345 shows that the open case itself was used.
    caseId = db()->addCase({"Anna", "Berg", "12345", "02-07-1961"});
    QVERIFY(caseId >= 0);
    // Despite its name, the counter moves the day: the clock stands at 10 March and then at 11
    // March, both at 10:30. Without the change the two examinations would get the same date, which
    // is what tells them apart.
    for (int minute = 0; minute < 2; ++minute) {
        t->setClock(QDateTime(QDate(2026, 3, 10 + minute), QTime(10, 30)));
        QVERIFY(!db()->addExamination(caseId).isEmpty());
    }
    // Read back instead of computed, since the date text serves as the key for storing files and
    // also as the name of the exported folder.
    examinations = db()->getPatientCases(caseId);
    QCOMPARE(examinations.size(), 2);
    // The first text is the free notes; the other four go under Anamnesis, Status, Actions and
    // Printed name, in this order. The second examination deliberately gets none, which
    // exportsTheCase() uses for the empty form of notes.txt.
    QVERIFY(db()->writeNotes(caseId, examinations.at(0),
                             {russianNotes, "Raynaud since 2019", "stable", "control in 6 months", "Dr. Lind"},
                             {false}));

    // At 2 µm per pixel a millimetre is 1000 / 2 = 500 pixels, so the picture is four cells wide.
    // The calibration is carried in the picture's own text keys.
    jpeg = encoded(plainPicture(2000, 1500, {{"SaveFlag", "1"}, {"Unit", "µm"}, {"Calibration", "2"}}), "JPG");
    // No text keys here: its calibration can come only from the .txt stored under the same base
    // name.
    pngWithSide = encoded(plainPicture(1000, 800), "PNG");
    pngPlain = encoded(plainPicture(300, 200), "PNG");
    const QString newest = examinations.at(0);
    // Nine files go into the newest examination and one into the other. That makes the "10 files"
    // of the export question, so another file added here changes the texts expected by the panel
    // tests.
    storeFile(newest, "AB R5-A 14-03-2026 09.00.00.jpg", jpeg);
    storeFile(newest, "AB R5-B 14-03-2026 09.00.01.png", pngWithSide);
    storeFile(newest, "AB R5-B 14-03-2026 09.00.01.txt", sideText("Calibration\t0.004\tmm"));
    storeFile(newest, "AB R4-A 14-03-2026 09.00.02.png", pngPlain);
    storeFile(newest, "report.txt", "examination report text");
    // The length is given because the data contains zero bytes; without it the array would end
    // after "RIFF".
    storeFile(newest, "AB R5-A 14-03-2026 09.01.00.wav", QByteArray("RIFF\0\0\0\0WAVEfmt ", 16));

    // A video lies on disk, and the database row holds only its path as UTF-8 text. The export
    // therefore has to decide from that path whether to copy anything.
    const QString video = databaseFolder + QStringLiteral("Videos/AB R5-A 14-03-2026 09.02.00.avi");
    // One second of a 64 by 48 test picture at 5 frames per second; the width of 64 is what
    // ffprobe looks for later. Empty output alone does not prove success, so the file's existence
    // is checked next.
    QCOMPARE(run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5", "-t", "1", "-c:v",
                            "mjpeg", "-y", video}),
             QString());
    QVERIFY(QFile::exists(video));
    outsideVideo = work->filePath(QStringLiteral("elsewhere.avi"));
    QVERIFY(QFile::copy(video, outsideVideo));
    storeFile(newest, "AB R5-A 14-03-2026 09.02.00.avi", video.toUtf8());
    // Names the right folder but a file that was never created, which stands for a video deleted
    // after it was recorded.
    storeFile(newest, "AB R5-A 14-03-2026 09.03.00.avi",
          (databaseFolder + QStringLiteral("Videos/deleted.avi")).toUtf8());
    storeFile(newest, "AB R5-A 14-03-2026 09.04.00.avi", outsideVideo.toUtf8());
    storeFile(examinations.at(1), "AB L2-A 10-03-2026 10.31.00.png", pngPlain);

    // The viewer gets a plain pointer to the database, so it must be destroyed before the database
    // is.
    viewer = std::make_unique<DEZDataViewer>(db(), work->filePath(QStringLiteral("temp/")));
    viewer->setExportClock([] { return exportTime; });
    // Takes up the case with its two examinations. Files stored later are still exported, as
    // videosLeadingOutOfTheFolder() relies on, but the test that adds an examination opens the
    // case again.
    viewer->openCase(caseId);
}

// The reverse of the order in init(): the viewer uses the database, and the database's files lie
// in the temporary folder, which is deleted with its object.
void CaseExportTest::cleanup()
{
    viewer.reset();
    t.reset();
    work.reset();
}

// Goes through the database's own writing method. Every file is filed under finger R5, even where
// the name says R4 or L2; the export tests compare names and not fingers.
void CaseExportTest::storeFile(const QString &examination, const QString &name, const QByteArray &data)
{
    QVERIFY(db()->writeFileToDatabase(caseId, {name, examination, r5}, data));
}

// A row as an older or foreign database may hold it, name unchecked.
void CaseExportTest::storeRaw(const QString &examination, const QString &name, const QByteArray &data)
{
    // Plain SQL goes around writeFileToDatabase(), so a name such as "../evil.jpg" reaches the
    // table exactly as given. COALESCE makes the first id 1 if the table is empty, where MAX alone
    // would give null.
    QSqlQuery query(db()->currentConnection());
    query.prepare(QStringLiteral("INSERT INTO files (id, caseId, examinationDate, finger, filename, data) "
                                 "VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM files), ?, ?, ?, ?, ?)"));
    // The values are bound by position and must follow the column list: case, examination date,
    // finger, file name, data.
    query.addBindValue(caseId);
    query.addBindValue(examination);
    query.addBindValue(r5);
    query.addBindValue(name);
    query.addBindValue(data);
    QVERIFY(query.exec());
}

// Returns the path of the new case folder. Its name comes from the injected clock, so two exports
// in one test need different times to get different folders.
QString CaseExportTest::exportCase(bool withGrid)
{
    return viewer->exportCaseToDir(exportFolder, withGrid);
}

// Valid for the two examinations of init(), whose dates are used as folder names unchanged. A date
// that has to be altered, such as "../outside", needs its folder name written out in the test.
QString CaseExportTest::examinationFolder(const QString &caseFolder, int index) const
{
    return caseFolder + QLatin1Char('/') + examinations.at(index);
}

// Sends one picture through the grid export and reads the result back. PNG on both sides keeps the
// text keys and the exact pixels, so line positions can be measured; a null image means that the
// export reported failure.
QImage CaseExportTest::gridded(const QImage &picture, const QByteArray &side)
{
    const QString path = work->filePath(QStringLiteral("gridded.png"));
    // The path is the same each time. Removing the old file first ensures that an export which
    // writes nothing is not mistaken for the previous picture.
    QFile::remove(path);
    if (!viewer->exportImagewithGrid(path, encoded(picture, "PNG"), QStringLiteral(".png"), side))
        return QImage();
    return QImage(path);
}

void CaseExportTest::exportsTheCase()
{
    // Has to be listening before the export starts, since the requests are sent during it. No
    // controller is attached to this viewer, so they stay unanswered and no .xlsx appears in the
    // file list below.
    QSignalSpy workbooks(viewer.get(), &DEZDataViewer::exportExcelAs);
    const QString caseFolder = exportCase(false);

    // The open case's own ID number, not the namesake's found by name and birth date.
    QCOMPARE(caseFolder, QDir::cleanPath(exportFolder) + QStringLiteral("/12345 AB 14-03-2026 09.05.07"));
    QCOMPARE(QDir(caseFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({examinations.at(1), examinations.at(0)}));
    // One request per examination in the order of the list, newest first, each with the folder to
    // write into and the examination's index.
    QCOMPARE(workbooks.size(), 2);
    QCOMPARE(workbooks.at(0).at(0).toString(), examinationFolder(caseFolder, 0));
    QCOMPARE(workbooks.at(0).at(1).toInt(), 0);
    QCOMPARE(workbooks.at(1).at(0).toString(), examinationFolder(caseFolder, 1));
    QCOMPARE(workbooks.at(1).at(1).toInt(), 1);

    // Eight entries: nine stored files, less the deleted video and the one outside the folder,
    // plus notes.txt.
    QCOMPARE(QDir(examinationFolder(caseFolder, 0)).entryList(QDir::Files, QDir::Name),
             QStringList({"AB R4-A 14-03-2026 09.00.02.png", "AB R5-A 14-03-2026 09.00.00.jpg",
                          "AB R5-A 14-03-2026 09.01.00.wav", "AB R5-A 14-03-2026 09.02.00.avi",
                          "AB R5-B 14-03-2026 09.00.01.png", "AB R5-B 14-03-2026 09.00.01.txt", "notes.txt",
                          "report.txt"}));
    QCOMPARE(readFile(examinationFolder(caseFolder, 0) + "/report.txt"), QByteArray("examination report text"));

    // The examination without notes: the heading and the five labels with empty texts.
    const QByteArray noNotes = readFile(examinationFolder(caseFolder, 1) + "/notes.txt");
    // The three bytes are the UTF-8 byte order mark. They are cut off with mid(3) before the text
    // is compared.
    QVERIFY(noNotes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(noNotes.mid(3)),
             QStringLiteral("Current document includes the notes\n\nNotes:\n\n\nAnamnesis\n\n\nStatus\n\n\n"
                            "Actions\n\n\nPrinted name:\n\n\n"));

    // A second export is a folder of its own.
    viewer->setExportClock([] { return exportTime.addSecs(1); });
    QCOMPARE(exportCase(false), QDir::cleanPath(exportFolder) + QStringLiteral("/12345 AB 14-03-2026 09.05.08"));
}

void CaseExportTest::notesAreUtf8()
{
    const QString caseFolder = exportCase(false);
    const QString notes = examinationFolder(caseFolder, 0) + QStringLiteral("/notes.txt");
    // The program "file" judges the encoding from the bytes alone, independently of Qt. It reports
    // utf-8 only because the notes contain characters beyond ASCII.
    QVERIFY2(run("file", {"-b", "-i", notes}).contains("charset=utf-8"), qPrintable(run("file", {"-b", "-i", notes})));
    const QByteArray bytes = readFile(notes);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    QVERIFY(text.startsWith(QStringLiteral("Current document includes the notes\n\nNotes:\n") + russianNotes
                            + QStringLiteral("\n\nAnamnesis\nRaynaud since 2019\n\n")));
    QVERIFY(text.endsWith(QStringLiteral("Printed name:\nDr. Lind\n\n")));
}

// Compares bytes and not pixels: decoding and encoding again could give the same picture and still
// lose JPEG quality or metadata.
void CaseExportTest::gridOffWritesPicturesAsStored()
{
    const QString folder = examinationFolder(exportCase(false), 0);
    QCOMPARE(readFile(folder + "/AB R5-A 14-03-2026 09.00.00.jpg"), jpeg);
    QCOMPARE(readFile(folder + "/AB R5-B 14-03-2026 09.00.01.png"), pngWithSide);
    QCOMPARE(readFile(folder + "/AB R4-A 14-03-2026 09.00.02.png"), pngPlain);
    // With -s3 exiftool prints the bare values, one per line and in the order asked for, so type,
    // width and height can be compared as one text.
    QCOMPARE(run("exiftool", {"-s3", "-FileType", "-ImageWidth", "-ImageHeight", folder + "/AB R5-A 14-03-2026 09.00.00.jpg"}),
             QStringLiteral("JPEG\n2000\n1500"));
    QCOMPARE(run("exiftool", {"-s3", "-FileType", "-ImageWidth", "-ImageHeight", folder + "/AB R5-B 14-03-2026 09.00.01.png"}),
             QStringLiteral("PNG\n1000\n800"));
    QCOMPARE(run("exiftool", {"-s3", "-FileType", "-ImageWidth", "-ImageHeight", folder + "/AB R4-A 14-03-2026 09.00.02.png"}),
             QStringLiteral("PNG\n300\n200"));
}

void CaseExportTest::gridIsOneMillimetre()
{
    const QString folder = examinationFolder(exportCase(true), 0);

    // µm at 2 per pixel: cells of 500 pixels, the centre column 1000 between two lines.
    const QString jpegPath = folder + QStringLiteral("/AB R5-A 14-03-2026 09.00.00.jpg");
    QCOMPARE(run("exiftool", {"-s3", "-FileType", "-ImageWidth", "-ImageHeight", jpegPath}),
             QStringLiteral("JPEG\n2000\n1500"));
    const QImage picture(jpegPath);
    // The middle of the picture, 1000, is the middle of a cell of 500. The nearest lines are at
    // 1000 - 250 = 750 and 1250, the next at 250 and 1750.
    for (int x : {250, 750, 1250, 1750})
        QVERIFY2(isGridColour(picture.pixel(x, 400)), qPrintable(QString::number(x)));
    // Cell middles and the right edge, where a grid that started at the left border instead of
    // being centred would have its lines.
    for (int x : {0, 500, 1000, 1500, 1999})
        QVERIFY2(!isGridColour(picture.pixel(x, 400)), qPrintable(QString::number(x)));
    // The label "Grid Size: 1 mm" over its light background, at the lower left.
    int light = 0;
    // The grey background gives a brightness of 60, so anything above 120 in this row, 35 pixels
    // above the lower edge, belongs to the label. The range ends before the first vertical line at
    // 250, which would count as light too.
    for (int x = 50; x < 150; ++x)
        light += qGray(picture.pixel(x, 1500 - 35)) > 120 ? 1 : 0;
    QVERIFY(light > 10);

    // mm at 0.004 per pixel from the side text: 250 pixels.
    const QString pngPath = folder + QStringLiteral("/AB R5-B 14-03-2026 09.00.01.png");
    QCOMPARE(run("exiftool", {"-s3", "-FileType", "-ImageWidth", "-ImageHeight", pngPath}),
             QStringLiteral("PNG\n1000\n800"));
    // The middle is 500 and half a cell is 125, which gives 375 and 625 and, one cell further out,
    // 125 and 875.
    QCOMPARE(gridColumns(QImage(pngPath), 10), QList<int>({125, 375, 625, 875}));

    // Without a calibration key or side text: re-encoded, no grid.
    const QImage plain(folder + QStringLiteral("/AB R4-A 14-03-2026 09.00.02.png"));
    // The size proves that the picture was read. A null image has no columns either and would pass
    // the next check.
    QCOMPARE(plain.size(), QSize(300, 200));
    QVERIFY(gridColumns(plain, 10).isEmpty());
}

// Calibration is the length of one pixel in the unit, and the step is the number of pixels in a
// millimetre: 1 / 0.004 = 250 and 1000 / 8 = 125. 0.001 inch is 0.0254 mm, so 1 / 0.0254 = 39.37,
// and one mil is the same length.
void CaseExportTest::gridSteps_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("calibration");
    QTest::addColumn<double>("step");

    QTest::newRow("mm") << "mm" << "0.004" << 250.0;
    QTest::newRow("µm") << "µm" << "8" << 125.0;
    QTest::newRow("inch") << "inch" << "0.001" << 39.37;
    QTest::newRow("mil") << "mil" << "1" << 39.37;
}

void CaseExportTest::gridSteps()
{
    QFETCH(QString, unit);
    QFETCH(QString, calibration);
    QFETCH(double, step);

    // The width of 1200 leaves room for four lines even at the widest step: with 250 they are at
    // 225, 475, 725 and 975.
    const QImage picture = gridded(plainPicture(1200, 300, {{"SaveFlag", "1"}, {"Unit", unit}, {"Calibration", calibration}}));
    QVERIFY(!picture.isNull());
    const QList<int> columns = gridColumns(picture, 5);
    QVERIFY2(columns.size() >= 4, qPrintable(QString::number(columns.size())));
    // The mean over the whole width evens out the rounding of single lines to whole pixels, which
    // matters for 39.37. For the mm row it is (975 - 225) / 3 = 250.
    const double spacing = double(columns.last() - columns.first()) / (columns.size() - 1);
    QVERIFY2(qAbs(spacing - step) < 0.5, qPrintable(QString::number(spacing)));
    // The middle of the picture lies in the middle of a cell.
    const double centre = 600;
    // Starts above any possible distance. For the mm row the nearest line is 475 or 725, 125
    // pixels from the middle and so exactly half a step.
    double nearest = 1e9;
    for (int x : columns)
        nearest = qMin(nearest, qAbs(x - centre));
    QVERIFY2(qAbs(nearest - step / 2) <= 1.0, qPrintable(QString::number(nearest)));
}

// Cases with no usable step: zero, a text that is no number, 5 mm per pixel, which makes a
// millimetre 1 / 5 = 0.2 pixel, and a side text that ends before its sixth line.
void CaseExportTest::noCalibrationNoGrid_data()
{
    QTest::addColumn<TextKeys>("keys");
    QTest::addColumn<QByteArray>("side");

    QTest::newRow("calibration 0") << TextKeys{{"SaveFlag", "1"}, {"Unit", "mm"}, {"Calibration", "0"}}
                                   << QByteArray();
    QTest::newRow("no number") << TextKeys{{"SaveFlag", "1"}, {"Unit", "mm"}, {"Calibration", "abc"}}
                               << QByteArray();
    QTest::newRow("step under a pixel") << TextKeys{{"SaveFlag", "1"}, {"Unit", "mm"}, {"Calibration", "5"}}
                                        << QByteArray();
    QTest::newRow("short side text") << TextKeys() << QByteArray("Device\tScope\n");
}

void CaseExportTest::noCalibrationNoGrid()
{
    // The alias TextKeys is needed here: QFETCH is a macro and would split QMap<QString, QString>
    // at the comma.
    QFETCH(TextKeys, keys);
    QFETCH(QByteArray, side);

    // Earlier rows and tests may have logged the same message, so only the increase counts.
    const int before = logText().count(QStringLiteral("written without a grid"));
    const QImage picture = gridded(plainPicture(400, 300, keys), side);
    // The picture must still be written, at its full size; only the grid is left out.
    QCOMPARE(picture.size(), QSize(400, 300));
    for (int y : {0, 150, 299})
        QVERIFY(gridColumns(picture, y).isEmpty());
    // Polls for a while, so a line that reaches the log file a little later is still seen. Exactly
    // one message per picture is expected.
    QTRY_COMPARE(logText().count(QStringLiteral("written without a grid")), before + 1);
}

void CaseExportTest::videosOfTheDatabaseOnly()
{
    const QString folder = examinationFolder(exportCase(false), 0);
    // The video of the database's own folder, copied whole before the export returns.
    const QString copied = folder + QStringLiteral("/AB R5-A 14-03-2026 09.02.00.avi");
    // Read straight after the export returns, with no waiting, so a copy still running in the
    // background would show up as a shorter file.
    QCOMPARE(readFile(copied), readFile(databaseFolder + QStringLiteral("Videos/AB R5-A 14-03-2026 09.02.00.avi")));
    // Opens the copy as a video: the first video stream's type and width, printed without the
    // section name, give "video,64".
    QCOMPARE(run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=codec_type,width",
                             "-of", "csv=p=0", copied}),
             QStringLiteral("video,64"));
    // A deleted video is skipped; one outside that folder is not copied and is named.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/AB R5-A 14-03-2026 09.03.00.avi")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/AB R5-A 14-03-2026 09.04.00.avi")));
    // Only the refused video is reported. The deleted one is left out without being named.
    QCOMPARE(viewer->filesNotExported(), QStringList({"AB R5-A 14-03-2026 09.04.00.avi"}));
}

// Entries whose path names the "Videos" folder but leads elsewhere once resolved.
void CaseExportTest::videosLeadingOutOfTheFolder_data()
{
    QTest::addColumn<bool>("throughLink");

    QTest::newRow("\"..\" out of the folder") << false;
    QTest::newRow("a link in the folder to a file outside") << true;
}

void CaseExportTest::videosLeadingOutOfTheFolder()
{
    QFETCH(bool, throughLink);

    // From "db/Videos" the two steps up lead to the temporary folder, where elsewhere.avi really
    // exists. The text begins with the path of the right folder, so comparing beginnings would
    // accept it; only the resolved path shows where it leads.
    QString stored = databaseFolder + QStringLiteral("Videos/../../elsewhere.avi");
    if (throughLink) {
        stored = databaseFolder + QStringLiteral("Videos/link.avi");
        // Here the path itself has no "..", and the link exists inside "Videos". Its target has to
        // be followed to see that the file lies outside.
        QVERIFY(QFile::link(outsideVideo, stored));
    }
    const QString name = QStringLiteral("AB L2-A 10-03-2026 10.32.00.avi");
    storeFile(examinations.at(1), name, stored.toUtf8());
    const QString folder = examinationFolder(exportCase(false), 1);
    QVERIFY(!QFile::exists(folder + QLatin1Char('/') + name));
    // Uses contains() because the outside video stored by init() is in the list as well.
    QVERIFY(viewer->filesNotExported().contains(name));
}

// Both kinds of slash become a dash, so "../evil.jpg" is written as "..-evil.jpg" and "a\b.txt" as
// "a-b.txt". The name ".." has no slash to replace and would mean the parent folder, so it becomes
// "_". The contents must arrive unchanged under the new names.
void CaseExportTest::namesStayInsideTheCaseFolder()
{
    storeRaw(examinations.at(1), QStringLiteral("../evil.jpg"), jpeg);
    storeRaw(examinations.at(1), QStringLiteral("a\\b.txt"), "text");
    storeRaw(examinations.at(1), QStringLiteral(".."), "dots");
    const QString caseFolder = exportCase(false);
    const QString folder = examinationFolder(caseFolder, 1);
    QCOMPARE(readFile(folder + QStringLiteral("/..-evil.jpg")), jpeg);
    QCOMPARE(readFile(folder + QStringLiteral("/a-b.txt")), QByteArray("text"));
    QCOMPARE(readFile(folder + QStringLiteral("/_")), QByteArray("dots"));
    // Where the unchanged name would have led: one level up from the examination folder.
    QVERIFY(!QFile::exists(caseFolder + QStringLiteral("/evil.jpg")));
    QCOMPARE(QDir(exportFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"12345 AB 14-03-2026 09.05.07"}));
}

// An examination date text as a foreign database may hold it names no folder outside.
void CaseExportTest::examinationNamesStayInsideTheCaseFolder()
{
    {
        // Inserted directly, so the date text is stored unchecked. The scope ends the query before
        // the case is read again.
        QSqlQuery query(db()->currentConnection());
        query.prepare(QStringLiteral("INSERT INTO examinations(id, date, caseId) "
                                     "VALUES((SELECT COALESCE(MAX(id), 0) + 1 FROM examinations), ?, ?)"));
        query.addBindValue(QStringLiteral("../outside"));
        query.addBindValue(caseId);
        QVERIFY(query.exec());
    }
    storeRaw(QStringLiteral("../outside"), QStringLiteral("report.txt"), "escaped?");
    // The shared viewer opened the case before this examination existed, so it has to open it
    // again to include it.
    viewer->openCase(caseId);
    QSignalSpy workbooks(viewer.get(), &DEZDataViewer::exportExcelAs);
    const QString caseFolder = exportCase(false);

    QCOMPARE(readFile(caseFolder + QStringLiteral("/..-outside/report.txt")), QByteArray("escaped?"));
    // The place the unchanged text would have named: the case folder's parent is the export
    // folder.
    QVERIFY(!QFile::exists(exportFolder + QStringLiteral("/outside")));
    QCOMPARE(QDir(exportFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"12345 AB 14-03-2026 09.05.07"}));
    // The two examinations of init() and the inserted one, which comes first in the list. Its
    // workbook request must carry the altered folder name too, or the workbook would still be
    // written outside.
    QCOMPARE(workbooks.size(), 3);
    QCOMPARE(workbooks.at(0).at(0).toString(), caseFolder + QStringLiteral("/..-outside"));
}

// The calibration is expected on the sixth line, in its second and third fields. Further fields
// are ignored, a value that is no number gives 0 but keeps the unit, and a carriage return must
// not stick to "inch". With the entry on the fifth line nothing is found: 0 and an empty unit.
void CaseExportTest::sideTextCalibration_data()
{
    QTest::addColumn<QByteArray>("side");
    QTest::addColumn<double>("calibration");
    QTest::addColumn<QString>("unit");

    QTest::newRow("line 6") << sideText("Calibration\t0.004\tmm") << 0.004 << "mm";
    QTest::newRow("more fields") << sideText("Calibration\t1.5\tµm\tmore") << 1.5 << "µm";
    QTest::newRow("no number") << sideText("Calibration\tabc\tmm") << 0.0 << "mm";
    QTest::newRow("Windows line ends") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\nCal\t0.25\tinch\r\n") << 0.25 << "inch";
    QTest::newRow("five lines") << QByteArray("1\n2\n3\n4\nCal\t2\tmm\n") << 0.0 << "";
}

void CaseExportTest::sideTextCalibration()
{
    QFETCH(QByteArray, side);
    QFETCH(double, calibration);
    QFETCH(QString, unit);

    // Start values that no row expects, so both results must really be written. The call has to
    // return true in each row, including those without a usable calibration.
    double readCalibration = -1;
    QString readUnit = QStringLiteral("-");
    QVERIFY(DEZDataViewer::readTXTImageCalibration(side, readCalibration, readUnit));
    QCOMPARE(readCalibration, calibration);
    QCOMPARE(readUnit, unit);
}

// The examination controller answers each examination's request with its pattern table
// as "AB <date>.xlsx", which LibreOffice reads back.
void CaseExportTest::workbooksOfTheExaminations()
{
    // A local object on the shared database, destroyed when the test function ends and so before
    // cleanup() closes the database.
    DEZManipulator module(nullptr, db(), work->filePath(QStringLiteral("module/")));
    module.openCase(caseId);
    module.dataViewer()->setExportClock([] { return exportTime; });
    TestSupport::MessageBoxWatcher boxes(QMessageBox::Cancel);
    const QString caseFolder = module.dataViewer()->exportCaseToDir(exportFolder, false);
    // The workbooks must be written without any question or error message.
    QCOMPARE(boxes.texts, QStringList());
    for (int i = 0; i < examinations.size(); ++i) {
        const QString workbook = examinationFolder(caseFolder, i) + QStringLiteral("/AB ") + examinations.at(i)
                                 + QStringLiteral(".xlsx");
        QVERIFY2(QFile::exists(workbook), qPrintable(workbook));
        // LibreOffice converts the workbook to CSV in a folder of its own, so the contents are
        // checked by a program other than the one that wrote them.
        const QString rows = TestSupport::libreOfficeRows(workbook, QStringLiteral("csv"),
                                                          work->filePath(QStringLiteral("office")))
                                 .join(QLatin1Char('\n'));
        QVERIFY2(rows.contains(QStringLiteral("ExaminationDate: ") + examinations.at(i)), qPrintable(rows));
        QVERIFY(rows.contains(QStringLiteral("ID: 12345")));
    }
    // Each request made its examination the current one, the last one last.
    QCOMPARE(module.dataViewer()->getCurrentExamination(), examinations.last());
}

// Export Case as the user runs it: the folder, the file count with the grid box ticked, the
// result naming the case folder and the video not copied, and the first examination selected.
void CaseExportTest::exportFromThePanel()
{
    DEZManipulator module(nullptr, db(), work->filePath(QStringLiteral("module/")));
    module.openCase(caseId);
    module.dataViewer()->setExportClock([] { return exportTime; });
    // Starts on the second examination; otherwise row 0 at the end of the test would prove
    // nothing.
    module.sidePanel()->examinationsList->setCurrentRow(1);
    // Set up before the export is triggered, because the dialog blocks that call until it is
    // answered.
    TestSupport::onModal<QFileDialog>([this](QFileDialog *dialog) {
        dialog->setDirectory(exportFolder);
        TestSupport::acceptDialog(dialog);
    });
    // The video copies' progress, as shown at each of its lines: watched from the first
    // question on, after the panel's own connection.
    QStringList progress;
    // An unset connection counts as false, which lets the timer below see whether the progress is
    // already being watched.
    QMetaObject::Connection watching;
    const auto watchProgress = [&] {
        // Qt calls slots in the order they were connected. Connecting this late lets the panel
        // update its label first, so the text read here is the new one.
        watching = connect(module.dataViewer(), &DEZDataViewer::videoCopyStatus, this, [&progress] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *label = qobject_cast<QLabel *>(widget);
                if (label && label->objectName() == QLatin1String("videoCopyProgress") && label->isVisible())
                    progress << label->text();
            }
        });
    };
    QStringList texts;
    QTimer answer;
    // The timer goes on firing inside the event loop of a modal box, which is how the boxes get
    // answered while exportCaseTriggered() has not yet returned. Ticks that find another window,
    // or none, do nothing.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!watching)
            watchProgress();
        // Noted before the click, which closes the box; the list then holds the messages in the
        // order shown.
        texts << box->text();
        if (box->checkBox())
            box->checkBox()->setChecked(true);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
    });
    answer.start(5);
    module.exportCaseTriggered();
    answer.stop();
    // The slot writes into a list local to this function, so the connection must not remain in use
    // after the export.
    disconnect(watching);
    QVERIFY(!progress.isEmpty());
    // The last line shown must be the finished state, with the byte count of the source video.
    QCOMPARE(progress.last(), QStringLiteral("AB R5-A 14-03-2026 09.02.00.avi: Transferred 100 %, total %1 bytes")
                                  .arg(QFileInfo(databaseFolder + QStringLiteral("Videos/AB R5-A 14-03-2026 09.02.00.avi")).size()));
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(widget->objectName() != QLatin1String("videoCopyProgress"));

    const QString caseFolder = QDir::cleanPath(exportFolder) + QStringLiteral("/12345 AB 14-03-2026 09.05.07");
    // The count in the question covers all ten stored rows, including the two videos that are not
    // copied. The result names only the one that was refused.
    QCOMPARE(texts, QStringList({"Exporting an examination may take several minutes.\nNumber of Files to write: 10 files",
                                 "The case is exported to current location: " + caseFolder
                                     + "\nFiles not copied: 1\nAB R5-A 14-03-2026 09.04.00.avi"}));
    // The grid was asked for: the calibrated picture is no longer the stored one.
    const QByteArray exported = readFile(examinationFolder(caseFolder, 0) + QStringLiteral("/AB R5-A 14-03-2026 09.00.00.jpg"));
    // Needed because a missing file reads as empty and would also differ from the stored picture.
    QVERIFY(!exported.isEmpty());
    QVERIFY(exported != jpeg);
    QCOMPARE(module.sidePanel()->examinationsList->currentRow(), 0);
}

void CaseExportTest::cancelKeepsNothing_data()
{
    // The number is the progress value at which Cancel is pressed; 8 of the 10 files leaves much
    // already written that has to be removed.
    QTest::addColumn<int>("cancelAfter");
    QTest::newRow("after the first file") << 1;
    QTest::newRow("after most files") << 8;
}

// Cancel in the export's progress window: the export stops, says so, and neither its
// folder nor any file or workbook of it stays.
void CaseExportTest::cancelKeepsNothing()
{
    QFETCH(int, cancelAfter);
    DEZManipulator module(nullptr, db(), work->filePath(QStringLiteral("module/")));
    module.openCase(caseId);
    module.dataViewer()->setExportClock([] { return exportTime; });
    TestSupport::onModal<QFileDialog>([this](QFileDialog *dialog) {
        dialog->setDirectory(exportFolder);
        TestSupport::acceptDialog(dialog);
    });
    QStringList texts;
    // Stays at -1 until Cancel has been pressed, which also keeps the timer from pressing it
    // twice.
    int cancelledAt = -1;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget *front = QApplication::activeModalWidget();
        if (auto *files = qobject_cast<QProgressDialog *>(front)) {
            // Compares with >= because the timer may miss a value between two ticks. The value
            // actually seen is kept and checked after the export.
            if (files->isVisible() && files->value() >= cancelAfter && cancelledAt < 0) {
                cancelledAt = files->value();
                for (QAbstractButton *button : files->findChildren<QAbstractButton *>()) {
                    if (button->text() == QLatin1String("Cancel"))
                        button->click();
                }
            }
            // The progress window is no message box, so the tick ends here and the boxes are left
            // for a later one.
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(front);
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
    });
    // Each file waits a moment, so the progress window can be seen and answered between two.
    connect(module.dataViewer(), &DEZDataViewer::exportProgress, this, [] { QTest::qWait(20); });
    answer.start(5);
    module.exportCaseTriggered();
    answer.stop();
    QVERIFY2(cancelledAt >= cancelAfter, qPrintable(QString::number(cancelledAt)));
    QVERIFY(module.dataViewer()->wasExportCancelled());
    // Two boxes only, the question and the notice; the message of a finished export must not
    // appear.
    QCOMPARE(texts, QStringList({"Exporting an examination may take several minutes.\nNumber of Files to write: 10 files",
                                 "The export was cancelled; no file of it was kept."}));
    // Hidden entries are included, so a leftover under a name with a leading dot would be found as
    // well.
    QCOMPARE(QDir(exportFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // The window may still exist as an object, but it must not be visible any more.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!widget->isVisible() || widget->objectName() != QLatin1String("caseExportProgress"));
}

void CaseExportTest::caseWithoutFiles()
{
    const int empty = db()->addCase({"Eva", "Holm", "777", "01-01-1980"});
    // An examination without any file: the export depends on the number of files, not of
    // examinations.
    QVERIFY(!db()->addExamination(empty).isEmpty());
    DEZManipulator module(nullptr, db(), work->filePath(QStringLiteral("module/")));
    module.openCase(empty);
    // Remembered because a finished export selects the first examination, while one that ends
    // early must leave the selection alone.
    const int row = module.sidePanel()->examinationsList->currentRow();
    TestSupport::onModal<QFileDialog>([this](QFileDialog *dialog) {
        dialog->setDirectory(exportFolder);
        TestSupport::acceptDialog(dialog);
    });
    TestSupport::MessageBoxWatcher boxes;
    module.exportCaseTriggered();
    QCOMPARE(boxes.texts, QStringList{"There are no files to export"});
    QCOMPARE(QDir(exportFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(module.sidePanel()->examinationsList->currentRow(), row);
    // The chosen folder is remembered even though nothing was exported. Both paths are cleaned, so
    // a trailing slash makes no difference.
    QCOMPARE(QDir::cleanPath(mainStore()->value(QStringLiteral("Last Used Location")).toString()), QDir::cleanPath(exportFolder));
}

void CaseExportTest::folderQuestionCancelled()
{
    // A recognisable earlier value: leaving the folder question must not overwrite it with
    // anything, not even an empty path.
    mainStore()->setValue(QStringLiteral("Last Used Location"), QStringLiteral("/earlier/place"));
    DEZManipulator module(nullptr, db(), work->filePath(QStringLiteral("module/")));
    module.openCase(caseId);
    TestSupport::onModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    TestSupport::MessageBoxWatcher boxes;
    module.exportCaseTriggered();
    // Leaving the dialog is the user's own choice and is followed by neither a question nor a
    // message.
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(mainStore()->value(QStringLiteral("Last Used Location")).toString(), QStringLiteral("/earlier/place"));
    QCOMPARE(QDir(exportFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Creates the application object before the tests run; with Qt Widgets in use this is a
// QApplication, which the dialogs here need.
QTEST_MAIN(CaseExportTest)
#include "tst_caseexport.moc"
