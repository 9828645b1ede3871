/*
 * Checks the conversions between QImage and cv::Mat and the picture functions built on them:
 * blending frames, widening contrast and reading files. Much of it turns on two questions, whether
 * a result shares pixels with its source and whether its channels lie in B,G,R or R,G,B order.
 * Pictures are generated in many formats, passed through a conversion and compared with what Qt
 * itself reads from them. Refused input is covered too: some functions throw cv::Exception, while
 * others return an empty result.
 */
#include "Imaging/ImageEditing.h"

#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/core.hpp>

namespace {

// The three channels differ on purpose, so swapping red and blue cannot go unnoticed.
const QColor samplePixel(10, 20, 30);

// Paints each pixel in the given format; formats with fewer bits store the nearest colour they
// have, so callers read the stored pixel back when they need the exact value.
QImage filledPicture(QImage::Format format, int width, int height, const QColor &colour)
{
    QImage image(width, height, format);
    // An indexed picture holds table positions, not colours, so it is filled with index 1, whose
    // entry is the wanted colour. setPixelColor does not work on such pictures.
    if (format == QImage::Format_Indexed8) {
        image.setColorCount(2);
        image.setColor(0, qRgb(0, 0, 0));
        image.setColor(1, colour.rgb());
        image.fill(1);
        return image;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colour);
    return image;
}

// Low-contrast horizontal gradient around a tint, as a dim microscope picture looks.
QImage lowContrastGradient(QImage::Format format, const QColor &tint)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The shade climbs from 100 to 139 across the width, and every second band of 60 rows
            // is 5 brighter, so it spans 100 to 144. A tint of 128 leaves it as it is; a channel
            // of 200 moves it up by 72, to 172 to 216.
            const int shade = 100 + (x * 40) / image.width() + ((y / 60) % 2) * 5;
            line[x] = qRgb(qBound(0, tint.red() + shade - 128, 255), qBound(0, tint.green() + shade - 128, 255),
                           qBound(0, tint.blue() + shade - 128, 255));
        }
    }
    return image.convertToFormat(format);
}

// Spread between the darkest and the lightest sampled pixel. Looking at each seventh row and
// column is enough for smooth pictures and keeps pixelColor affordable at 1920 x 1080.
int lightnessRange(const QImage &image)
{
    int lowest = 255;
    int highest = 0;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) {
            const int lightness = image.pixelColor(x, y).lightness();
            lowest = std::min(lowest, lightness);
            highest = std::max(highest, lightness);
        }
    return highest - lowest;
}

// Averages each channel over a grid of every fifth pixel, with the division cutting off fractions.
// The picture must have at least one pixel, or count would stay 0.
QColor meanColour(const QImage &image)
{
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
            ++count;
        }
    return QColor(int(red / count), int(green / count), int(blue / count));
}

cv::Mat uniformFrame(int value)
{
    // cv::Mat takes rows before columns, so this frame is 3 wide and 4 high. The unequal sides
    // reveal width and height being swapped.
    return cv::Mat(4, 3, CV_8UC3, cv::Scalar::all(value));
}

} // namespace

// Qt Test calls initTestCase once before the other slots and then runs the tests in the order they
// are declared here, each with the rows of its _data slot if it has one.
class TestImagingConversions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void toMatrix_data();
    void toMatrix();
    void rgb888ViewKeepsRowPadding();
    void indexed8ViewHoldsIndices();
    void refusedPictures_data();
    void refusedPictures();

    void roundTrip_data();
    void roundTrip();
    void matrixWithFewChannelsIsRefused_data();
    void matrixWithFewChannelsIsRefused();
    void toPictureOwnsItsPixels();

    void mergeBlendsInFirstFrame();
    void mergeSingleAndEmpty();
    void mergeRefusesOtherSize();
    void liveAveragingOfRedFrames();

    void claheWidensLightness_data();
    void claheWidensLightness();
    void claheKeepsColours();

    void readPictureFile_data();
    void readPictureFile();
    void readPictureRefusesOtherFiles();
};

