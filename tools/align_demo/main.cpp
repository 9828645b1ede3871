// align_demo ref.png mov.png out.png: warps mov.png onto ref.png by matched features.
// align_demo --make-pair ref.png mov.png: writes the seeded test pair (10 degrees, 1.05, (20, -15)).
#include "Imaging/ImageEditing.h"
#include "Platform/Files/SafePictureWriter.h"

#include "ImagingFixtures.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Takes the format from the file suffix, so "out.png" is written as "png". A failure is reported
// here, and callers only turn the false into an exit code.
bool save(const QImage &picture, const QString &path)
{
    SafePictureWriter writer(path, QFileInfo(path).suffix().toLatin1());
    if (writer.write(picture))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

// Warps the reference by a known similarity to get the moving picture, so the right alignment is
// known beforehand. The && skips the second picture when the first cannot be written.
int makePair(const QString &referencePath, const QString &movingPath)
{
    const cv::Mat reference = ImagingFixtures::alignmentTexture(cv::Size(1600, 1200));
    const cv::Mat known = ImagingFixtures::similarityAboutCentre(reference.size(), 10.0, 1.05, cv::Point2d(20, -15));
    const bool written = save(ImageEditing::Mat2QImage(reference), referencePath)
                         && save(ImageEditing::Mat2QImage(ImagingFixtures::warped(reference, known)), movingPath);
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt removes the options it handles itself, such as -platform, so the count below sees the
    // program's own arguments.
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    // Tested first because both forms have three arguments; otherwise "--make-pair" would be read
    // as the name of the reference picture.
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--make-pair"))
        return makePair(arguments[1], arguments[2]);
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: align_demo ref.png mov.png out.png\n"
                             "       align_demo --make-pair ref.png mov.png\n");
        return 2;
    }

    const QImage reference(arguments[0]);
    const QImage moving(arguments[1]);
    // A null image stands for a missing file as well as an undecodable one. If both fail, the
    // reference is the one named.
    if (reference.isNull() || moving.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(reference.isNull() ? arguments[0] : arguments[1]));
        return 1;
    }
    QElapsedTimer timer;
    // Started after both pictures are loaded, so the printed time covers the alignment without
    // reading or writing files.
    timer.start();
    bool ok = true;
    const QImage aligned = ImageEditing::automaticPictureAlignment(reference, moving, ok);
    std::printf("ok %d, %lld ms\n", ok ? 1 : 0, static_cast<long long>(timer.elapsed()));
    if (!ok)
        return 1;
    return save(aligned, arguments[2]) ? 0 : 1;
}
