/*
 * Tests the path from a picture to drawn outlines: thresholds from the median, blur and Canny
 * edges, traced paths, and the items the scene handler makes of them. The dialog half checks how
 * stored values fill the controls and which actions write them back or ask for a run. Both halves
 * meet in the settings store, which is emptied before each test, so a test that needs stored
 * values writes them itself before it builds a dialog. Pictures are made in memory, and expected
 * values are either plain numbers or come from a second run through OpenCV or the extractor.
 */
#include "App/VeridanCustom.h"
#include "Compare/Dxf/AutoDXF.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/EdgeOutlineExtractor.h"
#include "Compare/Dxf/QDXFPolygonItem.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <memory>

namespace {

// One flat grey has no gradient, so Canny finds no edge in it, and its median is the grey itself.
QImage uniform(int grey, QSize size = QSize(64, 48))
{
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(QColor(grey, grey, grey));
    return picture;
}

// A black square of 40 pixels on white.
QImage blackSquare()
{
    QImage picture(120, 100, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Covers pixels 40 to 79 across and 30 to 69 down; the bounds in
    // blackSquareGivesOneOuterOutline are built round these numbers.
    painter.fillRect(40, 30, 40, 40, Qt::black);
    return picture;
}

// Opens a store of its own on each call, so it reads what was stored and not a dialog's state. A
// missing key gives -1, which can't be mistaken for a threshold of 0.
int storedInt(const char *key)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(QLatin1String(key), -1).toInt();
}

// Counts the threads alive now, from Linux's process status; -1 if the file can't be opened or has
// no such line.
int threadsOfProcess()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, so a loop on atEnd() could stop before the first
    // line; readAll() reads until nothing more comes.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

// Order counts: the same outlines in another sequence are unequal.
bool samePaths(const std::vector<QPainterPath> &a, const std::vector<QPainterPath> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

class EdgeOutlinesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void uniformPictureGivesNoOutlineButStoresThresholds();
    void automaticThresholds_data();
    void automaticThresholds();
    void medianOfAPicture();
    void filterSetsTheKernel();
    void blackSquareGivesOneOuterOutline();
    void everyFormatIsTraced_data();
    void everyFormatIsTraced();
    void nullPictureGivesNothing();
    void outlinesBecomeItems();
    void noisyPictureUsesBoundedWorkers();

    void dialogReadsTheStoredValues();
    void higherFollowsLower();
    void doneStoresAndCancelKeeps();
    void changesAskForARun();

private:
    // Shared by the tests for as long as the test object lives. Each test builds its own handler
    // on it, so drawnItems starts empty.
    QGraphicsScene picture{0, 0, 1000, 1000};
};

// Qt Test calls this before each test function and again before each data row, so no row sees what
// an earlier one stored.
void EdgeOutlinesTest::init()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->clear();
}

void EdgeOutlinesTest::uniformPictureGivesNoOutlineButStoresThresholds()
{
    DXFSceneHandler handler(&picture);
    // The three zeros are not what ends up stored: in automatic mode the filter becomes 5 and the
    // thresholds follow from the median of 100. They are stored even though no outline was found.
    QCOMPARE(handler.addEdgeOutlines(uniform(100), true, 0, 0, 0), 0);
    QVERIFY(handler.drawnItems.isEmpty());
    QCOMPARE(storedInt(AutoDXF::filterKey), 5);
    QCOMPARE(storedInt(AutoDXF::lowerKey), 10);
    QCOMPARE(storedInt(AutoDXF::higherKey), 190);
}

// The rows fit a lower threshold of a tenth of the median, fraction cut off, and a higher one of
// 1.9 times the median, capped at 255. So 150 gives 15 and 285, capped to 255, and 255 gives 25.5,
// cut to 25.
void EdgeOutlinesTest::automaticThresholds_data()
{
    QTest::addColumn<double>("median");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("higher");
    QTest::newRow("100") << 100.0 << 10 << 190;
    QTest::newRow("150") << 150.0 << 15 << 255;
    QTest::newRow("0") << 0.0 << 0 << 0;
    QTest::newRow("255") << 255.0 << 25 << 255;
}

