// The main window's stored state: read at start, written at close, the one-time camera
// defaults, the overlay unit conversion and the default calibrations.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CalibrationPresets.h"
#include "App/FolderAccess.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Measurements/MagnificationList.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QDir>
#include <QFileSystemModel>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

// Moves the main window's state between the settings store and its members. readSettings fills the
// members and builds the magnification actions, saveProgState writes them back, and
// setDefCalibration has the preset calibrations worked out for a frame width. Names, calibrations
// and units are three parallel lists matched by position, and defaultsPending tells whether the
// two value lists still lack the presets. createStateWidgets comes before readSettings, which
// restores the tool bar's place, and saveProgState does nothing until readSettings has made the
// magnification group.
const int firstUserMagnification = calibrationPresetCount; // 11
// Shared by the header labels, the width loops and the key names in saveProgState. Those four
// places have to grow together: a larger number alone would leave null entries in columnKeys.
const int tableColumnCount = 4;

std::unique_ptr<QSettings> openMainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// "<Documents>/VeridanDatabase/", created when missing.
QString defaultDatabaseFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The closing slash is part of the value, and readSettings stores it that way.
    const QString folder = documents + QStringLiteral("/VeridanDatabase/");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

void VeridanMainWindow::createStateWidgets()
{
    mainToolBar = addToolBar(tr("Main Tool Bar"));
    // QMainWindow recognises tool bars by object name when it saves and restores its state.
    // Without the name, restoreState in readSettings could not put this bar back in its place.
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));

    measurementTable = new QTableWidget(0, tableColumnCount, this);
    measurementTable->setObjectName(QStringLiteral("measurementTable"));
    measurementTable->setHorizontalHeaderLabels({tr("Tool"), tr("Parameter"), tr("Value"), tr("Unit")});
    measurementTable->hide();
}

