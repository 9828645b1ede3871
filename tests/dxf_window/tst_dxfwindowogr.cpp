#include "DxfWindowHarness.h"

#include "../dxf_support/OgrCsv.h"
#include "App/StartUp.h"
#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/QDXFPolygonItem.h"
#include "Compare/Dxf/QLineItem.h"
#include "TestSupport.h"

#include <QDir>
#include <QGraphicsLineItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace DxfWindowHarness;

namespace {

// The points of a well-known-text geometry, the z values left out.
QList<QPointF> pointsOf(QString geometry)
{
    geometry.remove(QRegularExpression(QStringLiteral("^[A-Z ]+\\(+|\\)+$")));
    QList<QPointF> points;
    for (const QString &point : geometry.split(QLatin1Char(','))) {
        const QStringList xyz = point.trimmed().split(QLatin1Char(' '));
        if (xyz.size() >= 2)
            points.append(QPointF(xyz.at(0).toDouble(), xyz.at(1).toDouble()));
    }
    return points;
}

bool near(QPointF a, QPointF b)
{
    return (a - b).manhattanLength() < 1e-3;
}

// Where the export puts a point of an item: its scene place seen through the drawing view.
QTransform toFile(const DXFSceneHandler &drawing, const QGraphicsItem *item)
{
    return item->sceneTransform() * drawing.drawingFileTransform();
}

} // namespace

// A drawing opened, drawn on and saved in the window, read back by GDAL's DXF reader.
class DxfWindowOgrTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void independentReaderAgrees();
};

void DxfWindowOgrTest::initTestCase()
{
    installFontSubstitutions();
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void DxfWindowOgrTest::independentReaderAgrees()
{
    QVERIFY2(!OgrCsv::program().isEmpty(), "ogr2ogr is missing: scripts/deps installs gdal-bin");
    DxfWindow window(nullptr, 0.01, QStringLiteral("mm"));
    window.show();
    openFile(window, QStringLiteral(VERIDAN_DXF_DATA "/drawing_100x50.dxf"));
    QVERIFY(window.hasDrawing());
    child(window, "lineButton")->click();
    drag(window, QPointF(200, 200), QPointF(600, 300));
    child(window, "polygonButton")->click();
    for (QPointF p : {QPointF(1300, 200), QPointF(1700, 250), QPointF(1600, 700)})
        click(window, p);
    click(window, QPointF(1350, 650), Qt::RightButton);
    DXFSceneHandler &drawing = *window.drawing();
    QCOMPARE(drawing.drawnItems.size(), 5);

    QTemporaryDir scratch;
    QString folder = TestSupport::outputFolder();
    if (folder.isEmpty())
        folder = scratch.path();
    const QString path = folder + QStringLiteral("/out.Dxf");
    QFile::remove(path);
    answerFileDialog(path);
    window.saveDXFFile();
    QVERIFY(QFile::exists(path));

    QString error;
    const QList<QStringList> rows = OgrCsv::entities(path, &error);
    QVERIFY2(!rows.isEmpty(), qPrintable(error));
    QCOMPARE(rows.size(), 5);
    const QList<QStringList> lines = OgrCsv::rowsOf(rows, QStringLiteral("AcDbLine"));
    const QList<QStringList> outlines = OgrCsv::rowsOf(rows, QStringLiteral("AcDbPolyline"));
    const QList<QStringList> circles = OgrCsv::rowsOf(rows, QStringLiteral("AcDbCircle"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(outlines.size(), 2);
    QCOMPARE(circles.size(), 1);

    // The fixture's line (0,0)-(100,50) was fitted to the 1920 × 1080 picture at scale
    // 19.2: across its width, 960 px high, 60 px above its lower edge. In the file at
    // 0.01 mm a pixel, from (0, 0.6) mm to (19.2, 10.2) mm (within the drawing view's frame
    // of a pixel or two).
    const auto close = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 0.1; };
    bool fixtureLine = false;
    for (const QStringList &row : lines) {
        const QList<QPointF> ends = pointsOf(row.value(2));
        fixtureLine |= ends.size() == 2 && close(ends.at(0), QPointF(0, 0.6)) && close(ends.at(1), QPointF(19.2, 10.2));
    }
    QVERIFY(fixtureLine);

    // The line dragged from (200, 200) to (600, 300) on the picture, at true scale with
    // y up from the picture's lower edge.
    bool draggedLine = false;
    for (const QStringList &row : lines) {
        const QList<QPointF> ends = pointsOf(row.value(2));
        draggedLine |= ends.size() == 2 && close(ends.at(0), QPointF(2.0, 8.8)) && close(ends.at(1), QPointF(6.0, 7.8));
    }
    QVERIFY(draggedLine);

    // Every line and outline where the window shows it.
    for (QGraphicsItem *item : qAsConst(drawing.drawnItems)) {
        const QTransform map = toFile(drawing, item);
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            const QPointF a = map.map(line->line().p1());
            const QPointF b = map.map(line->line().p2());
            bool found = false;
            for (const QStringList &row : lines) {
                const QList<QPointF> ends = pointsOf(row.value(2));
                found |= ends.size() == 2 && near(ends.at(0), a) && near(ends.at(1), b);
            }
            QVERIFY2(found, qPrintable(QStringLiteral("line %1,%2").arg(a.x()).arg(a.y())));
        } else if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item)) {
            const QPointF first = map.map(outline->path().elementAt(0));
            bool found = false;
            for (const QStringList &row : outlines)
                found |= near(pointsOf(row.value(2)).value(0), first);
            QVERIFY2(found, qPrintable(QStringLiteral("outline %1,%2").arg(first.x()).arg(first.y())));
        }
    }

    // The circle of radius 10 round (50, 25), moved and scaled the same way.
    const QList<QPointF> round = pointsOf(circles.first().value(2));
    QVERIFY(round.size() > 8);
    QRectF box(round.first(), QSizeF());
    for (QPointF p : round)
        box |= QRectF(p, QSizeF(0.001, 0.001));
    // In the picture's middle, 10 × 19.2 px = 1.92 mm in radius.
    QVERIFY2((box.center() - QPointF(9.6, 5.4)).manhattanLength() < 0.05,
             qPrintable(QStringLiteral("%1,%2").arg(box.center().x()).arg(box.center().y())));
    QVERIFY2(std::abs(box.width() / 2 - 1.92) < 0.01, qPrintable(QString::number(box.width() / 2)));
}

QTEST_MAIN(DxfWindowOgrTest)
#include "tst_dxfwindowogr.moc"
