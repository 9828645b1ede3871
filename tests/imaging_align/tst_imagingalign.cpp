/*
 * Checks picture alignment, panorama stitching and the cropping of black edges on made-up pictures
 * whose right answer is known. The alignment tests warp one shared reference by a known
 * homography, then compare the recovered matrix or the aligned pixels with what went in. The crop
 * tests colour each pixel by its position, so the place of the cut can be read back from the
 * result. The two entry points treat their ok flag differently: alignment needs it true beforehand
 * and only clears it, while the stitching tests start from false and expect it to be set.
 */
#include "Imaging/ImageAlignment.h"
#include "Imaging/ImageEditing.h"

#include "ImagingFixtures.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

// The reference: texture with a red disc on the left and a blue one on the right.
cv::Mat referenceTexture()
{
    // OpenCV colours are in the order blue, green, red. The disc centres are used again as probe
    // points in alignmentRecoversTheWarp, so both places must change together.
    cv::Mat texture = ImagingFixtures::alignmentTexture(cv::Size(1600, 1200));
    cv::circle(texture, cv::Point(350, 600), 70, cv::Scalar(0, 0, 255), cv::FILLED);
    cv::circle(texture, cv::Point(1250, 600), 70, cv::Scalar(255, 0, 0), cv::FILLED);
    return texture;
}

// Built on the first call and then shared by the tests. A cv::Mat copy shares its pixels, so a
// test that wants to draw on the picture must clone it first, or it would change the reference for
// the tests after it.
const cv::Mat &reference()
{
    static const cv::Mat picture = referenceTexture();
    return picture;
}

// The default of 10 degrees stays far below the 50 at which a rotation is refused, so the tests
// using it measure accuracy and not the limit.
cv::Mat knownHomography(double degrees = 10.0)
{
    return ImagingFixtures::similarityAboutCentre(reference().size(), degrees, 1.05, cv::Point2d(20, -15));
}

QImage asImage(const cv::Mat &bgr, QImage::Format format)
{
    return ImageEditing::Mat2QImage(bgr).convertToFormat(format);
}

// Gives the distance in pixels by which the worst corner misses its own place: a recovered matrix
// that is off by a pure shift of 3 across and 4 down gives 5. Corners are used because errors in
// angle and scale grow with the distance from the centre. perspectiveTransform divides by the
// third coordinate, so an overall factor on the matrix does not matter.
double largestCornerError(const cv::Mat &recovered, const cv::Mat &known, cv::Size size)
{
    // moving = reference warped by known, so recovered * known must be the identity.
    const std::vector<cv::Point2f> corners = {{0.f, 0.f}, {float(size.width), 0.f},
                                              {float(size.width), float(size.height)}, {0.f, float(size.height)}};
    std::vector<cv::Point2f> mapped;
    cv::perspectiveTransform(corners, mapped, recovered * known);
    double largest = 0.0;
    for (size_t i = 0; i < corners.size(); ++i)
        largest = std::max(largest, double(cv::norm(mapped[i] - corners[i])));
    return largest;
}

// The mask drops the alpha byte, so opaque black counts as black. A null picture has no pixels to
// walk and gives false, so callers must look at ok first.
bool hasBlackOnBorder(const QImage &picture)
{
    const auto black = [&](int x, int y) { return (picture.pixel(x, y) & 0xffffff) == 0; };
    for (int x = 0; x < picture.width(); ++x)
        if (black(x, 0) || black(x, picture.height() - 1))
            return true;
    for (int y = 0; y < picture.height(); ++y)
        if (black(0, y) || black(picture.width() - 1, y))
            return true;
    return false;
}

// A panorama whose colour tells where each pixel came from: blue 1 + x / 2, green 1 + y / 2.
cv::Mat positionPanorama(cv::Size size)
{
    // The 1 added to blue and green and the full red keep every pixel from being black, so that
    // only drawn wedges are. The colours fit a byte up to 510 pixels a side: x = 509 gives 1 + 254
    // = 255, and the next one would wrap.
    cv::Mat panorama(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            panorama.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(1 + x / 2), uchar(1 + y / 2), 255);
    return panorama;
}

