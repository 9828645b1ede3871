/*
 * Carries a picture's calibration and measurement table into its text entries and back. On saving,
 * saveTable writes the header, merges counting rows and then writes the cells. On reading, the
 * entries are gathered into a hash, and hasBlock decides between them and a .txt file beside the
 * picture. Cells are stored under keys made of row and column, a scheme that writeCells, rowCount
 * and the table reader must share. The object works directly on the widgets and settings named in
 * its Window, where the optional ones are tested for null before use.
 */
#include "Measurements/PictureMetadataBlock.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/VeridanMessageBox.h"
#include "Measurements/CalibrationUnits.h"
#include "Measurements/MeasurementTableColumns.h"
#include "Measurements/PictureFileCheck.h"
#include "Measurements/PictureMetadataHost.h"
#include "Measurements/PictureTextWriter.h"
#include "Measurements/PngTextChunks.h"
#include "View/MeasurementSettings.h"
#include "Imaging/PictureLimits.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTextCodec>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace {

QString windowText(const char *text)
{
    return QCoreApplication::translate("VeridanMainWindow", text);
}

QString noMagnification()
{
    // The same text is written on saving and compared on reading, so both sides have to use this
    // function.
    return windowText("No Magnification");
}

bool isDecimalInteger(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // isDigit accepts the digits of other scripts too, so the limit of 127 narrows it to 0 to
        // 9. Signs and spaces fail as well: "-1" is no integer here.
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    }
    return true;
}

// A calibration in force must be a finite pixel size above zero.
bool parseCalibration(const QString &text, double &value)
{
    bool ok = false;
    const double parsed = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(parsed) || parsed <= 0)
        return false;
    value = parsed;
    return true;
}

// Takes the text before the first tab from remainder; the remainder loses everything up
// to and including that tab, and stays as it is when it holds none.
QString takeField(QString &remainder)
{
    // From "A<tab>B" the first call returns "A" and leaves "B"; a second call returns "B" and
    // still leaves "B".
    const int tab = remainder.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return remainder;
    const QString field = remainder.left(tab);
    remainder = remainder.mid(tab + 1);
    return field;
}

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Setting this flag alone clears the editable one, so the user cannot change a stored value.
    item->setFlags(Qt::ItemIsSelectable);
    return item;
}

} // namespace

PictureMetadataBlock::PictureMetadataBlock(const Window &window)
    : window(window)
{
}

QString PictureMetadataBlock::cellKey(int row, int column)
{
    // Row 12, column 3 gives "123". The last digit is read back as the column, so the scheme holds
    // for columns 0 to 9 only.
    return QString::number(row) + QString::number(column);
}

QString PictureMetadataBlock::sideFilePath(const QString &picture)
{
    const QFileInfo info(picture);
    // Only the last suffix is exchanged: "cells.v2.jpg" leads to "cells.v2.txt" in the same
    // folder.
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".txt");
}

PictureMetadataBlock::Entries PictureMetadataBlock::readEntries(const QImage &image, const QString &path)
{
    Entries entries;
    // The file's own PNG text comes first, then the text of the decoded image. The file is opened
    // through QImageReader only when the image is null.
    if (!path.isEmpty() && PngTextChunks::read(path, entries))
        return entries;
    if (!image.isNull()) {
        for (const QString &key : image.textKeys())
            entries.insert(key, image.text(key));
        return entries;
    }
    if (!path.isEmpty()) {
        // The reader keeps a plain pointer to the device, so file is declared first and outlives
        // it.
        const std::unique_ptr<QIODevice> file = PictureLimits::openBounded(path);
        QImageReader reader(file.get());
        for (const QString &key : reader.textKeys())
            entries.insert(key, reader.text(key));
    }
    return entries;
}

