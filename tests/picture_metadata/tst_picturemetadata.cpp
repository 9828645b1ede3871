// The picture metadata block: writing the table and calibration into pictures, reading
// them back from the block or the side file, and untrusted input of both.
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PictureMetadataHost.h"
#include "Measurements/PngTextChunks.h"
#include "View/MeasurementSettings.h"
#include "TestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QtEndian>

#include <zlib.h>

#include <memory>

namespace {

// The escape is the micro sign U+00B5, not the Greek letter mu, and does not depend on the source
// file's encoding.
const QString micro = QStringLiteral("\u00B5m");

// Takes the place of the window behind the block and records what the block asks of it, so tests
// can check the calls without a main window.
class RecordingHost : public PictureMetadataHost
{
public:
    void setCurrentTableRow(int row) override { currentRow = row; }
    void sumCategoryCounts() override { ++sums; }
    void saveCountingValues() override { ++saves; }
    // The start value is no possible row, so a test can tell "not called" from a call with 0.
    int currentRow = -100;
    int sums = 0;
    int saves = 0;
};

// With separator set, fillTable ignores the texts and makes a row of empty black cells.
struct Row
{
    QString tool, parameter, value, unit;
    bool separator = false;
};

QImage picture(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(40, 120, 200));
    return image;
}

// Writes a picture of the given format into memory and returns the bytes.
QByteArray writeToMemory(PictureMetadataBlock &block, const char *format, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // saveTable goes before write, because the writer stores its texts while it encodes the
    // picture. The call can also change the block's table, since it merges counting rows there.
    block.saveTable(&writer, {QStringLiteral("Synthetic Camera"), image.width(), image.height(), QString()});
    writer.write(image);
    return bytes;
}

// Builds length, type, data and checksum. The length covers the data alone, while the CRC covers
// type and data; 10 data bytes give a 22-byte chunk. The type must have exactly four characters.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type.constData()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    QByteArray tail(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(crc), tail.data());
    return chunk + tail;
}

// A real JPEG with extra COM markers spliced in right after SOI.
QByteArray jpegWithComments(const QStringList &comments)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture().save(&buffer, "JPEG");
    QByteArray markers;
    for (const QString &comment : comments) {
        // Latin-1 gives one byte per character, so a micro sign goes into the marker as the single
        // byte B5.
        const QByteArray text = comment.toLatin1();
        markers += "\xFF\xFE";
        QByteArray length(2, Qt::Uninitialized);
        // A JPEG segment length includes its own two bytes, hence the + 2. It has 16 bits, so a
        // comment can hold at most 65533 bytes.
        qToBigEndian<quint16>(quint16(text.size() + 2), length.data());
        markers += length + text;
    }
    return bytes.left(2) + markers + bytes.mid(2);
}

// A failed open ends this helper but not the calling test. Truncation matters because data rows
// write the same path again in the shared folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Builds a side file: seven fixed lines, the last of them empty, then the column heading as the
// eighth, then the rows. The line end applies to the first eight lines alone, so tableLines must
// bring its own.
QByteArray sideFile(const QByteArray &tableLines, const QByteArray &eighth = "Tool\tParameter\tValue\tUnit",
                    const QByteArray &end = "\n")
{
    QByteArray text = "Veridan" + end + "Picture" + end + "Device:\tcam" + end + "Format:\t1x1" + end
                      + "Magnification:\tPredefined 100x" + end + "Calibrated Pixel Size:\t0.5\tmm" + end
                      + end + eighth + end;
    return text + tableLines;
}

} // namespace

// Qt Test calls init before each test function and each data row, so widgets, scene data, host and
// block start fresh there. The temporary folder lives as long as the test object: files of earlier
// tests stay in it, and tests that reuse a name overwrite the file.
class PictureMetadataTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void threeHundredRowPng();
    void savedEntries_data();
    void savedEntries();
    void onlyCountingRowsMerge();
    void cellKeys();
    void sideFileRows_data();
    void sideFileRows();
    void sideFilePath_data();
    void sideFilePath();
    void noBlockNoSideFile();
    void blockWithoutTable();
    void sideFileCalibration();
    void untrustedCalibration_data();
    void untrustedCalibration();
    void untrustedRowCount_data();
    void untrustedRowCount();
    void hostileJpeg();
    void noMagnificationKeepsTheCheckedAction();
    void examinationRecordReplacesTheTable();
    void imageInfoText();
    void pngChunkReaderBounds();
    void largeJpegBlockLoadsInOnePass();

