/*
 * Turns the report dialog into a PDF. saveReportFunc asks for a path and createPDF adapts the
 * widgets for paper, has writePages draw into a temporary file, adds the document information,
 * puts the file in place and restores the widgets. The front page is a rendering of the dialog
 * itself, while each filled picture slot gets a page built as a text document from its picture and
 * measurement text. Both kinds of page share one painter, whose saved states must stay balanced,
 * and one running page number. Widget changes made for printing last until restoreAfterPrint.
 */
#include "Gallery/ReportAttributes.h"

#include "Platform/Files/SafeFileWriter.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/FileNameToken.h"
#include "App/LoadingDialog.h"
#include "App/VeridanCustom.h"
#include "Gallery/DesktopFileOpener.h"
#include "Gallery/PdfDocumentInfo.h"
#include "Gallery/ReportTextFont.h"
#include "Gallery/ReportView.h"
#include "ui_report.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QFontMetricsF>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>

namespace {

// Untrusted picture text: as many rows and as long lines as the metadata block reads.
constexpr int maximumRows = 100000;
constexpr int maximumLineLength = 64 * 1024;
// addTable skips this many lines before it takes measurement rows.
constexpr int headerLines = 8;

QTextCharFormat textFormat(int pointSize, bool bold)
{
    QTextCharFormat format;
    format.setFont(reportTextFont(pointSize, bold ? QFont::Bold : QFont::Normal));
    return format;
}

QTextBlockFormat blockFormat(int bottomMargin = 0)
{
    QTextBlockFormat format;
    format.setTopMargin(0);
    format.setLeftMargin(0);
    format.setBottomMargin(bottomMargin);
    return format;
}

// The lines of a picture text, "\r\n" or "\n" ended, each cut at the line limit.
class TextLines
{
public:
    explicit TextLines(const QString &text) : text(text) {}

    // Gives the lines in order and false at the end, leaving *line as it was. "a\r\n\nb" gives
    // "a", an empty line and "b"; a final "\n" adds no empty line. What exceeds the line limit is
    // dropped, not carried into the next line.
    bool next(QString *line)
    {
        if (position >= text.size())
            return false;
        int end = text.indexOf(QLatin1Char('\n'), position);
        if (end < 0)
            end = text.size();
        QStringRef piece = text.midRef(position, end - position);
        if (piece.endsWith(QLatin1Char('\r')))
            piece.chop(1);
        *line = piece.left(maximumLineLength).toString();
        // Without a closing "\n" this is one past the size, which the test at the top also takes
        // as the end.
        position = end + 1;
        return true;
    }

private:
    // A reference, not a copy: the string must outlive the reader, so no temporary may be passed.
    const QString &text;
    int position = 0;
};

// Repairs units whose "µ" or "²" was lost to the replacement character U+FFFD, told apart by the
// side of the "m" it stands on. With both lost, the first step restores "µm" and the second turns
// the rest into "µm²".
QString fixedUnit(QString unit)
{
    unit.replace(QString(QChar(0xFFFD)) + QLatin1Char('m'), QString::fromUtf8("µm"));
    unit.replace(QLatin1Char('m') + QString(QChar(0xFFFD)), QString::fromUtf8("m²"));
    return unit;
}

void setCell(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format)
{
    QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
    cell.insertText(text, format);
}

// The printer's document lacks an author: the information goes on as an update of the file.
bool addDocumentInfo(const QString &file, const PdfDocumentInfo::Info &info)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = pdf.readAll();
    const QByteArray updated = PdfDocumentInfo::withInfo(bytes, info);
    // An update has to make the file longer; the same or a smaller size counts as a failure.
    if (updated.size() <= bytes.size())
        return false;
    // Just the new tail is written, at the old end, so the bytes the printer produced stay
    // untouched. A short write or a failed flush gives false, and createPDF then does not place
    // the file.
    const QByteArray appended = updated.mid(bytes.size());
    return pdf.seek(bytes.size()) && pdf.write(appended) == appended.size() && pdf.flush();
}

} // namespace

