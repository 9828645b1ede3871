// Lens correction: the model operations that write test.xml from the ":/DC/" resources,
// the resource set itself, and the correction of one picture from test.xml.
#include "Imaging/ImageEditing.h"
#include "Imaging/LensCorrectionData.h"
#include "Video/LensCorrectionFile.h"

#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>
#include <opencv2/imgproc.hpp>

#include <limits>
#include <map>

namespace {

using LensOperation = void (*)(int, int, bool);

// The keys are the values of the "operation" column in lensOperations_data(). lensOperations()
// looks them up with at(), so a misspelt row throws std::out_of_range instead of quietly testing
// nothing.
const std::map<QString, LensOperation> &operationsByName()
{
    // Built on the first call and kept, so no other static object has to exist before it.
    static const std::map<QString, LensOperation> operations = {
        {"M48", ImageEditing::M48lensCorrection},
        {"HLZPX", ImageEditing::HLZPXlensCorrection},
        {"HLZP", ImageEditing::HLZPlensCorrection},
        {"HLZKX", ImageEditing::HLZKXlensCorrection},
        {"HLZK", ImageEditing::HLZKlensCorrection},
        {"P70900", ImageEditing::P70900lensCorrection},
        {"P70", ImageEditing::P70lensCorrection},
        {"P75", ImageEditing::P75lensCorrection},
        {"K50", ImageEditing::K50lensCorrection},
        {"K702160P", ImageEditing::K702160PlensCorrection},
        {"K70900", ImageEditing::K70900lensCorrection},
        {"K70", ImageEditing::K70lensCorrection},
        {"HLZKAltRes", ImageEditing::HLZKAltResLensCorrection},
        {"K50AltRes", ImageEditing::K50AltResLensCorrection},
        {"K70900AltRes", ImageEditing::K70900AltResLensCorrection},
    };
    return operations;
}

// The calibration resources and their zoom values, as the camera models are documented.
struct ResourceRange
{
    // Base name below ":/DC/", without the ".xml" that the tests append.
    const char *name;
    // Both ends are included and are whole zoom numbers, the same ones that end the element names.
    // K70 with 10 and 40 stands for 31 zoom values, from intrinsic10 to intrinsic40.
    int first;
    int last;
};

// Has to name each file below ":/DC" once, since resourceSetIsComplete() compares the sorted names
// for equality. These are the ranges of the files, not of the operations: P70900 reaches 50 here,
// yet the operation is expected to write nothing at 45.
const ResourceRange resourceRanges[] = {
    {"M48", 1, 19}, {"M48_L1", 1, 19}, {"M48_L2", 1, 19}, {"M48_L5", 1, 19}, {"M48_L10", 1, 19},
    {"HLZPX", 10, 50}, {"HLZP", 10, 50}, {"HLZKX", 10, 50}, {"HLZK", 10, 60}, {"HLZK_2160p", 10, 50},
    {"P70900", 10, 50}, {"P70900_L1", 10, 50}, {"P70900_L2", 10, 50}, {"P70900_L3", 10, 50},
    {"P70900_L5", 10, 50}, {"P70900_L10", 20, 40},
    {"P70", 10, 50}, {"P70_L1", 10, 50}, {"P70_L2", 10, 50}, {"P70_L3", 20, 50}, {"P70_L5", 20, 50},
    {"P70_L10", 20, 50},
    {"P75", 10, 50}, {"P75_L1", 10, 50}, {"P75_L2", 10, 50}, {"P75_L3", 10, 50}, {"P75_L5", 20, 50},
    {"P75_L10", 20, 50},
    {"K50", 10, 50}, {"K50_L1", 10, 50}, {"K50_L2", 10, 50}, {"K50_L3", 10, 50}, {"K50_L5", 20, 50},
    {"K50_L10", 20, 50},
    {"K70900", 10, 50}, {"K70900_L1", 10, 50}, {"K70900_L2", 10, 50}, {"K70900_L3", 10, 50},
    {"K70900_L5", 10, 50}, {"K70900_L10", 20, 40},
    {"K70", 10, 40}, {"K70_L1", 10, 40}, {"K70_L2", 10, 40}, {"K70_L3", 20, 40}, {"K70_L5", 20, 40},
    {"K70_L10", 20, 40},
};

// Not a lens file at all, so finding these exact bytes after an operation proves that it wrote
// nothing. It must not be empty, because fileBytes() returns an empty array for a file it cannot
// open.
const QByteArray previousContents = "previous test.xml, kept byte for byte\n";
// The frame for which the expected corrected matrices are computed, and the size of the grid
// picture.
const cv::Size calibratedFrame(1920, 1080);

// Asks the code under test for the path, so that the fixture and the operations work on the same
// file.
QString lensFile()
{
    return LensCorrectionData::filePath();
}

// Creates the folder first, because QFile creates a file but not its parent folders. Returns void
// because QVERIFY and QCOMPARE leave the function with a plain return when they fail.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file that cannot be opened reads as empty, so a deleted test.xml also fails the comparison
// with previousContents.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "absent" removes the key; anything else is stored as written.
void storeSetting(QSettings &store, const QString &key, const QString &value)
{
    if (value == QLatin1String("absent"))
        store.remove(key);
    else
        store.setValue(key, value);
}

// The operations receive neither zoom nor lens as an argument, so a test has to put both into this
// store before it calls one. Values go in as text, which lets rows such as "abc" or "nan" arrive
// unparsed.
void storeZoomAndLens(const QString &zoom, const QString &lens)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                    QStringLiteral("Veridan"));
    storeSetting(store, QStringLiteral("Camera Zoom"), zoom);
    storeSetting(store, QStringLiteral("Camera Lens"), lens);
    // Writes the keys out now, before the operation that depends on them runs.
    store.sync();
}

