// The examination controller's files over the real data interface and an encrypted
// database: stores, deletions, comments written into the stored picture, the report's
// picture text and table values, and what opens a video or a sound.
#include "DatabaseTestSupport.h"
#include "RecordingController.h"
#include "ModalDialogs.h"

#include "App/ZaruzaveButtons.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZController.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

using FlagMap = std::map<QString, int>;
// The alias is needed because the macro takes one argument and would split the map type at its
// comma. The declaration lets the tests unpack signal arguments with value<FlagMap>().
Q_DECLARE_METATYPE(FlagMap)

using namespace DatabaseTest;
using TestSupport::MessageBoxWatcher;

namespace {

const QString r5 = QStringLiteral("R5");

// Encodes a small picture in memory and returns the file's bytes, as the store calls expect them.
// The keys are set as image text before saving, so they travel inside the JPEG and can be read
// back with QImage::text(). An empty map gives a picture without keys.
QByteArray jpegWithKeys(const QMap<QString, QString> &keys, Qt::GlobalColor colour = Qt::darkRed)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        picture.setText(it.key(), it.value());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    return bytes;
}

// Same idea without encoding: the picture text function takes a QImage directly, so no file format
// stands between the keys and the result.
QImage withKeys(const QMap<QString, QString> &keys)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        picture.setText(it.key(), it.value());
    return picture;
}

} // namespace

// Each test function, and each row of a data-driven one, gets its own database folder, case,
// viewer and controller from init(). The case starts with two unsigned examinations and the newer
// one open, so tests that need a signed or older examination arrange it themselves.
class CapiFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureNamesStartWithTheExamination();
    void pictureNameInitialsAreWholeLetters_data();
    void pictureNameInitialsAreWholeLetters();
    void storedPictureAppearsInTheStrip();
    void refusedStoreSaysWhy();
    void deletingASoundOrAPicture();
    void commentIsWrittenIntoTheStoredPicture();
    void commentOnASignedExaminationIsRefused();
    void showAllImagesFollowsThePicturesExamination();
    void doubleClickPlaysOrOpens();
    void unsavedPictureStaysOutOfTheReport();
    void savedPictureGoesIntoTheReport();
    void historyPictureOpensWithItsTable_data();
    void historyPictureOpensWithItsTable();
    void pictureInformationText_data();
    void pictureInformationText();
    void hugeRowCountIsBounded();
    void reportTableFillsWholeRows_data();
    void reportTableFillsWholeRows();

private:
    // The pointer is borrowed from the test database and is valid only between init() and
    // cleanup().
    DEZDatabase *db() const { return t->database.get(); }
    QString storedComment(const QString &name);
    QString databaseFolder;
    QString temp;
    int caseId = -1;
    QStringList examinations;
    // Declared before the viewer and the controller, so that plain destruction also runs in
    // reverse: controller, viewer, then the database they work on.
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<DEZDataViewer> viewer;
    std::unique_ptr<RecordingController> controller;
    // Counts the calls of init(), giving each run a folder name of its own: files-1, files-2 and
    // so on.
    int run = 0;
};

// Runs once before all tests. The driver has to be registered before init() opens the first
// database. The map is registered under its spelled-out name, because signal parameters are looked
// up by the type name and the alias alone would not match.
void CapiFilesTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    qRegisterMetaType<FlagMap>("std::map<QString,int>");
}

