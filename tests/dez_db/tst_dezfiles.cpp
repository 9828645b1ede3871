// Stored files: ids, thumbnails of what is and is not a picture, pictures stored from a path,
// renames with side texts, lookups, hundreds of files, and names that would leave a folder.
#include "DatabaseTestSupport.h"
#include "HeaderOnlyPng.h"

#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace DatabaseTest;

namespace {

// Files are found again by exactly this text, so the run of spaces belongs to the key.
const QString date = QStringLiteral("05-03-2024      14.07");

// Gives an empty array when the image plugin for the format is missing or fails, because the
// result of save() is not passed on. Callers that depend on the bytes must check for that, as
// thumbnails() does.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Colours run with the position and wrap at 256: pixel (300, 10) gets red 300 % 256 = 44, green 10
// and blue 310 % 256 = 54. No picture is a flat colour, and the same size gives the same picture
// each time.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return image;
}

// A second of a 440 Hz tone as a 16-bit mono WAV file.
QByteArray wavTone()
{
    const int rate = 8000;
    QByteArray samples;
    // 8000 samples at 8000 a second make one second, or 16000 bytes at two bytes each.
    for (int i = 0; i < rate; ++i) {
        const qint16 value = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        char bytes[2];
        // WAV numbers are little-endian whatever the machine, so each one is converted before it
        // is appended.
        qToLittleEndian(value, bytes);
        samples.append(bytes, 2);
    }
    QByteArray wav("RIFF");
    char number[4];
    // The RIFF length counts what follows it: 4 bytes of WAVE, 24 of the format chunk and 8 of the
    // data header make 36. With the samples that is 36 + 16000 = 16036.
    qToLittleEndian<quint32>(quint32(36 + samples.size()), number);
    wav.append(number, 4).append("WAVEfmt ");
    // Pairs of 16-bit fields are packed into one number, and little-endian order writes the low
    // half first. 0x00010001 is thus PCM and one channel, and 0x00100002 is 2 bytes per sample
    // frame and 16 bits per sample. The leading 16 is the length of these fields.
    const quint32 fmt[] = {16, 0x00010001, rate, rate * 2, 0x00100002};
    for (quint32 field : fmt) {
        qToLittleEndian(field, number);
        wav.append(number, 4);
    }
    wav.append("data");
    qToLittleEndian<quint32>(quint32(samples.size()), number);
    wav.append(number, 4).append(samples);
    return wav;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(46);
    // Fills whole 32-bit words: 64 bytes take 16 of them. A size that is not a multiple of 4 would
    // keep up to three zero bytes at the end.
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

class DezFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void idsFollowTheLargest();
    void thumbnails_data();
    void thumbnails();
    void hugePictureGetsNoThumbnail();
    void picturesFromAPath_data();
    void picturesFromAPath();
    void unreadablePathStoresNothing_data();
    void unreadablePathStoresNothing();
    void renameTakesTheSideTextAlong_data();
    void renameTakesTheSideTextAlong();
    void lookups();
    void reportText();
    void changeAndDelete();
    void everyListerReturnsManyFiles();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void plantedUnsafeRowsAreLeftOut();

private:
    // Finds the connection by the name init() gives the database. The false keeps Qt from opening
    // it as a side effect.
    QSqlDatabase connection() const { return QSqlDatabase::database(QStringLiteral("Files"), false); }
    // Stores for case 1 under the fixed date. The list is read by position as file name,
    // examination date, finger. The result is handed back unchecked because some tests expect a
    // refusal.
    bool store(const QString &name, const QByteArray &data, const QString &finger = QStringLiteral("R3"))
    {
        return db()->writeFileToDatabase(1, {name, date, finger}, data);
    }
    DEZDatabase *db() const { return t->database.get(); }

    // Declared before t, so that t is destroyed first and the database is closed before its folder
    // is deleted, even when cleanup() has not run.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TestDatabase> t;
};

void DezFilesTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

// Runs before each test and before each row of a data-driven one, so ids and counts start from an
// empty database every time. The settings have to be in place before openTestDatabase() is called.
void DezFilesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    useDatabase(folder->path() + QLatin1Char('/'), QStringLiteral("Files"));
    t = openTestDatabase();
    QVERIFY(t);
}

void DezFilesTest::cleanup()
{
    // The database must be closed before the folder that holds its file is removed.
    t.reset();
    folder.reset();
}

