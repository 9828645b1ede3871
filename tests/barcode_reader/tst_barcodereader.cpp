// The code reader on generated symbols: Data Matrix pictures from libdmtx's encoder,
// EAN-13 barcodes drawn from their digit tables, a QR code from qrencode when installed.
#include "Gallery/BarCodeScanner.h"
#include "Gallery/QdmtxDecoder.h"
#include "Imaging/ImageEditing.h"
#include "SymbolFixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The twelve digits weigh in at 89 (digits at odd indexes count three times), so the check digit
// is (10 - 9) % 10 = 1 and the full code is 4006381333931, the literal used in
// decodedListGivesTheFirstSymbol.
const QByteArray eanDigits = SymbolFixtures::ean13WithCheckDigit("400638133393");

// The symbols are black and white, so neither passes by accident: white fails on red and green,
// black on blue. The thresholds accept near-blue pixels as well as pure blue.
bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60 && qGreen(pixel) < 60;
}

// A white canvas with a Data Matrix of text at the left and, when wanted, an EAN-13 at
// the right; damaged makes the Data Matrix one that is found but cannot be read.
QImage symbolsPicture(bool withDataMatrix, bool damaged, bool withBarcode)
{
    // The Data Matrix starts at x 40 and the barcode covers x 300 to 775 and y 80 to 319, quiet
    // zones included, so the two never overlap and a point can be assigned to one of them by
    // position.
    QImage canvas(900, 400, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (withDataMatrix)
        SymbolFixtures::place(canvas,
                              damaged ? SymbolFixtures::damagedDataMatrix("4711")
                                      : SymbolFixtures::dataMatrix("4711"),
                              40, 100);
    if (withBarcode)
        SymbolFixtures::paintEan13(canvas, eanDigits, 300, 80, 4, 240);
    return canvas;
}

// Gives only the trimmed standard output, so callers can compare without the line end. A program
// that does not start or runs longer than 30 seconds gives an empty string, which then fails the
// caller's comparison; the exit code is not looked at.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows of the slot it is named after. The tests share no state except eanDigits. The scanner and
// the decoder write into the picture they are given, so a test that needs the original afterwards
// passes a copy.
class BarcodeReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void dataMatrixIsReadAndOutlined();
    void dataMatrixOfUtf8Text();
    void dataMatrixWinsAndBarcodesAreNotScanned();
    void unreadableDataMatrixLetsTheBarcodeThrough();
    void nothingFound_data();
    void nothingFound();
    void noiseEndsAfterTheDeadline();
    void barcodeReadOnlyAtHalfSize();
    void qrCodeTypeName();
    void oddPictures_data();
    void oddPictures();
    void decodedListGivesTheFirstSymbol();
    void resultEntriesAndFileDecode();
    void captionStaysOnShortPictures();
    void externalReadersAgreeOnTheFixtures();
};

// Checks three levels on one picture: the decoder alone, the scanner's symbol list, and the type
// and data strings. Each level gets its own copy of the fixture, because the one before has drawn
// on its copy.
void BarcodeReaderTest::dataMatrixIsReadAndOutlined()
{
    const QImage fixture = symbolsPicture(true, false, false);

    // The decoder outlines what it decoded in red on the picture it was given.
    QImage decoded = fixture;
    QdmtxDecoder decoder;
    // The default search limit. noiseEndsAfterTheDeadline counts on this being about two seconds
    // when it sets its bound.
    QCOMPARE(decoder.timeoutMs, 2000);
    const QdmtxData result = decoder.decode(decoded);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.messageAt(0), QString("4711"));
    const QRectF region = result.regionAt(0);
    // The symbol sits two modules (16 pixels) inside the fixture placed at 40, 100.
    const int side = SymbolFixtures::dataMatrix("4711").width() - 32;
    // Expected corner: 40 + 16 = 56 across and 100 + 16 = 116 down. The tolerance of 8 pixels is
    // one module, as the finder need not hit the symbol's edge to the pixel.
    QVERIFY2(qAbs(region.left() - 56) <= 8 && qAbs(region.top() - 116) <= 8,
             qPrintable(QString("%1,%2").arg(region.left()).arg(region.top())));
    QVERIFY(qAbs(region.width() - side) <= 8 && qAbs(region.height() - side) <= 8);
    QVERIFY(isRed(decoded.pixel(region.topLeft().toPoint())));
    // QImage copies share their pixels until one is written to. The fixture must still be unmarked
    // here, or the later copies would start with a red outline.
    QVERIFY(!isRed(fixture.pixel(region.topLeft().toPoint())));

    QImage picture = fixture;
    QList<DecodedSymbol> symbols;
    BarCodeScanner::decode(picture, symbols);
    QCOMPARE(symbols.size(), 1);
    QCOMPARE(symbols.first().type, QByteArray("DataMatrix"));
    QCOMPARE(symbols.first().data, QByteArray("4711"));
    QCOMPARE(symbols.first().location.size(), 4);
    // The marked copy: three channels, the outline in the matrix's first channel (blue).
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    QCOMPARE(picture.size(), fixture.size());
    for (const QPoint &corner : symbols.first().location)
        QVERIFY(isBlue(picture.pixel(corner)));

    QImage again = fixture;
    QString type;
    QString data;
    // The overload that takes a picture searches it and reports the result as strings, without the
    // caller seeing a symbol list.
    QVERIFY(BarCodeScanner::getDecodedOutput(again, type, data));
    QCOMPARE(type, QString("DataMatrix"));
    QCOMPARE(data, QString("4711"));
}

