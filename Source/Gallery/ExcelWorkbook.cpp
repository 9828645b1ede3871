#include "Gallery/ExcelWorkbook.h"

#include "App/Logger.h"
#include "Gallery/DesktopFileOpener.h"
#include "Platform/Xlsx/XlsxWorkbook.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

FileOpener *installedOpener = nullptr;

FileOpener &fileOpener()
{
    static DesktopFileOpener desktop;
    return installedOpener ? *installedOpener : desktop;
}

// Hand-over folders stay until the program ends: the spreadsheet program may still
// have the file open long after the workbook object is gone.
struct HandOverFolders
{
    std::mutex mutex;
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
};

HandOverFolders &handOverFolders()
{
    static HandOverFolders folders;
    return folders;
}

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

} // namespace

ExcelWorkbook::ExcelWorkbook(const QString &path, bool addNewSheet)
    : quitWhenDone(true), addNewSheet(addNewSheet)
{
    open(path);
}

ExcelWorkbook::ExcelWorkbook(QObject *, const QString &path, bool quitWhenDone, const QString &sheetName)
    : newSheetName(sheetName), quitWhenDone(quitWhenDone), addNewSheet(true)
{
    open(path);
}

ExcelWorkbook::ExcelWorkbook(QObject *, bool quitWhenDone, const QString &sheetName)
    : newSheetName(sheetName), quitWhenDone(quitWhenDone), addNewSheet(true)
{
    open(QString());
}

ExcelWorkbook::~ExcelWorkbook()
{
    close();
}

void ExcelWorkbook::open(const QString &path)
{
    auto opened = std::make_unique<XlsxWorkbook>();
    if (path.isEmpty()) {
        opened->createNew(newSheetName);
        // The added sheet comes first, so that it is the one a reader of the new
        // workbook sees; a named sheet is the new workbook's only one. The workbook has
        // no file until saveAs.
        sheet = addNewSheet && newSheetName.isEmpty() ? opened->addSheet(XlsxXml::Placement::First) : 0;
        opened->openSheet(sheet);
        workbook = std::move(opened);
        return;
    }
    switch (opened->load(path)) {
    case XlsxWorkbook::LoadResult::NotReadable:
        log(QStringLiteral("Cannot open \"%1\": %2").arg(path, opened->errorString()), "ExcelWorkbook::open", __LINE__);
        throw std::runtime_error("Failed to open Excel file: " + path.toStdString());
    case XlsxWorkbook::LoadResult::NoSheetList:
        throw std::runtime_error("Failed to retrieve Worksheets object.");
    case XlsxWorkbook::LoadResult::Loaded:
        break;
    }
    if (addNewSheet) {
        sheet = opened->addSheet(XlsxXml::Placement::Last, newSheetName);
        unsaved = true;
    } else if (opened->openSheet(0)) {
        sheet = 0;
    } else {
        log(opened->errorString(), "ExcelWorkbook::open", __LINE__);
        throw std::runtime_error("Failed to retrieve or create a sheet.");
    }
    filePath = path;
    workbook = std::move(opened);
}

bool ExcelWorkbook::setCell(int row, int column, const QString &text)
{
    if (!workbook || !workbook->setCell(sheet, row, column, text)) {
        log(QStringLiteral("Cell (%1, %2) not written: %3")
                .arg(row)
                .arg(column)
                .arg(workbook ? workbook->errorString() : QStringLiteral("the workbook is closed")),
            "ExcelWorkbook::setCell", __LINE__);
        return false;
    }
    unsaved = true;
    return true;
}

bool ExcelWorkbook::addPicture(const QString &imagePath)
{
    if (!workbook
        || !workbook->addPicture(sheet, imagePath, workbook->pictureTopBelowContent(sheet), 1280, 720)) {
        log(QStringLiteral("Picture not added: %1")
                .arg(workbook ? workbook->errorString() : QStringLiteral("the workbook is closed")),
            "ExcelWorkbook::addPicture", __LINE__);
        return false;
    }
    unsaved = true;
    return true;
}

bool ExcelWorkbook::save()
{
    if (filePath.isEmpty()) {
        log(QStringLiteral("A new workbook has no file to save into; use saveAs"), "ExcelWorkbook::save", __LINE__);
        return false;
    }
    return saveAs(filePath);
}

bool ExcelWorkbook::saveAs(QString path)
{
    if (!workbook || path.isEmpty() || !workbook->save(path)) {
        log(QStringLiteral("Workbook not saved as \"%1\": %2")
                .arg(path, workbook ? workbook->errorString() : QStringLiteral("the workbook is closed")),
            "ExcelWorkbook::saveAs", __LINE__);
        return false;
    }
    filePath = path;
    unsaved = false;
    return true;
}

void ExcelWorkbook::close()
{
    if (closed)
        return;
    closed = true;
    if (quitWhenDone) {
        if (unsaved && !filePath.isEmpty())
            save();
    } else {
        handOver();
    }
    workbook.reset();
}

void ExcelWorkbook::discard()
{
    closed = true;
    workbook.reset();
}

void ExcelWorkbook::handOver()
{
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/veridan-workbook-XXXXXX"));
    if (!folder->isValid()) {
        log(QStringLiteral("No temporary folder for the workbook: %1").arg(folder->errorString()),
            "ExcelWorkbook::handOver", __LINE__);
        return;
    }
    const QString name = filePath.isEmpty() ? QStringLiteral("Book1.xlsx") : QFileInfo(filePath).fileName();
    const QString file = folder->filePath(name);
    if (!workbook->save(file)) {
        log(QStringLiteral("Workbook not handed over: %1").arg(workbook->errorString()), "ExcelWorkbook::handOver",
            __LINE__);
        return;
    }
    {
        HandOverFolders &kept = handOverFolders();
        const std::lock_guard<std::mutex> lock(kept.mutex);
        kept.folders.push_back(std::move(folder));
    }
    if (!fileOpener().open(file))
        log(QStringLiteral("The desktop did not open \"%1\"").arg(file), "ExcelWorkbook::handOver", __LINE__);
}

void ExcelWorkbook::installFileOpener(FileOpener *opener)
{
    installedOpener = opener;
}
