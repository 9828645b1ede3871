// Counts into the examination's pattern table through the controller, over the real data
// interface and an encrypted database: a picture's own counting rows or the counting
// panel's counts, names that carry no finger, bounded rows, automatic registration after a
// store, a deleted picture's counts taken out, and the table window loaded and stored.
#include "DatabaseTestSupport.h"
#include "ModalDialogs.h"
#include "RecordingController.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/ImageGallery.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Capillaroscopy/Examination/PatternTableForm.h"
#include "Capillaroscopy/Examination/PatternTableLayout.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace DatabaseTest;
using TestSupport::MessageBoxWatcher;
using Entries = QHash<QString, QString>;

namespace {

// The order is a contract: the index here is the category number in the settings and the place in
// a Counts list. "Giant" has index 3, so its count is the fourth value of {12, 0, 0, 3, 0, 0}.
const QStringList categories{"Normal", "Tortuous", "Enlarged", "Giant", "Hemorrhage", "Avascular"};
// Compared whole with what the box watcher collected, so a change to the dialog's wording has to
// be made here too.
const QString renamedMessage = QStringLiteral("VERIDAN Capillary Data|Cannot update data with renamed files!");
// Three states matter to the tests: key absent, false and true. Absent is not the same as false,
// see automaticRegistration_data.
const QString autoRegisterKey = QStringLiteral("Capillaroscopy/AutoRegisterCountingData");
using Counts = QList<int>;

// "key=value" pairs as picture text entries.
Entries entriesOf(const QStringList &pairs)
{
    // A key given twice keeps its later value, because insert replaces the earlier one.
    Entries entries;
    for (const QString &pair : pairs) {
        // Splits at the first '=', so "00=" yields the key "00" with an empty value, which one of
        // the rows below relies on.
        const int equals = pair.indexOf(QLatin1Char('='));
        entries.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return entries;
}

// Builds a small JPEG whose text entries carry the counting table, the way a saved picture brings
// its own counts along.
QByteArray jpegWith(const QStringList &pairs)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; filling it gives the same picture on each run.
    picture.fill(Qt::darkRed);
    const Entries entries = entriesOf(pairs);
    // The texts have to be set before save(), which writes out those the image holds at that
    // moment.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        picture.setText(it.key(), it.value());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    return bytes;
}

// Keys are the row number followed by the column digit: column 0 is the category name, column 2
// its count. "10=Giant" with "12=3" is therefore row 1, giving category 3 a count of 3.
const QStringList normal12Giant3{"rowCount=2", "00=Normal", "01=Count", "02=12", "10=Giant", "12=3"};

// The caller owns the returned store. Letting it go out of scope writes pending values, so the
// helpers here open a store briefly instead of keeping one.
std::unique_ptr<QSettings> settings()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// The counting panel's counts of the picture on screen, as the panel writes them.
void setPanelCounts(const Counts &counts)
{
    // Writes as many ids as there are counts; a list shorter than six would leave the later ids at
    // their old values.
    const auto store = settings();
    for (int category = 0; category < counts.size(); ++category)
        store->setValue(QStringLiteral("Capillary/id%1").arg(category), counts.at(category));
}

QStringList cellTexts(const QWidget *form, const QString &finger, const QString &position)
{
    QStringList texts;
    for (const QString &name : DEZDocument::targetCells(finger, position)) {
        const auto *cell = form ? form->findChild<QLineEdit *>(name) : nullptr;
        texts << (cell ? cell->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Turns counts into the texts the cells should show, where 0 becomes "0" and not an empty text.
QStringList texts(const Counts &counts)
{
    QStringList result;
    for (int count : counts)
        result << QString::number(count);
    return result;
}

// Cells nothing was counted into hold an empty text. A counted picture writes "0" for categories
// it lacks, so the two cases can be told apart.
const QStringList emptyCells{"", "", "", "", "", ""};

} // namespace

// Qt Test calls init and cleanup around each test function and around each data row, so every row
// starts with its own database, settings, viewer and controller.
class CapiCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countsFromPicture_data();
    void countsFromPicture();
    void fingerAndPosition_data();
    void fingerAndPosition();
    void pictureCountsGoIntoTheirCells();
    void nameBeyondTheBasicPlaneCounts();
    void renamedFilesAreRefused_data();
    void renamedFilesAreRefused();
    void hugeRowCountFallsBackToThePanel();
    void automaticRegistration_data();
    void automaticRegistration();
    void galleryDeleteTakesOutThatPicturesCounts();
    void deletingThePictureOnScreen();
    void tableOpenedTwiceIsNotReloaded();
    void storedTableGetsTheCurrentTitles();

private:
    DEZDatabase *db() const { return t->database.get(); }
    // Asked for on each call and not kept, so a test sees whichever widget the table window holds
    // at that moment.
    QWidget *table() const { return controller->patternTable()->getSummaryWidget(); }
    // Reads the same cells as cellTexts(table(), ...) would, but from the database, to tell what
    // is shown from what is stored.
    QStringList storedCells(const QString &finger, const QString &position);
    void storePicture(const QString &name, const QStringList &pairs);

    // Ends with a slash, as init builds it that way.
    QString databaseFolder;
    QString temp;
    int caseId = -1;
    QString examination;
    std::unique_ptr<TestDatabase> t;
    // Declaration order matters: the viewer is handed a pointer to the database and the controller
    // one to the viewer, and members are destroyed in reverse order.
    std::unique_ptr<DEZDataViewer> viewer;
    std::unique_ptr<RecordingController> controller;
    // Counts the init calls, which keeps the database folders of successive tests apart.
    int run = 0;
};

void CapiCountingTest::initTestCase()
{
    // The driver and the key are set once here, before init opens the first encrypted database.
    registerSqlCipherDriver();
    useKey(testKey());
}

void CapiCountingTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("counting-%1/").arg(++run));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Counting")); // starts the settings afresh
    {
        // Has to follow useDatabase, whose fresh start of the settings would drop the names. The
        // inner block ends the store's life, and with it writes the names out, before the
        // controller is created.
        const auto store = settings();
        for (int category = 0; category < categories.size(); ++category)
            store->setValue(QStringLiteral("Capillaroscopy/Category/%1").arg(category), categories.at(category));
    }
    // All zero, so a test that wants panel counts must set them itself.
    setPanelCounts({0, 0, 0, 0, 0, 0});
    t = openTestDatabase();
    QVERIFY(t);
    caseId = db()->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                            QStringLiteral("02-07-1961")});
    examination = db()->addExamination(caseId);
    // The cells are later read back by case and examination, so nothing below makes sense without
    // a valid one.
    QVERIFY(!examination.isEmpty());
    temp = DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy"));
    // Viewer and controller get the same temp folder; storePicture looks there for the file that
    // the controller has stored.
    viewer = std::make_unique<DEZDataViewer>(db(), temp);
    controller = std::make_unique<RecordingController>(nullptr, temp);
    controller->setDataController(viewer.get());
    // The case is opened only once the controller has its data source, since its patient and
    // examinations come from there.
    controller->openCase(caseId);
    QVERIFY(table());
}

