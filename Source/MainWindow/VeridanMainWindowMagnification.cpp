// The magnification list: choosing the calibration in force, unit conversion, scaling
// by the camera layer, the stored selection and the list's popup menu.
#include "MainWindow/VeridanMainWindow.h"

#include "App/DeviceNames.h"
#include "App/PlainToolTip.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/CalibrationUnits.h"
#include "Measurements/MagnificationList.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCursor>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QHBoxLayout>
#include <QToolButton>
#include <QWidgetAction>

#include <memory>
#include <optional>

namespace {

// The caller owns the settings object, which is closed when the pointer goes out of scope.
std::unique_ptr<QSettings> openMainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// Read from the store at every call, so a changed unit takes effect at the next conversion. With
// nothing stored it is 0.
int storedUnitType()
{
    return openMainStore()->value(QStringLiteral("Unit Type"), 0).toInt();
}

const char *const roundedButtonStyle =
    "QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}  "
    "QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}";

constexpr int popupButtonSize = 41;
// Indices from 11 on are the user's own magnifications, labelled with index - 10: 11 is "M1" and
// 20 is "M10".
constexpr int firstUserMagnification = 11;
constexpr int maxUserMagnificationButtons = 10;

// One rounded 41 x 41 button of a preset popup.
QToolButton *popupButton(QWidget *parent, const QFont &font, int iconSize)
{
    auto *button = new QToolButton(parent);
    button->setFont(font);
    button->setStyleSheet(QLatin1String(roundedButtonStyle));
    button->setFixedSize(popupButtonSize, popupButtonSize);
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

QFont popupFont(int pointSize)
{
    QFont font(QStringLiteral("Verdana"), pointSize);
    // On Qt 5's weight scale 75 is bold.
    font.setWeight(75);
    return font;
}

// The preset the popup buttons name, and the texts it gives the magnification buttons.
struct PresetButton
{
    // The position in the magnification list, as magnificationAction takes it: 1 to 6 for the "x"
    // presets and 7 to 10 for the lenses.
    int index;
    const char *text;
    // Decides which button shows the text: true for presetBgaButton, false for PredefinedButton
    // and presetMagnificationButton.
    bool lens;
};

// Finds the preset by the button's object name. The comparison is case-sensitive, which is why
// both "300X" and "300x" are listed. An unknown name gives no preset.
std::optional<PresetButton> presetOfButton(const QString &objectName)
{
    static const struct
    {
        const char *name;
        PresetButton preset;
    } table[] = {
        {"300X", {1, "300x", false}},      {"300x", {1, "300x", false}},   {"200X", {2, "200x", false}},
        {"200x", {2, "200x", false}},      {"100X", {3, "100x", false}},   {"100x", {3, "100x", false}},
        {"50X", {4, "50x", false}},        {"50x", {4, "50x", false}},     {"30X", {5, "30x", false}},
        {"30x", {5, "30x", false}},        {"20X", {6, "20x", false}},     {"20x", {6, "20x", false}},
        {"BGA_10X", {7, "WD7", true}},     {"BGA_30X", {8, "WD50", true}}, {"BGA_100X", {9, "WD100", true}},
        {"BGA_B10X", {10, "WD225", true}},
    };
    for (const auto &row : table) {
        if (objectName == QLatin1String(row.name))
            return row.preset;
    }
    return std::nullopt;
}

// The texts the buttons show for a checked preset 1 to 10.
const char *const checkedPresetTexts[] = {"300X", "200X", "100X", "50X", "30X",
                                          "20X",  "WD7",  "WD50", "WD100", "WD225"};

} // namespace

// Puts one magnification in force: looks up its pixel size and unit, copies them to the window and
// to sceneData, then renews the labels and buttons. Every refusal comes before the first
// assignment, so a failed call leaves the previous calibration whole.
void VeridanMainWindow::setCalibration(QAction *action)
{
    qDebug() << "VeridanMainWindow::setCalibration";
    if (!action || !magnification_group || destroying)
        return;
    // toInt returns 0 for data that is no number, so the flag is needed to tell that from a real
    // index 0.
    bool isNumber = false;
    const int index = action->data().toInt(&isNumber);
    // The group's own action of that index names it, whichever action was passed.
    QAction *chosen = isNumber ? magnificationAction(index) : nullptr;
    if (!chosen)
        return;
    MagnificationList::Calibration result;
    if (!MagnificationList::calibrationFor(index, calibrations, units, defaultsPending, imageWidth, tr("pixels"),
                                           &result))
        return;

    // The window and sceneData each hold a copy of these values; a change to one must be made to
    // the other as well.
    calibration = referenceCalibration = result.pixelSize;
    unit = result.unit;
    calibrated = result.calibrated;
    magnificationIndex = index;
    sceneData.calibration = result.pixelSize;
    sceneData.unit = result.unit;
    sceneData.calibrated = result.calibrated;
    pixelSizeLabel->setText(MagnificationList::pixelSizeText(result));
    currentMagName = chosen->text();
    magnificationLabel->setText(MagnificationList::magnificationText(currentMagName));

    foregroundFunctions();
    // Taken after foregroundFunctions, so the reference is whatever calibration the scene has at
    // this point.
    sceneData.referenceCalibration = sceneData.calibration;
    sceneData.magnificationIndex = index;
    applyPresetVisibility();
    updateDxfCalibration();
    checkLensMagnification();
    qDebug() << "VeridanMainWindow::setCalibration" << "end";
}

// A magnification the user picks is stored at once: the deferred end of the start
// re-reads the stored choice, and must not undo a pick made while the window loaded.
void VeridanMainWindow::chooseMagnification(QAction *action)
{
    setCalibration(action);
    saveMagSettings();
}

// Shows the presets that suit the connected device. It relies on the caller having checked
// magnification_group, as setCalibration does.
void VeridanMainWindow::applyPresetVisibility()
{
    const MagnificationList::PresetVisibility shown = MagnificationList::presetVisibility(deviceName);
    const QList<QAction *> actions = magnification_group->actions();
    // The group's first presetCount actions are the presets, in the order of the visibility table.
    // The user's magnifications after them are left alone, and a shorter group ends the loop
    // early.
    for (int i = 0; i < MagnificationList::presetCount && i < actions.size(); ++i)
        actions.at(i)->setVisible(shown.visible[size_t(i)]);
    // The magnification popup that industrial cameras hide comes with the popup menus.
    sideMenu->presetMagnificationButton->setVisible(shown.presetButton);
    sideMenu->presetBgaButton->setVisible(shown.lensButton);
}

// Both arguments are passed by reference and may be rewritten to suit the stored unit, so callers
// must go on with the pair as returned.
void VeridanMainWindow::checkUnitType(QString &unitText, double &value)
{
    qDebug() << "VeridanMainWindow::checkUnitType" << unitText;
    CalibrationUnits::checkUnitType(storedUnitType(), unitText, value);
    qDebug() << "VeridanMainWindow::checkUnitType" << unitText;
}

void VeridanMainWindow::convertDefinedMag()
{
    qDebug() << "VeridanMainWindow::convertDefinedMag";
    // Pixel sizes and units are handed over together, since a size means nothing without its unit.
    MagnificationList::convertUserEntries(storedUnitType(), defaultsPending, calibrations, units);
    qDebug() << "VeridanMainWindow::convertDefinedMag" << " end";
}

// Scales the list only. The calibration in force and the copy in sceneData keep their values until
// setCalibration runs again.
void VeridanMainWindow::changePinCali(double factor)
{
    qDebug() << "VeridanMainWindow::changePinCali" << factor;
    MagnificationList::scaleAll(calibrations, factor);
}

// Brings back the selection stored for the current module, with fallback handed over for the
// lookup.
void VeridanMainWindow::onlyShowCalibrations(const QList<int> &shown, int fallback)
{
    qDebug() << "VeridanMainWindow::onlyShowCalibrations";
    // The preset filter by `shown` waits for a flag nothing sets; it is left out.
    Q_UNUSED(shown)
    if (!magnification_group)
        return;
    // The temporary settings object lives until the end of this statement, long enough for the
    // call that reads it.
    const int index = MagnificationList::storedSelection(*openMainStore(), currentModule,
                                                         int(magnification_group->actions().size()), fallback);
    if (QAction *action = magnificationAction(index)) {
        // Called directly, because setChecked emits toggled but not triggered and so would not set
        // the calibration through a triggered handler.
        setCalibration(action);
        action->setChecked(true);
    }
    qDebug() << "VeridanMainWindow::onlyShowCalibrations" << "end";
}

void VeridanMainWindow::rightClickMag(QMouseEvent *event)
{
    qDebug() << "VeridanMainWindow::rightClickMag";
    if (!magnification_group || !event)
        return;
    QMenu menu;
    MagnificationList::fillMenu(menu, magnification_group->actions());
    // exec returns only when the menu has closed, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

// ---- lens presets ---------------------------------------------------------------

QMenu *VeridanMainWindow::replaceMagnificationPopup()
{
    changeCursor(true);
    // Deleted later: the old popup may still be handing out the click that got us here.
    if (magnificationPopup)
        magnificationPopup->deleteLater();
    // The window is the parent, so the last popup, which no later one replaces, is deleted with
    // it.
    magnificationPopup = new QMenu(this);
    magnificationPopup->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    return magnificationPopup;
}

// Offers the edit command and one button for each preset that the device supports.
void VeridanMainWindow::displayMagnificationMenu()
{
    qDebug() << "VeridanMainWindow::displayMagnificationMenu";
    QMenu *popup = replaceMagnificationPopup();
    QStringList presets = {QStringLiteral("300x"), QStringLiteral("200x"), QStringLiteral("100x"),
                           QStringLiteral("50x"),  QStringLiteral("30x"),  QStringLiteral("20x")};
    // Moves the popup left of the cursor, less far for fewer buttons: 400 pixels for six presets,
    // 200 for three and 150 for two.
    int offset = -400;
    if (isScopeCameraName(deviceName)) {
        presets = QStringList{QStringLiteral("300x"), QStringLiteral("200x"), QStringLiteral("100x")};
        offset = -200;
    }
    // Tested last, so this choice wins if a name passes both tests.
    if (isGenericUvcCameraName(deviceName)) {
        presets = QStringList{QStringLiteral("200x"), QStringLiteral("50x")};
        offset = -150;
    }

    // Layout, group and buttons hang on the holder and the holder on the popup, so deleting the
    // popup frees them all.
    auto *holder = new QWidget(popup);
    auto *layout = new QHBoxLayout(holder);
    const QFont font = popupFont(9);
    auto *group = new QButtonGroup(holder);
    group->setExclusive(true);

    QToolButton *editButton = popupButton(holder, font, 30);
    editButton->setObjectName(QStringLiteral("CalibrationButton"));
    editButton->setDefaultAction(ui->actionEditMagnification);
    layout->addWidget(editButton);
    for (const QString &preset : qAsConst(presets)) {
        QToolButton *button = popupButton(holder, font, 35);
        // The object name is what settingPreMagnification looks up, so each preset listed above
        // needs a row in presetOfButton.
        button->setObjectName(preset);
        button->setToolTip(PlainToolTip::of(tr("Predefined ") + preset));
        button->setText(preset);
        button->setCheckable(true);
        group->addButton(button);
        connect(button, &QToolButton::clicked, this, &VeridanMainWindow::settingPreMagnification);
        layout->addWidget(button);
    }
    auto *action = new QWidgetAction(popup);
    action->setDefaultWidget(holder);
    popup->addAction(action);
    // popup returns at once, unlike exec, so the menu has to outlive this method and is kept in
    // magnificationPopup.
    popup->popup(QCursor::pos() + QPoint(offset, -20));
}

// Shows the four lens presets followed by up to ten of the user's own magnifications. The lenses
// go through settingPreMagnification, the user's buttons through their own actions.
void VeridanMainWindow::displayBGAMenu()
{
    qDebug() << "VeridanMainWindow::displayBGAMenu";
    QMenu *popup = replaceMagnificationPopup();
    static const struct
    {
        const char *name;
        const char *text;
        const char *toolTip;
    } lenses[] = {
        {"BGA_10X", "WD7", QT_TR_NOOP("Varifocal Lens WD=7mm")},
        {"BGA_30X", "WD50", QT_TR_NOOP("Varifocal Lens WD=50mm")},
        {"BGA_100X", "WD100", QT_TR_NOOP("Varifocal Lens WD=100mm")},
        {"BGA_B10X", "WD225", QT_TR_NOOP("Varifocal Lens WD=225mm")},
    };

    auto *holder = new QWidget(popup);
    auto *layout = new QHBoxLayout(holder);
    const QFont font = popupFont(7);
    auto *group = new QButtonGroup(holder);
    for (const auto &lens : lenses) {
        QToolButton *button = popupButton(holder, font, 35);
        button->setObjectName(QLatin1String(lens.name));
        button->setText(QLatin1String(lens.text));
        button->setToolTip(tr(lens.toolTip));
        button->setCheckable(true);
        group->addButton(button);
        connect(button, &QToolButton::clicked, this, &VeridanMainWindow::settingPreMagnification);
        layout->addWidget(button);
    }
    int userButtons = 0;
    // Stops at the first index without an action, so the user's magnifications must be numbered
    // from 11 without gaps.
    for (int index = firstUserMagnification; userButtons < maxUserMagnificationButtons; ++index) {
        QAction *magnification = magnificationAction(index);
        if (!magnification)
            break;
        QToolButton *button = popupButton(holder, font, 35);
        // Clicking selects the magnification through the group's setCalibration.
        button->setDefaultAction(magnification);
        // Set after setDefaultAction, which copies the action's own tool tip, checkable state and
        // text over the button's.
        button->setToolTip(PlainToolTip::of(magnification->text()));
        button->setCheckable(true);
        button->setText(QStringLiteral("M%1").arg(index - 10));
        layout->addWidget(button);
        ++userButtons;
    }
    auto *action = new QWidgetAction(popup);
    action->setDefaultWidget(holder);
    popup->addAction(action);
    const int columns = 1 + userButtons;
    const QPoint cursor = QCursor::pos();
    // Each user button moves the popup 43 pixels further left. With three of them columns is 4,
    // and it opens 43 * 4 + 240 = 412 pixels left of the cursor; with none it is 283.
    popup->popup(QPoint(cursor.x() - 43 * columns - 240, cursor.y() - 20));
}

// Handles the click on a preset button of either popup. It finds the button through sender, so it
// works only as a slot: a direct call has no sender and does nothing.
void VeridanMainWindow::settingPreMagnification()
{
    const QObject *button = sender();
    if (!button)
        return;
    const QString name = button->objectName();
    qDebug() << "VeridanMainWindow::settingPreMagnification" << name;
    setDefCalibration(imageWidth);
    // Only hidden: this runs inside the popup's own click; the next popup deletes it.
    if (magnificationPopup)
        magnificationPopup->hide();
    ui->PredefinedButton->setToolTip(tr("Lens Magnification"));

    const std::optional<PresetButton> preset = presetOfButton(name);
    // A name without a preset, or a preset without an action, ends here with the popup hidden and
    // the magnification unchanged.
    QAction *action = preset ? magnificationAction(preset->index) : nullptr;
    if (!action)
        return;
    chooseMagnification(action);
    action->setChecked(true);
    // setCalibration renewed the button texts before this action was checked, so the text of the
    // new preset is set here.
    const QString text = QLatin1String(preset->text);
    if (preset->lens) {
        sideMenu->presetBgaButton->setText(text);
    } else {
        ui->PredefinedButton->setText(text);
        sideMenu->presetMagnificationButton->setText(text);
    }
}

// Makes the button texts follow the magnification group: the first checked preset gives the text,
// and without one the buttons show "UC" or a user number.
void VeridanMainWindow::checkLensMagnification()
{
    if (!ui || !sideMenu)
        return;
    ui->PredefinedButton->setToolTip(tr("Lens Magnification"));
    // Index 0 has no button text, so the loop starts at 1 and reads entry index - 1: preset 7
    // takes entry 6, "WD7". The text table has ten entries, so presetCount must not exceed 11
    // unless the table grows too.
    for (int index = 1; index < MagnificationList::presetCount; ++index) {
        const QAction *action = magnificationAction(index);
        if (!action || !action->isChecked())
            continue;
        const QString text = QLatin1String(checkedPresetTexts[index - 1]);
        // Presets 1 to 6 belong to the magnification buttons and the rest to the lens button. The
        // other kind of button keeps its text.
        if (index <= 6) {
            ui->PredefinedButton->setText(text);
            sideMenu->presetMagnificationButton->setText(text);
        } else {
            sideMenu->presetBgaButton->setText(text);
        }
        return;
    }
    const QString uncalibrated = QStringLiteral("UC");
    // For industrial cameras only the lens button changes. A user magnification with index 13
    // shows as "M3", and an index below 11 as "UC".
    if (isIndustrialCameraName(deviceName)) {
        // Below the user magnifications there is no "M" number to show.
        sideMenu->presetBgaButton->setText(magnificationIndex >= firstUserMagnification
                                               ? QStringLiteral("M%1").arg(magnificationIndex - 10)
                                               : uncalibrated);
        return;
    }
    // For other cameras the three buttons show "UC" whenever no preset is checked, even if one of
    // the user's magnifications is in force.
    ui->PredefinedButton->setText(uncalibrated);
    sideMenu->presetMagnificationButton->setText(uncalibrated);
    sideMenu->presetBgaButton->setText(uncalibrated);
}
