// The pattern table's workbook export from its own window, with the folder it remembers.
#include "Capillaroscopy/Examination/DEZController.h"

#include "App/CapillaroscopyBox.h"
#include "App/CustomDialog.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZDataController.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/DEZStoredFileNames.h"
#include "Platform/Files/WorkbookTarget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <memory>

namespace {

const QString folderKey = QStringLiteral("Capillaroscopy/Excelfilesaveas");

} // namespace

void DEZController::exportExcelSummary()
{
    qDebug() << "DEZController::exportExcelSummary";
    using DEZStoredFileNames::initialOf;
    const QString initials = initialOf(data->getFirstName()) + initialOf(data->getLastName());
    const QString name = initials + QLatin1Char(' ') + data->getCurrentExamination() + QStringLiteral(".xlsx");
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const bool folderKnown = store->contains(folderKey);
    const QString folder = folderKnown ? store->value(folderKey).toString() : QDir::homePath();
    const QString path = CustomDialog::getFileName(summary, folderKnown ? tr("Export As") : tr("Export Excel As"),
                                                   folder + QLatin1Char('/') + name, tr("ExcelFile (*.xlsx)"), false);
    // A cancelled dialog keeps the folder of the last export.
    if (path.isEmpty())
        return;
    store->setValue(folderKey, QFileInfo(path).absolutePath());
    store->sync();

    // Nothing is opened for writing here: the workbook replaces the file only once it is
    // written whole, so a refused or failed export leaves the user's file as it was.
    if (!WorkbookTarget::mayReplace(path)) {
        QMessageBox box(QMessageBox::NoIcon, tr("Export Error!"),
                        tr("Failed to export Excel Sheet! Retry after first closing the excel file!"));
        CapillaroscopyBox::style(box);
        box.exec();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    summary->exportExcelSheet(path, false);
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