bool PictureMetadataBlock::readJpegComments(const QByteArray &bytes, Entries &entries, QByteArray *stripped)
{
    // A JPEG starts with the bytes FF D8. Anything else returns false with entries and stripped
    // untouched, which lets the caller try another format.
    if (bytes.size() < 4 || uchar(bytes.at(0)) != 0xFF || uchar(bytes.at(1)) != 0xD8)
        return false;
    if (stripped) {
        stripped->clear();
        stripped->reserve(bytes.size());
        stripped->append(bytes.constData(), 2);
    }
    int position = 2;
    qint64 textBytes = 0;
    bool budgetSpent = false;
    // A segment starts with two marker bytes and two length bytes, so four must be left to read.
    while (position + 4 <= bytes.size()) {
        if (uchar(bytes.at(position)) != 0xFF)
            break; // not a marker: leave the rest to the decoder
        const uchar marker = uchar(bytes.at(position + 1));
        // After start of scan (DA) come compressed data without segment lengths, and D9 ends the
        // picture, so the walk cannot go on.
        if (marker == 0xDA || marker == 0xD9)
            break; // image data follows
        // The length is big-endian and includes its own two bytes but not the marker: 00 10 means
        // 14 bytes of content and a step of 18.
        const int length = (uchar(bytes.at(position + 2)) << 8) | uchar(bytes.at(position + 3));
        // A length below 2, or one that runs past the end, stops the walk before any byte outside
        // the array is read.
        if (length < 2 || position + 2 + length > bytes.size())
            break;
        // Only accepted comments count towards the budget, so a shorter one may still fit after a
        // longer one was dropped. The log gets one line, however many are dropped.
        if (marker == 0xFE && textBytes + length - 2 > PngTextChunks::maxTotalTextBytes) {
            if (!budgetSpent)
                Logger::getInstance().Log(QStringLiteral("Picture text beyond %1 bytes is not read")
                                              .arg(PngTextChunks::maxTotalTextBytes),
                                          "PictureMetadataBlock::readJpegComments", __LINE__);
            budgetSpent = true; // the comment is dropped: the decoder never reads comments
        } else if (marker == 0xFE) {
            textBytes += length - 2;
            const QString text = QString::fromUtf8(bytes.constData() + position + 4, length - 2);
            const PictureTextWriter::Entry entry = PictureTextWriter::jpegComment(text);
            // When two comments give the same key, the later one replaces the earlier.
            entries.insert(entry.first, entry.second);
        } else if (stripped) {
            stripped->append(bytes.constData() + position, 2 + length);
        }
        position += 2 + length;
    }
    // Everything from the point where the walk stopped is copied as it is, so stripped differs
    // from the input only by the missing comments.
    if (stripped)
        stripped->append(bytes.constData() + position, bytes.size() - position);
    return true;
}

QImage PictureMetadataBlock::loadPicture(const QString &path, Entries &entries)
{
    entries.clear();
    QImage picture;
    // The message is not passed on: the caller recognises a failure by the null image, and entries
    // then stay empty.
    PictureFileCheck::load(path, &picture, &entries);
    return picture;
}

bool PictureMetadataBlock::hasBlock(const Entries &entries)
{
    // saveHeader writes "1" here for every picture it saves, with or without a table; any text
    // that is not empty counts.
    return !entries.value(QStringLiteral("SaveFlag")).isEmpty();
}

int PictureMetadataBlock::rowCount(const Entries &entries)
{
    const QString stored = entries.value(QStringLiteral("rowCount")).trimmed();
    if (!isDecimalInteger(stored))
        return 0;
    bool ok = false;
    const qlonglong declared = stored.toLongLong(&ok);
    if (!ok)
        return 0;

    // The declared count is not believed by itself. If the last cell key is "42", that is row 4,
    // column 2, a declared 1000000 is cut to 5 rows.
    qlonglong highestRow = -1;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString &key = it.key();
        // A cell key has at least one digit for the row and one for the column, which also passes
        // over names such as "Unit".
        if (key.size() < 2 || !isDecimalInteger(key))
            continue;
        const qlonglong row = key.left(key.size() - 1).toLongLong(&ok);
        if (ok && row > highestRow)
            highestRow = row;
    }
    // Without any cell key highestRow is still -1, and the result is 0. The limit of maxRows also
    // makes the conversion to int harmless for huge numbers.
    return int(qMin(qMin(declared, highestRow + 1), qlonglong(maxRows)));
}

QString PictureMetadataBlock::magnificationText() const
{
    const int index = window.sceneData->magnificationIndex;
    // A negative index, a missing action group and an index past its actions all read as no
    // magnification.
    if (index < 0 || !window.magnifications || index >= window.magnifications->actions().size())
        return noMagnification();
    return window.magnifications->actions().at(index)->text();
}