// Title "A" with subtitle "B" gives "A - B", and either alone stands without the dash. With both
// blank the file name serves, so "x.y.pdf" gives "x.y". The author is the first line of the
// company text.
PdfDocumentInfo::Info ReportAttributes::documentInfo(const QString &path) const
{
    PdfDocumentInfo::Info info;
    info.title = ui->titleEdit->text().trimmed();
    const QString subtitle = ui->subtitleEdit->text().trimmed();
    if (!subtitle.isEmpty())
        info.title += (info.title.isEmpty() ? QString() : QStringLiteral(" - ")) + subtitle;
    if (info.title.isEmpty())
        info.title = QFileInfo(path).completeBaseName();
    // The company the report comes from, else the user who wrote it.
    info.author = ui->companyEdit->toPlainText().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (info.author.isEmpty())
        info.author = qEnvironmentVariable("USER");
    info.creator = QStringLiteral("Veridan");
    return info;
}

ReportAttributes::ReportAttributes()
    : loading(std::make_unique<LoadingDialog>())
    , fileOpener(std::make_unique<DesktopFileOpener>())
{
    ui->refImage->setFixedHeight(120);
    if (!templateLoaded)
        setLogo(QStringLiteral("Veridan.png"));
}

// A slot leaves the list before it is deleted, so the list holds no dangling pointer while a
// slot's destructor runs.
ReportAttributes::~ReportAttributes()
{
    while (!pictureSlots.isEmpty())
        delete pictureSlots.takeLast();
}

// Takes ownership and destroys the previous opener. createPDF uses the opener without a null test,
// so null must not be passed.
void ReportAttributes::setFileOpener(std::unique_ptr<FileOpener> opener)
{
    fileOpener = std::move(opener);
}

// These bodies are empty. Of them, writePages uses getFullNameModule for its header text and
// addPageModuleBased between the front page and the picture pages.
void ReportAttributes::writeToSummary(const QList<QStringList> &, const QString &) {}
void ReportAttributes::writeAllToTable(const QStringList &, const QStringList &) {}
void ReportAttributes::setExamination(int, const QString &, QWidget *) {}
QString ReportAttributes::getFullNameModule()
{
    return QString();
}
void ReportAttributes::addCapillaroscopeImage(const QPixmap &, const QString &, const QString &, int,
                                              const QString &)
{
}
void ReportAttributes::writePrintedName(const QString &) {}
void ReportAttributes::addPageModuleBased(QPrinter *, QPainter *, int *, const QString &) {}

void ReportAttributes::setDefaultReference()
{
    setLogo(QStringLiteral("Veridan.png"));
}

void ReportAttributes::hidePanel(bool hide)
{
    ui->detailsWidget->setVisible(!hide);
}

// Fills the first slot that holds no picture. The three parts are added independently, so one that
// is refused does not stop the others. When all slots are taken, the call changes nothing.
void ReportAttributes::addReportImages(const QPixmap &picture, const QString &title, const QString &text,
                                       const QString &properties)
{
    for (ReportView *slot : qAsConst(pictureSlots)) {
        if (slot->isImage())
            continue;
        if (slot->addPixmap(picture, title))
            qDebug() << "FIRST true";
        if (slot->addTextFile(text))
            qDebug() << "SECOND true";
        if (slot->addImageProperties(properties))
            qDebug() << "THIRD TRUE";
        return;
    }
}

// Adds up current widget heights, so the layout must be up to date: writePages calls layOutPage
// just before. The reference area counts only when set, because prepareforPrint hides it
// otherwise. A sum equal to pageSplitHeight still fits one page.
bool ReportAttributes::isTwoPages()
{
    int height = ui->logoImage->height() + ui->companyEdit->height() + ui->detailsWidget->height()
                 + ui->imagesWidget->height() + ui->signatureWidget->height();
    if (referenceImageSet)
        height += ui->refImage->height();
    return height > pageSplitHeight;
}

// Grows the notes to their full text, since paper cannot scroll, and removes the frames. A notes
// document 200 high gives a row of 206, an editor of 200 and a details panel of 300.
void ReportAttributes::prepareforPrint()
{
    if (!referenceImageSet)
        ui->refImage->hide();
    for (ReportView *slot : qAsConst(pictureSlots))
        slot->preparePrint();
    // Must be read before the editor is resized below; restoreAfterPrint sets this height again.
    notesHeight = notesEdit->height();
    const int documentHeight = qRound(notesEdit->document()->size().height());
    ui->detailsWidget->setRowHeight(3, documentHeight + 6);
    notesEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesEdit->setFixedHeight(documentHeight);
    ui->detailsWidget->setFixedHeight(notesEdit->height() + 100);
    ui->companyEdit->setStyleSheet(QStringLiteral("border:none;"));
    ui->titleFrame->setStyleSheet(QStringLiteral("border:none;"));
}

