#pragma once

#include "Video/UndistortMaps.h"

#include <QString>

#include <memory>

// The user's lens-correction file "test.xml": an OpenCV XML store calibrated for frames
// 1920 pixels wide. Everything read from it is checked before a map is built.
class LensCorrectionFile
{
public:
    // test.xml in the folder of the "RIZ Izevuvuvi" settings store.
    static QString defaultPath();

    // Reads and checks the file; false (with a reason) for a missing, malformed or
    // implausible file, leaving the members as they were.
    bool load(const QString &path, QString *reason = nullptr);

    bool isEnabled() const { return enabled; }
    cv::Mat intrinsic() const { return cameraMatrix; }
    cv::Mat distortion() const { return distCoeffs; }
    cv::Mat correctedIntrinsic() const { return correctedMatrix; }

    // Camera matrix scaled for a frame width: every element times width / 1920, (2,2) = 1.
    static cv::Mat scaledCameraMatrix(const cv::Mat &matrix, int frameWidth);

    // Maps for a frame of width x height; null when they cannot be built.
    std::shared_ptr<const UndistortMaps> buildMaps(int width, int height) const;

private:
    bool enabled = false;
    cv::Mat cameraMatrix;
    cv::Mat distCoeffs;
    cv::Mat correctedMatrix;
};