void PictureMetadataBlock::saveTable(QImageWriter *writer, const Header &header)
{
    qDebug() << "VeridanMainWindow::saveTable";
    if (!writer->supportsOption(QImageIOHandler::Description))
        Logger::getInstance().Log(QStringLiteral("The picture format %1 keeps no text: the picture is saved without its calibration and table")
                                      .arg(QString::fromLatin1(writer->format())),
                                  "VeridanMainWindow::saveTable", __LINE__);

    // The header is written before the table is looked at, so a picture without measurements still
    // carries its calibration.
    saveHeader(writer, header);

    QTableWidget *table = window.table;
    // A missing or hidden first row means there is no table to store. No "rowCount" is written
    // then, which reads back as 0 rows.
    if (!table->item(0, 0) || table->isRowHidden(0))
        return;

    // This removes rows from the table on screen, so it must run before the row count is written.
    mergeCountingRows();
    writer->setText(QStringLiteral("rowCount"), QString::number(table->rowCount()));
    writer->setText(QStringLiteral("columnCount"), QString::number(table->columnCount()));
    writeCells(writer);
    Logger::getInstance().Log("Save Table Out", "VeridanMainWindow::saveTable", __LINE__);
}

void PictureMetadataBlock::saveHeader(QImageWriter *writer, const Header &header)
{
    const QString magnification = magnificationText();
    const MeasurementSettings &data = *window.sceneData;
    writer->setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    writer->setText(QStringLiteral("Device"), header.device);
    writer->setText(QStringLiteral("Format"), QStringLiteral("%1x%2").arg(header.width).arg(header.height));
    writer->setText(QStringLiteral("Magnification"), magnification);
    // Six significant digits are kept: 0.123456789 is stored as 0.123457.
    writer->setText(QStringLiteral("Calibration"), QString::number(data.calibration, 'g', 6));
    writer->setText(QStringLiteral("Unit"), data.unit);
    writer->setText(QStringLiteral("Comments"), QString());
    if (isAutoCalibrationName(magnification))
        writer->setText(QStringLiteral("ScreenMagnification"), header.screenMagnification);
}

// Rows of several click or colour counts of one category fold into one row with the
// total. Only counting rows: a length or an area is never summed.
void PictureMetadataBlock::mergeCountingRows()
{
    QTableWidget *table = window.table;
    const QString objects = QCoreApplication::translate("VeridanMeasurementsSegment", "Objects");
    const QString pieces = QCoreApplication::translate("VeridanMeasurementsSegment", "pcs");
    // A cell without an item reads as empty text, so the comparisons below need no null test.
    auto text = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    auto isCountingRow = [&](int row) {
        return text(row, 1) == objects && text(row, 3) == pieces;
    };
    auto count = [&](int row) {
        // A count that is no whole number adds 0 to the total.
        bool ok = false;
        const qlonglong value = text(row, 2).trimmed().toLongLong(&ok);
        return ok ? value : 0;
    };

    // The first row of a category collects the total: counts of 3, 5 and 2 leave a single row with
    // 10.
    for (int i = 0; i < table->rowCount() - 1; ++i) {
        if (!isCountingRow(i))
            continue;
        for (int j = i + 1; j < table->rowCount();) {
            if (isCountingRow(j) && text(j, 0) == text(i, 0)) {
                const qlonglong sum = count(i) + count(j);
                // The clone keeps the look of the old cell. setItem takes ownership of it and
                // deletes the item it replaces.
                QTableWidgetItem *merged = table->item(i, 2) ? table->item(i, 2)->clone() : new QTableWidgetItem;
                merged->setText(QString::number(sum));
                table->setItem(i, 2, merged);
                table->removeRow(j);
            } else {
                // j moves on only when nothing was removed, because after removeRow the next row
                // already sits at j.
                ++j;
            }
        }
    }
}

void PictureMetadataBlock::writeCells(QImageWriter *writer)
{
    QTableWidget *table = window.table;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *parameter = table->item(row, 1);
        // Hidden rows and black separators are left out, but later rows keep their numbers, so a
        // skipped row comes back with empty cells. The style is tested too, because the default
        // brush of a plain cell is also black, only with NoBrush.
        if (table->isRowHidden(row) || (parameter && parameter->background().color() == Qt::black
                                        && parameter->background().style() != Qt::NoBrush))
            continue;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *cell = table->item(row, column);
            if (!cell)
                continue;
            QString value = cell->text();
            // The value column is written as a number of six significant digits, and text that is
            // no number becomes "0".
            if (column == 2) {
                bool ok = false;
                const double number = cell->data(Qt::DisplayRole).toString().toDouble(&ok);
                value = QString::number(ok ? number : 0.0, 'g', 6);
            }
            writer->setText(cellKey(row, column), value);
        }
    }
}