void CapiCountingTest::cleanup()
{
    // Users go before what they use: controller, viewer, database. The folder is removed last,
    // when the database in it has been closed.
    controller.reset();
    viewer.reset();
    t.reset();
    QDir(databaseFolder).removeRecursively();
}

QStringList CapiCountingTest::storedCells(const QString &finger, const QString &position)
{
    // Builds a second, separate form from the stored bytes. It has no parent widget, so it is
    // owned and deleted here.
    const std::unique_ptr<QWidget> stored(PatternTableForm::load(db()->getSummary(caseId, examination)));
    return cellTexts(stored.get(), finger, position);
}

// Stored in the current finger (R5); its file is written into the temp folder.
void CapiCountingTest::storePicture(const QString &name, const QStringList &pairs)
{
    // A failing QVERIFY in a helper marks the test as failed but returns from the helper only; the
    // calling test runs on.
    QVERIFY(controller->saveFile(name, jpegWith(pairs)));
    QVERIFY(QFile::exists(temp + name));
}

// The counts column is compared only where found is true; in the other rows "none" just fills the
// column.
void CapiCountingTest::countsFromPicture_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("found");
    QTest::addColumn<Counts>("counts");
    const Counts none{0, 0, 0, 0, 0, 0};
    QTest::newRow("two categories") << normal12Giant3 << true << Counts{12, 0, 0, 3, 0, 0};
    // A repeated category is overwritten, not summed: 1 and then 7 gives 7, not 8.
    QTest::newRow("a later row wins") << QStringList{"rowCount=2", "00=Normal", "02=1", "10=Normal", "12=7"} << true
                                      << Counts{7, 0, 0, 0, 0, 0};
    // "Line" is no category, so the row is skipped and its 12.5 is never taken for a count.
    QTest::newRow("measurements only") << QStringList{"rowCount=1", "00=Line", "02=12.5"} << false << none;
    // Reading has to stop at the first row without a name. Row 0 is taken, row 1 has no "10"
    // entry, and the loop ends instead of running two billion times.
    QTest::newRow("huge row count, rows present")
        << QStringList{"rowCount=2000000000", "00=Hemorrhage", "02=2"} << true << Counts{0, 0, 0, 0, 2, 0};
    QTest::newRow("huge row count, no rows") << QStringList{"rowCount=2000000000"} << false << none;
    // Row 1 has no "10" entry, so the valid Normal in row 2 is not reached.
    QTest::newRow("a missing row ends the table")
        << QStringList{"rowCount=3", "00=Line", "20=Normal", "22=9"} << false << none;
    // Without a usable positive row count the rows are ignored, even though row 0 could be read.
    // The next three rows cover an absent, a zero and a negative count.
    QTest::newRow("row count not a number") << QStringList{"rowCount=abc", "00=Normal", "02=4"} << false << none;
    QTest::newRow("no row count") << QStringList{"00=Normal", "02=4"} << false << none;
    QTest::newRow("zero rows") << QStringList{"rowCount=0", "00=Normal", "02=4"} << false << none;
    QTest::newRow("negative rows") << QStringList{"rowCount=-4", "00=Normal", "02=4"} << false << none;
    // A matching category name is enough for true; a count that can't be read becomes 0.
    QTest::newRow("count not a number") << QStringList{"rowCount=1", "00=Giant", "02=many"} << true << none;
    // The test blanks the sixth category name. If an empty row name matched it, the result would
    // be true with a 4 in the last place.
    QTest::newRow("empty name matches no unset category")
        << QStringList{"rowCount=1", "00=", "02=4"} << false << none;
    // Fills each row up to the cap with a name that is no category, so no gap ends the reading
    // early. Row 12, for example, has its name under "120".
    QStringList capped{"rowCount=20000"};
    for (int row = 0; row < DEZController::maxTableRows; ++row)
        capped << QString::number(row) + QStringLiteral("0=Line");
    // Rows are numbered from 0, so the number equal to the cap is the first row past it. Its
    // Normal with 5 would make the result true if it were read.
    const QString last = QString::number(DEZController::maxTableRows);
    capped << last + QStringLiteral("0=Normal") << last + QStringLiteral("2=5");
    QTest::newRow("rows past the cap are not read") << capped << false << none;
}