// Reads from the colours which panorama pixel became the top left one. Halving loses the last bit
// of x, and the pixel one step further gives it back: at x = 37 blue is 19, which gives 36, and x
// = 38 has blue 20, so 1 is added; at x = 36 the neighbour also has 19 and nothing is added. Needs
// at least 2 x 2 pixels, with neither of the two blackened.
cv::Point originOf(const cv::Mat &cropped)
{
    const cv::Vec3b first = cropped.at<cv::Vec3b>(0, 0);
    const cv::Vec3b second = cropped.at<cv::Vec3b>(1, 1);
    // Two neighbours pin the parity of x and y.
    const int x = (first[0] - 1) * 2 + (second[0] == first[0] ? 0 : 1);
    const int y = (first[1] - 1) * 2 + (second[1] == first[1] ? 0 : 1);
    return cv::Point(x, y);
}

// Draws into the caller's pixels. The corners may be given in either direction.
void blackTriangle(cv::Mat &picture, cv::Point a, cv::Point b, cv::Point c)
{
    const std::vector<cv::Point> triangle = {a, b, c};
    cv::fillConvexPoly(picture, triangle, cv::Scalar::all(0));
}

// True when the outermost rows and columns hold no black at all. countNonZero takes one channel
// only, hence the grey copy; the full red of positionPanorama alone gives a grey of about 76, so
// an unblackened pixel cannot round to zero.
bool bordersInside(const cv::Mat &cropped)
{
    cv::Mat grey;
    cv::cvtColor(cropped, grey, cv::COLOR_BGR2GRAY);
    return cv::countNonZero(grey.row(0)) == grey.cols && cv::countNonZero(grey.row(grey.rows - 1)) == grey.cols
           && cv::countNonZero(grey.col(0)) == grey.rows && cv::countNonZero(grey.col(grey.cols - 1)) == grey.rows;
}

} // namespace

class ImagingAlign : public QObject
{
    Q_OBJECT

private slots:
    void alignmentRecoversTheWarp_data();
    void alignmentRecoversTheWarp();
    void workingScaleFollowsTheReferenceWidth_data();
    void workingScaleFollowsTheReferenceWidth();
    void plausibilityLimits_data();
    void plausibilityLimits();
    void largeRotationsAreRefused_data();
    void largeRotationsAreRefused();
    void successNeverSetsOk();
    void featurelessPairFails();

    void turnedViewsStitchWithoutBlackBorder();
    void shiftedGridEndsCleanly();

    void cropTrimsCornerWedges();
    void cropMovesOnlyFlaggedSides();
    void cropOfAFullPanoramaDropsOneColumnAndRow();
    void nothingToCropToKeepsThePanorama_data();
    void nothingToCropToKeepsThePanorama();
};

// Covers four bytes a pixel and three, since the two formats lay out their rows and channels
// differently.
void ImagingAlign::alignmentRecoversTheWarp_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    QTest::newRow("RGB888") << int(QImage::Format_RGB888);
}

