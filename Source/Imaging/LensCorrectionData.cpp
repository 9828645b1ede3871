#include "Imaging/LensCorrectionData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <memory>

#include <opencv2/core.hpp>
#include <opencv2/core/persistence.hpp>

namespace {

// test.xml holds four small matrices (about 1 kB); anything far larger is not ours.
constexpr qint64 largestFileBytes = 1 << 20;
constexpr int largestMatrixSide = 16;

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

QSettings *LensCorrectionData::openStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                         QStringLiteral("RIZ Izevuvuvi"));
}

QString LensCorrectionData::filePath()
{
    const std::unique_ptr<QSettings> store(openStore());
    return QFileInfo(store->fileName()).absolutePath() + QStringLiteral("/test.xml");
}

bool LensCorrectionData::isCameraMatrix(const cv::Mat &matrix)
{
    return matrix.rows == 3 && matrix.cols == 3 && matrix.type() == CV_64F && cv::checkRange(matrix);
}

bool LensCorrectionData::isDistortionVector(const cv::Mat &matrix)
{
    if (matrix.empty() || matrix.type() != CV_64F || (matrix.rows != 1 && matrix.cols != 1))
        return false;
    const size_t n = matrix.total();
    const bool knownLength = n == 4 || n == 5 || n == 8 || n == 12 || n == 14;
    return knownLength && cv::checkRange(matrix);
}

cv::Mat LensCorrectionData::scaledCameraMatrix(const cv::Mat &matrix, int frameWidth)
{
    const float scale = float(frameWidth) / 1920.0f;
    cv::Mat scaled = matrix * double(scale);
    scaled.at<double>(2, 2) = 1.0;
    return scaled;
}

cv::Mat LensCorrectionData::readSmallMatrix(const cv::FileNode &node)
{
    cv::Mat matrix;
    if (!node.isMap() || !node["sizes"].empty())
        return matrix;
    const cv::FileNode rows = node["rows"];
    const cv::FileNode cols = node["cols"];
    if (!rows.isInt() || !cols.isInt())
        return matrix;
    const int rowCount = int(rows);
    const int colCount = int(cols);
    if (rowCount < 1 || rowCount > largestMatrixSide || colCount < 1 || colCount > largestMatrixSide)
        return matrix;
    node >> matrix;
    return matrix;
}

bool LensCorrectionData::read(const QString &path, QString *reason)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fail(reason, QStringLiteral("no file %1").arg(path));
    if (info.size() > largestFileBytes)
        return fail(reason, QStringLiteral("%1 is too large (%2 bytes)").arg(path).arg(info.size()));

    LensCorrectionData read;
    try {
        cv::FileStorage store(QFile::encodeName(path).toStdString(), cv::FileStorage::READ);
        if (!store.isOpened())
            return fail(reason, QStringLiteral("cannot read %1").arg(path));
        const cv::FileNode enableNode = store["enable"];
        if (enableNode.isInt() || enableNode.isReal())
            enableNode >> read.enable;
        read.intrinsic = readSmallMatrix(store["output_intrinsic"]);
        read.distortion = readSmallMatrix(store["output_distCoeffs"]);
        read.correctedIntrinsic = readSmallMatrix(store["cameraMatrix_corr"]);
    } catch (const cv::Exception &error) {
        return fail(reason, QStringLiteral("malformed %1: %2").arg(path, QString::fromUtf8(error.what())));
    }
    if (!isCameraMatrix(read.intrinsic) || !isCameraMatrix(read.correctedIntrinsic))
        return fail(reason, QStringLiteral("camera matrices are not finite 3 x 3 doubles"));
    if (!isDistortionVector(read.distortion))
        return fail(reason, QStringLiteral("distortion is not a finite vector of 4, 5, 8, 12 or 14"));

    *this = read;
    return true;
}

bool LensCorrectionData::write(const QString &path, QString *reason) const
{
    std::string text;
    try {
        // In memory first: the file itself is only ever replaced whole.
        cv::FileStorage store(".xml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        store << "enable" << enable;
        store << "output_intrinsic" << intrinsic;
        store << "output_distCoeffs" << distortion;
        store << "cameraMatrix_corr" << correctedIntrinsic;
        text = store.releaseAndGetString();
    } catch (const cv::Exception &error) {
        return fail(reason, QStringLiteral("cannot format %1: %2").arg(path, QString::fromUtf8(error.what())));
    }

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(reason, QStringLiteral("cannot create the folder %1").arg(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    file.write(text.data(), qint64(text.size()));
    if (!file.commit())
        return fail(reason, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}