// Counterpart of prepareforPrint; a widget change added there needs its reversal here. The row and
// panel heights return to fixed values, the notes to the saved height.
void ReportAttributes::restoreAfterPrint()
{
    if (!referenceImageSet)
        ui->refImage->show();
    for (ReportView *slot : qAsConst(pictureSlots))
        slot->restorePrint();
    notesEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    notesEdit->setFixedHeight(notesHeight);
    ui->detailsWidget->setRowHeight(3, 60);
    ui->detailsWidget->setFixedHeight(126);
    // The second page of a split report leaves the panel hidden.
    hidePanel(false);
    ui->companyEdit->setStyleSheet(QStringLiteral("border:1px solid black;"));
    ui->titleFrame->setStyleSheet(QStringLiteral("border:1px solid black;"));
}

// ---- PDF -----------------------------------------------------------------------------

void ReportAttributes::layOutPage()
{
    // Hidden or resized parts take their place at once, also while the dialog itself is
    // not on screen, so what is measured and drawn is the page as it now looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    for (QLayout *pageLayout : findChildren<QLayout *>())
        pageLayout->activate();
}

// Draws the dialog as it now looks, in two layers: the recorded widgets first, then the slot
// pictures on top at their places. Callers choose the page's content by hiding and showing parts
// beforehand.
void ReportAttributes::renderPage(QPainter *painter)
{
    layOutPage();
    // The slots' pictures are drawn straight onto the page: inside a recording each would
    // be written out and read back as PNG, which was most of the page's cost.
    QList<ReportView *> pictures;
    for (ReportView *slot : qAsConst(pictureSlots)) {
        // Visibility is asked relative to this dialog, so it also works off screen. On the first
        // half of a split page the images area is hidden, and its pictures are left out here.
        if (slot->isImage() && slot->isVisibleTo(this)) {
            slot->setShownPictureHidden(true);
            pictures.append(slot);
        }
    }
    // Widgets rendered onto a printer go through a screen-resolution bitmap; recorded
    // first, the page keeps its text and lines, sharp and searchable.
    QPicture page;
    {
        // The inner scope ends this painter, which completes the recording before it is played.
        QPainter recorder(&page);
        render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    for (ReportView *slot : qAsConst(pictures))
        slot->setShownPictureHidden(false);
    // The recording is played back scaled to the target's resolution; the painter's own
    // scale already does that.
    painter->save(); // the recording also leaves its own pen and brush behind
    // A 96 dpi recording on a 320 dpi printer gives 0.3, which cancels the playback's own factor
    // of 3.33.
    painter->scale(double(page.logicalDpiX()) / painter->device()->logicalDpiX(),
                   double(page.logicalDpiY()) / painter->device()->logicalDpiY());
    page.play(painter);
    for (ReportView *slot : qAsConst(pictures)) {
        const QWidget *viewport = slot->viewport();
        const QPointF origin = viewport->mapTo(this, QPoint());
        const QPixmap picture = slot->shownPicture();
        painter->save();
        // Clipped to the viewport, as the widget itself would be: a picture area larger than the
        // view must not cover its neighbours.
        painter->setClipRect(QRectF(origin, viewport->size()));
        painter->drawPixmap(slot->shownPictureArea().translated(origin), picture, QRectF(picture.rect()));
        painter->restore();
    }
    painter->restore();
}

// Writes the number and the subject on one baseline near the page's foot, then counts up for the
// next page. Without the transform, positions are device pixels: on a page 2400 wide, an offset of
// 271 puts the number at 2129. The caller's scale comes back with the restore.
void ReportAttributes::drawPageNumber(QPrinter *printer, QPainter *painter, int *pageNumber, int rightOffset)
{
    const QRectF area = printer->pageRect(QPrinter::DevicePixel);
    painter->save();
    painter->resetTransform();
    painter->drawText(QPointF(area.width() - rightOffset, area.height() - 134), QString::number(*pageNumber));
    const QString subject = pageSubject();
    if (!subject.isEmpty()) {
        // Shortened rather than run into the page number.
        const QFontMetricsF metrics(painter->font(), printer);
        // Four average characters stay free before the number. With characters 20 wide, the 2129
        // above leaves 2049 for the subject.
        const double room = area.width() - rightOffset - metrics.averageCharWidth() * 4;
        painter->drawText(QPointF(0, area.height() - 134), metrics.elidedText(subject, Qt::ElideRight, room));
    }
    painter->restore();
    ++*pageNumber;
}

// Blocks until the user answers; writePages calls it with the painter already open, so the PDF
// waits meanwhile.
void ReportAttributes::announceSplitPage()
{
    QMessageBox box(QMessageBox::NoIcon, tr("First page"),
                    tr("The first page is too big to fit in one page and will be split into two."), QMessageBox::Ok);
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons(70));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// An empty path does nothing. From prepareforPrint on there is no early return until the widgets
// are restored, and failures travel in written instead. Keep it so, or the dialog stays in its
// print look.
void ReportAttributes::createPDF(const QString &path)
{
    qDebug() << "ReportAttributes::createPDF";
    if (path.isEmpty())
        return;
    // The unit of progress: one step for each slot plus two for the front page.
    const int steps = pictureSlots.size() + 2;
    loading->setLoading(0);
    hideMenuBar(true);
    prepareforPrint();

    // The printer writes beside the target; only a finished PDF replaces an old one.
    const QFileInfo target(path);
    // For "r.pdf" the template is ".r.pdf.XXXXXX" in the same folder, with the X's replaced by
    // unique characters. The file is closed at once because the printer opens it by name.
    QTemporaryFile partial(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                           + QStringLiteral(".XXXXXX"));
    bool written = partial.open();
    partial.close();
    if (written) {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageMargins(QMarginsF(0.4, 0.2, 0.2, 0.33), QPageLayout::Inch);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(320);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial.fileName());
        printer.setDocName(documentInfo(path).title);
        printer.setCreator(documentInfo(path).creator);
        QPainter painter;
        written = painter.begin(&printer);
        if (written) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.setRenderHint(QPainter::Antialiasing, true);
            written = writePages(&printer, &painter, steps);
            // end() stands first so that it runs even after writePages failed; it also finishes
            // the PDF, and its own failure counts.
            written = painter.end() && written;
        }
        // The information is appended to a complete file, so this must follow painter.end().
        if (written)
            written = addDocumentInfo(partial.fileName(), documentInfo(path));
    }
    // A printer that met a full disk does not say so: the file then lacks its end.
    QString failure;
    if (written)
        written = SafeFileWriter::placeFinished(partial.fileName(), path, QByteArrayLiteral("%%EOF"), &failure);

    // Reached on success and failure alike, and before any message is shown.
    restoreAfterPrint();
    hideMenuBar(false);
    loading->setLoading(100);

    // failure can hold a reason only from placeFinished; when an earlier step failed it is empty
    // and the message has no second line.
    if (!written) {
        showError(tr("The report could not be written to %1.").arg(QDir::toNativeSeparators(path))
                  + (failure.isEmpty() ? QString() : QLatin1Char('\n') + failure));
        return;
    }
    // The PDF is not opened while an e-mail is being prepared. A failed opening is just logged, as
    // the report itself is already written.
    if (!emailInProgress && !fileOpener->open(path))
        qDebug() << "fail";
}