void CapiCountingTest::countsFromPicture()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, found);
    QFETCH(Counts, counts);
    // A copy, so that blanking one name leaves the shared list as the other tests need it.
    QStringList names = categories;
    names[5] = QString(); // an absent category setting reads as an empty name
    Counts read;
    QCOMPARE(DEZController::countsFromPicture(entriesOf(entries), names, read), found);
    if (found)
        QCOMPARE(read, counts);
}

// An empty finger in a row means the name has to be refused.
void CapiCountingTest::fingerAndPosition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("finger");
    QTest::addColumn<QString>("position");
    // The expected shape is two initials, a space, the finger, a hyphen and the position. In this
    // name the finger starts at index 3 and the position is at index 6.
    QTest::newRow("right hand") << "AB R3-C 05-03-2024 14.09.10.jpg" << "R3" << "C";
    QTest::newRow("left hand") << "AB L5-D 1.png" << "L5" << "D";
    QTest::newRow("no such finger") << "AB R7-A 1.jpg" << "" << "";
    QTest::newRow("thumb") << "AB R1-A 1.jpg" << "" << "";
    QTest::newRow("no such position") << "AB R3-E 1.jpg" << "" << "";
    QTest::newRow("too short") << "AB R3" << "" << "";
    QTest::newRow("no space") << "ABxR3-C 1.jpg" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    // The first initial takes two UTF-16 units, which moves the finger from index 3 to index 4.
    // The literal is split before "B" because B is a hex digit and would otherwise be read as part
    // of the last escape.
    QTest::newRow("initial beyond the basic plane") << QString::fromUtf8("\xF0\x9D\x92\x9C" "B R3-C 1.jpg") << "R3"
                                                    << "C";
    // Half a pair takes one unit, so R3 does sit at index 3, yet the name is refused because its
    // first initial is no whole character.
    QTest::newRow("half of a pair") << QString(QChar(0xD835)) + QStringLiteral("B R3-C 1.jpg") << "" << "";
    QTest::newRow("position beyond the basic plane")
        << QString::fromUtf8("AB R3-\xF0\x9D\x92\x9C 1.jpg") << "" << "";
}

