/*
 * Imports DXF drawings that a Python script writes with ezdxf, plus some built in memory, and
 * compares the resulting items with a JSON report or with fixed expectations. initTestCase() runs
 * the script once; each geometry row then pairs a .dxf with the .json of the same name, and
 * checkItem() compares drawn item and reported entity at the same index. Expected coordinates are
 * shifted by the import's offset and never mirrored or scaled. The later tests run DxfImportTask
 * on a drawing of 200000 lines, where progress, completion and cancelling depend on the event loop
 * turning while the test waits.
 */
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfImport.h"
#include "Compare/Dxf/DxfImportTask.h"
#include "Compare/Dxf/QCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"
#include "Compare/Dxf/QLineItem.h"
#include "Measurements/Items/ArcGraphicsItem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double tolerance = 1e-6;

QPointF pointOf(const QJsonValue &value)
{
    const QJsonArray xy = value.toArray();
    return QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
}

bool near(QPointF a, QPointF b, double within = tolerance)
{
    return QLineF(a, b).length() <= within;
}

// Twelve significant digits, so that a miss of little more than the tolerance shows in a failure
// message: 490.000002 would print as 490 with the default six.
QString text(QPointF point)
{
    return QStringLiteral("(%1, %2)").arg(point.x(), 0, 'g', 12).arg(point.y(), 0, 'g', 12);
}

// Positive angles turn from +x towards +y: 90 degrees gives the centre plus (0, radius). That is
// the file's counter-clockwise sense, and the checks use it unchanged because the items keep the
// file's y direction.
QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return centre + radius * QPointF(std::cos(a), std::sin(a));
}

// The points of an outline path, a closing return to the start left out.
QVector<QPointF> pathPoints(const QPainterPath &path, bool closed)
{
    // Each path element is taken as a point of the outline, which suits arcs that were flattened
    // to short segments. Control points of a true curve would be listed too and would fail the
    // radius check in checkItem().
    QVector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    // A closed square has five elements, the last at the start again. Dropping it leaves four to
    // match with the four reported vertices.
    if (closed && points.size() > 1 && near(points.first(), points.last()))
        points.removeLast();
    return points;
}

QColor colorOf(QGraphicsItem *item)
{
    if (auto *arc = dynamic_cast<ArcGraphicsItem *>(item))
        return arc->currentArcPen().color();
    if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item))
        return shape->pen().color();
    if (auto *line = dynamic_cast<QGraphicsLineItem *>(item))
        return line->pen().color();
    // An invalid colour equals no valid one, so an item of another kind fails the colour check in
    // checkItem().
    return QColor();
}

// A drawing of count lines, written as a DXF program would.
QByteArray manyLines(int count)
{
    // Lines are 0.5 long and laid out in rows of 1000: number 2345 runs from (345, 2) to (345.5,
    // 2). For 200000 lines an entity takes at most 41 bytes, so the 64 reserved for each spare the
    // array from growing.
    QByteArray dxf = "0\nSECTION\n2\nENTITIES\n";
    dxf.reserve(count * 64);
    for (int i = 0; i < count; ++i) {
        const QByteArray x = QByteArray::number(i % 1000);
        const QByteArray y = QByteArray::number(i / 1000);
        dxf.append("0\nLINE\n8\n0\n10\n").append(x).append("\n20\n").append(y);
        // Adding 0.5 is done in the text: ".5" is appended to the digits of the whole number x.
        dxf.append("\n11\n").append(x).append(".5\n21\n").append(y).append("\n");
    }
    return dxf.append("0\nENDSEC\n0\nEOF\n");
}

// The body must be empty or end with a newline, since the group code of ENDSEC follows it
// directly.
QByteArray entities(const QByteArray &body)
{
    return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n";
}

} // namespace

// Drawings written by another program (ezdxf), checked against what ezdxf reports of them.
class DxfImportForeignTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void geometry_data();
    void geometry();
    void trueSize_data();
    void trueSize();
    void longTextLineIsReadFast();
    void nothingToShowIsRefused();
    void blockInsertingItselfStops();
    void largeDrawingOffTheGuiThread();
    void cancel_data();
    void cancel();