// Loads the stored state and fills in defaults. It can run again, since the lists and the group
// are rebuilt from nothing, but action pointers taken earlier are then no longer valid.
void VeridanMainWindow::readSettings()
{
    qDebug() << "VeridanMainWindow::readSettings";

    calibrations.clear();
    units.clear();
    // The group is the parent of the actions it created from text, so deleting it deletes them as
    // well. On the first run the pointer is null and delete does nothing.
    delete magnification_group;
    magnification_group = new QActionGroup(this);
    // From here until the presets are inserted, calibrations and units hold just the user's
    // entries, starting at position 0.
    defaultsPending = true;

    auto store = openMainStore();

    // Kept for later: restoreSavedGeometry applies it during the second start-up stage.
    if (store->contains(QStringLiteral("VeridanMainWindow/geometry")))
        savedGeometry = store->value(QStringLiteral("VeridanMainWindow/geometry")).toByteArray();

    store->beginGroup(QStringLiteral("Font&Color"));
    if (store->contains(QStringLiteral("Font Type"))) {
        itemFont = store->value(QStringLiteral("Font Type")).value<QFont>();
    } else {
        itemFont.setFamily(QStringLiteral("Verdana"));
        itemFont.setPointSize(24);
    }
    itemBrush = store->contains(QStringLiteral("Font Color"))
                    ? store->value(QStringLiteral("Font Color")).value<QBrush>()
                    : QBrush(QColor(23, 23, 23));
    // Must be closed before the full keys below are used; inside the group, "Font&Color/Item
    // Thickness" would be looked up as "Font&Color/Font&Color/Item Thickness".
    store->endGroup();

    labelBackground = readBackgroundVisibility();

    // The default is stored first and then read back, so the member and the store agree from the
    // first start on. The unit type works the same way.
    if (!store->contains(QStringLiteral("Font&Color/Item Thickness")))
        store->setValue(QStringLiteral("Font&Color/Item Thickness"), 2.5);
    itemThickness = store->value(QStringLiteral("Font&Color/Item Thickness")).toDouble();
    if (!store->contains(QStringLiteral("Unit Type")))
        store->setValue(QStringLiteral("Unit Type"), 0);
    unitType = store->value(QStringLiteral("Unit Type")).toInt();
    if (!store->contains(QStringLiteral("Hide Warning Message")))
        store->setValue(QStringLiteral("Hide Warning Message"), false);

    // Opaque red when nothing is stored; the default reaches the store with the next
    // saveProgState.
    itemColor = store->contains(QStringLiteral("Font&Color/Item Color"))
                    ? store->value(QStringLiteral("Font&Color/Item Color")).value<QColor>()
                    : QColor(255, 0, 0, 255);

    tableColumnWidths = {90, 100, 60, 40};

    // The 0 is a version number and must equal the one given to saveState, otherwise Qt ignores
    // the stored state.
    if (store->contains(QStringLiteral("VeridanMainWindow/windowState")))
        restoreState(store->value(QStringLiteral("VeridanMainWindow/windowState")).toByteArray(), 0);

    sourceFolder = store->contains(QStringLiteral("VeridanMainWindow/folder"))
                       ? store->value(QStringLiteral("VeridanMainWindow/folder")).toString()
                       : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    // Presets come first and carry their own position, 0 to 10, as data. The numbering of the
    // user's entries and magnificationAction both rest on this.
    for (int i = 0; i < calibrationPresetCount; ++i) {
        QAction *action = magnification_group->addAction(presetName(i));
        action->setCheckable(true);
        action->setData(i);
    }

    // Keys are expected to run from 0 without a gap, as saveProgState writes them. Three names
    // under 0, 1 and 2 become the actions numbered 11, 12 and 13.
    store->beginGroup(QStringLiteral("MagNames"));
    const int nameCount = store->childKeys().size();
    for (int i = 0; i < nameCount; ++i) {
        QAction *action = magnification_group->addAction(store->value(QString::number(i)).toString());
        action->setCheckable(true);
        action->setData(firstUserMagnification + i);
    }
    store->endGroup();

    store->beginGroup(QStringLiteral("Calibrations"));
    const int calibrationCount = store->childKeys().size();
    for (int i = 0; i < calibrationCount; ++i) {
        // A missing key is skipped, which shortens the list; the comparison of lengths below then
        // notices the difference.
        if (store->contains(QString::number(i)))
            calibrations.append(store->value(QString::number(i)).toDouble());
    }
    store->endGroup();

    store->beginGroup(QStringLiteral("Units"));
    const int unitCount = store->childKeys().size();
    for (int i = 0; i < unitCount; ++i) {
        if (store->contains(QString::number(i)))
            units.append(store->value(QString::number(i)).toString());
    }
    store->endGroup();

    // A hand-edited store can hold lists of different lengths; keep the pairs that
    // all three lists have.
    const int userActions = magnification_group->actions().size() - firstUserMagnification;
    // With 3 names, 2 calibrations and 3 units, 2 entries are kept: action 13 is deleted, 11 and
    // 12 stay, and both value lists are cut to 2.
    if (userActions != calibrations.size() || userActions != units.size()) {
        Logger::getInstance().Log(
            QStringLiteral("Unequal magnification lists: %1 names, %2 calibrations, %3 units")
                .arg(userActions).arg(calibrations.size()).arg(units.size()),
            "VeridanMainWindow::readSettings", __LINE__);
        const int kept = std::min({userActions, int(calibrations.size()), int(units.size())});
        // Deleting an action removes it from the group, so the loop walks a copy of the list whose
        // positions do not shift.
        const QList<QAction *> actions = magnification_group->actions();
        for (int i = firstUserMagnification + kept; i < actions.size(); ++i)
            delete actions.at(i);
        calibrations = calibrations.mid(0, kept);
        units = units.mid(0, kept);
    }

    if (store->contains(QStringLiteral("VeridanMainWindow/unit"))) {
        // Despite its key, this value is a magnification number, not a unit. The matching
        // calibration and unit are filled in later by applyStartMagnification.
        magnificationIndex = store->value(QStringLiteral("VeridanMainWindow/unit")).toInt();
        calibrated = true;
    } else {
        magnificationIndex = 0;
        calibration = 0.0;
        referenceCalibration = 0.0;
        unit = tr("pixels");
        calibrated = false;
    }

    // Checks three keys separately and gives a missing or unwritable one the default folder,
    // replacing what was stored. databaseFolder is overwritten on each pass, so the last key,
    // "Database/dir", decides its final value.
    for (const QString &key : {QStringLiteral("databaseDir"), QStringLiteral("Capillaroscopy/databaseDir"),
                               QStringLiteral("Database/dir")}) {
        const QString stored = store->value(key).toString();
        if (store->contains(key) && isFolderWritable(stored)) {
            databaseFolder = stored;
        } else {
            databaseFolder = defaultDatabaseFolder();
            store->setValue(key, databaseFolder);
        }
    }

    if (!store->contains(QStringLiteral("Font&Color/Color of Overlay Patterns")))
        store->setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), QColor(0, 178, 255, 255));
    overlayColor = store->value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>();

    // The underscore is added to the member and not stored: "Name" becomes "Name_".
    imagePrefix = (store->contains(QStringLiteral("VeridanSettings/image_prefix"))
                       ? store->value(QStringLiteral("VeridanSettings/image_prefix")).toString()
                       : tr("Name"))
                  + QLatin1Char('_');
}

