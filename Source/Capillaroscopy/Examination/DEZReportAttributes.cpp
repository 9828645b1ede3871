/*
 * Feeds two separate outputs: the editable page's table, filled by writeAllToTable, and a text
 * document, filled by writeToSummary and drawn as an extra page by addPageModuleBased. The name,
 * ID and date kept from the table's values also serve as the page subject and the proposed file
 * name, so writeAllToTable has to run before those are asked for. prepareforPrint changes widgets
 * for rendering and restoreAfterPrint puts them back, so the two belong together.
 */
#include "Capillaroscopy/Examination/DEZReportAttributes.h"

#include "App/FileNameToken.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZReportDocument.h"
#include "Capillaroscopy/Examination/DEZReportTextEdit.h"
#include "Gallery/ReportView.h"
#include "ui_report.h"

#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const char fingerMap[] = ":/Tessal/images/color icons/Finger-map-1.png";
const char moduleLogo[] = "Capillaroscopy.png";

} // namespace

const char *const DEZReportAttributes::reportFolderKey = "Capillaroscopy/reportFolder";

DEZReportAttributes::DEZReportAttributes()
    : tableEdit(new DEZReportTextEdit)
    , document(std::make_unique<DEZReportDocument>())
{
    qDebug() << "DEZReportAttributes::DEZReportAttributes";
    tableEdit->setMinimumHeight(tableMinimumHeight);
    ui->refImage->setFixedHeight(120);
    ui->detailsWidget->hide();
    // The layout gives the table a parent widget, which then owns it; the document has no parent
    // and is held by the unique_ptr.
    ui->capiLayout->addWidget(tableEdit);
    ui->physicianWidget->show();
    showFingerMap();
    if (!templateLoaded)
        setLogo(QLatin1String(moduleLogo));
}

// Defined here because destroying the unique_ptr needs the complete DEZReportDocument, which the
// header only declares.
DEZReportAttributes::~DEZReportAttributes() = default;

void DEZReportAttributes::showFingerMap()
{
    referenceImageSet = true;
    showReferencePicture(QPixmap(QLatin1String(fingerMap)));
}

void DEZReportAttributes::writeToSummary(const QList<QStringList> &rows, const QString &)
{
    qDebug() << "DEZReportAttributes::writeToSummary";
    document->writeToTable(QList<QStringList>(rows));
}

void DEZReportAttributes::writeAllToTable(const QStringList &values, const QStringList &fieldTitles)
{
    qDebug() << "DEZReportAttributes::writeAllToTable";
    tableEdit->writeAllToTable(values, fieldTitles, 1.0);
    // The places are fixed: 0 is the name, 1 the ID and 3 the examination date. value() gives an
    // empty string for a missing entry, and simplified() turns line breaks and runs of spaces into
    // single spaces, so the texts fit a one-line footer and a file name.
    patientName = values.value(0).simplified();
    patientId = values.value(1).simplified();
    examinationDate = values.value(3).simplified();
}

void DEZReportAttributes::setExamination(int, const QString &, QWidget *)
{
    qDebug() << "DEZReportAttributes::setExamination";
    for (ReportView *slot : qAsConst(pictureSlots)) {
        if (slot->isImage())
            slot->removeImage();
    }
}

QString DEZReportAttributes::getFullNameModule()
{
    qDebug() << "DEZReportAttributes::getFullNameModule";
    return tableEdit->nameLine();
}

void DEZReportAttributes::addCapillaroscopeImage(const QPixmap &picture, const QString &caption,
                                                 const QString &finger, int flag, const QString &text)
{
    qDebug() << "DEZReportAttributes::addCapillaroscopeImage";
    // The picture goes to the first empty slot in list order; when every slot is taken, nothing is
    // added.
    for (ReportView *slot : qAsConst(pictureSlots)) {
        if (slot->isImage())
            continue;
        slot->addPixmap(picture, caption, finger, flag, text);
        slot->addTextFile(text);
        return;
    }
}

void DEZReportAttributes::writePrintedName(const QString &name)
{
    qDebug() << "DEZReportAttributes::writePrintedName";
    ui->printedName->setText(name);
}

void DEZReportAttributes::setDefaultReference()
{
    qDebug() << "DEZReportAttributes::setDefaultReference";
    // A reference picture that is already set stays; the logo is set again in either case.
    if (!referenceImageSet)
        showFingerMap();
    setLogo(QLatin1String(moduleLogo));
}

bool DEZReportAttributes::isTwoPages()
{
    qDebug() << "DEZReportAttributes::isTwoPages";
    int height = ui->logoImage->height() + ui->companyEdit->height() + ui->signatureWidget->height()
                 + ui->imagesWidget->height() + tableEdit->height();
    // The reference picture counts only when one is set, matching prepareforPrint, which hides the
    // widget otherwise.
    if (referenceImageSet)
        height += ui->refImage->height();
    return height > pageSplitHeight;
}