void CapiFilesTest::init()
{
    // The closing slash matters: later paths are built by appending names straight to this string.
    databaseFolder = QDir::home().filePath(QStringLiteral("files-%1/").arg(++run));
    QVERIFY(QDir().mkpath(databaseFolder + QStringLiteral("Videos")));
    useDatabase(databaseFolder, QStringLiteral("Files"));
    t = openTestDatabase();
    QVERIFY(t);
    caseId = db()->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                            QStringLiteral("02-07-1961")});
    // Moving the clock before each call gives the two examinations different times, 14:07 and
    // 14:08. The tests rely on the list being newest first: index 0 is the 14:08 one, index 1 the
    // older.
    for (int minute = 0; minute < 2; ++minute) {
        t->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7 + minute)));
        db()->addExamination(caseId);
    }
    examinations = db()->getPatientCases(caseId);
    temp = DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy"));
    QVERIFY(!temp.isEmpty());
    // The viewer needs the database and an open case before an examination can be opened. The
    // controller is connected to the viewer only after that, so getSigned() at the end reads the
    // state of the examination already open.
    viewer = std::make_unique<DEZDataViewer>(db(), temp);
    viewer->openCase(caseId);
    viewer->openExamination(examinations.at(0));
    controller = std::make_unique<RecordingController>(nullptr, temp);
    controller->setDataController(viewer.get());
    controller->getSigned();
}

// Takes things down against the order of their creation: the controller works through the viewer
// and the viewer through the database. The folder goes last, when the database object no longer
// exists.
void CapiFilesTest::cleanup()
{
    controller.reset();
    viewer.reset();
    t.reset();
    QDir(databaseFolder).removeRecursively();
}

// Reads the comment from the bytes in the database, not from the copy in the temp folder, so it
// shows what was really stored. It looks only at the newest examination and finger R5. A picture
// that cannot be read gives an empty string, which fails any comparison with a real comment.
QString CapiFilesTest::storedComment(const QString &name)
{
    QByteArray bytes = db()->getFile(caseId, examinations.at(0), r5, name);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read().text(QStringLiteral("Comments"));
}

void CapiFilesTest::pictureNamesStartWithTheExamination()
{
    // Anna Berg gives AB, while R5 and A are the finger and position in force before anything is
    // chosen. Both parts are changed below, so the second name shows that they are read afresh.
    QCOMPARE(controller->fileNameStem(), QStringLiteral("AB R5-A"));
    controller->changePosition(QStringLiteral("C"));
    viewer->setCurrentFinger(QStringLiteral("L3"));
    QCOMPARE(controller->pictureNamePrefix(), QStringLiteral("AB L3-C"));
    QCOMPARE(controller->widget(), static_cast<QWidget *>(controller.get()));
}

void CapiFilesTest::pictureNameInitialsAreWholeLetters_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("counted");
    // The script letters in the next rows lie outside the basic plane and take two QChars each, so
    // cutting a name after one QChar would leave half a letter.
    QTest::newRow("basic plane") << "Émile" << "Berg" << QStringLiteral("ÉB L3-C") << true;
    QTest::newRow("first name beyond") << QStringLiteral("𝒜na") << "Berg" << QStringLiteral("𝒜B L3-C") << true;
    QTest::newRow("both beyond") << QStringLiteral("𝒜na") << QStringLiteral("𝔅erg") << QStringLiteral("𝒜𝔅 L3-C")
                                 << true;
    // With one initial missing, the finger starts at code point 2 instead of 3, so the prefix is
    // still built but the name can't be read back.
    QTest::newRow("empty first name") << "" << "Berg" << QStringLiteral("B L3-C") << false;
}

// The counting reads finger and position back from the picture name by code points.
void CapiFilesTest::pictureNameInitialsAreWholeLetters()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, prefix);
    QFETCH(bool, counted);
    const int id = db()->addCase({first, last, QStringLiteral("777"), QStringLiteral("02-07-1961")});
    QVERIFY(id > 0);
    viewer->openCase(id);
    viewer->setCurrentFinger(QStringLiteral("L3"));
    controller->changePosition(QStringLiteral("C"));
    QCOMPARE(controller->pictureNamePrefix(), prefix);
    QString finger;
    QString position;
    // The prefix gets a date and time to look like a full picture name. Finger and position are
    // compared only for names that count, as the rejected row promises nothing about them.
    QCOMPARE(DEZController::fingerAndPosition(prefix + QStringLiteral(" 16-12-2026 10.12.00.jpg"), finger, position),
             counted);
    if (counted) {
        QCOMPARE(finger, QStringLiteral("L3"));
        QCOMPARE(position, QStringLiteral("C"));
    }
}

