#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// What kind of hardware is attached, as the main window picks its defaults by it.
struct ProductCategory
{
    bool capillaroscopy = false;
    // Position of the recognised device in the detected list; -1 when none.
    int index = -1;
    // 0 capillaroscopy device, 10 HD capture device, 15 "Blackmagic WDM Capture",
    // 16 no appropriate device.
    int code = 16;
    QString name;
};

// Translation context of the product-category lookup.
class VeridanCameraPreferences : public QObject
{
    Q_OBJECT

public:
    // The first known device (in the known order) found in detected decides; any other
    // non-empty list is taken as an HD capture device at index 0.
    static ProductCategory loadProductCategory(const QStringList &detectedDevices,
                                               const QString &currentModule);
};