void ImagingAlign::alignmentRecoversTheWarp()
{
    QFETCH(int, format);
    const cv::Mat known = knownHomography();
    const QImage referenceImage = asImage(reference(), QImage::Format(format));
    const QImage movingImage = asImage(ImagingFixtures::warped(reference(), known), QImage::Format(format));
    // A deep copy. A plain assignment would share the pixels, and a change made in place would
    // then show in both and go unnoticed.
    const QImage movingBefore = movingImage.copy();

    // The matrix is checked by itself first, so a failure here points to the matching and not to
    // the warping or conversion that follow.
    const cv::Mat recovered = ImageAlignment::findAlignmentHomography(ImageEditing::QImage2Mat(referenceImage, true),
                                                                      ImageEditing::QImage2Mat(movingImage, true));
    QVERIFY(largestCornerError(recovered, known, reference().size()) < 1.0);

    // Must start true: a successful alignment leaves the flag as it was, as successNeverSetsOk
    // shows.
    bool ok = true;
    const QImage aligned = ImageEditing::automaticPictureAlignment(referenceImage, movingImage, ok);
    QVERIFY(ok);
    QCOMPARE(aligned.size(), referenceImage.size());
    QCOMPARE(aligned.format(), QImage::Format_RGB888);
    QCOMPARE(movingImage, movingBefore);

    // Red stays red and blue stays blue, where the discs were in the reference.
    const QColor red = aligned.pixelColor(350, 600);
    const QColor blue = aligned.pixelColor(1250, 600);
    // If red and blue were swapped between the OpenCV and Qt channel orders, the two discs would
    // trade colours and both checks would fail.
    QVERIFY2(red.red() > 200 && red.blue() < 50, qPrintable(red.name()));
    QVERIFY2(blue.blue() > 200 && blue.red() < 50, qPrintable(blue.name()));

    // Inside the overlap the aligned picture matches the reference.
    const cv::Mat alignedMat = ImageEditing::QImage2Mat(aligned, true);
    // Keeps well away from the edges, where the turned picture has nothing to lay over the
    // reference.
    const cv::Rect middle(300, 250, 1000, 700);
    cv::Mat difference;
    cv::absdiff(alignedMat(middle), reference()(middle), difference);
    // Compares the first channel only. The moving picture has been resampled twice, there and
    // back, so the pixels cannot match exactly and a mean difference below 12 of 255 is accepted.
    QVERIFY2(cv::mean(difference)[0] < 12.0, qPrintable(QString::number(cv::mean(difference)[0])));
}

// 1920 is the last width to get the larger scale: it is worked on at 1440 pixels, 1921 at about
// 960.
void ImagingAlign::workingScaleFollowsTheReferenceWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("scale");
    QTest::newRow("1280") << 1280 << 0.75;
    QTest::newRow("1920") << 1920 << 0.75;
    QTest::newRow("1921") << 1921 << 0.5;
    QTest::newRow("3840") << 3840 << 0.5;
}

void ImagingAlign::workingScaleFollowsTheReferenceWidth()
{
    QFETCH(int, width);
    QFETCH(double, scale);
    QCOMPARE(ImageAlignment::workingScale(width), scale);
}

// The limits themselves still pass, and the next value just outside is refused, on both sides of
// zero. Each row sets either an angle or a shear, since the test builds only one of them.
void ImagingAlign::plausibilityLimits_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("shear");
    QTest::addColumn<bool>("plausible");
    QTest::newRow("rotation 50") << 50.0 << 0.0 << true;
    QTest::newRow("rotation -50") << -50.0 << 0.0 << true;
    QTest::newRow("rotation 50.01") << 50.01 << 0.0 << false;
    QTest::newRow("shear 0.5") << 0.0 << 0.5 << true;
    QTest::newRow("shear 0.5001") << 0.0 << 0.5001 << false;
    QTest::newRow("shear -0.5001") << 0.0 << -0.5001 << false;
}

void ImagingAlign::plausibilityLimits()
{
    QFETCH(double, degrees);
    QFETCH(double, shear);
    QFETCH(bool, plausible);
    // A shear of 0.5 also reads as an angle, atan2(0.5, 1) or about 26.6 degrees. That is under
    // 50, so in the shear rows only the shear limit can refuse.
    const double a = degrees * CV_PI / 180.0;
    // angle = atan2(h01, h00); a pure shear h01 gives (h11 h01) / (h11 h00) = h01.
    const cv::Mat homography = degrees != 0.0
                                   ? (cv::Mat_<double>(3, 3) << std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1)
                                   : (cv::Mat_<double>(3, 3) << 1, shear, 0, 0, 1, 0, 0, 0, 1);
    QCOMPARE(ImageAlignment::isPlausibleHomography(homography), plausible);
}