// The text has 5 characters but 7 bytes, since Ä and Ö take two bytes each in UTF-8. Bytes read
// back as Latin-1 would give 7 characters and fail the comparison.
void BarcodeReaderTest::dataMatrixOfUtf8Text()
{
    const QString text = QString::fromUtf8("ID-ÄÖ");
    QImage picture = SymbolFixtures::dataMatrix(text.toUtf8());
    QString type;
    QString data;
    QVERIFY(BarCodeScanner::getDecodedOutput(picture, type, data));
    QCOMPARE(data, text);
}

void BarcodeReaderTest::dataMatrixWinsAndBarcodesAreNotScanned()
{
    QImage picture = symbolsPicture(true, false, true);
    QList<DecodedSymbol> symbols;
    BarCodeScanner::decode(picture, symbols);
    QCOMPARE(symbols.size(), 1);
    QCOMPARE(symbols.first().type, QByteArray("DataMatrix"));

    // The barcode alone is found: its absence above is the scan not run.
    QList<DecodedSymbol> barcodes;
    // Calls the barcode scan directly on the same scene, bypassing the Data Matrix search that
    // decode runs first. The count of one also shows that this scan does not report the Data
    // Matrix.
    BarCodeScanner::decodeBarcodes(ImageEditing::QImage2Mat(symbolsPicture(true, false, true).convertToFormat(QImage::Format_RGB888), true), barcodes);
    QCOMPARE(barcodes.size(), 1);
}

// A Data Matrix that is located but cannot be decoded must not count as a result, otherwise decode
// would stop there and the barcode beside it would be lost.
void BarcodeReaderTest::unreadableDataMatrixLetsTheBarcodeThrough()
{
    QImage picture = symbolsPicture(true, true, true);
    QList<DecodedSymbol> symbols;
    BarCodeScanner::decode(picture, symbols);
    QCOMPARE(symbols.size(), 1);
    QCOMPARE(symbols.first().type, QByteArray("EAN-13"));
    QCOMPARE(symbols.first().data, eanDigits);
    // The outline lies on the barcode, in full-size coordinates.
    const QRect barcode(300, 80, (95 + 24) * 4, 240);
    // Without this check an empty outline would pass, because the loop below would have nothing to
    // test.
    QVERIFY(!symbols.first().location.isEmpty());
    for (const QPoint &point : symbols.first().location)
        QVERIFY2(barcode.contains(point), qPrintable(QString("%1,%2").arg(point.x()).arg(point.y())));
}

void BarcodeReaderTest::nothingFound_data()
{
    QTest::addColumn<QImage>("fixture");
    QTest::newRow("damaged Data Matrix alone") << symbolsPicture(true, true, false);
    QTest::newRow("blank") << symbolsPicture(false, false, false);
}

void BarcodeReaderTest::nothingFound()
{
    QFETCH(QImage, fixture);
    QImage picture = fixture;
    // Marker values: a failed search must leave the caller's strings as they were, not clear them.
    QString type = "kept";
    QString data = "kept";
    QVERIFY(!BarCodeScanner::getDecodedOutput(picture, type, data));
    QCOMPARE(type, QString("kept"));
    QCOMPARE(data, QString("kept"));
    // Replaced by its unmarked copy.
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    // Compares the pixels, so an outline drawn around the damaged symbol would show up here. The
    // format changes to RGB888 even when nothing is found.
    QCOMPARE(picture, fixture.convertToFormat(QImage::Format_RGB888));
}

