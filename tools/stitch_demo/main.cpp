// stitch_demo out.png in...: stitches the pictures into one cropped panorama.
// stitch_demo --make-views folder: writes the three turned test views view_0..2.png.
#include "Imaging/ImageEditing.h"
#include "Platform/Files/SafePictureWriter.h"

#include "ImagingFixtures.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Failures go to stderr here, so callers only need to turn a false result into an exit code.
bool save(const QImage &picture, const QString &path)
{
    // The format follows the text after the last dot: "out.png" gives "png", and a name without a
    // dot gives an empty format.
    SafePictureWriter writer(path, QFileInfo(path).suffix().toLatin1());
    if (writer.write(picture))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

// Returns the process exit code. The first failed write ends the loop, so views saved before it
// stay in the folder.
int makeViews(const QString &folder)
{
    const std::vector<cv::Mat> views = ImagingFixtures::standardTurnedViews();
    for (size_t i = 0; i < views.size(); ++i) {
        const QString path = folder + QStringLiteral("/view_%1.png").arg(i);
        if (!save(ImageEditing::Mat2QImage(views[i]), path))
            return 1;
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    // Must come before the count check below, which would reject these two arguments.
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--make-views"))
        return makeViews(arguments[1]);
    // One output and at least two inputs make three; more than four inputs also pass.
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: stitch_demo out.png in1.png in2.png [in3.png in4.png]\n"
                             "       stitch_demo --make-views folder\n");
        return 2;
    }

    std::vector<cv::Mat> pictures;
    for (const QString &path : arguments.mid(1)) {
        const QImage picture(path);
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        // Brings every input to three 8-bit channels, dropping any alpha.
        pictures.push_back(ImageEditing::QImage2Mat(picture.convertToFormat(QImage::Format_RGB888), true));
    }
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    const QImage panorama = ImageEditing::automaticImageStitching(pictures, ok);
    // Printed even when stitching fails; the time leaves out loading and saving.
    std::printf("ok %d, %d x %d, %lld ms\n", ok ? 1 : 0, panorama.width(), panorama.height(),
                static_cast<long long>(timer.elapsed()));
    if (!ok)
        return 1;
    // Exit codes: 0 for success, 1 for a read, stitch or write failure, 2 for wrong usage.
    return save(panorama, arguments[0]) ? 0 : 1;
}
