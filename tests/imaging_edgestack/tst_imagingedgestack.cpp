/*
 * Exercises the focus stacking engine: pictures go in through addImage or addImageFile, land as
 * numbered files in a private work folder, and focusStack merges them into result. Most tests run
 * that whole path on synthetic textures and compare result pixel by pixel, while two call
 * processImage directly and prepare its state themselves. The temporary path is redirected once at
 * the start, before a stacking object exists, so work folders appear under a folder the tests own.
 * After each test the current directory must be unchanged and no work folder left, so a stacking
 * object has to end its life inside its test.
 */
#include "Imaging/FocusStacking.h"
#include "Imaging/ImageEditing.h"

#include "FileSizeLimit.h"
#include "FocusSeries.h"

#include <QtTest>

#include <QBuffer>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// Width first, as cv::Size takes it: accepted pictures have cols 320 and rows 240.
const cv::Size pictureSize(320, 240);

// Tests that need a further picture of the same size pass another seed.
cv::Mat texture(unsigned seed = 7)
{
    return FocusSeries::makeTexture(pictureSize, seed);
}

QImage asImage(const cv::Mat &bgr)
{
    return ImageEditing::Mat2QImage(bgr);
}

// The picture as the work folder holds it after addImage: JPEG at quality 100, read back.
cv::Mat readBack(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Even quality 100 changes pixels, so tests that go through addImage compare with this round
    // trip and not with the picture handed in.
    picture.save(&buffer, "JPEG", 100);
    const std::vector<uchar> encoded(bytes.begin(), bytes.end());
    return cv::imdecode(encoded, cv::IMREAD_COLOR);
}

// Exact equality, without tolerance. Size and type are compared first because OpenCV throws when
// it compares pictures that do not match in them.
bool same(const cv::Mat &a, const cv::Mat &b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return false;
    const cv::Mat differs = a != b;
    // countNonZero takes one channel only, so the three channels are laid side by side: 320 x 240
    // in colour becomes 960 x 240.
    return cv::countNonZero(differs.reshape(1)) == 0;
}

// Gives one grey pattern a reddish or bluish cast, so the colour of a result pixel tells which
// picture it came from. In BGR order a grey of 200 becomes (100, 100, 200) for red and (200, 100,
// 100) otherwise.
cv::Mat tinted(const cv::Mat &grey, bool red)
{
    const cv::Mat half = grey / 2;
    cv::Mat picture;
    cv::merge(red ? std::vector<cv::Mat>{half, half, grey} : std::vector<cv::Mat>{grey, half, half}, picture);
    return picture;
}

// Sharpness as the spread of the second derivative: a flat area gives 0, fine detail a high value.
double laplacianVariance(const cv::Mat &bgr)
{
    cv::Mat grey, laplacian;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    // Floating point keeps the negative side of edges, which 8 bits would cut to 0.
    cv::Laplacian(grey, laplacian, CV_64F);
    cv::Scalar mean, deviation;
    cv::meanStdDev(laplacian, mean, deviation);
    return deviation[0] * deviation[0];
}

// Hidden and system entries are included so that a leftover dangling link is found too.
QStringList workFoldersIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("VeridanFSDir-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the test of the same name. Tests share only the two folders and startFolder; each
// builds its own stacking objects.
class ImagingEdgeStackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void onePictureIsTheResult();
    void sharperPictureWins();
    void equalMeasuresGoToTheLaterPicture();
    void darkerPictureIsMeasuredBrightened_data();
    void darkerPictureIsMeasuredBrightened();
    void meanIsExactAtFullHd();
    void refusedPictures_data();
    void refusedPictures();
    void fileOfAnotherSizeUsesNoNumber();
    void enhancedModeSmoothsWiderAndSharpensOnce();
    void nothingHandedInLeavesResultEmpty();
    void everySaveIsWaitedFor();
    void seriesKeepsTheSharpestDetail();
    void workFolderIsPrivateAndGoesWithTheObject();
    void plantedFilesAndLinksSurvive();
    void clearWorkFolderRemovesOnlyNumberedFiles();
    void failedSaveEndsTheSeries();
    void failedCopyEndsTheSeries();
    void unusableWorkFolderRefusesEverything_data();
    void unusableWorkFolderRefusesEverything();

private:
    QString writePng(const cv::Mat &picture, const QString &name);

    QTemporaryDir temporaryRoot; // stands in for the shared temporary folder
    // Holds the input files. Like temporaryRoot it is created with the test object, before TMPDIR
    // changes, so it lies outside the redirected folder.
    QTemporaryDir files;
    QString startFolder;
};

