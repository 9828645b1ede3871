// Barcode capture: the code the camera shows goes into a workbook named after it, and
// becomes the name prefix of the following snapshots.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/CustomDialog.h"
#include "App/FileNameToken.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Gallery/BarCodeScanner.h"
#include "Gallery/ExcelWorkbook.h"
#include "MainWindow/FullVersionMenu.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// The caller passes its own __LINE__, because a macro expanded in here would give the same number
// for each entry. Entries from fillBarcodeWorkbook carry the barCodeDetection name too, so the
// number is what tells them apart.
void log(const QString &message, int line)
{
    Logger::getInstance().Log(message, "MainWindowCameraControls::barCodeDetection", line);
}

// A Qt resource path, which QFile opens like a file on disk. barCodeDetection falls back to it
// when the configured template does not exist.
const char embeddedBarcodeTemplate[] = ":/Tessal/ExcelTemplate/Default-Barcode-Template.xlsx";
// A cell holds at most 32,767 characters.
constexpr int maximumCodeInCell = 32000;
// A workbook template larger than this is not one.
constexpr qint64 maximumTemplateBytes = qint64(64) << 20;

// Case is ignored so that "SCAN.XLSX" counts as complete and does not become "SCAN.XLSX.xlsx".
bool endsWithXlsx(const QString &name)
{
    return name.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

// A comparison of cleaned absolute paths as text: ".." parts are resolved, symbolic links are not.
// The added slash keeps a sibling out: without it "/work2/a.xlsx" would pass for the folder
// "/work".
bool liesInFolder(const QString &path, const QString &folder)
{
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(base);
}

// A copy of the template beside the target, removed unless it was renamed over it. It is
// created like any new file, so its permissions are those the umask gives.
class TemporaryWorkbook
{
public:
    // The copy goes into the target's own folder because rename cannot move a file from one file
    // system to another.
    explicit TemporaryWorkbook(const QString &target) { folder = QFileInfo(target).absolutePath(); }
    ~TemporaryWorkbook()
    {
        // The path is set once this object has created its file and cleared by a successful
        // rename. A copy that was half written, or could not be filled, is therefore deleted on
        // each early return of writeBarcodeWorkbook.
        if (!path.isEmpty())
            QFile::remove(path);
    }

    bool copyFrom(const QString &templatePath)
    {
        // The template is only read here; the workbook code works on the copy, never on the
        // template itself.
        QFile source(templatePath);
        if (!source.open(QIODevice::ReadOnly) || source.size() > maximumTemplateBytes)
            return false;
        const QByteArray bytes = source.readAll();
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = QStringLiteral("%1/.barcode-%2.xlsx")
                                     .arg(folder)
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            QFile file(name);
            // NewOnly makes open fail if the name is taken, so a file that exists is never
            // overwritten; the next turn draws another number. The number is padded to eight hex
            // digits, so 0x1a2b gives ".barcode-00001a2b.xlsx". In a folder that cannot be written
            // all 16 tries fail and the result is false.
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                continue;
            // Recorded before writing, so that the destructor also removes a file whose write
            // fails.
            path = name;
            // QFile buffers, so write can report the full size although the disk is full; flush
            // brings such a failure out.
            return file.write(bytes) == bytes.size() && file.flush();
        }
        return false;
    }

    // Atomically replaces target; afterwards nothing is left to remove.
    bool renameOver(const QString &target)
    {
        // std::rename is used because QFile::rename refuses a target that exists. On failure the
        // path stays set and the destructor removes the copy.
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
            return false;
        path.clear();
        return true;
    }

    QString fileName() const { return path; }

private:
    QString folder;
    QString path;
};

} // namespace