void PictureMetadataBlock::clearTable()
{
    window.table->clearContents();
    window.table->setRowCount(0);
}

void PictureMetadataBlock::setCurrentRow(int row)
{
    // Every reading of a table ends here.
    MeasurementTableColumns::fit(window.table);
    if (window.host)
        window.host->setCurrentTableRow(row);
}

void PictureMetadataBlock::readTxtToTable(const QImage &image, const QString &path)
{
    readTxtToTable(readEntries(image, path), path);
}

void PictureMetadataBlock::readTxtToTable(const Entries &entries, const QString &path)
{
    qDebug() << "VeridanMainWindow::readTxtToTable";
    clearTable();
    // The block in the picture takes precedence; the .txt file is looked for only when there is
    // none.
    if (hasBlock(entries)) {
        testReadBytesArraysToTable(entries);
    } else {
        QFile side(sideFilePath(path));
        QByteArray empty;
        if (side.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream stream(&side);
            stream.setCodec("UTF-8");
            readBytearraysToTable(stream);
        } else {
            // An empty stream goes through the same reader, which then fits the columns and sets
            // the current row to 0 as for any other table.
            QTextStream stream(&empty, QIODevice::ReadOnly);
            readBytearraysToTable(stream);
        }
    }

    {
        // The six stored counts are set to 0 before the host sums the new table. The inner scope
        // destroys the settings object first, which writes its pending changes out.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        for (int category = 0; category < 6; ++category)
            store->setValue(QStringLiteral("CapValues/CapillaryObject%1").arg(category), 0);
    }
    if (window.host) {
        window.host->sumCategoryCounts();
        window.host->saveCountingValues();
    }
}

// Rows of single-line texts in one font all take the height of the first; measuring it
// once instead of per row keeps large tables fast.
void PictureMetadataBlock::resizeRows(bool singleLines)
{
    QTableWidget *table = window.table;
    // A text with a line break can make its row taller than the first, so each row is then
    // measured by itself.
    if (!singleLines || table->rowCount() < 2) {
        table->resizeRowsToContents();
        return;
    }
    table->resizeRowToContents(0);
    const int height = table->rowHeight(0);
    for (int row = 1; row < table->rowCount(); ++row)
        table->setRowHeight(row, height);
}

int PictureMetadataBlock::placeRow(int row, const QStringList &cells, bool separator)
{
    QTableWidget *table = window.table;
    // row is both the place to fill and the number of rows before it; the return value is the next
    // free row.
    table->setRowCount(row + 1);
    for (int column = 0; column < 4; ++column) {
        QTableWidgetItem *item = readOnlyItem(separator ? QString() : cells.value(column));
        // The black background is the mark by which writeCells recognises a separator and leaves
        // it out.
        if (separator)
            item->setBackground(QBrush(Qt::black));
        table->setItem(row, column, item);
    }
    if (separator)
        table->setRowHeight(row, 3);
    return row + 1;
}

int PictureMetadataBlock::testReadBytesArraysToTable(const Entries &entries)
{
    const int rows = rowCount(entries);
    QTableWidget *table = window.table;
    // The table must have been cleared before: rows are added to the count, but the cells are
    // filled from row 0.
    table->setRowCount(table->rowCount() + rows);
    bool singleLines = true;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 4; ++column) {
            // A missing key gives an empty text, so gaps left by writeCells become empty cells and
            // not errors.
            const QString text = entries.value(cellKey(row, column));
            singleLines = singleLines && !text.contains(QLatin1Char('\n'));
            table->setItem(row, column, readOnlyItem(text));
        }
    }
    resizeRows(singleLines);
    setCurrentRow(rows);
    return rows;
}