void ImagingEdgeStackTest::initTestCase()
{
    QVERIFY(temporaryRoot.isValid() && files.isValid());
    // Qt reads TMPDIR anew at each tempPath call, so stacking objects built from here on use the
    // redirected folder.
    qputenv("TMPDIR", QFile::encodeName(temporaryRoot.path()));
    // Later tests plant and delete files under tempPath, so the redirection must be proven before
    // they run.
    QCOMPARE(QDir::tempPath(), QDir::cleanPath(temporaryRoot.path()));
    startFolder = QDir::currentPath();
}

// Runs after each test and each data row, when the local stacking objects are already destroyed. A
// work folder still listed here was not removed by its object.
void ImagingEdgeStackTest::cleanup()
{
    QCOMPARE(QDir::currentPath(), startFolder);
    QCOMPARE(workFoldersIn(QDir::tempPath()), QStringList());
}

// PNG is lossless, so the pixels in the file are exactly those of the Mat. The path is empty when
// imwrite reports failure.
QString ImagingEdgeStackTest::writePng(const cv::Mat &picture, const QString &name)
{
    const QString path = files.filePath(name);
    return cv::imwrite(path.toStdString(), picture) ? path : QString();
}

void ImagingEdgeStackTest::onePictureIsTheResult()
{
    const QImage picture = asImage(texture());
    FocusStacking stacking;
    QVERIFY(stacking.addImage(picture));
    QCOMPARE(stacking.imageCount, 1);
    stacking.focusStack();
    QVERIFY(same(stacking.result, readBack(picture)));
    // The object is still alive here: focusStack itself empties the folder, not only the
    // destructor.
    QCOMPARE(QDir(stacking.workDir).entryList(QDir::Files), QStringList());
}

// The sharp picture goes in second, so it also takes pixels where both measure alike, and the
// whole result must equal it.
void ImagingEdgeStackTest::sharperPictureWins()
{
    const cv::Mat sharp = texture();
    cv::Mat blurred;
    cv::GaussianBlur(sharp, blurred, cv::Size(), 2.0);
    FocusStacking stacking;
    QVERIFY(stacking.addImage(asImage(blurred)));
    QVERIFY(stacking.addImage(asImage(sharp)));
    stacking.focusStack();
    QVERIFY(same(stacking.result, readBack(asImage(sharp))));
}

void ImagingEdgeStackTest::equalMeasuresGoToTheLaterPicture()
{
    // Two pictures of one grey picture but different colours: every measure ties.
    cv::Mat grey;
    cv::cvtColor(texture(), grey, cv::COLOR_BGR2GRAY);
    const cv::Mat first = tinted(grey, true), second = tinted(grey, false);
    FocusStacking stacking;
    stacking.rows = grey.rows;
    stacking.cols = grey.cols;
    // processImage is called without focusStack here, so the test sets up the size, a zeroed
    // 16-bit measure map and a black result itself.
    stacking.maxMap = cv::Mat::zeros(grey.size(), CV_16UC1);
    stacking.result = cv::Mat::zeros(grey.size(), CV_8UC3);
    for (int number = 1; number <= 2; ++number) {
        stacking.current = number == 1 ? first : second;
        // processImage writes into the picture it is given; a fresh copy per round keeps grey the
        // same for both.
        cv::Mat measured = grey.clone();
        stacking.processImage(measured, number);
    }
    QVERIFY(same(stacking.result, second));
}

void ImagingEdgeStackTest::darkerPictureIsMeasuredBrightened_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("brightenedBy");

    // The correction goes one way: a picture darker than the first is lifted to its level, a
    // brighter one is measured as it is.
    QTest::newRow("20 levels darker") << -20 << 20;
    QTest::newRow("20 levels brighter") << 20 << 0;
}

