// The pattern examination table: its form, stored tables (kept, replaced or refused),
// the header and category titles, the window, and counting into its cells.
#include "PatternTableFixture.h"
#include "TestSupport.h"

#include "App/Logger.h"
#include "Capillaroscopy/Examination/PatternTableLayout.h"

#include <QFile>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QMap>
#include <QTest>
#include <QVBoxLayout>

using namespace PatternTableFixture;

namespace {

// A stored table of the count layout as an older examination left it: its own category
// titles and a few counts.
QByteArray oldCountTable()
{
    std::unique_ptr<QWidget> form(PatternTableForm::loadBlank());
    // These differ from categoryNames(), so a test can tell whether a title came from the stored
    // table or from the settings.
    const QStringList oldTitles{QStringLiteral("N"), QStringLiteral("T"), QStringLiteral("E"),
                                QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("A")};
    // Rows count from 1 in the cell names but from 0 in the title list, hence row - 1. Each title
    // is set twice, once for each hand's block.
    for (int row = 1; row <= 6; ++row) {
        form->findChild<QLineEdit *>(PatternTableLayout::titleEdit(row, false))->setText(oldTitles.at(row - 1));
        form->findChild<QLineEdit *>(PatternTableLayout::titleEdit(row, true))->setText(oldTitles.at(row - 1));
    }
    // One count at the first cell of the right-hand block and one at the last cell of the
    // left-hand block, so both ends of the table are covered.
    form->findChild<QLineEdit *>(QStringLiteral("R5A1"))->setText(QStringLiteral("4"));
    form->findChild<QLineEdit *>(QStringLiteral("R2D6_3"))->setText(QStringLiteral("9"));
    return PatternTableForm::save(form.get());
}

// A stored table of the descriptive layout: line edits row_Text and row_finger.
QByteArray descriptiveTable()
{
    QWidget form;
    form.setObjectName(QStringLiteral("descriptivesummary"));
    auto *layout = new QVBoxLayout(&form);
    for (const QString &row : PatternTableLayout::descriptiveRows()) {
        auto *caption = new QLineEdit(row.toUpper());
        caption->setObjectName(row + QStringLiteral("_Text"));
        layout->addWidget(caption);
        for (const QString &finger : PatternTableLayout::descriptiveFingers()) {
            // Each text spells out its own row and finger, for example "density1/R5", so a value
            // that lands in the wrong place is recognised by its content.
            auto *edit = new QLineEdit(row + QLatin1Char('/') + finger);
            edit->setObjectName(row + QLatin1Char('_') + finger);
            layout->addWidget(edit);
        }
    }
    return PatternTableForm::save(&form);
}

// Builds a well-formed form of chosen depth. Each level adds three nested elements (layout, item,
// widget) inside the ui and root widget elements, so 66 levels give 3 * 66 + 2 = 200 elements
// deep.
QByteArray nested(int levels)
{
    QByteArray xml("<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"QWidget\" name=\"root\">");
    for (int i = 0; i < levels; ++i)
        xml += "<layout class=\"QVBoxLayout\"><item><widget class=\"QFrame\">";
    for (int i = 0; i < levels; ++i)
        xml += "</widget></item></layout>";
    return xml + "</widget></ui>";
}

// Builds a small well-formed form whose root has the given class. The extra markup goes after the
// root widget but still inside the ui element, where sections such as customwidgets belong.
QByteArray oneWidget(const QByteArray &className, const QByteArray &extra = QByteArray())
{
    return "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"" + className
        + "\" name=\"root\"><property name=\"objectName\"><string>Normal</string></property></widget>" + extra
        + "</ui>";
}

// Collects the paths of the files mapped into this process by taking each line of the map from its
// first slash; mappings without a path are skipped. Where the map cannot be opened the set is
// empty, and two such sets compare equal.
QSet<QString> mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QSet<QString> files;
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0)
            files.insert(QString::fromLocal8Bit(line.mid(slash)));
    }
    return files;
}