void PictureMetadataBlock::readBytearraysToTable(QTextStream &stream)
{
    const QString comments = QStringLiteral("Comments:");
    QString line;
    // Eight heading lines come before the first row. "Comments:" among them means that the file
    // holds no table.
    for (int read = 0; read < 8; ++read) {
        line = stream.readLine(maxLineLength);
        if (line.contains(comments))
            return;
    }
    // The eighth line is also empty when the stream has already ended, so a missing or short file
    // leaves the table empty.
    if (line.isEmpty()) {
        setCurrentRow(0);
        return;
    }

    int row = 0;
    while (row < maxRows) {
        line = stream.readLine(maxLineLength);
        // The comments line closes the table and appears as a black separator row.
        if (line.contains(comments)) {
            row = placeRow(row, {}, true);
            break;
        }
        QString remainder = line;
        const QString tool = takeField(remainder);
        const QString parameter = takeField(remainder);
        const QString value = takeField(remainder);
        // Kept before the unit is taken off, as it decides whether the table goes on. A line with
        // nothing after its third tab is the last one, and so is the empty line read at the end of
        // the stream; both are still placed as a row.
        const QString unitAndRest = remainder;
        const QString unit = CalibrationUnits::repairUnit(takeField(remainder));
        row = placeRow(row, {tool, parameter, value, unit}, false);
        if (unitAndRest.isEmpty())
            break;
    }
    window.table->resizeRowsToContents();
    setCurrentRow(row);
}

void PictureMetadataBlock::putMeasurementInTable(const QByteArray &bytes)
{
    // The examination's record replaces whatever the picture's block put in the table.
    clearTable();
    // The stream is opened for reading and writing and needs an array it may change, which the
    // constant parameter is not.
    QByteArray copy = bytes;
    QTextStream stream(&copy, QIODevice::ReadWrite);
    // This record is decoded with the system's codec, unlike the .txt files, which are read as
    // UTF-8.
    stream.setCodec(QTextCodec::codecForLocale());
    readBytearraysToTable(stream);
}

void PictureMetadataBlock::lockMagnifications(bool locked)
{
    if (window.magnifications)
        window.magnifications->setEnabled(!locked);
    if (window.magnificationMenu)
        window.magnificationMenu->setEnabled(!locked);
    // Locking also hides the information overlay and unchecks its action. Unlocking does not bring
    // them back.
    if (locked) {
        if (window.host)
            window.host->setInformationOverlayShown(false);
        if (window.actionInfo)
            window.actionInfo->setChecked(false);
    }
}

void PictureMetadataBlock::checkMagnification(const QString &name, QString &currentMagName)
{
    // With no magnification stored, or no action group, both the checked action and currentMagName
    // stay as they were.
    if (name == noMagnification() || !window.magnifications)
        return;
    for (QAction *action : window.magnifications->actions()) {
        if (action->text() == name)
            action->setChecked(true);
    }
    currentMagName = name;
}

void PictureMetadataBlock::applyCalibration(double calibration, const QString &unit)
{
    MeasurementSettings &data = *window.sceneData;
    data.calibration = calibration;
    data.unit = unit;
    // checkUnitType changes unit and calibration in place, so both must be stored before it, and
    // the label is built after it from the converted values.
    CalibrationUnits::checkUnitType(data.unitSystem, data.unit, data.calibration);
    if (window.pixelSizeLabel)
        window.pixelSizeLabel->setText(windowText("Calibrated Pixel Size: ")
                                       + QString::number(data.calibration, 'f', 6) + QLatin1Char(' ') + data.unit);
}

void PictureMetadataBlock::setUncalibrated()
{
    MeasurementSettings &data = *window.sceneData;
    // With a factor of 1.0 and "pixels" as the unit, lengths are given in plain pixels.
    data.calibration = 1.0;
    data.referenceCalibration = 1.0;
    data.unit = windowText("pixels");
    data.calibrated = false;
    if (window.pixelSizeLabel)
        window.pixelSizeLabel->setText(windowText("Calibrated Pixel Size: Uncalibrated"));
}

void PictureMetadataBlock::setImageCalibration(const QImage &image, const QString &path, QString &currentMagName)
{
    setImageCalibration(readEntries(image, path), path, currentMagName);
}

void PictureMetadataBlock::setImageCalibration(const Entries &entries, const QString &path,
                                               QString &currentMagName)
{
    qDebug() << "VeridanMainWindow::setImageCalibration";
    if (!hasBlock(entries)) {
        setTextImageCalibration(path, currentMagName);
        return;
    }
    // The picture brings its own calibration, so the user's choice is locked, even if the stored
    // number then turns out to be unusable.
    lockMagnifications(true);
    checkMagnification(entries.value(QStringLiteral("Magnification")), currentMagName);

    double calibration = 0;
    // A missing, zero, negative or non-finite number falls back to pixels rather than scaling
    // measurements by it.
    if (!parseCalibration(entries.value(QStringLiteral("Calibration")), calibration)) {
        setUncalibrated();
        return;
    }
    window.sceneData->calibrated = true;
    applyCalibration(calibration, entries.value(QStringLiteral("Unit")));
}