void DezFilesTest::idsFollowTheLargest()
{
    QVERIFY(store(QStringLiteral("a.avi"), randomBytes(64)));
    QVERIFY(store(QStringLiteral("b.avi"), randomBytes(64)));
    // The first id in an empty table is 1 and the next one follows it.
    QCOMPARE(column(connection(), QStringLiteral("SELECT id FROM files ORDER BY id")), (QStringList{"1", "2"}));
}

// Thumbnails fit into 100 x 75 with the proportions kept. 640 x 480 fills that exactly. 300 x 600
// is held by its height, 300 * 75 / 600 = 37.5, cut to 37. 800 x 200 is held by its width, 200 *
// 100 / 800 = 25.
void DezFilesTest::thumbnails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("thumbnailSize"); // empty: no thumbnail

    // The bytes are a readable PNG, so this row shows that the name alone can rule a thumbnail
    // out.
    QTest::newRow("text named .txt, even with picture bytes")
        << "notes.txt" << encoded(pattern(40, 30), "PNG") << QSize();
    QTest::newRow("video") << "clip.avi" << randomBytes(4096) << QSize();
    QTest::newRow("sound") << "sound.wav" << wavTone() << QSize();
    QTest::newRow("4:3 JPEG") << "p.jpg" << encoded(pattern(640, 480), "JPG") << QSize(100, 75);
    QTest::newRow("tall PNG") << "p.png" << encoded(pattern(300, 600), "PNG") << QSize(37, 75);
    QTest::newRow("TIFF") << "p.tif" << encoded(pattern(800, 200), "TIFF") << QSize(100, 25);
}

void DezFilesTest::thumbnails()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QSize, thumbnailSize);
    // A missing image plugin shows up here, not later as a puzzling wrong size.
    QVERIFY(!data.isEmpty());
    QVERIFY(store(name, data));

    // The row is read past the class as well, so the test sees what was stored and not only what
    // getThumbnails() makes of it.
    QSqlQuery stored(connection());
    QVERIFY(stored.exec(QStringLiteral("SELECT data, thumbnail FROM files")) && stored.next());
    QCOMPARE(stored.value(0).toByteArray(), data);
    QStringList names;
    QList<QByteArray> thumbnails;
    db()->getThumbnails(1, date, QStringLiteral("R3"), names, thumbnails);
    QCOMPARE(names, QStringList{name});
    QCOMPARE(thumbnails.size(), 1);
    // A default QSize is -1 x -1 and counts as empty, which is how a row says that no thumbnail is
    // expected. The column must then be NULL, not an empty blob.
    if (thumbnailSize.isEmpty()) {
        QVERIFY(stored.isNull(1));
        // For text files just the column is checked; what getThumbnails() returns for them is left
        // open here.
        if (!name.endsWith(QLatin1String(".txt")))
            QVERIFY(thumbnails.first().isEmpty());
        return;
    }
    // Within this scope the name hides the column() helper.
    const QImage column = QImage::fromData(stored.value(1).toByteArray(), "JPG");
    QCOMPARE(column.size(), thumbnailSize);
    QCOMPARE(QImage::fromData(thumbnails.first(), "JPG").size(), thumbnailSize);
}

void DezFilesTest::hugePictureGetsNoThumbnail()
{
    // A header announcing 20000 x 20000, which is 400 million pixels, with no picture data to
    // match. The size has to be judged from the header.
    const QByteArray png = TestSupport::headerOnlyPng(20000, 20000);
    QVERIFY(DEZDatabase::makeThumbnail(png).isEmpty());
    QVERIFY(store(QStringLiteral("huge.png"), png));
    QStringList names;
    QList<QByteArray> thumbnails;
    db()->getThumbnails(1, date, QStringLiteral("R3"), names, thumbnails);
    // The file is stored all the same, and its place in the list is kept by an empty entry, so
    // names and thumbnails stay in step.
    QCOMPARE(thumbnails, QList<QByteArray>{QByteArray()});
}

void DezFilesTest::picturesFromAPath_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("writtenAs");
    QTest::addColumn<QByteArray>("storedFormat");
    QTest::addColumn<bool>("storedAsWritten");
    // The formats are spelled in two ways: JPG is what QImage::save is given, jpeg is what
    // QImageReader reports.
    QTest::newRow("JPEG") << "picture.jpg" << QByteArray("JPG") << QByteArray("jpeg") << true;
    QTest::newRow("PNG") << "picture.png" << QByteArray("PNG") << QByteArray("png") << true;
    // The suffix names the format stored: the picture is encoded again.
    QTest::newRow("PNG named .jpg") << "picture.jpg" << QByteArray("PNG") << QByteArray("jpeg") << false;
}

