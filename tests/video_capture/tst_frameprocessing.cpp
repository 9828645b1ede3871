// Software contrast, brightness and mirror of live frames.

#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"
#include "Video/LiveFrameProcessing.h"

#include <QtTest>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

class FrameProcessingTest : public QObject
{
    Q_OBJECT

private slots:
    void contrastAndBrightness_data();
    void contrastAndBrightness();
    void halvesRoundToEven();
    void everyContrastRoundsLikeTheRule();
    void mirrorSwapsColumns();
    void vectorFormsGiveTheTable_data();
    void vectorFormsGiveTheTable();
    void processingChainOrder_data();
    void processingChainOrder();
    void fixedPointRemapIsOpenCvs_data();
    void fixedPointRemapIsOpenCvs();
    void denoiserTurnsBgrIntoRgb();
};

namespace {

cv::Mat rampFrame()
{
    cv::Mat frame(4, 64, CV_8UC3);
    for (int i = 0; i < int(frame.total() * 3); ++i)
        frame.data[i] = uchar(i % 256);
    return frame;
}

} // namespace

void FrameProcessingTest::contrastAndBrightness_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("alpha");

    QTest::newRow("neutral") << 100 << 0 << 1.0;
    QTest::newRow("half") << 50 << 0 << 0.5;
    QTest::newRow("230 doubles") << 230 << 0 << 2.0;
    QTest::newRow("offset 255") << 100 << 255 << 1.0;
    QTest::newRow("130 with offset 10") << 130 << 10 << 160.0 / 130.0;
    QTest::newRow("negative offset") << 100 << -40 << 1.0;
}

void FrameProcessingTest::contrastAndBrightness()
{
    QFETCH(int, contrast);
    QFETCH(int, offset);
    QFETCH(double, alpha);

    QCOMPARE(LiveFrameProcessing::contrastAlpha(contrast), alpha);
    const cv::Mat original = rampFrame();
    cv::Mat frame = original.clone();
    LiveFrameProcessing::applyContrastBrightness(frame, contrast, offset);
    for (int i = 0; i < int(frame.total() * 3); ++i) {
        const int expected = qBound(0, int(std::nearbyint(original.data[i] * alpha + offset)), 255);
        QCOMPARE(int(frame.data[i]), expected);
    }
    if (offset == 255)
        QCOMPARE(cv::countNonZero(frame.reshape(1) != 255), 0);
    if (contrast == 100 && offset == 0)
        QCOMPARE(cv::norm(frame, original, cv::NORM_INF), 0.0);
}

void FrameProcessingTest::halvesRoundToEven()
{
    cv::Mat frame(1, 4, CV_8UC3);
    const uchar values[12] = {200, 100, 2, 3, 5, 7, 255, 1, 0, 9, 11, 13};
    std::memcpy(frame.data, values, sizeof values);
    LiveFrameProcessing::applyContrastBrightness(frame, 50, 0);
    // Even values halve exactly; 1.5 -> 2, 2.5 -> 2, 3.5 -> 4, 127.5 -> 128, 0.5 -> 0.
    const uchar expected[12] = {100, 50, 1, 2, 2, 4, 128, 0, 0, 4, 6, 6};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int(frame.data[i]), int(expected[i]));
}