// One calibration element of an embedded resource, read straight from its bytes.
cv::Mat resourceMatrix(const QString &resource, const std::string &element)
{
    // Stays with ":/DC/" whatever setLensResourceRoot() was given, and does not go through
    // ImageEditing, so the expected values are independent of the loader being tested.
    QFile file(QStringLiteral(":/DC/") + resource + QStringLiteral(".xml"));
    if (!file.open(QIODevice::ReadOnly))
        return cv::Mat();
    // With the MEMORY flag the first argument is the document itself and not a file name.
    const cv::FileStorage store(file.readAll().toStdString(),
                                cv::FileStorage::READ | cv::FileStorage::MEMORY);
    cv::Mat matrix;
    store[element] >> matrix;
    return matrix;
}

// Reads with Qt's XML parser instead of cv::FileStorage, which shows the elements in the order
// they have in the file. A file that cannot be opened, or whose root is not opencv_storage, gives
// an empty list.
QStringList topLevelElements(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList names;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("opencv_storage"))
        return {};
    while (xml.readNextStartElement()) {
        names << xml.name().toString();
        // Jumps to the end of the element. Without it the next readNextStartElement() would step
        // into the matrix and report names such as rows and cols.
        xml.skipCurrentElement();
    }
    return names;
}

// A different shape or type counts as infinitely far apart. Callers can then compare the result
// with a bound, where cv::norm() would throw on matrices that do not match.
double largestDifference(const cv::Mat &a, const cv::Mat &b)
{
    if (a.size != b.size || a.type() != b.type())
        return std::numeric_limits<double>::infinity();
    return cv::norm(a, b, cv::NORM_INF);
}

// ------------------------------------------------------------ grid fixture for the picture

constexpr int gridSpacing = 80;

// Black lines on white, four pixels wide because the end of colRange and rowRange is excluded: the
// line at 80 covers 78 to 81. The vertical ones run from 80 to 1840 and the horizontal ones from
// 80 to 1040, so none is cut by the border.
cv::Mat gridPicture()
{
    cv::Mat picture(calibratedFrame, CV_8UC3, cv::Scalar::all(255));
    for (int x = gridSpacing; x < picture.cols; x += gridSpacing)
        picture.colRange(x - 2, x + 2).setTo(cv::Scalar::all(0));
    for (int y = gridSpacing; y < picture.rows; y += gridSpacing)
        picture.rowRange(y - 2, y + 2).setTo(cv::Scalar::all(0));
    return picture;
}

// The lens that bends the grid in distortedPicture() and that saveDistortingLens() stores for the
// correction. Both must use the same values, or the correction would undo a different distortion.
const cv::Mat distortingCamera = (cv::Mat_<double>(3, 3) << 1400, 0, 960, 0, 1400, 540, 0, 0, 1);
// In OpenCV's order k1, k2, p1, p2, k3. A negative k1 pulls points towards the centre: 960 pixels
// to the side of it, r squared is (960/1400)^2 = 0.470, the factor is 1 - 0.25 * 0.470 + 0.05 *
// 0.221 = 0.894, and the point appears at about 858 pixels.
const cv::Mat distortingCoefficients = (cv::Mat_<double>(1, 5) << -0.25, 0.05, 0, 0, 0);

// What the lens makes of the grid: every pixel of the distorted picture shows the point
// of the straight grid that undistorting it gives.
cv::Mat distortedPicture(const cv::Mat &straight)
{
    // cv::remap needs, for each target pixel, the place to read from. The pixels are therefore
    // listed as points of the distorted picture and undistorted to find their source in the
    // straight one.
    std::vector<cv::Point2f> pixels;
    pixels.reserve(straight.total());
    // Row by row, since the reshape below turns the flat list back into a map in this same order.
    for (int y = 0; y < straight.rows; ++y)
        for (int x = 0; x < straight.cols; ++x)
            pixels.emplace_back(float(x), float(y));
    std::vector<cv::Point2f> sources;
    // Passing the camera again as the new projection gives results in pixels; without it they
    // would be normalised coordinates. Undistorting has no closed form, so it iterates, up to 50
    // times or until the error is below 1e-9.
    cv::undistortPoints(pixels, sources, distortingCamera, distortingCoefficients, cv::noArray(),
                        distortingCamera,
                        cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 50, 1e-9));
    // Turns the list of points into a map of 1080 rows and 1920 columns with x and y as two
    // channels. It refers to the memory of sources, which therefore has to stay alive and
    // unchanged until the remap is done.
    const cv::Mat map = cv::Mat(sources).reshape(2, straight.rows);
    cv::Mat distorted;
    // Sources outside the straight picture become white like the background, so the edge adds no
    // dark area that could be taken for a line.
    cv::remap(straight, distorted, map, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
              cv::Scalar::all(255));
    return distorted;
}