void CapiFilesTest::storedPictureAppearsInTheStrip()
{
    QSignalSpy follow(controller.get(), &DEZController::getFingerFollowFlags);
    QSignalSpy states(controller.get(), &DEZController::getFingerFlags);
    controller->saveFile(QStringLiteral("AB R5-A 05-03-2024 14.08.10.jpg"), jpegWithKeys({}));
    DEZPicturesWidget *strip = controller->sidePanel()->picturesWidget;
    // The comparison is retried while events are processed, so the strip may fill after saveFile()
    // has returned.
    QTRY_COMPARE(strip->count(), 1);
    QCOMPARE(strip->item(0)->text(), QStringLiteral("AB R5-A 05-03-2024 14.08.10.jpg"));
    QCOMPARE(controller->examinationFolder(), temp);
    QCOMPARE(states.size(), 1);
    // R5 has the value 0 once a picture is stored; the deletion test sees 2 after the finger's
    // last picture is gone.
    QCOMPARE(states.at(0).at(0).value<FlagMap>().at(r5), 0);
    // Ten finger keys, then the current finger once more.
    QCOMPARE(follow.size(), 11);
    QCOMPARE(follow.last().at(0).toString(), r5);
    QCOMPARE(follow.last().at(1).toInt(), 0);
}

void CapiFilesTest::refusedStoreSaysWhy()
{
    // The final true signs the examination directly in the database, behind the controller's back.
    // Reopening it and calling getSigned() brings the new state to the viewer, the buttons and the
    // strip.
    QVERIFY(db()->writeNotes(caseId, examinations.at(0), {QStringLiteral("n")}, {true}));
    viewer->openExamination(examinations.at(0));
    controller->getSigned();
    QVERIFY(!controller->sidePanel()->recordAudioButton->isEnabled());
    QVERIFY(controller->sidePanel()->picturesWidget->isSigned());
    // The watcher has to exist before the store, since the message appears during that call.
    MessageBoxWatcher boxes;
    QSignalSpy states(controller.get(), &DEZController::getFingerFlags);
    controller->saveFile(QStringLiteral("late.jpg"), jpegWithKeys({}));
    QCOMPARE(boxes.texts, QStringList{DEZController::signedStoreText()});
    // A refused store must not announce new finger states either, as nothing in the database has
    // changed.
    QCOMPARE(states.size(), 0);
    QVERIFY(db()->getFileNames(caseId, examinations.at(0)).isEmpty());
}

void CapiFilesTest::deletingASoundOrAPicture()
{
    controller->saveFile(QStringLiteral("A05032024_140810.wav"), QByteArray("RIFF sound"));
    controller->saveFile(QStringLiteral("AB R5-A 1.jpg"), jpegWithKeys({}));
    // The spies are created after both stores, so their counts cover the deletions alone.
    QSignalSpy removed(controller.get(), &DEZController::removeThumbnail);
    QSignalSpy states(controller.get(), &DEZController::getFingerFlags);
    QVERIFY(controller->deleteFile(QStringLiteral("A05032024_140810.wav")));
    // A sound has no thumbnail to remove, yet its deletion still reports the finger states once.
    // The picture below causes both signals, which brings the state count to 2.
    QCOMPARE(removed.size(), 0);
    QCOMPARE(states.size(), 1);
    QVERIFY(controller->deleteFile(QStringLiteral("AB R5-A 1.jpg")));
    QCOMPARE(removed.size(), 1);
    // The signal carries the full path in the temp folder, not the bare name passed to
    // deleteFile().
    QCOMPARE(removed.at(0).at(0).toString(), temp + QStringLiteral("AB R5-A 1.jpg"));
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.last().at(0).value<FlagMap>().at(r5), 2);
    QVERIFY(db()->getFileNames(caseId, examinations.at(0)).isEmpty());
}

