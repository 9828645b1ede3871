/*
 * Reads, checks and writes a small XML store of one integer and three matrices of doubles. Reading
 * runs from read, which bounds the file, to fromText, which parses the bytes into a local object,
 * tests the matrices and only then copies the result into this one. The parsing helpers share one
 * forward-only QXmlStreamReader, so each must leave it at the end of the element it was given.
 * Writing formats the text in memory with cv::FileStorage and passes it to SafeFileWriter.
 * Failures come back as false, with a reason to which the outer methods add context.
 */
#include "Imaging/LensCorrectionData.h"

#include "App/VeridanCustom.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <charconv>
#include <cmath>
#include <memory>

#include <QXmlStreamReader>

#include <opencv2/core.hpp>
#include <opencv2/core/persistence.hpp>

namespace {

// test.xml holds four small matrices (about 1 kB); anything far larger is not ours.
constexpr qint64 largestFileBytes = 1 << 20;
// Bounds rows and columns separately, so readMatrix allocates at most 16 x 16 doubles, 2048 bytes.
constexpr int largestMatrixSide = 16;

// Returns false so that a caller can record the reason and leave in one statement.
bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// The numbers of a matrix's <data>, separated by white space; false on anything else or
// when there are not exactly count of them.
bool parseNumbers(const QString &text, int count, cv::Mat &matrix)
{
    const QByteArray latin = text.toLatin1();
    const char *at = latin.constData();
    const char *const end = at + latin.size();
    // One pointer serves all elements in row order, so the matrix must be continuous, of type
    // CV_64F and already hold count elements.
    auto *out = matrix.ptr<double>();
    int taken = 0;
    for (;;) {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
        if (at == end)
            break;
        // Another number follows although the matrix is full; leaving here keeps the write below
        // inside its storage.
        if (taken == count)
            return false;
        double value = 0;
        // from_chars ignores the locale, so the decimal sign is a dot on every system. It stops at
        // the first character that does not belong to the number: "1.5,2" stops at the comma and
        // is refused. It does accept "nan" and "inf", which the checkRange tests in fromText
        // reject later.
        const std::from_chars_result parsed = std::from_chars(at, end, value);
        if (parsed.ec != std::errc() || (parsed.ptr != end && *parsed.ptr != ' ' && *parsed.ptr != '\n'
                                         && *parsed.ptr != '\r' && *parsed.ptr != '\t'))
            return false;
        out[taken++] = value;
        at = parsed.ptr;
    }
    // Too few numbers fail as well: a 3 x 3 matrix needs exactly nine.
    return taken == count;
}

// An element holding an integer (a single number, as the store writes it).
bool readInteger(QXmlStreamReader &xml, int &value)
{
    bool ok = false;
    // A child element inside the number raises an error in the reader, which parseStore reports at
    // its end.
    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
    const double number = text.toDouble(&ok);
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined. A fraction is cut off, so "3.7" gives 3.
    if (!ok || !std::isfinite(number) || number < -1e9 || number > 1e9)
        return false;
    value = int(number);
    return true;
}

// A matrix element of the store: rows, cols, dt "d" and data; an empty matrix for anything else.
cv::Mat readMatrix(QXmlStreamReader &xml)
{
    int rows = 0;
    int cols = 0;
    QString type;
    QString data;
    // The attributes belong to the current start tag and must be read before the loop moves the
    // reader on.
    bool valid = xml.attributes().value(QLatin1String("type_id")) == QLatin1String("opencv-matrix");
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("rows")) {
            // The call stands left of && so that the element is consumed even when valid is
            // already false. Otherwise the loop would take the end tag of this child for the end
            // of the matrix.
            valid = readInteger(xml, rows) && valid;
        } else if (name == QLatin1String("cols")) {
            valid = readInteger(xml, cols) && valid;
        } else if (name == QLatin1String("dt")) {
            type = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
        } else if (name == QLatin1String("data")) {
            data = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        } else {
            // An unknown child spoils the matrix, but the loop goes on, so that parseStore can
            // continue with the next sibling.
            xml.skipCurrentElement();
            valid = false;
        }
    }
    // Every test of the dimensions comes before the allocation below.
    if (!valid || xml.hasError() || type != QLatin1String("d") || rows < 1 || rows > largestMatrixSide
        || cols < 1 || cols > largestMatrixSide)
        return cv::Mat();
    cv::Mat matrix(rows, cols, CV_64F);
    if (!parseNumbers(data, rows * cols, matrix))
        return cv::Mat();
    return matrix;
}

