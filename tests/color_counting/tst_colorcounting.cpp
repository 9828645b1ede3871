// The counting routine on generated pictures and masks.
#include "Measurements/Items/ColorObjectCounting.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <numeric>

using namespace ColorObjectCounting;

// Lets addColumn and QFETCH carry the enum as a test value. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QImage::Format)

namespace {

// In OpenCV's scale this is hue 120, saturation 255 and value 100. The value lies below the limit
// of 128 in darkObjects, while white, at 255, lies above it.
const QColor darkBlue(0, 0, 100);
// Dark objects on white in any format, grey ones included: only the value selects.
const SegmentationValues darkObjects(0, 179, 0, 255, 0, 128, 2, 50);

// 101 pixels wide, so that a 24-bit row has a padding byte; five dark blue discs of
// radius 30 in a column, drawn without smoothing so every pixel is white or blue.
QImage discPicture()
{
    QImage picture(101, 360, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The default pen would draw a black outline, which discBounds() would not recognise as part
    // of the disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkBlue);
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QPoint(50, 40 + 70 * i), 30, 30);
    return picture;
}

// The pixels of disc i, found by looking at them.
QRectF discBounds(const QImage &picture, int i)
{
    // Measures the drawn pixels, so the expected boxes do not depend on how the painter rounds an
    // ellipse. Disc i has its centre at row 40 + 70 * i and is searched in the 70 rows from 70 * i
    // on.
    QRect bounds;
    for (int y = 70 * i; y < 70 * i + 70 && y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == darkBlue)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(bounds);
}

// The square starts at (20, 20), so sides below 40 leave a white margin all round.
QImage filledSquare(int side)
{
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(QRect(20, 20, side, side), darkBlue);
    return picture;
}

cv::Mat maskWithSquare(int side)
{
    cv::Mat mask = cv::Mat::zeros(450, 450, CV_8UC1);
    // Centred, so that the border stays out of reach: a side of 201 starts at 124, more than the
    // largest radius used here, 100.
    const int origin = (450 - side) / 2;
    mask(cv::Rect(origin, origin, side, side)).setTo(255);
    return mask;
}

} // namespace

// The tests share no state; each one builds its pictures or masks from the helpers above. Most go
// through countObjectsByColor(), while overlap removal, opening and picture conversion are also
// tested on their own.
class ColorCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void uniformPictureInRangeIsOneBox();
    void areaMustExceedMinimum_data();
    void areaMustExceedMinimum();
    void overlapAboveHalfDropsTheSmaller_data();
    void overlapAboveHalfDropsTheSmaller();
    void nestedBoxDroppedAndContourOrderKept();
    void crowdedBoxesFollowThePlainRule();
    void openingRadius();
    void lowerBoundAboveUpperSelectsNothing();
    void everyPictureFormatCountsTheSame_data();
    void everyPictureFormatCountsTheSame();
    void imageToMatGivesBlueGreenRed();
    void automaticModeFindsTheColouredObjects();
    void nullPictureGivesNothing();
};

// The box covers whole pixels, 50 by 40, up to the picture's border. With the full colour ranges
// and a minimum area of 0, nothing else can reduce it.
void ColorCountingTest::uniformPictureInRangeIsOneBox()
{
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(darkBlue);
    const QList<QRectF> boxes = countObjectsByColor(picture, SegmentationValues(0, 179, 0, 255, 0, 255, 0, 0), 0);
    QCOMPARE(boxes, QList<QRectF>{QRectF(0, 0, 50, 40)});
}

void ColorCountingTest::areaMustExceedMinimum_data()
{
    QTest::addColumn<int>("minimumArea");
    QTest::addColumn<int>("count");
    // An 11 × 11 square has the contour area 10 × 10.
    QTest::newRow("area equals the minimum") << 100 << 0;
    // The comparison is strict: 100 > 99 keeps the square, 100 > 100 does not.
    QTest::newRow("area one above the minimum") << 99 << 1;
}

// The contour runs through the centres of the edge pixels, so its area is 10 × 10, while the
// returned box counts the pixels and is 11 × 11.
void ColorCountingTest::areaMustExceedMinimum()
{
    QFETCH(int, minimumArea);
    QFETCH(int, count);
    const SegmentationValues values(0, 179, 0, 255, 0, 128, 0, minimumArea);
    const QList<QRectF> boxes = countObjectsByColor(filledSquare(11), values, 0);
    QCOMPARE(boxes.size(), count);
    if (count)
        QCOMPARE(boxes.first(), QRectF(20, 20, 11, 11));
}

