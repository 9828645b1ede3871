// The report PDF as PDF readers read it: a text layer that pdftotext returns as written
// (no ligature glyphs for "fi", "ffi" or "ti"), and a title, author and creator in the
// document information.
#include "Gallery/ReportAttributes.h"
#include "ReportFixtures.h"
#include "TestSupport.h"
#include "ui_report.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QProcess>
#include <QTextEdit>
#include <QtTest>

namespace {

// Opens the page's form and notes field to the test and puts a recording opener in place of a real
// viewer. The opener keeps a pointer to opened, which is destroyed before the base class that
// holds the opener, so nothing may be opened while the base is being destroyed.
class Page : public ReportAttributes
{
public:
    Page() { setFileOpener(std::make_unique<ReportFixtures::RecordingOpener>(&opened)); }
    Ui::report *form() const { return ui; }
    QTextEdit *notes() const { return notesEdit; }
    QStringList opened;
};

// Runs a command line tool and returns its standard output, decoded as UTF-8. A tool that is
// missing, takes over a minute or exits with an error gives the same empty string as one that
// printed nothing, so tests compare with text that is expected to be there.
QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo's value for a key ("Title", "Author", ...).
QString infoValue(const QString &info, const QString &key)
{
    // The colon belongs to the match, so a longer key that merely begins with this one is passed
    // over. What follows the first colon is kept whole, colons included, and trimmed of the spaces
    // that align pdfinfo's columns. The first matching line wins.
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    // An absent key and a key with an empty value look alike to the caller.
    return QString();
}

} // namespace

// One test takes the whole road from the filled form through createPDF() to the finished file; the
// other puts PdfDocumentInfo::withInfo() to work on a PDF printed straight by Qt, with titles that
// are hard to write. Both judge the result by what pdftotext and pdfinfo print.
class InterchangePdfTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportReadsAsWritten();
    void infoUpdateOfAnyPdf_data();
    void infoUpdateOfAnyPdf();

private:
    // One folder for the whole run, prepared in initTestCase() and removed with the test object.
    QTemporaryDir work;
};

// A failure here makes Qt Test skip the other tests, so a folder or tool that is missing is
// reported once and by name.
void InterchangePdfTest::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(ReportFixtures::useWorkingFolderWithLogo(work.path()));
    // Looked for up front because output() cannot tell a missing tool from a page without text.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is missing: run scripts/deps");
}

void InterchangePdfTest::reportReadsAsWritten()
{
    Page page;
    // The texts are full of letter pairs that fonts like to join: "fi" in "findings", "ffi" in
    // "Office", "tti" in "fittings". A joined glyph without a proper mapping would break these
    // words in the text layer.
    page.form()->titleEdit->setText(QStringLiteral("Subtle findings"));
    page.form()->subtitleEdit->setText(QStringLiteral("Office fittings"));
    page.form()->companyEdit->setPlainText(QStringLiteral("Quality Office Lab"));
    page.notes()->setPlainText(QStringLiteral("Subtle scratches on the fifth fitting"));
    page.show(); // the fields lay out their text as a user sees them
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QString dir = TestSupport::outputFolder() + QStringLiteral("/interchange");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/report.pdf");
    // Makes sure that the text read below comes from this run and not from a report kept earlier.
    QFile::remove(file);
    page.createPDF(file);
    // createPDF() has to hand over exactly one file, and under the path it was given.
    QCOMPARE(page.opened, QStringList{file});

    // The dash makes pdftotext write to standard output instead of a text file beside the PDF.
    const QString text = output(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY2(text.contains(QLatin1String("Subtle findings")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Office fittings")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Quality Office Lab")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Subtle scratches on the fifth fitting")), qPrintable(text));
    // U+FB00 to U+FB04 are ff, fi, fl, ffi and ffl. The loop covers the rest of the page's text as
    // well. Unicode has no such character for "ti", so a fault there shows only in the word checks
    // above.
    for (const QChar ligature : {QChar(0xFB00), QChar(0xFB01), QChar(0xFB02), QChar(0xFB03), QChar(0xFB04)})
        QVERIFY2(!text.contains(ligature), qPrintable(text));

    const QString info = output(QStringLiteral("pdfinfo"), {file});
    // The document title joins the form's title and subtitle with " - "; the author is taken from
    // the company field.
    QCOMPARE(infoValue(info, QStringLiteral("Title")), QStringLiteral("Subtle findings - Office fittings"));
    QCOMPARE(infoValue(info, QStringLiteral("Author")), QStringLiteral("Quality Office Lab"));
    QCOMPARE(infoValue(info, QStringLiteral("Creator")), QStringLiteral("Veridan"));
    // toInt() gives 0 for a missing value, so this also fails when pdfinfo printed no page count.
    QVERIFY(infoValue(info, QStringLiteral("Pages")).toInt() >= 1);
}

void InterchangePdfTest::infoUpdateOfAnyPdf_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("Report");
    // Parentheses delimit a PDF string and the backslash escapes within it, so all three need care
    // when written. The doubled backslash is a single one in the title itself.
    QTest::newRow("parentheses and backslash") << QStringLiteral("A (b) \\ c");
    // Ω has no place in PDF's one-byte text encoding, so this title survives only if it is written
    // as Unicode.
    QTest::newRow("beyond Latin-1") << QStringLiteral("Øresund – µm Ω");
}

void InterchangePdfTest::infoUpdateOfAnyPdf()
{
    QFETCH(QString, title);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("page.pdf"));
    {
        // The inner block ends the painter and then the printer, in reverse order of declaration.
        // The PDF is complete only after that, so it must not be read within the block.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QPainter painter(&printer);
        painter.drawText(100, 100, QStringLiteral("page"));
    }
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray before = pdf.readAll();
    pdf.close();
    const QByteArray after = PdfDocumentInfo::withInfo(before, {title, QStringLiteral("Author Ø"), QStringLiteral("Veridan")});
    // The new information is appended, as PDF allows for updates. The byte offsets in the
    // original's cross-reference table stay valid because nothing in front of them moves.
    QVERIFY(after.startsWith(before)); // what was written stays as it was
    // after already contains the original bytes, so the file is emptied and written anew rather
    // than appended to.
    QVERIFY(pdf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    pdf.write(after);
    pdf.close();
    const QString info = output(QStringLiteral("pdfinfo"), {file});
    QCOMPARE(infoValue(info, QStringLiteral("Title")), title);
    QCOMPARE(infoValue(info, QStringLiteral("Author")), QStringLiteral("Author Ø"));
    QCOMPARE(infoValue(info, QStringLiteral("Creator")), QStringLiteral("Veridan"));
    // The page must still be readable through the updated file. trimmed() takes off the line end
    // and form feed that pdftotext puts after a page.
    QCOMPARE(output(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).trimmed(), QStringLiteral("page"));
    // Nothing the update can follow: no change.
    QCOMPARE(PdfDocumentInfo::withInfo("%PDF-1.4 not really", {}), QByteArray());
}

QTEST_MAIN(InterchangePdfTest)
#include "tst_interchangepdf.moc"
