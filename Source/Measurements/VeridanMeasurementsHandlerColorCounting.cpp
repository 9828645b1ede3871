/*
 * Finds objects by colour in the still picture and turns each one into a rectangle item with its
 * row in the measurement table. A picked colour passes through pickedColorValues(), which makes
 * ranges of it, and countByPickedColor(), which adds the stored size limits, to
 * colorBasedCounting(), which does the work for ranges from other callers too. The rectangles of a
 * run are remembered in countedRectangles, so that the next run can remove them and leave other
 * items alone.
 */
#include "Measurements/VeridanMeasurementsHandler.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/ColorObjectCounting.h"
#include "Measurements/Items/VeridanRectangleItem.h"
#include "View/MeasurementSettings.h"

#include <QMessageBox>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanMeasurementsHandler", line);
}

constexpr int rectangleTool = 27;
constexpr int defaultCountingValue = 50;

} // namespace

SegmentationValues VeridanMeasurementsHandler::pickedColorValues(const QColor &colour, int blobArea,
                                                                 int minObjectSize)
{
    const int hue = colour.hue();
    int hueMinimum = 0;
    int hueMaximum = 179;
    // QColor gives a hue of -1 for greys, which keeps the full range. Otherwise degrees are
    // halved: hue 120 gives 35 to 85, and hue 20 gives 0 to 35 with the lower end clamped.
    if (hue >= 0) {
        hueMinimum = std::max(0, (hue - 50) / 2);
        hueMaximum = std::min(179, (hue + 50) / 2);
    }
    const int s = colour.saturation();
    const int v = colour.value();
    // A saturation of 240 gives 210 to 255, a value of 100 gives 70 to 130. The order of the
    // arguments matters, as countByPickedColor() reads the ranges back by position.
    return SegmentationValues(hueMinimum, hueMaximum, std::max(0, s - 30), std::min(255, s + 30),
                              std::max(0, v - 30), std::min(255, v + 30), blobArea, minObjectSize);
}

void VeridanMeasurementsHandler::countByPickedColor(QColor colour)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("ColorBasedCounting"));
    const int blobArea = store->value(QStringLiteral("BlobArea"), defaultCountingValue).toInt();
    const int minObjectSize = store->value(QStringLiteral("MinObjectSize"), defaultCountingValue).toInt();
    const SegmentationValues values = pickedColorValues(colour, blobArea, minObjectSize);
    trace(QStringLiteral("Hue Range (OpenCV): %1-%2").arg(std::get<0>(values)).arg(std::get<1>(values)), __LINE__);
    trace(QStringLiteral("Saturation Range: %1-%2").arg(std::get<2>(values)).arg(std::get<3>(values)), __LINE__);
    trace(QStringLiteral("Value Range: %1-%2").arg(std::get<4>(values)).arg(std::get<5>(values)), __LINE__);
    colorBasedCounting(values, 0);
    emit updateColorBasedCountingValues(values);
}

void VeridanMeasurementsHandler::colorBasedCounting(const SegmentationValues &values, int mode)
{
    const QImage picture = fetchBackgroundImage();
    if (picture.isNull()) {
        QMessageBox::information(qobject_cast<QWidget *>(parent()), QStringLiteral("Veridan Error!"),
                                 QStringLiteral("Failed to process color based counting. Please contact "
                                                "Veridan customer support."),
                                 QMessageBox::Ok);
        return;
    }
    const QList<QRectF> boxes = ColorObjectCounting::countObjectsByColor(picture, values, mode);

    // A new run replaces the previous one; counting the same objects again must not
    // frame them twice.
    for (const QPointer<VeridanRectangleItem> &counted : qAsConst(countedRectangles)) {
        // The guarded pointer is null when the rectangle was deleted since the last run, for
        // instance by the user; such entries are skipped.
        if (counted)
            destroyItem(counted.data());
    }
    countedRectangles.clear();
    purgeItems();

    for (const QRectF &box : boxes) {
        auto *rectangle = new VeridanRectangleItem(itemPen(), labelFont(), sceneData->itemBrush,
                                                   nextIndex(rectangleTool), this);
        // After the loop, current is the rectangle of the last box; with no boxes it is not set
        // here.
        current = rectangle;
        itemList.append(rectangle);
        rectangle->initiateRendering(box.topLeft());
        rectangle->finishRendering(box.bottomRight());
        countedRectangles.append(rectangle);
    }
    // Each counted object is a row of the measurement table.
    updateTable();
    update();
}

int VeridanMeasurementsHandler::countedRectangleCount() const
{
    return int(std::count_if(countedRectangles.cbegin(), countedRectangles.cend(),
                             [](const QPointer<VeridanRectangleItem> &item) { return !item.isNull(); }));
}