// Reads the whole log afresh on each call, so it can be polled. A log that cannot be opened gives
// an empty text, which a caller waiting for a message treats as not there yet.
QString logText()
{
    QFile log(QString::fromStdString(Logger::getInstance().logFilePath()));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

// Qt Test runs init() before each test function and again before each data row, so no test sees
// settings left by another. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class PatternTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void generatedFormMatchesTheLayout();
    void blankTableShowsHeaderAndCurrentTitles();
    void storedCountTableKeepsValuesWithCurrentTitles();
    void descriptiveTableReplacesTheForm();
    void hostileTableFallsBackToTheBlankForm_data();
    void hostileTableFallsBackToTheBlankForm();
    void savedTableLoadsBackWithEveryText();
    void resavedTableKeepsItsGeometry_data();
    void resavedTableKeepsItsGeometry();
    void summaryDataFollowsFingerAndPositionOrder();
    void leftHandCellsCarryTheRightHandDigit_data();
    void leftHandCellsCarryTheRightHandDigit();
    void closeButtonEmitsWindowClosedOnce();

    void emptyOrZeroCellsAreOverwrittenWithoutQuestion();
    void occupiedCellAsksBeforeOverwriting_data();
    void occupiedCellAsksBeforeOverwriting();
    void hiddenWarningSilencesTheRightHandOnly();
    void countListFillsTheLeftHandBlock();
    void checkEmptiesExactlyTheCurrentCounts();
    void checkRefusesEditedOrMissingCounts_data();
    void checkRefusesEditedOrMissingCounts();
    void noHandOrDescriptiveTableChangesNothing();

    void rendersTheFilledTable();
};

void PatternTableTest::initTestCase()
{
    // Switches QStandardPaths to its test locations; this has to come before the first init(),
    // which opens the store and clears it.
    QStandardPaths::setTestModeEnabled(true);
}

void PatternTableTest::init()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Removes the picture counts and the hide-warning flag an earlier test may have set. The
    // category names go too, so they are written again below.
    store->clear();
    // Writes the clearing out before storeCategoryNames opens a store object of its own.
    store->sync();
    storeCategoryNames();
}

void PatternTableTest::generatedFormMatchesTheLayout()
{
    std::unique_ptr<QWidget> form(PatternTableForm::loadBlank());
    QVERIFY(form);
    QCOMPARE(form->objectName(), QStringLiteral("examinationsummary"));
    QCOMPARE(form->size(), QSize(1230, 745));
    QCOMPARE(form->windowTitle(), QStringLiteral("Examinationsummary"));
    const QList<QLineEdit *> edits = form->findChildren<QLineEdit *>();
    // 204 is 12 title edits plus 192 count cells: 2 hands, 4 fingers, 4 positions and 6 category
    // rows.
    QCOMPARE(edits.size(), 204);
    QSet<QString> names;
    for (const QLineEdit *edit : edits) {
        names.insert(edit->objectName());
        // Left-hand cells are named after the right-hand finger with the ending _3, so a capital L
        // in a name would mean that the form and the cell lookup no longer agree.
        QVERIFY2(!edit->objectName().contains(QLatin1Char('L')), qPrintable(edit->objectName()));
    }
    // As many distinct names as edits means that no name occurs twice, which findChild needs to
    // return the intended cell.
    QCOMPARE(names.size(), 204);
    for (const QString &label : {QStringLiteral("Name"), QStringLiteral("DOB"), QStringLiteral("ID")})
        QVERIFY(form->findChild<QLabel *>(label));
    const QLineEdit *cellEdit = form->findChild<QLineEdit *>(QStringLiteral("R5A1"));
    QCOMPARE(cellEdit->size(), QSize(30, 30));
    QCOMPARE(cellEdit->alignment(), Qt::AlignCenter);
    QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("Avascular_3"))->size(), QSize(200, 30));
}