void DezFilesTest::picturesFromAPath()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, writtenAs);
    QFETCH(QByteArray, storedFormat);
    QFETCH(bool, storedAsWritten);
    QImage picture = pattern(320, 240);
    // The texts travel inside the picture file, so they must survive both a plain copy and a
    // second encoding.
    picture.setText(QStringLiteral("Calibration"), QStringLiteral("0.0125 mm"));
    picture.setText(QStringLiteral("Magnification"), QStringLiteral("x200"));
    const QString path = folder->filePath(fileName);
    QVERIFY(picture.save(path, writtenAs.constData()));

    // A QString as the last argument picks the overload that reads the picture from a path; a
    // QByteArray would be stored as the data itself.
    QVERIFY(db()->writeFileToDatabase(1, {fileName, date, QStringLiteral("L2")}, path));
    QByteArray bytes = db()->getFile(1, date, QStringLiteral("L2"), fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checked both ways: the first two rows must match the file byte for byte, and the PNG named
    // .jpg must not.
    QCOMPARE(bytes == file.readAll(), storedAsWritten);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // With no format given, the reader goes by the content, so the name can't mislead it.
    QCOMPARE(QImageReader(&buffer).format(), storedFormat);
    const QImage stored = QImage::fromData(bytes);
    QCOMPARE(stored.size(), picture.size());
    QCOMPARE(stored.text(QStringLiteral("Calibration")), QStringLiteral("0.0125 mm"));
    QCOMPARE(stored.text(QStringLiteral("Magnification")), QStringLiteral("x200"));
    // SQL's count of a column skips NULL, so 0 means the row is there but has no thumbnail:
    // pictures stored from a path get none.
    QCOMPARE(column(connection(), QStringLiteral("SELECT count(thumbnail) FROM files")), QStringList{"0"});
}

void DezFilesTest::unreadablePathStoresNothing_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::newRow("missing") << "missing.jpg" << QByteArray();
    QTest::newRow("not a picture") << "broken.jpg" << randomBytes(1024);
    QTest::newRow("announces 400 megapixels") << "huge.png" << TestSupport::headerOnlyPng(20000, 20000);
}

void DezFilesTest::unreadablePathStoresNothing()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    const QString path = folder->filePath(fileName);
    // A null array means that no file is written. The QFile lives in this block so that it is
    // flushed and closed before the database reads the path.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(!db()->writeFileToDatabase(1, {fileName, date, QStringLiteral("R3")}, path));
    // A refused picture must not leave a row behind, not even one without data.
    QCOMPARE(column(connection(), QStringLiteral("SELECT count(*) FROM files")), QStringList{"0"});
}

void DezFilesTest::renameTakesTheSideTextAlong_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("oldSide");
    QTest::addColumn<QString>("newSide");
    QTest::newRow("jpg") << "a.jpg" << "b.jpg" << "a.txt" << "b.txt";
    QTest::newRow("jpeg") << "a.jpeg" << "b.jpeg" << "a.txt" << "b.txt";
    // The side text takes the name up to the last dot, so scan.1.tiff goes with scan.1.txt and not
    // with scan.txt.
    QTest::newRow("dotted name") << "scan.1.tiff" << "scan.2.tiff" << "scan.1.txt" << "scan.2.txt";
}

void DezFilesTest::renameTakesTheSideTextAlong()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(QString, oldSide);
    QFETCH(QString, newSide);
    QVERIFY(store(oldName, randomBytes(64)));
    QVERIFY(store(oldSide, QByteArray("side"), QStringLiteral("R3")));
    // The rename is given no finger, so the side texts of both fingers have to follow, even though
    // L2 has no picture of that name.
    QVERIFY(store(oldSide, QByteArray("side"), QStringLiteral("L2")));
    QVERIFY(store(QStringLiteral("other.jpg"), randomBytes(64)));

    QVERIFY(db()->renameFile(1, date, oldName, newName));
    // For the first row this reads b.jpg, b.txt, other.jpg: the unrelated file keeps its name.
    QCOMPARE(db()->getFileNames(1, date, QStringLiteral("R3")), (QStringList{newName, newSide, "other.jpg"}));
    QCOMPARE(db()->getFileNames(1, date, QStringLiteral("L2")), QStringList{newSide});
}

