// The 1 mm grid burned into exported pictures: where the lines fall, the calibrations
// that give none, the side file, and sources that cannot be read.
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/GridBurnIn.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <utility>

namespace {

// The pen's blue has a grey of 31 in qGray, which is what the limit in dark is measured against.
const QPen gridPen(QBrush(QColor(0, 0, 200)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);

QImage white(int width = 1000, int height = 800)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// A white PNG with the picture keys of a saved picture (none when saveFlag is empty).
bool writePicture(const QString &path, const QString &calibration, const QString &unit,
                  const QString &saveFlag = QStringLiteral("1"))
{
    QImageWriter writer(path, "png");
    // An empty saveFlag leaves out all three keys, so the side file can be tested alone. The keys
    // must be set before write, which stores them with the pixels.
    if (!saveFlag.isEmpty()) {
        writer.setText(QStringLiteral("SaveFlag"), saveFlag);
        writer.setText(QStringLiteral("Calibration"), calibration);
        writer.setText(QStringLiteral("Unit"), unit);
    }
    return writer.write(white());
}

bool writeText(const QString &path, const QByteArray &bytes)
{
    // A short write gives false too. The file closes as the function returns, so the bytes are in
    // place before the code under test opens the path.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The limit of 160 leaves room for blended or JPEG-smoothed lines: the pen has a grey of 31, white
// has 255, and an even mix of the two about 143, which still counts as dark.
bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 160;
}

// Puts the given line sixth, after five heading lines, where the good case has its calibration.
// The fields are split by tabs.
QByteArray sideFileText(const QByteArray &sixthLine)
{
    return "Title\t\nDate\t\nTime\t\nDevice\t\nMagnification\tx100\n" + sixthLine + "\n\n\nTool\tParameter\n";
}

} // namespace

class GridBurnInTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void linesEveryMillimetre();
    void paintsIntoAPictureItHoldsAlone();
    void spacingByUnit_data();
    void spacingByUnit();
    void unusableCalibrationsCopyUnchanged_data();
    void unusableCalibrationsCopyUnchanged();
    void sideFile_data();
    void sideFile();
    void unreadableSourceWritesNothing_data();
    void unreadableSourceWritesNothing();
    void leavesBurnedJpeg();

private:
    // Usable only once init has made the folder for the current test.
    QString path(const QString &name) const { return folder->filePath(name); }
    std::unique_ptr<QTemporaryDir> folder;
};

void GridBurnInTest::initTestCase()
{
    installFontSubstitutions();
}

// Qt Test calls this before each test and each data row. Replacing the old QTemporaryDir deletes
// its folder, so no row finds an out.png left by another.
void GridBurnInTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
}

// At 0.01 mm a pixel, one millimetre is 1 / 0.01 = 100 pixels. Upright lines are probed along row
// 100 and level ones down column 100, so a hit comes from the line under test and not from one
// crossing it.
void GridBurnInTest::linesEveryMillimetre()
{
    bool drawn = false;
    const QImage image = GridBurnIn::burned(white(), 0.01, QStringLiteral("mm"), gridPen,
                                            QFont(QStringLiteral("Verdana"), 12), &drawn);
    QVERIFY(drawn);
    QCOMPARE(image.size(), QSize(1000, 800));
    // The first lines at -50: then 50, 150, ... across and down. Row and column 100 lie
    // between lines.
    for (int at : {50, 150, 450, 750}) {
        QVERIFY2(dark(image, at, 100), qPrintable(QString::number(at)));
        QVERIFY2(dark(image, 100, at), qPrintable(QString::number(at)));
    }
    // Probed across only, since the picture is just 800 high.
    QVERIFY(dark(image, 950, 100));
    for (int at : {0, 100, 500, 799})
        QVERIFY2(!dark(image, at, 100) && !dark(image, 100, at), qPrintable(QString::number(at)));
    // The size text sits over the lower left, on its light background.
    bool text = false;
    // Row 765 lies below the level line at 750, and x starts past the upright line at 50. The
    // limit of 100 is stricter than the one in dark, so a light background does not pass for text.
    for (int x = 52; x < 150 && !text; ++x)
        text = qGray(image.pixel(x, 765)) < 100 && x % 100 != 50;
    QVERIFY(text);
}