// The largest distance of a line's centre from the straight line fitted through it, over
// the vertical grid lines of a grey picture (lines at least minimumLength pixels long).
double worstVerticalBend(const cv::Mat &grey, int minimumLength)
{
    // The comparison gives a mask of 255 where the picture is dark. With a minimumLength of 400
    // the opening kernel is 50 rows high, against a crossing line of about 4.
    cv::Mat dark = grey < 128;
    // Keeps the vertical lines only: a crossing line is far thinner than the kernel.
    cv::morphologyEx(dark, dark, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, minimumLength / 8)));
    cv::Mat labels;
    // The count includes the background as label 0, which is why the loops below skip it or start
    // at 1.
    const int count = cv::connectedComponents(dark, labels, 8, CV_32S);
    // For each label, a map from row to the sum of the x values and the number of pixels. Their
    // quotient is the centre of the line in that row: pixels 78 to 81 give 318 / 4 = 79.5, finer
    // than a whole pixel.
    std::vector<std::map<int, std::pair<double, int>>> rowsOfLine{size_t(count)};
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x) {
            const int label = labels.at<int>(y, x);
            if (label == 0)
                continue;
            // A row seen for the first time starts as a pair of zeros, so the sums need no
            // separate setup.
            auto &row = rowsOfLine[size_t(label)][y];
            row.first += x;
            row.second += 1;
        }
    double worst = 0.0;
    for (int label = 1; label < count; ++label) {
        const auto &rows = rowsOfLine[size_t(label)];
        // Drops short remains. It also makes sure that enough rows are left for cv::fitLine after
        // three are taken off at each end.
        if (int(rows.size()) < minimumLength)
            continue;
        // A line's last few rows end where the picture's valid area cuts it at a slant.
        std::vector<cv::Point2f> centres;
        // std::map keeps its keys sorted, so begin() and rbegin() are the topmost and the lowest
        // row of the line.
        const int firstRow = rows.begin()->first + 3;
        const int lastRow = rows.rbegin()->first - 3;
        for (const auto &row : rows)
            if (row.first >= firstRow && row.first <= lastRow)
                centres.emplace_back(float(row.second.first / row.second.second), float(row.first));
        cv::Vec4f line;
        cv::fitLine(centres, line, cv::DIST_L2, 0, 0.01, 0.01);
        for (const cv::Point2f &centre : centres) {
            // fitLine returns a unit direction in line[0] and line[1] and a point on the line in
            // line[2] and line[3], so this cross product is the perpendicular distance in pixels.
            // For a direction of (0, 1) through x = 100, a centre at x = 103 gives 3.
            const double distance = std::abs((centre.x - line[2]) * line[1] - (centre.y - line[3]) * line[0]);
            worst = std::max(worst, distance);
        }
    }
    // Also 0 when no line was long enough. The tests ask for a minimum bend before the correction,
    // which shows that lines are found in the distorted picture.
    return worst;
}

// Transposing turns the horizontal grid lines into vertical ones, so one measuring function covers
// both directions.
double worstBend(const QImage &picture, int minimumLength)
{
    cv::Mat grey;
    cv::cvtColor(ImageEditing::QImage2Mat(picture, true), grey, cv::COLOR_BGR2GRAY);
    cv::Mat transposed;
    cv::transpose(grey, transposed);
    return std::max(worstVerticalBend(grey, minimumLength), worstVerticalBend(transposed, minimumLength));
}

// The format is chosen by the caller because the tests check what the correction does to it:
// RGB888 stays, RGB32 becomes RGB888, and a refused file leaves it alone.
QImage toPicture(const cv::Mat &bgr, QImage::Format format)
{
    return ImageEditing::Mat2QImage(bgr).convertToFormat(format);
}

// The last argument, 0.0, asks for a corrected matrix that shows only valid pixels, so the
// corrected picture has no empty border. The file goes through the writer of ImageEditing and not
// through a fixture of its own.
void saveDistortingLens()
{
    const cv::Mat corrected = cv::getOptimalNewCameraMatrix(distortingCamera, distortingCoefficients,
                                                             calibratedFrame, 0.0);
    ImageEditing::saveLensCorrection(distortingCamera, distortingCoefficients, corrected);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around each one and around each row of a _data() function. The tests share test.xml, the
// settings store and the resource root, so a test must not rely on what an earlier one left there.
class ImagingLensTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lensOperations_data();
    void lensOperations();
    void writtenFileHasTheFourElementsInOrder();
    void failedWriteKeepsThePreviousFile();

    void resourceSetIsComplete();
    void missingResourceTextIsItsPath();
    void brokenResourceWritesNothing_data();
    void brokenResourceWritesNothing();

    void correctionStraightensTheGrid();
    void halfWidthPictureIsStraightenedToo();
    void refusedFilesLeaveThePicture_data();
    void refusedFilesLeaveThePicture();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();

    // Has to stay the last slot, because the file it writes is the one left on disk after the run.
    void writerAndReaderAgree();

private:
    // Holds the made-up K70.xml of brokenResourceWritesNothing(). The folder is shared by its rows
    // and removed together with the test object.
    QTemporaryDir resourceFolder;
};

// Puts known bytes in place before each test and each data row, also after one that deleted
// test.xml or left a damaged one.
void ImagingLensTest::init()
{
    writeFile(lensFile(), previousContents);
}

