/*
 * Checks the picture comparison and its single steps against synthetic pictures and masks whose
 * right answer can be worked out by hand. Whole comparisons run on a shared textured pair that
 * differs in one known patch; the red frames drawn into the results are then read back from the
 * pixels and held against that patch. The steps for hole filling, masking, histogram matching,
 * contrast stretching and similarity are each called directly on small matrices. The comparison
 * rewrites the pictures it is given, so the tests hand it copies whenever they need the originals
 * afterwards.
 */
#include "Imaging/CameraCalibration.h"
#include "Imaging/ImageComparison.h"
#include "Imaging/ImageEditing.h"

#include "FocusSeries.h"
#include "ImagingFixtures.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

// Builds the textured pair on the first call and hands out the same one afterwards, so the tests
// share the cost. Copying a cv::Mat out of it copies only the header; a test that passes a matrix
// on for writing has to clone it first.
const ImagingFixtures::DifferencePair &pair()
{
    static const ImagingFixtures::DifferencePair fixture = ImagingFixtures::differencePair();
    return fixture;
}

// Takes a matrix in B,G,R order, as OpenCV keeps it, and goes through the RGB888 picture that
// Mat2QImage yields before changing to the wanted format.
QImage asImage(const cv::Mat &bgr, QImage::Format format)
{
    return ImageEditing::Mat2QImage(bgr).convertToFormat(format);
}

// OpenCV draws a line of thickness 3 two pixels either side of the box's edge.
constexpr int frameReach = 2;

// The red frames in a picture as the boxes they were drawn around; empty when some red
// pixel is not part of a whole frame of thickness 3.
std::vector<cv::Rect> redFrames(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    cv::Mat red(rgb.height(), rgb.width(), CV_8UC1, cv::Scalar(0));
    for (int y = 0; y < rgb.height(); ++y) {
        // Each row is fetched through constScanLine because QImage pads rows to four bytes, so
        // rows need not follow each other directly in memory.
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            if (line[3 * x] == 255 && line[3 * x + 1] == 0 && line[3 * x + 2] == 0)
                red.at<uchar>(y, x) = 255;
    }
    std::vector<std::vector<cv::Point>> outlines;
    // The external mode returns just the outer outline of each red shape, so a frame counts once
    // although its inner edge is an outline too.
    cv::findContours(red.clone(), outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::Rect> boxes;
    cv::Mat frames(red.size(), CV_8UC1, cv::Scalar(0));
    for (const auto &outline : outlines) {
        const cv::Rect outer = cv::boundingRect(outline);
        // Undoes the reach of the thick line. An outer rectangle of 24 x 14 at (8, 8) comes from a
        // box of 20 x 10 at (10, 10).
        const cv::Rect box(outer.x + frameReach, outer.y + frameReach, outer.width - 2 * frameReach,
                           outer.height - 2 * frameReach);
        // Redraws the frame from the derived box with the same thickness. If the guess is right
        // the redrawn pixels match the red ones exactly; a filled red blob or two frames that
        // touch leave a difference and are caught below.
        cv::rectangle(frames, box, cv::Scalar(255), 3, cv::LINE_8);
        boxes.push_back(box);
    }
    if (cv::countNonZero(frames != red) != 0)
        return {};
    return boxes;
}

// Compares the four edges one by one instead of the overlap, so a frame that is far too large
// fails even though it contains the patch. The tolerance is in pixels and is inclusive.
bool covers(const cv::Rect &box, const cv::Rect &patch, int tolerance)
{
    return std::abs(box.x - patch.x) <= tolerance && std::abs(box.y - patch.y) <= tolerance
           && std::abs(box.br().x - patch.br().x) <= tolerance && std::abs(box.br().y - patch.br().y) <= tolerance;
}

// A smooth picture without corners: blue rises from left to right, green from top to bottom, red
// stays at 128. At width 400 the last column holds 399 * 255 / 400 = 254, so the values fit a
// byte.
cv::Mat gradient(cv::Size size)
{
    cv::Mat picture(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 255 / size.width), uchar(y * 255 / size.height), 128);
    return picture;
}