void EdgeOutlinesTest::automaticThresholds()
{
    QFETCH(double, median);
    QFETCH(int, lower);
    QFETCH(int, higher);
    const EdgeOutlineExtractor::Thresholds chosen = EdgeOutlineExtractor::automaticThresholds(median);
    QCOMPARE(chosen.lower, lower);
    QCOMPARE(chosen.higher, higher);
}

void EdgeOutlinesTest::medianOfAPicture()
{
    // 60 % of the pixels at 150, the rest darker and lighter: the median is 150.
    QImage picture = uniform(150, QSize(10, 10));
    // Makes 20 pixels of 20, 60 of 150 and 20 of 240. Their mean is 142, so an average in place of
    // the median would fail.
    for (int x = 0; x < 10; ++x) {
        picture.setPixelColor(x, 0, QColor(20, 20, 20));
        picture.setPixelColor(x, 1, QColor(20, 20, 20));
        picture.setPixelColor(x, 9, QColor(240, 240, 240));
        picture.setPixelColor(x, 8, QColor(240, 240, 240));
    }
    const cv::Mat grey = EdgeOutlineExtractor::greyOf(picture);
    QCOMPARE(EdgeOutlineExtractor::medianValue(grey), 150.0);
    // An empty matrix has no middle value and yields 0, for which the automatic thresholds are
    // both 0.
    QCOMPARE(EdgeOutlineExtractor::medianValue(cv::Mat()), 0.0);
    // Even count: the upper middle of 0, 0, 10, 10 is 10.
    const cv::Mat four = (cv::Mat_<uchar>(2, 2) << 0, 10, 0, 10);
    QCOMPARE(EdgeOutlineExtractor::medianValue(four), 10.0);
}

void EdgeOutlinesTest::filterSetsTheKernel()
{
    QImage picture = blackSquare();
    const cv::Mat grey = EdgeOutlineExtractor::greyOf(picture);
    cv::Mat blurred;
    // Filter 10 stands for a kernel of 2 × 10 + 1 = 21 pixels; the formula keeps the size odd, as
    // GaussianBlur requires. With sigma 0 OpenCV derives the spread from the kernel size.
    cv::GaussianBlur(grey, blurred, cv::Size(21, 21), 0);
    cv::Mat expected;
    // Aperture 3 and the exact gradient length (the last argument) must match the extractor's own
    // call, because the maps are compared pixel by pixel.
    cv::Canny(blurred, expected, 20, 60, 3, true);
    const cv::Mat edges = EdgeOutlineExtractor::manualEdgeMap(grey, 10, 20, 60);
    QCOMPARE(cv::countNonZero(edges != expected), 0);
    // A 3 × 3 kernel gives other edges: the filter is really used.
    const cv::Mat sharp = EdgeOutlineExtractor::manualEdgeMap(grey, 1, 20, 60);
    QVERIFY(cv::countNonZero(sharp != expected) > 0);
}

void EdgeOutlinesTest::blackSquareGivesOneOuterOutline()
{
    EdgeOutlineExtractor extractor;
    extractor.extractOutlines(blackSquare(), 1, 50, 150);
    QVERIFY(!extractor.paths().empty());
    // The square's edge line, traced on its outer side and around its hole; nothing else.
    QVERIFY(extractor.paths().size() <= 2);
    for (const QPainterPath &path : extractor.paths()) {
        const QRectF bounds = path.boundingRect();
        // The outline may stray a few pixels from the square's border but must enclose 41 to 78
        // across and 31 to 68 down, and stay within 37 to 82 and 27 to 72.
        QVERIFY2(bounds.contains(QRectF(41, 31, 37, 37)), qPrintable(QString::number(bounds.width())));
        QVERIFY(QRectF(37, 27, 45, 45).contains(bounds));
        // A side is about 40 pixels, so a path traced pixel by pixel has more than 144 elements;
        // one reduced to its corners would have a handful.
        QVERIFY(path.elementCount() > 4 * 36);
    }
}