void CapiCountingTest::fingerAndPosition()
{
    QFETCH(QString, name);
    QFETCH(QString, finger);
    QFETCH(QString, position);
    // Preset to a marker, because a refused name must leave both outputs as they were and not
    // clear them.
    QString readFinger = QStringLiteral("unchanged");
    QString readPosition = QStringLiteral("unchanged");
    QCOMPARE(DEZController::fingerAndPosition(name, readFinger, readPosition), !finger.isEmpty());
    QCOMPARE(readFinger, finger.isEmpty() ? QStringLiteral("unchanged") : finger);
    QCOMPARE(readPosition, position.isEmpty() ? QStringLiteral("unchanged") : position);
}

void CapiCountingTest::pictureCountsGoIntoTheirCells()
{
    setPanelCounts({7, 7, 7, 7, 7, 7}); // the picture's own rows win over the panel
    const QString name = QStringLiteral("AB R3-C 05-03-2024 14.09.10.jpg");
    // Stored under R5, the current finger, while the name says R3-C. The counts have to follow the
    // name.
    storePicture(name, normal12Giant3);
    controller->addSummaryData(name);
    const QStringList expected{"12", "0", "0", "3", "0", "0"};
    QCOMPARE(cellTexts(table(), QStringLiteral("R3"), QStringLiteral("C")), expected);
    // The same values are expected in the database right away, without the table window being
    // closed first.
    QCOMPARE(storedCells(QStringLiteral("R3"), QStringLiteral("C")), expected);
    QCOMPARE(cellTexts(table(), QStringLiteral("R3"), QStringLiteral("A")), emptyCells);
}

void CapiCountingTest::nameBeyondTheBasicPlaneCounts()
{
    // Initials outside the basic plane take two UTF-16 units each; the counts still land
    // in the finger and position the name carries.
    const QString name = QString::fromUtf8("\xF0\x9D\x92\x9C" "B R4-B 05-03-2024 14.09.10.jpg");
    // The full name, including the two-unit initial, also has to survive as a file name in the
    // temp folder.
    storePicture(name, normal12Giant3);
    // The watcher must exist before the call it observes; an empty list afterwards shows that the
    // name was not refused.
    MessageBoxWatcher boxes;
    controller->addSummaryData(name);
    QVERIFY(boxes.seen.isEmpty());
    QCOMPARE(cellTexts(table(), QStringLiteral("R4"), QStringLiteral("B")),
             (QStringList{"12", "0", "0", "3", "0", "0"}));
}

void CapiCountingTest::renamedFilesAreRefused_data()
{
    // No picture is stored under any of these names; the name alone must lead to the refusal.
    QTest::addColumn<QString>("name");
    QTest::newRow("R7") << "AB R7-A 05-03-2024 14.09.10.jpg";
    QTest::newRow("too short") << "AB R3";
    // What a first name "𝒜na" gives when only its first unit is taken for the initial.
    QTest::newRow("half a character") << QString(QChar(0xD835)) + QStringLiteral("B R3-C 05-03-2024 14.09.10.jpg");
    QTest::newRow("empty") << "";
}

