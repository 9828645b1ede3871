#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Correction factors of the ten lens presets, learned from manual calibrations, one per
// preset and camera class. They live in a settings store of their own
// ("UsbCalibrationCorrection", group "USBCameras"), so they survive a reset of the main
// settings; the constructor loads them all and every update is written at once.
class CalibrationCorrection
{
public:
    // Camera classes, in the order the device tests decide them.
    enum DeviceType { IndustrialCamera = 0, CapillaroscopyCamera = 1, UsbCamera = 2, OtherDevice = 3 };

    CalibrationCorrection();

    // The texts of magnification indices 1 to 10.
    static const QStringList &names();
    static int deviceType(const QString &deviceName);
    // "BGA", "UVC", "CAP", "VERIDAN"; empty for any other value.
    static QString deviceTypeName(int type);
    static QString storeKey(const QString &name, int type);

    // Stores the factor for the preset and class; a factor that is not a finite positive
    // number is refused (logged), since every later default calibration would carry it.
    void saveCorrection(const QString &name, int type, double factor);
    // For one of the ten preset names: the factor becomes measured / expected pixel size.
    void updateCorrection(const QString &name, int type, double expectedPixelSize, double measuredPixelSize);
    // 1.0 when nothing usable is stored.
    double factor(const QString &name, int type) const;

private:
    QHash<QString, QHash<int, double>> factors;
};
