// Writes the 46 lens-correction resources of the ":/DC/" folder and the resource
// collection that embeds them. The calibrations are synthetic, not measured: a pinhole
// camera centred on the 1920 x 1080 frame whose focal length grows with the zoom value,
// with a mild barrel distortion that eases as the zoom grows. Every file says so.
//
//   gen_dc_calibration <output folder>
#include <opencv2/core.hpp>
#include <opencv2/core/persistence.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct ZoomRange
{
    int first = 0; // 0: no such resource
    int last = 0;
};

struct LensResource
{
    const char *suffix;
    double focalFactor;
};

// The additional lenses and how much each magnifies.
const LensResource lensResources[] = {
    {"", 1.0}, {"_L1", 1.5}, {"_L2", 2.0}, {"_L3", 3.0}, {"_L5", 5.0}, {"_L10", 10.0}};

struct CameraModel
{
    const char *name;
    ZoomRange ranges[6]; // without lens, _L1, _L2, _L3, _L5, _L10
};

const CameraModel cameraModels[] = {
    {"M48", {{1, 19}, {1, 19}, {1, 19}, {}, {1, 19}, {1, 19}}},
    {"HLZPX", {{10, 50}}},
    {"HLZP", {{10, 50}}},
    {"HLZKX", {{10, 50}}},
    {"HLZK", {{10, 60}}},
    {"HLZK_2160p", {{10, 50}}},
    {"P70900", {{10, 50}, {10, 50}, {10, 50}, {10, 50}, {10, 50}, {20, 40}}},
    {"P70", {{10, 50}, {10, 50}, {10, 50}, {20, 50}, {20, 50}, {20, 50}}},
    {"P75", {{10, 50}, {10, 50}, {10, 50}, {10, 50}, {20, 50}, {20, 50}}},
    {"K50", {{10, 50}, {10, 50}, {10, 50}, {10, 50}, {20, 50}, {20, 50}}},
    {"K70900", {{10, 50}, {10, 50}, {10, 50}, {10, 50}, {10, 50}, {20, 40}}},
    {"K70", {{10, 40}, {10, 40}, {10, 40}, {20, 40}, {20, 40}, {20, 40}}},
};

double focalLength(const std::string &model, int zoom)
{
    if (model == "M48")
        return 4600.0 + 150.0 * (zoom - 1);
    return 1450.0 * zoom / 10.0;
}

// The K50's two strongest lenses are calibrated on a frame twice as large; the program
// halves those matrices before use.
double frameScale(const std::string &model, const std::string &suffix)
{
    return model == "K50" && (suffix == "_L5" || suffix == "_L10") ? 2.0 : 1.0;
}

bool writeResource(const std::string &path, const std::string &model, const LensResource &lens,
                   ZoomRange range)
{
    cv::FileStorage store(path, cv::FileStorage::WRITE);
    if (!store.isOpened())
        return false;
    store.writeComment("synthetic, not measured: written by tools/gen_dc_calibration");
    const double scale = frameScale(model, lens.suffix);
    for (int zoom = range.first; zoom <= range.last; ++zoom) {
        const double f = focalLength(model, zoom) * lens.focalFactor * scale;
        const cv::Mat intrinsic =
            (cv::Mat_<double>(3, 3) << f, 0, 960.0 * scale, 0, f, 540.0 * scale, 0, 0, 1);
        const cv::Mat distortion =
            (cv::Mat_<double>(1, 5) << -0.12 - 0.002 * (zoom - 10), 0.04, 0.0, 0.0, 0.0);
        store << "intrinsic" + std::to_string(zoom) << intrinsic;
        store << "distCoeffs" + std::to_string(zoom) << distortion;
    }
    store.release();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }

    std::vector<std::string> names;
    for (const CameraModel &model : cameraModels) {
        for (int i = 0; i < 6; ++i) {
            const ZoomRange range = model.ranges[i];
            if (range.first == 0)
                continue;
            const std::string name = std::string(model.name) + lensResources[i].suffix + ".xml";
            if (!writeResource((folder / name).string(), model.name, lensResources[i], range)) {
                std::fprintf(stderr, "cannot write %s\n", name.c_str());
                return 1;
            }
            names.push_back(name);
        }
    }

    std::ofstream collection(folder / "DC.qrc");
    collection << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/DC\">\n"
               << "    <!-- synthetic, not measured: written by tools/gen_dc_calibration -->\n";
    for (const std::string &name : names)
        collection << "    <file>" << name << "</file>\n";
    collection << "</qresource>\n</RCC>\n";
    collection.close();
    if (!collection) {
        std::fprintf(stderr, "cannot write %s\n", (folder / "DC.qrc").string().c_str());
        return 1;
    }
    return 0;
}