// Takes the picture, decodes it, then fills a copy of the template and moves it to its final name.
// Live delivery is stopped while the picture is taken; this method restarts it when no code is
// found, while after a decoded code the captured picture goes on screen through changeScene. The
// snapshot prefix changes last, so a cancelled or failed workbook leaves the previous prefix in
// force.
void MainWindowCameraControls::barCodeDetection()
{
    if (destroying)
        return;
    log(QStringLiteral("start"), __LINE__);
    // Read before the picture is taken, so the failure branch restarts live video only if this
    // call stopped it.
    const bool wasLive = viewMode == 0;
    QImage picture = barcodePicture(wasLive);
    // Halved once, not fitted to 1920: 3840 x 2160 becomes 1920 x 1080, a width of 5000 becomes
    // 2500, and exactly 1920 stays. The reduced picture is also the one shown and put on the
    // clipboard.
    if (picture.width() > 1920)
        picture = picture.scaled(picture.width() / 2, picture.height() / 2, Qt::KeepAspectRatio,
                                 Qt::FastTransformation);

    QString type;
    QString code;
    // A decode with empty text counts as not found, since the text names both the workbook and the
    // prefix.
    if (!BarCodeScanner::getDecodedOutput(picture, type, code) || code.isEmpty()) {
        // Restarted before the message box opens, so live video runs behind it instead of waiting
        // for the user to close it.
        if (wasLive)
            resumeLiveAfterBarcode();
        QMessageBox::information(this, tr("Barcode reader failure"),
                                 tr("No barcode or datamatrix is found. Zoom in to get higher magnification "
                                    "and try again."));
        return;
    }
    changeScene(picture);

    QString templatePath = barCodeTemplatePath();
    // Covers a stored template that has since been moved or deleted. The second test then looks
    // for the embedded one.
    if (!QFile::exists(templatePath))
        templatePath = QString::fromLatin1(embeddedBarcodeTemplate);
    if (!QFile::exists(templatePath)) {
        QMessageBox::information(this, tr("Error!"), tr("Failed to find the template. Contact Veridan support team."));
        return;
    }

    QClipboard *clipboard = QGuiApplication::clipboard();
    // Done before the workbook is written, because the failure message in writeBarcodeWorkbook
    // tells the user that the picture is already on the clipboard.
    if (clipboard)
        clipboard->setImage(picture);

    const QString folder = workFolder();
    // Plain concatenation, so workFolder() has to end in a separator. Without it "/work" and "A1"
    // would give "/workA1.xlsx", which the folder check below refuses.
    QString target = folder + fileNameToken(code, QStringLiteral("barcode")) + QLatin1String(".xlsx");
    if (!liesInFolder(target, folder)) {
        log(QStringLiteral("Workbook name outside the picture folder refused"), __LINE__);
        return;
    }
    if (QFileInfo::exists(target)) {
        target = barcodeTargetForExisting(code, target, folder);
        if (target.isEmpty())
            return;
    }

    if (!writeBarcodeWorkbook(templatePath, target, code, clipboard != nullptr))
        return;

    // The prefix in memory ends in an underscore, the stored one does not: a token "A1" is "A1_"
    // here and "A1" in the settings.
    imagePrefix = fileNameToken(code, QStringLiteral("barcode")) + QLatin1Char('_');
    {
        // The inner block destroys the settings object, which writes its pending values, before
        // the message box below waits for the user.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("VeridanSettings/image_prefix"), fileNameToken(code, QStringLiteral("barcode")));
    }
    QMessageBox::information(this, QStringLiteral("Barcode Information!"),
                             QStringLiteral("Barcode Type: ") + type + QStringLiteral("\n Barcode Data: ")
                                 + QLatin1Char(':') + code + QStringLiteral("\n Saved Excel File: ") + target);
}

// Calibration uses this as well. With live set, frame delivery and the view's timer are left
// stopped, so the caller must either call resumeLiveAfterBarcode or put another picture on screen.
// Without a live view the result is a null image, although tracking has already been stopped.
QImage MainWindowCameraControls::barcodePicture(bool live)
{
    if (!live)
        return stillPicture();
    if (captureController)
        captureController->stopTracking();
    if (!liveView)
        return QImage();
    liveView->stopTimer();
    return liveView->getFreezedImage();
}

// Undoes barcodePicture in reverse order: the view's timer runs again before the controller
// delivers frames. Either object may be absent.
void MainWindowCameraControls::resumeLiveAfterBarcode()
{
    if (liveView)
        liveView->startTimer();
    if (captureController)
        captureController->startTracking();
}

