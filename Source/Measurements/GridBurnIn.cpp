/*
 * Loads a picture, finds its calibration, draws lines one millimetre apart with a caption and
 * writes the result to a target path. burnFile() runs the whole chain: it takes calibration and
 * unit from the entries loaded with the picture or from the side file, burned() asks spacing() for
 * the step in pixels, and a step of 0 lets the picture through unchanged. drawn carries that
 * decision back to burnFile(), which reports Burned or Copied from it.
 */
#include "Measurements/GridBurnIn.h"

#include "App/Logger.h"
#include "Measurements/PictureFileCheck.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Platform/Files/SafePictureWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void log(const QString &message, int line)
{
    Logger::getInstance().Log(message, "GridBurnIn", line);
}

constexpr int sideFileLines = 8;
constexpr qint64 sideFileLineBytes = 64 * 1024;

// The pixel size in mm.
double millimetresPerPixel(double calibration, const QString &unit)
{
    if (unit == QStringLiteral("µm"))
        return calibration / 1000;
    if (unit == QLatin1String("inch"))
        return calibration * 25.4;
    if (unit == QLatin1String("mil"))
        return calibration * 0.0254;
    return calibration;
}

// Lines spacing apart across length, the first at (length ÷ 2) mod ⌊spacing⌋ − spacing / 2.
QVector<double> linePositions(int length, double spacing)
{
    QVector<double> positions;
    // With length 640 and spacing 100 the first line is at 320 % 100 − 50 = −30, followed by 70,
    // 170, 270 and 370, so the middle at 320 falls halfway between two lines. The spacing must be
    // at least 1, or the modulus would be 0; spacing() gives 2 or more.
    const double first = (length / 2) % int(std::floor(spacing)) - spacing / 2;
    for (double at = first; at < length; at += spacing)
        positions.append(at);
    return positions;
}

QImage paintable(QImage picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return picture;
    default:
        // QPainter cannot paint on indexed pictures; alpha is kept where the picture has it.
        return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

} // namespace

namespace GridBurnIn {

double spacing(double calibration, const QString &unit, QSize pictureSize)
{
    if (!std::isfinite(calibration) || calibration <= 0)
        return 0;
    // At 5 µm a pixel this is 1 / 0.005 = 200 pixels. A tiny calibration can overflow the quotient
    // to infinity, hence the second isfinite().
    const double pixels = 1.0 / millimetresPerPixel(calibration, unit);
    if (!std::isfinite(pixels) || pixels < 2 || pixels > std::max(pictureSize.width(), pictureSize.height()))
        return 0;
    return pixels;
}

QImage burned(QImage picture, double calibration, const QString &unit, const QPen &pen, const QFont &font,
              bool *drawn)
{
    const double step = spacing(calibration, unit, picture.size());
    if (drawn)
        *drawn = step > 0;
    if (step <= 0) {
        log(QStringLiteral("No grid for the calibration %1 %2: the picture is copied unchanged").arg(calibration).arg(unit),
            __LINE__);
        return picture;
    }
    QImage result = paintable(std::move(picture));
    const int width = result.width();
    const int height = result.height();
    QVector<QLineF> lines;
    lines.reserve(5000);
    for (double x : linePositions(width, step))
        lines.append(QLineF(x, 0, x, height));
    for (double y : linePositions(height, step))
        lines.append(QLineF(0, y, width, y));

    QPainter painter(&result);
    painter.setPen(pen);
    painter.drawLines(lines);
    painter.setFont(font);
    painter.setPen(QPen(QBrush(Qt::black), 15));
    // Set only after the grid is drawn, because opaque mode also fills the gaps of dashed lines
    // and would change the grid of a dashed pen. Behind the caption it lays a translucent white.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QBrush(QColor(255, 255, 255, 120)));
    painter.drawText(QPointF(50, height - 30), QStringLiteral("Grid Size: 1 mm"));
    return result;
}

bool readSideFile(const QString &picturePath, double *calibration, QString *unit)
{
    QFile file(PictureMetadataBlock::sideFilePath(picturePath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QByteArray line;
    // Ends with the sixth line in line. A blank line still holds its newline, so an empty result
    // means the file ended early or could not be read.
    for (int i = 1; i <= 6; ++i) {
        line = file.readLine(sideFileLineBytes);
        // A line longer than the budget is no line of a side file.
        if (line.isEmpty() || (!line.endsWith('\n') && !file.atEnd()))
            return false;
    }
    const QStringList fields = QString::fromUtf8(line).trimmed().split(QLatin1Char('\t'));
    bool isNumber = false;
    // value(1) gives an empty string for a missing field, so a short line fails the number test
    // below.
    const double value = fields.value(1).toDouble(&isNumber);
    const QString text = fields.value(2).trimmed();
    if (!isNumber || !std::isfinite(value) || value <= 0 || text.isEmpty())
        return false;
    *calibration = value;
    *unit = text;
    return true;
}

Outcome burnFile(const QString &source, const QString &target, const QPen &pen, const QFont &font, QString *error)
{
    QImage picture;
    QHash<QString, QString> entries;
    const QString failure = PictureFileCheck::load(source, &picture, &entries);
    if (!failure.isEmpty() || picture.isNull()) {
        log(QStringLiteral("No grid picture written for %1: %2").arg(source, failure), __LINE__);
        if (error)
            *error = failure;
        return Outcome::Failed;
    }

    double calibration = 0;
    QString unit;
    bool known = false;
    // SaveFlag alone chooses the source: when it is set, a missing or unreadable Calibration entry
    // leaves known false and the side file is not tried.
    if (entries.value(QStringLiteral("SaveFlag")).isEmpty()) {
        known = readSideFile(source, &calibration, &unit);
    } else {
        unit = entries.value(QStringLiteral("Unit"));
        calibration = entries.value(QStringLiteral("Calibration")).toDouble(&known);
    }
    bool drawn = false;
    if (!known)
        log(QStringLiteral("No calibration in %1: the picture is copied unchanged").arg(source), __LINE__);
    const QImage result = known ? burned(std::move(picture), calibration, unit, pen, font, &drawn) : picture;

    SafePictureWriter writer(target, QFileInfo(target).suffix().toLower().toLatin1());
    if (!writer.write(result)) {
        log(QStringLiteral("The grid picture %1 was not written: %2").arg(target, writer.errorString()), __LINE__);
        if (error)
            *error = writer.errorString();
        return Outcome::Failed;
    }
    return drawn ? Outcome::Burned : Outcome::Copied;
}

} // namespace GridBurnIn