private:
    void fillTable(const QList<Row> &rows);
    QString cell(int row, int column) const;

    // The block works through plain pointers to these members. It is declared after them and is
    // therefore destroyed before them; keep that order when adding a member it uses.
    std::unique_ptr<QTableWidget> table;
    std::unique_ptr<QActionGroup> magnifications;
    std::unique_ptr<QMenu> menu;
    std::unique_ptr<QLabel> pixelSizeLabel;
    std::unique_ptr<QLabel> magnificationLabel;
    std::unique_ptr<QAction> actionInfo;
    MeasurementSettings sceneData;
    RecordingHost host;
    std::unique_ptr<PictureMetadataBlock> block;
    QTemporaryDir folder;
};

void PictureMetadataTest::init()
{
    table = std::make_unique<QTableWidget>(0, 4);
    magnifications = std::make_unique<QActionGroup>(nullptr);
    menu = std::make_unique<QMenu>();
    // The order matters: magnificationIndex counts into this list, so 1 is "Predefined 100x" and 3
    // is "K70 Auto". The group owns the actions it creates here.
    for (const char *name : {"Uncalibrated", "Predefined 100x", "Predefined 300x", "K70 Auto"}) {
        QAction *action = magnifications->addAction(QString::fromLatin1(name));
        action->setCheckable(true);
    }
    pixelSizeLabel = std::make_unique<QLabel>();
    magnificationLabel = std::make_unique<QLabel>();
    actionInfo = std::make_unique<QAction>(QStringLiteral("Image Information"), nullptr);
    actionInfo->setCheckable(true);
    // Assigning in place keeps the address. That is why tests can reset sceneData later while the
    // block still points at it.
    sceneData = MeasurementSettings();
    sceneData.calibration = 0.01;
    sceneData.unit = QStringLiteral("mm");
    sceneData.magnificationIndex = 1;
    host = RecordingHost();
    PictureMetadataBlock::Window window;
    window.table = table.get();
    window.sceneData = &sceneData;
    window.magnifications = magnifications.get();
    window.magnificationMenu = menu.get();
    window.pixelSizeLabel = pixelSizeLabel.get();
    window.magnificationLabel = magnificationLabel.get();
    window.actionInfo = actionInfo.get();
    window.host = &host;
    block = std::make_unique<PictureMetadataBlock>(window);
}

// Sets the row count first, because the table takes items for existing cells only. The table then
// owns the items.
void PictureMetadataTest::fillTable(const QList<Row> &rows)
{
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        const QStringList cells{row.tool, row.parameter, row.value, row.unit};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(row.separator ? QString() : cells.at(c));
            if (row.separator)
                item->setBackground(Qt::black);
            table->setItem(r, c, item);
        }
    }
}

QString PictureMetadataTest::cell(int row, int column) const
{
    const QTableWidgetItem *item = table->item(row, column);
    // The marker tells a cell without an item from a cell with empty text; the separator check in
    // roundTrip relies on this.
    return item ? item->text() : QStringLiteral("<none>");
}

void PictureMetadataTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << QByteArray("jpg");
    QTest::newRow("png") << QByteArray("png");
}