// Two boxes of 10 × 10: moved by 5 they share 50 of 100, exactly 0.5, and both stay. Moved by 4
// they share 60, and 0.6 is over the threshold.
void ColorCountingTest::overlapAboveHalfDropsTheSmaller_data()
{
    QTest::addColumn<int>("secondLeft");
    QTest::addColumn<int>("kept");
    QTest::newRow("exactly half") << 5 << 2;
    QTest::newRow("just over half") << 4 << 1;
    QTest::newRow("apart") << 20 << 2;
}

void ColorCountingTest::overlapAboveHalfDropsTheSmaller()
{
    QFETCH(int, secondLeft);
    QFETCH(int, kept);
    const std::vector<cv::Rect> boxes{cv::Rect(0, 0, 10, 10), cv::Rect(secondLeft, 0, 10, 10)};
    const std::vector<cv::Rect> result = suppressOverlaps(boxes, overlapThreshold);
    QCOMPARE(int(result.size()), kept);
    // Of two equal boxes the later one goes.
    QVERIFY(result.front() == boxes.front());
}

// The nested box shares all of its own area with the large one, a ratio of 1 against the smaller
// box. It comes earlier in the list, so it is dropped only if boxes are compared by size and not
// by position.
void ColorCountingTest::nestedBoxDroppedAndContourOrderKept()
{
    const cv::Rect apart(200, 0, 20, 20);
    const cv::Rect nested(50, 50, 10, 10);
    const cv::Rect large(0, 0, 100, 100);
    const std::vector<cv::Rect> result = suppressOverlaps({apart, nested, large}, overlapThreshold);
    QCOMPARE(int(result.size()), 2);
    QVERIFY(result[0] == apart); // the given order, not the larger first
    QVERIFY(result[1] == large);
    QVERIFY(suppressOverlaps({}, overlapThreshold).empty());
}

// The plain rule, every box against every later one in the area order, on random crowded
// boxes: the suppression must keep exactly what it keeps.
void ColorCountingTest::crowdedBoxesFollowThePlainRule()
{
    // A fixed seed, so a failure can be repeated with the same boxes.
    QRandomGenerator random(52);
    std::vector<cv::Rect> boxes;
    for (int i = 0; i < 400; ++i)
        boxes.emplace_back(random.bounded(300), random.bounded(300), 1 + random.bounded(40), 1 + random.bounded(40));
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The sort has to be stable: of boxes with equal area the earlier one must stay ahead, because
    // the later one is the one to go.
    std::stable_sort(order.begin(), order.end(),
                     [&boxes](size_t a, size_t b) { return boxes[a].area() > boxes[b].area(); });
    std::vector<bool> kept(boxes.size(), true);
    for (size_t a = 0; a < order.size(); ++a) {
        // A box already dropped takes no others with it. Without this, a box overlapping only a
        // dropped one would be lost too.
        if (!kept[order[a]])
            continue;
        for (size_t b = a + 1; b < order.size(); ++b) {
            const cv::Rect overlap = boxes[order[a]] & boxes[order[b]];
            const int smaller = std::min(boxes[order[a]].area(), boxes[order[b]].area());
            if (double(overlap.area()) / smaller > overlapThreshold)
                kept[order[b]] = false;
        }
    }
    // Collected in the order given, not by area, as suppressOverlaps() is expected to return them.
    std::vector<cv::Rect> expected;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (kept[i])
            expected.push_back(boxes[i]);
    }
    // Makes sure the random boxes test something: many must be dropped and many kept.
    QVERIFY(expected.size() > 50 && expected.size() < 350);
    QVERIFY(suppressOverlaps(boxes, overlapThreshold) == expected);
}

void ColorCountingTest::openingRadius()
{
    // A square of 40 and a single pixel apart from it. Radius 0 must change nothing; radius 1, a 3
    // × 3 square, removes the pixel and gives the square back whole, corners included.
    cv::Mat specks = maskWithSquare(40);
    specks.at<uchar>(5, 5) = 255;
    const cv::Mat unchanged = openMask(specks, 0);
    QCOMPARE(cv::countNonZero(unchanged != specks), 0);
    const cv::Mat cleaned = openMask(specks, 1);
    QCOMPARE(int(cleaned.at<uchar>(5, 5)), 0);
    QCOMPARE(cv::countNonZero(cleaned), 40 * 40);

    // Radius 100 is a 201 × 201 square: a square of that size survives, one pixel less
    // does not.
    QCOMPARE(cv::countNonZero(openMask(maskWithSquare(201), 100)), 201 * 201);
    // One pixel too small, so the erosion leaves nothing from which the square could grow back.
    QCOMPARE(cv::countNonZero(openMask(maskWithSquare(200), 100)), 0);
}

