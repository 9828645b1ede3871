#include "Imaging/ImageEditing.h"

#include <QDebug>
#include <QImageReader>

#include <opencv2/imgproc.hpp>

namespace {

cv::Mat viewOf(const QImage &image, int type)
{
    // constBits() keeps a shared picture from detaching.
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

} // namespace

cv::Mat ImageEditing::readPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return cv::Mat();
    return QImage2Mat(picture.convertToFormat(QImage::Format_RGB888), true);
}

cv::Mat ImageEditing::QImage2Mat(const QImage &image, bool convert)
{
    qDebug() << "ImageEditing::QImage2Mat";

    cv::Mat result;
    if (image.isNull()) {
        // An empty view; there is nothing to convert.
        if (convert)
            CV_Error(cv::Error::StsBadArg, "ImageEditing::QImage2Mat: null picture");
        return result;
    }

    switch (image.format()) {
    case QImage::Format_Indexed8: {
        const cv::Mat view = viewOf(image, CV_8UC1);
        if (!convert)
            return view;
        // The matrix library would quietly expand one channel to three; indices are no colours.
        CV_Error(cv::Error::BadNumChannels, "ImageEditing::QImage2Mat: an indexed picture has no colour channels");
    }
    case QImage::Format_RGB888: {
        qDebug() << "ImageEditing::QImage2Mat" << "FORMAT RGB888";
        const cv::Mat view = viewOf(image, CV_8UC3);
        if (!convert)
            return view;
        cv::cvtColor(view, result, cv::COLOR_RGB2BGR);
        return result;
    }
    case QImage::Format_RGB32: {
        qDebug() << "ImageEditing::QImage2Mat" << "FORMAT RGB32";
        const cv::Mat view = viewOf(image, CV_8UC4);
        return convert ? view.clone() : view;
    }
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        const cv::Mat view = viewOf(image, CV_8UC4);
        if (!convert)
            return view;
        cv::cvtColor(view, result, cv::COLOR_BGRA2BGR);
        return result;
    }
    default:
        break;
    }

    // Formats of other layouts (grey, 16-bit, RGBA byte order ...) are brought to
    // B,G,R,A memory first, so no view ever reads past the picture's buffer.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        CV_Error(cv::Error::StsNoMem, "ImageEditing::QImage2Mat: picture conversion failed");
    const cv::Mat view = viewOf(argb, CV_8UC4);
    if (!convert)
        return view.clone();
    cv::cvtColor(view, result, cv::COLOR_BGRA2BGR);
    return result;
}

QImage ImageEditing::Mat2QImage(const cv::Mat &mat)
{
    qDebug() << "ImageEditing::Mat2QImage";
    CV_Assert(!mat.empty() && mat.depth() == CV_8U && (mat.channels() == 3 || mat.channels() == 4));

    QImage result(mat.cols, mat.rows, QImage::Format_RGB888);
    if (result.isNull())
        CV_Error(cv::Error::StsNoMem, "ImageEditing::Mat2QImage: cannot allocate the picture");

    // The colour exchange writes straight into the picture's own buffer: one pass, and
    // the picture shares nothing with the matrix.
    cv::Mat target(result.height(), result.width(), CV_8UC3, result.bits(),
                   size_t(result.bytesPerLine()));
    cv::cvtColor(mat, target, cv::COLOR_BGR2RGB);
    CV_Assert(target.data == result.constBits());
    return result;
}

QImage ImageEditing::mergeFrames(std::vector<cv::Mat> &frames)
{
    if (frames.empty())
        return QImage();

    cv::Mat accumulator = frames.front();
    for (size_t i = 1; i < frames.size(); ++i)
        cv::addWeighted(accumulator, 0.7, frames[i], 0.3, 0.0, accumulator);
    return Mat2QImage(accumulator);
}

QImage ImageEditing::contrastWithClahe(const QImage &image)
{
    qDebug() << "ImageEditing::contrastWithClahe";

    // RGB888 memory is R,G,B: take the converted B,G,R matrix so colours stay right.
    const cv::Mat source = image.format() == QImage::Format_RGB888 ? QImage2Mat(image, true)
                                                                    : QImage2Mat(image, false);
    cv::Mat lab;
    cv::cvtColor(source, lab, cv::COLOR_BGR2Lab);

    std::vector<cv::Mat> planes;
    cv::split(lab, planes);

    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
    clahe->setClipLimit(4.0);
    cv::Mat lightness;
    clahe->apply(planes[0], lightness);
    lightness.copyTo(planes[0]);

    cv::merge(planes, lab);
    cv::Mat bgr;
    cv::cvtColor(lab, bgr, cv::COLOR_Lab2BGR);
    return Mat2QImage(bgr);
}
