// The lens-correction operations of ImageEditing: from the stored zoom and lens to the
// lens-correction file, and the correction of one picture from that file.
#include "Imaging/ImageEditing.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Imaging/LensCorrectionData.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Which additional lens each "Camera Lens" index names; 0 and unknown indices mean none.
enum class LensSet { None, M48, Standard };

// What sets one camera model apart from another; writeLensCorrection is the common path for them
// all. A nodeCap above 0 also selects the HLZ way of reading the zoom.
struct LensModel
{
    const char *operation; // its debug line and log source
    const char *resource;  // ":/DC/" + resource (+ "_L" + lens) + ".xml"
    LensSet lenses;
    int lowestZoom;        // zoom values handled; the HLZ family bounds z / 10 instead
    int highestZoom;
    int nodeCap;           // HLZ family: the highest element number of its resource; else 0
    bool halvesAboveLens3; // K50: its _L5 and _L10 calibrations are for half the frame
};

// The values follow the field order of LensModel. m48 takes zoom values 1 to 19 directly, while
// hlzp, with bounds 1 and 5 on z / 10, takes 10 to 59.
const LensModel m48{"ImageEditing::M48lensCorrection", "M48", LensSet::M48, 1, 19, 0, false};
const LensModel hlzpx{"ImageEditing::HLZPXlensCorrection", "HLZPX", LensSet::None, 1, 5, 50, false};
const LensModel hlzp{"ImageEditing::HLZPlensCorrection", "HLZP", LensSet::None, 1, 5, 50, false};
const LensModel hlzkx{"ImageEditing::HLZKXlensCorrection", "HLZKX", LensSet::None, 1, 6, 60, false};
const LensModel hlzk{"ImageEditing::HLZKlensCorrection", "HLZK", LensSet::None, 1, 6, 60, false};
const LensModel p70900{"ImageEditing::P70900lensCorrection", "P70900", LensSet::Standard, 10, 40, 0, false};
const LensModel p70{"ImageEditing::P70lensCorrection", "P70", LensSet::Standard, 10, 50, 0, false};
const LensModel p75{"ImageEditing::P75lensCorrection", "P75", LensSet::Standard, 10, 40, 0, false};
const LensModel k50{"ImageEditing::K50lensCorrection", "K50", LensSet::Standard, 10, 40, 0, true};
// Shares resource name, lens set and zoom range with k70; the two differ in the operation name
// they log.
const LensModel k702160p{"ImageEditing::K702160PlensCorrection", "K70", LensSet::Standard, 10, 40, 0, false};
const LensModel k70900{"ImageEditing::K70900lensCorrection", "K70900", LensSet::Standard, 10, 40, 0, false};
const LensModel k70{"ImageEditing::K70lensCorrection", "K70", LensSet::Standard, 10, 40, 0, false};

const cv::Size calibratedFrame(1920, 1080);

// Returned by reference so that setLensResourceRoot can assign through it; the value then holds
// for the rest of the process.
QString &resourceRoot()
{
    static QString root = QStringLiteral(":/DC/");
    return root;
}

// The integer part of the stored zoom; 0 for anything that is not a plain number.
int zoomValue(const QVariant &stored)
{
    bool ok = false;
    const double zoom = stored.toDouble(&ok);
    // The range test must precede the cast, because converting a double beyond int's range is
    // undefined. The 0 lies below the lowest zoom of each model, so writeLensCorrection stops
    // there without writing.
    if (!ok || !std::isfinite(zoom) || std::abs(zoom) > 1e6)
        return 0;
    return int(zoom);
}

// The index is a position in the table, and the tables differ: 3 gives _L5 in the M48 set but _L3
// in the standard set. An index outside 1 to 4 or 1 to 5 gives no suffix and so selects the
// model's plain resource.
QString lensSuffix(LensSet lenses, int lens)
{
    static const char *const m48Lenses[] = {"", "_L1", "_L2", "_L5", "_L10"};
    static const char *const standardLenses[] = {"", "_L1", "_L2", "_L3", "_L5", "_L10"};
    if (lenses == LensSet::M48 && lens >= 1 && lens <= 4)
        return QLatin1String(m48Lenses[lens]);
    if (lenses == LensSet::Standard && lens >= 1 && lens <= 5)
        return QLatin1String(standardLenses[lens]);
    return QString();
}

