// The capillaroscopy report's contents: the patient and notes table and the examination
// data page.
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZReportDocument.h"
#include "Capillaroscopy/Examination/DEZReportTextEdit.h"
#include "MainStore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>

namespace {

using TestSupport::mainStore;

// The keys count from 1, so on.at(0) goes to Enable_Notes1. The order is anamnesis, status,
// actions, notes; a list shorter than four leaves the remaining keys untouched.
void setSwitches(const QList<bool> &on)
{
    const auto settings = mainStore();
    for (int i = 0; i < on.size(); ++i)
        settings->setValue(QStringLiteral("Enabled Notes/Enable_Notes%1").arg(i + 1), on.at(i));
}

QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selects from the first to the last position of the cell. selectedText() separates paragraphs
    // with U+2029, which is turned into a newline so that the expected texts can be written as
    // "Title:\nvalue".
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The distinct cells of a row, left to right.
int cellsInRow(QTextTable *table, int row)
{
    int cells = 0;
    // Moves on by the span of the current cell, so a merged cell counts once: in a table of 4
    // columns, two cells that span 2 columns each give 2.
    for (int column = 0; column < table->columns(); column += table->cellAt(row, column).columnSpan())
        ++cells;
    return cells;
}

// Lays the texts out by position: the four patient texts, then the values of the extra fields,
// then the four notes. The notes are present even when their switches are off.
QStringList values(const QStringList &fields)
{
    return QStringList{"Åsa Öberg", "00123", "1961-03-02", "16-12-2026      10.30"} + fields
        + QStringList{"anamnesis text", "status text", "actions text", "notes text"};
}

// Each text carries its own position: row 11 starts with "label11" and, with length 17, ends with
// "11.16". The length includes the label.
QList<QStringList> countRows(int count, int length)
{
    QList<QStringList> rows;
    for (int row = 0; row < count; ++row) {
        QStringList texts{QStringLiteral("label%1").arg(row)};
        for (int i = 1; i < length; ++i)
            texts << QStringLiteral("%1.%2").arg(row).arg(i);
        rows << texts;
    }
    return rows;
}

} // namespace

class CapiReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tableLayoutFollowsFieldsAndSwitches_data();
    void tableLayoutFollowsFieldsAndSwitches();
    void fieldTitledLikeANoteStaysShown();
    void oddFieldCountLeavesAnEmptyCell();
    void fontsFollowScaleAndTextSize_data();
    void fontsFollowScaleAndTextSize();
    void examinationPageTakesTheCategoryRows_data();
    void examinationPageTakesTheCategoryRows();
    void emptyListLeavesThePageAsItIs();
    void examinationPageHasItsHeaders();
};

void CapiReportTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void CapiReportTest::init()
{
    const auto settings = mainStore();
    settings->clear();
    // Only the first three notes get a title from the settings; the fourth is expected under the
    // heading "Notes" with nothing stored for it.
    settings->setValue(QStringLiteral("Capillaroscopy/notes/0"), QStringLiteral("Anamnesis"));
    settings->setValue(QStringLiteral("Capillaroscopy/notes/1"), QStringLiteral("Status"));
    settings->setValue(QStringLiteral("Capillaroscopy/notes/2"), QStringLiteral("Actions"));
}

void CapiReportTest::tableLayoutFollowsFieldsAndSwitches_data()
{
    QTest::addColumn<QList<bool>>("switches");
    QTest::addColumn<QStringList>("fieldTitles");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("noteCells");
    // The row count is one patient row, one row for every two fields and one for each note
    // switched on. Two fields with all notes on give 1 + 1 + 4 = 6.
    QTest::newRow("no fields, all on") << QList<bool>{true, true, true, true} << QStringList() << 5
                                       << QStringList{"Anamnesis:\nanamnesis text", "Status:\nstatus text",
                                                      "Actions:\nactions text", "Notes:\nnotes text"};
    QTest::newRow("status off") << QList<bool>{true, false, true, true} << QStringList() << 4
                                << QStringList{"Anamnesis:\nanamnesis text", "Actions:\nactions text",
                                               "Notes:\nnotes text"};
    QTest::newRow("all off") << QList<bool>{false, false, false, false} << QStringList() << 1 << QStringList();
    QTest::newRow("first start") << QList<bool>{false, true, false, true} << QStringList() << 3
                                 << QStringList{"Status:\nstatus text", "Notes:\nnotes text"};
    QTest::newRow("two fields") << QList<bool>{true, true, true, true} << QStringList{"Weight", "Smoker"} << 6
                                << QStringList{"Anamnesis:\nanamnesis text", "Status:\nstatus text",
                                               "Actions:\nactions text", "Notes:\nnotes text"};
}