void PictureMetadataBlock::setTextImageCalibration(const QString &path, QString &currentMagName)
{
    qDebug() << "VeridanMainWindow::setTextImageCalibration";
    QFile side(sideFilePath(path));
    if (!side.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Nothing tells the calibration here, so the magnifications are released for the user to
        // choose one. The message box is modal, and the settings are reset only after it is
        // closed.
        lockMagnifications(false);
        VeridanMessageBox box;
        box.setTitleAndText(QStringLiteral("VERIDAN"), windowText("The image is not calibrated."));
        box.exec();
        setUncalibrated();
        if (window.magnificationLabel)
            window.magnificationLabel->setText(windowText("Magnification: Not selected"));
        return;
    }

    lockMagnifications(true);
    QTextStream stream(&side);
    stream.setCodec("UTF-8");
    QString line;
    // Five lines are read and only the fifth is kept; it names the magnification in its second tab
    // field. The next readLine must then give the calibration line, so this count fixes the
    // layout.
    for (int read = 0; read < 5; ++read)
        line = stream.readLine(maxLineLength);
    const QString name = line.section(QLatin1Char('\t'), 1, 1);
    if (name != noMagnification()) {
        checkMagnification(name, currentMagName);
        if (window.magnificationLabel)
            window.magnificationLabel->setText(QStringLiteral("Magnification: ") + name);
    }
    const QStringList calibrationLine = stream.readLine(maxLineLength).split(QLatin1Char('\t'));
    side.close();

    double calibration = 0;
    // value returns an empty text for a missing field, so a short or absent line ends as
    // uncalibrated. The number is in the second field and the unit in the third.
    if (!parseCalibration(calibrationLine.value(1), calibration)) {
        setUncalibrated();
        return;
    }
    applyCalibration(calibration, CalibrationUnits::repairUnit(calibrationLine.value(2)));
}

QString PictureMetadataBlock::imageInfoText(const QString &path)
{
    // The null image makes readEntries take the text from the file itself.
    return imageInfoText(readEntries(QImage(), path));
}

QString PictureMetadataBlock::imageInfoText(const Entries &entries)
{
    if (!hasBlock(entries))
        return QString();
    const QString end = QStringLiteral("\r\n");
    QString text;
    text += QStringLiteral("Device:\t") + entries.value(QStringLiteral("Device")) + end;
    text += QStringLiteral("Format:\t") + entries.value(QStringLiteral("Format")) + end;
    text += QStringLiteral("Magnification:\t") + entries.value(QStringLiteral("Magnification")) + end;
    text += QStringLiteral("Calibration:\t") + entries.value(QStringLiteral("Calibration")) + end;
    text += QStringLiteral("Unit:\t") + entries.value(QStringLiteral("Unit")) + end;
    text += QStringLiteral("ScreenMagnification:\t") + entries.value(QStringLiteral("ScreenMagnification")) + end
            + QLatin1Char('\n');
    // The table part, heading included, is left out when there are no rows.
    const int rows = rowCount(entries);
    if (rows >= 1) {
        text += QStringLiteral("Tool\tPhysicalQuantity\tValue\tUnit") + end;
        for (int row = 0; row < rows; ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << entries.value(cellKey(row, column));
            // Missing cells still give empty fields, so each line keeps its four columns.
            text += cells.join(QLatin1Char('\t')) + end;
        }
    }
    text += QStringLiteral("Comments:\t") + entries.value(QStringLiteral("Comments")) + end;
    return text;
}

void PictureMetadataBlock::imageInfoClicked(int viewMode)
{
    qDebug() << "VeridanMainWindow::imageInfoClicked";
    PictureMetadataHost *host = window.host;
    // Outside view mode 0 the overlay is toggled: the host is asked for the present state and
    // given the opposite. In mode 0 the action is merely unchecked again.
    if (viewMode != 0) {
        const bool shown = host && host->informationOverlayShown();
        if (host) {
            host->showInformationOverlay(!shown);
            host->setInformationOverlayShown(!shown);
        }
    } else if (window.actionInfo) {
        window.actionInfo->setChecked(false);
    }
    // Both branches end here, so the command is selected whichever mode was active.
    if (host) {
        host->disconnectOverlayAction();
        host->selectInformationCommand();
    }
}