void PictureMetadataTest::roundTrip()
{
    QFETCH(QByteArray, format);
    // The middle row is a separator. It must come back as a row of its own with empty cells, not
    // vanish or end the table.
    fillTable({{"L1", "Length", "12.345678", micro}, {{}, {}, {}, {}, true}, {"A", "Objects", "5", "pcs"}});
    const QString path = TestSupport::outputFolder() + QStringLiteral("/roundtrip.") + QString::fromLatin1(format);
    {
        // The writer's scope ends before the picture is read, so the file is complete and closed
        // by then.
        QImageWriter writer(path, format);
        block->saveTable(&writer, {QStringLiteral("Synthetic Camera"), 64, 48, QString()});
        QVERIFY2(writer.write(picture()), qPrintable(writer.errorString()));
    }

    // Clears what the test saved, so the values checked below can come from the picture alone.
    sceneData = MeasurementSettings();
    table->setRowCount(0);
    const QImage loaded(path);
    QVERIFY(!loaded.isNull());
    block->readTxtToTable(loaded, path);
    QCOMPARE(table->rowCount(), 3);
    // The current row is set to the row count, one past the last of the rows 0 to 2.
    QCOMPARE(host.currentRow, 3);
    const QStringList first{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3)};
    // Values are stored with six significant digits: 12.345678 becomes 12.3457.
    QCOMPARE(first, (QStringList{"L1", "Length", "12.3457", micro}));
    QCOMPARE(cell(1, 0), QString());
    QCOMPARE(cell(2, 2), QStringLiteral("5"));
    // Cells read from a picture can be selected but not edited.
    QCOMPARE(table->item(0, 0)->flags(), Qt::ItemIsSelectable);
    QCOMPARE(host.sums, 1);

    QString currentMagName;
    block->setImageCalibration(loaded, path, currentMagName);
    QCOMPARE(sceneData.calibration, 0.01);
    QCOMPARE(sceneData.unit, QStringLiteral("mm"));
    QVERIFY(sceneData.calibrated);
    QCOMPARE(currentMagName, QStringLiteral("Predefined 100x"));
    QVERIFY(magnifications->actions().at(1)->isChecked());
    // A calibrated picture locks the choice of magnification; noBlockNoSideFile checks the
    // opposite case.
    QVERIFY(!magnifications->isEnabled());
    QCOMPARE(pixelSizeLabel->text(), QStringLiteral("Calibrated Pixel Size: 0.010000 mm"));
}

void PictureMetadataTest::threeHundredRowPng()
{
    QList<Row> rows;
    // Tool names count from 1 and values from 0.5, so the last row, index 299, must hold "L300"
    // and "299.5". A shift by one row would show in both.
    for (int r = 0; r < 300; ++r)
        rows.append({QStringLiteral("L%1").arg(r + 1), "Length", QString::number(r + 0.5), "mm"});
    fillTable(rows);
    const QString path = TestSupport::outputFolder() + QStringLiteral("/rows300.png");
    {
        QImageWriter writer(path, "png");
        block->saveTable(&writer, {QString(), 64, 48, QString()});
        QVERIFY(writer.write(picture()));
    }
    table->setRowCount(0);
    sceneData = MeasurementSettings();
    const QImage loaded(path);
    block->readTxtToTable(loaded, path);
    QCOMPARE(table->rowCount(), 300);
    QCOMPARE(cell(299, 0), QStringLiteral("L300"));
    QCOMPARE(cell(299, 2), QStringLiteral("299.5"));
    QString name;
    block->setImageCalibration(loaded, path, name);
    QCOMPARE(sceneData.calibration, 0.01);
}

// An empty rowCount means that the picture gets no table entries, although the block itself is
// still written.
void PictureMetadataTest::savedEntries_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("rowCount");
    QTest::newRow("first row hidden") << 0 << QString();
    QTest::newRow("first row empty") << 1 << QString();
    QTest::newRow("three counts of one category") << 2 << QStringLiteral("1");
    QTest::newRow("same tool, other unit") << 3 << QStringLiteral("2");
}

void PictureMetadataTest::savedEntries()
{
    QFETCH(int, layout);
    QFETCH(QString, rowCount);
    switch (layout) {
    case 0:
        fillTable({{"L1", "Length", "1", "mm"}});
        // A hidden first row counts as no table, even though its cells are filled.
        table->setRowHidden(0, true);
        break;
    case 1:
        // Row 0 has no items at all. The filled row 1 does not help: the first row decides whether
        // the table is saved.
        table->setRowCount(2);
        table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("L1")));
        break;
    case 2:
        // Same tool, quantity and unit: the three rows become one with 5 + 7 + 1 = 13.
        fillTable({{"A", "Objects", "5", "pcs"}, {"A", "Objects", "7", "pcs"}, {"A", "Objects", "1", "pcs"}});
        break;
    case 3:
        // The unit belongs to the category, so pcs and mm stay two rows.
        fillTable({{"A", "Objects", "5", "pcs"}, {"A", "Objects", "7", "mm"}});
        break;
    }
    const QImage loaded = QImage::fromData(writeToMemory(*block, "png", picture()), "PNG");
    // The flag is there in all four layouts, so it says that a block exists, not that a table
    // does.
    QCOMPARE(loaded.text(QStringLiteral("SaveFlag")), QStringLiteral("1"));
    QCOMPARE(loaded.text(QStringLiteral("rowCount")), rowCount);
    QCOMPARE(loaded.text(QStringLiteral("columnCount")).isEmpty(), rowCount.isEmpty());
    if (layout == 2) {
        QCOMPARE(loaded.text(QStringLiteral("02")), QStringLiteral("13"));
        QCOMPARE(table->rowCount(), 1); // the table on screen shows the total too
    }
    if (rowCount.isEmpty())
        QVERIFY(loaded.text(QStringLiteral("00")).isEmpty());
}