// The root is reset here and not at the end of brokenResourceWritesNothing(), because a failed
// check returns early and would leave the other tests with the temporary folder.
void ImagingLensTest::cleanup()
{
    // test.xml stays: init() replaces it, and the last test leaves its K70 file to look at.
    ImageEditing::setLensResourceRoot(QStringLiteral(":/DC/"));
    storeZoomAndLens(QStringLiteral("absent"), QStringLiteral("absent"));
}

void ImagingLensTest::lensOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("lens");
    QTest::addColumn<QString>("resource"); // empty: nothing written
    // The number that ends the element names. Zoom fractions are cut off and not rounded, so 25.9
    // uses intrinsic25 and 19.99 uses intrinsic19.
    QTest::addColumn<int>("element");
    // Whether the camera matrix is expected at half the scale stored in the resource.
    QTest::addColumn<bool>("halved");

    QTest::newRow("K70 25.9, no lens key") << "K70" << "25.9" << "absent" << "K70" << 25 << false;
    QTest::newRow("K70 25.9, lens 0") << "K70" << "25.9" << "0" << "K70" << 25 << false;
    // K70 covers 10 to 40, so 9.5 and 41 lie just outside. "nan" and "1e300" have to be turned
    // away before a conversion to int, which C++ leaves undefined for such values.
    for (const char *zoom : {"9.5", "41", "absent", "abc", "-5.5", "nan", "1e300"})
        QTest::addRow("K70 zoom %s", zoom) << "K70" << zoom << "0" << "" << 0 << false;
    QTest::newRow("K70 15, lens 3 starts at 20") << "K70" << "15" << "3" << "" << 0 << false;
    // The lens value is a position in a list and not the number in the file name: 1, 2, 3, 4 and 5
    // select _L1, _L2, _L3, _L5 and _L10.
    QTest::newRow("K70 40, lens 5") << "K70" << "40" << "5" << "K70_L10" << 40 << false;
    // This operation has no resource of its own and uses the K70 set.
    QTest::newRow("K702160P 30, lens 1") << "K702160P" << "30" << "1" << "K70_L1" << 30 << false;
    QTest::newRow("P70 50, lens 1") << "P70" << "50" << "1" << "P70_L1" << 50 << false;
    // The three resources hold elements up to 50, so the limit comes from the operation and not
    // from a missing element.
    for (const char *model : {"P70900", "P75", "K70900"})
        QTest::addRow("%s 45 is beyond 40", model) << model << "45" << "0" << "" << 0 << false;
    QTest::newRow("P70900 10, lens 4") << "P70900" << "10" << "4" << "P70900_L5" << 10 << false;
    QTest::newRow("P75 20, lens 3") << "P75" << "20" << "3" << "P75_L3" << 20 << false;
    QTest::newRow("P75 20, lens 5") << "P75" << "20" << "5" << "P75_L10" << 20 << false;
    // An unknown lens or one that is not a number falls back to the plain resource, unlike a bad
    // zoom, which stops the operation.
    QTest::newRow("P75 20, lens 7") << "P75" << "20" << "7" << "P75" << 20 << false;
    QTest::newRow("P75 20, lens not a number") << "P75" << "20" << "two" << "P75" << 20 << false;
    // M48 has no _L3 file, so its list is one shorter: 3 selects _L5, 4 selects _L10, and 5 is
    // already unknown.
    QTest::newRow("M48 5, lens 3") << "M48" << "5" << "3" << "M48_L5" << 5 << false;
    QTest::newRow("M48 5, lens 4") << "M48" << "5" << "4" << "M48_L10" << 5 << false;
    QTest::newRow("M48 5, lens 5") << "M48" << "5" << "5" << "M48" << 5 << false;
    QTest::newRow("M48 19.99") << "M48" << "19.99" << "0" << "M48" << 19 << false;
    QTest::newRow("M48 20") << "M48" << "20" << "0" << "" << 0 << false;
    QTest::newRow("M48 0.5") << "M48" << "0.5" << "0" << "" << 0 << false;
    // Zooms from 50 up to but not including 60 use element 50. The lens value has no effect here,
    // since this model has no lens files.
    QTest::newRow("HLZP 57") << "HLZP" << "57" << "3" << "HLZP" << 50 << false;
    QTest::newRow("HLZPX 57") << "HLZPX" << "57" << "1" << "HLZPX" << 50 << false;
    QTest::newRow("HLZP 9") << "HLZP" << "9" << "0" << "" << 0 << false;
    QTest::newRow("HLZPX 9") << "HLZPX" << "9" << "0" << "" << 0 << false;
    QTest::newRow("HLZPX 60") << "HLZPX" << "60" << "0" << "" << 0 << false;
    // HLZK goes one step further than HLZP: values from 60 up to but not including 70 use element
    // 60.
    QTest::newRow("HLZK 65") << "HLZK" << "65" << "2" << "HLZK" << 60 << false;
    QTest::newRow("HLZK 69.9") << "HLZK" << "69.9" << "0" << "HLZK" << 60 << false;
    QTest::newRow("HLZK 70") << "HLZK" << "70" << "0" << "" << 0 << false;
    QTest::newRow("HLZK 12") << "HLZK" << "12" << "0" << "HLZK" << 12 << false;
    QTest::newRow("HLZKX 65 beyond its resource") << "HLZKX" << "65" << "0" << "" << 0 << false;
    QTest::newRow("HLZKX 45") << "HLZKX" << "45" << "0" << "HLZKX" << 45 << false;
    // Both K50 operations expect the same results. Lens 4 and the unknown lens 7 are halved, while
    // 2 and 3 keep the scale of their files.
    for (const char *model : {"K50", "K50AltRes"}) {
        QTest::addRow("%s 30, lens 4", model) << model << "30" << "4" << "K50_L5" << 30 << true;
        QTest::addRow("%s 30, lens 7", model) << model << "30" << "7" << "K50" << 30 << true;
        QTest::addRow("%s 30, lens 2", model) << model << "30" << "2" << "K50_L2" << 30 << false;
        QTest::addRow("%s 30, lens 3", model) << model << "30" << "3" << "K50_L3" << 30 << false;
    }
    QTest::newRow("HLZKAltRes 65") << "HLZKAltRes" << "65" << "0" << "HLZK" << 60 << false;
    QTest::newRow("HLZKAltRes 70") << "HLZKAltRes" << "70" << "0" << "" << 0 << false;
    QTest::newRow("K70900AltRes 30, lens 2") << "K70900AltRes" << "30" << "2" << "K70900_L2" << 30 << false;
    QTest::newRow("K70900AltRes 45") << "K70900AltRes" << "45" << "0" << "" << 0 << false;
}

