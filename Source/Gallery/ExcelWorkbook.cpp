/*
 * Writes cells and pictures into one sheet of an .xlsx workbook held in memory, and ends by saving
 * it or handing it to the desktop. The constructors all go through open, which picks the sheet
 * index that later writes use. Each successful write sets unsaved, saveAs clears it, and close
 * decides from it and filePath what still has to reach the disk. After close or discard the
 * workbook is null, and further writes log and return false.
 */
#include "Gallery/ExcelWorkbook.h"

#include "App/Logger.h"
#include "Gallery/DesktopFileOpener.h"
#include "Platform/Xlsx/XlsxWorkbook.h"

#include "Platform/Xlsx/XlsxSheet.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace {

// Shared by all workbooks of the process. The installer keeps ownership, so the opener must stay
// alive until it is replaced or reset with null.
FileOpener *installedOpener = nullptr;

FileOpener &fileOpener()
{
    // Created on first use and kept until the program ends.
    static DesktopFileOpener desktop;
    return installedOpener ? *installedOpener : desktop;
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

// The workbook is built in a local pointer and moved into the member only on success. A throw here
// leaves the constructor, so the destructor doesn't run and nothing is saved or handed over.
void ExcelWorkbook::open(const QString &path)
{
    auto opened = std::make_unique<XlsxWorkbook>();
    if (path.isEmpty()) {
        opened->createNew(newSheetName);
        // The data goes on the new workbook's only sheet: a second, empty sheet would be
        // the first one a reader sees. The workbook has no file until saveAs.
        sheet = 0;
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
        // The added sheet is itself a change: closing without writing a cell still saves it.
        // Opening the first sheet changes nothing and leaves unsaved false.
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

bool ExcelWorkbook::setNumber(int row, int column, double value, int decimals)
{
    if (!workbook || !workbook->setNumber(sheet, row, column, value, decimals)) {
        log(QStringLiteral("Cell (%1, %2) not written: %3")
                .arg(row)
                .arg(column)
                .arg(workbook ? workbook->errorString() : QStringLiteral("the workbook is closed")),
            "ExcelWorkbook::setNumber", __LINE__);
        return false;
    }
    unsaved = true;
    return true;
}

bool ExcelWorkbook::setTableText(int row, int column, const QString &text)
{
    double value = 0;
    if (!XlsxSheet::plainNumber(text, &value))
        return setCell(row, column, text);
    // The decimals are counted from the text, since the double no longer knows about trailing
    // zeros. "12.50" has its point at 2 and size 5, so 5 - 2 - 1 = 2 decimals; "12" has no point
    // and gets 0.
    const int point = text.indexOf(QLatin1Char('.'));
    return setNumber(row, column, value, point < 0 ? 0 : int(text.size()) - point - 1);
}

bool ExcelWorkbook::setDateText(int row, int column, const QString &text)
{
    static const QRegularExpression dayMonthYear(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
    const QRegularExpressionMatch typed = dayMonthYear.match(text);
    if (!typed.hasMatch())
        return setCell(row, column, text);
    // The pattern checks digits only. A text such as "31-2-1961" matches but gives an invalid
    // QDate, and so ends up as text below.
    const QDate date(typed.captured(3).toInt(), typed.captured(2).toInt(), typed.captured(1).toInt());
    // One letter per digit typed keeps the look: "7-3-1961" gives d-m-yyyy, "07-03-1961" gives
    // dd-mm-yyyy.
    const QString format = QString(typed.capturedLength(1), QLatin1Char('d')) + QLatin1Char('-')
                           + QString(typed.capturedLength(2), QLatin1Char('m')) + QStringLiteral("-yyyy");
    if (workbook && date.isValid() && workbook->setDate(sheet, row, column, date, format)) {
        unsaved = true;
        return true;
    }
    // Also reached when the workbook refuses the date; setCell then tries the text and logs if
    // that fails too.
    return setCell(row, column, text);
}

bool ExcelWorkbook::addPicture(const QString &imagePath)
{
    // The top is worked out from the sheet's content at this moment, so cells that belong above
    // the picture must be written before this call.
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
    // The new path becomes the target of later save calls. On failure both filePath and unsaved
    // stay as they were, so a later save or close can try again.
    filePath = path;
    unsaved = false;
    return true;
}

void ExcelWorkbook::close()
{
    if (closed)
        return;
    // Set before the work starts, so a failed save or hand-over isn't tried again by the
    // destructor.
    closed = true;
    if (quitWhenDone) {
        // A workbook that never got a file has no place to be saved and is dropped here; it needs
        // a saveAs before close.
        if (unsaved && !filePath.isEmpty())
            save();
    } else {
        handOver();
    }
    workbook.reset();
}

void ExcelWorkbook::discard()
{
    // Marking it closed makes the destructor's close return at once, so half-written data never
    // reaches the file.
    closed = true;
    workbook.reset();
}

void ExcelWorkbook::handOver()
{
    // This branch doesn't look at unsaved: a new workbook must get a file even when no cell was
    // written, or the desktop would have nothing to open.
    if (filePath.isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(folder);
        const QString stem = folder + QStringLiteral("/Book ")
                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
        QString name = stem + QStringLiteral(".xlsx");
        // Two hand-overs within one second would share a name; the second gets " (2)", the next "
        // (3)", so no existing file is replaced.
        for (int number = 2; QFileInfo::exists(name); ++number)
            name = stem + QStringLiteral(" (%1).xlsx").arg(number);
        if (!saveAs(name))
            return;
    } else if (unsaved && !save()) {
        return; // the user's file stays as it was; saveAs logged why
    }
    // Set once the file is known to be on disk, and kept even when the desktop then fails to open
    // it, so the caller can still tell the user where it is.
    handedOver = filePath;
    if (!fileOpener().open(filePath))
        log(QStringLiteral("The desktop did not open \"%1\"").arg(filePath), "ExcelWorkbook::handOver", __LINE__);
}

void ExcelWorkbook::installFileOpener(FileOpener *opener)
{
    installedOpener = opener;
}