void VeridanMainWindow::saveProgState()
{
    // Before readSettings the members hold no stored state: saving would erase it.
    if (!magnification_group) {
        Logger::getInstance().Log("State not read yet; nothing saved", "VeridanMainWindow::saveProgState",
                                  __LINE__);
        return;
    }

    // Writes the selected magnification through its own store object before this method opens
    // another.
    saveMagSettings();
    auto store = openMainStore();

    // The group name and the short keys together form the full keys readSettings asks for, such as
    // "VeridanMainWindow/geometry".
    store->beginGroup(QStringLiteral("VeridanMainWindow"));
    store->setValue(QStringLiteral("geometry"), saveGeometry());
    store->setValue(QStringLiteral("windowState"), saveState(0));
    store->setValue(QStringLiteral("folder"), sourceFolder);
    // The root the tree is narrowed to, if any: the work folder alone would narrow the
    // tree to it at the next start.
    if (rootIndex.isValid() && folderModel)
        store->setValue(QStringLiteral("root"), folderModel->filePath(rootIndex));
    else
        store->remove(QStringLiteral("root"));
    const char *columnKeys[tableColumnCount] = {"columnTool", "columnQuant", "columnValue", "columnUnit"};
    // The table may not exist; the test in the loop condition then skips the widths.
    for (int column = 0; measurementTable && column < tableColumnCount; ++column)
        store->setValue(QLatin1String(columnKeys[column]), measurementTable->columnWidth(column));
    store->endGroup();

    // Until the presets are inserted the value lists hold the user entries from 0 on;
    // the actions always hold them from 11 on. Bound by the shortest list.
    const QList<QAction *> actions = magnification_group->actions();
    // With 2 user entries there are 13 actions. While the presets are pending, the value lists
    // hold 2 items and the offset is 0; afterwards they hold 13 and the offset is 11. Both cases
    // give a count of 2. Lists shorter than expected would give a negative number, which max turns
    // into 0.
    const int valueOffset = defaultsPending ? 0 : firstUserMagnification;
    const int userCount = std::max(0, std::min({int(actions.size()) - firstUserMagnification,
                                                int(calibrations.size()) - valueOffset,
                                                int(units.size()) - valueOffset}));

    for (const QString &group : {QStringLiteral("Calibrations"), QStringLiteral("Units"),
                                 QStringLiteral("MagNames")}) {
        store->beginGroup(group);
        // An empty key removes everything in the current group. readSettings counts the keys to
        // learn how many entries exist, so a leftover from a deleted magnification would raise
        // that count.
        store->remove(QString());
        for (int k = 0; k < userCount; ++k) {
            const QString key = QString::number(k);
            if (group == QLatin1String("Calibrations"))
                store->setValue(key, calibrations.at(valueOffset + k));
            else if (group == QLatin1String("Units"))
                store->setValue(key, units.at(valueOffset + k));
            else
                store->setValue(key, actions.at(firstUserMagnification + k)->text());
        }
        store->endGroup();
    }

    store->beginGroup(QStringLiteral("MagVisibility"));
    for (int i = 0; i < calibrationPresetCount && i < actions.size(); ++i)
        store->setValue(QString::number(i), actions.at(i)->isVisible() ? 1 : -1);
    store->endGroup();

    // A null name means that no device name has been set, and the device entries from an earlier
    // run then remain. An empty but non-null name would be stored.
    if (!deviceName.isNull()) {
        store->setValue(QStringLiteral("deviceName"), deviceName);
        store->beginGroup(QStringLiteral("Device"));
        store->setValue(QStringLiteral("Device Name"), deviceName);
        if (captureController) {
            // A width or height of 0 is not written, so the last known frame size stays in the
            // store.
            if (const int width = captureController->getFrameWidth())
                store->setValue(QStringLiteral("Frame_Width"), width);
            if (const int height = captureController->getFrameHeight())
                store->setValue(QStringLiteral("Frame_Height"), height);
        }
        store->endGroup();
    }

    store->beginGroup(QStringLiteral("Font&Color"));
    store->setValue(QStringLiteral("Font Type"), itemFont);
    store->setValue(QStringLiteral("Font Color"), itemBrush);
    store->setValue(QStringLiteral("Item Color"), itemColor);
    store->setValue(QStringLiteral("Background Visibility"), labelBackground);
    store->endGroup();
    // Writes to permanent storage at once instead of waiting for the event loop, which may not run
    // again when the program is closing.
    store->sync();

    Logger &logger = Logger::getInstance();
    logger.Log("EXPECTED CALIBRATIONS TO BE SAVED TO INI FILE:", "VeridanMainWindow::saveProgState", __LINE__);
    for (int k = 0; k < userCount; ++k) {
        logger.Log(QStringLiteral("%1: %2, Mag_Value: %3")
                       .arg(k)
                       .arg(actions.at(firstUserMagnification + k)->text())
                       .arg(calibrations.at(valueOffset + k), 0, 'g', 6),
                   "VeridanMainWindow::saveProgState", __LINE__);
    }
    logger.Log("END EXPECTED CALIBRATIONS TO BE SAVED TO INI FILE", "VeridanMainWindow::saveProgState", __LINE__);
}

