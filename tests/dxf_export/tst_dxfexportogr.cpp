#include "DxfFileReading.h"

#include "../dxf_support/OgrCsv.h"

#include "Compare/Dxf/DxfCalibration.h"

#include <QDir>
#include <QGraphicsScene>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// GDAL's DXF reader, which shares no code with ours, reads back what the export wrote.
class DxfExportOgrTest : public QObject
{
    Q_OBJECT

private slots:
    void independentReaderAgrees();
};

void DxfExportOgrTest::independentReaderAgrees()
{
    QVERIFY2(!OgrCsv::program().isEmpty(), "ogr2ogr is missing: scripts/deps installs gdal-bin");
    DxfCalibration::reset();
    QGraphicsScene picture(0, 0, 1000, 1000);
    DXFSceneHandler handler(&picture);
    buildRoundTripDrawing(handler);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round_trip.dxf"));
    QVERIFY(handler.exportDXF(path));

    QString error;
    const QList<QStringList> rows = OgrCsv::entities(path, &error);
    QVERIFY2(!rows.isEmpty(), qPrintable(error));
    // The point gives a circle and a point: 9 features of 8 items.
    QCOMPARE(rows.size(), 9);

    // The line (0,0)-(100,0), moved by (30,20), at twice the size, at its place on the
    // picture (y up from the picture's lower edge).
    const QPointF start = handler.drawingFileTransform().map(QPointF(30, 20));
    const QPointF end = handler.drawingFileTransform().map(QPointF(130, 20));
    const QString lineGeometry = OgrCsv::rowsOf(rows, QStringLiteral("AcDbLine")).value(0).value(2);
    const QRegularExpression lineString(QStringLiteral(
        "LINESTRING Z ?\\(([-0-9.e]+) ([-0-9.e]+) [-0-9.e]+, ?([-0-9.e]+) ([-0-9.e]+) [-0-9.e]+\\)"));
    const QRegularExpressionMatch line = lineString.match(lineGeometry);
    QVERIFY2(line.hasMatch(), qPrintable(lineGeometry));
    QVERIFY(std::abs(end.x() - start.x() - 200) < 1); // twice the length, within the view's frame
    const double expected[] = {start.x(), start.y(), end.x(), end.y()};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(line.captured(i + 1).toDouble() - expected[i]) < 1e-6,
                 qPrintable(lineGeometry));

    // Outlines: the closed one ends at its start, the open one does not.
    const QList<QStringList> outlines = OgrCsv::rowsOf(rows, QStringLiteral("AcDbPolyline"));
    QCOMPARE(outlines.size(), 2);
    int closed = 0;
    for (const QStringList &row : outlines) {
        QString geometry = row.value(2);
        geometry.remove(QRegularExpression(QStringLiteral("^[A-Z ]+\\(+|\\)+$")));
        geometry.replace(QStringLiteral(", "), QStringLiteral(","));
        const QStringList points = geometry.split(QLatin1Char(','));
        QVERIFY2(points.size() >= 3, qPrintable(row.value(2)));
        if (points.first().trimmed() == points.last().trimmed())
            ++closed;
    }
    QCOMPARE(closed, 1);

    // The text keeps its line break.
    QCOMPARE(OgrCsv::rowsOf(rows, QStringLiteral("AcDbMText")).value(0).value(1), QStringLiteral("A\nB"));
}

QTEST_MAIN(DxfExportOgrTest)
#include "tst_dxfexportogr.moc"
