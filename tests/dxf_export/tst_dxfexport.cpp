/*
 * Exports drawings to DXF and checks the result in two ways: most tests read the entities back
 * with the plain reader and compare group codes, while the round trip imports the file into a
 * second handler and compares items. init() gives each test a new handler and temporary folder,
 * and exported() writes and rereads the file in one call. Expected positions go through the
 * handler's own file transform, so they follow its present scale, and a test must compute them
 * after it has moved or scaled the drawing.
 */
#include "DxfFileReading.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfFileCheck.h"
#include "Compare/Dxf/DxfImport.h"
#include "Compare/Dxf/QCircleItem.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QGraphicsPointItem.h"
#include "Compare/Dxf/QLineItem.h"
#include "Measurements/Items/ArcGraphicsItem.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QDir>
#include <QGraphicsScene>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Keeps the order of drawnItems, which the outline comparison in roundTrip() relies on. The cast
// also accepts classes derived from Item.
template<typename Item>
QList<Item *> itemsOf(const DXFSceneHandler &handler)
{
    QList<Item *> found;
    for (QGraphicsItem *item : handler.drawnItems) {
        if (auto *typed = dynamic_cast<Item *>(item))
            found.append(typed);
    }
    return found;
}

QStringList typesOf(const QList<DxfEntity> &entities)
{
    QStringList types;
    for (const DxfEntity &entity : entities)
        types.append(entity.type);
    return types;
}

// Compares each axis on its own with a fixed tolerance, enough for the rounding of numbers written
// as text and read again.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

// Returns a path in the folder named by the environment variable, which it creates if needed, so
// the file outlives the test. Without the variable the result is empty and the caller uses its
// temporary folder.
QString keptOutput(const QString &name)
{
    const QString folder = qEnvironmentVariable("VERIDAN_KEEP_TEST_OUTPUT");
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

} // namespace

class DxfExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneLineIsOneEntity();
    void fileLayout();
    void helpersAreNotWritten();
    void hiddenItemsAreNotWritten();
    void colourNumbers_data();
    void colourNumbers();
    void textEntity();
    void outlinesKeepTheirClosedFlag();
    void movedItemsAreWrittenWhereTheyAre();
    void decimalPointUnderACommaLocale();
    void unwritableFolderFails();
    void failedWriteKeepsTheOldFile();
    void roundTrip();

private:
    // Declared before the handler, which is built on it, so that it is destroyed after it.
    QGraphicsScene picture{0, 0, 1000, 1000};
    std::unique_ptr<DXFSceneHandler> handler;
    std::unique_ptr<QTemporaryDir> folder;

    // Where a drawing point goes in the file: its place on the picture, y up from the
    // lower edge (pixels here: the picture is not calibrated).
    QPointF filePoint(double x, double y) const { return handler->drawingFileTransform().map(QPointF(x, y)); }
    // For lengths only the horizontal scale is used: it carries no shift and is not touched by the
    // flip of y.
    double fileLength(double length) const { return length * handler->drawingFileTransform().m11(); }

    // A failed export only warns here. The test's folder is new, so there is then no file to read
    // and the empty list fails the caller's comparison.
    QList<DxfEntity> exported(QStringList *sections = nullptr)
    {
        const QString path = folder->filePath(QStringLiteral("drawing.dxf"));
        QString error;
        if (!handler->exportDXF(path, &error))
            qWarning() << "export failed:" << error;
        return readEntities(path, sections);
    }
};