// Two length rows of the same tool are separate measurements and must not be added up. The three
// object counts collapse into the place of the first, which leaves 12.35, 13 and 3.5 in rows 0 to
// 2.
void PictureMetadataTest::onlyCountingRowsMerge()
{
    fillTable({{"L1", "Length", "12.35", "mm"},
               {"A", "Objects", "5", "pcs"},
               {"L1", "Length", "3.5", "mm"},
               {"A", "Objects", "7", "pcs"},
               {"A", "Objects", "1", "pcs"}});
    const QImage loaded = QImage::fromData(writeToMemory(*block, "png", picture()), "PNG");
    QCOMPARE(loaded.text(QStringLiteral("rowCount")), QStringLiteral("3"));
    QCOMPARE(loaded.text(QStringLiteral("02")), QStringLiteral("12.35"));
    QCOMPARE(loaded.text(QStringLiteral("12")), QStringLiteral("13"));
    QCOMPARE(loaded.text(QStringLiteral("22")), QStringLiteral("3.5"));
}

void PictureMetadataTest::cellKeys()
{
    QList<Row> rows;
    // Thirteen rows are needed to reach row 12, the first whose keys could be mixed up with those
    // of row 1.
    for (int r = 0; r < 13; ++r)
        rows.append({QStringLiteral("L%1").arg(r), "Length", r == 1 ? "12.345678" : "abc", "mm"});
    fillTable(rows);
    const QImage loaded = QImage::fromData(writeToMemory(*block, "png", picture()), "PNG");
    // A key is the row number followed by the column digit: "12" is row 1, column 2, and "120" is
    // row 12, column 0. With four columns the last digit is the column, so keys stay unique.
    QCOMPARE(loaded.text(QStringLiteral("12")), QStringLiteral("12.3457"));
    // Text in the value column that is no number is saved as 0.
    QCOMPARE(loaded.text(QStringLiteral("22")), QStringLiteral("0"));
    QCOMPARE(loaded.text(QStringLiteral("120")), QStringLiteral("L12"));
    QCOMPARE(PictureMetadataBlock::cellKey(3, 1), QStringLiteral("31"));
}

void PictureMetadataTest::sideFileRows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected"); // "tool|parameter|value|unit" per row
    QTest::addColumn<int>("currentRow");

    // The Comments line ends the rows and leaves one empty row, "|||", at the end. The current row
    // is the row count, here 3.
    QTest::newRow("LF") << sideFile("L1\tLength\t2.5\tmm\nA\tObjects\t3\tpcs\nComments:\t\n")
                        << QStringList{"L1|Length|2.5|mm", "A|Objects|3|pcs", "|||"} << 3;
    QTest::newRow("CR LF") << sideFile("L1\tLength\t2.5\tmm\r\nComments:\t\r\n", "Tool\tParameter\tValue\tUnit", "\r\n")
                           << QStringList{"L1|Length|2.5|mm", "|||"} << 2;
    // The end of the file closes the table just as a Comments line does, with the same empty last
    // row.
    QTest::newRow("no Comments line") << sideFile("L1\tLength\t2.5\tmm\n")
                                      << QStringList{"L1|Length|2.5|mm", "|||"} << 2;
    // An empty heading line means no table. The host is still told row 0, unlike in the last case
    // below.
    QTest::newRow("empty eighth line") << sideFile("L1\tLength\t2.5\tmm\n", "") << QStringList{} << 0;
    // The row with the empty unit is kept, but L2 after it is not read and no empty row is added.
    QTest::newRow("empty unit ends the rows") << sideFile("L1\tLength\t2.5\t\nL2\tLength\t1\tmm\n")
                                              << QStringList{"L1|Length|2.5|"} << 1;
    // The lone byte B5 is not valid UTF-8, so the reader has to fall back to a single-byte code
    // page to get the micro sign.
    QTest::newRow("code page micro sign") << sideFile("L1\tLength\t2\t\xb5m\nComments:\n")
                                          << QStringList{QStringLiteral("L1|Length|2|\u00B5m"), "|||"} << 2;
    QTest::newRow("code page square") << sideFile("P1\tArea\t2\tm\xb2\nComments:\n")
                                      << QStringList{QStringLiteral("P1|Area|2|m\u00B2"), "|||"} << 2;
    // A Comments line before the eighth line stops the reading early: the table stays empty and
    // the host is not called, so its start value -100 remains.
    QTest::newRow("Comments among the header") << QByteArray("a\nComments:\nc\n") << QStringList{} << -100;
}