void CapiCountingTest::renamedFilesAreRefused()
{
    QFETCH(QString, name);
    // Values that differ from 0 and from each other, so a fall back to the panel would show up in
    // the cells.
    setPanelCounts({1, 2, 3, 4, 5, 6});
    MessageBoxWatcher boxes;
    controller->addSummaryData(name);
    QCOMPARE(boxes.seen, QStringList{renamedMessage});
    QVERIFY(db()->getSummary(caseId, examination).isEmpty());
    // Goes through all fingers and positions, since a misread name could put counts into a cell
    // far from the one it seems to mean.
    for (const QString &finger : PatternTableLayout::rightFingers() + PatternTableLayout::leftFingers()) {
        for (const QString &position : PatternTableLayout::positions())
            QCOMPARE(cellTexts(table(), finger, position), emptyCells);
    }
}

void CapiCountingTest::hugeRowCountFallsBackToThePanel()
{
    setPanelCounts({1, 2, 3, 4, 5, 6});
    const QString name = QStringLiteral("AB L2-A 05-03-2024 14.09.10.jpg");
    // The picture claims two billion rows but carries none, so countsFromPicture finds nothing and
    // the panel's 1 to 6 are used, in category order.
    storePicture(name, {"rowCount=2000000000", "SaveFlag=1"});
    controller->addSummaryData(name);
    QCOMPARE(cellTexts(table(), QStringLiteral("L2"), QStringLiteral("A")), texts({1, 2, 3, 4, 5, 6}));
}

void CapiCountingTest::automaticRegistration_data()
{
    // An invalid QVariant stands for a key that is not in the store, both before and after the
    // call.
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<Counts>("panel");
    QTest::addColumn<bool>("updateSummary");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QVariant>("settingAfter");
    const QVariant absent;
    const Counts zero{0, 0, 0, 0, 0, 0};
    const Counts one{0, 0, 5, 0, 0, 0};
    // All zeros with the key absent neither fills the table nor creates the key.
    QTest::newRow("absent, all counts 0") << absent << zero << true << false << absent;
    // One count above 0 is enough: the counts are added and the key is created as true.
    QTest::newRow("absent, one count") << absent << one << true << true << QVariant(true);
    QTest::newRow("off") << QVariant(false) << one << true << false << QVariant(false);
    QTest::newRow("on") << QVariant(true) << Counts{2, 1, 0, 0, 0, 4} << true << true << QVariant(true);
    // With the setting already on, zeros are registered too, so the cells show "0" and a table is
    // stored.
    QTest::newRow("on, all counts 0") << QVariant(true) << zero << true << true << QVariant(true);
    // Storing without the table leaves the key absent as well, although a count is there that
    // would otherwise have created it.
    QTest::newRow("stored without the table") << absent << one << false << false << absent;
}

void CapiCountingTest::automaticRegistration()
{
    QFETCH(QVariant, setting);
    QFETCH(Counts, panel);
    QFETCH(bool, updateSummary);
    QFETCH(bool, added);
    QFETCH(QVariant, settingAfter);
    if (setting.isValid())
        settings()->setValue(autoRegisterKey, setting);
    setPanelCounts(panel);
    // R5 is the current finger, so moving to position B makes the controller's place agree with
    // the R5-B in the file name.
    controller->changePosition(QStringLiteral("B"));
    // The main window writes the capture into the picture folder, then stores it.
    const QString name = QStringLiteral("AB R5-B 05-03-2024 14.09.10.jpg");
    QFile capture(temp + name);
    QVERIFY(capture.open(QIODevice::WriteOnly));
    // No text entries, so the counts can come from the panel only. The file is closed before
    // saveFile so that its bytes are on disk.
    capture.write(jpegWith({}));
    capture.close();
    controller->saveFile(name, temp + name, updateSummary);
    QCOMPARE(db()->getFileNames(caseId, examination), QStringList{name});
    const QStringList expected = added ? texts(panel) : emptyCells;
    QCOMPARE(cellTexts(table(), QStringLiteral("R5"), QStringLiteral("B")), expected);
    // When nothing is added, no table may be stored either, not even one with empty cells.
    QCOMPARE(db()->getSummary(caseId, examination).isEmpty(), !added);
    const auto store = settings();
    // Presence is checked apart from the value, because an absent key would read as false just
    // like a stored false.
    QCOMPARE(store->contains(autoRegisterKey), settingAfter.isValid());
    if (settingAfter.isValid())
        QCOMPARE(store->value(autoRegisterKey).toBool(), settingAfter.toBool());
}

