#pragma once

#include "Platform/Capture/CaptureTypes.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

// The decisions of the capture-device choice that need no window or device.
namespace CameraDeviceChoice {

// The names of the listed capture devices, in index order.
QStringList listDeviceNames();

// Index of the picked name; with equal names the last one wins; -1 when none matches.
int pickedDeviceIndex(const QStringList &devices, const QString &picked);

// Point size of the overlay caption for a frame width; other widths keep current.
int captionPointSize(int width, int current);

// Only the width is compared; no stored width means the size is already in force.
bool resolutionChangeNeeded(const QVariant &storedWidth, int width);

struct ResolutionChoice
{
    bool valid = false;
    int frameRate = 0;
    int width = 0;
    int height = 0;
};
// The line of the resolution choice (0, 1, 2); anything else is a cancel.
ResolutionChoice resolutionForChoice(int choice);

// Tooltip of the "Device Resolution" action for a device name.
QString resolutionToolTip(const QString &deviceName);

// A device index that addresses the list: a negative category index becomes 0.
int usableDeviceIndex(int index);

// The frame sizes device index of the capture layer's listing offers, as its node lists
// them; empty when the device is gone or no capture-layer device.
std::vector<CaptureFrameSize> deviceFrameSizes(int index);
// Whether a size lies on one of the listed ranges.
bool listsSize(const std::vector<CaptureFrameSize> &ranges, const QSize &size);
// More than one frame size among the ranges (a stepwise range with two ends counts).
bool listsSeveralSizes(const std::vector<CaptureFrameSize> &ranges);
// For the lines 0 to 2 of the resolution choice: whether the ranges list that size.
QVector<bool> listedChoices(const std::vector<CaptureFrameSize> &ranges);
// The frame size of a line of the resolution choice.
QSize choiceSize(int choice);

} // namespace CameraDeviceChoice