void PictureMetadataTest::sideFileRows()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QFETCH(int, currentRow);
    const QString path = folder.filePath(QStringLiteral("pic.jpg"));
    writeFile(folder.filePath(QStringLiteral("pic.txt")), content);
    // A null image carries no texts, which sends the reader to pic.txt beside the picture path.
    // The picture itself need not exist.
    block->readTxtToTable(QImage(), path);
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows << QStringList{cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)}.join(QLatin1Char('|'));
    QCOMPARE(rows, expected);
    QCOMPARE(host.currentRow, currentRow);
}

void PictureMetadataTest::sideFilePath_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("side");
    QTest::newRow("suffix") << "/pics/a.jpg" << "/pics/a.txt";
    // The dot belongs to the folder. Cutting at the last dot of the whole path would give
    // /data/run.txt.
    QTest::newRow("dotted folder, no suffix") << "/data/run.2/pic" << "/data/run.2/pic.txt";
    // The last suffix alone is replaced, so "a.b" survives.
    QTest::newRow("two dots") << "/pics/a.b.png" << "/pics/a.b.txt";
}

void PictureMetadataTest::sideFilePath()
{
    QFETCH(QString, picture);
    QFETCH(QString, side);
    QCOMPARE(PictureMetadataBlock::sideFilePath(picture), side);
}

void PictureMetadataTest::noBlockNoSideFile()
{
    const QString path = folder.filePath(QStringLiteral("plain.jpg"));
    QVERIFY(picture().save(path));
    // Disabled beforehand, so the check below proves that an uncalibrated picture switches the
    // group on again.
    magnifications->setEnabled(false);
    QString shownText;
    // The message box is modal and blocks its caller. The timer is queued first and fires in the
    // box's own event loop, where it notes the text and closes the box; without it the test would
    // hang. If no box is up, shownText stays empty and the comparison fails.
    QTimer::singleShot(0, [&shownText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            shownText = box->text();
            box->accept();
        }
    });
    QString name;
    block->readTxtToTable(QImage(path), path);
    block->setImageCalibration(QImage(path), path, name);
    QCOMPARE(shownText, QStringLiteral("The image is not calibrated."));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(sceneData.unit, QStringLiteral("pixels"));
    QCOMPARE(sceneData.calibration, 1.0);
    QVERIFY(!sceneData.calibrated);
    QVERIFY(magnifications->isEnabled());
    QCOMPARE(pixelSizeLabel->text(), QStringLiteral("Calibrated Pixel Size: Uncalibrated"));
    QCOMPARE(magnificationLabel->text(), QStringLiteral("Magnification: Not selected"));
}

// The table has no rows when the picture is written, yet the calibration must still be saved and
// read. With an empty path there is no side file to fall back on, so the values must come from the
// image's texts.
void PictureMetadataTest::blockWithoutTable()
{
    const QImage loaded = QImage::fromData(writeToMemory(*block, "png", picture()), "PNG");
    sceneData = MeasurementSettings();
    block->readTxtToTable(loaded, QString());
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(host.currentRow, 0);
    QString name;
    block->setImageCalibration(loaded, QString(), name);
    QCOMPARE(sceneData.calibration, 0.01);
}