// Two pictures of one finger are counted into different positions, then the one that is not on
// screen is deleted. Its own cells must be emptied, not those of the current picture.
void CapiCountingTest::galleryDeleteTakesOutThatPicturesCounts()
{
    const QString x = QStringLiteral("AB R5-A 05-03-2024 14.09.01.jpg");
    const QString y = QStringLiteral("AB R5-B 05-03-2024 14.09.02.jpg");
    storePicture(x, {"rowCount=1", "00=Normal", "02=12"});
    storePicture(y, {"rowCount=2", "00=Normal", "02=4", "10=Giant", "12=1"});
    controller->addSummaryData(x);
    controller->addSummaryData(y);
    const QStringList yCounts = texts({4, 0, 0, 1, 0, 0});
    QCOMPARE(cellTexts(table(), QStringLiteral("R5"), QStringLiteral("B")), yCounts);
    // Y is on screen: the strip's current picture, its counts in the counting panel.
    setPanelCounts({4, 0, 0, 1, 0, 0});
    DEZPicturesWidget *strip = controller->sidePanel()->picturesWidget;
    // The strip may fill after the call that stored the files, so the count is polled and not
    // checked once.
    QTRY_COMPARE(strip->count(), 2);
    // Looks for the name, as the order of the pictures in the strip is not part of this test.
    for (int row = 0; row < strip->count(); ++row) {
        if (strip->item(row)->text() == y)
            strip->setCurrentRow(row);
    }
    // The loop selects nothing when the name isn't found; this check stops the test before it
    // proves something else.
    QCOMPARE(strip->getFileName(), y);

    ImageGallery *gallery = controller->imageGallery();
    // List and button are looked up by object name, so renaming either widget breaks this test.
    auto *pictures = gallery->findChild<QListWidget *>(QStringLiteral("capiImages"));
    QVERIFY(pictures);
    QTRY_COMPARE(pictures->count(), 2);
    const QList<QListWidgetItem *> found = pictures->findItems(x, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    pictures->setCurrentItem(found.first());
    auto *deleteButton = gallery->findChild<QToolButton *>(QStringLiteral("delete_button"));
    QVERIFY(deleteButton);
    {
        // Answers the confirmation with Yes. click() returns after the connected slots have run,
        // so the results can be checked directly below.
        MessageBoxWatcher boxes(QMessageBox::Yes);
        deleteButton->click();
    }
    QCOMPARE(db()->getFileNames(caseId, examination), QStringList{y});
    // The cells go back to an empty text, not to "0", on screen and in the stored table alike.
    QCOMPARE(cellTexts(table(), QStringLiteral("R5"), QStringLiteral("A")), emptyCells);
    QCOMPARE(cellTexts(table(), QStringLiteral("R5"), QStringLiteral("B")), yCounts);
    QCOMPARE(storedCells(QStringLiteral("R5"), QStringLiteral("A")), emptyCells);
    QCOMPARE(storedCells(QStringLiteral("R5"), QStringLiteral("B")), yCounts);
}

void CapiCountingTest::deletingThePictureOnScreen()
{
    // Counted with the panel: the picture carries no counting rows of its own.
    const QString name = QStringLiteral("AB R5-C 05-03-2024 14.09.03.jpg");
    storePicture(name, {"SaveFlag=1"});
    setPanelCounts({3, 0, 1, 0, 0, 0});
    controller->addSummaryData(name);
    QCOMPARE(cellTexts(table(), QStringLiteral("R5"), QStringLiteral("C")), texts({3, 0, 1, 0, 0, 0}));
    // A sound whose name carries no finger is stored and deleted in between; the picture's counts
    // must not change with it.
    controller->saveFile(QStringLiteral("A05032024_140904.wav"), QByteArray("RIFF sound"));
    QVERIFY(controller->deleteFile(QStringLiteral("A05032024_140904.wav")));
    QCOMPARE(cellTexts(table(), QStringLiteral("R5"), QStringLiteral("C")), texts({3, 0, 1, 0, 0, 0}));

    DEZPicturesWidget *strip = controller->sidePanel()->picturesWidget;
    QTRY_COMPARE(strip->count(), 1);
    // The counts came from the panel, so the picture is made the strip's current one before it is
    // deleted.
    strip->setCurrentRow(0);
    QVERIFY(controller->deleteFile(name));
    QCOMPARE(cellTexts(table(), QStringLiteral("R5"), QStringLiteral("C")), emptyCells);
    QCOMPARE(storedCells(QStringLiteral("R5"), QStringLiteral("C")), emptyCells);
}

void CapiCountingTest::tableOpenedTwiceIsNotReloaded()
{
    DEZDocument *window = controller->patternTable();
    controller->showSummary();
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), QSize(1250, 760));
    // Category numbers in cell names start at 1, so 2 is the second category, found at index 1 of
    // the stored cells further down.
    const QString cell = PatternTableLayout::cellName(QStringLiteral("R4"), QStringLiteral("D"), 2);
    auto *edit = table()->findChild<QLineEdit *>(cell);
    QVERIFY(edit);
    edit->setText(QStringLiteral("9")); // typed, not stored yet
    controller->showSummary();
    // Looked up again and not read through edit, since a reload could have replaced the widget and
    // left that pointer dangling.
    QCOMPARE(table()->findChild<QLineEdit *>(cell)->text(), QStringLiteral("9"));
    QVERIFY(db()->getSummary(caseId, examination).isEmpty());

    controller->closeSummary();
    // Closing is what stores the table: the database was still empty just before, and now holds
    // the typed 9.
    QVERIFY(!window->isVisible());
    QCOMPARE(storedCells(QStringLiteral("R4"), QStringLiteral("D")).value(1), QStringLiteral("9"));
}

