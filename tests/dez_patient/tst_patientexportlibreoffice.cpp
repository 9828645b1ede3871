// Reads back, with LibreOffice, the patient list that dez_patient_export leaves in the
// kept output folder: the workbook and its CSV fall-back.
#include "LibreOfficeRows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Has to give the same path as keptFolder() in the export test, which must have run before with
// the same environment.
QString keptFile(const QString &name)
{
    return qEnvironmentVariable("VERIDAN_KEEP_TEST_OUTPUT", QDir::tempPath()) + QStringLiteral("/patient_export/")
           + name;
}

// 44 and 34 are the character codes of the comma and the double quote; csvFields() takes the
// written lines apart again.
const QString commaSeparated = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1");

// LibreOffice quotes the text cells it writes: the cells of each line.
QList<QStringList> cellsOf(const QStringList &rows)
{
    QList<QStringList> cells;
    for (const QString &row : rows)
        cells << TestSupport::csvFields(row);
    return cells;
}

} // namespace

// Works on files that another test program wrote and makes none of its own. Each conversion gets
// its own folder below work, so no result can be mistaken for another's.
class PatientExportLibreOfficeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workbookHoldsTheListedPatients();
    void csvIsQuotedUtf8WithoutMark();
    void csvReadsAsTheWorkbook();

private:
    QTemporaryDir work;
};

void PatientExportLibreOfficeTest::initTestCase()
{
    // A missing program or input fails the run here, with a message naming the cause, instead of
    // giving odd differences later.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(),
             "LibreOffice (libreoffice-calc-nogui) is not installed: run scripts/deps");
    QVERIFY2(QFile::exists(keptFile(QStringLiteral("patientInfo.xlsx"))),
             "dez_patient_export did not leave patientInfo.xlsx");
    QVERIFY(work.isValid());
}

void PatientExportLibreOfficeTest::workbookHoldsTheListedPatients()
{
    const QStringList rows = TestSupport::libreOfficeRows(keptFile(QStringLiteral("patientInfo.xlsx")), commaSeparated,
                                                          work.filePath(QStringLiteral("xlsx")));
    // The table's order: by first name, "Å" after the ASCII letters.
    const QList<QStringList> expected{{"", "name", "lastname", "idNumber", "birthDate"},
                                      {"3", "John", "Smith", "X-3", "01-02-1950"},
                                      {"2", "Liam", "O'Brien", "X-2", "7-3-1961"},
                                      {"1", "Åsa", "Öberg", "X-1", "15-09-1990"}};
    // The ids run 3, 2, 1 because the rows follow the first names. 7-3-1961 without zeros shows
    // that the date cell keeps the form in which it was typed.
    QCOMPARE(cellsOf(rows), expected);
}

void PatientExportLibreOfficeTest::csvIsQuotedUtf8WithoutMark()
{
    QFile file(keptFile(QStringLiteral("patientInfo.csv")));
    QVERIFY2(file.open(QIODevice::ReadOnly), "dez_patient_export did not leave patientInfo.csv");
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains(QStringLiteral("\"Åsa\";\"Öberg\";").toUtf8()));
    // A field is a quoted run of characters other than quotes, or of doubled quotes, closed by a
    // semicolon. "";"name"; matches, while a bare 3; does not.
    const QRegularExpression quotedFields(QStringLiteral("^(\"([^\"]|\"\")*\";)+$"));
    const QStringList lines = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                             Qt::SkipEmptyParts);
    // The header and three patients; the empty piece after the last line end has been skipped.
    QCOMPARE(lines.size(), 4);
    for (const QString &line : lines)
        QVERIFY2(quotedFields.match(line).hasMatch(), qPrintable(line));
}

void PatientExportLibreOfficeTest::csvReadsAsTheWorkbook()
{
    const QStringList workbook = TestSupport::libreOfficeRows(keptFile(QStringLiteral("patientInfo.xlsx")),
                                                              commaSeparated, work.filePath(QStringLiteral("a")));
    const QList<QStringList> csv = cellsOf(TestSupport::libreOfficeRows(keptFile(QStringLiteral("patientInfo.csv")),
                                                                  commaSeparated, work.filePath(QStringLiteral("b"))));
    // Checked first, because two conversions that both gave nothing would compare as equal.
    QCOMPARE(csv.size(), 4);
    QCOMPARE(csv, cellsOf(workbook));
}

QTEST_MAIN(PatientExportLibreOfficeTest)
#include "tst_patientexportlibreoffice.moc"