void PictureMetadataTest::sideFileCalibration()
{
    const QString path = folder.filePath(QStringLiteral("side.jpg"));
    writeFile(folder.filePath(QStringLiteral("side.txt")), sideFile("Comments:\n"));
    QString name;
    // Unit system 1 makes the block convert the file's 0.5 mm: 0.5 * 0.0393700787 is about
    // 0.019685 inch per pixel.
    sceneData.unitSystem = 1;
    block->setTextImageCalibration(path, name);
    QCOMPARE(name, QStringLiteral("Predefined 100x"));
    QCOMPARE(magnificationLabel->text(), QStringLiteral("Magnification: Predefined 100x"));
    QCOMPARE(sceneData.unit, QStringLiteral("inch")); // converted to the user's unit system
    QVERIFY(qAbs(sceneData.calibration - 0.5 * 0.0393700787) < 1e-12);
}

void PictureMetadataTest::untrustedCalibration_data()
{
    QTest::addColumn<QString>("calibration");
    // "nan" and "inf" convert to a double without an error, so testing the conversion is not
    // enough: a calibration must also be finite and greater than zero.
    for (const char *text : {"0", "-1", "nan", "inf", "abc", ""})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void PictureMetadataTest::untrustedCalibration()
{
    QFETCH(QString, calibration);
    const QString path = folder.filePath(QStringLiteral("hostile.jpg"));
    writeFile(path, jpegWithComments({QStringLiteral("SaveFlag: 1"), QStringLiteral("Calibration: ") + calibration,
                                      QStringLiteral("Unit: mm")}));
    // Set beforehand, so the test proves that a bad value clears the flag and does not merely
    // leave it alone.
    sceneData.calibrated = true;
    QString name;
    block->setImageCalibration(QImage(path), path, name);
    QVERIFY(!sceneData.calibrated);
    QCOMPARE(sceneData.calibration, 1.0);
    QCOMPARE(sceneData.unit, QStringLiteral("pixels"));
    QCOMPARE(pixelSizeLabel->text(), QStringLiteral("Calibrated Pixel Size: Uncalibrated"));
}

void PictureMetadataTest::untrustedRowCount_data()
{
    QTest::addColumn<QString>("rowCount");
    QTest::addColumn<int>("expected");
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("not a number") << "x" << 0;
    // The stated count is capped by the highest row that has a key. "20" is row 2, so at most 3
    // rows are made, which keeps a tiny picture from asking for a huge table.
    QTest::newRow("huge") << "999999999" << 3;
    // A smaller stated count wins: the result is 2 although row 2 has a key.
    QTest::newRow("fewer than the keys") << "2" << 2;
}

void PictureMetadataTest::untrustedRowCount()
{
    QFETCH(QString, rowCount);
    QFETCH(int, expected);
    // Row 1 has no key. Such a gap does not lower the count, since the highest row decides.
    PictureMetadataBlock::Entries entries{{"SaveFlag", "1"}, {"rowCount", rowCount}, {"00", "L1"}, {"20", "L3"}};
    QCOMPARE(PictureMetadataBlock::rowCount(entries), expected);
}

void PictureMetadataTest::hostileJpeg()
{
    const QString path = folder.filePath(QStringLiteral("hostile.jpg"));
    writeFile(path, jpegWithComments({QStringLiteral("SaveFlag: 1"), QStringLiteral("rowCount: 999999999"),
                                      QStringLiteral("Calibration: abc"), QString::fromLatin1("Unit: \xb5m"),
                                      QStringLiteral("00: L1"), QStringLiteral("12: 4")}));
    QElapsedTimer clock;
    clock.start();
    const QImage loaded(path);
    QVERIFY(!loaded.isNull());
    block->readTxtToTable(loaded, path);
    QString name;
    block->setImageCalibration(loaded, path, name);
    // The time is for information and no limit is checked. A reader that believed the stated row
    // count would show here.
    qInfo() << "hostile picture read in" << clock.elapsed() << "ms";
    // The keys "00" and "12" reach up to row 1, so two rows are made out of the 999999999 stated.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cell(1, 2), QStringLiteral("4"));
    QVERIFY(!sceneData.calibrated);
    // Six header lines, the column heading, two rows and the Comments line make 10. The blank line
    // ends in a bare line feed and is not counted.
    QCOMPARE(PictureMetadataBlock::imageInfoText(path).count(QStringLiteral("\r\n")), 10);
}

void PictureMetadataTest::noMagnificationKeepsTheCheckedAction()
{
    magnifications->actions().at(2)->setChecked(true);
    // An index of -1 is saved as "No Magnification". Reading that name back must leave both the
    // checked action and the caller's name as they were.
    sceneData.magnificationIndex = -1;
    const QImage loaded = QImage::fromData(writeToMemory(*block, "png", picture()), "PNG");
    QCOMPARE(loaded.text(QStringLiteral("Magnification")), QStringLiteral("No Magnification"));
    QString name = QStringLiteral("before");
    block->setImageCalibration(loaded, QString(), name);
    QVERIFY(magnifications->actions().at(2)->isChecked());
    QCOMPARE(name, QStringLiteral("before"));
}

void PictureMetadataTest::examinationRecordReplacesTheTable()
{
    fillTable({{"L1", "Length", "1", "mm"}, {"L2", "Length", "2", "mm"}, {"L3", "Length", "3", "mm"}});
    block->putMeasurementInTable(sideFile("E1\tObjects\t4\tpcs\nComments:\n"));
    // The three old rows are gone: E1 and the empty closing row remain.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cell(0, 0), QStringLiteral("E1"));
}

void PictureMetadataTest::imageInfoText()
{
    fillTable({{"L1", "Length", "2.5", "mm"}});
    sceneData.magnificationIndex = 3; // "K70 Auto": an automatic-calibration name
    const QString path = folder.filePath(QStringLiteral("info.jpg"));
    {
        QImageWriter writer(path, "jpg");
        block->saveTable(&writer, {QStringLiteral("cam"), 64, 48, QStringLiteral("52x")});
        QVERIFY(writer.write(picture()));
    }
    // Six header lines and the blank one put the column heading on line eight, where the side file
    // reader expects it. That is what lets the text be read back as a table below; a header line
    // added or dropped would break it.
    const QString expected = QStringLiteral(
        "Device:\tcam\r\nFormat:\t64x48\r\nMagnification:\tK70 Auto\r\nCalibration:\t0.01\r\nUnit:\tmm\r\n"
        "ScreenMagnification:\t52x\r\n\nTool\tPhysicalQuantity\tValue\tUnit\r\nL1\tLength\t2.5\tmm\r\nComments:\t\r\n");
    QCOMPARE(PictureMetadataBlock::imageInfoText(path), expected);

    // The text reads back as a table.
    table->setRowCount(0);
    block->putMeasurementInTable(expected.toUtf8());
    QCOMPARE(cell(0, 2), QStringLiteral("2.5"));
    QVERIFY(PictureMetadataBlock::imageInfoText(folder.filePath(QStringLiteral("missing.jpg"))).isEmpty());
}

void PictureMetadataTest::pngChunkReaderBounds()
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture().save(&buffer, "PNG");
    }
    // Steps back over the four length bytes to the start of the IEND chunk, so that new chunks can
    // go in before it.
    const int iend = png.lastIndexOf("IEND") - 4;
    // Just over 1 MiB of one repeated letter deflates to a small chunk. The reader has to limit
    // the inflated size, not the size in the file.
    QByteArray compressed(1024 * 1024 + 100, 'x');
    uLongf size = compressBound(uLong(compressed.size()));
    QByteArray deflated(int(size), Qt::Uninitialized);
    // size goes in as the capacity of the buffer and comes back as the number of bytes used, hence
    // the resize afterwards.
    compress(reinterpret_cast<Bytef *>(deflated.data()), &size,
             reinterpret_cast<const Bytef *>(compressed.constData()), uLong(compressed.size()));
    deflated.resize(int(size));
    QByteArray small(16, Qt::Uninitialized);
    // 16 + 32 = 48 bytes of room, more than zlib needs for the six letters of "packed".
    uLongf smallSize = uLongf(small.size() + 32);
    small.resize(int(smallSize));
    compress(reinterpret_cast<Bytef *>(small.data()), &smallSize, reinterpret_cast<const Bytef *>("packed"), 6);
    small.resize(int(smallSize));

    // The lengths are given by hand because the data contains zero bytes, at which a plain string
    // would end: 4 + 1 + 5 = 10.
    QByteArray broken = pngChunk("tEXt", QByteArray("late\0value", 10));
    // Key and text stay intact, so nothing but a check of the CRC can reject this chunk.
    broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x55); // bad CRC
    // The literal is split because "\01" would be read as a single octal escape.
    const QByteArray chunks = pngChunk("tEXt", QByteArray("SaveFlag\0" "1", 10))
                              + pngChunk("zTXt", QByteArray("packedKey\0\0", 11) + small)
                              + pngChunk("iTXt", QByteArray("utf\0\0\0\0\0", 8) + QString::fromUtf8("µm").toUtf8())
                              + broken + pngChunk("tEXt", QByteArray("after\0x", 7));
    const QString path = folder.filePath(QStringLiteral("chunks.png"));
    writeFile(path, png.left(iend) + chunks + png.mid(iend));

    QHash<QString, QString> entries;
    // A broken chunk is no failure of the call: it returns true, and the entries before the break
    // are kept.
    QVERIFY(PngTextChunks::read(path, entries));
    QCOMPARE(entries.value(QStringLiteral("SaveFlag")), QStringLiteral("1"));
    QCOMPARE(entries.value(QStringLiteral("packedKey")), QStringLiteral("packed"));
    QCOMPARE(entries.value(QStringLiteral("utf")), QString::fromUtf8("µm"));
    QVERIFY(!entries.contains(QStringLiteral("late")));  // the broken chunk ends the reading
    QVERIFY(!entries.contains(QStringLiteral("after"))); // and what follows it is not read

    const QString bomb = folder.filePath(QStringLiteral("bomb.png"));
    writeFile(bomb, png.left(iend) + pngChunk("zTXt", QByteArray("big\0\0", 5) + deflated) + png.mid(iend));
    entries.clear();
    QVERIFY(PngTextChunks::read(bomb, entries));
    // The oversized text is left out as a whole rather than cut short.
    QVERIFY(!entries.contains(QStringLiteral("big")));
    QVERIFY(!PngTextChunks::read(folder.filePath(QStringLiteral("missing.png")), entries));
}