void CapiFilesTest::commentIsWrittenIntoTheStoredPicture()
{
    const QString name = QStringLiteral("AB R5-A 1.jpg");
    controller->saveFile(name, jpegWithKeys({{QStringLiteral("Device"), QStringLiteral("Scope")}}));
    QSqlQuery query(db()->currentConnection());
    QVERIFY(query.exec(QStringLiteral("SELECT id FROM files")) && query.next());
    // The row id is remembered to tell an update in place from a delete followed by an insert,
    // which would leave the same name under a new id.
    const int rowId = query.value(0).toInt();
    QVERIFY(QFile::exists(temp + name));
    // A summary is saved beforehand so that the test can show that rewriting the picture leaves it
    // alone.
    const QByteArray table("<stored pattern table>");
    viewer->saveSummary(table);

    controller->txtFileChanged(temp + name, QStringLiteral("capillaries enlarged"));
    QCOMPARE(storedComment(name), QStringLiteral("capillaries enlarged"));
    // Running the query again starts a new result. Its first row must have the old id, and the
    // failing next() further down shows that no second row was added.
    QVERIFY(query.exec(QStringLiteral("SELECT id FROM files")) && query.next());
    QCOMPARE(query.value(0).toInt(), rowId);
    QVERIFY(!query.next());
    QCOMPARE(viewer->getSummary(), table);
    // The copy in the temp folder is checked separately from the database. It now has SaveFlag 1,
    // which the stored picture did not have at first, so writing a comment also marks the picture
    // as saved.
    QImageReader reread(temp + name);
    const QImage written = reread.read();
    QCOMPARE(written.text(QStringLiteral("SaveFlag")), QStringLiteral("1"));
    QCOMPARE(written.text(QStringLiteral("Device")), QStringLiteral("Scope")); // its other keys stay
}

void CapiFilesTest::commentOnASignedExaminationIsRefused()
{
    const QString name = QStringLiteral("AB R5-A 1.jpg");
    controller->saveFile(name, jpegWithKeys({{QStringLiteral("Comments"), QStringLiteral("first")}}));
    // The bytes are taken before signing and compared whole at the end, so even a re-encoded
    // picture with the old comment would fail the test.
    const QByteArray stored = db()->getFile(caseId, examinations.at(0), r5, name);
    QVERIFY(db()->writeNotes(caseId, examinations.at(0), {QStringLiteral("n")}, {true}));
    // Here getSigned() is not called after reopening, so the refusal must not depend on the caller
    // refreshing the state first.
    viewer->openExamination(examinations.at(0));
    MessageBoxWatcher boxes;
    controller->txtFileChanged(temp + name, QStringLiteral("changed"));
    QCOMPARE(boxes.texts, QStringList{DEZController::signedChangeText()});
    QCOMPARE(db()->getFile(caseId, examinations.at(0), r5, name), stored);
}

void CapiFilesTest::showAllImagesFollowsThePicturesExamination()
{
    const QString older = examinations.at(1);
    // The picture is written straight to the database under the older examination and finger L4,
    // while the viewer still has the newest one open with R5.
    QVERIFY(db()->writeFileToDatabase(caseId, {QStringLiteral("old.jpg"), older, QStringLiteral("L4")},
                                      jpegWithKeys({})));
    QVERIFY(db()->writeNotes(caseId, older, {QStringLiteral("n")}, {true}));
    controller->sidePanel()->showAllImagesButton->setChecked(true);
    controller->imageClicked(temp + QStringLiteral("old.jpg"));
    // Only the older examination was signed, so true here shows that the click moved the signed
    // state along with the examination and finger.
    QVERIFY(controller->isExaminationSigned());
    QCOMPARE(viewer->getCurrentExamination(), older);
    QCOMPARE(viewer->getCurrentFinger(), QStringLiteral("L4"));
    MessageBoxWatcher boxes;
    // The store now aims at the older, signed examination and is refused. Without the move it
    // would have gone into the newest one, which is open to changes.
    controller->saveFile(QStringLiteral("capture.jpg"), jpegWithKeys({}));
    QCOMPARE(boxes.texts, QStringList{DEZController::signedStoreText()});
    QCOMPARE(db()->getFileNames(caseId, older), QStringList{"old.jpg"});
}

