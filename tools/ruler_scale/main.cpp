// ruler_scale img spacing row unit out.png [--show]: finds the ruler's marks along the row
// and prints the result code, the scale (unit per pixel) and the deviation (pixels).
// ruler_scale --make-ruler out.png [width]: writes the seeded test ruler (a bar every 40 px).
#include "Imaging/CameraCalibration.h"
#include "Imaging/ImageEditing.h"
#include "Platform/Files/SafePictureWriter.h"

#include "ImagingFixtures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>

namespace {

bool save(const QImage &picture, const QString &path)
{
    SafePictureWriter writer(path, QFileInfo(path).suffix().toLatin1());
    if (writer.write(picture))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

// Blocks until a key is pressed in the window; for a developer at a desk only.
void showDebugWindow(const std::string &title, const cv::Mat &picture)
{
    cv::Mat shown;
    cv::resize(picture, shown, cv::Size(1280, 720));
    cv::namedWindow(title);
    cv::imshow(title, shown);
    cv::moveWindow(title, 500, 0);
    cv::waitKey(0);
    cv::destroyAllWindows();
}

int makeRuler(const QString &path, int width)
{
    ImagingFixtures::RulerOptions options;
    options.size = cv::Size(width, width * 9 / 16);
    return save(ImageEditing::Mat2QImage(ImagingFixtures::rulerPicture(options)), path) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--make-ruler"))
        return makeRuler(arguments[1], arguments.size() > 2 ? arguments[2].toInt() : 1920);
    const bool show = arguments.removeAll(QStringLiteral("--show")) > 0;
    bool spacingOk = false, rowOk = false;
    const float spacing = arguments.size() == 5 ? arguments[1].toFloat(&spacingOk) : 0.f;
    const float row = arguments.size() == 5 ? arguments[2].toFloat(&rowOk) : 0.f;
    if (!spacingOk || !rowOk || spacing <= 0.f) {
        std::fprintf(stderr, "usage: ruler_scale img spacing row unit out.png [--show]\n"
                             "       ruler_scale --make-ruler out.png [width]\n");
        return 2;
    }

    const QImage picture(arguments[0]);
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[0]));
        return 1;
    }
    cv::Mat matrix = ImageEditing::QImage2Mat(picture, true);
    float scale = 0.f, deviation = 0.f;
    int result = 3;
    try {
        result = CameraCalibration::applyCorrection(matrix, spacing, row, arguments[3].toStdString(), &scale,
                                                    &deviation);
    } catch (const cv::Exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    std::printf("\nresult %d\nscale %.6g %s/px\ndeviation %.4g px\n", result, double(scale),
                qPrintable(arguments[3]), double(deviation));
    if (show)
        showDebugWindow("ruler_scale", matrix);
    if (result == 3)
        return 1;
    return save(ImageEditing::Mat2QImage(matrix), arguments[4]) ? result : 1;
}