// Recomputes the expected matrices from the resource and compares them with what the operation
// wrote. The operation is given 1280 x 720 while the expectation uses calibratedFrame, so the rows
// also require that the size passed in does not change the corrected matrix.
void ImagingLensTest::lensOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, zoom);
    QFETCH(QString, lens);
    QFETCH(QString, resource);
    QFETCH(int, element);
    QFETCH(bool, halved);

    storeZoomAndLens(zoom, lens);
    operationsByName().at(operation)(1280, 720, true);

    if (resource.isEmpty()) {
        QCOMPARE(fileBytes(lensFile()), previousContents);
        return;
    }
    cv::Mat expectedCamera = resourceMatrix(resource, "intrinsic" + std::to_string(element));
    const cv::Mat expectedDistortion = resourceMatrix(resource, "distCoeffs" + std::to_string(element));
    // A row that names a wrong resource or element yields empty matrices and fails here, before
    // they are used.
    QVERIFY(!expectedCamera.empty() && !expectedDistortion.empty());
    // Halving the picture scale halves focal lengths and centre, for example 1400 to 700 and 960
    // to 480, but the bottom right element of a camera matrix must remain 1. Distortion
    // coefficients apply to normalised coordinates and do not change.
    if (halved) {
        expectedCamera = expectedCamera * 0.5;
        expectedCamera.at<double>(2, 2) = 1.0;
    }
    const cv::Mat expectedCorrected =
        cv::getOptimalNewCameraMatrix(expectedCamera, expectedDistortion, calibratedFrame, 0.0);

    const cv::FileStorage written(lensFile().toStdString(), cv::FileStorage::READ);
    QVERIFY(written.isOpened());
    QCOMPARE(int(written["enable"]), 1);
    cv::Mat camera, distortion, corrected;
    written["output_intrinsic"] >> camera;
    written["output_distCoeffs"] >> distortion;
    written["cameraMatrix_corr"] >> corrected;
    // Compared exactly: the numbers written as text must read back as the same doubles. The
    // corrected matrix is calculated rather than copied, so it gets a tolerance of 1e-9.
    QCOMPARE(largestDifference(camera, expectedCamera), 0.0);
    QCOMPARE(largestDifference(distortion, expectedDistortion), 0.0);
    QVERIFY2(largestDifference(corrected, expectedCorrected) < 1e-9,
             qPrintable(QString::number(largestDifference(corrected, expectedCorrected))));
}

void ImagingLensTest::writtenFileHasTheFourElementsInOrder()
{
    storeZoomAndLens(QStringLiteral("25.9"), QStringLiteral("0"));
    ImageEditing::K70lensCorrection(1920, 1080, false);
    QCOMPARE(topLevelElements(lensFile()),
             QStringList({"enable", "output_intrinsic", "output_distCoeffs", "cameraMatrix_corr"}));
    QVERIFY(fileBytes(lensFile()).startsWith("<?xml version=\"1.0\"?>"));
    // The lens file lies in the folder of the "RIZ Izevuvuvi" store.
    QVERIFY(lensFile().startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))));
    QVERIFY(lensFile().endsWith(QStringLiteral("/Veridan/test.xml")));
    // Nothing is left beside it.
    QCOMPARE(QDir(QFileInfo(lensFile()).absolutePath()).entryList({"test.xml*"}, QDir::Files),
             QStringList({"test.xml"}));
}

// Reads one written file twice, with cv::FileStorage and with LensCorrectionFile, and asks for
// identical numbers. The maps are built for 1280 x 720, a size other than the calibrated one.
void ImagingLensTest::writerAndReaderAgree()
{
    storeZoomAndLens(QStringLiteral("25.9"), QStringLiteral("0"));
    ImageEditing::K70lensCorrection(1920, 1080, false);

    const cv::FileStorage written(lensFile().toStdString(), cv::FileStorage::READ);
    cv::Mat camera, distortion, corrected;
    written["output_intrinsic"] >> camera;
    written["output_distCoeffs"] >> distortion;
    written["cameraMatrix_corr"] >> corrected;

    LensCorrectionFile file;
    QString reason;
    QVERIFY2(file.load(LensCorrectionFile::defaultPath(), &reason), qPrintable(reason));
    QCOMPARE(LensCorrectionFile::defaultPath(), lensFile());
    QVERIFY(file.isEnabled());
    QCOMPARE(largestDifference(file.intrinsic(), camera), 0.0);
    QCOMPARE(largestDifference(file.distortion(), distortion), 0.0);
    QCOMPARE(largestDifference(file.correctedIntrinsic(), corrected), 0.0);
    QVERIFY(file.buildMaps(1280, 720));
}

