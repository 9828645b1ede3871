#pragma once

#include <QByteArray>
#include <QString>

#include <opencv2/core/mat.hpp>

class QSettings;

namespace cv {
class FileNode;
}

// The contents of the user's lens-correction file "test.xml": an OpenCV XML store whose
// matrices refer to a frame 1920 pixels wide. Its writer (the lens operations of
// ImageEditing) and its readers share these checks, so they cannot drift apart.
struct LensCorrectionData
{
    int enable = 0;
    cv::Mat intrinsic;          // "output_intrinsic"
    cv::Mat distortion;         // "output_distCoeffs"
    cv::Mat correctedIntrinsic; // "cameraMatrix_corr"

    // The "RIZ Izevuvuvi" settings store (organisation "Veridan", INI, user scope), which
    // also holds the graticule a closing DXF window restores. The caller owns it.
    static QSettings *openStore();
    // test.xml in the folder of that store.
    static QString filePath();

    // A finite 3 x 3 matrix of doubles.
    static bool isCameraMatrix(const cv::Mat &matrix);
    // A finite row or column of 4, 5, 8, 12 or 14 doubles.
    static bool isDistortionVector(const cv::Mat &matrix);

    // Every element times width / 1920 (single precision), then (2,2) = 1.
    static cv::Mat scaledCameraMatrix(const cv::Mat &matrix, int frameWidth);

    // The matrix stored at the node, or an empty one when the node is no matrix or
    // claims more than 16 rows or columns (a file could otherwise ask for any size).
    static cv::Mat readSmallMatrix(const cv::FileNode &node);

    // Reads and checks a file; false with a reason for a missing, oversized, malformed
    // or implausible file, leaving this object as it was.
    bool read(const QString &path, QString *reason = nullptr);
    // The same over the file's bytes (at most 1 MB are taken).
    bool fromText(const QByteArray &text, QString *reason = nullptr);

    // Replaces the file as a whole (a temporary file renamed over it), creating its
    // folder when missing; false with a reason, the old file intact, when that fails.
    bool write(const QString &path, QString *reason = nullptr) const;
};