void PatternTableTest::blankTableShowsHeaderAndCurrentTitles()
{
    const auto document = blankDocument();
    QWidget *form = document->getSummaryWidget();
    QVERIFY(form);
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Name"))->text(), QStringLiteral("O'Brien"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("DOB"))->text(), QStringLiteral("02-03-1961"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("ID"))->text(), QStringLiteral("ID-4711"));
    // Both blocks have to show the names that init() stored, so the two title edits of each row
    // are compared with the same entry.
    for (int row = 1; row <= 6; ++row) {
        QCOMPARE(text(*document, PatternTableLayout::titleEdit(row, false)), categoryNames().at(row - 1));
        QCOMPARE(text(*document, PatternTableLayout::titleEdit(row, true)), categoryNames().at(row - 1));
    }
    QCOMPARE(text(*document, QStringLiteral("R3C2")), QString());
    QCOMPARE(document->size(), QSize(1250, 740));
    QCOMPARE(document->windowTitle(), QStringLiteral("Capillaroscopic Pattern Examination Table"));
}

void PatternTableTest::storedCountTableKeepsValuesWithCurrentTitles()
{
    DEZDocument document;
    PatternTableForm::loadInto(document, oldCountTable(), header());
    // The stored table said "N" and "A" here; the current names must win over them while the
    // counts below stay as stored.
    QCOMPARE(text(document, QStringLiteral("Normal")), categoryNames().at(0));
    QCOMPARE(text(document, QStringLiteral("Avascular_3")), categoryNames().at(5));
    QCOMPARE(text(document, QStringLiteral("R5A1")), QStringLiteral("4"));
    QCOMPARE(text(document, QStringLiteral("R2D6_3")), QStringLiteral("9"));
    QCOMPARE(text(document, QStringLiteral("R5A2")), QString());
    // The stored copy is gone; only the displayed form is left.
    QCOMPARE(document.findChildren<QWidget *>(QStringLiteral("examinationsummary")).size(), 1);
}

void PatternTableTest::descriptiveTableReplacesTheForm()
{
    DEZDocument document;
    PatternTableForm::loadInto(document, descriptiveTable(), header());
    QCOMPARE(document.getSummaryWidget()->objectName(), QStringLiteral("descriptivesummary"));
    QVERIFY(!document.hasCountLayout());
    const QList<QStringList> rows = document.getSummaryData();
    // Nine rows of nine texts: the caption from the row_Text edit comes first, then one text for
    // each of the eight fingers.
    QCOMPARE(rows.size(), 9);
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), 9);
    QCOMPARE(rows.at(0).at(0), QStringLiteral("DENSITY1"));
    QCOMPARE(rows.at(0).at(1), QStringLiteral("density1/R5"));
    // The last row and last column, followed by one from the middle: R5 is in column 1, L2 in
    // column 5 and L5 in column 8, so the left hand runs from L2 outwards.
    QCOMPARE(rows.at(8).at(8), QStringLiteral("morphology5/L5"));
    QCOMPARE(rows.at(2).at(5), QStringLiteral("background1/L2"));
}

void PatternTableTest::hostileTableFallsBackToTheBlankForm_data()
{
    // Each row pairs a stored table that must be refused with a piece of text that the log has to
    // contain for it.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("reason");

    QByteArray large = oneWidget("QWidget");
    // The padding is plain spaces inside the ui element, so the table stays well-formed and its
    // size is the only reason to refuse it.
    large.insert(large.indexOf("</ui>"), QByteArray(3 * 1024 * 1024, ' '));
    QTest::newRow("malformed") << QByteArray("<ui version=\"4.0\"><widget class=\"QWidget\">") << "well-formed";
    QTest::newRow("3 MB") << large << "larger than 2 MB";
    // nested(66) is 200 elements deep, well over the limit of 64 named in the expected message,
    // while its size stays far below 2 MB.
    QTest::newRow("200 levels") << nested(66) << "deeper than 64";
    QTest::newRow("web view") << oneWidget("QWebEngineView") << "QWebEngineView";
    QTest::newRow("custom widget")
        << oneWidget("QWidget", "<customwidgets><customwidget><class>Normal</class><extends>QLineEdit</extends>"
                                "<header>plugin.h</header></customwidget></customwidgets>")
        << "customwidgets";
    QTest::newRow("document type")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ui [<!ENTITY a \"aaaa\">]><ui version=\"4.0\">"
                      "<widget class=\"QWidget\" name=\"x\"/></ui>")
        << "document type";
    QTest::newRow("no form") << QByteArray("<html/>") << "no form";
}

