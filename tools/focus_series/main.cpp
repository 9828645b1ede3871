// Writes a synthetic focus series: focus_series <folder> [--frames N] [--size WxH] [--suffix jpg|png]
// Defaults: 7 frames of 2048 x 1536 as JPEG, the series the focus-stacking benchmark uses.
#include "FocusSeries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: focus_series <folder> [--frames N] [--size WxH] [--suffix jpg|png]\n");
        return 2;
    }
    int frames = 7;
    int width = 2048;
    int height = 1536;
    std::string suffix = "jpg";
    for (int i = 2; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames"))
            frames = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--size"))
            std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        else if (!std::strcmp(argv[i], "--suffix"))
            suffix = argv[i + 1];
    }
    if (frames < 1 || width < 16 || height < 16) {
        std::fprintf(stderr, "focus_series: bad frame count or size\n");
        return 2;
    }
    const FocusSeries series(cv::Size(width, height), frames);
    const auto paths = series.write(argv[1], suffix);
    if (paths.empty()) {
        std::fprintf(stderr, "focus_series: cannot write into %s\n", argv[1]);
        return 1;
    }
    for (const std::string &path : paths)
        std::printf("%s\n", path.c_str());
    return 0;
}
