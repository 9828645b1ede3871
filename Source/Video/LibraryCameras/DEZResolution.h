#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QButtonGroup;
namespace Ui {
class capillaroscopy5MPForm;
}

// The "Camera Resolution" dialog: five frame sizes for a USB or capillaroscopy camera. OK
// stores the device name and the chosen size in the settings group "Device"; it never touches
// the camera. For a device name that is no such camera the dialog stays empty.
class DEZResolution : public QDialog
{
    Q_OBJECT

public:
    DEZResolution(QWidget *parent, const QString &deviceName, const QString &modeText);
    ~DEZResolution() override;

    bool hasControls() const { return bool(form); }

public slots:
    void accept() override;
    void capillaroscopeHelp();

private:
    static bool offersResolutions(const QString &deviceName);
    void checkStoredWidth(int width);

    QString deviceName;
    QString modeText;
    std::unique_ptr<Ui::capillaroscopy5MPForm> form;
    QButtonGroup *buttons = nullptr;
};
