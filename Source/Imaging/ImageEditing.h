#pragma once

#include <QImage>

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// Conversions between Qt pictures and OpenCV matrices, plus the small picture operations
// built on them. Matrices hold colour as blue, green, red (a fourth channel follows).
class ImageEditing
{
public:
    ImageEditing() = delete;

    // With convert false: a view of the picture's own pixels (valid while the picture
    // lives unchanged; only read it). With convert true: a matrix owning its pixels,
    // 3 channels B,G,R (Format_RGB32: 4 channels B,G,R,255). Format_Indexed8 gives its
    // indices as one channel and cannot be converted (cv::Exception).
    static cv::Mat QImage2Mat(const QImage &image, bool convert);

    // A picture file as an 8-bit B,G,R matrix, turned upright by its orientation tag; an
    // empty matrix when the file is no readable picture. Callers check the declared size
    // first (PictureLimits).
    static cv::Mat readPicture(const QString &path);

    // An 8-bit B,G,R or B,G,R,x matrix as an independent Format_RGB888 picture.
    // Any other matrix throws cv::Exception.
    static QImage Mat2QImage(const cv::Mat &mat);

    // Running blend of equally sized frames: acc = 0.7 acc + 0.3 frame, in place in the
    // first frame's buffer. An empty list gives a null picture.
    static QImage mergeFrames(std::vector<cv::Mat> &frames);

    // CLAHE on the picture's lightness (clip limit 4, 8 x 8 tiles); Format_RGB888 result.
    static QImage contrastWithClahe(const QImage &image);

    // Joins two to four overlapping 8-bit B,G,R pictures into one panorama cropped to its
    // largest rectangle without empty border; ok false and a null picture on failure.
    static QImage automaticImageStitching(std::vector<cv::Mat> &pictures, bool &ok);

    // The moving picture warped onto the reference's frame by a homography found from SIFT
    // features. On failure (no features, no or an implausible transform) ok is set false
    // and a null picture comes back; ok is never set true. The inputs stay unchanged.
    static QImage automaticPictureAlignment(const QImage &reference, const QImage &moving, bool &ok);

    // How much the second colour picture must be scaled to map onto the first, from
    // matched ORB features; 0 when no homography is found.
    static double getPictureScale(const cv::Mat &first, const cv::Mat &second);

    // Lens correction, one operation per camera model. Each reads "Camera Zoom" and
    // "Camera Lens" from the main settings store, takes the calibration of that zoom value
    // and lens from the model's ":/DC/" resource and writes it, with the corrected camera
    // matrix of a 1920 x 1080 frame, into the lens-correction file. A zoom value or lens
    // without calibration writes nothing and keeps the previous file. The arguments do not
    // change what is written.
    static void M48lensCorrection(int frameWidth, int frameHeight, bool flag);
    static void HLZPXlensCorrection(int frameWidth, int frameHeight, bool flag);
    static void HLZPlensCorrection(int frameWidth, int frameHeight, bool flag);
    static void HLZKXlensCorrection(int frameWidth, int frameHeight, bool flag);
    static void HLZKlensCorrection(int frameWidth, int frameHeight, bool flag);
    static void P70900lensCorrection(int frameWidth, int frameHeight, bool flag);
    static void P70lensCorrection(int frameWidth, int frameHeight, bool flag);
    static void P75lensCorrection(int frameWidth, int frameHeight, bool flag);
    static void K50lensCorrection(int frameWidth, int frameHeight, bool flag);
    static void K702160PlensCorrection(int frameWidth, int frameHeight, bool flag);
    static void K70900lensCorrection(int frameWidth, int frameHeight, bool flag);
    static void K70lensCorrection(int frameWidth, int frameHeight, bool flag);
    static void HLZKAltResLensCorrection(int frameWidth, int frameHeight, bool flag);
    static void K50AltResLensCorrection(int frameWidth, int frameHeight, bool flag);
    static void K70900AltResLensCorrection(int frameWidth, int frameHeight, bool flag);

    // The whole text of a file or resource in UTF-8; the path itself when it cannot be opened.
    static std::string loadResourceText(QString path);

    // Replaces the lens-correction file with these matrices ("enable" 1). A failure keeps
    // the previous file and is logged.
    static void saveLensCorrection(const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs,
                                   const cv::Mat &correctedCameraMatrix);

    // Undistorts the picture in place with the lens-correction file, scaled to its width;
    // the picture comes back Format_RGB888. False, the picture unchanged, when the file is
    // missing, unreadable or incomplete.
    static bool correctLensDistortion(QImage &image);

    // Folder the lens operations take their calibration resources from (":/DC/"); tests
    // point it at a folder of their own.
    static QString lensResourceRoot();
    static void setLensResourceRoot(const QString &root);
};