// Draws the front page on one or two sheets, then the module's pages, then one page for each
// filled slot. The painter comes with the first page already begun, so newPage is called only
// before later ones. False means that a page or the printer failed.
bool ReportAttributes::writePages(QPrinter *printer, QPainter *painter, int steps)
{
    const QString header = getFullNameModule() + QStringLiteral(" - ") + dateEdit->text() + QStringLiteral(" - ");
    painter->scale(painterScale, painterScale);
    int pageNumber = 1;
    int progress = 0;
    // Counts the painter->save() calls still open, to be undone at the end.
    int savedStates = 1;
    layOutPage();
    if (!isTwoPages()) {
        renderPage(painter);
        drawPageNumber(printer, painter, &pageNumber, 271);
        painter->save();
        // With three filled slots steps is 5, so the bar shows 40 after a single front page and
        // then 60, 80 and 100.
        progress = 200;
    } else {
        // The first half keeps the top part and the details; reference, images and signature move
        // to the second.
        ui->refImage->hide();
        ui->imagesWidget->hide();
        ui->signatureWidget->hide();
        hidePanel(false);
        loading->setLoading(1);
        announceSplitPage();
        renderPage(painter);
        drawPageNumber(printer, painter, &pageNumber, 271);
        painter->save();
        // A failure is acted on only after the second half, when the top part and the spacer are
        // back in their normal state.
        const bool secondPage = printer->newPage();

        ui->topWidget->hide();
        if (referenceImageSet)
            ui->refImage->show();
        ui->reportSpacer->setFixedHeight(100);
        hidePanel(true);
        ui->imagesWidget->show();
        ui->signatureWidget->show();
        renderPage(painter);
        drawPageNumber(printer, painter, &pageNumber, 271);
        painter->save();
        ++savedStates;
        // The details panel stays hidden here; restoreAfterPrint shows it again.
        ui->topWidget->show();
        ui->imagesWidget->show();
        ui->reportSpacer->setFixedHeight(0);
        progress = 300;
        if (!secondPage)
            return false;
    }

    // The page number goes by pointer, so pages added there continue the count.
    addPageModuleBased(printer, painter, &pageNumber, header);
    loading->setLoading(progress / steps);

    // The setting is read once, and the store is released before the long page loop. Without a
    // stored value the properties are printed.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const bool withProperties = store->value(QStringLiteral("Export Image Properties To Report"), true).toBool();
    store.reset();

    for (ReportView *slot : qAsConst(pictureSlots)) {
        if (!slot->isImage())
            continue;
        progress += 100;
        loading->setLoading(progress / steps);
        // A failed page ends the loop but not the function: the states are still unwound, and the
        // printer's state decides the result.
        if (!printer->newPage())
            break;
        QTextDocument document;
        QTextCursor cursor(&document);
        // getInfo closes with a line break, so the caption is the title and the value of the fifth
        // text line, with the flag on a line below.
        const QString caption = slot->getTitle() + QStringLiteral(", ") + getInfo(slot->getTextFile(), 4)
                                + slot->getFlag();
        addPicture(slot->getImage(), caption, &cursor);
        addTable(slot->getTextFile(), &cursor);
        addComments(slot->getTextFile(), &cursor);
        if (withProperties)
            addImageProperties(slot->getImageProperties(), &cursor);

        document.setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
        // Multiplies with the painterScale already in force.
        painter->scale(documentScale, documentScale);
        document.drawContents(painter, QRectF(QPointF(0, 0), document.pageSize()));
        drawPageNumber(printer, painter, &pageNumber, 281);
        // Drops the document scale and saves the plain state again, so each slot starts alike and
        // savedStates stays right.
        painter->restore();
        painter->save();
    }
    while (savedStates-- > 0)
        painter->restore();
    return printer->printerState() != QPrinter::Error;
}

