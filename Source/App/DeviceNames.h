#pragma once

class QString;

// Recognition of capture devices and magnification entries by their names. All
// comparisons are exact and case-sensitive unless stated.

bool isIndustrialCameraName(const QString &deviceName);
bool isScopeCameraName(const QString &deviceName);
bool isUsbCameraName(const QString &deviceName);
// "Lumiscan", or a name that reads "GENERAL-UVC" once whitespace is removed and the
// rest upper-cased.
bool isGenericUvcCameraName(const QString &deviceName);
bool isCapillaroscopyCameraName(const QString &deviceName);
// A USB, scope or generic UVC camera: the cameras calibrated by a lens preset.
bool isMicroscopeCameraName(const QString &deviceName);
// Magnification entries that the automatic calibration of the camera control owns.
bool isAutoCalibrationName(const QString &magnificationName);