void logFailure(const LensModel &model, const QString &resource, const QString &why)
{
    Logger::getInstance().Log(QStringLiteral("%1: %2").arg(resource, why), model.operation, __LINE__);
}

// Goes from the settings to a resource and element number, reads and checks the calibration,
// derives the corrected matrix and saves. Saving comes last, so an early return leaves the
// previous lens-correction file as it was. A zoom outside the range returns silently; an unusable
// resource is logged.
void writeLensCorrection(const LensModel &model)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (!store->contains(QStringLiteral("Camera Zoom")))
        return;
    const int zoom = zoomValue(store->value(QStringLiteral("Camera Zoom")));
    // A missing or non-numeric lens reads as 0.
    const int lens = model.lenses == LensSet::None ? 0 : store->value(QStringLiteral("Camera Lens")).toInt();

    int node = zoom;
    // The range test works on tens, the element number on the zoom itself. For hlzp, zoom 57 gives
    // decade 5, passes and is capped to element 50; zoom 37 keeps element 37; zoom 60 gives decade
    // 6 and stops.
    if (model.nodeCap > 0) {
        const int decade = zoom / 10;
        if (decade < model.lowestZoom || decade > model.highestZoom)
            return;
        node = std::min(zoom, model.nodeCap);
    } else if (zoom < model.lowestZoom || zoom > model.highestZoom) {
        return;
    }

    // P70 with lens 2 gives ":/DC/P70_L2.xml" under the default root.
    const QString resource = resourceRoot() + QLatin1String(model.resource)
                             + lensSuffix(model.lenses, lens) + QStringLiteral(".xml");
    const std::string text = ImageEditing::loadResourceText(resource);
    // Catches a resource that opens but holds no text. One that cannot be opened arrives as its
    // own path, which is not empty, and goes on to the parser.
    if (text.empty()) {
        logFailure(model, resource, QStringLiteral("empty"));
        return;
    }
    cv::Mat cameraMatrix, distCoeffs, corrected;
    try {
        const cv::FileStorage document(text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (!document.isOpened()) {
            logFailure(model, resource, QStringLiteral("not a calibration document"));
            return;
        }
        const std::string number = std::to_string(node);
        // Both matrices must come from the same element number, as they describe one calibration:
        // node 50 reads intrinsic50 and distCoeffs50.
        cameraMatrix = LensCorrectionData::readSmallMatrix(document["intrinsic" + number]);
        distCoeffs = LensCorrectionData::readSmallMatrix(document["distCoeffs" + number]);
        if (cameraMatrix.empty())
            return; // no calibration for this zoom value: the previous file stays
        if (!LensCorrectionData::isCameraMatrix(cameraMatrix)
            || !LensCorrectionData::isDistortionVector(distCoeffs)) {
            logFailure(model, resource, QStringLiteral("element %1 is no finite calibration").arg(node));
            return;
        }
        if (model.halvesAboveLens3 && lens > 3) {
            // Focal lengths and principal point are in pixels and halve with the frame; the
            // distortion coefficients have no pixel unit and stay. The bottom-right element is no
            // length and must be 1 again.
            cameraMatrix = cameraMatrix * 0.5;
            cameraMatrix.at<double>(2, 2) = 1.0;
        }
        // Alpha 0 keeps to valid pixels, so the corrected picture gets no empty border but loses
        // some content at its edges.
        corrected = cv::getOptimalNewCameraMatrix(cameraMatrix, distCoeffs, calibratedFrame, 0.0,
                                                  calibratedFrame, nullptr, false);
    } catch (const cv::Exception &error) {
        logFailure(model, resource, QString::fromUtf8(error.what()));
        return;
    }
    ImageEditing::saveLensCorrection(cameraMatrix, distCoeffs, corrected);
}

void runLensCorrection(const LensModel &model)
{
    qDebug() << model.operation;
    writeLensCorrection(model);
}

// The flag goes into the debug line and has no influence on what is written.
void runHlzLensCorrection(const LensModel &model, bool flag)
{
    qDebug() << model.operation << flag;
    writeLensCorrection(model);
}

} // namespace

