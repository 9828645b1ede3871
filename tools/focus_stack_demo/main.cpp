// Stacks picture files outside the program: focus_stack_demo out.jpg in... [--enhanced]
// Writes the stacked picture and prints its size; exit code 1 when nothing could be stacked.
#include "Imaging/FocusStackingEngine.h"

#include <QCoreApplication>

#include <opencv2/imgcodecs.hpp>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<std::string> inputs;
    bool enhanced = false;
    std::string output;
    // The first argument that is not the flag becomes the output and later ones become inputs in
    // the order given, so --enhanced may stand anywhere: "out.jpg a.jpg --enhanced b.jpg" stacks
    // a.jpg and b.jpg.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--enhanced"))
            enhanced = true;
        else if (output.empty())
            output = argv[i];
        else
            inputs.emplace_back(argv[i]);
    }
    // A single path counts as the output, so it ends here too, with 2 for wrong usage as against 1
    // for a failed run.
    if (output.empty() || inputs.empty()) {
        std::fprintf(stderr, "usage: focus_stack_demo out.jpg in... [--enhanced]\n");
        return 2;
    }

    FocusStackingEngine engine;
    engine.sharpen = enhanced;
    cv::Mat stacked;
    try {
        engine.stackImages(inputs, nullptr);
        stacked = engine.result();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "focus_stack_demo: %s\n", error.what());
        return 1;
    }
    // A run that throws nothing can still leave an empty result, which has no pixels to write, so
    // it is caught before imwrite.
    if (stacked.empty()) {
        std::fprintf(stderr, "focus_stack_demo: no picture could be read\n");
        return 1;
    }
    if (!cv::imwrite(output, stacked)) {
        std::fprintf(stderr, "focus_stack_demo: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("%dx%d\n", stacked.cols, stacked.rows);
    return 0;
}