void ImagingEdgeStackTest::darkerPictureIsMeasuredBrightened()
{
    QFETCH(int, offset);
    QFETCH(int, brightenedBy);

    // Levels 30 ... 225: the offset never clips.
    cv::Mat first;
    // Level v becomes v x 195/255 + 30, so 0 gives 30 and 255 gives 225; after the offset the
    // levels stay within 10 ... 245.
    texture().convertTo(first, CV_8UC3, 195.0 / 255.0, 30);
    cv::Mat second;
    // All three channels shift alike, so the grey level shifts by exactly the offset too.
    cv::add(first, cv::Scalar::all(offset), second);
    cv::Mat firstGrey, secondGrey;
    cv::cvtColor(first, firstGrey, cv::COLOR_BGR2GRAY);
    cv::cvtColor(second, secondGrey, cv::COLOR_BGR2GRAY);

    // The step itself: the grey picture it measures.
    FocusStacking step;
    step.rows = first.rows;
    step.cols = first.cols;
    step.maxMap = cv::Mat::zeros(first.size(), CV_16UC1);
    step.result = cv::Mat::zeros(first.size(), CV_8UC3);
    step.current = first;
    cv::Mat measured = firstGrey.clone();
    // Picture 1 must go first, as picture 2 is brightened by its difference from it.
    step.processImage(measured, 1);
    step.current = second;
    // Without the copy secondGrey would be brightened along with measured, and the expected
    // picture built from it below would be wrong.
    measured = secondGrey.clone();
    step.processImage(measured, 2);
    cv::Mat expected;
    // In the darker row this adds 20 back and equals firstGrey; in the brighter row it adds 0.
    cv::add(secondGrey, cv::Scalar(brightenedBy), expected);
    QVERIFY(same(measured, expected));

    // The whole stack: a darker copy measures as picture 1 does, so it wins every tie and
    // enters the result with its own colours.
    if (offset < 0) {
        FocusStacking stacking;
        // Handed in as PNG files, because addImage stores JPEG, which would disturb the exact
        // 20-level difference and the ties.
        QVERIFY(stacking.addImageFile(writePng(first, "bright.png")));
        QVERIFY(stacking.addImageFile(writePng(second, "dark.png")));
        stacking.focusStack();
        QVERIFY(same(stacking.result, second));
    }
}

void ImagingEdgeStackTest::meanIsExactAtFullHd()
{
    // A running single-precision sum would give about 194.6 here.
    FocusStacking stacking;
    // The levels add up to 1920 x 1080 x 200 = 414,720,000, far above 2^24, from where a float no
    // longer holds every whole number.
    QCOMPARE(stacking.mean(cv::Mat(1080, 1920, CV_8UC1, cv::Scalar(200))), 200.0f);
    cv::Mat halves(1080, 1920, CV_8UC1, cv::Scalar(10));
    halves.colRange(960, 1920).setTo(cv::Scalar(251));
    // Half the columns are 10 and half 251: (10 + 251) / 2 = 130.5, which also shows that the
    // fraction is kept.
    QCOMPARE(stacking.mean(halves), 130.5f);
}

void ImagingEdgeStackTest::refusedPictures_data()
{
    QTest::addColumn<QImage>("picture");

    QImage grey(pictureSize.width, pictureSize.height, QImage::Format_RGB32);
    grey.fill(QColor(90, 90, 90));
    // A colour format whose pixels are all grey: refused for its content, while the next row is
    // refused with a grey format.
    QTest::newRow("all grey") << grey;
    QTest::newRow("grey format") << asImage(texture()).convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("null") << QImage();
    QTest::newRow("other width") << asImage(FocusSeries::makeTexture({pictureSize.width + 1, pictureSize.height}, 3));
    QTest::newRow("other height") << asImage(FocusSeries::makeTexture({pictureSize.width, pictureSize.height - 1}, 3));
}

void ImagingEdgeStackTest::refusedPictures()
{
    QFETCH(QImage, picture);

    FocusStacking stacking;
    // The first accepted picture fixes the size. The two all-grey rows match that size, so their
    // refusal comes from the missing colour alone.
    QVERIFY(stacking.addImage(asImage(texture())));
    QVERIFY(!stacking.addImage(picture));
    QCOMPARE(stacking.imageCount, 1);
    // A refused picture must not replace the size either: the wider row would otherwise leave 321
    // columns.
    QCOMPARE(stacking.rows, pictureSize.height);
    QCOMPARE(stacking.cols, pictureSize.width);
}