void ImagingLensTest::failedWriteKeepsThePreviousFile()
{
    // A folder where test.xml should be: the rename cannot replace it, nothing is lost.
    QFile::remove(lensFile());
    // The file from init() has to go first, as a folder cannot be created under a name that is
    // taken.
    QVERIFY(QDir().mkpath(lensFile()));
    storeZoomAndLens(QStringLiteral("25"), QStringLiteral("0"));
    ImageEditing::K70lensCorrection(1920, 1080, false);
    QVERIFY(QFileInfo(lensFile()).isDir());
    // AllEntries is needed because test.xml is a folder at this point, and QDir::Files would not
    // list it.
    QCOMPARE(QDir(QFileInfo(lensFile()).absolutePath()).entryList({"test.xml*"}, QDir::AllEntries),
             QStringList({"test.xml"}));
    // rmdir() succeeds only on an empty folder, so this also shows that nothing was written inside
    // it.
    QVERIFY(QDir().rmdir(lensFile()));

    // A folder that is missing is created.
    const QString folder = QFileInfo(lensFile()).absolutePath();
    // This removes whatever else the folder holds as well, so the zoom and lens are stored again
    // before the next operation.
    QVERIFY(QDir(folder).removeRecursively());
    storeZoomAndLens(QStringLiteral("25"), QStringLiteral("0"));
    QFile::remove(lensFile());
    ImageEditing::K70lensCorrection(1920, 1080, false);
    QCOMPARE(topLevelElements(lensFile()).size(), 4);
}

