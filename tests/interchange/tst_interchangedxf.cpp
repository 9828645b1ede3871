// The drawing export as CAD programs read it: true scale in millimetres at the picture's
// place, text that arrives as written, every style and owner defined. Read back by the
// program's own import and by ezdxf (Debian's python3-ezdxf), whose audit must find nothing.
#include "TestSupport.h"

#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfImport.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QLineItem.h"

#include <QDir>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Kept under the test output folder rather than a temporary one, so the drawing can be opened by
// hand after the run. A file of an earlier run may still be there, so the caller removes it before
// writing.
QString keptFile(const QString &name)
{
    const QString folder = TestSupport::outputFolder() + QStringLiteral("/interchange");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// Lets a separate Python process read the drawing and hands its standard output on as one JSON
// object. A failed start, a run over two minutes, a non-zero exit code and output that is not a
// JSON object all give an empty object. A missing key then reads as 0 or as an empty array, so
// callers need at least one check that an empty reading cannot pass.
QJsonObject ezdxfReading(const QString &file)
{
    QProcess python;
    python.start(QStringLiteral(VERIDAN_PYTHON3), {QStringLiteral(VERIDAN_DXF_READ_BACK), file});
    // waitForFinished() is also false when the process never started, so a missing interpreter
    // ends here too. The exit code is looked at only once the process has ended.
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        qWarning() << "ezdxf:" << python.readAllStandardError();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

template<typename Item>
QList<Item *> itemsOf(const DXFSceneHandler &handler)
{
    QList<Item *> found;
    // drawnItems mixes items of several classes; dynamic_cast picks those of the wanted class or
    // derived from it. The returned pointers are borrowed and last no longer than the handler's
    // own items.
    for (QGraphicsItem *item : handler.drawnItems) {
        if (auto *typed = dynamic_cast<Item *>(item))
            found.append(typed);
    }
    return found;
}

} // namespace

// Each test draws through the handler in picture pixels mapped by mapToDrawing(), exports with
// exportDXF() and compares what ezdxf read. The calibrated test also feeds the exported file to
// importDxf(), which closes the circle from pixels to millimetres and back.
class InterchangeDxfTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textEscapes_data();
    void textEscapes();
    void lineAtTrueScaleWithText();
    void uncalibratedPictureIsInPixels();

private:
    // Declared before handler, which is built on its address: members are destroyed in reverse
    // order, so the handler goes first. The height of 800 is what the expected y values are
    // counted from.
    QGraphicsScene picture{0, 0, 1000, 800};
    std::unique_ptr<DXFSceneHandler> handler;
};

// DxfCalibration is reset through a static call, so it outlives a handler. It is cleared before
// the new handler is built and again in cleanup(), because the pixel test needs to start without
// the millimetres of the test before it.
void InterchangeDxfTest::init()
{
    DxfCalibration::reset();
    handler = std::make_unique<DXFSceneHandler>(&picture);
}

void InterchangeDxfTest::cleanup()
{
    handler.reset();
    DxfCalibration::reset();
}

void InterchangeDxfTest::textEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("ASCII") << QStringLiteral("Line 1") << QByteArray("Line 1");
    // Characters outside ASCII become \U+ and four hexadecimal digits: µ is U+00B5, Ø is U+00D8.
    // This holds even for these two, which code page 1252 could store as single bytes; the space
    // and the m stay as they are.
    QTest::newRow("micro and diameter") << QStringLiteral("µm Ø") << QByteArray("\\U+00B5m \\U+00D8");
    // Two escapes follow each other with nothing between them, since the fixed four digits mark
    // where each one ends.
    QTest::newRow("beyond Latin-1") << QStringLiteral("Ω€") << QByteArray("\\U+03A9\\U+20AC");
}

void InterchangeDxfTest::textEscapes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    // Compared as bytes, not as text, so that the encoding itself is tested and not just what a
    // reader makes of it.
    QCOMPARE(QByteArray::fromStdString(DXFSceneHandler::dxfText(text)), written);
}