void EdgeOutlinesTest::everyFormatIsTraced_data()
{
    QTest::addColumn<int>("format");
    // The format travels as int, a type Qt Test can store in a column without registration.
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    QTest::newRow("Grayscale8") << int(QImage::Format_Grayscale8);
    QTest::newRow("Indexed8") << int(QImage::Format_Indexed8);
}

void EdgeOutlinesTest::everyFormatIsTraced()
{
    QFETCH(int, format);
    const QImage rgb = blackSquare();
    QImage other = rgb.convertToFormat(QImage::Format(format));
    if (other.hasAlphaChannel()) {
        // Transparent corners: alpha is not part of the outline.
        for (int x = 0; x < 10; ++x)
            other.setPixelColor(x, 0, QColor(255, 255, 255, 0));
    }
    EdgeOutlineExtractor reference;
    // The reference starts from the already converted picture, not from the original square, so
    // any colour change made by the conversion affects both sides alike.
    reference.extractOutlines(other.convertToFormat(QImage::Format_RGB888), 1, 50, 150);
    EdgeOutlineExtractor extractor;
    extractor.extractOutlines(other, 1, 50, 150);
    QVERIFY(!extractor.paths().empty());
    QVERIFY(samePaths(extractor.paths(), reference.paths()));
}

void EdgeOutlinesTest::nullPictureGivesNothing()
{
    DXFSceneHandler handler(&picture);
    QCOMPARE(handler.addEdgeOutlines(QImage(), false, 1, 50, 150), 0);
    QVERIFY(handler.drawnItems.isEmpty());
}

void EdgeOutlinesTest::outlinesBecomeItems()
{
    DXFSceneHandler handler(&picture);
    EdgeOutlineExtractor extractor;
    extractor.extractOutlines(blackSquare(), 1, 50, 150);
    // The handler runs an extraction of its own with the same arguments. The items must then match
    // the paths one for one and in the same order.
    const int count = handler.addEdgeOutlines(blackSquare(), false, 1, 50, 150);
    QCOMPARE(count, int(extractor.paths().size()));
    QCOMPARE(handler.drawnItems.size(), count);
    for (int i = 0; i < count; ++i) {
        auto *outline = dynamic_cast<QDXFPolygonItem *>(handler.drawnItems.at(i));
        QVERIFY(outline);
        QCOMPARE(outline->outlinePath(), extractor.paths()[size_t(i)]);
        QVERIFY(!outline->isClosed());
        QVERIFY(!outline->rubberBandSegment());
        QCOMPARE(outline->pen().color(), handler.outlinePen.color());
    }
}

void EdgeOutlinesTest::noisyPictureUsesBoundedWorkers()
{
    cv::Mat pixels(3000, 4000, CV_8UC3);
    // A fixed seed gives the same noise, and so the same contours, on each run.
    cv::theRNG().state = 7;
    cv::randu(pixels, 0, 256);
    // This QImage constructor borrows the matrix's memory, with its row length passed in; copy()
    // gives the image pixels of its own.
    const QImage noise = QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step),
                                QImage::Format_RGB888)
                             .copy();
    // Taken after the noise is made and before the extraction, so threads already running don't
    // count against the limit.
    const int before = threadsOfProcess();
    EdgeOutlineExtractor extractor;
    // Blurred noise: a texture of some 10^4 contours (a thread each, once).
    extractor.extractOutlines(noise, 5, 20, 60);
    QVERIFY(extractor.paths().size() > 10000);
    // OpenCV's pool: at most one worker per core beside the threads there were.
    QVERIFY2(threadsOfProcess() <= before + QThread::idealThreadCount(),
             qPrintable(QStringLiteral("%1 threads before, %2 after")
                            .arg(before)
                            .arg(threadsOfProcess())));
}