void TestImagingConversions::initTestCase()
{
    // The conversions trace every call; the large pictures would flood the output.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// Each row states what a conversion promises: the number of channels, whether the matrix points
// into the picture's own memory, and whether the format can store the sample colour exactly.
void TestImagingConversions::toMatrix_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("sharesPixels");
    QTest::addColumn<bool>("exact");

    const int rgb888 = QImage::Format_RGB888;
    const int rgb32 = QImage::Format_RGB32;
    QTest::newRow("RGB888 view") << rgb888 << 1 << false << 3 << true << true;
    QTest::newRow("RGB888 converted") << rgb888 << 1 << true << 3 << false << true;
    QTest::newRow("RGB32 view") << rgb32 << 1 << false << 4 << true << true;
    // RGB32 keeps four channels even when converted, whereas the formats with alpha below come out
    // with three. Code that takes converted matrices has to cope with both.
    QTest::newRow("RGB32 converted") << rgb32 << 1 << true << 4 << false << true;
    for (const auto &[name, format] : {std::pair{"ARGB32", QImage::Format_ARGB32},
                                       std::pair{"ARGB32_Premultiplied", QImage::Format_ARGB32_Premultiplied},
                                       std::pair{"RGBA8888", QImage::Format_RGBA8888}})
        QTest::newRow(QByteArray(name).append(" converted").constData())
            << int(format) << 1 << true << 3 << false << true;
    for (const auto &[name, format] : {std::pair{"Grayscale8", QImage::Format_Grayscale8},
                                       std::pair{"RGB16", QImage::Format_RGB16},
                                       std::pair{"RGB555", QImage::Format_RGB555}}) {
        // Widths 1 and 3 make rows that do not fill a multiple of four bytes. A Grayscale8 row of
        // 3 pixels takes 3 bytes and is padded to 4, an RGB16 row takes 6 and is padded to 8.
        for (int width : {1, 3}) {
            const QByteArray row = QByteArray(name) + ' ' + QByteArray::number(width) + QByteArray("x1");
            // Asking for a view of these formats still gives a separate matrix with four channels,
            // since sharesPixels is false here without conversion.
            QTest::newRow(QByteArray(row + " view").constData()) << int(format) << width << false << 4 << false << false;
            QTest::newRow(QByteArray(row + " converted").constData()) << int(format) << width << true << 3 << false << false;
        }
    }
}

// Compares the matrix with the picture's own reading of its pixel. With the sample colour, an
// RGB888 view has to hold 10, 20, 30, and the other exact rows 30, 20, 10.
void TestImagingConversions::toMatrix()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(bool, convert);
    QFETCH(int, channels);
    QFETCH(bool, sharesPixels);
    QFETCH(bool, exact);

    const QImage image = filledPicture(QImage::Format(format), width, 1, samplePixel);
    const cv::Mat mat = ImageEditing::QImage2Mat(image, convert);

    QCOMPARE(mat.rows, 1);
    QCOMPARE(mat.cols, width);
    QCOMPARE(mat.depth(), CV_8U);
    QCOMPARE(mat.channels(), channels);
    // Equal addresses prove that the matrix is a view. The image is const and read through
    // constBits, because a writable access could detach it and move the pixels. A view is valid
    // just as long as the picture's memory.
    QCOMPARE(mat.data == image.constBits(), sharesPixels);

    // The picture's own reading of its pixel, in matrix order: B, G, R.
    const QColor stored = image.pixelColor(0, 0);
    if (exact)
        QCOMPARE(stored, samplePixel);
    // Only the plain RGB888 view keeps Qt's byte order R, G, B. The remaining cases are in OpenCV
    // order, so red and blue change places in the expectation.
    const bool rgbMemory = format == QImage::Format_RGB888 && !convert;
    const int expected[3] = {rgbMemory ? stored.red() : stored.blue(), stored.green(),
                             rgbMemory ? stored.blue() : stored.red()};
    for (int x = 0; x < width; ++x) {
        const uchar *pixel = mat.ptr<uchar>(0) + x * channels;
        for (int c = 0; c < 3; ++c)
            QCOMPARE(int(pixel[c]), expected[c]);
        // A fourth channel is the alpha or filler byte and must read as opaque.
        if (channels == 4)
            QCOMPARE(int(pixel[3]), 255);
    }
}

// Three RGB888 pixels take 9 bytes, which QImage pads to 12. The view must carry 12 as its step;
// with 9, its second row would begin inside the padding of the first and every later row would be
// shifted.
void TestImagingConversions::rgb888ViewKeepsRowPadding()
{
    const QImage image = filledPicture(QImage::Format_RGB888, 3, 2, samplePixel);
    const cv::Mat view = ImageEditing::QImage2Mat(image, false);
    QCOMPARE(image.bytesPerLine(), 12);
    QCOMPARE(int(view.step[0]), 12);
    QCOMPARE(view.ptr<uchar>(1), image.constScanLine(1));
}

