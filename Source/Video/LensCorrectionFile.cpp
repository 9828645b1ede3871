#include "Video/LensCorrectionFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>

#include <cmath>

namespace {

bool isCameraMatrix(const cv::Mat &m)
{
    return m.rows == 3 && m.cols == 3 && m.type() == CV_64F && cv::checkRange(m);
}

bool isDistortionVector(const cv::Mat &m)
{
    if (m.empty() || m.type() != CV_64F || (m.rows != 1 && m.cols != 1))
        return false;
    const int n = int(m.total());
    const bool knownLength = n == 4 || n == 5 || n == 8 || n == 12 || n == 14;
    return knownLength && cv::checkRange(m);
}

} // namespace

QString LensCorrectionFile::defaultPath()
{
    const QSettings store(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral("Veridan"), QStringLiteral("RIZ Izevuvuvi"));
    return QFileInfo(store.fileName()).absolutePath() + QStringLiteral("/test.xml");
}

bool LensCorrectionFile::load(const QString &path, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("no file %1").arg(path));

    int enable = 0;
    cv::Mat intrinsicRead, distortionRead, correctedRead;
    try {
        cv::FileStorage store(QFile::encodeName(path).toStdString(), cv::FileStorage::READ);
        if (!store.isOpened())
            return fail(QStringLiteral("cannot read %1").arg(path));
        store["enable"] >> enable;
        store["output_intrinsic"] >> intrinsicRead;
        store["output_distCoeffs"] >> distortionRead;
        store["cameraMatrix_corr"] >> correctedRead;
    } catch (const cv::Exception &error) {
        return fail(QStringLiteral("malformed %1: %2").arg(path, QString::fromUtf8(error.what())));
    }
    if (!isCameraMatrix(intrinsicRead) || !isCameraMatrix(correctedRead))
        return fail(QStringLiteral("camera matrices are not finite 3 x 3 doubles"));
    if (!isDistortionVector(distortionRead))
        return fail(QStringLiteral("distortion is not a finite vector of 4, 5, 8, 12 or 14"));

    enabled = enable != 0;
    cameraMatrix = intrinsicRead;
    distCoeffs = distortionRead;
    correctedMatrix = correctedRead;
    return true;
}

cv::Mat LensCorrectionFile::scaledCameraMatrix(const cv::Mat &matrix, int frameWidth)
{
    const float scale = float(frameWidth) / 1920.0f;
    cv::Mat scaled = matrix * double(scale);
    scaled.at<double>(2, 2) = 1.0;
    return scaled;
}

std::shared_ptr<const UndistortMaps> LensCorrectionFile::buildMaps(int width, int height) const
{
    if (width <= 0 || height <= 0 || cameraMatrix.empty())
        return nullptr;
    auto maps = std::make_shared<UndistortMaps>();
    try {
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