void GridBurnInTest::paintsIntoAPictureItHoldsAlone()
{
    QImage picture = white();
    // The address of the pixels tells whether a copy was made: std::move hands over the only
    // reference, so the same address must come back.
    const uchar *pixels = picture.constBits();
    const QImage image = GridBurnIn::burned(std::move(picture), 0.01, QStringLiteral("mm"), gridPen,
                                            QFont(QStringLiteral("Verdana"), 12));
    QCOMPARE(image.constBits(), pixels);
    QVERIFY(dark(image, 50, 100));

    // A picture still held elsewhere keeps its pixels.
    const QImage kept = white();
    const QImage copy = GridBurnIn::burned(kept, 0.01, QStringLiteral("mm"), gridPen,
                                           QFont(QStringLiteral("Verdana"), 12));
    QVERIFY(dark(copy, 50, 100));
    QVERIFY(!dark(kept, 50, 100));
}

// The calibration is the size of a pixel in the unit, the result the number of pixels in 1 mm.
// 1000 µm / 10 gives 100; 1 mm is 0.03937 inch or 39.37 mil, so 0.001 inch and 1 mil a pixel both
// give 39.37.
void GridBurnInTest::spacingByUnit_data()
{
    QTest::addColumn<double>("calibration");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("expected");

    QTest::newRow("mm") << 0.01 << "mm" << 100.0;
    QTest::newRow("µm") << 10.0 << "µm" << 100.0;
    QTest::newRow("inch: 1 mm apart") << 0.001 << "inch" << 39.37;
    QTest::newRow("mil: 1 mm apart") << 1.0 << "mil" << 39.37;
}

void GridBurnInTest::spacingByUnit()
{
    QFETCH(double, calibration);
    QFETCH(QString, unit);
    QFETCH(double, expected);
    QVERIFY(qAbs(GridBurnIn::spacing(calibration, unit, QSize(1000, 800)) - expected) < 0.01);
}

void GridBurnInTest::unusableCalibrationsCopyUnchanged_data()
{
    QTest::addColumn<QString>("calibration");
    QTest::newRow("0") << "0";
    QTest::newRow("-1") << "-1";
    QTest::newRow("abc") << "abc";
    QTest::newRow("NaN") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("1e-12: wider than the picture") << "1e-12";
    QTest::newRow("1: under two pixels") << "1";
}

void GridBurnInTest::unusableCalibrationsCopyUnchanged()
{
    QFETCH(QString, calibration);
    QVERIFY(writePicture(path("in.png"), calibration, QStringLiteral("mm")));
    const GridBurnIn::Outcome outcome = GridBurnIn::burnFile(path("in.png"), path("out.png"), gridPen, QFont());
    QCOMPARE(int(outcome), int(GridBurnIn::Outcome::Copied));
    QImage out(path("out.png"));
    // QImage equality also compares the format, so the file is brought to RGB32 first.
    QCOMPARE(out.convertToFormat(QImage::Format_RGB32), white());
}

// The 1 MB line pushes a good text down by one, so its calibration is there but on the seventh
// line. Empty contents mean that no side file is written.
void GridBurnInTest::sideFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("burned");

    QTest::newRow("good") << sideFileText("Calibration\t0.02\tmm") << true;
    QTest::newRow("no sixth line") << QByteArray("Title\t\nDate\t\nTime\t\n") << false;
    QTest::newRow("not a number") << sideFileText("Calibration\tabc\tmm") << false;
    QTest::newRow("no unit") << sideFileText("Calibration\t0.02\t") << false;
    QTest::newRow("a 1 MB line") << QByteArray(1 << 20, 'x') + "\n" + sideFileText("Calibration\t0.02\tmm") << false;
    QTest::newRow("none") << QByteArray() << false;
}