void FrameProcessingTest::everyContrastRoundsLikeTheRule()
{
    cv::Mat values(1, 256, CV_8UC3);
    for (int v = 0; v < 256; ++v)
        values.at<cv::Vec3b>(0, v) = cv::Vec3b(uchar(v), uchar(v), uchar(v));
    for (int contrast = 0; contrast <= 300; ++contrast) {
        for (const int offset : {-37, 0, 10, 99}) {
            cv::Mat frame = values.clone();
            LiveFrameProcessing::applyContrastBrightness(frame, contrast, offset);
            // alpha as the exact fraction contrast / 100 or (contrast + 30) / 130
            const int numerator = contrast <= 100 ? contrast : contrast + 30;
            const int denominator = contrast <= 100 ? 100 : 130;
            for (int v = 0; v < 256; ++v) {
                const int scaled = v * numerator + offset * denominator;
                int quotient = int(std::floor(double(scaled) / denominator));
                const int twiceRest = 2 * (scaled - quotient * denominator);
                if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
                    ++quotient;
                const int expected = qBound(0, quotient, 255);
                if (frame.at<cv::Vec3b>(0, v)[1] != expected)
                    QFAIL(qPrintable(QStringLiteral("contrast %1 offset %2 value %3: %4, not %5")
                                         .arg(contrast).arg(offset).arg(v)
                                         .arg(frame.at<cv::Vec3b>(0, v)[1]).arg(expected)));
            }
        }
    }
}

void FrameProcessingTest::mirrorSwapsColumns()
{
    const cv::Mat original = rampFrame();
    cv::Mat frame = original.clone();
    LiveFrameProcessing::mirrorHorizontally(frame);
    for (int y = 0; y < frame.rows; ++y)
        for (int x = 0; x < frame.cols; ++x)
            QCOMPARE(frame.at<cv::Vec3b>(y, x), original.at<cv::Vec3b>(y, frame.cols - 1 - x));
}

void FrameProcessingTest::vectorFormsGiveTheTable_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("mirror");
    // Rows shorter than a register, and 1..21 pixels leave every count of bytes (0..15) after
    // the last whole register; the long rows span several of the mirror's chunks.
    std::vector<int> widths;
    for (int width = 1; width <= 21; ++width)
        widths.push_back(width);
    // 22, 42, 43, 64: whole blocks of 21 pixels with and without pixels after them.
    widths.insert(widths.end(), {22, 42, 43, 64, 1283, 1290});
    for (const int width : widths) {
        QTest::addRow("width %d", width) << width << false;
        QTest::addRow("width %d, mirror", width) << width << true;
    }
}

// Each row, in whatever form its map takes, is the table lookup (mirrored when asked), for
// every contrast and offsets that are negative, saturating and out of range; nothing beyond
// the row is written.
void FrameProcessingTest::vectorFormsGiveTheTable()
{
    QFETCH(int, width);
    QFETCH(bool, mirror);
    using LiveFrameProcessing::ValueMap;
    const size_t bytes = size_t(width) * 3;
    constexpr size_t guard = 16;
    std::vector<uchar> source(bytes);
    cv::randu(cv::Mat(1, int(bytes), CV_8U, source.data()), 0, 256);
    std::vector<uchar> target(bytes + guard);
    int vectorSettings = 0;
    int settings = 0;
    for (int contrast = 0; contrast <= 300; ++contrast) {
        for (const int offset : {-1000, -256, -37, -1, 0, 10, 99, 255, 1000}) {
            const ValueMap map = LiveFrameProcessing::valueMap(contrast, offset);
            QCOMPARE(map.table, LiveFrameProcessing::contrastTable(contrast, offset));
            ++settings;
            if (map.form != ValueMap::Form::Table)
                ++vectorSettings;
            // mapRow, and the form's own path, which mapRow takes where it cannot shuffle bytes.
            for (const auto rowPass : {LiveFrameProcessing::mapRow, LiveFrameProcessing::mapRowByForm}) {
                std::fill(target.begin(), target.end(), uchar(0xa5));
                rowPass(source.data(), target.data(), width, &map, mirror);
                for (size_t i = 0; i < bytes; ++i) {
                    const size_t from = mirror ? (size_t(width) - 1 - i / 3) * 3 + i % 3 : i;
                    if (target[i] != map.table[source[from]])
                        QFAIL(qPrintable(QStringLiteral("contrast %1 offset %2 (form %3) byte %4: %5, not %6")
                                             .arg(contrast).arg(offset).arg(int(map.form)).arg(i)
                                             .arg(target[i]).arg(map.table[source[from]])));
                }
                QVERIFY(std::all_of(target.begin() + long(bytes), target.end(), [](uchar v) { return v == 0xa5; }));
            }
        }
    }
    // The vector forms are what runs: the live settings take them, and so do nearly all others.
    QCOMPARE(LiveFrameProcessing::valueMap(130, 10).form, ValueMap::Form::Linear);
    QCOMPARE(LiveFrameProcessing::valueMap(100, -37).form, ValueMap::Form::Add);
    QVERIFY2(vectorSettings > settings * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(vectorSettings).arg(settings)));
}