void PatternTableTest::hostileTableFallsBackToTheBlankForm()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, reason);
    // Taken before the load, so the comparison at the end shows whether handling the refused table
    // mapped a further file, such as a plugin library, into the process.
    const QSet<QString> before = mappedFiles();
    DEZDocument document;
    PatternTableForm::loadInto(document, stored, header());
    QVERIFY(document.getSummaryWidget());
    // A refused table must leave a complete, usable count form behind, with all 204 edits and the
    // current titles, and not an empty window.
    QCOMPARE(document.getSummaryWidget()->objectName(), QStringLiteral("examinationsummary"));
    QVERIFY(document.hasCountLayout());
    QCOMPARE(document.getSummaryWidget()->findChildren<QLineEdit *>().size(), 204);
    QCOMPARE(text(document, QStringLiteral("Normal")), categoryNames().at(0));
    // Rereads the log until the reason turns up or the wait runs out, so a message that reaches
    // the file a little late still counts.
    QTRY_VERIFY2(logText().contains(reason), qPrintable(reason));
    QCOMPARE(mappedFiles(), before);
}

void PatternTableTest::savedTableLoadsBackWithEveryText()
{
    const auto document = blankDocument();
    const QList<QLineEdit *> edits = document->getSummaryWidget()->findChildren<QLineEdit *>();
    // The text holds the cell's own name, characters outside ASCII and the characters XML has to
    // escape, so both a swapped cell and a lost or doubly escaped character would show.
    for (QLineEdit *edit : edits)
        edit->setText(QStringLiteral("«%1» <&> \"x\"").arg(edit->objectName()));

    const QByteArray stored = PatternTableForm::save(document->getSummaryWidget());
    // Whatever save() writes has to pass the same check that stored tables go through, or a table
    // saved by the program would be refused when it is opened again.
    QVERIFY(PatternTableForm::isAcceptable(stored));
    std::unique_ptr<QWidget> loaded(PatternTableForm::load(stored));
    QVERIFY(loaded);
    QCOMPARE(loaded->findChildren<QLineEdit *>().size(), 204);
    for (const QLineEdit *edit : edits) {
        const QLineEdit *back = loaded->findChild<QLineEdit *>(edit->objectName());
        QVERIFY2(back, qPrintable(edit->objectName()));
        QCOMPARE(back->text(), edit->text());
    }
}

// A table of freely placed cells, as an older program version stored them.
QByteArray placedTable()
{
    QWidget form;
    form.setObjectName(QStringLiteral("placedsummary"));
    form.setGeometry(0, 0, 900, 400);
    // The cells have no layout, so only the stored geometry can put them back. Cell 5 is at x = 40
    // + 130 * 5 = 690 and y = 25 + 50 * (5 % 3) = 125, the rectangle that
    // resavedTableKeepsItsGeometry expects.
    for (int i = 0; i < 6; ++i) {
        auto *edit = new QLineEdit(QString::number(i), &form);
        edit->setObjectName(QStringLiteral("cell%1").arg(i));
        edit->setGeometry(40 + 130 * i, 25 + 50 * (i % 3), 120, 31);
    }
    return PatternTableForm::save(&form);
}