void DezFilesTest::lookups()
{
    QVERIFY(store(QStringLiteral("p.jpg"), randomBytes(64), QStringLiteral("L4")));
    QString examination = QStringLiteral("unchanged");
    QString finger = QStringLiteral("unchanged");
    // Examination and finger are filled in by reference. A name that is not found leaves both
    // untouched, so a caller must set them beforehand to recognise a miss.
    db()->getImageInfo(1, examination, finger, QStringLiteral("missing.jpg"));
    QCOMPARE(examination, QStringLiteral("unchanged"));
    QCOMPARE(finger, QStringLiteral("unchanged"));
    db()->getImageInfo(1, examination, finger, QStringLiteral("p.jpg"));
    QCOMPARE(examination, date);
    QCOMPARE(finger, QStringLiteral("L4"));
    QCOMPARE(db()->getFile(1, date, QStringLiteral("L4"), QStringLiteral("missing.jpg")), QByteArray());
}

void DezFilesTest::reportText()
{
    QCOMPARE(db()->loadText(1, date), QString());
    QVERIFY(db()->saveFile(1, date, QByteArray("first notes")));
    // The second save reports success as well, yet the text saved first is the one that stays.
    QVERIFY(db()->saveFile(1, date, QByteArray("second notes")));
    QCOMPARE(db()->loadText(1, date), QStringLiteral("first notes"));
    // One row in spite of two saves, kept under the finger NA. typeof() turns a NULL thumbnail
    // into the word null; joining the NULL itself with || would make the whole result NULL.
    QCOMPARE(column(connection(), QStringLiteral("SELECT finger || '/' || fileName || '/' || typeof(thumbnail) FROM files")),
             QStringList{"NA/report.txt/null"});
}

void DezFilesTest::changeAndDelete()
{
    QVERIFY(store(QStringLiteral("a.txt"), QByteArray("old")));
    QVERIFY(store(QStringLiteral("a.jpg"), randomBytes(64)));
    // The length of 5 is given because of the zero byte in the middle. Without it the array would
    // end after "new", and the test could not show that such data comes back whole.
    QVERIFY(db()->changeDataOfFile(1, date, QStringLiteral("R3"), QStringLiteral("a.txt"), QByteArray("new\0x", 5)));
    QCOMPARE(db()->getFile(1, date, QStringLiteral("R3"), QStringLiteral("a.txt")), QByteArray("new\0x", 5));
    // The call names no finger. The text with the same base name stays, so deleting, unlike
    // renaming, does not take the side text along.
    QVERIFY(db()->deleteFile(1, date, QStringLiteral("a.jpg")));
    QCOMPARE(db()->getAllFileNames(1), QStringList{"a.txt"});
}

// 600 rows are well past the 256 or so that a QSqlQueryModel fetches at first, so a lister that
// stopped after one batch would come up short.
void DezFilesTest::everyListerReturnsManyFiles()
{
    for (int i = 0; i < 600; ++i)
        QVERIFY(store(QStringLiteral("clip%1.avi").arg(i), QByteArray::number(i)));
    QCOMPARE(db()->getAllFileNames(1).size(), 600);
    QCOMPARE(db()->getFileNames(1, date).size(), 600);
    QCOMPARE(db()->getFileNames(1, date, QStringLiteral("R3")).size(), 600);
    QCOMPARE(db()->getFiles(1, date).size(), 600);
    QCOMPARE(db()->getAllFiles(1).size(), 600);
    QCOMPARE(db()->amountOfImages(1, date, QStringLiteral("R3")), 600);
    QCOMPARE(db()->getFileCount(1, date, QStringLiteral("R3")), 600);
    QPair<QStringList, QList<QByteArray>> files;
    db()->getFileNamesAndFiles(1, date, QStringLiteral("R3"), files);
    QCOMPARE(files.first.size(), 600);
    // Names and data are parallel lists: entry 599 must hold both parts of the last file stored.
    // value() gives a default for an index out of range, so a short list fails the comparison
    // instead of asserting.
    QCOMPARE(files.second.value(599), QByteArray("599"));
    QCOMPARE(files.first.value(599), QStringLiteral("clip599.avi"));
}