// Applies the colours and line thickness for one camera model a single time. The stored marker key
// blocks later runs, so changes the user makes afterwards are kept.
void VeridanMainWindow::updateNewPreferences()
{
    auto store = openMainStore();
    if (store->contains(QStringLiteral("Font&Color/New Preferences"))
        || deviceName != QLatin1String("Veridan 5MP Camera"))
        return;

    itemColor = QColor(191, 15, 13, 255);
    overlayColor = QColor(57, 180, 53, 255);
    itemBrush = QBrush(QColor(4, 236, 227, 255));
    // The marker, overlay colour and thickness are stored here because saveProgState does not
    // write them; the item colour and brush stay in the members until it does.
    store->setValue(QStringLiteral("Font&Color/New Preferences"), 1);
    itemThickness = 1.5;
    store->setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), overlayColor);
    store->setValue(QStringLiteral("Font&Color/Item Thickness"), itemThickness);
}

// Multiplies the stored overlay sizes in place, so one change of unit must lead to exactly one
// call. With a factor of 1000 a grid size of 2 becomes 2000, and a second call would make it
// 2000000. Absent keys stay absent.
void VeridanMainWindow::updateOverlayUnits(double factor)
{
    auto store = openMainStore();
    for (const QString &key : {QStringLiteral("gridLineDiameter"), QStringLiteral("gridLineRadius"),
                               QStringLiteral("Grid/size"), QStringLiteral("Rectangle/Width"),
                               QStringLiteral("Rectangle/Height")}) {
        if (store->contains(key))
            store->setValue(key, store->value(key).toDouble() * factor);
    }
}

// Opens its own store, so it works from full keys whatever group the caller has open. A missing
// key reads as false and is not written.
bool VeridanMainWindow::readBackgroundVisibility() const
{
    return openMainStore()->value(QStringLiteral("Font&Color/Background Visibility"), false).toBool();
}

void VeridanMainWindow::saveMagSettings()
{
    // The temporary store lives until the end of this statement, long enough for the call, and is
    // then closed.
    MagnificationList::saveSelection(*openMainStore(), currentModule, magnificationIndex, screenMagnification);
}

// Prepares what MagnificationList needs to work out the preset values for a frame of this width.
// The start-up stage can call it twice, once with a fixed width and once with the camera's.
void VeridanMainWindow::setDefCalibration(int width)
{
    qDebug() << "VeridanMainWindow::setDefCalibration" << width;

    if (magnification_group)
        magnification_group->setEnabled(true);
    if (ui)
        ui->menuMagnifications->setEnabled(true);

    QStringList presetNames;
    const QList<QAction *> actions = magnification_group ? magnification_group->actions() : QList<QAction *>();
    // Takes the names shown in the menu and falls back to the built-in ones if the group is
    // missing or shorter than the preset count, so the list has an entry for each preset.
    for (int i = 0; i < calibrationPresetCount; ++i)
        presetNames.append(i < actions.size() ? actions.at(i)->text() : presetName(i));

    // Read afresh from the store, with 0 as default. The local name hides the member of the same
    // name in the rest of the method.
    const int unitType = openMainStore()->value(QStringLiteral("Unit Type"), 0).toInt();
    // The device type is worked out once, when the lambda is created, and reused for each name it
    // is asked about. defaultsPending goes along because the lists are laid out differently before
    // and after the presets are inserted.
    MagnificationList::applyDefaults(
        width, deviceName, unitType, presetNames,
        [this, type = CalibrationCorrection::deviceType(deviceName)](const QString &name) {
            return calibrationCorrection.factor(name, type);
        },
        calibrations, units,
        defaultsPending);
    qDebug() << "VeridanMainWindow::setDefCalibration" << " end";
}

void VeridanMainWindow::switchOnCamera(const QString &name)
{
    // Set before the call, because updateNewPreferences decides by deviceName.
    deviceName = name;
    updateNewPreferences();
}

void VeridanMainWindow::restoreSavedGeometry()
{
    // Empty on a first start; the window then keeps the size it already has.
    if (!savedGeometry.isEmpty())
        restoreGeometry(savedGeometry);
}

void VeridanMainWindow::applyTableColumnWidths()
{
    // Stops at the shorter of the stored widths and the table's four columns, and does nothing
    // without a table.
    for (int column = 0; measurementTable && column < tableColumnWidths.size() && column < tableColumnCount; ++column)
        measurementTable->setColumnWidth(column, tableColumnWidths.at(column));
}