void EdgeOutlinesTest::dialogReadsTheStoredValues()
{
    {
        // With an empty store the dialog falls back to automatic mode and filter 1, leaves the
        // filter label blank and disables the manual controls.
        AutoDXF fresh;
        QVERIFY(fresh.isAutoThresholding());
        QCOMPARE(fresh.filterValue(), 1);
        QVERIFY(fresh.findChild<QLabel *>(QStringLiteral("filterValue"))->text().isEmpty());
        QVERIFY(!fresh.findChild<QWidget *>(QStringLiteral("manualBox"))->isEnabled());
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Optical Edge Detection"));
        QCOMPARE(fresh.size(), QSize(400, 350));
    }
    AutoDXF::storeThresholds(4, 30, 90);
    {
        // The inner scope destroys the store, which writes out its changes, before the dialog is
        // built and reads them.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QLatin1String(AutoDXF::autoKey), false);
    }
    AutoDXF dialog;
    QVERIFY(!dialog.isAutoThresholding());
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("manualBox"))->isEnabled());
    QCOMPARE(dialog.filterValue(), 4);
    QCOMPARE(dialog.lowerThresholdValue(), 30);
    QCOMPARE(dialog.higherThresholdValue(), 90);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lowerThresholdValue"))->text(),
             QStringLiteral("30"));
    QCOMPARE(dialog.findChild<QSlider *>(QStringLiteral("higherThresholdSlider"))->minimum(), 30);
}

void EdgeOutlinesTest::higherFollowsLower()
{
    AutoDXF dialog;
    dialog.setThresholdValues(3, 50, 100);
    auto *lower = dialog.findChild<QSlider *>(QStringLiteral("lowerThresholdSlider"));
    // Raising the lower threshold from 50 to 200 lifts the higher slider's minimum with it. Its
    // value of 100 is then out of range and moves up to 200, which keeps lower ≤ higher.
    lower->setValue(200);
    auto *higher = dialog.findChild<QSlider *>(QStringLiteral("higherThresholdSlider"));
    QCOMPARE(higher->minimum(), 200);
    QCOMPARE(dialog.higherThresholdValue(), 200);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("higherThresholdValue"))->text(),
             QStringLiteral("200"));
}

void EdgeOutlinesTest::doneStoresAndCancelKeeps()
{
    AutoDXF::storeThresholds(5, 10, 190);
    {
        AutoDXF dialog;
        dialog.setThresholdValues(7, 40, 120);
        // click() runs the connected slots before it returns, so the result can be read without
        // exec().
        dialog.findChild<QPushButton *>(QStringLiteral("cancel_button"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(storedInt(AutoDXF::filterKey), 5);
    QCOMPARE(storedInt(AutoDXF::higherKey), 190);
    AutoDXF dialog;
    dialog.setThresholdValues(7, 40, 120);
    dialog.findChild<QPushButton *>(QStringLiteral("processButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedInt(AutoDXF::filterKey), 7);
    QCOMPARE(storedInt(AutoDXF::lowerKey), 40);
    QCOMPARE(storedInt(AutoDXF::higherKey), 120);
}

void EdgeOutlinesTest::changesAskForARun()
{
    AutoDXF dialog;
    QSignalSpy runs(&dialog, &AutoDXF::processReleased);
    dialog.setThresholdValues(2, 20, 40); // values alone do not run
    QCOMPARE(runs.count(), 0);
    auto *filter = dialog.findChild<QSlider *>(QStringLiteral("filterSlider"));
    filter->setSliderDown(true);
    // Letting the slider go emits sliderReleased, as a mouse release would. The run is asked for
    // although the value has not changed.
    filter->setSliderDown(false);
    QCOMPARE(runs.count(), 1);
    auto *automatic = dialog.findChild<QCheckBox *>(QStringLiteral("autoCheckBox"));
    // The store is empty, so the box starts ticked and this click turns automatic mode off. The
    // choice is stored at once, without the Done button.
    automatic->click();
    QCOMPARE(runs.count(), 2);
    QVERIFY(!dialog.isAutoThresholding());
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QLatin1String(AutoDXF::autoKey)).toBool(), false);
}

QTEST_MAIN(EdgeOutlinesTest)
#include "tst_edgeoutlines.moc"