void FrameProcessingTest::processingChainOrder_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<int>("lens");
    // Lens correction off, through float maps (OpenCV's remap), and through the fixed-point
    // maps the capture controller builds (the row kernel).
    const char *lenses[] = {"no lens", "float maps", "fixed-point maps"};
    const std::pair<int, int> settings[] = {{100, 0}, {50, 10}, {130, -20}, {250, 37}, {100, -37}, {80, 5}};
    for (const bool mirror : {false, true})
        for (const auto &setting : settings)
            for (int lens = 0; lens < 3; ++lens)
                QTest::addRow("%d/%d%s, %s", setting.first, setting.second, mirror ? ", mirror" : "", lenses[lens])
                    << setting.first << setting.second << mirror << lens;
}

// The fused pass gives byte for byte what contrast (a table), then the mirror, then OpenCV's
// remap or a copy give one after another; the frame spans several row blocks and an odd
// width. Exact also with fixed-point maps: their weights are products of 32nds, which OpenCV's
// remap scales to 15 bits without rounding, so the row kernel's sums are its sums.
void FrameProcessingTest::processingChainOrder()
{
    QFETCH(int, contrast);
    QFETCH(int, offset);
    QFETCH(bool, mirror);
    QFETCH(int, lens);
    cv::Mat source(77, 45, CV_8UC3);
    cv::randu(source, cv::Scalar::all(0), cv::Scalar::all(256));
    UndistortMaps maps;
    maps.map1.create(source.size(), CV_32FC1);
    maps.map2.create(source.size(), CV_32FC1);
    for (int y = 0; y < source.rows; ++y)
        for (int x = 0; x < source.cols; ++x) {
            // Shrunk and shifted: the right and bottom edges sample from outside (black).
            maps.map1.at<float>(y, x) = float(x) * 0.9f + 1.5f + 0.03f * float(y);
            maps.map2.at<float>(y, x) = float(y) * 0.95f + 0.25f + 0.02f * float(x);
        }
    if (lens == 2) {
        cv::Mat fixedPositions, fractions;
        cv::convertMaps(maps.map1, maps.map2, fixedPositions, fractions, CV_16SC2);
        maps.map1 = fixedPositions;
        maps.map2 = fractions;
    }
    maps.width = source.cols;
    maps.height = source.rows;

    const LiveFrameProcessing::ValueTable table = LiveFrameProcessing::contrastTable(contrast, offset);
    cv::Mat expected;
    cv::LUT(source, cv::Mat(1, 256, CV_8U, const_cast<uchar *>(table.data())), expected);
    if (mirror)
        cv::flip(expected, expected, 1);
    if (lens != 0) {
        cv::Mat remapped;
        cv::remap(expected, remapped, maps.map1, maps.map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        expected = remapped;
    }

    const cv::Mat kept = source.clone();
    cv::Mat work(source.size(), CV_8UC3, cv::Scalar::all(3));
    cv::Mat output(source.size(), CV_8UC3, cv::Scalar::all(7));
    LiveFrameProcessing::processCaptureLayerFrame(source, work, output, contrast, offset, mirror,
                                                  lens != 0 ? &maps : nullptr);
    QCOMPARE(cv::norm(output, expected, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(source, kept, cv::NORM_INF), 0.0);
}

void FrameProcessingTest::fixedPointRemapIsOpenCvs_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maps");
    // 0: a lens undistortion as the capture controller builds it; 1: the same with a wider
    // corrected view, whose edges sample outside the frame; 2: random positions up to a few
    // pixels beyond every edge and random fractions, the bits above the ten ignored.
    for (const QSize &size : {QSize(64, 36), QSize(45, 77), QSize(3, 2), QSize(9, 5), QSize(11, 3)})
        for (int maps = 0; maps < 3; ++maps)
            QTest::addRow("%dx%d, maps %d", size.width(), size.height(), maps) << size << maps;
}

// The row kernel behind undistort gives OpenCV's bilinear remap with a black border, byte
// for byte, also from a source with padded rows and into a target with padded rows.
void FrameProcessingTest::fixedPointRemapIsOpenCvs()
{
    QFETCH(QSize, size);
    QFETCH(int, maps);
    const int width = size.width();
    const int height = size.height();
    cv::Mat padded(height + 2, width + 5, CV_8UC3);
    cv::randu(padded, cv::Scalar::all(0), cv::Scalar::all(256));
    const cv::Mat source = padded(cv::Rect(2, 1, width, height));

    UndistortMaps lensMaps;
    if (maps == 2) {
        lensMaps.map1.create(height, width, CV_16SC2);
        lensMaps.map2.create(height, width, CV_16UC1);
        cv::randu(lensMaps.map1, cv::Scalar::all(-4), cv::Scalar::all(std::max(width, height) + 4));
        cv::randu(lensMaps.map2, cv::Scalar::all(0), cv::Scalar::all(65536));
    } else {
        const double f = width * 0.8;
        const cv::Mat camera = (cv::Mat_<double>(3, 3) << f, 0, width / 2.0, 0, f, height / 2.0, 0, 0, 1);
        const cv::Mat distortion = (cv::Mat_<double>(1, 5) << -0.25, 0.06, 0.001, -0.002, 0);
        cv::Mat corrected = camera.clone();
        if (maps == 1) {
            corrected.at<double>(0, 0) *= 0.7;
            corrected.at<double>(1, 1) *= 0.7;
        }
        cv::initUndistortRectifyMap(camera, distortion, cv::Mat(), corrected, cv::Size(width, height), CV_16SC2,
                                    lensMaps.map1, lensMaps.map2);
    }
    lensMaps.width = width;
    lensMaps.height = height;

    cv::Mat expected;
    cv::remap(source, expected, lensMaps.map1, lensMaps.map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
              cv::Scalar::all(0));
    cv::Mat targetRows(height, width + 3, CV_8UC3, cv::Scalar::all(9));
    cv::Mat target = targetRows(cv::Rect(1, 0, width, height));
    LiveFrameProcessing::undistort(source, target, lensMaps);
    QCOMPARE(target.data, targetRows.data + 3);  // written in place, not reallocated
    QCOMPARE(cv::norm(target, expected, cv::NORM_INF), 0.0);
    // Nothing beside the target's rows is written.
    QCOMPARE(cv::norm(targetRows.col(0), cv::Mat(height, 1, CV_8UC3, cv::Scalar::all(9)), cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(targetRows.colRange(width + 1, width + 3),
                      cv::Mat(height, 2, CV_8UC3, cv::Scalar::all(9)), cv::NORM_INF), 0.0);
}

void FrameProcessingTest::denoiserTurnsBgrIntoRgb()
{
    RandomizedRedundantDXTDenoise denoiser(cv::Size(2, 1));
    cv::Mat picture(1, 2, CV_8UC3, cv::Scalar(10, 20, 30));
    denoiser.colorDenoise(picture, 5.0f);
    QCOMPARE(picture.at<cv::Vec3b>(0, 1), cv::Vec3b(30, 20, 10));

    cv::Mat grey(1, 2, CV_8UC1, cv::Scalar(9));
    denoiser.colorDenoise(grey, 5.0f);
    QCOMPARE(int(grey.at<uchar>(0, 0)), 9);
}

int runFrameProcessingTests(int argc, char **argv)
{
    FrameProcessingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frameprocessing.moc"