QString MainWindowCameraControls::barcodeTargetForExisting(const QString &code, const QString &target,
                                                           const QString &folder)
{
    QMessageBox question(QMessageBox::Question, tr("Excel File Exists"),
                         QStringLiteral("Excel File with barcode name(") + code
                             + QStringLiteral(") already exists in the path. Do you want to overwrite the file "
                                              "or create new file?"));
    question.setWindowIcon(windowIcon());
    question.setStyleSheet(pushButtonStyleSheet());
    QPushButton *saveAs = question.addButton(tr("Save As"), QMessageBox::ApplyRole);
    QPushButton *overwrite = question.addButton(tr("Overwrite"), QMessageBox::YesRole);
    question.addButton(tr("Cancel"), QMessageBox::NoRole);
    question.exec();

    // The clicked button is compared by pointer because exec() gives no standard button value for
    // added buttons. Cancel, or closing the box, ends in the empty string, which the caller takes
    // as giving up.
    if (question.clickedButton() == overwrite)
        return target; // replaced atomically once the new workbook is complete
    if (question.clickedButton() != saveAs)
        return QString();
    const QString answer = CustomDialog::getFileName(this, tr("Save File"), folder, tr("Excel File (*.xlsx)"), false);
    if (answer.isEmpty())
        return QString();
    // Any other ending is kept and extended: "scan" becomes "scan.xlsx" and "scan.xls" becomes
    // "scan.xls.xlsx".
    return endsWithXlsx(answer) ? answer : answer + QLatin1String(".xlsx");
}

bool MainWindowCameraControls::writeBarcodeWorkbook(const QString &templatePath, const QString &target,
                                                    const QString &code, bool onClipboard)
{
    // The target stays untouched until the copy is completely filled, so a failure in copying or
    // filling leaves an older workbook as it was. Each return destroys this object and with it a
    // copy that was not renamed.
    TemporaryWorkbook copy(target);
    if (!copy.copyFrom(templatePath)) {
        QMessageBox::information(this, QStringLiteral("Copy Failed!"),
                                 QStringLiteral("Failed to create template file. Please check if the file exists "
                                                "and try again."));
        return false;
    }

    if (!fillBarcodeWorkbook(copy.fileName(), code)) {
        QMessageBox::information(this, tr("Error Saving Excel File!"),
                                 onClipboard ? tr("Failed to create an excel file. The image is saved to clipboard "
                                                  "for saving the image manually.")
                                             : tr("Failed to create an excel file."));
        return false;
    }

    if (!copy.renameOver(target)) {
        QMessageBox box(QMessageBox::Warning, tr("Excel File Removal Error"),
                        tr("Failed to remove the excel file due to not enough permissions. Please remove it "
                           "manually and click ok to create a new file"),
                        QMessageBox::Ok);
        box.setWindowIcon(windowIcon());
        box.setStyleSheet(pushButtonStyleSheet());
        box.exec();
        return false;
    }
    // Adds the owner's read and write bits and removes none. The result is not checked, because
    // the workbook is already in place by then.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

bool MainWindowCameraControls::fillBarcodeWorkbook(const QString &path, const QString &code)
{
    // Exceptions derived from std::exception become a log entry and false, so the caller has one
    // failure path for a workbook that cannot be opened, filled or saved. With "ID:" in front, a
    // code cut to 32000 characters takes 32003, below the cell limit. The first cell that fails
    // skips the rest, and save() with it.
    try {
        ExcelWorkbook workbook(path, false);
        const bool filled = workbook.setCell(2, 1, QStringLiteral("ID:") + code.left(maximumCodeInCell))
                            && workbook.setCell(1, 1, QDateTime::currentDateTime().toString(Qt::TextDate));
        return filled && workbook.save();
    } catch (const std::exception &error) {
        log(QStringLiteral("Workbook not written: %1").arg(QString::fromUtf8(error.what())), __LINE__);
        return false;
    }
}

void MainWindowCameraControls::changeBarCodeCustomTemplatePath()
{
    // The dialog starts from the template now in use. The choice is stored without opening the
    // workbook; barCodeDetection tests on each run whether the file still exists.
    const QString chosen = CustomDialog::getFileName(this, tr("Open Barcode Template"), barCodeTemplatePath(),
                                                     tr("Excel File (*.xlsx)"), true);
    if (chosen.isEmpty())
        return;
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("BarCodeScanner/path"), chosen);
    }
    // The tooltip names the template, so it has to follow the setting at once when the side menu
    // exists.
    if (sideMenu)
        sideMenu->barcodeButton->setToolTip(
            tr("Scan the barcode and save the ID to the Excel workbook template\n") + chosen);
}