// The view of an indexed picture has one channel with the raw table positions, here 2 and 0. The
// colours are not looked up, so the values mean nothing without the colour table.
void TestImagingConversions::indexed8ViewHoldsIndices()
{
    QImage image(2, 1, QImage::Format_Indexed8);
    image.setColorCount(3);
    image.setColor(2, samplePixel.rgb());
    image.setPixel(0, 0, 2);
    image.setPixel(1, 0, 0);
    const cv::Mat view = ImageEditing::QImage2Mat(image, false);
    QCOMPARE(view.channels(), 1);
    QCOMPARE(int(view.at<uchar>(0, 0)), 2);
    QCOMPARE(int(view.at<uchar>(0, 1)), 0);
}

void TestImagingConversions::refusedPictures_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("Indexed8") << filledPicture(QImage::Format_Indexed8, 2, 2, samplePixel);
    QTest::newRow("null picture") << QImage();
}

// Both the converting call and the contrast function must throw for these pictures. An indexed
// picture is refused here although a plain view of it is allowed.
void TestImagingConversions::refusedPictures()
{
    QFETCH(QImage, image);
    QVERIFY_EXCEPTION_THROWN(ImageEditing::QImage2Mat(image, true), cv::Exception);
    QVERIFY_EXCEPTION_THROWN(ImageEditing::contrastWithClahe(image), cv::Exception);
}

void TestImagingConversions::roundTrip_data()
{
    QTest::addColumn<int>("format");
    const QImage::Format formats[] = {
        QImage::Format_RGB888,   QImage::Format_RGB32,      QImage::Format_ARGB32,
        QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888, QImage::Format_RGBX8888,
        QImage::Format_Grayscale8, QImage::Format_RGB16,  QImage::Format_RGB555,
        QImage::Format_BGR888,   QImage::Format_RGB444,     QImage::Format_A2RGB30_Premultiplied};
    for (QImage::Format format : formats)
        QTest::newRow(QByteArray::number(int(format)).prepend("format ").constData()) << int(format);
}

// Sends a picture to a matrix and back and expects what Qt's own conversion to RGB888 gives.
// Formats that drop bits thus lose the same bits on both sides, and the comparison can stay exact.
void TestImagingConversions::roundTrip()
{
    QFETCH(int, format);
    // A few opaque colours in an odd width, so row padding is part of the trip.
    QImage source(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixelColor(x, y, QColor(40 * x + 10, 60 * y + 20, 255 - 30 * x));
    const QImage image = source.convertToFormat(QImage::Format(format));

    const QImage back = ImageEditing::Mat2QImage(ImageEditing::QImage2Mat(image, true));
    QCOMPARE(back, image.convertToFormat(QImage::Format_RGB888));
}

void TestImagingConversions::matrixWithFewChannelsIsRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("1 channel") << CV_8UC1;
    QTest::newRow("2 channels") << CV_8UC2;
    QTest::newRow("16-bit") << CV_16UC3;
}

// The way back needs 8-bit values and at least three channels. One or two channels, 16-bit values
// and an empty matrix each have to throw instead of giving a wrong picture.
void TestImagingConversions::matrixWithFewChannelsIsRefused()
{
    QFETCH(int, type);
    const cv::Mat mat(2, 2, type, cv::Scalar::all(7));
    QVERIFY_EXCEPTION_THROWN(ImageEditing::Mat2QImage(mat), cv::Exception);
    QVERIFY_EXCEPTION_THROWN(ImageEditing::Mat2QImage(cv::Mat()), cv::Exception);
}

void TestImagingConversions::toPictureOwnsItsPixels()
{
    cv::Mat mat(2, 3, CV_8UC3, cv::Scalar(30, 20, 10));
    const QImage image = ImageEditing::Mat2QImage(mat);
    // Overwriting the matrix after the conversion shows that the picture has its own copy. If it
    // pointed into the matrix, the pixel checked below would be black.
    mat.setTo(cv::Scalar::all(0));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixelColor(2, 1), samplePixel);
}