// The store as the lens operations write it (OpenCV's XML layout), read with our own
// checks: a hostile file can neither crash nor hang the reader, nor ask for memory.
bool parseStore(const QByteArray &text, LensCorrectionData &read, QString *why)
{
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("opencv_storage")) {
        *why = QStringLiteral("no OpenCV XML store");
        return false;
    }
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("enable")) {
            // An unreadable switch counts as 0 and does not fail the store, whereas an unreadable
            // matrix comes back empty and is refused by fromText.
            if (!readInteger(xml, read.enable))
                read.enable = 0;
        } else if (name == QLatin1String("output_intrinsic")) {
            read.intrinsic = readMatrix(xml);
        } else if (name == QLatin1String("output_distCoeffs")) {
            read.distortion = readMatrix(xml);
        } else if (name == QLatin1String("cameraMatrix_corr")) {
            read.correctedIntrinsic = readMatrix(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loop above stops at the end tag of the root. Reading on to the end of the text brings
    // out errors that lie behind it.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError()) {
        *why = xml.errorString();
        return false;
    }
    return true;
}

} // namespace

QSettings *LensCorrectionData::openStore()
{
    return VeridanCustom::openSettingsStore(QStringLiteral("RIZ Izevuvuvi"));
}

QString LensCorrectionData::filePath()
{
    // The settings object is needed only for its file name and is deleted on return.
    const std::unique_ptr<QSettings> store(openStore());
    return QFileInfo(store->fileName()).absolutePath() + QStringLiteral("/test.xml");
}

bool LensCorrectionData::isCameraMatrix(const cv::Mat &matrix)
{
    // checkRange with its default limits fails on NaN and infinity.
    return matrix.rows == 3 && matrix.cols == 3 && matrix.type() == CV_64F && cv::checkRange(matrix);
}

bool LensCorrectionData::isDistortionVector(const cv::Mat &matrix)
{
    if (matrix.empty() || matrix.type() != CV_64F || (matrix.rows != 1 && matrix.cols != 1))
        return false;
    const size_t n = matrix.total();
    // These are the coefficient counts that OpenCV's distortion model knows.
    const bool knownLength = n == 4 || n == 5 || n == 8 || n == 12 || n == 14;
    return knownLength && cv::checkRange(matrix);
}

cv::Mat LensCorrectionData::scaledCameraMatrix(const cv::Mat &matrix, int frameWidth)
{
    // A frame 3840 wide gives 2, so an element of 1000 becomes 2000; a frame 1920 wide leaves the
    // matrix as it is.
    const float scale = float(frameWidth) / 1920.0f;
    cv::Mat scaled = matrix * double(scale);
    // The multiplication scaled this element too, but the last row of a camera matrix has to stay
    // 0, 0, 1.
    scaled.at<double>(2, 2) = 1.0;
    return scaled;
}

cv::Mat LensCorrectionData::readSmallMatrix(const cv::FileNode &node)
{
    cv::Mat matrix;
    // OpenCV stores a matrix of more than two dimensions with "sizes" in place of rows and cols,
    // which the limits below would not cover.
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
    QFile file(path);
    if (!file.exists())
        return fail(reason, QStringLiteral("no file %1").arg(path));
    if (file.size() > largestFileBytes)
        return fail(reason, QStringLiteral("%1 is too large (%2 bytes)").arg(path).arg(file.size()));
    if (!file.open(QIODevice::ReadOnly))
        return fail(reason, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // The size may have changed since it was looked at.
    const QByteArray text = file.read(largestFileBytes + 1);
    // One byte more than the limit was asked for, so 1048576 bytes pass while 1048577 show that
    // the file goes on.
    if (text.size() > largestFileBytes)
        return fail(reason, QStringLiteral("%1 is too large").arg(path));

    QString why;
    if (!fromText(text, &why))
        return fail(reason, QStringLiteral("%1: %2").arg(path, why));
    return true;
}

bool LensCorrectionData::fromText(const QByteArray &text, QString *reason)
{
    // Callers may come here without read, so the limit is tested again.
    if (text.size() > largestFileBytes)
        return fail(reason, QStringLiteral("too large (%1 bytes)").arg(text.size()));
    // Parsing fills this local object, so that no failure below leaves the caller with half a
    // store.
    LensCorrectionData read;
    QString why;
    try {
        if (!parseStore(text, read, &why))
            return fail(reason, QStringLiteral("malformed store: %1").arg(why));
    } catch (...) {
        // Memory, mostly: a file from outside never takes the program down.
        return fail(reason, QStringLiteral("malformed store"));
    }
    // An absent matrix element is still empty here and fails, so all three matrices are required;
    // a missing "enable" just stays 0.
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
        // The names must match those parseStore looks for; their order does not matter to it.
        store << "enable" << enable;
        store << "output_intrinsic" << intrinsic;
        store << "output_distCoeffs" << distortion;
        store << "cameraMatrix_corr" << correctedIntrinsic;
        // Releasing the store writes the closing tag, so this has to follow the last element.
        text = store.releaseAndGetString();
    } catch (const cv::Exception &error) {
        return fail(reason, QStringLiteral("cannot format %1: %2").arg(path, QString::fromUtf8(error.what())));
    }

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(reason, QStringLiteral("cannot create the folder %1").arg(folder));
    QString error;
    if (!SafeFileWriter::writeFile(path, QByteArray::fromStdString(text), &error))
        return fail(reason, error);
    return true;
}