// The pixels have value 100 and hue 120. Value 100 is within the upper bound 100 but below the
// lower bound 200; hue 120 is neither at least 150 nor at most 100. Crossed bounds give an empty
// result and no error.
void ColorCountingTest::lowerBoundAboveUpperSelectsNothing()
{
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(darkBlue);
    QVERIFY(countObjectsByColor(picture, SegmentationValues(0, 179, 0, 255, 200, 100, 0, 0), 0).isEmpty());
    QVERIFY(countObjectsByColor(picture, SegmentationValues(150, 100, 0, 255, 0, 255, 0, 0), 0).isEmpty());
}

void ColorCountingTest::everyPictureFormatCountsTheSame_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    QTest::newRow("RGB888, padded rows") << QImage::Format_RGB888;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("Indexed8") << QImage::Format_Indexed8;
    QTest::newRow("Grayscale8") << QImage::Format_Grayscale8;
    QTest::newRow("RGBA8888") << QImage::Format_RGBA8888;
}

void ColorCountingTest::everyPictureFormatCountsTheSame()
{
    QFETCH(QImage::Format, format);
    const QImage original = discPicture();
    QList<QRectF> expected;
    for (int i = 0; i < 5; ++i)
        expected.prepend(discBounds(original, i)); // the search starts at the bottom
    // The source picture is checked first, so a failure further down points to the format.
    QCOMPARE(countObjectsByColor(original, darkObjects, 0), expected);

    const QImage picture = original.convertToFormat(format);
    QCOMPARE(picture.format(), format);
    // A deep copy to compare with: the count must not write into the caller's pixels, even where
    // it could work on them directly.
    const QImage untouched = picture.copy();
    QCOMPARE(countObjectsByColor(picture, darkObjects, 0), expected);
    QCOMPARE(picture.sizeInBytes(), untouched.sizeInBytes());
    QVERIFY(memcmp(picture.constBits(), untouched.constBits(), size_t(picture.sizeInBytes())) == 0);
}

// OpenCV addresses row, then column, and stores blue first, so (10, 20, 30) becomes (30, 20, 10).
// The last pixel of the last row is wrong as soon as the padding is ignored: a row has 303 bytes
// of pixels but takes up 304.
void ColorCountingTest::imageToMatGivesBlueGreenRed()
{
    QImage picture(101, 3, QImage::Format_RGB888);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(100, 2, QColor(200, 100, 50));
    const cv::Mat bgr = imageToMat(picture);
    QCOMPARE(bgr.type(), CV_8UC3);
    QCOMPARE(bgr.cols, 101);
    QVERIFY(bgr.at<cv::Vec3b>(1, 50) == cv::Vec3b(30, 20, 10));
    QVERIFY(bgr.at<cv::Vec3b>(2, 100) == cv::Vec3b(50, 100, 200));
    // The source must keep its order of red, green and blue.
    QCOMPARE(picture.pixelColor(100, 2), QColor(200, 100, 50));
    QVERIFY(imageToMat(QImage()).empty());
    QCOMPARE(imageToMat(picture.convertToFormat(QImage::Format_Indexed8)).type(), CV_8UC3);
}

void ColorCountingTest::automaticModeFindsTheColouredObjects()
{
    // Taken literally, bounds of 0 would select only black. Five boxes therefore mean that the
    // range came from the picture itself.
    const QList<QRectF> boxes = countObjectsByColor(discPicture(), SegmentationValues(0, 0, 0, 0, 0, 0, 2, 50),
                                                    automaticMode);
    QCOMPARE(boxes.size(), 5);
    // Without coloured pixels all of them decide: a white picture is one white object.
    QImage white(30, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(countObjectsByColor(white, SegmentationValues(), automaticMode), QList<QRectF>{QRectF(0, 0, 30, 20)});
}

// Both modes are tried, since the automatic one has to look at the pixels before it can choose a
// range.
void ColorCountingTest::nullPictureGivesNothing()
{
    QVERIFY(countObjectsByColor(QImage(), darkObjects, 0).isEmpty());
    QVERIFY(countObjectsByColor(QImage(), darkObjects, automaticMode).isEmpty());
}

QTEST_MAIN(ColorCountingTest)
#include "tst_colorcounting.moc"