void ImagingEdgeStackTest::fileOfAnotherSizeUsesNoNumber()
{
    const QString first = writePng(texture(), "first.png");
    const QString wider = writePng(FocusSeries::makeTexture({pictureSize.width + 8, pictureSize.height}, 4), "wider.png");
    const QString taller = writePng(FocusSeries::makeTexture({pictureSize.width, pictureSize.height + 8}, 4), "taller.png");
    const QString notAPicture = files.filePath("notes.png");
    QFile junk(notAPicture);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // The name ends in .png but the content cannot be decoded, so the ending alone must not get a
    // file accepted.
    junk.write("not a picture");
    junk.close();
    const QString second = writePng(texture(8), "second.png");

    FocusStacking stacking;
    QVERIFY(stacking.addImageFile(first));
    QVERIFY(!stacking.addImageFile(wider));
    QVERIFY(!stacking.addImageFile(taller));
    QVERIFY(!stacking.addImageFile(notAPicture));
    QVERIFY(!stacking.addImageFile(files.filePath("missing.png")));
    QCOMPARE(stacking.imageCount, 1);
    QVERIFY(stacking.addImageFile(second));
    // Four refusals lie between the two accepted files, yet the second gets number 2 and the
    // numbering has no gap.
    QCOMPARE(stacking.imageCount, 2);
    QCOMPARE(stacking.workDir.entryList(QDir::Files, QDir::Name), (QStringList{"1.jpg", "2.jpg"}));
    // Byte copies under the numbered name.
    QFile copy(stacking.workDir.filePath("2.jpg")), original(second);
    QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // The PNG content is kept under a .jpg name, so files handed in are not encoded again and lose
    // nothing.
    QCOMPARE(copy.readAll(), original.readAll());
    stacking.focusStack();
    QCOMPARE(stacking.result.size(), pictureSize);
}

void ImagingEdgeStackTest::enhancedModeSmoothsWiderAndSharpensOnce()
{
    // Picture 1 (reddish) is flat but for a strong checkered strip at x 140 ... 159;
    // picture 2 (bluish) is flat. 30 px right of the strip only the 101-pixel smoothing
    // carries the strip's measure: there picture 2 wins the tie in the normal mode and
    // picture 1 in the enhanced one.
    cv::Mat strip(pictureSize, CV_8UC1, cv::Scalar(128));
    // Squares of 2 x 2 pixels alternate between 40 and 220, which gives a strong measure all over
    // the strip.
    for (int y = 0; y < pictureSize.height; ++y)
        for (int x = 140; x < 160; ++x)
            strip.at<uchar>(y, x) = ((x / 2 + y / 2) % 2) ? 220 : 40;
    const cv::Mat first = tinted(strip, true);
    const cv::Mat second = tinted(cv::Mat(pictureSize, CV_8UC1, cv::Scalar(128)), false);
    const QString firstPath = writePng(first, "strip.png");
    const QString secondPath = writePng(second, "flat.png");
    // A 101-pixel window reaches 50 pixels to each side, so at x 190 it starts at 140 and takes in
    // the strip, whose last column is 159.
    const cv::Point probe(190, 120);

    for (const bool enhanced : {false, true}) {
        FocusStacking stacking;
        stacking.enhanced = enhanced;
        QVERIFY(stacking.addImageFile(firstPath));
        QVERIFY(stacking.addImageFile(secondPath));
        stacking.focusStack();
        const cv::Vec3b pixel = stacking.result.at<cv::Vec3b>(probe);
        // Both pictures have grey 128 here but different casts, (64, 64, 128) against (128, 64,
        // 64). Sharpening does not alter the probe, as its surroundings are flat.
        QCOMPARE(pixel, (enhanced ? first : second).at<cv::Vec3b>(probe));
    }

    // One picture: the result is the picture sharpened once.
    const QImage picture = asImage(texture());
    FocusStacking stacking;
    stacking.enhanced = true;
    QVERIFY(stacking.addImage(picture));
    stacking.focusStack();
    const cv::Mat r = readBack(picture);
    cv::Mat blurred, detail, expected;
    cv::GaussianBlur(r, blurred, cv::Size(5, 5), 30, 30);
    // Both steps saturate at 8 bits, and that is part of the expected result. With a blurred level
    // of 110, a pixel of 120 becomes 130, but one of 100 has its negative detail cut to 0 and
    // stays 100. A single weighted sum would give 90.
    cv::subtract(r, blurred, detail);
    cv::add(r, detail, expected);
    QVERIFY(same(stacking.result, expected));
}