void ImagingLensTest::resourceSetIsComplete()
{
    QStringList expected;
    for (const ResourceRange &range : resourceRanges)
        expected << QString::fromLatin1(range.name) + QStringLiteral(".xml");
    // Both lists are sorted because the table is grouped by model and the folder listing has its
    // own order.
    expected.sort();
    QStringList present = QDir(QStringLiteral(":/DC")).entryList(QDir::Files);
    present.sort();
    QCOMPARE(present.size(), 46);
    QCOMPARE(present, expected);

    for (const ResourceRange &range : resourceRanges) {
        const QString name = QString::fromLatin1(range.name);
        QFile file(QStringLiteral(":/DC/") + name + QStringLiteral(".xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.contains("synthetic, not measured"), range.name);
        const cv::FileStorage store(bytes.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        int elements = 0;
        for (const std::string &key : store.root().keys()) {
            // rfind() with position 0 tests for a prefix. "intrinsic" has 9 letters and
            // "distCoeffs" 10, so what remains is the zoom number.
            const bool camera = key.rfind("intrinsic", 0) == 0;
            const std::string number = key.substr(camera ? 9 : 10);
            QVERIFY2(camera || key.rfind("distCoeffs", 0) == 0, key.c_str());
            const int zoom = std::stoi(number);
            // std::stoi accepts leading zeros and trailing text. Converting back catches both:
            // "25x" becomes 25, which is not the text it came from.
            QVERIFY2(std::to_string(zoom) == number, key.c_str());
            QVERIFY2(zoom >= range.first && zoom <= range.last, (name.toStdString() + " " + key).c_str());
            ++elements;
        }
        // One camera matrix and one distortion row per zoom: K70 needs 2 * (40 - 10 + 1) = 62. The
        // loop below then reads each pair by name.
        QCOMPARE(elements, 2 * (range.last - range.first + 1));
        for (int zoom = range.first; zoom <= range.last; ++zoom) {
            cv::Mat camera, distortion;
            store["intrinsic" + std::to_string(zoom)] >> camera;
            store["distCoeffs" + std::to_string(zoom)] >> distortion;
            QVERIFY(LensCorrectionData::isCameraMatrix(camera));
            QCOMPARE(camera.at<double>(2, 2), 1.0);
            QVERIFY(distortion.type() == CV_64F && distortion.rows == 1 && distortion.cols == 5);
        }
    }
}

// A resource that cannot be read is reported by returning its path as the text, so a caller cannot
// recognise the failure by an empty string.
void ImagingLensTest::missingResourceTextIsItsPath()
{
    QCOMPARE(ImageEditing::loadResourceText(QStringLiteral(":/DC/none.xml")), std::string(":/DC/none.xml"));
    const std::string text = ImageEditing::loadResourceText(QStringLiteral(":/DC/K70.xml"));
    QVERIFY(text.rfind("<?xml", 0) == 0);
    // The space after the number makes sure that the whole element name matches; 40 is the highest
    // zoom of K70.
    QVERIFY(text.find("<intrinsic40 ") != std::string::npos);
}

void ImagingLensTest::brokenResourceWritesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray head = "<?xml version=\"1.0\"?>\n<opencv_storage>\n";
    // Uses number 25 because the test stores zoom 25. Apart from the part a row damages, the
    // fixture is well formed, so each row isolates one cause.
    const QByteArray camera = "<intrinsic25 type_id=\"opencv-matrix\"><rows>3</rows><cols>3</cols>"
                              "<dt>d</dt><data>1400 0 960 0 1400 540 0 0 1</data></intrinsic25>\n";
    const QByteArray distortion = "<distCoeffs25 type_id=\"opencv-matrix\"><rows>1</rows><cols>5</cols>"
                                  "<dt>d</dt><data>-0.1 0.01 0 0 0</data></distCoeffs25>\n";
    // Empty contents mean that the test writes no file at all.
    QTest::newRow("no resource") << QByteArray();
    QTest::newRow("not XML") << QByteArray("garbage \x01\x02 <<<");
    // Sixty characters end in the middle of the closing cols tag, before any data.
    QTest::newRow("truncated") << QByteArray(head + camera.left(60));
    // Both matrices are complete and only the end of the root is missing, which must be enough to
    // reject the file.
    QTest::newRow("unclosed root") << QByteArray(head + camera + distortion);
    // Claims 10^10 doubles, about 80 GB, and supplies a single number, so the size must not be
    // believed before memory is reserved.
    QTest::newRow("huge matrix claimed")
        << QByteArray(head + "<intrinsic25 type_id=\"opencv-matrix\"><rows>100000</rows><cols>100000</cols>"
                             "<dt>d</dt><data>1</data></intrinsic25>\n" + distortion + "</opencv_storage>\n");
    QTest::newRow("data shorter than its size")
        << QByteArray(head + "<intrinsic25 type_id=\"opencv-matrix\"><rows>3</rows><cols>3</cols>"
                             "<dt>d</dt><data>1 2</data></intrinsic25>\n" + distortion + "</opencv_storage>\n");
    QTest::newRow("integer camera matrix")
        << QByteArray(head + "<intrinsic25 type_id=\"opencv-matrix\"><rows>3</rows><cols>3</cols>"
                             "<dt>i</dt><data>1400 0 960 0 1400 540 0 0 1</data></intrinsic25>\n"
                      + distortion + "</opencv_storage>\n");
    QTest::newRow("no distortion") << QByteArray(head + camera + "</opencv_storage>\n");
    // OpenCV's own notation for NaN. The text parses as a number, so the values themselves have to
    // be checked.
    QTest::newRow("NaN distortion")
        << QByteArray(head + camera + "<distCoeffs25 type_id=\"opencv-matrix\"><rows>1</rows><cols>5</cols>"
                                      "<dt>d</dt><data>.Nan 0 0 0 0</data></distCoeffs25>\n</opencv_storage>\n");
}

void ImagingLensTest::brokenResourceWritesNothing()
{
    QFETCH(QByteArray, contents);
    const QString root = resourceFolder.path() + QStringLiteral("/");
    // The folder is shared between rows, so the file of the row before would otherwise still be
    // there for "no resource".
    QFile::remove(root + QStringLiteral("K70.xml"));
    if (!contents.isEmpty())
        writeFile(root + QStringLiteral("K70.xml"), contents);
    ImageEditing::setLensResourceRoot(root);
    QCOMPARE(ImageEditing::lensResourceRoot(), root);

    storeZoomAndLens(QStringLiteral("25"), QStringLiteral("0"));
    ImageEditing::K70lensCorrection(1920, 1080, false);
    QCOMPARE(fileBytes(lensFile()), previousContents);
}

void ImagingLensTest::correctionStraightensTheGrid()
{
    const cv::Mat distorted = distortedPicture(gridPicture());
    QImage picture = toPicture(distorted, QImage::Format_RGB888);
    const double before = worstBend(picture, 400);
    // Makes sure that the fixture is clearly bent; otherwise a correction that does nothing could
    // pass the check at the end.
    QVERIFY2(before >= 6.0, qPrintable(QString::number(before)));

    saveDistortingLens();
    QVERIFY(ImageEditing::correctLensDistortion(picture));
    QCOMPARE(picture.size(), QSize(1920, 1080));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    const double after = worstBend(picture, 400);
    qDebug() << "largest bend before" << before << "after" << after;
    QVERIFY2(after <= 1.0, qPrintable(QString::number(after)));
}

// The stored lens describes 1920 x 1080, so the correction has to adapt it to a picture half as
// large. Lengths in pixels halve too, hence 200 instead of 400 for the lines and 3.0 instead of
// 6.0 for the bend.
void ImagingLensTest::halfWidthPictureIsStraightenedToo()
{
    cv::Mat half;
    cv::resize(distortedPicture(gridPicture()), half, cv::Size(960, 540), 0, 0, cv::INTER_AREA);
    QImage picture = toPicture(half, QImage::Format_RGB32);
    const double before = worstBend(picture, 200);
    QVERIFY2(before >= 3.0, qPrintable(QString::number(before)));

    saveDistortingLens();
    QVERIFY(ImageEditing::correctLensDistortion(picture));
    QCOMPARE(picture.size(), QSize(960, 540));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    const double after = worstBend(picture, 200);
    qDebug() << "largest bend before" << before << "after" << after;
    QVERIFY2(after <= 1.0, qPrintable(QString::number(after)));
}

void ImagingLensTest::refusedFilesLeaveThePicture_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("no file") << QByteArray("none");
    QTest::newRow("truncated file") << QByteArray("truncated");
    QTest::newRow("2 x 3 camera matrix") << QByteArray("2x3");
    QTest::newRow("NaN") << QByteArray("nan");
    QTest::newRow("no corrected matrix") << QByteArray("incomplete");
    QTest::newRow("oversized file") << QByteArray("oversized");
}

void ImagingLensTest::refusedFilesLeaveThePicture()
{
    QFETCH(QByteArray, kind);
    // Starts from a complete lens file, so that the truncated and oversized rows differ from it in
    // one respect only.
    saveDistortingLens();
    const QByteArray good = fileBytes(lensFile());
    QVERIFY(!good.isEmpty());

    cv::Mat camera = distortingCamera.clone();
    cv::Mat distortion = distortingCoefficients.clone();
    cv::Mat corrected = distortingCamera.clone();
    if (kind == "none") {
        QVERIFY(QFile::remove(lensFile()));
    } else if (kind == "truncated") {
        writeFile(lensFile(), good.left(good.size() / 2));
    } else if (kind == "oversized") {
        // Appends 2 << 20 = 2097152 spaces after intact content, so nothing but the size can be
        // the reason for refusing it.
        writeFile(lensFile(), good + QByteArray(2 << 20, ' '));
    } else {
        if (kind == "2x3")
            camera = cv::Mat::eye(2, 3, CV_64F);
        else if (kind == "nan")
            distortion.at<double>(0, 1) = std::numeric_limits<double>::quiet_NaN();
        else if (kind == "incomplete")
            corrected = cv::Mat();
        ImageEditing::saveLensCorrection(camera, distortion, corrected);
    }

    const QImage original = toPicture(gridPicture(), QImage::Format_RGB32);
    QImage picture = original;
    QVERIFY(!ImageEditing::correctLensDistortion(picture));
    QCOMPARE(picture, original);
    // A successful correction turns RGB32 into RGB888, so the unchanged format shows that not even
    // a conversion took place.
    QCOMPARE(picture.format(), QImage::Format_RGB32);
}

void ImagingLensTest::hostileFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray matrix3 = "<output_intrinsic type_id=\"opencv-matrix\"><rows>3</rows><cols>3</cols><dt>d</dt><data>";
    QTest::newRow("eleven bytes of XML") << QByteArray("<?xml ?><a>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("YAML") << QByteArray("%YAML:1.0\n---\nenable: 1\noutput_intrinsic: !!opencv-matrix\n  rows: 3\n");
    QTest::newRow("YAML anchors") << QByteArray("%YAML:1.0\n---\na: &x [*x, *x]\nb: [[[[[[[[[[[[[[[[");
    // Entities that expand tenfold at each level: a has 10 characters, b 100 and c 1000.
    QTest::newRow("entities") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\">"
                                            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                                            "<opencv_storage><enable>&c;</enable></opencv_storage>");
    // Each "<" becomes "<a>", giving 300000 open elements inside each other. A reader that calls
    // itself for each level could run out of stack.
    QTest::newRow("deep nesting") << QByteArray("<opencv_storage>") + QByteArray(300000, '<').replace("<", "<a>");
    // Eight numbers where 3 x 3 needs nine.
    QTest::newRow("too few numbers") << "<opencv_storage>" + matrix3 + "1 0 0 0 1 0 0 0</data></output_intrinsic></opencv_storage>";
    QTest::newRow("too many numbers") << "<opencv_storage>" + matrix3 + QByteArray(400000, '1').replace("1", "1 ") + "</data></output_intrinsic></opencv_storage>";
    // A double ends near 1.8e308, so 1e400 cannot be represented.
    QTest::newRow("number out of range") << "<opencv_storage>" + matrix3 + "1e400 0 0 0 1 0 0 0 1</data></output_intrinsic></opencv_storage>";
    QTest::newRow("not a number") << "<opencv_storage>" + matrix3 + "1 0 0 0 x 0 0 0 1</data></output_intrinsic></opencv_storage>";
    QTest::newRow("huge rows") << QByteArray("<opencv_storage><output_intrinsic type_id=\"opencv-matrix\"><rows>2000000000</rows>"
                                             "<cols>2000000000</cols><dt>d</dt><data>1</data></output_intrinsic></opencv_storage>");
    QTest::newRow("other element type") << QByteArray("<opencv_storage><output_intrinsic type_id=\"opencv-matrix\"><rows>3</rows>"
                                                      "<cols>3</cols><dt>u</dt><data>1 0 0 0 1 0 0 0 1</data></output_intrinsic></opencv_storage>");
    QTest::newRow("unclosed") << "<opencv_storage>" + matrix3 + "1 0 0 0 1 0 0 0 1</data>";
}

// A damaged file in the user's folder is refused with a reason, quickly, whatever it holds.
void ImagingLensTest::hostileFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    writeFile(lensFile(), bytes);
    // Started after the file is written, so the limit of ten seconds covers the reading alone. It
    // is there to catch runaway work, not to measure speed.
    QElapsedTimer clock;
    clock.start();
    LensCorrectionData data;
    QString reason;
    QVERIFY(!data.read(lensFile(), &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    // The second reader must refuse the same bytes, here called without asking for a reason.
    LensCorrectionFile file;
    QVERIFY(!file.load(lensFile()));
}

// Supplies main() with a QCoreApplication, so the test needs no display; QImage works without one.
QTEST_GUILESS_MAIN(ImagingLensTest)
#include "tst_imaginglens.moc"
