// The lens-correction file, its checks and the maps built from it.

#include "VideoTestFixtures.h"

#include "Video/LensCorrectionFile.h"
#include "Video/LiveFrameProcessing.h"

#include <QtTest>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <limits>

using namespace VideoTest;

class LensCorrectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, so the "missing" row finds
    // no lens file left behind by an earlier test.
    void cleanup() { removeLensFile(); }
    void readsTheStandardFile();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void scalesForTheFrameWidth();
    void mapsMatchCvUndistort();
};

void LensCorrectionTest::readsTheStandardFile()
{
    const LensFileContent content = standardLensFile();
    const QString path = writeLensFile(content);
    QVERIFY(path.endsWith(QStringLiteral("/Veridan/test.xml")));

    LensCorrectionFile file;
    QString reason;
    QVERIFY2(file.load(path, &reason), qPrintable(reason));
    QVERIFY(file.isEnabled());
    // A NORM_INF of exactly 0 means that no element changed: the doubles must survive the trip
    // through the XML text without rounding.
    QCOMPARE(cv::norm(file.intrinsic(), content.intrinsic, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(file.distortion(), content.distortion, cv::NORM_INF), 0.0);
}

void LensCorrectionTest::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("malformed") << QByteArray("malformed");
    QTest::newRow("2 x 3 matrix") << QByteArray("2x3");
    QTest::newRow("NaN") << QByteArray("nan");
    QTest::newRow("6 coefficients") << QByteArray("six");
    QTest::newRow("no distortion") << QByteArray("nodistortion");
    QTest::newRow("integer matrix") << QByteArray("int");
}

// Each row spoils one thing in an otherwise standard file, so a refusal points to that one
// property. The "missing" row writes nothing at all.
void LensCorrectionTest::refusesBadFiles()
{
    QFETCH(QByteArray, kind);
    LensFileContent content = standardLensFile();
    if (kind == "malformed") {
        // The text breaks off inside the matrix, after its row count, so the elements stay
        // unclosed and the XML cannot be parsed.
        writeRawLensFile("<?xml version=\"1.0\"?>\n<opencv_storage>\n<enable>1</enable>\n"
                         "<output_intrinsic type_id=\"opencv-matrix\"><rows>3</rows>");
    } else if (kind != "missing") {
        // The NaN goes into the corrected matrix, not the intrinsic one, so the check on values
        // has to cover both.
        if (kind == "2x3")
            content.intrinsic = cv::Mat::eye(2, 3, CV_64F);
        else if (kind == "nan")
            content.corrected.at<double>(0, 2) = std::numeric_limits<double>::quiet_NaN();
        else if (kind == "six")
            content.distortion = cv::Mat::zeros(1, 6, CV_64F);
        else if (kind == "nodistortion")
            content.distortion = cv::Mat();
        else if (kind == "int")
            content.intrinsic.convertTo(content.intrinsic, CV_32S);
        writeLensFile(content);
    }

    LensCorrectionFile file;
    QVERIFY(file.load(LensCorrectionFile::defaultPath()) == false);
    // A refused load must leave no half-read state: the matrix stays empty, and buildMaps gives
    // nothing even for a normal frame size.
    QVERIFY(file.intrinsic().empty());
    QVERIFY(!file.buildMaps(1920, 1080));
}

// The matrix belongs to a width of 1920. At 960 the factor is 960 / 1920 = 0.5, which gives 500
// for the focal length and (480, 270) for the centre. The 1 at the bottom right must not be
// scaled, or the matrix would no longer be a camera matrix.
void LensCorrectionTest::scalesForTheFrameWidth()
{
    const cv::Mat intrinsic = standardLensFile().intrinsic;
    const cv::Mat half = LensCorrectionFile::scaledCameraMatrix(intrinsic, 960);
    QCOMPARE(half.at<double>(0, 0), 500.0);
    QCOMPARE(half.at<double>(0, 2), 480.0);
    QCOMPARE(half.at<double>(1, 2), 270.0);
    QCOMPARE(half.at<double>(2, 2), 1.0);

    const cv::Mat full = LensCorrectionFile::scaledCameraMatrix(intrinsic, 1920);
    QCOMPARE(cv::norm(full, intrinsic, cv::NORM_INF), 0.0);
}

void LensCorrectionTest::mapsMatchCvUndistort()
{
    writeLensFile(standardLensFile());
    LensCorrectionFile file;
    QVERIFY(file.load(LensCorrectionFile::defaultPath()));

    // The first size uses the matrices as they are in the file, the second needs them halved, so
    // an error in the scaling shows up in the second round.
    for (const cv::Size size : {cv::Size(1920, 1080), cv::Size(960, 540)}) {
        const auto maps = file.buildMaps(size.width, size.height);
        QVERIFY(maps);
        QVERIFY(maps->fits(size.width, size.height));
        QVERIFY(!maps->fits(size.width / 2, size.height / 2));

        // Thin bright lines on grey turn a small shift of the map into a large difference in
        // value; a flat picture would hide it.
        cv::Mat grid(size, CV_8UC3, cv::Scalar(40, 40, 40));
        for (int x = 0; x < size.width; x += 24)
            cv::line(grid, {x, 0}, {x, size.height - 1}, cv::Scalar(250, 200, 30), 3);
        for (int y = 0; y < size.height; y += 24)
            cv::line(grid, {0, y}, {size.width - 1, y}, cv::Scalar(20, 220, 240), 3);

        cv::Mat corrected(size, CV_8UC3);
        LiveFrameProcessing::undistort(grid, corrected, *maps);
        cv::Mat reference;
        // Both camera matrices are scaled to the frame width. The distortion coefficients are not,
        // because they act on normalised coordinates, which do not depend on the resolution.
        cv::undistort(grid, reference,
                      LensCorrectionFile::scaledCameraMatrix(file.intrinsic(), size.width),
                      file.distortion(),
                      LensCorrectionFile::scaledCameraMatrix(file.correctedIntrinsic(), size.width));

        // The rim is left out, since positions there can map to points outside the source frame.
        // The margin is 64 pixels at 1920 and 32 at 960.
        const int margin = size.width / 30;
        const cv::Rect inner(margin, margin, size.width - 2 * margin, size.height - 2 * margin);
        cv::Mat difference;
        cv::absdiff(corrected(inner), reference(inner), difference);
        double largest = 0;
        // reshape(1) lays the three colours out as one channel, so the largest difference is taken
        // over every colour value. Up to 2 levels are allowed for rounding in the interpolation.
        cv::minMaxLoc(difference.reshape(1), nullptr, &largest);
        QVERIFY2(largest <= 2, qPrintable(QStringLiteral("largest difference %1").arg(largest)));
    }
}

int runLensCorrectionTests(int argc, char **argv)
{
    LensCorrectionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lenscorrection.moc"