// Maps each object name to its rectangle, with the form itself included. Widgets that share a name
// share one entry and the last one visited wins, so only distinctly named widgets are compared one
// by one.
QMap<QString, QRect> geometries(const QWidget &form)
{
    QMap<QString, QRect> rects{{form.objectName(), form.geometry()}};
    for (const QWidget *widget : form.findChildren<QWidget *>())
        rects.insert(widget->objectName(), widget->geometry());
    return rects;
}

void PatternTableTest::resavedTableKeepsItsGeometry_data()
{
    QTest::addColumn<QByteArray>("stored");
    // The temporary unique_ptr lives until the end of the full expression, so the form still
    // exists while save() reads it and is deleted afterwards.
    QTest::newRow("the blank count table") << PatternTableForm::save(std::unique_ptr<QWidget>(PatternTableForm::loadBlank()).get());
    QTest::newRow("freely placed cells") << placedTable();
    QTest::newRow("descriptive table") << descriptiveTable();
}

void PatternTableTest::resavedTableKeepsItsGeometry()
{
    QFETCH(QByteArray, stored);
    std::unique_ptr<QWidget> first(PatternTableForm::load(stored));
    QVERIFY(first);
    // Two rounds of saving and loading: a shift that repeats with each save would grow from the
    // second form to the third, and both are compared with the first.
    std::unique_ptr<QWidget> second(PatternTableForm::load(PatternTableForm::save(first.get())));
    QVERIFY(second);
    std::unique_ptr<QWidget> third(PatternTableForm::load(PatternTableForm::save(second.get())));
    QVERIFY(third);
    QCOMPARE(geometries(*second), geometries(*first));
    QCOMPARE(geometries(*third), geometries(*first));
    // Fixed numbers are known for the placed table only; the other rows are checked against their
    // own first load.
    if (first->objectName() == QLatin1String("placedsummary")) {
        QCOMPARE(first->size(), QSize(900, 400));
        QCOMPARE(third->findChild<QLineEdit *>(QStringLiteral("cell5"))->geometry(), QRect(690, 125, 120, 31));
    }
}

void PatternTableTest::summaryDataFollowsFingerAndPositionOrder()
{
    const auto document = blankDocument();
    // Five marks at places that reveal the order: the first cell of each block, the last cell of
    // each block, and one that changes finger and position together.
    cell(*document, QStringLiteral("R5A1"))->setText(QStringLiteral("a"));
    cell(*document, QStringLiteral("R4B1"))->setText(QStringLiteral("b"));
    cell(*document, QStringLiteral("R2D6"))->setText(QStringLiteral("c"));
    cell(*document, QStringLiteral("R5A1_3"))->setText(QStringLiteral("d"));
    cell(*document, QStringLiteral("R2D6_3"))->setText(QStringLiteral("e"));
    const QList<QStringList> rows = document->getSummaryData();
    // Rows 0 to 5 are the right hand and rows 6 to 11 the left. Each holds the title and 16
    // counts, from 4 fingers with 4 positions each.
    QCOMPARE(rows.size(), 12);
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), 17);
    QCOMPARE(rows.at(0).at(0), categoryNames().at(0));
    QCOMPARE(rows.at(0).at(1), QStringLiteral("a"));
    // The column is 1 + 4 * finger index + position index. R4 is the second finger and B the
    // second position, so 1 + 4 + 1 = 6; R2 with D gives 1 + 12 + 3 = 16.
    QCOMPARE(rows.at(0).at(6), QStringLiteral("b"));
    QCOMPARE(rows.at(5).at(16), QStringLiteral("c"));
    QCOMPARE(rows.at(6).at(0), categoryNames().at(0));
    QCOMPARE(rows.at(6).at(1), QStringLiteral("d"));
    QCOMPARE(rows.at(11).at(16), QStringLiteral("e"));
}