// Pins down the weights as well as the place of the result. The plain mean of 100, 200 and 0 would
// be 100; keeping 0.7 of the blend and adding 0.3 of the next frame gives 130 and then 91, the
// value expected here.
void TestImagingConversions::mergeBlendsInFirstFrame()
{
    std::vector<cv::Mat> frames = {uniformFrame(100), uniformFrame(200), uniformFrame(0)};
    // This copy shares its pixels with the first frame in the list, so it shows that the blend is
    // written into that frame. A caller that still needs the first frame has to clone it
    // beforehand.
    const cv::Mat first = frames.front();
    const QImage blend = ImageEditing::mergeFrames(frames);

    QCOMPARE(blend.size(), QSize(3, 4));
    for (int y = 0; y < blend.height(); ++y)
        for (int x = 0; x < blend.width(); ++x)
            QCOMPARE(blend.pixelColor(x, y), QColor(91, 91, 91));
    QCOMPARE(cv::countNonZero(first.reshape(1) != 91), 0);
}

// No frames give a null picture, not an exception, so callers can test with isNull. One frame
// comes back unblended, with B,G,R turned into Qt's order.
void TestImagingConversions::mergeSingleAndEmpty()
{
    std::vector<cv::Mat> none;
    QVERIFY(ImageEditing::mergeFrames(none).isNull());

    std::vector<cv::Mat> one = {cv::Mat(2, 2, CV_8UC3, cv::Scalar(30, 20, 10))};
    const QImage single = ImageEditing::mergeFrames(one);
    QCOMPARE(single.pixelColor(1, 1), samplePixel);
}

// A 3 x 4 frame followed by one of 5 x 5 must throw; frames are not scaled to fit each other.
void TestImagingConversions::mergeRefusesOtherSize()
{
    std::vector<cv::Mat> frames = {uniformFrame(100), cv::Mat(5, 5, CV_8UC3, cv::Scalar::all(0))};
    QVERIFY_EXCEPTION_THROWN(ImageEditing::mergeFrames(frames), cv::Exception);
}

// Follows the path from RGB32 pictures to a blended one, with four-channel matrices in between.
// Blending pure red with itself must stay at 255, and a red and blue mix-up on either leg would
// turn the result blue.
void TestImagingConversions::liveAveragingOfRedFrames()
{
    const QImage red = filledPicture(QImage::Format_RGB32, 16, 9, QColor(255, 0, 0));
    std::vector<cv::Mat> frames;
    // Converting with true makes each frame a copy. That matters because mergeFrames writes into
    // the first one; a view would let the blend reach the source picture.
    for (int i = 0; i < 5; ++i)
        frames.push_back(ImageEditing::QImage2Mat(red, true));
    const QImage blend = ImageEditing::mergeFrames(frames);
    QCOMPARE(blend.format(), QImage::Format_RGB888);
    QCOMPARE(blend.pixelColor(8, 4), QColor(255, 0, 0));
    QCOMPARE(red.pixelColor(8, 4), QColor(255, 0, 0)); // the source frames were copies
}

void TestImagingConversions::claheWidensLightness_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    QTest::newRow("ARGB32_Premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("RGB888") << int(QImage::Format_RGB888);
}

// The grey gradient has a lightness range of 44, from 100 to 144, so the result has to span at
// least 66. The check multiplies both sides to stay in whole numbers: 2 * 66 = 132 = 3 * 44. The
// output is RGB888 whatever the input format.
void TestImagingConversions::claheWidensLightness()
{
    QFETCH(int, format);
    const QImage input = lowContrastGradient(QImage::Format(format), QColor(128, 128, 128));
    const QImage output = ImageEditing::contrastWithClahe(input);

    QCOMPARE(output.format(), QImage::Format_RGB888);
    QCOMPARE(output.size(), input.size());
    const int before = lightnessRange(input);
    const int after = lightnessRange(output);
    QVERIFY2(2 * after >= 3 * before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

// The tint makes red about 110 higher than green and 120 higher than blue. After the contrast step
// red must still lead by more than 40, which fails if channels are swapped on the way in or out.
// Both formats are tried because their matrices differ in channel count.
void TestImagingConversions::claheKeepsColours()
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        const QImage input = lowContrastGradient(format, QColor(200, 90, 80));
        const QColor mean = meanColour(ImageEditing::contrastWithClahe(input));
        QVERIFY2(mean.red() > mean.green() + 40 && mean.red() > mean.blue() + 40,
                 qPrintable(QStringLiteral("format %1: mean %2").arg(int(format)).arg(mean.name())));
    }
}