void CapiFilesTest::doubleClickPlaysOrOpens()
{
    // The stored bytes of a video are the path of the recording in UTF-8, not the recording
    // itself, and that path is what the double click must hand on.
    const QString video = databaseFolder + QStringLiteral("Videos/20240305_140810.avi");
    controller->saveFile(QStringLiteral("20240305_140810.avi"), video.toUtf8());
    controller->saveFile(QStringLiteral("A05032024_140810.wav"), QByteArray("RIFF sound"));
    QSignalSpy played(controller.get(), &DEZController::videoDoubleClicked);
    DEZPicturesWidget *strip = controller->sidePanel()->picturesWidget;
    QTRY_COMPARE(strip->count(), 2);
    // Both rows are clicked without assuming their order; the file type decides between the signal
    // and the desktop.
    for (int row = 0; row < strip->count(); ++row)
        controller->iconDoubleClicked(strip->item(row));
    QCOMPARE(played.size(), 1);
    QCOMPARE(played.at(0).at(0).toString(), video);
    QCOMPARE(controller->opened, QStringList{temp + QStringLiteral("A05032024_140810.wav")});
    // A double click without an item must be harmless: the count stays at 1.
    controller->iconDoubleClicked(nullptr);
    QCOMPARE(played.size(), 1);
}