void InterchangeDxfTest::lineAtTrueScaleWithText()
{
    handler->setCalibration(QStringLiteral("mm"), 0.01); // 1 mm = 100 px
    // A line of 100 px on the picture and a text, placed as a user's clicks place them.
    const QPointF a = handler->mapToDrawing(QPointF(100, 200));
    const QPointF b = handler->mapToDrawing(QPointF(200, 200));
    // The handler takes drawing coordinates, hence the mapping of both ends first. The two points
    // differ by 100 px in x alone, which at 0.01 mm per pixel has to come back as 1.0 mm.
    QVERIFY(handler->addLineItem(a.x(), a.y(), b.x(), b.y(), 1));
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size, so that the expected height does not depend on the screen's resolution: 20 px
    // times 0.01 is 0.2 mm.
    font.setPixelSize(20);
    const QPointF at = handler->mapToDrawing(QPointF(300, 400));
    QVERIFY(handler->addTextItem(at.x(), at.y(), QStringLiteral("µm Ø"), font, 200, 0, 3));

    const QString file = keptFile(QStringLiteral("drawing.dxf"));
    // A drawing left by an earlier run would otherwise be read in place of this one if the export
    // wrote nothing.
    QFile::remove(file);
    QString error;
    QVERIFY2(handler->exportDXF(file, &error), qPrintable(error));

    // ezdxf: nothing to repair, millimetres, the line 1.000 mm long at the picture's
    // place (origin at the lower left corner, y up), the text as written in its style.
    const QJsonObject read = ezdxfReading(file);
    // Has to come before the comparisons below: an empty reading has no "errors" or "fixes"
    // either, and both would pass as empty arrays.
    QVERIFY2(!read.isEmpty(), "ezdxf could not read the drawing");
    QCOMPARE(read[QStringLiteral("errors")].toArray(), QJsonArray());
    QCOMPARE(read[QStringLiteral("fixes")].toArray(), QJsonArray());
    // 4 is the DXF code for millimetres; the uncalibrated test expects 0, which means no unit.
    QCOMPARE(read[QStringLiteral("insunits")].toInt(), 4);
    QCOMPARE(read[QStringLiteral("codepage")].toString(), QStringLiteral("ANSI_1252"));
    const QJsonArray lines = read[QStringLiteral("lines")].toArray();
    QCOMPARE(lines.size(), 1);
    const QJsonObject line = lines.first().toObject();
    QVERIFY2(std::abs(line[QStringLiteral("length")].toDouble() - 1.0) < 1e-6,
             qPrintable(QString::number(line[QStringLiteral("length")].toDouble(), 'f', 6)));
    // The start was clicked at (100, 200). x is 100 * 0.01 = 1.0; y is counted from the lower
    // edge, so it is (800 - 200) * 0.01 = 6.0.
    QVERIFY(std::abs(line[QStringLiteral("start")].toArray()[0].toDouble() - 1.0) < 1e-6);
    QVERIFY(std::abs(line[QStringLiteral("start")].toArray()[1].toDouble() - 6.0) < 1e-6);
    const QJsonArray texts = read[QStringLiteral("texts")].toArray();
    QCOMPARE(texts.size(), 1);
    // ezdxf has turned the \U+ escapes back into characters, so the comparison is with the text as
    // typed.
    QCOMPARE(texts.first()[QStringLiteral("text")].toString(), QStringLiteral("µm Ø"));
    QCOMPARE(texts.first()[QStringLiteral("style")].toString(), QStringLiteral("DejaVu Sans"));
    // The text names its style; the style table has to define that same name, or a reader would
    // have nothing to look up.
    QVERIFY(read[QStringLiteral("styles")].toArray().contains(QStringLiteral("DejaVu Sans")));
    // 20 px high as the drawing shows it on the picture (within the view's frame).
    QVERIFY2(std::abs(texts.first()[QStringLiteral("height")].toDouble() - 0.2) < 0.002,
             qPrintable(QString::number(texts.first()[QStringLiteral("height")].toDouble())));

    // The program's own import on the same calibration: 100 px again, and the text.
    QGraphicsScene secondPicture(0, 0, 1000, 800);
    // A scene and handler of its own, so that the counts below hold just what the import drew. The
    // scene is declared first because the handler points to it.
    DXFSceneHandler second(&secondPicture);
    const DxfImportResult result = importDxf(file, &second, secondPicture.sceneRect(),
                                             DxfPictureCalibration{QStringLiteral("mm"), 0.01});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(result.trueSize);
    const QList<QLineItem *> lines2 = itemsOf<QLineItem>(second);
    QCOMPARE(lines2.size(), 1);
    // result.scale turns the imported item's lengths into picture pixels. The product has to be
    // the 100 px that were clicked, whatever units the item itself is kept in.
    QVERIFY(std::abs(lines2.first()->line().length() * result.scale - 100.0) < 1e-6);
    const QList<QDXFGraphicsTextItem *> texts2 = itemsOf<QDXFGraphicsTextItem>(second);
    QCOMPARE(texts2.size(), 1);
    QCOMPARE(texts2.first()->text(), QStringLiteral("µm Ø"));
}

void InterchangeDxfTest::uncalibratedPictureIsInPixels()
{
    // The same clicks as in the calibrated test but with no setCalibration() before them, so one
    // drawing unit stands for one pixel.
    const QPointF a = handler->mapToDrawing(QPointF(100, 200));
    const QPointF b = handler->mapToDrawing(QPointF(200, 200));
    QVERIFY(handler->addLineItem(a.x(), a.y(), b.x(), b.y(), 1));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pixels.dxf"));
    QString error;
    QVERIFY2(handler->exportDXF(file, &error), qPrintable(error));
    const QJsonObject read = ezdxfReading(file);
    QCOMPARE(read[QStringLiteral("fixes")].toArray(), QJsonArray());
    QCOMPARE(read[QStringLiteral("insunits")].toInt(), 0);
    // An empty reading would also give no fixes and unit 0, so it is the line's length and place
    // that prove the drawing was read.
    const QJsonObject line = read[QStringLiteral("lines")].toArray().first().toObject();
    QVERIFY(std::abs(line[QStringLiteral("length")].toDouble() - 100.0) < 1e-6);
    // 800 - 200 = 600: the y axis is turned upwards here too, only without the factor of 0.01.
    QVERIFY(std::abs(line[QStringLiteral("start")].toArray()[1].toDouble() - 600.0) < 1e-6);
}

QTEST_MAIN(InterchangeDxfTest)
#include "tst_interchangedxf.moc"