// Both angles stay 5 degrees off the limit of 50, so a small error in the recovered angle cannot
// decide the result.
void ImagingAlign::largeRotationsAreRefused_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("45") << 45.0 << true;
    QTest::newRow("55") << 55.0 << false;
}

void ImagingAlign::largeRotationsAreRefused()
{
    QFETCH(double, degrees);
    QFETCH(bool, accepted);
    const cv::Mat turn = ImagingFixtures::similarityAboutCentre(reference().size(), degrees, 1.0, cv::Point2d());
    const QImage referenceImage = ImageEditing::Mat2QImage(reference());
    const QImage movingImage = ImageEditing::Mat2QImage(ImagingFixtures::warped(reference(), turn));
    bool ok = true;
    const QImage aligned = ImageEditing::automaticPictureAlignment(referenceImage, movingImage, ok);
    QCOMPARE(ok, accepted);
    // A refusal must show in both ways, by the cleared flag and by a null picture.
    QCOMPARE(aligned.isNull(), !accepted);
}

// Pins the contract for callers: a flag that starts false stays false even though a picture comes
// back, so it means something only if set to true before the call.
void ImagingAlign::successNeverSetsOk()
{
    const QImage referenceImage = ImageEditing::Mat2QImage(reference());
    const QImage movingImage = ImageEditing::Mat2QImage(ImagingFixtures::warped(reference(), knownHomography()));
    bool ok = false;
    const QImage aligned = ImageEditing::automaticPictureAlignment(referenceImage, movingImage, ok);
    QVERIFY(!ok);
    QVERIFY(!aligned.isNull());
}

void ImagingAlign::featurelessPairFails()
{
    cv::Mat noise(600, 800, CV_8UC3);
    // The fixed seed gives the same noise on each run. Noise and a smooth ramp have no detail in
    // common, so there is nothing to match.
    cv::RNG(3).fill(noise, cv::RNG::UNIFORM, 0, 256);
    cv::Mat gradient(600, 800, CV_8UC3);
    for (int x = 0; x < gradient.cols; ++x)
        gradient.col(x).setTo(cv::Scalar::all(x * 255 / gradient.cols));
    const QImage first = ImageEditing::Mat2QImage(noise);
    const QImage second = ImageEditing::Mat2QImage(gradient);
    const QImage firstBefore = first.copy();
    const QImage secondBefore = second.copy();

    bool ok = true;
    const QImage aligned = ImageEditing::automaticPictureAlignment(first, second, ok);
    QVERIFY(!ok);
    QVERIFY(aligned.isNull());
    QCOMPARE(first, firstBefore);
    QCOMPARE(second, secondBefore);
}

void ImagingAlign::turnedViewsStitchWithoutBlackBorder()
{
    std::vector<cv::Mat> views = ImagingFixtures::standardTurnedViews();
    bool ok = false;
    QElapsedTimer timer;
    timer.start();
    const QImage panorama = ImageEditing::automaticImageStitching(views, ok);
    // The time is only logged, not checked, since it depends on the machine.
    qInfo() << "stitched" << panorama.size() << "in" << timer.elapsed() << "ms";
    QVERIFY(ok);
    QVERIFY(panorama.width() > 1280);
    QVERIFY(!hasBlackOnBorder(panorama));
}

// Either outcome is accepted for this grid. What must hold is that a null picture and a cleared
// flag go together, and that a finished panorama has no black on its border.
void ImagingAlign::shiftedGridEndsCleanly()
{
    const cv::Mat scene = ImagingFixtures::alignmentTexture(cv::Size(1100, 700), 23);
    std::vector<cv::Mat> tiles = ImagingFixtures::shiftedTiles(scene, cv::Size(480, 360), 2, 3);
    bool ok = false;
    const QImage panorama = ImageEditing::automaticImageStitching(tiles, ok);
    qInfo() << "2 x 3 grid:" << (ok ? "stitched" : "not stitched") << panorama.size();
    QCOMPARE(panorama.isNull(), !ok);
    if (ok)
        QVERIFY(!hasBlackOnBorder(panorama));
}