void DezFilesTest::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../x.jpg";
    QTest::newRow("slash") << "a/b.jpg";
    QTest::newRow("backslash") << "a\\b.jpg";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("empty") << "";
    // The length of 7 carries the name past its zero character, which would otherwise end it after
    // the a.
    QTest::newRow("nul") << QString::fromUtf8("a\0b.jpg", 7);
    // The first length that is too long; 255 is still accepted further down.
    QTest::newRow("too long") << QString(256, QLatin1Char('x'));
}

void DezFilesTest::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    QVERIFY(!DEZDatabase::isSafeFileName(name));
    QVERIFY(!store(name, randomBytes(64)));
    // The same rule covers the finger and the examination date, so the bad name is tried in each
    // place of the list in turn.
    QVERIFY(!db()->writeFileToDatabase(1, {QStringLiteral("a.jpg"), date, name}, randomBytes(64)));
    QVERIFY(!db()->writeFileToDatabase(1, {QStringLiteral("a.jpg"), name, QStringLiteral("R3")}, randomBytes(64)));
    const QString picture = folder->filePath(QStringLiteral("p.png"));
    // A real, readable picture, so that the refusal below can come only from the name.
    QVERIFY(pattern(8, 8).save(picture));
    QVERIFY(!db()->writeFileToDatabase(1, {name, date, QStringLiteral("R3")}, picture));
    QVERIFY(!db()->saveFile(1, name, QByteArray("text")));
    QVERIFY(!db()->writeFlags(1, date, name, 0));
    QCOMPARE(column(connection(), QStringLiteral("SELECT count(*) FROM files")), QStringList{"0"});

    QVERIFY(store(QStringLiteral("kept.jpg"), randomBytes(64)));
    // A refused rename must leave the file under its old name.
    QVERIFY(!db()->renameFile(1, date, QStringLiteral("kept.jpg"), name));
    QCOMPARE(db()->getAllFileNames(1), QStringList{"kept.jpg"});
    QVERIFY(DEZDatabase::isSafeFileName(QString(255, QLatin1Char('x'))));
    // Quotes, semicolons, dashes and letters outside ASCII are allowed. The check is about
    // folders, so a name that passes can still hold characters that mean something in SQL.
    QVERIFY(DEZDatabase::isSafeFileName(QStringLiteral("Åsa's scan \"1\"; --.jpg")));
}

void DezFilesTest::plantedUnsafeRowsAreLeftOut()
{
    QVERIFY(store(QStringLiteral("first.jpg"), QByteArray("1")));
    // Writes to the table directly, because writeFileToDatabase() would refuse these names.
    QSqlQuery plant(connection());
    QVERIFY(plant.prepare(QStringLiteral("INSERT INTO files(id, caseId, examinationDate, finger, fileName, data) "
                                         "VALUES(?, 1, ?, 'R3', ?, ?)")));
    // The planted rows sit between the two good ones, so a lister has to step over them and carry
    // on, not merely stop early.
    int id = 10;
    for (const QString &name : {QStringLiteral("../../evil.jpg"), QStringLiteral("a/b.jpg"), QStringLiteral("..")}) {
        // Values are bound by position and must follow the question marks: id, date, name, data.
        // After exec() the next bound value starts again at the first mark.
        plant.addBindValue(id++);
        plant.addBindValue(date);
        plant.addBindValue(name);
        plant.addBindValue(QByteArray("evil"));
        QVERIFY(plant.exec());
    }
    QVERIFY(store(QStringLiteral("last.jpg"), QByteArray("2")));

    const QStringList safe = {"first.jpg", "last.jpg"};
    QCOMPARE(db()->getAllFileNames(1), safe);
    QCOMPARE(db()->getFileNames(1, date), safe);
    QCOMPARE(db()->getFileNames(1, date, QStringLiteral("R3")), safe);
    QPair<QStringList, QList<QByteArray>> files;
    db()->getFileNamesAndFiles(1, date, QStringLiteral("R3"), files);
    QCOMPARE(files.first, safe);
    // The data of a skipped row has to go with its name, or last.jpg would be paired with the
    // wrong bytes.
    QCOMPARE(files.second, (QList<QByteArray>{"1", "2"}));
    QStringList names;
    QList<QByteArray> thumbnails;
    db()->getThumbnails(1, date, QStringLiteral("R3"), names, thumbnails);
    QCOMPARE(names, safe);
    QCOMPARE(thumbnails.size(), 2);
}

QTEST_MAIN(DezFilesTest)
#include "tst_dezfiles.moc"