void DEZReportAttributes::prepareforPrint()
{
    qDebug() << "DEZReportAttributes::prepareforPrint";
    if (!referenceImageSet)
        ui->refImage->hide();
    for (ReportView *slot : qAsConst(pictureSlots))
        slot->preparePrint();
    tableEdit->preparePrint();
    // For example, with zero margins and a document 412.6 high, the minimum height becomes 413 +
    // 10 = 423. It stays that way until restoreAfterPrint brings back tableMinimumHeight.
    const QMargins margins = tableEdit->contentsMargins();
    // The whole table is rendered, however long the notes are.
    tableEdit->setMinimumHeight(margins.top() + qRound(tableEdit->document()->size().height()) + margins.bottom()
                                + 10);
    ui->companyEdit->setStyleSheet(QStringLiteral("border:none;"));
    ui->titleFrame->setStyleSheet(QStringLiteral("border:none;"));
}

void DEZReportAttributes::restoreAfterPrint()
{
    qDebug() << "DEZReportAttributes::restoreAfterPrint";
    // Mirrors prepareforPrint step by step: a step added there needs its counterpart here, or the
    // window keeps its print look.
    if (!referenceImageSet)
        ui->refImage->show();
    for (ReportView *slot : qAsConst(pictureSlots))
        slot->restorePrint();
    hidePanel(false);
    tableEdit->restorePrint(tableMinimumHeight);
    ui->companyEdit->setStyleSheet(QStringLiteral("border:1px solid black;"));
    ui->titleFrame->setStyleSheet(QStringLiteral("border:1px solid black;"));
    // Keeps the horizontal position and sets the vertical one to 50.
    move(x(), 50);
}

void DEZReportAttributes::hidePanel(bool hide)
{
    qDebug() << "DEZReportAttributes::hidePanel" << hide;
    tableEdit->setVisible(!hide);
}

QString DEZReportAttributes::pageSubject()
{
    // Empty parts are left out before joining, so no separator is left dangling: "A", "7" and an
    // empty date give "A - 7".
    QStringList parts;
    for (const QString &part : {patientName, patientId, examinationDate}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" - "));
}

QString DEZReportAttributes::proposedReportPath()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QString folder = store->value(QLatin1String(reportFolderKey)).toString();
    // A remembered folder may have been removed or be on a drive that is no longer there, so it is
    // used only while it exists.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QStringList parts;
    for (const QString &part : {patientName, patientId, examinationDate}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    const QString name = fileNameToken(parts.join(QLatin1Char('_')), QStringLiteral("report"));
    return folder + QLatin1Char('/') + name + QStringLiteral("_report.pdf");
}

void DEZReportAttributes::rememberReportFolder(const QString &folder)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // proposedReportPath reads this same key; the settings object writes the value out at the
    // latest when it is destroyed at the end of this method.
    store->setValue(QLatin1String(reportFolderKey), folder);
}

// The caller must have saved the painter's state before this call, because the last two lines
// restore that state and save it again. The depth of the painter's stack is therefore the same
// before and after, and the scaling set here does not reach the next page.
void DEZReportAttributes::addPageModuleBased(QPrinter *printer, QPainter *painter, int *pageNumber,
                                             const QString &footer)
{
    qDebug() << "DEZReportAttributes::addPageModuleBased";
    painter->scale(documentScale, documentScale);
    printer->newPage();
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    // The page size sets the width the document is laid out to, on which the table's percentage
    // width depends.
    document->setPageSize(page.size());
    document->drawContents(painter, QRectF(QPointF(0, 0), page.size()));

    // In device pixels, ending at the printable area's right and bottom edges, so the
    // footer shows whole whatever the name's length.
    painter->save();
    // Drops the document's scaling, so the positions below are in device pixels; the restore()
    // further down brings it back.
    painter->resetTransform();
    const QString text = footer + QString::number(*pageNumber);
    const QFontMetricsF metrics(painter->font(), printer);
    // The baseline lies one descent above the bottom edge, which keeps the lower parts of letters
    // on the page. On a page 2000 wide, a text 300 wide starts at x 1700.
    painter->drawText(QPointF(page.width() - metrics.horizontalAdvance(text), page.height() - metrics.descent()),
                      text);
    const QString subject = pageSubject();
    if (!subject.isEmpty()) {
        // Leaves a gap of four average characters before the page number. With the numbers above
        // and an average width of 10, the subject gets 2000 - 300 - 40 = 1660 pixels and is cut
        // with an ellipsis beyond that.
        const double room = page.width() - metrics.horizontalAdvance(text) - metrics.averageCharWidth() * 4;
        painter->drawText(QPointF(0, page.height() - metrics.descent()),
                          metrics.elidedText(subject, Qt::ElideRight, room));
    }
    painter->restore();
    ++*pageNumber;

    // Goes back to the state the caller saved, then saves it anew for the caller's own restore().
    painter->restore();
    painter->save();
}