void PictureMetadataTest::largeJpegBlockLoadsInOnePass()
{
    QList<Row> rows;
    for (int r = 0; r < 2000; ++r)
        rows.append({QStringLiteral("L%1").arg(r + 1), "Length", QString::number(r * 0.25), micro});
    fillTable(rows);
    const QString path = folder.filePath(QStringLiteral("rows2000.jpg"));
    {
        QImageWriter writer(path, "jpg");
        block->saveTable(&writer, {QStringLiteral("cam"), 320, 200, QString()});
        QVERIFY(writer.write(picture(320, 200)));
    }
    const QImage byToolkit(path);
    QVERIFY(!byToolkit.isNull());

    PictureMetadataBlock::Entries entries;
    const QImage loaded = PictureMetadataBlock::loadPicture(path, entries);
    QCOMPARE(loaded.size(), byToolkit.size());
    // Both sides are converted to one format, so the comparison is about pixels and not about how
    // each loader stores them.
    QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), byToolkit.convertToFormat(QImage::Format_RGB32));
    // The single pass must give the same entries as loading with the toolkit and reading them
    // afterwards.
    QCOMPARE(entries, PictureMetadataBlock::readEntries(byToolkit, path));
    table->setRowCount(0);
    QCOMPARE(block->testReadBytesArraysToTable(entries), 2000);
    QCOMPARE(cell(1999, 3), micro);

    // Not a JPEG: the toolkit loads it and the block comes from its own reader.
    const QString png = folder.filePath(QStringLiteral("plain.png"));
    QVERIFY(picture().save(png));
    // entries still holds the block of the JPEG here. The next check therefore also proves that
    // loadPicture does not leave old entries behind.
    QVERIFY(!PictureMetadataBlock::loadPicture(png, entries).isNull());
    QVERIFY(!PictureMetadataBlock::hasBlock(entries));
    // These two bytes are the JPEG end marker without a start marker, so the reader must refuse
    // them.
    QVERIFY(!PictureMetadataBlock::readJpegComments(QByteArray("\xFF\xD9"), entries, nullptr));
}

// Written out instead of QTEST_MAIN so that the font substitutions are in place before the first
// widget. The test object is created after the application and so destroyed before it, as its
// widgets require.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    PictureMetadataTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturemetadata.moc"