cv::Mat noise(cv::Size size)
{
    cv::Mat picture(size, CV_8UC3);
    // The fixed seed gives the same noise on each run, which keeps the expected result code
    // repeatable. The upper bound of the uniform fill is exclusive, so 256 lets the value 255
    // occur.
    cv::RNG rng(3);
    rng.fill(picture, cv::RNG::UNIFORM, cv::Scalar::all(0), cv::Scalar::all(256));
    return picture;
}

cv::Mat blankMask()
{
    return cv::Mat(200, 200, CV_8UC1, cv::Scalar(0));
}

// Marks two plain grey pictures with the given mask and counts the frames found in them. Grey 128
// holds no pure red, so any red comes from the marking. The result is -1 when the two pictures do
// not carry the same boxes, which no test expects; found receives the return value of
// markDifferences.
int framesDrawn(const cv::Mat &mask, bool *found = nullptr)
{
    cv::Mat first(mask.size(), CV_8UC3, cv::Scalar::all(128));
    cv::Mat second = first.clone();
    const bool result = ImageComparison::markDifferences(first, second, mask);
    if (found)
        *found = result;
    const std::vector<cv::Rect> inFirst = redFrames(ImageEditing::Mat2QImage(first));
    const std::vector<cv::Rect> inSecond = redFrames(ImageEditing::Mat2QImage(second));
    return inFirst == inSecond ? int(inFirst.size()) : -1;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row, so the two names must stay in step.
class ImagingCompareTest : public QObject
{
    Q_OBJECT

private slots:
    void texturePairMarksThePatch_data();
    void texturePairMarksThePatch();
    void mixedFormatsCompareAsTwoColourPictures();
    void unmarkedResultsLeaveBothPictures_data();
    void unmarkedResultsLeaveBothPictures();

    void smallRegionsAreNotFramed();
    void frameNeedsAreaAboveTen_data();
    void frameNeedsAreaAboveTen();
    void emptyMaskHasNoRegion();
    void enclosedHolesAreFilled_data();
    void enclosedHolesAreFilled();
    void maskUnalignedAreaBlackensWhatTheWarpLeftEmpty();
    void matchHistogramsMapsOntoTheReference();
    void matchHistogramsOfSingleValuedReference();
    void stretchContrastIsTheRulerStretch_data();
    void stretchContrastIsTheRulerStretch();
    void similarityOfIdenticalPicturesIsFlat();
    void differenceMaskReportsFailedSteps();
};

void ImagingCompareTest::texturePairMarksThePatch_data()
{
    QTest::addColumn<int>("firstFormat");
    QTest::addColumn<int>("secondFormat");
    QTest::addColumn<bool>("smallSecond");

    // Formats travel as int, a type the test table already knows, and are cast back to
    // QImage::Format after fetching.
    QTest::newRow("RGB888 pair") << int(QImage::Format_RGB888) << int(QImage::Format_RGB888) << false;
    QTest::newRow("RGB32 pair") << int(QImage::Format_RGB32) << int(QImage::Format_RGB32) << false;
    QTest::newRow("RGB32 with RGB888") << int(QImage::Format_RGB32) << int(QImage::Format_RGB888) << false;
    QTest::newRow("second at 400 x 300") << int(QImage::Format_RGB888) << int(QImage::Format_RGB888) << true;
}

// Runs the whole comparison and checks what it leaves in its arguments: both pictures come back as
// RGB888, at the size of the first, each with a single frame around the patch.
void ImagingCompareTest::texturePairMarksThePatch()
{
    QFETCH(int, firstFormat);
    QFETCH(int, secondFormat);
    QFETCH(bool, smallSecond);

    cv::Mat firstMatrix = pair().first, secondMatrix = pair().second;
    cv::Rect patch = pair().patch;
    if (smallSecond) {
        // The scene taken at 400 x 300; the first picture is its view enlarged to 800 x 600.
        const ImagingFixtures::DifferencePair small = ImagingFixtures::differencePair({400, 300}, 2);
        firstMatrix = cv::Mat();
        cv::resize(small.first, firstMatrix, cv::Size(800, 600), 0, 0, cv::INTER_LINEAR);
        secondMatrix = small.second;
        // The patch is known in the coordinates of the small scene, while the frame is drawn at
        // 800 x 600. Both position and size double: a patch at (50, 40) is looked for at (100,
        // 80).
        patch = cv::Rect(small.patch.x * 2, small.patch.y * 2, small.patch.width * 2, small.patch.height * 2);
    }
    QImage first = asImage(firstMatrix, QImage::Format(firstFormat));
    QImage second = asImage(secondMatrix, QImage::Format(secondFormat));

    QCOMPARE(ImageComparison::compareImages(first, second), 0);
    QCOMPARE(first.format(), QImage::Format_RGB888);
    QCOMPARE(second.format(), QImage::Format_RGB888);
    QCOMPARE(first.size(), QSize(800, 600));
    QCOMPARE(second.size(), QSize(800, 600));
    for (const QImage &marked : {first, second}) {
        const std::vector<cv::Rect> frames = redFrames(marked);
        QCOMPARE(int(frames.size()), 1);
        // Six pixels of play per edge, since alignment and the growing of difference regions need
        // not end exactly on the border of the patch.
        QVERIFY2(covers(frames[0], patch, 6),
                 qPrintable(QString("frame %1,%2 %3x%4").arg(frames[0].x).arg(frames[0].y).arg(frames[0].width)
                                .arg(frames[0].height)));
    }
}

// Compares the same scene twice, once as two RGB888 pictures and once with an RGB32 first picture.
// The frames must agree exactly, the remaining pixels just on average.
void ImagingCompareTest::mixedFormatsCompareAsTwoColourPictures()
{
    QImage firstRgb = asImage(pair().first, QImage::Format_RGB888);
    QImage secondRgb = asImage(pair().second, QImage::Format_RGB888);
    QImage first32 = asImage(pair().first, QImage::Format_RGB32);
    // This copy must be taken before the first comparison, which draws into secondRgb. QImage
    // shares pixels until one side is written, so secondMixed keeps the unmarked picture.
    QImage secondMixed = secondRgb;
    QCOMPARE(ImageComparison::compareImages(firstRgb, secondRgb), 0);
    QCOMPARE(ImageComparison::compareImages(first32, secondMixed), 0);
    QCOMPARE(redFrames(first32), redFrames(firstRgb));
    QCOMPARE(redFrames(secondMixed), redFrames(secondRgb));
    // The feature matcher builds randomised trees, so the warps may differ by a rounding.
    const auto meanDifference = [](const QImage &a, const QImage &b) {
        cv::Mat difference;
        cv::absdiff(ImageEditing::QImage2Mat(a, true), ImageEditing::QImage2Mat(b, true), difference);
        return cv::mean(difference);
    };
    for (const cv::Scalar &difference : {meanDifference(first32, firstRgb), meanDifference(secondMixed, secondRgb)})
        for (int channel = 0; channel < 3; ++channel)
            QVERIFY2(difference[channel] < 0.5, qPrintable(QString::number(difference[channel])));
}

// Lists the result codes other than 0 together with pictures that lead to them: 3 for identical
// pictures, 1 for noise against a smooth gradient, 4 when either picture is null.
void ImagingCompareTest::unmarkedResultsLeaveBothPictures_data()
{
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");
    QTest::addColumn<int>("expected");

    const QImage texture = asImage(pair().first, QImage::Format_RGB32);
    QTest::newRow("identical pictures") << texture << texture << 3;
    QTest::newRow("noise against a gradient") << asImage(noise({400, 300}), QImage::Format_RGB888)
                                              << asImage(gradient({400, 300}), QImage::Format_RGB888) << 1;
    QTest::newRow("empty first") << QImage() << texture << 4;
    QTest::newRow("empty second") << texture << QImage() << 4;
}

void ImagingCompareTest::unmarkedResultsLeaveBothPictures()
{
    QFETCH(QImage, first);
    QFETCH(QImage, second);
    QFETCH(int, expected);

    // Deep copies go into the comparison so that the fetched originals remain to compare with. Any
    // conversion, scaling or drawing on these paths would show up as a difference.
    QImage firstCopy = first.copy();
    QImage secondCopy = second.copy();
    QCOMPARE(ImageComparison::compareImages(firstCopy, secondCopy), expected);
    QCOMPARE(firstCopy, first);
    QCOMPARE(secondCopy, second);
}

// Regions may exist without being worth a frame. The mask holds a single pixel, a 3 x 3 square and
// a 2 x 11 bar; their outlines run through pixel centres, giving areas 0, 2 x 2 = 4 and 1 x 10 =
// 10.
void ImagingCompareTest::smallRegionsAreNotFramed()
{
    cv::Mat mask = blankMask();
    mask.at<uchar>(20, 20) = 255;
    cv::rectangle(mask, cv::Rect(50, 50, 3, 3), cv::Scalar(255), cv::FILLED);   // area 4
    cv::rectangle(mask, cv::Rect(100, 100, 2, 11), cv::Scalar(255), cv::FILLED); // area 10
    bool found = false;
    QCOMPARE(framesDrawn(mask, &found), 0);
    // found is true although nothing was framed: it reports that the mask had regions, not that
    // any was large enough.
    QVERIFY(found);
}

void ImagingCompareTest::frameNeedsAreaAboveTen_data()
{
    QTest::addColumn<QVector<QPoint>>("corners");
    QTest::addColumn<double>("area");
    QTest::addColumn<int>("frames");

    // Outlines run through pixel centres: two columns of eleven rows enclose 1 x 10.
    QTest::newRow("exactly 10") << QVector<QPoint>{{60, 60}, {60, 70}, {61, 70}, {61, 60}} << 10.0 << 0;
    // Two columns of twelve rows less one corner pixel: 1 x 11 less half a pixel.
    QTest::newRow("10.5") << QVector<QPoint>{{60, 60}, {60, 71}, {61, 70}, {61, 60}} << 10.5 << 1;
}

// Checks the limit from both sides. The mask is measured first with findContours and contourArea,
// so a change in how the polygon is rasterised fails there and is not mistaken for a change of the
// limit.
void ImagingCompareTest::frameNeedsAreaAboveTen()
{
    QFETCH(QVector<QPoint>, corners);
    QFETCH(double, area);
    QFETCH(int, frames);

    cv::Mat mask = blankMask();
    std::vector<cv::Point> polygon;
    for (const QPoint &corner : corners)
        polygon.emplace_back(corner.x(), corner.y());
    cv::fillConvexPoly(mask, polygon, cv::Scalar(255), cv::LINE_8);
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(mask.clone(), outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    QCOMPARE(int(outlines.size()), 1);
    QCOMPARE(cv::contourArea(outlines[0]), area);

    QCOMPARE(framesDrawn(mask), frames);
}

void ImagingCompareTest::emptyMaskHasNoRegion()
{
    // Starts as true, the opposite of the expected value, so the test notices if the flag is not
    // written.
    bool found = true;
    QCOMPARE(framesDrawn(blankMask(), &found), 0);
    QVERIFY(!found);
}

void ImagingCompareTest::enclosedHolesAreFilled_data()
{
    QTest::addColumn<QPoint>("centre");

    QTest::newRow("ring inside the picture") << QPoint(100, 100);
    // The inner circle of radius 20 around (10, 10) contains pixel (0, 0), which lies about 14
    // pixels from the centre. A fill that took this corner for background would therefore start
    // inside the ring.
    QTest::newRow("ring over the corner (0, 0)") << QPoint(10, 10);
}

// Draws a ring with radii 30 and 20 and expects a full disc where the ring is closed, but an
// unchanged ring where the picture border cuts it open.
void ImagingCompareTest::enclosedHolesAreFilled()
{
    QFETCH(QPoint, centre);

    cv::Mat mask = blankMask();
    const cv::Point middle(centre.x(), centre.y());
    cv::circle(mask, middle, 30, cv::Scalar(255), cv::FILLED);
    cv::circle(mask, middle, 20, cv::Scalar(0), cv::FILLED);
    cv::Mat expected = blankMask();
    cv::circle(expected, middle, 30, cv::Scalar(255), cv::FILLED);
    if (centre == QPoint(10, 10)) {
        // Cut open by the border, the ring encloses nothing; the background stays black.
        cv::circle(expected, middle, 20, cv::Scalar(0), cv::FILLED);
    }

    ImageComparison::fillHoles(mask);
    QCOMPARE(cv::countNonZero(mask != expected), 0);
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(mask.clone(), outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    QCOMPARE(int(outlines.size()), 1);
}

// The reference turns black just where the unwarped picture had content and the aligned one has
// none. In column 0 that is (10, 20, 30) against black; in column 1 both are black, so the
// reference keeps (70, 80, 90).
void ImagingCompareTest::maskUnalignedAreaBlackensWhatTheWarpLeftEmpty()
{
    // Columns: 0 warp left black over picture content, 1 already black before the warp,
    // 2 aligned content; rows span several worker chunks.
    const cv::Size size(3, 64);
    cv::Mat unwarped(size, CV_8UC3, cv::Scalar(10, 20, 30));
    cv::Mat aligned(size, CV_8UC3, cv::Scalar(40, 50, 60));
    cv::Mat reference(size, CV_8UC3, cv::Scalar(70, 80, 90));
    unwarped.col(1).setTo(cv::Scalar::all(0));
    aligned.colRange(0, 2).setTo(cv::Scalar::all(0));
    aligned.at<cv::Vec3b>(5, 2) = cv::Vec3b(0, 0, 1); // not black: one channel set

    ImageComparison::maskUnalignedArea(unwarped, aligned, reference);
    for (int y = 0; y < size.height; ++y) {
        QCOMPARE(reference.at<cv::Vec3b>(y, 0), cv::Vec3b(0, 0, 0));
        QCOMPARE(reference.at<cv::Vec3b>(y, 1), cv::Vec3b(70, 80, 90));
        QCOMPARE(reference.at<cv::Vec3b>(y, 2), cv::Vec3b(70, 80, 90));
    }
}

void ImagingCompareTest::matchHistogramsMapsOntoTheReference()
{
    // A brighter copy takes on the reference's levels again. Both leave levels empty at
    // either end (level 0 among them), so their min-max normalised distributions are the
    // same, moved by 40.
    cv::Mat reference;
    FocusSeries::makeTexture(cv::Size(320, 240), 5).convertTo(reference, CV_8UC3, 0.7, 5);
    cv::Mat source;
    // The scaling by 0.7 plus 5 keeps the reference at or below about 184, so adding 40 ends near
    // 224. Nothing saturates at 255, which would merge levels and make an exact way back
    // impossible.
    cv::add(reference, cv::Scalar::all(40), source);
    const cv::Mat everything(reference.size(), CV_8UC1, cv::Scalar(255));
    ImageComparison::matchHistograms(source, everything, reference, everything);
    // countNonZero accepts one channel only, so both matrices are viewed as single-channel ones,
    // three values per pixel, before they are compared.
    QCOMPARE(cv::countNonZero(source.reshape(1) != reference.reshape(1)), 0);
}

void ImagingCompareTest::matchHistogramsOfSingleValuedReference()
{
    // One value 0: the reference's cumulative distribution is 1 from level 0 on, which the
    // min-max normalisation flattens to 0; no reference level matches a source level.
    cv::Mat source(40, 30, CV_8UC3);
    cv::RNG(9).fill(source, cv::RNG::UNIFORM, cv::Scalar::all(60), cv::Scalar::all(200));
    const cv::Mat reference(40, 30, CV_8UC3, cv::Scalar::all(0));
    const cv::Mat everything(source.size(), CV_8UC1, cv::Scalar(255));
    ImageComparison::matchHistograms(source, everything, reference, everything);
    // Source levels run from 60 to 199, and each of them ends at 255 when no reference level
    // matches.
    QCOMPARE(cv::countNonZero(source.reshape(1) != 255), 0);
}

// Two rows choose the limits by percentile and one, with percent 0, by the fixed input range 80 to
// 160.
void ImagingCompareTest::stretchContrastIsTheRulerStretch_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("inLow");
    QTest::addColumn<int>("inHigh");
    QTest::addColumn<int>("outLow");
    QTest::addColumn<int>("outHigh");

    QTest::newRow("percentile 1") << 1 << 0 << 255 << 0 << 255;
    QTest::newRow("percentile 5, narrow output") << 5 << 0 << 255 << 40 << 200;
    QTest::newRow("fixed range") << 0 << 80 << 160 << 0 << 255;
}

// Feeds the same channel to the stretch of ImageComparison and to that of CameraCalibration and
// demands equal bytes, so a change to one has to be made in the other as well. The values scatter
// around 120 with deviation 25, so some fall outside 80 to 160 and the clipping is exercised.
void ImagingCompareTest::stretchContrastIsTheRulerStretch()
{
    QFETCH(int, percent);
    QFETCH(int, inLow);
    QFETCH(int, inHigh);
    QFETCH(int, outLow);
    QFETCH(int, outHigh);

    cv::Mat channel(60, 80, CV_8UC1);
    cv::RNG(4).fill(channel, cv::RNG::NORMAL, cv::Scalar(120), cv::Scalar(25));
    cv::Mat ours, ruler;
    ImageComparison::stretchContrast(channel, ours, percent, inLow, inHigh, outLow, outHigh);
    CameraCalibration::stretchContrast(channel, ruler, percent, inLow, inHigh, outLow, outHigh);
    QCOMPARE(cv::countNonZero(ours != ruler), 0);
    // Guards against both functions merely copying their input, which would satisfy the equality
    // above.
    QVERIFY(cv::countNonZero(ours != channel) > 0);
}

// Comparing a picture with itself must score 1 in each of the three channels, and the map must be
// an 8-bit colour picture that is 255 throughout. A small crop keeps the run short.
void ImagingCompareTest::similarityOfIdenticalPicturesIsFlat()
{
    const cv::Mat picture = pair().first(cv::Rect(0, 0, 120, 90));
    cv::Mat map;
    const cv::Scalar similarity = ImageComparison::similarityMap(picture, picture, map);
    for (int channel = 0; channel < 3; ++channel)
        QVERIFY(std::abs(similarity[channel] - 1.0) < 1e-6);
    QCOMPARE(map.type(), CV_8UC3);
    QCOMPARE(cv::countNonZero(map.reshape(1) != 255), 0);
}

// Gives the mask step two pictures of different width, 120 and 60, and expects false as the answer
// rather than an exception. The crops are cloned because they would otherwise share pixels with
// the fixture used by the other tests.
void ImagingCompareTest::differenceMaskReportsFailedSteps()
{
    cv::Mat first = pair().first(cv::Rect(0, 0, 120, 90)).clone();
    cv::Mat second = pair().first(cv::Rect(0, 0, 60, 90)).clone();
    cv::Mat mask;
    QVERIFY(!ImageComparison::differenceMask(first, second, mask));
}

// The guiless main creates a core application without a window system, which is enough for QImage.
// The moc file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(ImagingCompareTest)
#include "tst_imagingcompare.moc"
