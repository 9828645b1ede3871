// "Save All as PNG" of the DXF window as a user reaches it: a drawing opened over live
// video and saved three times, with the snapshot format left at JPEG. Each file must be a
// PNG by its content, as file(1) and exiftool read it, not only by its name.
#include "ProgramOutput.h"
#include "RoadDriver.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QImageReader>
#include <QProcess>
#include <QTest>

namespace {

// A drawing as a CAD program writes the oldest DXF: a square and a circle in millimetres.
const char *const drawing =
    "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n40\n21\n0\n"
    "0\nLINE\n8\n0\n10\n40\n20\n0\n11\n40\n21\n40\n"
    "0\nLINE\n8\n0\n10\n40\n20\n40\n11\n0\n21\n40\n"
    "0\nLINE\n8\n0\n10\n0\n20\n40\n11\n0\n21\n0\n"
    "0\nCIRCLE\n8\n0\n10\n20\n20\n20\n40\n15\n"
    "0\nENDSEC\n0\nEOF\n";

using TestSupport::programOutput;

// The synthetic camera's picture has a red corner; the grey stand-in for no picture has none.
bool showsRed(const QImage &picture)
{
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                return true;
        }
    }
    return false;
}

} // namespace

class InterchangeSaveAllTest : public QObject
{
    Q_OBJECT

private slots:
    void threePicturesArePng();
};

void InterchangeSaveAllTest::threePicturesArePng()
{
    RoadDriver road(QStringLiteral("interchange_save_all"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());

    const QString dxf = QDir(road.workFolder()).filePath(QStringLiteral("square.dxf"));
    {
        QFile file(dxf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(drawing);
    }
    QVERIFY2(road.triggerMenu(QStringLiteral("View/DXF  Window")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.findButton(QStringLiteral("Open DXF File")), 10000);
    road.answerFileDialog(dxf);
    QVERIFY2(road.clickButton(QStringLiteral("Open DXF File")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QWidget *dxfWindow = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QLatin1String("DXF Edit and Overlay"))
            dxfWindow = window;
    }
    QVERIFY(dxfWindow);
    road.screenshot(QStringLiteral("drawing"), dxfWindow);
    // Live video behind the drawing, so each save holds another picture.
    QAbstractButton *live = road.findButton(QStringLiteral("Live/Freeze"), dxfWindow);
    QVERIFY2(live, road.why());
    if (!live->isChecked())
        QVERIFY2(road.clickButton(QStringLiteral("Live/Freeze"), dxfWindow), road.why());
    QTRY_VERIFY(live->isChecked());
    QGraphicsView *view = dxfWindow->findChild<QGraphicsView *>();
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(showsRed(view->viewport()->grab().toImage()), 10000);
    road.screenshot(QStringLiteral("live"), dxfWindow);

    const QDir work(road.workFolder());
    const QStringList pictures{QStringLiteral("*.png"), QStringLiteral("*.jpg")};
    const int before = work.entryList(pictures, QDir::Files).size();
    for (int save = 1; save <= 3; ++save) {
        QVERIFY2(road.clickButton(QStringLiteral("Save All as PNG")), road.why());
        QTRY_COMPARE_WITH_TIMEOUT(work.entryList(pictures, QDir::Files).size(), before + save, 10000);
    }
    QVERIFY2(road.unexpectedDialogs().isEmpty(), qPrintable(road.unexpectedDialogs().join(QLatin1Char('|'))));

    const QStringList saved = work.entryList({QStringLiteral("*.png")}, QDir::Files);
    QCOMPARE(saved.size(), 3);
    QVERIFY(work.entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
    const QString kept = TestSupport::outputFolder() + QStringLiteral("/interchange/save-all");
    QDir(kept).removeRecursively(); // only this run's three
    QVERIFY(QDir().mkpath(kept));
    for (const QString &name : saved) {
        const QString path = work.filePath(name);
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage picture = reader.read();
        QVERIFY(!picture.isNull());
        // The live picture is in it: the synthetic camera's red corner, opaque.
        const QColor corner = picture.pixelColor(20, 20);
        QVERIFY2(corner.alpha() == 255 && corner.red() > 200 && corner.green() < 60,
                 qPrintable(corner.name(QColor::HexArgb)));
        // The notice of the save before is not in the picture: the grey there is the camera's.
        const QRect notice(250, 20, 500, 70);
        for (int y = notice.top(); y < notice.bottom(); y += 3) {
            for (int x = notice.left(); x < notice.right(); x += 3)
                QVERIFY2(picture.pixelColor(x, y) != QColor(Qt::black), qPrintable(name));
        }
        QCOMPARE(programOutput(QStringLiteral("file"), {QStringLiteral("--brief"), QStringLiteral("--mime-type"), path}),
                 QStringLiteral("image/png"));
        QCOMPARE(programOutput(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-FileType"), path}),
                 QStringLiteral("PNG"));
        QVERIFY(QFile::copy(path, kept + QLatin1Char('/') + name));
    }
}

QTEST_MAIN(InterchangeSaveAllTest)
#include "tst_interchangesaveall.moc"