void CapiReportTest::tableLayoutFollowsFieldsAndSwitches()
{
    QFETCH(QList<bool>, switches);
    QFETCH(QStringList, fieldTitles);
    QFETCH(int, rows);
    QFETCH(QStringList, noteCells);
    setSwitches(switches);
    DEZReportTextEdit editor;
    QStringList fields;
    for (const QString &title : fieldTitles)
        fields << title.toLower() + QStringLiteral(" value");
    editor.writeAllToTable(values(fields), fieldTitles, 1.0);
    QTextTable *table = editor.reportTable();
    QCOMPARE(table->rows(), rows);
    QCOMPARE(table->columns(), 4);
    QCOMPARE(cellsInRow(table, 0), 4);
    QCOMPARE(cellText(table, 0, 0), QStringLiteral("Name:\nÅsa Öberg"));
    QCOMPARE(cellText(table, 0, 1), QStringLiteral("ID Number:\n00123"));
    QCOMPARE(cellText(table, 0, 3), QStringLiteral("Examination:\n16-12-2026      10.30"));
    // The notes fill the end of the table, so their first row follows from their number: 6 rows
    // with 4 notes start at row 2. With no notes the loop below does nothing.
    const int firstNoteRow = rows - int(noteCells.size());
    for (int i = 0; i < noteCells.size(); ++i) {
        QCOMPARE(cellsInRow(table, firstNoteRow + i), 1);
        QCOMPARE(cellText(table, firstNoteRow + i, 0), noteCells.at(i));
    }
    if (!fieldTitles.isEmpty()) {
        QCOMPARE(cellsInRow(table, 1), 2);
        QCOMPARE(cellText(table, 1, 0), QStringLiteral("Weight:\nweight value"));
        // Each field cell spans two of the four columns, so the second field starts at column 2.
        QCOMPARE(cellText(table, 1, 2), QStringLiteral("Smoker:\nsmoker value"));
    }
    QCOMPARE(editor.nameLine(), QStringLiteral("Åsa Öberg - 00123"));
}

void CapiReportTest::fieldTitledLikeANoteStaysShown()
{
    setSwitches({true, false, true, true});
    DEZReportTextEdit editor;
    // One title comes with two values, the second of them empty, to fill the pair of cells in the
    // row. The status note is off, yet the field of the same title has to appear, which gives 1 +
    // 1 + 3 = 5 rows.
    editor.writeAllToTable(values({QStringLiteral("stable"), QString()}), {QStringLiteral("Status")}, 1.0);
    QTextTable *table = editor.reportTable();
    QCOMPARE(table->rows(), 5);
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("Status:\nstable"));
    QCOMPARE(cellText(table, 2, 0), QStringLiteral("Anamnesis:\nanamnesis text"));
    QCOMPARE(cellText(table, 3, 0), QStringLiteral("Actions:\nactions text"));
    QCOMPARE(cellText(table, 4, 0), QStringLiteral("Notes:\nnotes text"));
}

void CapiReportTest::oddFieldCountLeavesAnEmptyCell()
{
    setSwitches({true, true, true, true});
    DEZReportTextEdit editor;
    editor.writeAllToTable(values({"a", "b", "c", QString()}), {"One", "Two", "Three"}, 1.0);
    QTextTable *table = editor.reportTable();
    // One patient row, two rows for three fields and four notes make 7.
    QCOMPARE(table->rows(), 7);
    QCOMPARE(cellText(table, 2, 0), QStringLiteral("Three:\nc"));
    // The unused half still has its title and value paragraphs, both empty, so its text is a
    // single newline and not an empty string.
    QCOMPARE(cellText(table, 2, 2), QStringLiteral("\n"));
    QCOMPARE(cellText(table, 3, 0), QStringLiteral("Anamnesis:\nanamnesis text"));
}

void CapiReportTest::fontsFollowScaleAndTextSize_data()
{
    QTest::addColumn<QVariant>("textSize");
    QTest::addColumn<int>("valuePoints");
    QTest::newRow("11") << QVariant(11) << 11;
    // An invalid QVariant means that the key is not written at all, and the value text then has to
    // fall back to 11 points.
    QTest::newRow("absent") << QVariant() << 11;
    QTest::newRow("14") << QVariant(14) << 14;
}