// The rows combine file types with colour, grey and alpha content. The last one stores an
// orientation tag, so the pixels lie in the file as drawn and have to be turned while reading.
void TestImagingConversions::readPictureFile_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("imageFormat");
    QTest::addColumn<int>("transformation");
    QTest::newRow("PNG colour") << QByteArray("png") << int(QImage::Format_RGB888)
                                << int(QImageIOHandler::TransformationNone);
    QTest::newRow("PNG grey") << QByteArray("png") << int(QImage::Format_Grayscale8)
                              << int(QImageIOHandler::TransformationNone);
    QTest::newRow("BMP with alpha") << QByteArray("bmp") << int(QImage::Format_ARGB32)
                                    << int(QImageIOHandler::TransformationNone);
    QTest::newRow("JPEG turned by its orientation tag") << QByteArray("jpg") << int(QImage::Format_RGB888)
                                                        << int(QImageIOHandler::TransformationRotate90);
}

// A picture file comes back as 8-bit B,G,R, upright as its orientation tag says.
void TestImagingConversions::readPictureFile()
{
    QFETCH(QByteArray, format);
    QFETCH(int, imageFormat);
    QFETCH(int, transformation);
    // 40 x 20: left half red, right half blue (grey: dark and light).
    QImage picture(40, 20, QImage::Format_RGB888);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, x < 20 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    picture = picture.convertToFormat(QImage::Format(imageFormat));
    // The folder and its files are removed when this object goes out of scope, so it has to
    // outlive all reading below.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.") + QString::fromLatin1(format));
    QImageWriter writer(path, format);
    writer.setQuality(100);
    // For the JPEG row this writes the orientation into the file's metadata without moving pixels.
    // The other rows pass no transformation.
    writer.setTransformation(QImageIOHandler::Transformations(transformation));
    QVERIFY2(writer.write(picture), qPrintable(writer.errorString()));

    const cv::Mat read = ImageEditing::readPicture(path);
    QCOMPARE(read.type(), CV_8UC3);
    // QImageReader does not apply the orientation tag unless asked to, so this picture keeps the
    // stored layout of 40 x 20, with left and right as painted. Just the result of readPicture is
    // turned.
    const QImage expected = QImageReader(path).read().convertToFormat(QImage::Format_RGB888);
    const bool turned = transformation == QImageIOHandler::TransformationRotate90;
    QCOMPARE(read.cols, turned ? 20 : 40);
    QCOMPARE(read.rows, turned ? 40 : 20);
    // The first column or row is the left half of the picture, the last the right half.
    const cv::Vec3b first = read.at<cv::Vec3b>(turned ? 5 : 10, 5);
    // at takes the row first. Upright, column 34 lies in the right half; turned clockwise, the
    // left half is at the top, so row 34 shows the right half. The points stay clear of the colour
    // border, where JPEG smears.
    const cv::Vec3b last = turned ? read.at<cv::Vec3b>(34, 10) : read.at<cv::Vec3b>(10, 34);
    const QColor left = expected.pixelColor(5, 10);
    // The matrix is in B,G,R order, so index 2 is compared with red. A difference of 4 is accepted
    // because two JPEG decoders may round differently.
    QVERIFY(std::abs(first[2] - left.red()) <= 4 && std::abs(first[1] - left.green()) <= 4
            && std::abs(first[0] - left.blue()) <= 4);
    // Ensures that the two halves did not end up the same, which the comparison of one point alone
    // could not tell.
    QVERIFY(first != last);
    if (imageFormat != QImage::Format_Grayscale8)
        QVERIFY(first[2] > 200 && first[0] < 60);
    else
        QVERIFY(first[0] == first[1] && first[1] == first[2]);
}

// A text file with a picture's extension and a missing file both give an empty matrix, not an
// exception, so callers have to check empty() before using the result.
void TestImagingConversions::readPictureRefusesOtherFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes out the buffered text, so readPicture finds the full content on disk.
    file.close();
    QVERIFY(ImageEditing::readPicture(path).empty());
    QVERIFY(ImageEditing::readPicture(folder.filePath(QStringLiteral("missing.png"))).empty());
}

QTEST_GUILESS_MAIN(TestImagingConversions)
#include "tst_imagingconversions.moc"