void CapiCountingTest::storedTableGetsTheCurrentTitles()
{
    // Plays a table stored under other titles: each title reads "Category", and a single cell
    // holds a count.
    const std::unique_ptr<QWidget> old(PatternTableForm::loadBlank());
    QVERIFY(old);
    for (int row = 1; row <= PatternTableLayout::categoryCount; ++row) {
        for (const bool leftHand : {false, true})
            old->findChild<QLineEdit *>(PatternTableLayout::titleEdit(row, leftHand))->setText(QStringLiteral("Category"));
    }
    old->findChild<QLineEdit *>(PatternTableLayout::cellName(QStringLiteral("L4"), QStringLiteral("A"), 1))
        ->setText(QStringLiteral("8"));
    // Written straight to the database, past the controller, which opened the case before this
    // table existed. That is why readSummary is called next.
    QVERIFY(db()->writeSummary(caseId, examination, PatternTableForm::save(old.get())));

    controller->readSummary();
    for (int row = 1; row <= PatternTableLayout::categoryCount; ++row) {
        for (const bool leftHand : {false, true}) {
            const auto *title = table()->findChild<QLineEdit *>(PatternTableLayout::titleEdit(row, leftHand));
            QVERIFY(title);
            // Rows count from 1 and the category list from 0, so row 4 must show "Giant", in both
            // hands' halves of the table.
            QCOMPARE(title->text(), categories.at(row - 1));
        }
    }
    // Only the titles are replaced; the stored count has to come through the load.
    QCOMPARE(cellTexts(table(), QStringLiteral("L4"), QStringLiteral("A")).value(0), QStringLiteral("8"));
}

QTEST_MAIN(CapiCountingTest)
#include "tst_capicounting.moc"
