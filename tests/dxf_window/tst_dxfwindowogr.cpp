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
    return item->sceneTransform() * drawing.drawingView->transform();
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

    // The fixture's line (0,0)-(100,50) was centred on the 1920 × 1080 picture and
    // drawn at scale 19.2.
    const QPointF fixtureStart = QPointF(910, 515) * 19.2;
    const QPointF fixtureEnd = QPointF(1010, 565) * 19.2;
    bool fixtureLine = false;
    for (const QStringList &row : lines) {
        const QList<QPointF> ends = pointsOf(row.value(2));
        fixtureLine |= ends.size() == 2 && near(ends.at(0), fixtureStart) && near(ends.at(1), fixtureEnd);
    }
    QVERIFY(fixtureLine);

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
    QVERIFY(near(box.center(), QPointF(960, 540) * 19.2) || (box.center() - QPointF(960, 540) * 19.2).manhattanLength() < 1);
    QVERIFY(std::abs(box.width() / 2 - 192) < 1);
}

QTEST_MAIN(DxfWindowOgrTest)
#include "tst_dxfwindowogr.moc"