void DxfExportTest::init()
{
    DxfCalibration::reset();
    handler = std::make_unique<DXFSceneHandler>(&picture);
    // An identity view, so that the only scale in a test is the one it applies itself.
    handler->drawingView->setTransform(QTransform());
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

// QtTest calls this after a failed test too. The write limit is static and would otherwise stay in
// force for the tests that follow.
void DxfExportTest::cleanup()
{
    SafeFileWriter::setWriteLimitForTesting(-1);
    handler.reset();
}

void DxfExportTest::oneLineIsOneEntity()
{
    handler->addLineItem(0, 0, 10, 0, 1);
    const QList<DxfEntity> entities = exported();
    QCOMPARE(typesOf(entities), QStringList{QStringLiteral("LINE")});
    const DxfEntity &line = entities.first();
    // Code 8 is the layer and 62 the colour number, here the 1 given to addLineItem(). Codes 10
    // and 20 hold the start of the line, 11 and 21 its end.
    QCOMPARE(line.value(8), QStringLiteral("0"));
    QCOMPARE(line.value(62), QStringLiteral("1"));
    QCOMPARE(line.real(10), filePoint(0, 0).x());
    QCOMPARE(line.real(20), filePoint(0, 0).y());
    QCOMPARE(line.real(11), filePoint(10, 0).x());
    QCOMPARE(line.real(21), filePoint(10, 0).y());
}

void DxfExportTest::fileLayout()
{
    handler->addLineItem(0, 0, 10, 0, 1);
    QStringList sections;
    exported(&sections);
    QCOMPARE(sections, (QStringList{"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
    QFile file(folder->filePath(QStringLiteral("drawing.dxf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read as raw bytes, not in text mode, so that the check of the last line sees exactly what
    // was written.
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("AC1015"));
    // QVERIFY2 reports the name itself, so a failure tells which entry is absent from the file.
    for (const char *name : {"*Model_Space", "*Paper_Space0", "Standard", "ACAD", "$DWGCODEPAGE", "$INSUNITS"})
        QVERIFY2(bytes.contains(name), name);
    QVERIFY(bytes.endsWith("EOF\n"));
    // Our own reader takes what we write.
    QCOMPARE(DxfFileCheck::check(bytes), QString());
}

void DxfExportTest::helpersAreNotWritten()
{
    // A calibrated outline with its length label, an outline under way with its rubber
    // band, and a DXF circle with its radius line.
    auto *calibrated = new QDXFCalibratedPolygon(QPen(Qt::red), QBrush());
    calibrated->startCalibratedOutline(QPointF(0, 0), true, true, QPen(Qt::red), QFont());
    calibrated->addOutlinePoint(QPointF(50, 0));
    calibrated->finishOutline();
    handler->addToDrawing(calibrated);
    handler->startDXFFreeLine(1);
    handler->renderDXFFreeLine(0, 10, true);
    handler->renderDXFFreeLine(10, 10, false);
    // Makes sure that there is a rubber band to leave out; without one the test would prove
    // nothing.
    QVERIFY(handler->currentFreeLine->rubberBandSegment());
    const QList<DxfEntity> entities = exported();
    // One polyline for the calibrated outline and one for the outline under way: an unfinished
    // outline is written, its helper is not.
    QCOMPARE(typesOf(entities), (QStringList{"LWPOLYLINE", "LWPOLYLINE"}));
}

void DxfExportTest::hiddenItemsAreNotWritten()
{
    handler->addLineItem(0, 0, 10, 0, 1);
    handler->addCircleItem(5, 5, 4, 1)->hide(); // deleted by editing: hidden, not gone
    QCOMPARE(typesOf(exported()), QStringList{QStringLiteral("LINE")});
}

void DxfExportTest::colourNumbers_data()
{
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<int>("number");
    // Black and white share number 7, which DXF programs show in black or white depending on the
    // background.
    QTest::newRow("black") << QColor(0, 0, 0) << 7;
    QTest::newRow("white") << QColor(255, 255, 255) << 7;
    QTest::newRow("red") << QColor(255, 0, 0) << 1;
    QTest::newRow("blue") << QColor(0, 0, 255) << 5;
}

void DxfExportTest::colourNumbers()
{
    QFETCH(QColor, pen);
    QFETCH(int, number);
    QLineItem *line = handler->addLineItem(0, 0, 10, 0, 1);
    // Replaces the colour that number 1 gave the line, so the rows that expect 7 or 5 prove that
    // the export goes by the pen.
    line->setPen(QPen(pen));
    QCOMPARE(exported().first().value(62).toInt(), number);
}

void DxfExportTest::textEntity()
{
    QFont font(QStringLiteral("Standard"));
    font.setPixelSize(12);
    QDXFGraphicsTextItem *text =
        handler->addTextItem(10, 20, QStringLiteral("A\nB"), font, 40, 90, 1);
    QVERIFY(text);
    const QList<DxfEntity> entities = exported();
    QCOMPARE(typesOf(entities), QStringList{QStringLiteral("MTEXT")});
    const DxfEntity &mtext = entities.first();
    // The text begins with its colour number as an inline code, and the line break becomes \P, the
    // paragraph mark of MTEXT.
    QCOMPARE(mtext.value(1), QStringLiteral("\\C1;A\\PB"));
    QCOMPARE(mtext.value(7), QStringLiteral("Standard"));
    // Code 40 is the text height, the font's 12 pixels taken through the file scale; code 50 is
    // the rotation in degrees, passed on unchanged.
    QCOMPARE(mtext.real(40), fileLength(12.0));
    QCOMPARE(mtext.real(50), 90.0);
    QCOMPARE(mtext.real(10), filePoint(10, 20).x());
    QCOMPARE(mtext.real(20), filePoint(10, 20).y());
}

void DxfExportTest::outlinesKeepTheirClosedFlag()
{
    // Both outlines get the same three points and differ only in the flag given to
    // finishDXFFreeLine().
    for (bool closed : {true, false}) {
        handler->startDXFFreeLine(1);
        handler->renderDXFFreeLine(0, 0, true);
        handler->renderDXFFreeLine(10, 0, false);
        handler->renderDXFFreeLine(10, 10, false);
        handler->finishDXFFreeLine(closed);
    }
    const QList<DxfEntity> entities = exported();
    QCOMPARE(entities.size(), 2);
    // Topmost first: the open outline was drawn last.
    QCOMPARE(entities.at(0).value(70).toInt() & 1, 0);
    // Bit 1 of code 70 marks a closed polyline; the mask ignores whatever other bits are set.
    QCOMPARE(entities.at(1).value(70).toInt() & 1, 1);
    QCOMPARE(entities.at(0).value(90).toInt(), 3);
    // Still three vertices: the closing edge comes from the flag and not from a repeated first
    // point.
    QCOMPARE(entities.at(1).value(90).toInt(), 3);
}

void DxfExportTest::movedItemsAreWrittenWhereTheyAre()
{
    handler->addEllipseItem(0, 0, 40, 20, 1);
    handler->addCircleItem(100, 100, 20, 1);
    handler->moveItem(QPointF(5, 7));
    // Taken before applyScale(), because fileLength() follows the scale and would already be
    // doubled afterwards.
    const double unscaled = fileLength(1.0);
    handler->applyScale(2);
    const QList<DxfEntity> entities = exported();
    // The topmost item is written first, so the circle, added last, comes before the ellipse.
    QCOMPARE(typesOf(entities), (QStringList{"CIRCLE", "ELLIPSE"}));
    const DxfEntity &circle = entities.at(0);
    // Shown at twice the size on the picture, so twice as large in the file.
    QCOMPARE(fileLength(1.0), 2 * unscaled);
    // The circle was added with its centre at (100,100), and the move by (5,7) brings it to
    // (105,107). Its size of 20 is a diameter, hence the radius of 10 below.
    QCOMPARE(circle.real(10), filePoint(105, 107).x());
    QCOMPARE(circle.real(20), filePoint(105, 107).y());
    QCOMPARE(circle.real(40), fileLength(10.0)); // the radius whatever the pen
    const DxfEntity &ellipse = entities.at(1);
    // The ellipse's box of 40 by 20 at the origin has its centre at (20,10), which the move brings
    // to (25,17).
    QCOMPARE(ellipse.real(10), filePoint(25, 17).x());
    QCOMPARE(ellipse.real(20), filePoint(25, 17).y());
    // Codes 11 and 21 give the end of the long axis relative to the centre, here 20 to the right
    // and 0 up. Code 40 is the short axis over the long one, 10 / 20 = 0.5.
    QCOMPARE(ellipse.real(11), fileLength(20.0));
    QCOMPARE(ellipse.real(21), 0.0);
    QCOMPARE(ellipse.real(40), 0.5);
}

void DxfExportTest::decimalPointUnderACommaLocale()
{
    // A comma locale of our own, built into a folder of the test.
    const QString locales = folder->filePath(QStringLiteral("locales"));
    QDir().mkpath(locales);
    // A localedef that is not installed gives a negative result, so that case also ends in the
    // skip below.
    const int built = QProcess::execute(QStringLiteral("localedef"),
                                        {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                         QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                         locales + QStringLiteral("/de_DE.UTF-8")});
    if (built != 0 && built != 1) // 1: built with warnings
        QSKIP("localedef cannot build de_DE here");
    // Tells the C library to look for locales in this folder, since de_DE need not be installed on
    // the machine.
    qputenv("LOCPATH", QFile::encodeName(locales));
    // Copied into a string, because a later setlocale() call may overwrite the text it points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("the comma locale cannot be used here");
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // Shows that the comma locale is really in force; with a point here, the checks below would
    // pass without testing anything.
    QCOMPARE(QByteArray(probe), QByteArray("1,5"));

    // Fractions are needed here: whole numbers could be written without any decimal sign.
    handler->addLineItem(0.5, 0.25, 10.75, 0, 1);
    const QList<DxfEntity> entities = exported();
    // Reads the locale the export left behind, before the test puts back its own.
    const QString numbers = QString::fromUtf8(setlocale(LC_NUMERIC, nullptr));
    // Restored before the comparisons, since a failing QCOMPARE leaves the function at once.
    std::setlocale(LC_NUMERIC, before.c_str());
    qunsetenv("LOCPATH");
    QCOMPARE(numbers, QStringLiteral("de_DE.UTF-8")); // restored after the export
    QCOMPARE(entities.size(), 1);
    // Numbers with a decimal point, read in the C locale's way.
    for (int code : {10, 20, 11, 21})
        QVERIFY2(!entities.first().value(code).contains(QLatin1Char(',')), qPrintable(entities.first().value(code)));
    QCOMPARE(entities.first().value(10).toDouble(), filePoint(0.5, 0.25).x());
    QCOMPARE(entities.first().value(20).toDouble(), filePoint(0.5, 0.25).y());
    QCOMPARE(entities.first().value(11).toDouble(), filePoint(10.75, 0).x());
}

void DxfExportTest::unwritableFolderFails()
{
    handler->addLineItem(0, 0, 10, 0, 1);
    QString error;
    QVERIFY(!handler->exportDXF(folder->filePath(QStringLiteral("none/drawing.dxf")), &error));
    QVERIFY(!error.isEmpty());
    // Root ignores the permission bits, so the locked folder would not stop the write.
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QString readOnly = folder->filePath(QStringLiteral("locked"));
    QDir().mkpath(readOnly);
    // Without the write bit no file can be made inside, while the read and execute bits still let
    // the last check look into the folder.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    // Cleared so that the message of the first failure cannot satisfy the second check.
    error.clear();
    QVERIFY(!handler->exportDXF(readOnly + QStringLiteral("/drawing.dxf"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(readOnly + QStringLiteral("/drawing.dxf")));
}

void DxfExportTest::failedWriteKeepsTheOldFile()
{
    const QString path = folder->filePath(QStringLiteral("kept.dxf"));
    QVERIFY(SafeFileWriter::writeFile(path, "old drawing"));
    handler->addLineItem(0, 0, 10, 0, 1);
    // Set only after the old file has been written whole, so the limit hits the export alone.
    SafeFileWriter::setWriteLimitForTesting(100); // a disk that fills up
    QString error;
    QVERIFY(!handler->exportDXF(path, &error));
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old drawing"));
    // The failed export must also leave no partial or temporary file next to the old one.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.dxf")});
}

void DxfExportTest::roundTrip()
{
    buildRoundTripDrawing(*handler);
    QString path = keptOutput(QStringLiteral("round_trip.dxf"));
    if (path.isEmpty())
        path = folder->filePath(QStringLiteral("round_trip.dxf"));
    QString error;
    QVERIFY2(handler->exportDXF(path, &error), qPrintable(error));

    // A picture and handler of its own, so that no item of the first drawing can be mistaken for
    // an imported one.
    QGraphicsScene secondPicture(0, 0, 1000, 1000);
    DXFSceneHandler second(&secondPicture);
    const DxfImportResult result = importDxf(path, &second, secondPicture.sceneRect());
    QVERIFY2(result.ok(), qPrintable(result.error));
    const QPointF offset(second.offsetX, second.offsetY);
    // Each item comes back where the export put it: the first drawing's place on its
    // picture, shifted by the second import's offset.
    const QTransform view = handler->drawingFileTransform();
    // Qt applies the left factor of a transform product first: the item's own place and move, then
    // the way from the picture to the file. The offset is added last because the import adds it to
    // the file's coordinates.
    const auto expected = [&](QGraphicsItem *item, QPointF p) {
        return (item->sceneTransform() * view).map(p) + offset;
    };

    const QLineItem *line = itemsOf<QLineItem>(*handler).first();
    const QLineItem *line2 = itemsOf<QLineItem>(second).first();
    QVERIFY(near(line2->line().p1(), expected(itemsOf<QLineItem>(*handler).first(), line->line().p1())));
    QVERIFY(near(line2->line().p2(), expected(itemsOf<QLineItem>(*handler).first(), line->line().p2())));

    QCircleItem *circle = itemsOf<QCircleItem>(*handler).first();
    // The point's circle comes back as a circle of its own.
    QList<QCircleItem *> circles2 = itemsOf<QCircleItem>(second);
    QCOMPARE(circles2.size(), 2);
    // Widest first, so that the drawn circle stands in front of the small one made for the point.
    std::sort(circles2.begin(), circles2.end(), [](QCircleItem *a, QCircleItem *b) {
        return a->rect().width() > b->rect().width();
    });
    QCircleItem *circle2 = circles2.first();
    QVERIFY(near(circle2->rect().center(), expected(circle, circle->rect().center())));
    QCOMPARE(circle2->rect().width(), circle->rect().width() * view.m11()); // shown at twice the size

    const QList<QDXFPolygonItem *> outlines = itemsOf<QDXFPolygonItem>(*handler);
    const QList<QDXFPolygonItem *> outlines2 = itemsOf<QDXFPolygonItem>(second);
    QCOMPARE(outlines2.size(), 2);
    // Written topmost first, so read back in reverse.
    for (int i = 0; i < 2; ++i) {
        QDXFPolygonItem *original = outlines.at(i);
        // With two outlines, the closed one drawn first is index 0 here and index 1 in the import,
        // and the open one the other way round.
        QDXFPolygonItem *back = outlines2.at(1 - i);
        QCOMPARE(back->isClosed(), original->isClosed());
        // Equal counts also show that closing the outline added no extra point on the way.
        QCOMPARE(back->outlinePath().elementCount(), original->outlinePath().elementCount());
        for (int e = 0; e < original->outlinePath().elementCount(); ++e)
            QVERIFY(near(back->outlinePath().elementAt(e),
                         expected(original, original->outlinePath().elementAt(e))));
    }

    QDXFGraphicsEllipseItem *ellipse = itemsOf<QDXFGraphicsEllipseItem>(*handler).first();
    QDXFGraphicsEllipseItem *ellipse2 = itemsOf<QDXFGraphicsEllipseItem>(second).first();
    QVERIFY(near(ellipse2->rect().topLeft(), expected(ellipse, ellipse->rect().topLeft())));
    QVERIFY(near(ellipse2->rect().bottomRight(), expected(ellipse, ellipse->rect().bottomRight())));

    QGraphicsPointItem *point = itemsOf<QGraphicsPointItem>(*handler).first();
    QVERIFY(near(itemsOf<QGraphicsPointItem>(second).first()->point(),
                 expected(point, point->point())));

    ArcGraphicsItem *arc = itemsOf<ArcGraphicsItem>(*handler).first();
    // The arc's centre, radius and angles are read from the handler's table, with the item's arcId
    // as the key. The second handler has a single arc, so its first record is the match.
    const DXFSceneHandler::ArcRecord record = handler->arcTable.value(arc->arcId);
    const DXFSceneHandler::ArcRecord record2 = second.arcTable.first();
    QVERIFY(near(QPointF(record2.centreX, record2.centreY),
                 expected(arc, QPointF(record.centreX, record.centreY))));
    QCOMPARE(record2.radius, record.radius * view.m11());
    // Moving and even scaling change no angle, so these must come back exactly as they were.
    QCOMPARE(record2.startAngle, record.startAngle);
    QCOMPARE(record2.endAngle, record.endAngle);

    QDXFGraphicsTextItem *text = itemsOf<QDXFGraphicsTextItem>(*handler).first();
    QDXFGraphicsTextItem *text2 = itemsOf<QDXFGraphicsTextItem>(second).first();
    QCOMPARE(text2->text(), QStringLiteral("A\nB"));
    // The font of 10 pixels was shown at twice the size, and the import builds that into the font.
    QCOMPARE(text2->font().pixelSize(), 20);
    QVERIFY(near(text2->position(), expected(text, text->position())));

    // One item more than was drawn: the extra circle that comes back for the point.
    QCOMPARE(second.drawnItems.size(), handler->drawnItems.size() + 1);
}

// The test class with Q_OBJECT is defined above in this .cpp, so its moc output has to be included
// after it.
QTEST_MAIN(DxfExportTest)
#include "tst_dxfexport.moc"