void ImageEditing::M48lensCorrection(int, int, bool) { runLensCorrection(m48); }
void ImageEditing::HLZPXlensCorrection(int, int, bool flag) { runHlzLensCorrection(hlzpx, flag); }
void ImageEditing::HLZPlensCorrection(int, int, bool flag) { runHlzLensCorrection(hlzp, flag); }
void ImageEditing::HLZKXlensCorrection(int, int, bool flag) { runHlzLensCorrection(hlzkx, flag); }
void ImageEditing::HLZKlensCorrection(int, int, bool flag) { runHlzLensCorrection(hlzk, flag); }
void ImageEditing::P70900lensCorrection(int, int, bool) { runLensCorrection(p70900); }
void ImageEditing::P70lensCorrection(int, int, bool) { runLensCorrection(p70); }
void ImageEditing::P75lensCorrection(int, int, bool) { runLensCorrection(p75); }
void ImageEditing::K50lensCorrection(int, int, bool) { runLensCorrection(k50); }
void ImageEditing::K702160PlensCorrection(int, int, bool) { runLensCorrection(k702160p); }
void ImageEditing::K70900lensCorrection(int, int, bool) { runLensCorrection(k70900); }
void ImageEditing::K70lensCorrection(int, int, bool) { runLensCorrection(k70); }

// Uses the same calibration and the same 1920 x 1080 frame as HLZKlensCorrection; the sizes passed
// on are ignored there.
void ImageEditing::HLZKAltResLensCorrection(int frameWidth, int frameHeight, bool flag)
{
    HLZKlensCorrection(frameWidth, frameHeight, flag);
}

void ImageEditing::K50AltResLensCorrection(int frameWidth, int frameHeight, bool)
{
    K50lensCorrection(frameWidth, frameHeight, false);
}

void ImageEditing::K70900AltResLensCorrection(int frameWidth, int frameHeight, bool)
{
    K70900lensCorrection(frameWidth, frameHeight, false);
}

// The path stands as the answer until the file opens, so a caller cannot recognise a failed open
// by an empty result.
std::string ImageEditing::loadResourceText(QString path)
{
    QString text = path;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        text = stream.readAll();
    }
    return text.toStdString();
}

void ImageEditing::saveLensCorrection(const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs,
                                      const cv::Mat &correctedCameraMatrix)
{
    LensCorrectionData data;
    data.enable = 1;
    data.intrinsic = cameraMatrix;
    data.distortion = distCoeffs;
    data.correctedIntrinsic = correctedCameraMatrix;
    QString reason;
    if (!data.write(LensCorrectionData::filePath(), &reason))
        Logger::getInstance().Log(reason, "ImageEditing::saveLensCorrection", __LINE__);
}

bool ImageEditing::correctLensDistortion(QImage &image)
{
    qDebug() << "ImageEditing::correctLensDistortion";
    const QString path = LensCorrectionData::filePath();
    // A missing file returns without a log entry, unlike one that cannot be read. The null test
    // comes early because QImage2Mat throws for a null picture.
    if (!QFileInfo::exists(path) || image.isNull())
        return false;

    LensCorrectionData data;
    QString reason;
    if (!data.read(path, &reason)) {
        Logger::getInstance().Log(reason, "ImageEditing::correctLensDistortion", __LINE__);
        return false;
    }
    try {
        const cv::Mat cameraMatrix = LensCorrectionData::scaledCameraMatrix(data.intrinsic, image.width());
        const cv::Mat newCameraMatrix =
            LensCorrectionData::scaledCameraMatrix(data.correctedIntrinsic, image.width());
        // An RGB32 picture arrives with four channels, which Mat2QImage also accepts. An indexed
        // picture throws here and ends as false in the handler below.
        const cv::Mat source = QImage2Mat(image, true);
        cv::Mat corrected;
        // The camera matrices were scaled to the picture's width, but the distortion vector is
        // not: it applies to normalised coordinates.
        cv::undistort(source, corrected, cameraMatrix, data.distortion, newCameraMatrix);
        // Assigned after the steps that can throw, so a failure leaves the caller's picture
        // unchanged.
        image = Mat2QImage(corrected);
    } catch (const cv::Exception &error) {
        Logger::getInstance().Log(QString::fromUtf8(error.what()), "ImageEditing::correctLensDistortion",
                                  __LINE__);
        return false;
    }
    return true;
}

QString ImageEditing::lensResourceRoot()
{
    return resourceRoot();
}

// The root is joined to the resource name as it stands and so needs its closing slash: "/tmp/dc"
// would lead to "/tmp/dcP70.xml".
void ImageEditing::setLensResourceRoot(const QString &root)
{
    resourceRoot() = root;
}