private:
    // Lives as long as the test object, so the tests share the script's files and the large
    // drawing; the directory is removed with it.
    QTemporaryDir fixtures;
    // Declared before the handler, which is built on its address, so that it is destroyed after
    // it.
    QGraphicsScene picture{0, 0, 1000, 1000};
    std::unique_ptr<DXFSceneHandler> handler;

    QString path(const QString &name) const { return fixtures.filePath(name + ".dxf"); }
    QJsonObject expected(const QString &name) const;
    void checkItem(QGraphicsItem *item, const QJsonObject &entity, QPointF offset);
    QString writeLargeDrawing();
};

// Runs once before the tests. If the script cannot be started, takes over a minute or exits with
// an error, Qt Test skips the test functions instead of letting each fail for want of its file.
void DxfImportForeignTest::initTestCase()
{
    QVERIFY(fixtures.isValid());
    QProcess python;
    python.start(QStringLiteral(VERIDAN_PYTHON3),
                 {QStringLiteral(VERIDAN_FIXTURE_SCRIPT), fixtures.path()});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
             python.readAllStandardError().constData());
}

void DxfImportForeignTest::init()
{
    DxfCalibration::reset();
    handler = std::make_unique<DXFSceneHandler>(&picture);
}

// An unreadable report gives an empty object. geometry() then expects zero items and fails on the
// count for an import that drew something.
QJsonObject DxfImportForeignTest::expected(const QString &name) const
{
    QFile file(fixtures.filePath(name + ".json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Picks the checks by the kind named in the report and adds the offset to the expected positions,
// while lengths, radii and angles are compared as they are. A failed check only returns from this
// function, so the caller has to ask whether the test has failed.
void DxfImportForeignTest::checkItem(QGraphicsItem *item, const QJsonObject &entity, QPointF offset)
{
    const QString kind = entity.value(QStringLiteral("kind")).toString();
    // Both sides are colours, but the expected one comes from the handler's own table. This checks
    // which index an entity resolved to, not the table's entries.
    QCOMPARE(colorOf(item), DXFSceneHandler::colorOfIndex(entity.value(QStringLiteral("aci")).toInt()));
    if (kind == QLatin1String("LINE")) {
        auto *line = dynamic_cast<QLineItem *>(item);
        QVERIFY(line);
        QVERIFY2(near(line->line().p1(), pointOf(entity[QStringLiteral("p1")]) + offset),
                 qPrintable(text(line->line().p1() - offset)));
        QVERIFY(near(line->line().p2(), pointOf(entity[QStringLiteral("p2")]) + offset));
    } else if (kind == QLatin1String("CIRCLE")) {
        auto *circle = dynamic_cast<QCircleItem *>(item);
        QVERIFY(circle);
        QVERIFY2(near(circle->rect().center(), pointOf(entity[QStringLiteral("c")]) + offset),
                 qPrintable(text(circle->rect().center() - offset)));
        QVERIFY(std::abs(circle->rect().width() - 2 * entity[QStringLiteral("r")].toDouble()) < tolerance);
    } else if (kind == QLatin1String("ARC")) {
        auto *arc = dynamic_cast<ArcGraphicsItem *>(item);
        QVERIFY(arc);
        const QPointF centre = pointOf(entity[QStringLiteral("c")]) + offset;
        const double radius = entity[QStringLiteral("r")].toDouble();
        const double start = entity[QStringLiteral("start")].toDouble();
        // An arc from 350 to 10 degrees gives fmod(-340) = -340, and 360 more makes 20. Equal
        // angles give 0, which becomes a full turn of 360.
        double sweep = std::fmod(entity[QStringLiteral("end")].toDouble() - start, 360.0);
        if (sweep <= 0)
            sweep += 360;
        // The end points alone cannot tell an arc from its complement. For 0 to 90 degrees the
        // middle has to lie at 45, not at 225.
        QVERIFY(near(arc->arcStartPoint(), onCircle(centre, radius, start)));
        QVERIFY(near(arc->arcEndPoint(), onCircle(centre, radius, start + sweep)));
        // Drawn the way the DXF arc runs: counter-clockwise from its start.
        QVERIFY2(near(arc->arcMiddlePoint(), onCircle(centre, radius, start + sweep / 2)),
                 qPrintable(text(arc->arcMiddlePoint() - centre)));
        QVERIFY(near(arc->arcRectangle().center(), centre));
        QVERIFY(std::abs(arc->arcRectangle().width() - 2 * radius) < tolerance);
        QVERIFY(std::abs(arc->arcSweepAngle() - sweep) < 1e-6);
    } else if (kind == QLatin1String("ELLIPSE")) {
        auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item);
        QVERIFY(ellipse);
        const QPointF centre = pointOf(entity[QStringLiteral("c")]) + offset;
        const QPointF major = pointOf(entity[QStringLiteral("major")]);
        // The report holds the major axis as a vector from the centre, and the minor one only as a
        // ratio of its length: (3, 4) with 0.5 gives 2.5.
        const double minor = std::hypot(major.x(), major.y()) * entity[QStringLiteral("ratio")].toDouble();
        const QRectF rect = ellipse->rect();
        QVERIFY(near(ellipse->mapToParent(rect.center()), centre));
        // The ends of the item's axes, turned as the item is, are the ellipse's.
        const QPointF right = ellipse->mapToParent(QPointF(rect.right(), rect.center().y())) - centre;
        const QPointF top = ellipse->mapToParent(QPointF(rect.center().x(), rect.bottom())) - centre;
        // An ellipse may be stored as a tall rectangle without rotation, so the longer side, not
        // the horizontal one, is taken as the major axis. Either end of it may match, hence the
        // test against both major and -major.
        const bool wide = rect.width() >= rect.height();
        const QPointF along = wide ? right : top;
        const QPointF across = wide ? top : right;
        QVERIFY2(near(along, major) || near(along, -major), qPrintable(text(along)));
        QVERIFY(std::abs(std::hypot(across.x(), across.y()) - minor) < tolerance);
    } else if (kind == QLatin1String("LWPOLYLINE") || kind == QLatin1String("POLYLINE")) {
        auto *outline = dynamic_cast<QDXFPolygonItem *>(item);
        QVERIFY(outline);
        const bool closed = entity[QStringLiteral("closed")].toBool();
        QCOMPARE(outline->isClosed(), closed);
        const QVector<QPointF> points = pathPoints(outline->outlinePath(), closed);
        const QJsonArray vertices = entity[QStringLiteral("points")].toArray();
        // Maps the index of a segment's first vertex to the centre and radius of its arc. The
        // centre moves with the offset, the radius does not.
        QHash<int, QPair<QPointF, double>> arcs;
        for (const QJsonValue &arc : entity[QStringLiteral("arcs")].toArray()) {
            const QJsonArray a = arc.toArray();
            arcs.insert(a.at(0).toInt(), {QPointF(a.at(1).toDouble(), a.at(2).toDouble()) + offset,
                                          a.at(3).toDouble()});
        }
        // Walks path points and vertices together: at counts points, v vertices. With vertices A,
        // B, C and an arc from B to C, the points are A, B, some arc points, C; the inner loop
        // steps over the arc points so that C is compared with C.
        int at = 0;
        for (int v = 0; v < vertices.size(); ++v) {
            QVERIFY2(at < points.size() && near(points.at(at), pointOf(vertices.at(v)) + offset),
                     qPrintable(QStringLiteral("vertex %1").arg(v)));
            ++at;
            // The modulo makes the first vertex the target of the closing segment. pathPoints()
            // has removed the return to it, so there the inner loop ends with the points. In an
            // open outline no points should follow the last vertex.
            const QPointF next = pointOf(vertices.at((v + 1) % vertices.size())) + offset;
            int inside = 0;
            while (at < points.size() && !near(points.at(at), next)) {
                // Between two vertices only the points of a bulge's arc.
                QVERIFY2(arcs.contains(v), qPrintable(QStringLiteral("segment %1 is straight").arg(v)));
                const auto &arc = arcs.value(v);
                QVERIFY(std::abs(QLineF(arc.first, points.at(at)).length() - arc.second) < tolerance);
                ++at;
                ++inside;
            }
            // In an open outline the last vertex starts no segment, so an arc reported for it is
            // not expected in the path.
            if (arcs.contains(v) && (closed || v + 1 < vertices.size()))
                QVERIFY2(inside > 0, qPrintable(QStringLiteral("segment %1 has no arc").arg(v)));
        }
        // Points left over after the last vertex would mean that the path draws more than was
        // reported.
        QCOMPARE(at, int(points.size()));
    } else if (kind == QLatin1String("MTEXT")) {
        auto *label = dynamic_cast<QDXFGraphicsTextItem *>(item);
        QVERIFY(label);
        QCOMPARE(label->text(), entity[QStringLiteral("text")].toString());
        QVERIFY(near(label->position(), pointOf(entity[QStringLiteral("p")]) + offset));
    } else {
        // A reported kind without a branch above fails instead of passing unchecked.
        QFAIL(qPrintable(QStringLiteral("no check for %1").arg(kind)));
    }
}

void DxfImportForeignTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    // Each name must be one that the script writes both as .dxf and as .json.
    for (const char *name : {"r12", "r2000", "r2010", "r2018", "r2000_cp1251", "units_mm",
                             "units_inch"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void DxfImportForeignTest::geometry()
{
    QFETCH(QString, name);
    const QJsonObject report = expected(name);
    const DxfImportResult result = importDxf(path(name), handler.get(), picture.sceneRect());
    QVERIFY2(result.ok(), qPrintable(result.error));
    // No calibration is passed to this import, so the drawing is fitted to the picture whatever
    // unit it declares.
    QVERIFY(!result.trueSize);
    const QPointF offset(handler->offsetX, handler->offsetY);
    const QJsonArray items = report[QStringLiteral("items")].toArray();
    // Items are matched by index, so the import has to draw in the order of the report. Equal
    // counts also keep at(i) within range in the loop.
    QCOMPARE(int(handler->drawnItems.size()), int(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        checkItem(handler->drawnItems.at(i), items.at(i).toObject(), offset);
        // checkItem() does not know the index, so it is printed here. The failed state lasts until
        // the test function ends, so the items after the first failure are listed as well.
        if (QTest::currentTestFailed())
            qWarning() << "item" << i << items.at(i).toObject();
    }
    // What is not shown is said, kind by kind, out of every entity of the drawing.
    const QJsonObject left = report[QStringLiteral("notShown")].toObject();
    int leftOut = 0;
    for (const QJsonValue &count : left)
        leftOut += count.toInt();
    // Each of these drawings has to hold something that is not shown, or the message would go
    // untested. With 3 left out and 10 drawn it must begin "3 of 13 entities not shown: ".
    QVERIFY(leftOut > 0);
    QVERIFY2(result.notShown.startsWith(QStringLiteral("%1 of %2 entities not shown: ")
                                            .arg(leftOut)
                                            .arg(leftOut + items.size())),
             qPrintable(result.notShown));
    for (auto it = left.begin(); it != left.end(); ++it)
        QVERIFY2(result.notShown.contains(QStringLiteral("%1 %2").arg(it.value().toInt()).arg(it.key())),
                 qPrintable(result.notShown));
}

// Lengths are in the picture's unit, not in pixels: 40 inches are 40 * 25.4 = 1016 mm, 40 mm are
// 40000 µm and 40 m are 40000 mm. Without a unit in the file or a length unit on the picture, the
// import falls back to fitting and the line stays 40 long.
void DxfImportForeignTest::trueSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("lineLength"); // the first line, 40 drawing units long
    QTest::addColumn<bool>("trueSize");
    QTest::newRow("mm on mm") << "units_mm" << "mm" << 40.0 << true;
    QTest::newRow("inch on mm") << "units_inch" << "mm" << 1016.0 << true;
    QTest::newRow("inch on inch") << "units_inch" << "inch" << 40.0 << true;
    QTest::newRow("mm on µm") << "units_mm" << QStringLiteral("\u00b5m") << 40000.0 << true;
    QTest::newRow("m (ezdxf's default) on mm") << "r2000" << "mm" << 40000.0 << true;
    QTest::newRow("no unit: fitted") << "r12" << "mm" << 40.0 << false;
    QTest::newRow("uncalibrated: fitted") << "units_inch" << "pixels" << 40.0 << false;
}

void DxfImportForeignTest::trueSize()
{
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(double, lineLength);
    QFETCH(bool, trueSize);
    const double pixelSize = 0.01;
    const DxfImportResult result = importDxf(path(name), handler.get(), picture.sceneRect(),
                                             DxfPictureCalibration{unit, pixelSize});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.trueSize, trueSize);
    // Relies on the line being the first entity drawn from each of these files.
    auto *line = dynamic_cast<QLineItem *>(handler->drawnItems.first());
    QVERIFY(line);
    // The tolerance is relative because the lengths range from 40 to 40000: it allows 4e-8 for the
    // one and 4e-5 for the other.
    QVERIFY2(std::abs(line->line().length() - lineLength) < 1e-9 * lineLength,
             qPrintable(QString::number(line->line().length(), 'g', 12)));
    if (trueSize) {
        // A drawing unit is then the picture's unit: 1 / pixel size pixels.
        QCOMPARE(result.scale, 1 / pixelSize);
        // Centred on the picture all the same.
        QVERIFY(near(result.drawingRect.center() + result.offset, picture.sceneRect().center(), 1e-6));
    }
}

void DxfImportForeignTest::longTextLineIsReadFast()
{
    QElapsedTimer clock;
    clock.start();
    const DxfImportResult result = importDxf(path(QStringLiteral("long_mtext")), handler.get(),
                                             picture.sceneRect());
    // Checked before anything else, so that only the import counts towards the second allowed.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QList<QDXFGraphicsTextItem *> texts;
    for (QGraphicsItem *item : handler->drawnItems) {
        if (auto *label = dynamic_cast<QDXFGraphicsTextItem *>(item))
            texts.append(label);
    }
    QCOMPARE(texts.size(), 1);
    // The whole text, not what fitted into the reader's line, as ezdxf reads it.
    const QJsonArray items = expected(QStringLiteral("long_mtext"))[QStringLiteral("items")].toArray();
    QCOMPARE(texts.first()->text(), items.last()[QStringLiteral("text")].toString());
    // Equality alone would also hold for a short text, or for an empty one on both sides; this
    // makes sure that the fixture is long enough to matter.
    QVERIFY(texts.first()->text().size() > 1900);
}

void DxfImportForeignTest::nothingToShowIsRefused()
{
    const DxfImportResult result = importDxfBytes(
        entities("0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\nhello\n0\nSPLINE\n8\n0\n"),
        handler.get(), picture.sceneRect());
    QVERIFY(!result.ok());
    // The kinds are listed by name, not in file order: TEXT comes first in the data, SPLINE first
    // in the message.
    QCOMPARE(result.error, QStringLiteral("none of the entities can be shown: 2 of 2 entities "
                                          "not shown: 1 SPLINE, 1 TEXT"));
    QVERIFY(handler->drawnItems.isEmpty());
    // A section without entities gets an error of its own, distinct from one whose entities are
    // all of kinds that are not drawn.
    const DxfImportResult empty = importDxfBytes(entities(""), handler.get(), picture.sceneRect());
    QCOMPARE(empty.error, QStringLiteral("the file holds no entity to show"));
}

void DxfImportForeignTest::blockInsertingItselfStops()
{
    // The block LOOP holds one line at y = 0 and an insert of itself at (0, 1). Expanding it draws
    // lines at y = 0, 1, 2 and so on, and without a limit on the depth it would never end.
    const QByteArray dxf =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nLOOP\n70\n0\n10\n0\n20\n0\n"
        "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n"
        "0\nINSERT\n8\n0\n2\nLOOP\n10\n0\n20\n1\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nLOOP\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    const DxfImportResult result = importDxfBytes(dxf, handler.get(), picture.sceneRect());
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Each level draws its line, one level further up, until the depth stops it.
    QCOMPARE(int(handler->drawnItems.size()), 32);
    // The insert at which the expansion stops is reported as not shown; it does not make the
    // import fail.
    QVERIFY2(result.notShown.contains(QStringLiteral("1 INSERT")), qPrintable(result.notShown));
}

// Writes the file on the first call and reuses it afterwards, so the progress test and both cancel
// rows share one copy.
QString DxfImportForeignTest::writeLargeDrawing()
{
    const QString name = fixtures.filePath(QStringLiteral("lines_200000.dxf"));
    if (!QFile::exists(name)) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(manyLines(200000));
    }
    return name;
}

void DxfImportForeignTest::largeDrawingOffTheGuiThread()
{
    DxfImportTask task(writeLargeDrawing(), picture.sceneRect(), DxfPictureCalibration());
    // The GUI thread's turns while the import runs, and how many came between reports.
    int turns = 0;
    QVector<int> percents;
    QVector<int> turnsAtReport;
    QTimer turn;
    // An interval of 0 fires whenever the event loop comes round, so turns rises only while the
    // GUI thread is free.
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, [&] { ++turns; });
    connect(&task, &DxfImportTask::progress, [&](int percent) {
        percents.append(percent);
        turnsAtReport.append(turns);
    });
    bool finished = false;
    connect(&task, &DxfImportTask::finished, [&] { finished = true; });
    turn.start();
    task.start(handler.get());
    // Waits by running the event loop, which the timer needs in order to count. A plain blocking
    // wait would hold turns at 0.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 240000);
    QVERIFY2(task.result().ok(), qPrintable(task.result().error));
    QCOMPARE(int(handler->drawnItems.size()), 200000);
    QCOMPARE(percents.last(), 100);
    QVERIFY2(percents.size() >= 20, qPrintable(QString::number(percents.size())));
    // Progress came in many steps, and the event loop turned between the steps of both
    // the reading and the making of the items.
    int turnedBetween = 0;
    for (int i = 1; i < turnsAtReport.size(); ++i)
        turnedBetween += turnsAtReport.at(i) > turnsAtReport.at(i - 1) ? 1 : 0;
    // Half is enough, since two reports may arrive within one turn: 101 reports have 100 gaps, of
    // which at least 50 must contain a turn.
    QVERIFY2(turnedBetween >= int(percents.size()) / 2,
             qPrintable(QStringLiteral("%1 of %2").arg(turnedBetween).arg(percents.size())));
}

// The percentages choose the phase to interrupt: cancel() expects no items yet when at is below
// 60, and some from there on.
void DxfImportForeignTest::cancel_data()
{
    QTest::addColumn<int>("at");
    QTest::newRow("while reading") << 5;
    QTest::newRow("while making the items") << 70;
}

void DxfImportForeignTest::cancel()
{
    QFETCH(int, at);
    DxfImportTask task(writeLargeDrawing(), picture.sceneRect(), DxfPictureCalibration());
    // With task as the context object, the lambda runs in the thread that task lives in. Comparing
    // with >= copes with reports that jump over the exact number, and it may call cancel() again
    // if more reports follow.
    connect(&task, &DxfImportTask::progress, &task, [&](int percent) {
        if (percent >= at)
            task.cancel();
    });
    bool finished = false;
    connect(&task, &DxfImportTask::finished, [&] { finished = true; });
    task.start(handler.get());
    QTRY_VERIFY_WITH_TIMEOUT(finished, 240000);
    QVERIFY(task.result().cancelled);
    QVERIFY(!task.result().ok());
    // Fewer items than lines shows that the work was really cut short, not merely marked as
    // cancelled at the end.
    QVERIFY(handler->drawnItems.size() < 200000);
    // Cancelling does not clear the handler: items made before the stop stay in drawnItems, and a
    // caller has to expect a partial drawing there.
    if (at < 60)
        QVERIFY(handler->drawnItems.isEmpty());
    else
        QVERIFY(!handler->drawnItems.isEmpty());
}

// Supplies main() with the application object that the event loop and timers need. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(DxfImportForeignTest)
#include "tst_dxfimportforeign.moc"