void PatternTableTest::leftHandCellsCarryTheRightHandDigit_data()
{
    QTest::addColumn<QString>("finger");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cellName");
    // The hand letter becomes R, the digit stays and the left hand adds _3, so L3, B, row 4 is the
    // cell R3B4_3.
    QTest::newRow("L3 B 4") << "L3" << "B" << 4 << "R3B4_3";
    QTest::newRow("R4 C 1") << "R4" << "C" << 1 << "R4C1";
    QTest::newRow("L5 A 6") << "L5" << "A" << 6 << "R5A6_3";
}

void PatternTableTest::leftHandCellsCarryTheRightHandDigit()
{
    QFETCH(QString, finger);
    QFETCH(QString, position);
    QFETCH(int, row);
    QFETCH(QString, cellName);
    // value() gives an empty text for an index outside the list, so a list that is too short fails
    // the comparison instead of stopping the program.
    QCOMPARE(DEZDocument::targetCells(finger, position).value(row - 1), cellName);
    const auto document = blankDocument();
    // The name must also exist in the real form; a well-built name without a cell would pass the
    // line above.
    QVERIFY(cell(*document, cellName));
}

void PatternTableTest::closeButtonEmitsWindowClosedOnce()
{
    const auto document = blankDocument();
    // The spy is attached before the window is shown, so a signal sent too early would be counted
    // as well.
    QSignalSpy closed(document.get(), &DEZDocument::windowClosed);
    document->show();
    QVERIFY(QTest::qWaitForWindowExposed(document.get()));
    QVERIFY(document->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!document->isVisible());
}

void PatternTableTest::emptyOrZeroCellsAreOverwrittenWithoutQuestion()
{
    const auto document = blankDocument();
    // Row 2 holds "0" and the other five cells are empty, which covers both kinds of cell that
    // count as free.
    cell(*document, QStringLiteral("R3C2"))->setText(QStringLiteral("0"));
    storePictureCounts({"1", "2", "3", "4", "5", "6"});
    // With the default answer Cancel, an unexpected box would be recorded and would also keep the
    // new counts out of the cells.
    BoxAnswerer boxes;
    // Without a list the counts come from the settings, where Capillary/id0 belongs to row 1 and
    // id5 to row 6.
    document->setCapillaryValues(QStringLiteral("R3"), QStringLiteral("C"));
    QCOMPARE(boxes.seen, QStringList());
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(text(*document, QStringLiteral("R3C%1").arg(row)), QString::number(row));
}

void PatternTableTest::occupiedCellAsksBeforeOverwriting_data()
{
    QTest::addColumn<QString>("finger");
    // The button travels as an int column and is cast back when the BoxAnswerer is made.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right, OK") << "R4" << int(QMessageBox::Ok) << "7";
    QTest::newRow("right, Cancel") << "R4" << int(QMessageBox::Cancel) << "x";
    QTest::newRow("left, OK") << "L4" << int(QMessageBox::Ok) << "7";
    QTest::newRow("left, Cancel") << "L4" << int(QMessageBox::Cancel) << "x";
}

void PatternTableTest::occupiedCellAsksBeforeOverwriting()
{
    QFETCH(QString, finger);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    const auto document = blankDocument();
    const QStringList cells = DEZDocument::targetCells(finger, QStringLiteral("D"));
    // Only row 3 is occupied, and the third count in the list is 7, so this cell ends as "7" after
    // OK and stays "x" after Cancel.
    cell(*document, cells.at(2))->setText(QStringLiteral("x"));
    BoxAnswerer boxes{QMessageBox::StandardButton(answer)};
    document->setCapillaryValues(finger, QStringLiteral("D"), {1, 2, 7, 4, 5, 6});
    // One question covers all six cells of the finger and position.
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first(),
             QStringLiteral("VERIDAN Capillary Data|Do you want to overwrite the Capillaroscopic Patterns Examination "
                            "Table with the new data from current picture ?"));
    QCOMPARE(text(*document, cells.at(2)), expected);
    // Row 1 was free and could have been filled without asking, yet after Cancel it has to stay
    // empty: the counts are written together or not at all.
    QCOMPARE(text(*document, cells.at(0)), expected == QLatin1String("x") ? QString() : QStringLiteral("1"));
}

