// compare_demo a.png b.png: frames the differences between the two pictures in red, prints
// the result code of the comparison and writes a.out.png and b.out.png beside the inputs
// (the pictures as they came back: marked on 0, unchanged otherwise).
// compare_demo --make-pair a.png b.png: writes the seeded test pair (the second holds a
// 40 x 40 patch of the texture pasted 3 px off its place).
#include "Imaging/ImageComparison.h"
#include "Imaging/ImageEditing.h"
#include "Platform/Files/SafePictureWriter.h"

#include "ImagingFixtures.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>

#include <opencv2/core.hpp>

#include <cstdio>

namespace {

bool save(const QImage &picture, const QString &path)
{
    SafePictureWriter writer(path, "png");
    if (writer.write(picture))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

QString outputPath(const QString &input)
{
    const QFileInfo file(input);
    return file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1String(".out.png");
}

int makePair(const QString &firstPath, const QString &secondPath)
{
    const ImagingFixtures::DifferencePair pair = ImagingFixtures::differencePair();
    const bool written = save(ImageEditing::Mat2QImage(pair.first), firstPath)
                         && save(ImageEditing::Mat2QImage(pair.second), secondPath);
    if (written)
        std::printf("patch at %d,%d, %d x %d\n", pair.patch.x, pair.patch.y, pair.patch.width, pair.patch.height);
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--make-pair"))
        return makePair(arguments[1], arguments[2]);
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: compare_demo a.png b.png\n"
                             "       compare_demo --make-pair a.png b.png\n");
        return 2;
    }

    QImage first(arguments[0]);
    QImage second(arguments[1]);
    if (first.isNull() || second.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(first.isNull() ? arguments[0] : arguments[1]));
        return 1;
    }
    try {
        const int result = ImageComparison::compareImages(first, second);
        std::printf("%d\n", result);
        std::fflush(stdout);
    } catch (const cv::Exception &error) {
        std::fprintf(stderr, "comparison failed: %s\n", error.what());
        return 1;
    }
    const bool written = save(first, outputPath(arguments[0])) && save(second, outputPath(arguments[1]));
    return written ? 0 : 1;
}