void ImagingEdgeStackTest::nothingHandedInLeavesResultEmpty()
{
    for (const bool enhanced : {false, true}) {
        FocusStacking stacking;
        // The enhanced mode has a sharpening step of its own, which must cope with the empty
        // result as well.
        stacking.enhanced = enhanced;
        stacking.focusStack();
        QVERIFY(stacking.result.empty());
    }
}

void ImagingEdgeStackTest::everySaveIsWaitedFor()
{
    const FocusSeries series(pictureSize, 10, 21);
    FocusStacking stacking;
    for (const cv::Mat &frame : series.frames())
        QVERIFY(stacking.addImage(asImage(frame)));
    // Counts the pictures accepted, whether or not their files are written yet.
    QCOMPARE(stacking.imageCount, 10);
    stacking.focusStack(); // throws on a file not yet written
    QCOMPARE(stacking.result.size(), pictureSize);
    QCOMPARE(stacking.workDir.entryList(QDir::Files), QStringList());
}

void ImagingEdgeStackTest::seriesKeepsTheSharpestDetail()
{
    // At the series' full contrast the 16-bit measure saturates (|Laplacian| >= 128) in
    // sharp and half-sharp frames alike, and the ties go to the later frame; a microscope
    // picture's detail is softer. At 0.6 of the contrast the detail stays below the cap.
    const double contrast = 0.6;
    const FocusSeries series(cv::Size(640, 448), 5);
    std::vector<cv::Mat> frames;
    for (const cv::Mat &frame : series.frames()) {
        cv::Mat softer;
        // Scales around mid-grey: 0 becomes 51, 128 stays 128 and 255 becomes 204.
        frame.convertTo(softer, CV_8UC3, contrast, 128 * (1 - contrast));
        frames.push_back(softer);
    }
    FocusStacking stacking;
    for (const cv::Mat &frame : frames)
        QVERIFY(stacking.addImage(asImage(frame)));
    stacking.focusStack();
    QCOMPARE(stacking.result.size(), series.texture().size());

    const int tile = 64;
    // 640 x 448 divides into 10 x 7 whole tiles, so no edge strip goes unchecked.
    for (int y = 0; y + tile <= stacking.result.rows; y += tile) {
        for (int x = 0; x + tile <= stacking.result.cols; x += tile) {
            const cv::Rect area(x, y, tile, tile);
            // The best single frame is sought per tile, since different frames may be the sharpest
            // in different places.
            double sharpest = 0.0;
            for (const cv::Mat &frame : frames)
                sharpest = std::max(sharpest, laplacianVariance(frame(area)));
            const double stacked = laplacianVariance(stacking.result(area));
            // A tile may fall a tenth short, as the stored JPEG already alters the detail a
            // little.
            QVERIFY2(stacked >= 0.9 * sharpest,
                     qPrintable(QString("tile %1,%2: %3 < 0.9 x %4").arg(x).arg(y).arg(stacked).arg(sharpest)));
        }
    }
}

void ImagingEdgeStackTest::workFolderIsPrivateAndGoesWithTheObject()
{
    QString folder;
    {
        FocusStacking stacking;
        // The path is copied out because it is checked again after the object is gone.
        folder = stacking.workDir.absolutePath();
        const QFileInfo info(folder);
        QVERIFY(info.isDir() && !info.isSymLink());
        QCOMPARE(info.absolutePath(), QDir::tempPath());
        QVERIFY(info.fileName().startsWith(QLatin1String("VeridanFSDir-")));
        // Mode 700.
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        // The mask drops the separate flags Qt reports for the current user, leaving the nine mode
        // bits.
        QCOMPARE(info.permissions() & (owner | others), owner);
        QVERIFY(stacking.addImage(asImage(texture())));
        QCOMPARE(QDir::currentPath(), startFolder);
    }
    // The object went before its save was stacked: it waited for it, then removed all.
    QVERIFY(!QFileInfo::exists(folder));
}