void PatternTableTest::hiddenWarningSilencesTheRightHandOnly()
{
    // Set before the writes, as the flag is what decides whether the first of them asks.
    setHideWarning(true);
    const auto document = blankDocument();
    cell(*document, QStringLiteral("R4A1"))->setText(QStringLiteral("typed"));
    cell(*document, QStringLiteral("R2A1_3"))->setText(QStringLiteral("typed"));
    BoxAnswerer boxes(QMessageBox::Ok);
    document->setCapillaryValues(QStringLiteral("R4"), QStringLiteral("A"), {5, 5, 5, 5, 5, 5});
    QCOMPARE(boxes.seen.size(), 0);
    QCOMPARE(text(*document, QStringLiteral("R4A1")), QStringLiteral("5"));
    // The same flag is still set, but the occupied left-hand cell must bring up the question; the
    // OK answer then lets the 6 through.
    document->setCapillaryValues(QStringLiteral("L2"), QStringLiteral("A"), {6, 6, 6, 6, 6, 6});
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(text(*document, QStringLiteral("R2A1_3")), QStringLiteral("6"));
}

void PatternTableTest::countListFillsTheLeftHandBlock()
{
    const auto document = blankDocument();
    // An explicit list needs nothing in the settings; init() has left no picture counts there.
    document->setCapillaryValues(QStringLiteral("L2"), QStringLiteral("B"), {3, 0, 1, 0, 0, 2});
    // A count of zero is written as "0" and does not leave the cell blank.
    const QStringList expected{"3", "0", "1", "0", "0", "2"};
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(text(*document, QStringLiteral("R2B%1_3").arg(row)), expected.at(row - 1));
    // The right-hand cell of the same digit differs only by the ending _3, so it would be filled
    // if the hand were mixed up.
    QCOMPARE(text(*document, QStringLiteral("R2B1")), QString());
}

void PatternTableTest::checkEmptiesExactlyTheCurrentCounts()
{
    const auto document = blankDocument();
    storePictureCounts({"3", "0", "1", "0", "0", "2"});
    document->setCapillaryValues(QStringLiteral("L3"), QStringLiteral("C"));
    QCOMPARE(text(*document, QStringLiteral("R3C6_3")), QStringLiteral("2"));
    // Returns true and clears the six cells, because they still hold exactly the counts that are
    // in the settings.
    QVERIFY(document->checkCapillaryValues(QStringLiteral("L3"), QStringLiteral("C")));
    for (const QString &name : DEZDocument::targetCells(QStringLiteral("L3"), QStringLiteral("C")))
        QCOMPARE(text(*document, name), QString());
    // The settings are unchanged but the cells are now empty, so the second call finds no match
    // and returns false.
    QVERIFY(!document->checkCapillaryValues(QStringLiteral("L3"), QStringLiteral("C")));
}

void PatternTableTest::checkRefusesEditedOrMissingCounts_data()
{
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("edited"); // typed into row 2 after writing; empty: nothing typed
    QTest::newRow("edited cell") << QStringList{"3", "4", "5", "6", "7", "8"} << "05";
    QTest::newRow("absent id2") << QStringList{"3", "4", "", "6", "7", "8"} << QString();
}