void GridBurnInTest::sideFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, burned);

    // The picture carries no keys, so the result hangs on plain.txt beside it. Without a usable
    // calibration the export must still be written, only without lines.
    QVERIFY(writePicture(path("plain.png"), QString(), QString(), QString()));
    if (!contents.isEmpty())
        QVERIFY(writeText(path("plain.txt"), contents));
    const GridBurnIn::Outcome outcome = GridBurnIn::burnFile(path("plain.png"), path("out.png"), gridPen, QFont());
    QCOMPARE(outcome == GridBurnIn::Outcome::Burned, burned);
    QVERIFY(QFile::exists(path("out.png")));
    const QImage out = QImage(path("out.png")).convertToFormat(QImage::Format_RGB32);
    // 0.02 mm a pixel: lines 50 pixels apart, the first at 500 mod 50 - 25 = -25.
    QCOMPARE(dark(out, 25, 50), burned);
    // 50 lies midway between the lines at 25 and 75, so it stays white whether or not the grid was
    // burned.
    QVERIFY(!dark(out, 50, 50));
}

void GridBurnInTest::unreadableSourceWritesNothing_data()
{
    QTest::addColumn<QByteArray>("source"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    // Starts with the PNG signature, so it looks like a PNG and fails only on what follows.
    QTest::newRow("undecodable") << QByteArray("\x89PNG\r\n\x1a\nnot a picture at all");
}

void GridBurnInTest::unreadableSourceWritesNothing()
{
    QFETCH(QByteArray, source);
    if (!source.isEmpty())
        QVERIFY(writeText(path("in.png"), source));
    // An export already at the target must survive the failure, so one is put there first.
    QVERIFY(writeText(path("out.png"), "the old export"));
    QString error;
    const GridBurnIn::Outcome outcome =
        GridBurnIn::burnFile(path("in.png"), path("out.png"), gridPen, QFont(), &error);
    QCOMPARE(int(outcome), int(GridBurnIn::Outcome::Failed));
    QVERIFY(!error.isEmpty());
    QFile old(path("out.png"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old export"));
    // Only files the test wrote itself may remain: out.png, and in.png where there was a source. A
    // leftover partial file would raise the count.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files).size(), source.isEmpty() ? 1 : 2);
}

void GridBurnInTest::leavesBurnedJpeg()
{
    QVERIFY(writePicture(path("white.png"), QStringLiteral("0.01"), QStringLiteral("mm")));
    // Goes to the output folder and not the temporary one, so the picture can still be looked at
    // after the run. Any earlier one is removed first, or it could stand in for a new one.
    const QString target = QDir(TestSupport::outputFolder()).filePath(QStringLiteral("burned.jpg"));
    QFile::remove(target);
    QCOMPARE(int(GridBurnIn::burnFile(path("white.png"), target, gridPen, QFont(QStringLiteral("Verdana"), 12))),
             int(GridBurnIn::Outcome::Burned));
    QImageReader reader(target);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage burned = reader.read();
    QCOMPARE(burned.size(), QSize(1000, 800));
    QVERIFY(dark(burned, 50, 100) && dark(burned, 150, 100) && !dark(burned, 100, 100));

    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    // exiftool reads the size independently of Qt. The checks above have run by now, so a skip
    // loses only this one.
    if (exiftool.isEmpty())
        QSKIP("exiftool is not installed");
    QProcess process;
    process.start(exiftool, {QStringLiteral("-s"), QStringLiteral("-ImageSize"), target});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(QStringLiteral("1000x800")));
}

// Painting the size text needs fonts and so a GUI application; the guiless main would not do.
QTEST_MAIN(GridBurnInTest)
#include "tst_gridburnin.moc"
