/*
 * Lets the user pick a frame size and keeps the pick in the settings. The constructor builds the
 * form only for a device name that offersResolutions() accepts, then ticks the button that matches
 * the stored width. accept() goes the other way: it parses the ticked button's label into a width
 * and height and stores both with the device name. Only the width is read back, so the widths in
 * checkStoredWidth() must agree with the button labels.
 */
#include "Video/LibraryCameras/DEZResolution.h"

#include "App/DeviceNames.h"
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"

#include "ui_capillaroscopy5MPForm.h"

#include <QButtonGroup>
#include <QDebug>
#include <QSettings>
#include <QSize>

namespace {

constexpr int defaultWidth = 2592;
const QSize defaultSize(2592, 1944);

} // namespace

DEZResolution::DEZResolution(QWidget *parent, const QString &deviceName, const QString &modeText)
    : QDialog(parent, Qt::WindowStaysOnTopHint), deviceName(deviceName), modeText(modeText)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    // Returning here leaves form and buttons null. accept() tests form before it uses either, so
    // the empty dialog closes without storing anything.
    if (!offersResolutions(deviceName))
        return;
    qDebug() << "DEZResolution::DEZResolution" << deviceName;

    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    // Text that is no number becomes 0 through toInt(), and 0 matches no button in
    // checkStoredWidth().
    const int width = store->contains(QStringLiteral("Frame_Width")) ? store->value(QStringLiteral("Frame_Width")).toInt()
                                                                      : defaultWidth;
    store->endGroup();

    form = std::make_unique<Ui::capillaroscopy5MPForm>();
    form->setupUi(this);
    buttons = new QButtonGroup(this);
    // Exclusive, so accept() can rely on a single checkedButton().
    buttons->setExclusive(true);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(form->res2592), static_cast<QAbstractButton *>(form->res2000),
                                    static_cast<QAbstractButton *>(form->res1920), static_cast<QAbstractButton *>(form->res1600),
                                    static_cast<QAbstractButton *>(form->res640)})
        buttons->addButton(button);
    qDebug() << "Frame Width from the Video Pin: " << width;
    checkStoredWidth(width);

    // On press, before the mouse button is released.
    connect(form->ok, &QPushButton::pressed, this, &DEZResolution::accept);
    connect(form->cancel, &QPushButton::pressed, this, &DEZResolution::reject);
    connect(form->Help, &QPushButton::pressed, this, &DEZResolution::capillaroscopeHelp);
}

DEZResolution::~DEZResolution() = default;

bool DEZResolution::offersResolutions(const QString &deviceName)
{
    return isUsbCameraName(deviceName) || isScopeCameraName(deviceName) || isGenericUvcCameraName(deviceName);
}

// A width outside the table, say 1280, ticks nothing and leaves the buttons as the form set them
// up.
void DEZResolution::checkStoredWidth(int width)
{
    const struct
    {
        int width;
        QRadioButton *button;
    } choices[] = {{640, form->res640}, {1600, form->res1600}, {1920, form->res1920}, {2000, form->res2000},
                   {2592, form->res2592}};
    for (const auto &choice : choices) {
        if (choice.width == width)
            choice.button->setChecked(true);
    }
}

void DEZResolution::accept()
{
    qDebug() << "DEZResolution::accept";
    if (form && offersResolutions(deviceName)) {
        QSize size = defaultSize;
        if (QAbstractButton *checked = buttons->checkedButton()) {
            // The label is the source of the size: "1600x1200" splits at the small x into 1600 and
            // 1200. With no button ticked, or a label that does not split into two parts, 2592 x
            // 1944 is stored.
            const QStringList sides = checked->text().split(QLatin1Char('x'));
            if (sides.size() == 2)
                size = QSize(sides[0].toInt(), sides[1].toInt());
        }
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->beginGroup(QStringLiteral("Device"));
        store->setValue(QStringLiteral("Device Name"), deviceName);
        store->setValue(QStringLiteral("Frame_Width"), size.width());
        store->setValue(QStringLiteral("Frame_Height"), size.height());
        store->endGroup();
        store->sync();
    }
    QDialog::accept();
}

void DEZResolution::capillaroscopeHelp()
{
    if (modeText == QLatin1String("Capillaroscopy"))
        HelpLauncher::showTopic(QStringLiteral("NerolaHelp"), QStringLiteral("DeviceSettings1.htm"));
    else
        HelpLauncher::showTopic(HelpLauncher::generalHelpFile(), QStringLiteral("DeviceSettings.htm"));
}