void BarcodeReaderTest::noiseEndsAfterTheDeadline()
{
    // The noise has a fixed seed, so each run searches the same picture.
    QImage picture = SymbolFixtures::noise(1920, 1080);
    QElapsedTimer elapsed;
    elapsed.start();
    QString type;
    QString data;
    QVERIFY(!BarCodeScanner::getDecodedOutput(picture, type, data));
    // The 2 s search and three grey scans; the bound only catches a search without end.
    QVERIFY2(elapsed.elapsed() < 20000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(picture.size(), QSize(1920, 1080));
}

// With 4 pixels a module, each black module keeps its columns 0 and 2 and loses 1 and 3. Halving
// averages each black column with a white one, which leaves a solid grey bar 2 pixels wide.
void BarcodeReaderTest::barcodeReadOnlyAtHalfSize()
{
    const QImage fixture = SymbolFixtures::ean13(eanDigits, 4, 200, true);
    const cv::Mat matrix = ImageEditing::QImage2Mat(fixture.convertToFormat(QImage::Format_RGB888), true);

    // At full size the striped bars are hairlines that no symbology reads.
    QList<DecodedSymbol> symbols;
    BarCodeScanner::decodeBarcodes(matrix, symbols);
    // Exactly one entry: a symbol must not be listed again for another scan size.
    QCOMPARE(symbols.size(), 1);
    QCOMPARE(symbols.first().type, QByteArray("EAN-13"));
    QCOMPARE(symbols.first().data, eanDigits);
    // Found at half size, the points are doubled back: they reach the right half.
    int right = 0;
    for (const QPoint &point : symbols.first().location) {
        QVERIFY(point.x() >= 0 && point.x() < fixture.width());
        QVERIFY(point.y() >= 0 && point.y() < fixture.height());
        right = qMax(right, point.x());
    }
    // The fixture is 119 * 4 = 476 pixels wide, so the limit is 357. Points left in half-size
    // coordinates could not pass 237, while the last bar ends at pixel 428 of the full picture.
    QVERIFY2(right > fixture.width() * 3 / 4, qPrintable(QString::number(right)));

    // The same symbol at half size by hand is the size zbar read.
    QImage half = fixture.scaled(fixture.width() / 2, fixture.height() / 2, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    QList<DecodedSymbol> direct;
    BarCodeScanner::decodeBarcodes(ImageEditing::QImage2Mat(half.convertToFormat(QImage::Format_RGB888), true), direct);
    QCOMPARE(direct.size(), 1);
}

// Pins the type name given for QR codes, spelled with a hyphen. The picture comes from an external
// program, so the test is skipped where that is not installed.
void BarcodeReaderTest::qrCodeTypeName()
{
    const QString qrencode = QStandardPaths::findExecutable("qrencode");
    if (qrencode.isEmpty())
        QSKIP("qrencode is not installed");
    QTemporaryDir folder;
    const QString file = folder.filePath("qr.png");
    QProcess process;
    // ASCII text: zbar guesses the character set of 8-bit QR data, and reads a short
    // UTF-8 word as Shift JIS.
    process.start(qrencode, {"-s", "8", "-o", file, QStringLiteral("hello 4711")});
    QVERIFY(process.waitForFinished(30000));
    QImage picture(file);
    QVERIFY(!picture.isNull());
    QString type;
    QString data;
    QVERIFY(BarCodeScanner::getDecodedOutput(picture, type, data));
    QCOMPARE(type, QString("QR-Code"));
    QCOMPARE(data, QStringLiteral("hello 4711"));
}

void BarcodeReaderTest::oddPictures_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("found");
    const QImage symbol = SymbolFixtures::dataMatrix("4711");
    // One pixel wide and 10000 high; the row "10000 x 1" turns the same picture by 90 degrees.
    QImage wide(1, 10000, QImage::Format_RGB32);
    wide.fill(Qt::white);
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::black);
    QTest::newRow("0 x 0") << QImage() << false;
    QTest::newRow("1 x 1") << tiny << false;
    QTest::newRow("9 x 9") << tiny.scaled(9, 9) << false;
    QTest::newRow("10 x 2") << tiny.scaled(10, 2) << false;
    QTest::newRow("1 x 10000") << wide << false;
    QTest::newRow("10000 x 1") << wide.transformed(QTransform().rotate(90)) << false;
    // From here on the same symbol comes in different pixel layouts, from one to four bytes a
    // pixel, and must be read in each. The fixture itself is already RGB888.
    QTest::newRow("Indexed8") << symbol.convertToFormat(QImage::Format_Indexed8) << true;
    QTest::newRow("Grayscale8") << symbol.convertToFormat(QImage::Format_Grayscale8) << true;
    QTest::newRow("ARGB32") << symbol.convertToFormat(QImage::Format_ARGB32) << true;
    QTest::newRow("RGB888") << symbol << true;
}

