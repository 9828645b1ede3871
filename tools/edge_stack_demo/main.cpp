// edge_stack_demo out.jpg in... [--enhanced]: stacks the picture files by edge strength
// (FocusStacking) and writes the stacked picture; prints its size and the time taken.
// Files of another size than the first are left out and named. Exit code 1 when nothing
// could be stacked or written.
#include "Imaging/FocusStacking.h"
#include "Imaging/ImageEditing.h"
#include "Platform/Files/SafePictureWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

#include <opencv2/core.hpp>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList inputs;
    QString output;
    bool enhanced = false;
    for (const QString &argument : application.arguments().mid(1)) {
        if (argument == QLatin1String("--enhanced"))
            enhanced = true;
        else if (output.isEmpty())
            output = argument;
        else
            inputs << argument;
    }
    if (output.isEmpty() || inputs.isEmpty()) {
        std::fprintf(stderr, "usage: edge_stack_demo out.jpg in... [--enhanced]\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    FocusStacking stacking;
    stacking.enhanced = enhanced;
    for (const QString &input : inputs)
        if (!stacking.addImageFile(input))
            std::fprintf(stderr, "edge_stack_demo: left out %s (unreadable or of another size)\n", qPrintable(input));
    try {
        stacking.focusStack();
    } catch (const cv::Exception &error) {
        std::fprintf(stderr, "edge_stack_demo: %s\n", error.what());
        return 1;
    }
    if (stacking.result.empty()) {
        std::fprintf(stderr, "edge_stack_demo: nothing to stack\n");
        return 1;
    }
    const qint64 elapsed = timer.elapsed();

    SafePictureWriter writer(output, QFileInfo(output).suffix().toLatin1());
    if (!writer.write(ImageEditing::Mat2QImage(stacking.result))) {
        std::fprintf(stderr, "edge_stack_demo: cannot write %s: %s\n", qPrintable(output),
                     qPrintable(writer.errorString()));
        return 1;
    }
    std::printf("%d x %d from %d pictures, %lld ms\n", stacking.result.cols, stacking.result.rows,
                stacking.imageCount, static_cast<long long>(elapsed));
    return 0;
}