// ---- Picture pages -------------------------------------------------------------------

QString ReportAttributes::getInfo(const QString &text, int line)
{
    TextLines lines(text);
    QString current;
    for (int i = 0; i <= line; ++i) {
        if (!lines.next(&current)) {
            current.clear();
            break;
        }
    }
    const int colon = current.indexOf(QLatin1Char(':'));
    const QString value = colon < 0 ? QString() : current.mid(colon + 2);
    return value + QLatin1Char('\n');
}

void ReportAttributes::addPicture(const QPixmap &picture, const QString &caption, QTextCursor *cursor)
{
    cursor->movePosition(QTextCursor::End);
    cursor->insertBlock(blockFormat(), textFormat(pictureTitlePointSize, false));
    cursor->insertText(caption);

    // An empty black frame 2350 wide and 10 high serves as the rule under the caption; the
    // negative top margin draws it closer.
    QTextFrameFormat rule;
    rule.setWidth(2350);
    rule.setHeight(10);
    rule.setBackground(Qt::black);
    rule.setLeftMargin(0);
    rule.setTopMargin(-15);
    rule.setBottomMargin(20);
    cursor->insertFrame(rule);
    // insertFrame leaves the cursor inside the frame; without this move the picture would land in
    // the rule.
    cursor->movePosition(QTextCursor::End);

    QTextBlockFormat centred = blockFormat();
    centred.setAlignment(Qt::AlignCenter);
    centred.setIndent(0);
    cursor->insertBlock(centred);
    // Scaled to a width of 2000 with the aspect kept: 4000 × 3000 becomes 2000 × 1500, and a
    // narrower picture is enlarged.
    if (!picture.isNull())
        cursor->insertImage(picture.scaledToWidth(2000, Qt::FastTransformation).toImage());
}