void ImagingEdgeStackTest::plantedFilesAndLinksSurvive()
{
    // Another user's plants in the shared folder: the old fixed name as a link to a folder
    // with a file, and files named as a series' pictures.
    const QDir shared(QDir::tempPath());
    QVERIFY(shared.mkpath("victim"));
    QFile keep(shared.filePath("victim/keep.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("keep");
    keep.close();
    // Links the fixed name to the victim folder, so anything that cleared the folder by that name
    // would delete keep.txt.
    QVERIFY(QFile::link(shared.filePath("victim"), shared.filePath("VeridanFSDir")));
    const QStringList foreign{"1.jpg", "2.jpg", "notes.txt"};
    for (const QString &name : foreign) {
        QFile file(shared.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("foreign");
    }

    {
        FocusStacking stacking;
        QVERIFY(stacking.addImage(asImage(texture())));
        QVERIFY(stacking.addImage(asImage(texture(9))));
        stacking.focusStack();
        // focusStack has already emptied the folder: clearing it again still succeeds and leaves
        // result alone.
        QVERIFY(stacking.clearWorkFolder());
        QVERIFY(!stacking.result.empty());
    }

    // Asks for the link itself, as exists would follow it to its target.
    QVERIFY(QFileInfo(shared.filePath("VeridanFSDir")).isSymLink());
    QVERIFY(QFileInfo::exists(shared.filePath("victim/keep.txt")));
    for (const QString &name : foreign)
        QVERIFY2(QFileInfo::exists(shared.filePath(name)), qPrintable(name));
    QCOMPARE(QDir::currentPath(), startFolder);

    // The shared folder serves later tests too, so the plants are taken away. The link goes first,
    // then the folder it points to.
    QVERIFY(QFile::remove(shared.filePath("VeridanFSDir")));
    QVERIFY(QDir(shared.filePath("victim")).removeRecursively());
    for (const QString &name : foreign)
        QVERIFY(QFile::remove(shared.filePath(name)));
}

void ImagingEdgeStackTest::clearWorkFolderRemovesOnlyNumberedFiles()
{
    const QString outside = files.filePath("outside.jpg");
    QFile target(outside);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("outside");
    target.close();

    FocusStacking stacking;
    QVERIFY(stacking.addImage(asImage(texture())));
    QVERIFY(stacking.addImage(asImage(texture(5))));
    const QDir work = stacking.workDir;
    // A link with a number as its name, beyond the two pictures handed in; neither it nor its
    // target may be deleted.
    QVERIFY(QFile::link(outside, work.filePath("7.jpg")));
    // A folder under the name the third picture would get must stay as well.
    QVERIFY(work.mkdir("3.jpg"));
    for (const QString &name : {QStringLiteral("notes.txt"), QStringLiteral("12.jpg.bak"), QStringLiteral("x1.jpg")}) {
        QFile file(work.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QVERIFY(stacking.clearWorkFolder()); // waits for the two saves first
    // Only 1.jpg and 2.jpg are gone. The order is that of text, so 12 comes before 3.
    QCOMPARE(work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
             (QStringList{"12.jpg.bak", "3.jpg", "7.jpg", "notes.txt", "x1.jpg"}));
    QVERIFY(QFileInfo::exists(outside));
}

// A save on the pool that the disk refuses ends the series: the stacking is not run over a
// missing picture, nothing is left in the work folder and the reason can be shown.
void ImagingEdgeStackTest::failedSaveEndsTheSeries()
{
    const QString picture = writePng(texture(), "later.png");
    FocusStacking stacking;
    QVERIFY(stacking.addImage(asImage(texture())));
    // The first file must be complete before the limit below applies, or its save could fail
    // instead of the second.
    QCOMPARE(stacking.failure(), QString()); // waits for the first save
    {
        TestSupport::FileSizeLimit limit(1024);
        QVERIFY(limit.active);
        // Still accepted, because the save runs later on the pool; the error shows only through
        // failure, which waits for it.
        QVERIFY(stacking.addImage(asImage(texture(9))));
        const QString failure = stacking.failure();
        QVERIFY2(failure.contains(stacking.workDir.absoluteFilePath(QStringLiteral("2.jpg")))
                     && failure.contains(QStringLiteral("File too large")),
                 qPrintable(failure));
    }
    // These calls come after the block with the limit: they are refused because the series has
    // already failed, not because of a new write error.
    QVERIFY(!stacking.addImage(asImage(texture(5))));
    QVERIFY(!stacking.addImageFile(picture));
    // The picture whose save failed keeps its number, as it was counted when handed in.
    QCOMPARE(stacking.imageCount, 2);
    stacking.focusStack();
    QVERIFY(stacking.result.empty());
    QCOMPARE(stacking.workDir.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

void ImagingEdgeStackTest::failedCopyEndsTheSeries()
{
    const QString first = writePng(texture(), "first.png");
    const QString second = writePng(texture(9), "second.png");
    // The source has to be larger than the limit, or the copy would succeed and prove nothing.
    QVERIFY(QFileInfo(second).size() > 1024);
    FocusStacking stacking;
    QVERIFY(stacking.addImageFile(first));
    {
        TestSupport::FileSizeLimit limit(1024);
        QVERIFY(limit.active);
        // Unlike a save on the pool, the copy is finished within the call, so the failure is
        // returned at once.
        QVERIFY(!stacking.addImageFile(second));
    }
    const QString failure = stacking.failure();
    QVERIFY2(failure.contains(second) && failure.contains(stacking.workDir.absolutePath()), qPrintable(failure));
    QVERIFY(!stacking.addImage(asImage(texture(5))));
    stacking.focusStack();
    // The first picture was copied without error, yet no result is made from a series with a gap.
    QVERIFY(stacking.result.empty());
    QCOMPARE(stacking.workDir.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

void ImagingEdgeStackTest::unusableWorkFolderRefusesEverything_data()
{
    QTest::addColumn<QString>("temporary");

    // A missing $TMPDIR makes the temporary path empty, which must not mean "/".
    QTest::newRow("missing folder") << files.filePath("no such folder");
    // Only the path is formed here; the test creates the file before it uses the path.
    QTest::newRow("a file") << files.filePath("plain file");
}

void ImagingEdgeStackTest::unusableWorkFolderRefusesEverything()
{
    QFETCH(QString, temporary);

    QFile plain(files.filePath("plain file"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The root folder may hold matching entries from elsewhere, so the later check compares with
    // this list and does not expect an empty one.
    const QStringList rootBefore = workFoldersIn(QStringLiteral("/"));
    const QString picture = writePng(texture(), "unused.png");
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    {
        // Must precede the constructor, which gives the warning. Qt Test also fails the test if
        // the announced message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FocusStacking: cannot create a work folder"));
        FocusStacking stacking;
        QVERIFY(!stacking.addImage(asImage(texture())));
        QVERIFY(!stacking.addImageFile(picture));
        QCOMPARE(stacking.imageCount, 0);
        stacking.focusStack();
        QVERIFY(stacking.result.empty());
        QVERIFY(!stacking.clearWorkFolder());
        QCOMPARE(workFoldersIn(QStringLiteral("/")), rootBefore);
        // With an empty temporary path a relative name would end up in the current directory, so
        // that is checked as well as the root.
        QCOMPARE(workFoldersIn(QDir::currentPath()), QStringList());
    }
    // Put back before the test ends, because the check after each test and the later objects
    // depend on tempPath.
    qputenv("TMPDIR", saved);
    // A missing folder must not be created on the way, nor the plain file replaced by a folder.
    QVERIFY(!QFileInfo::exists(files.filePath("no such folder")));
    QVERIFY(QFileInfo(files.filePath("plain file")).isFile());
}

// A core application without a GUI is enough, since QImage works without a window system.
QTEST_GUILESS_MAIN(ImagingEdgeStackTest)
#include "tst_imagingedgestack.moc"