void CapiFilesTest::unsavedPictureStaysOutOfTheReport()
{
    // The picture has no SaveFlag key, and that alone keeps it out while the report is visible:
    // one message and no recorded picture.
    controller->saveFile(QStringLiteral("plain.jpg"), jpegWithKeys({}));
    controller->reportVisible = true;
    MessageBoxWatcher boxes;
    controller->imageClicked(temp + QStringLiteral("plain.jpg"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.at(0).startsWith(QLatin1String("Image cannot be added to a report")));
    QVERIFY(controller->reportPictures.isEmpty());
}

void CapiFilesTest::savedPictureGoesIntoTheReport()
{
    controller->saveFile(QStringLiteral("saved.jpg"),
                         jpegWithKeys({{QStringLiteral("SaveFlag"), QStringLiteral("1")},
                                       {QStringLiteral("Comments"), QStringLiteral("fine")}}));
    controller->reportVisible = true;
    controller->imageClicked(temp + QStringLiteral("saved.jpg"));
    QCOMPARE(controller->reportPictures, QStringList{"saved.jpg"});
    // The comment line closes the picture text, so checking the end is enough; the lines before it
    // are covered by the picture information test.
    QVERIFY(controller->reportTexts.at(0).endsWith(QLatin1String("Comments:\tfine\r\n")));
}

// With the report hidden, nothing is checked and the picture simply opens. With it shown, either a
// side text or a SaveFlag is enough, and the side text is what the report gets. With neither, the
// picture is not opened at all.
void CapiFilesTest::historyPictureOpensWithItsTable_data()
{
    QTest::addColumn<bool>("reportShown");
    QTest::addColumn<bool>("sideText");
    QTest::addColumn<bool>("saveFlag");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("reportText"); // "refused": a message and nothing added
    QTest::newRow("report hidden") << false << true << false << true << QString();
    QTest::newRow("report shown, side text") << true << true << false << true << "side text";
    QTest::newRow("report shown, picture facts") << true << false << true << true << "facts";
    QTest::newRow("report shown, not saved here") << true << false << false << false << "refused";
}

// A picture of an earlier examination clicked in the history strip of finger R3.
void CapiFilesTest::historyPictureOpensWithItsTable()
{
    QFETCH(bool, reportShown);
    QFETCH(bool, sideText);
    QFETCH(bool, saveFlag);
    QFETCH(bool, opened);
    QFETCH(QString, reportText);
    const QString older = examinations.at(1);
    const QString r3 = QStringLiteral("R3");
    const QString name = QStringLiteral("AB R3-B 05-03-2024 14.07.12.jpg");
    QMap<QString, QString> keys{{"Device", "Scope"}};
    if (saveFlag)
        keys.insert(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    QVERIFY(db()->writeFileToDatabase(caseId, {name, older, r3}, jpegWithKeys(keys, Qt::darkGreen)));
    const QByteArray table("Line\tLength\t12.5\tum");
    if (sideText)
        QVERIFY(db()->writeFileToDatabase(caseId, {QStringLiteral("AB R3-B 05-03-2024 14.07.12.txt"), older, r3},
                                          table));
    // The value 1 is written for the older examination so that it can be recognised among the
    // report's flags below.
    QVERIFY(db()->writeFlags(caseId, older, r3, 1));
    // The signal emitted below carries just the name and the examination, so the finger has to
    // come from the history setting.
    viewer->setHistoryFinger(r3);
    controller->reportVisible = reportShown;
    QSignalSpy shown(controller.get(), &DEZController::openImage);
    QSignalSpy measurements(controller.get(), &DEZController::loadMeasurement);
    MessageBoxWatcher boxes;

    emit controller->sidePanel()->imageClicked(name, older);

    QCOMPARE(shown.size(), opened ? 1 : 0);
    QCOMPARE(measurements.size(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(shown.at(0).at(0).value<QImage>().size(), QSize(64, 48));
        // The measurement signal is sent even without a side text, then with empty bytes, so the
        // count above is 1 in both cases.
        QCOMPARE(measurements.at(0).at(0).toByteArray(), sideText ? table : QByteArray());
    }
    if (reportText == QLatin1String("refused")) {
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.at(0).startsWith(QLatin1String("Image cannot be added to a report")));
    } else {
        QVERIFY(boxes.texts.isEmpty());
    }
    // The checks below read the first recorded entry, so the cases that add nothing must leave
    // here.
    if (reportText.isEmpty() || reportText == QLatin1String("refused")) {
        QVERIFY(controller->reportPictures.isEmpty());
        return;
    }
    QCOMPARE(controller->reportPictures, QStringList{name});
    QCOMPARE(controller->reportFingers, QStringList{r3});
    QCOMPARE(controller->reportFlags, QList<int>{1});
    if (reportText == QLatin1String("side text"))
        QCOMPARE(controller->reportTexts.at(0), QString::fromUtf8(table));
    else
        QVERIFY(controller->reportTexts.at(0).startsWith(QLatin1String("Device:\tScope\r\n")));
    // The open examination stays the newest.
    QCOMPARE(viewer->getCurrentExamination(), examinations.at(0));
}

void CapiFilesTest::pictureInformationText_data()
{
    QTest::addColumn<QString>("rowCount");
    QTest::addColumn<QStringList>("tableLines");
    QTest::newRow("no rows") << "0" << QStringList();
    // The first table line is the heading, which appears only when there are rows.
    QTest::newRow("two rows") << "2"
                              << QStringList{"Tool\tPhysicalQuantity\tValue\tUnit", "Line\tLength\t12.5\tum",
                                             "Circle\tArea\t3.1\tum2"};
    // A row count that is no number must act like 0: no heading and no rows, though the cell keys
    // are present.
    QTest::newRow("not a number") << "abc" << QStringList();
}

void CapiFilesTest::pictureInformationText()
{
    QFETCH(QString, rowCount);
    QFETCH(QStringList, tableLines);
    // A cell key is the row followed by the column, both from 0: key 12 is row 1, column 2, which
    // gives 3.1 in the Circle line. The same cells are set for all data rows, so only rowCount
    // decides whether they show.
    const QImage picture = withKeys({{"SaveFlag", "1"}, {"Device", "Scope"}, {"Format", "1920x1080"},
                                     {"Magnification", "200x"}, {"Calibration", "0.5"}, {"Unit", "um"},
                                     {"ScreenMagnification", "1"}, {"rowCount", rowCount}, {"00", "Line"},
                                     {"01", "Length"}, {"02", "12.5"}, {"03", "um"}, {"10", "Circle"},
                                     {"11", "Area"}, {"12", "3.1"}, {"13", "um2"}, {"Comments", "fine"}});
    QStringList expected{"Device:\tScope", "Format:\t1920x1080", "Magnification:\t200x", "Calibration:\t0.5",
                         "Unit:\tum", "ScreenMagnification:\t1"};
    // An empty line (a lone line feed) follows the picture facts.
    QStringList rest = tableLines;
    rest.append(QStringLiteral("Comments:\tfine"));
    // The text is split at CR LF below, so a lone line feed stays at the front of the next piece.
    // That piece is the heading when there are rows, and the comment line otherwise.
    rest.first().prepend(QLatin1Char('\n'));
    expected += rest;
    QString text = DEZController::imageInfoToString(picture);
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    // The closing line end is cut off first, or the split would yield an extra empty piece at the
    // end.
    text.chop(2);
    QCOMPARE(text.split(QStringLiteral("\r\n")), expected);
    // Without SaveFlag the result is a null string, which is stricter than an empty one.
    QVERIFY(DEZController::imageInfoToString(withKeys({{"Device", "Scope"}})).isNull());
}

void CapiFilesTest::hugeRowCountIsBounded()
{
    // Two thousand million still fits a 32-bit int, whose limit is 2147483647, so the number
    // converts properly and only a bound on the rows can stop the loop. Only row 0 has cells.
    const QImage picture = withKeys({{"SaveFlag", "1"}, {"rowCount", "2000000000"}, {"00", "Line"},
                                     {"01", "Length"}, {"02", "1"}, {"03", "um"}});
    QElapsedTimer timer;
    timer.start();
    const QString text = DEZController::imageInfoToString(picture);
    QVERIFY(timer.elapsed() < 100);
    // The comment line directly after row 0 shows that the missing rows leave no blank lines. It
    // is written even though the picture has no Comments key.
    QVERIFY(text.contains(QLatin1String("Line\tLength\t1\tum\r\nComments:\t")));
}

void CapiFilesTest::reportTableFillsWholeRows_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("shownValues");
    // The field with the empty title is left out together with its value, "hidden". Three values
    // remain and an empty one fills them up to four; the two values of the next row need no
    // filling.
    QTest::newRow("three fields") << QStringList{"Weight", "", "Height", "Smoker"}
                                  << QStringList{"70 kg", "172 cm", "no", ""};
    QTest::newRow("two fields") << QStringList{"Weight", "Height"} << QStringList{"70 kg", "172 cm"};
}

void CapiFilesTest::reportTableFillsWholeRows()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, shownValues);
    QStringList texts{"70 kg", "hidden", "172 cm", "no"};
    // Titles and texts are matched by index, so the shorter title list needs a text list of the
    // same length.
    if (titles.size() == 2)
        texts = QStringList{"70 kg", "172 cm"};
    QVERIFY(db()->writeAdditionalFields(caseId, titles, texts));
    QVERIFY(db()->writeNotes(caseId, examinations.at(0),
                             {"the notes", "anamnesis", "status", "actions", "Dr. Ek"}, {false}));
    controller->writeToReport();
    QStringList expected{"Anna Berg", "12345", "02-07-1961", examinations.at(0)};
    // The table starts with the four values for the case and its examination, then the additional
    // fields. With three fields shown that makes 4 + 4 + 4 = 12 values in all.
    expected += shownValues;
    // The notes are stored first but come last in the table. The fifth text, the name, is not
    // among the values and goes to the report on its own.
    expected += QStringList{"anamnesis", "status", "actions", "the notes"};
    QCOMPARE(controller->tableValues, expected);
    QCOMPARE(controller->printedName, QStringLiteral("Dr. Ek"));
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CapiFilesTest)
#include "tst_capifiles.moc"