void PatternTableTest::checkRefusesEditedOrMissingCounts()
{
    QFETCH(QStringList, counts);
    QFETCH(QString, edited);
    const auto document = blankDocument();
    storePictureCounts(counts);
    document->setCapillaryValues(QStringLiteral("R5"), QStringLiteral("B"));
    // Row 3 takes its count from id2: "5" in the first data row, and an empty cell in the second,
    // where storePictureCounts removed the key.
    QCOMPARE(text(*document, QStringLiteral("R5B3")), counts.at(2));
    if (!edited.isEmpty())
        cell(*document, QStringLiteral("R5B2"))->setText(edited);
    // An empty cell beside an absent count does not pass as a match either; all six counts have to
    // be there and agree.
    QVERIFY(!document->checkCapillaryValues(QStringLiteral("R5"), QStringLiteral("B")));
    // Row 1 does match its stored count, but a refusal must leave every cell alone, the matching
    // ones included.
    QCOMPARE(text(*document, QStringLiteral("R5B1")), QStringLiteral("3"));
    QCOMPARE(text(*document, QStringLiteral("R5B2")), edited.isEmpty() ? counts.at(1) : edited);
}

void PatternTableTest::noHandOrDescriptiveTableChangesNothing()
{
    storePictureCounts({"1", "1", "1", "1", "1", "1"});
    const auto document = blankDocument();
    const QByteArray before = PatternTableForm::save(document->getSummaryWidget());
    // The answer is OK, so a box that appeared would let the counts through and show up twice: in
    // the saved form and in the list checked at the end. It lives through both halves of the test.
    BoxAnswerer boxes(QMessageBox::Ok);
    // A digit outside the four fingers of the table, an unknown hand letter and a null text; none
    // of them leads to a cell.
    for (const QString &finger : {QStringLiteral("R1"), QStringLiteral("X5"), QString()}) {
        document->setCapillaryValues(finger, QStringLiteral("A"));
        document->setCapillaryValues(finger, QStringLiteral("A"), {1, 1, 1, 1, 1, 1});
        QVERIFY(!document->checkCapillaryValues(finger, QStringLiteral("A")));
    }
    // Comparing the saved bytes covers all texts of the form at once, so a write to any cell would
    // be noticed.
    QCOMPARE(PatternTableForm::save(document->getSummaryWidget()), before);

    DEZDocument descriptive;
    PatternTableForm::loadInto(descriptive, descriptiveTable(), header());
    // The baseline is saved from the loaded form and not taken from the stored bytes, so only the
    // calls below can cause a difference.
    const QByteArray stored = PatternTableForm::save(descriptive.getSummaryWidget());
    descriptive.setCapillaryValues(QStringLiteral("R5"), QStringLiteral("A"));
    descriptive.setCapillaryValues(QStringLiteral("L5"), QStringLiteral("A"), {1, 1, 1, 1, 1, 1});
    QVERIFY(!descriptive.checkCapillaryValues(QStringLiteral("R5"), QStringLiteral("A")));
    QCOMPARE(PatternTableForm::save(descriptive.getSummaryWidget()), stored);
    QCOMPARE(boxes.seen, QStringList());
}

void PatternTableTest::rendersTheFilledTable()
{
    const auto document = blankDocument();
    document->setCapillaryValues(QStringLiteral("R5"), QStringLiteral("A"), {12, 3, 1, 0, 2, 0});
    document->setCapillaryValues(QStringLiteral("R3"), QStringLiteral("C"), {9, 1, 0, 0, 0, 1});
    document->setCapillaryValues(QStringLiteral("L4"), QStringLiteral("B"), {7, 0, 2, 1, 0, 0});
    document->setCapillaryValues(QStringLiteral("L2"), QStringLiteral("D"), {10, 2, 0, 0, 1, 0});
    document->show();
    QVERIFY(QTest::qWaitForWindowExposed(document.get()));
    const QImage picture = document->grab().toImage();
    // grab() returns device pixels: with a ratio of 2 the 1250 by 740 window gives a picture of
    // 2500 by 1480.
    QCOMPARE(picture.size(), QSize(1250, 740) * picture.devicePixelRatio());
    QVERIFY(picture.save(TestSupport::outputFolder() + QStringLiteral("/pattern_table.png")));
}

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PatternTableTest)
#include "tst_patterntable.moc"