void CapiReportTest::fontsFollowScaleAndTextSize()
{
    QFETCH(QVariant, textSize);
    QFETCH(int, valuePoints);
    // Written before the editor is created and filled; for the absent row the key stays missing,
    // as init() cleared the store.
    if (textSize.isValid())
        mainStore()->setValue(QStringLiteral("ReportFonts/TableTextSize"), textSize);
    setSwitches({true, true, true, true});
    DEZReportTextEdit editor;
    editor.writeAllToTable(values({}), {}, 1.0);
    QTextCursor cursor = editor.reportTable()->cellAt(0, 0).firstCursorPosition();
    // charFormat() describes the character before the cursor, so the cursor steps past the first
    // letter to read the title's format.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().font().family(), QStringLiteral("Calibri"));
    QCOMPARE(cursor.charFormat().font().pointSize(), 9);
    QVERIFY(cursor.charFormat().font().bold());
    // The end of the cell lies behind the last letter of the value, which follows the text size
    // setting and is not bold, while the title stays at 9 points.
    cursor = editor.reportTable()->cellAt(0, 0).lastCursorPosition();
    QCOMPARE(cursor.charFormat().font().pointSize(), valuePoints);
    QVERIFY(!cursor.charFormat().font().bold());
}

void CapiReportTest::examinationPageTakesTheCategoryRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    // Twelve rows fill the page, thirteen are one more than it takes, and nine rows of nine leave
    // cells free in both directions.
    QTest::newRow("twelve of 17") << 12 << 17;
    QTest::newRow("thirteen of 17") << 13 << 17;
    QTest::newRow("nine of 9") << 9 << 9;
}

void CapiReportTest::examinationPageTakesTheCategoryRows()
{
    QFETCH(int, count);
    QFETCH(int, length);
    DEZReportDocument page;
    const QList<QStringList> rows = countRows(count, length);
    page.writeToTable(rows);
    // The page remembers the whole list it was given, including a thirteenth row that it does not
    // show.
    QCOMPARE(page.lastRows(), rows);
    const int written = qMin(count, 12);
    for (int index = 0; index < written; ++index) {
        // Indexes 0 to 5 go to table rows 2 to 7. From 6 on, the separator and the two header rows
        // of the left hand are skipped, so index 6 is in row 11 and index 11 in row 16.
        const int row = index < 6 ? index + 2 : index + 5;
        QCOMPARE(page.cellText(row, 0), rows.at(index).at(0));
        QCOMPARE(page.cellText(row, 5), rows.at(index).at(1));
        // Text i of a row goes to column i + 4, so the last one, i = length - 1, is in column
        // length + 3: column 20 for 17 texts and column 12 for 9.
        QCOMPARE(page.cellText(row, length + 3), rows.at(index).at(length - 1));
        if (length < 17)
            QCOMPARE(page.cellText(row, length + 4), QString());
    }
    // The first row not written must be blank: with 9 rows that is 11 + 3 = 14.
    if (count < 12)
        QCOMPARE(page.cellText(11 + (count - 6), 0), QString());
    // Row 8 separates the two hands and stays empty however many rows are given.
    QCOMPARE(page.cellText(8, 0), QString());
}

void CapiReportTest::emptyListLeavesThePageAsItIs()
{
    DEZReportDocument page;
    page.writeToTable(countRows(12, 17));
    // An empty list must not wipe the page; the first and last cells of the earlier call are
    // checked for that.
    page.writeToTable({});
    QCOMPARE(page.cellText(2, 0), QStringLiteral("label0"));
    QCOMPARE(page.cellText(16, 20), QStringLiteral("11.16"));
}

void CapiReportTest::examinationPageHasItsHeaders()
{
    DEZReportDocument page;
    QVERIFY(page.toPlainText().contains(QStringLiteral("Examination Data")));
    // Two header rows and six category rows for each hand, with the separator between them, make
    // 17. The columns are 5 for the label and 16 for the counts.
    QCOMPARE(page.examinationTable()->rows(), 17);
    QCOMPARE(page.examinationTable()->columns(), 21);
    QCOMPARE(page.cellText(0, 5), QStringLiteral("R5"));
    // The finger headings span 4 columns each from column 5 on, so the fourth one starts at 5 + 3
    // * 4 = 17.
    QCOMPARE(page.cellText(0, 17), QStringLiteral("R2"));
    QCOMPARE(page.cellText(9, 5), QStringLiteral("L5"));
    QCOMPARE(page.cellText(9, 17), QStringLiteral("L2"));
    QCOMPARE(page.cellText(1, 5), QStringLiteral("A"));
    // The position letters repeat under each finger, so the last column of the second header row
    // is D.
    QCOMPARE(page.cellText(10, 20), QStringLiteral("D"));
    QCOMPARE(page.examinationTable()->cellAt(0, 5).columnSpan(), 4);
    QCOMPARE(page.examinationTable()->cellAt(8, 0).columnSpan(), 21);
    QTextCursor cursor = page.examinationTable()->cellAt(0, 5).lastCursorPosition();
    QCOMPARE(cursor.charFormat().font().pointSize(), 49);
    QVERIFY(cursor.charFormat().font().bold());
}

QTEST_MAIN(CapiReportTest)
#include "tst_capireport.moc"
