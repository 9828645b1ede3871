#include "DxfFileReading.h"

#include "Compare/Dxf/DxfCalibration.h"

#include <QDir>
#include <QGraphicsScene>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rows of CSV fields; quoted fields may hold commas, quotes and line breaks.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows.append(row << field);
    return rows;
}

QList<QStringList> rowsOf(const QList<QStringList> &rows, const QString &subClass)
{
    QList<QStringList> found;
    for (const QStringList &row : rows) {
        if (row.value(0).contains(subClass))
            found.append(row);
    }
    return found;
}

} // namespace

// GDAL's DXF reader, which shares no code with ours, reads back what the export wrote.
class DxfExportOgrTest : public QObject
{
    Q_OBJECT

private slots:
    void independentReaderAgrees();
};

void DxfExportOgrTest::independentReaderAgrees()
{
    const QString ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
    QVERIFY2(!ogr.isEmpty(), "ogr2ogr is missing: scripts/deps installs gdal-bin");
    DxfCalibration::reset();
    QGraphicsScene picture(0, 0, 1000, 1000);
    DXFSceneHandler handler(&picture);
    buildRoundTripDrawing(handler);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round_trip.dxf"));
    QVERIFY(handler.exportDXF(path));

    QProcess process;
    process.start(ogr, {QStringLiteral("-f"), QStringLiteral("CSV"), QStringLiteral("/vsistdout/"),
                        path, QStringLiteral("-dialect"), QStringLiteral("sqlite"),
                        QStringLiteral("-sql"),
                        QStringLiteral("select SubClasses, Text, ST_AsText(geometry) from entities")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString csv = QString::fromUtf8(process.readAllStandardOutput());
    qInfo().noquote() << csv;
    QList<QStringList> rows = parseCsv(csv);
    QVERIFY(!rows.isEmpty());
    rows.removeFirst(); // the header
    // The point gives a circle and a point: 9 features of 8 items.
    QCOMPARE(rows.size(), 9);

    // The line (0,0)-(100,0), moved by (30,20), at twice the size.
    const QString lineGeometry = rowsOf(rows, QStringLiteral("AcDbLine")).value(0).value(2);
    const QRegularExpression lineString(QStringLiteral(
        "LINESTRING Z ?\\(([-0-9.e]+) ([-0-9.e]+) [-0-9.e]+, ?([-0-9.e]+) ([-0-9.e]+) [-0-9.e]+\\)"));
    const QRegularExpressionMatch line = lineString.match(lineGeometry);
    QVERIFY2(line.hasMatch(), qPrintable(lineGeometry));
    const double expected[] = {60, 40, 260, 40};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(line.captured(i + 1).toDouble() - expected[i]) < 1e-6,
                 qPrintable(lineGeometry));

    // Outlines: the closed one ends at its start, the open one does not.
    const QList<QStringList> outlines = rowsOf(rows, QStringLiteral("AcDbPolyline"));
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
    QCOMPARE(rowsOf(rows, QStringLiteral("AcDbMText")).value(0).value(1), QStringLiteral("A\nB"));
}

QTEST_MAIN(DxfExportOgrTest)
#include "tst_dxfexportogr.moc"