void ImagingAlign::cropTrimsCornerWedges()
{
    cv::Mat panorama = positionPanorama(cv::Size(400, 300));
    blackTriangle(panorama, {0, 0}, {60, 0}, {0, 40});
    blackTriangle(panorama, {399, 0}, {330, 0}, {399, 50});
    blackTriangle(panorama, {0, 299}, {50, 299}, {0, 250});
    blackTriangle(panorama, {399, 299}, {340, 299}, {399, 260});
    ImageAlignment::cropToInnerRectangle(panorama);
    // Even with nothing to trim the crop gives 399 x 299, so only a smaller result shows that the
    // wedges were cut.
    QVERIFY(panorama.cols < 399 && panorama.rows < 299);
    // Guards against cutting too much. Trimming each side past its deepest wedge would leave
    // columns 61 to 329 and rows 51 to 249, or 269 x 199, still above these limits.
    QVERIFY(panorama.cols > 250 && panorama.rows > 180);
    QVERIFY(bordersInside(panorama));
}

void ImagingAlign::cropMovesOnlyFlaggedSides()
{
    // Wedges on the left only: the left side moves in; top, bottom and right stay put.
    cv::Mat panorama = positionPanorama(cv::Size(400, 300));
    blackTriangle(panorama, {0, 0}, {30, 0}, {0, 30});
    blackTriangle(panorama, {0, 299}, {30, 299}, {0, 269});
    ImageAlignment::cropToInnerRectangle(panorama);
    QVERIFY(bordersInside(panorama));
    const cv::Point origin = originOf(panorama);
    QVERIFY2(origin.x > 0, qPrintable(QString::number(origin.x)));
    QCOMPARE(origin.y, 0);
    // 399 and not 400, because the last column goes even when that side needs no trimming; the
    // same holds for the 299 rows.
    QCOMPARE(origin.x + panorama.cols, 399);
    QCOMPARE(panorama.rows, 299);
}

void ImagingAlign::cropOfAFullPanoramaDropsOneColumnAndRow()
{
    cv::Mat panorama = positionPanorama(cv::Size(400, 300));
    ImageAlignment::cropToInnerRectangle(panorama);
    QCOMPARE(panorama.cols, 399);
    QCOMPARE(panorama.rows, 299);
    QCOMPARE(originOf(panorama), cv::Point(0, 0));
}

// An empty region leaves the panorama all black. The others are one pixel wide or high, so losing
// a column and a row as usual would leave nothing of them.
void ImagingAlign::nothingToCropToKeepsThePanorama_data()
{
    QTest::addColumn<int>("regionWidth");
    QTest::addColumn<int>("regionHeight");
    QTest::newRow("all black") << 0 << 0;
    QTest::newRow("one column") << 1 << 200;
    QTest::newRow("one row") << 200 << 1;
    QTest::newRow("one pixel") << 1 << 1;
}

void ImagingAlign::nothingToCropToKeepsThePanorama()
{
    QFETCH(int, regionWidth);
    QFETCH(int, regionHeight);
    cv::Mat panorama(300, 400, CV_8UC3, cv::Scalar::all(0));
    panorama(cv::Rect(100, 50, regionWidth, regionHeight)).setTo(cv::Scalar::all(200));
    // Cloned because the crop works on the caller's matrix. The sizes are compared first, since
    // cv::norm throws on matrices of different size; NORM_INF gives the largest single difference,
    // so 0 means that every value is unchanged.
    const cv::Mat before = panorama.clone();
    ImageAlignment::cropToInnerRectangle(panorama);
    QCOMPARE(panorama.size(), before.size());
    QCOMPARE(cv::norm(panorama, before, cv::NORM_INF), 0.0);
    QVERIFY(!ImageEditing::Mat2QImage(panorama).isNull());
}

// Pictures are handled as QImage and cv::Mat only, with no fonts or windows, so no GUI application
// is needed.
QTEST_GUILESS_MAIN(ImagingAlign)
#include "tst_imagingalign.moc"