// Adds the measurement rows, which follow the header lines and end at an empty line or one naming
// "Comments". If "Comments:" already appears in the header there is no table; a text that merely
// ends early still gets one with its heading row.
void ReportAttributes::addTable(const QString &text, QTextCursor *cursor)
{
    TextLines lines(text);
    QString line;
    for (int i = 0; i < headerLines; ++i) {
        if (!lines.next(&line))
            line.clear();
        if (line.contains(QLatin1String("Comments:")))
            return;
    }

    // The rows first, then a table of their number: a table grown row by row costs time in
    // the square of its rows.
    QStringList rows;
    while (rows.size() < maximumRows && lines.next(&line)) {
        if (line.isEmpty() || line.contains(QLatin1String("Comments")))
            break;
        rows << line;
    }

    cursor->movePosition(QTextCursor::End);
    cursor->insertBlock(blockFormat(9), textFormat(30, true));
    cursor->insertText(QStringLiteral("\n\n\n") + tr("Measurement Results\n"));

    QTextTableFormat format;
    format.setCellPadding(5);
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setAlignment(Qt::AlignHCenter);
    format.setTopMargin(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 90));
    // One row more than the measurements, for the headings in row 0.
    QTextTable *table = cursor->insertTable(rows.size() + 1, 4, format);
    const QTextCharFormat headerText = textFormat(20, true);
    const QStringList headers{tr("Tool"), tr("Parameter"), tr("Value"), tr("Unit")};
    for (int column = 0; column < headers.size(); ++column)
        setCell(table, 0, column, headers.at(column), headerText);

    const QTextCharFormat cellText = textFormat(20, false);
    for (int row = 1; row <= rows.size(); ++row) {
        // Split once at the tabs; a line without tabs fills the first cell only.
        const QStringList fields = rows.at(row - 1).split(QLatin1Char('\t'));
        // value() gives an empty string for a missing field, so short rows are fine; fields after
        // the fourth are ignored.
        for (int column = 0; column < 3; ++column)
            setCell(table, row, column, fields.value(column), cellText);
        setCell(table, row, 3, fixedUnit(fields.value(3)), cellText);
    }
    // Leaves the table, so that what follows is not written into a cell.
    cursor->movePosition(QTextCursor::End);
}

// Takes everything after the first "Comments:", line breaks included and without the line limit.
// One separator is removed, so a comment starting on the next line keeps its indentation. Nothing
// is added, not even the heading, when no text remains.
void ReportAttributes::addComments(const QString &text, QTextCursor *cursor)
{
    const QString marker = QStringLiteral("Comments:");
    const int at = text.indexOf(marker);
    if (at < 0)
        return;
    QString comment = text.mid(at + marker.size());
    if (comment.startsWith(QLatin1Char('\n')))
        comment.remove(0, 1);
    else if (comment.startsWith(QLatin1Char(' ')) || comment.startsWith(QLatin1Char('\t')))
        comment.remove(0, 1);
    if (comment.isEmpty())
        return;
    cursor->movePosition(QTextCursor::End);
    cursor->insertBlock(blockFormat(), textFormat(30, true));
    cursor->insertText(QStringLiteral("\n") + tr("Comments"));
    cursor->insertBlock(blockFormat(), textFormat(30, false));
    cursor->insertText(comment);
}

void ReportAttributes::addImageProperties(const QString &properties, QTextCursor *cursor)
{
    if (properties.isEmpty())
        return;
    cursor->movePosition(QTextCursor::End);
    cursor->insertBlock(blockFormat(), textFormat(30, true));
    cursor->insertText(QStringLiteral("\n") + tr("Image Properties:"));
    cursor->insertBlock(blockFormat(), textFormat(20, false));
    cursor->insertText(properties);
}

QString ReportAttributes::proposedReportPath()
{
    return VeridanCustom::getFolderLocation() + QLatin1Char('/')
           + fileNameToken(dateEdit->text(), QStringLiteral("report")) + QStringLiteral("_report.pdf");
}

void ReportAttributes::rememberReportFolder(const QString &folder)
{
    VeridanCustom::setFolderLocation(folder);
}

void ReportAttributes::saveReportFunc()
{
    const QString path = CustomDialog::getFileName(this, tr("Report directory"), proposedReportPath(),
                                                   QStringLiteral("PDF(*.pdf)"), false);
    if (path.isEmpty())
        return;
    // Remembered before the PDF is written, so the choice stays even if writing fails. A cancelled
    // dialog has already returned and changes nothing.
    rememberReportFolder(QFileInfo(path).absolutePath());
    createPDF(path);
}