// The degenerate sizes only have to come back with false. The fetched picture is a local copy, so
// the decoder may replace it.
void BarcodeReaderTest::oddPictures()
{
    QFETCH(QImage, picture);
    QFETCH(bool, found);
    QString type;
    QString data;
    QCOMPARE(BarCodeScanner::getDecodedOutput(picture, type, data), found);
    if (found)
        QCOMPARE(data, QString("4711"));
}

void BarcodeReaderTest::decodedListGivesTheFirstSymbol()
{
    QString type = "kept";
    QString data = "kept";
    // This overload picks from a finished list and needs no picture. An empty list counts as
    // nothing found and leaves the strings alone.
    QVERIFY(!BarCodeScanner::getDecodedOutput(QList<DecodedSymbol>(), type, data));
    QCOMPARE(type, QString("kept"));

    const QList<DecodedSymbol> symbols{{"EAN-13", "4006381333931", {QPoint(1, 1), QPoint(5, 5)}},
                                       {"QR-Code", "second", {}}};
    QVERIFY(BarCodeScanner::getDecodedOutput(symbols, type, data));
    QCOMPARE(type, QString("EAN-13"));
    QCOMPARE(data, QString("4006381333931"));
}

void BarcodeReaderTest::resultEntriesAndFileDecode()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("dm.png");
    QVERIFY(SymbolFixtures::dataMatrix("4711").save(file));
    QdmtxDecoder decoder;
    QdmtxData result = decoder.decode(file);
    QCOMPARE(result.size(), 1);
    QVERIFY(result.image() != nullptr);
    // Only index 0 exists. Indexes past the end or below zero give an empty message or rectangle,
    // so callers may ask without checking the size first.
    QCOMPARE(result.messageAt(1), QString());
    QCOMPARE(result.messageAt(-1), QString());
    QCOMPARE(result.regionAt(5), QRectF());
    result.clear();
    QCOMPARE(result.size(), 0);
    QVERIFY(result.image() == nullptr);

    // A file that is no picture gives an empty result.
    QFile text(folder.filePath("text.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closing flushes the text to disk before the decoder opens the file by name.
    text.close();
    QCOMPARE(decoder.decode(text.fileName()).size(), 0);
    QCOMPARE(decoder.decode(folder.filePath("missing.png")).size(), 0);
}

void BarcodeReaderTest::captionStaysOnShortPictures()
{
    // 120 rows high: the caption starts at the left edge instead of 40 pixels left of it.
    cv::Mat image(120, 600, CV_8UC3, cv::Scalar(255, 255, 255));
    // The outline lies at y 10, above the rows 30 to 59 searched below, so what is found there
    // belongs to the caption.
    BarCodeScanner::drawSymbols(image, {{"EAN-13", "123", {QPoint(10, 10), QPoint(20, 10)}}});
    int firstMarked = -1;
    // Goes column by column from the left, so the first hit is the caption's leftmost pure blue
    // pixel. The break leaves only the inner loop; the condition on firstMarked ends the outer
    // one. If no caption is drawn, -1 remains and the check fails.
    for (int x = 0; x < image.cols && firstMarked < 0; ++x) {
        for (int y = 30; y < 60; ++y) {
            if (image.at<cv::Vec3b>(y, x) == cv::Vec3b(255, 0, 0)) {
                firstMarked = x;
                break;
            }
        }
    }
    QVERIFY2(firstMarked >= 0 && firstMarked < 10, qPrintable(QString::number(firstMarked)));
}

// Reads the fixtures with separate command line programs, so a fault in a fixture can be told from
// a fault in the application's reader. Both programs must be installed, otherwise the whole test
// is skipped.
void BarcodeReaderTest::externalReadersAgreeOnTheFixtures()
{
    const QString dmtxread = QStandardPaths::findExecutable("dmtxread");
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    if (dmtxread.isEmpty() || zbarimg.isEmpty())
        QSKIP("dmtxread or zbarimg is not installed");
    QTemporaryDir folder;
    const QString matrixFile = folder.filePath("dm.png");
    const QString barcodeFile = folder.filePath("ean.png");
    QVERIFY(SymbolFixtures::dataMatrix("4711").save(matrixFile));
    QVERIFY(SymbolFixtures::ean13(eanDigits).save(barcodeFile));
    QCOMPARE(toolOutput(dmtxread, {matrixFile}), QString("4711"));
    // zbarimg prints the symbology and a colon before the data, while dmtxread prints the bare
    // message.
    QCOMPARE(toolOutput(zbarimg, {"--quiet", barcodeFile}), QString("EAN-13:") + QString::fromLatin1(eanDigits));
}

// Runs with a QCoreApplication, which is enough because the tests paint only on QImage. The moc
// include below is needed as the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(BarcodeReaderTest)
#include "tst_barcodereader.moc"
