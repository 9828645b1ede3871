/*
 * Turns a stored lens calibration into per-pixel remapping tables for one frame size. Loading
 * comes first, since no tables are built while the camera matrix is empty.
 */
#include "Video/LensCorrectionFile.h"

#include "Imaging/LensCorrectionData.h"

#include <opencv2/calib3d.hpp>

QString LensCorrectionFile::defaultPath()
{
    return LensCorrectionData::filePath();
}

bool LensCorrectionFile::load(const QString &path, QString *reason)
{
    LensCorrectionData data;
    // Read into a local object, so the members change only after the whole file was accepted.
    if (!data.read(path, reason))
        return false;
    enabled = data.enable != 0;
    cameraMatrix = data.intrinsic;
    distCoeffs = data.distortion;
    correctedMatrix = data.correctedIntrinsic;
    return true;
}

cv::Mat LensCorrectionFile::scaledCameraMatrix(const cv::Mat &matrix, int frameWidth)
{
    return LensCorrectionData::scaledCameraMatrix(matrix, frameWidth);
}

std::shared_ptr<const UndistortMaps> LensCorrectionFile::buildMaps(int width, int height) const
{
    if (width <= 0 || height <= 0 || cameraMatrix.empty())
        return nullptr;
    auto maps = std::make_shared<UndistortMaps>();
    try {
        // The empty matrix means no rotation. CV_16SC2 gives fixed-point maps: whole source
        // coordinates in map1, interpolation indices in map2.
        cv::initUndistortRectifyMap(scaledCameraMatrix(cameraMatrix, width), distCoeffs, cv::Mat(),
                                    scaledCameraMatrix(correctedMatrix, width),
                                    cv::Size(width, height), CV_16SC2, maps->map1, maps->map2);
    } catch (const cv::Exception &) {
        return nullptr;
    }
    if (maps->map1.empty() || maps->map2.empty())
        return nullptr;
    maps->width = width;
    maps->height = height;
    return maps;
}
