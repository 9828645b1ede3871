// The overlay commands of the measurement layer: cross hair, ruler, measurement line, grid,
// gauge and rectangle over the picture shown, sized in real units from the settings, and
// the 1 mm grid burned into exported pictures.
#include "MainWindow/MainwindowMeasurements.h"

#include "App/VeridanCustom.h"
#include "App/VeridanGridDialog.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/GridBurnIn.h"
#include "View/VeridanSceneHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_rectangleDialog.h"

#include <QAction>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QSettings>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// The caller owns the store. QSettings writes pending changes when it is destroyed, so a one-line
// mainStore()->setValue(...) is written out at the end of that statement, while a store kept in a
// variable has to be reset to get the same effect early.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// True for the units that are a thousandth of the unit sizes are entered in: µm against mm, mil
// against inch. Callers use it to choose the factor 1000 when they turn an entered size into
// pixels.
bool isThousandth(const QString &unit)
{
    return unit == QStringLiteral("µm") || unit == QLatin1String("mil");
}

const QString pixelsUnit = QStringLiteral("pixels");

} // namespace

// ---- shared steps

void MainwindowMeasurements::finishOverlayCommand(int kind, QAction *action)
{
    // Runs while overlayKind still holds the previous kind; the new kind and the button's default
    // action follow. The kinds passed in here are 0 cross hair, 1 rectangle, 2 grid, 3 ruler and 4
    // measurement line.
    disconnectOverlayAction();
    overlayKind = kind;
    sideMenu->overlayButton->setDefaultAction(action);
}

// With true the select action is flipped, so it may end up off; with false it ends up on whatever
// it was before. The arrow cursor is set in both cases, on the view only if there is one.
void MainwindowMeasurements::selectForOverlay(bool toggleSelect)
{
    if (toggleSelect)
        ui->actionSelect->toggle();
    else
        ui->actionSelect->setChecked(true);
    mouseSelectCursor();
    if (imageView)
        imageView->setCursor(Qt::ArrowCursor);
}

// A pixel size of 0, below 0 or not a number would give endless or empty overlays.
bool MainwindowMeasurements::usableCalibration() const
{
    // The comparison alone already rejects NaN, 0 and negative values. isfinite also rejects
    // infinity, by which any size would divide to 0 pixels.
    return std::isfinite(sceneData.calibration) && sceneData.calibration > 0;
}

// Shared by both grid questions. exec blocks until the box is closed, so their loops ask again
// only after the user has dismissed the message.
void MainwindowMeasurements::showZeroDistanceMessage()
{
    QMessageBox box(QMessageBox::NoIcon, tr("Veridan"), tr("You have to enter a distance above zero."));
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    box.exec();
}

// ---- cross hair, ruler, measurement line

void MainwindowMeasurements::crossHairClicked()
{
    qDebug() << "MainwindowMeasurements::crossHairClicked";
    // The scene itself knows whether the cross is shown, so the command just flips that state.
    // Without a picture nothing is drawn, yet the overlay button still takes over this command.
    if (VeridanSceneHandler *scene = currentPictureScene()) {
        if (scene->isCrossEnabled())
            scene->hideCross();
        else
            scene->showCross();
        scene->update();
    }
    finishOverlayCommand(0, ui->actionCross);
}

void MainwindowMeasurements::crossHairRulerClicked()
{
    qDebug() << "MainwindowMeasurements::crossHairRulerClicked";
    if (VeridanSceneHandler *scene = currentPictureScene()) {
        if (scene->isRulerEnabled()) {
            scene->deleteRuler();
        } else {
            // The user's own command centres the ruler; a redraw by the program keeps its place.
            mainStore()->setValue(QStringLiteral("Ruler/position_ruler"), sender() == nullptr);
            // The flag must be in the settings before this call. The temporary store above is gone
            // by now, so its value is written: false when a signal led here, true when the
            // function was called directly and sender() is null.
            scene->drawRuler();
        }
    }
    finishOverlayCommand(3, ui->actionRuler);
}

void MainwindowMeasurements::measurementDisplay(bool show)
{
    qDebug() << "MainwindowMeasurements::measurementDisplay" << show;
    VeridanSceneHandler *scene = currentPictureScene();
    if (show) {
        // A picture loaded from a file whose unit is still pixels gets no measurement line.
        // Returning here also skips finishOverlayCommand, so the overlay button and overlayKind
        // keep the previous command.
        if (imageFromFile && sceneData.unit == pixelsUnit)
            return;
        if (scene)
            scene->displayMeasurementLine();
    } else if (scene) {
        scene->removeMeasurementLine();
    }
    finishOverlayCommand(4, ui->actionMeasurement_Display);
}

// ---- grid

void MainwindowMeasurements::gridButtonClicked()
{
    qDebug() << "MainwindowMeasurements::gridButtonClicked" << sceneData.calibration << sceneData.unit;
    selectForOverlay(true);
    VeridanSceneHandler *scene = currentPictureScene();
    if (!scene)
        return;
    // A grid that is on is only switched off. Otherwise a spacing is settled first, because the
    // ask functions leave it in sceneData.gridSpacing and showGrid is called only after one of
    // them has returned true.
    if (scene->isGridEnabled()) {
        scene->hideGrid();
        scene->update();
    } else {
        bool ok = false;
        // A calibrated picture is asked in real units, an uncalibrated one in pixels if that is
        // its unit. In any other case ok stays false and no grid appears.
        if (sceneData.calibrated && usableCalibration())
            ok = askGridFromCalibration();
        else if (sceneData.unit == pixelsUnit && usableCalibration())
            ok = askGridInPixels();
        if (ok) {
            scene->showGrid();
            scene->update();
        }
    }
    // Both controls are set from what the scene really shows, so a cancelled question or a missing
    // calibration leaves them unchecked, whatever the click or a toggle in the ask functions did
    // to them.
    const bool shown = scene->isGridEnabled();
    ui->GridButton->setChecked(shown);
    ui->actionGrid->setChecked(shown);
    finishOverlayCommand(2, ui->actionGrid);
}

// Settles the spacing for a picture with a real pixel size, from the stored size or by asking, and
// leaves it in pixels in sceneData.gridSpacing. False means the user cancelled and the old spacing
// stands. The caller has already checked that the calibration is usable, since it is divided by
// here.
bool MainwindowMeasurements::askGridFromCalibration()
{
    // The limits follow the picture: the smallest size is one pixel, the largest the picture's
    // width, and a step is 20 pixels. They start out in the calibration's unit.
    double c = sceneData.calibration;
    double maxSize = imageWidth * c;
    double step = 20 * c;
    QString unitText;
    const int unitType = mainStore()->value(QStringLiteral("Unit Type"), 0).toInt();
    if (unitType == 0 || unitType == 1) {
        unitText = unitType == 0 ? QStringLiteral("mm") : QStringLiteral("inch");
        // Sizes are entered in mm or inch, so limits in µm or mil are converted. With 2 µm per
        // pixel and a width of 2000 pixels, the smallest size becomes 0.002 mm, the largest 4 mm
        // and the step 0.04 mm.
        if (sceneData.unit == (unitType == 0 ? QStringLiteral("µm") : QStringLiteral("mil"))) {
            c *= 0.001;
            maxSize *= 0.001;
            step *= 0.001;
        }
    }
    std::unique_ptr<QSettings> store = mainStore();
    store->beginGroup(QStringLiteral("Grid"));
    const QString title = tr("Grid size");
    const QString label = tr("Enter the grid size ") + QLatin1Char('[') + unitText + QStringLiteral("]:");
    bool ok = false;
    double size = 0;
    // One pass is enough unless the user confirms a size that is not above zero. That size has
    // been stored by then, so the next pass finds no positive stored size, puts 1 in its place and
    // offers that.
    for (;;) {
        const bool stored = store->contains(QStringLiteral("size"));
        const double storedSize = store->value(QStringLiteral("size")).toDouble();
        // The stored size is taken without a question only if it is larger than one pixel.
        // reuseGridSize is false during a right click on the grid button, which forces the dialog
        // with the stored size as its start value.
        if (stored && reuseGridSize && storedSize > c) {
            size = storedSize;
            ok = true;
        } else if (stored && storedSize > 0) {
            size = VeridanGridDialog::getDouble(title, label, storedSize, c, maxSize, 3, step, &ok);
        } else {
            store->setValue(QStringLiteral("size"), 1);
            size = VeridanGridDialog::getDouble(title, label, 1, c, maxSize, 3, step, &ok);
        }
        store->setValue(QStringLiteral("size"), size);
        if (ok && !(size > 0)) {
            showZeroDistanceMessage();
            continue;
        }
        break;
    }
    if (!ok) {
        ui->actionGrid->toggle();
        return false;
    }
    // From the entered size to pixels: 1 mm at 2 µm per pixel is 1 / 2 * 1000 = 500 pixels. With a
    // calibration in mm, 0.002 per pixel, the factor is 1 and the result is the same 500.
    sceneData.gridSpacing = size / sceneData.calibration * (isThousandth(sceneData.unit) ? 1000 : 1);
    if (sceneData.gridSpacing == 0)
        sceneData.gridSpacing = 1;
    return true;
}

// The counterpart of askGridFromCalibration for a picture measured in pixels. The number entered
// is the spacing itself, so it is not divided by the calibration, and it has its own key, which
// keeps it apart from the real size.
bool MainwindowMeasurements::askGridInPixels()
{
    std::unique_ptr<QSettings> store = mainStore();
    const QString key = QStringLiteral("GridPixelSize");
    bool ok = false;
    double spacing = 0;
    for (;;) {
        const double stored = store->value(key).toDouble();
        // Only a stored value above 5 is reused silently, cut to whole pixels: 600.7 gives 600. A
        // stored 5 or less brings the dialog back, as does a right click, which clears
        // reuseGridSize.
        if (store->contains(key) && reuseGridSize && stored > 5) {
            spacing = std::floor(stored);
            ok = true;
        } else {
            spacing = VeridanGridDialog::getDouble(tr("Grid size"), tr("Enter the grid size [pixels]:"),
                                                   store->contains(key) ? stored : 600, 5, 2147483647, 0, 2, &ok);
            store->setValue(key, spacing);
        }
        if (ok && !(spacing > 0)) {
            showZeroDistanceMessage();
            continue;
        }
        break;
    }
    if (!ok) {
        ui->actionGrid->toggle();
        return false;
    }
    sceneData.gridSpacing = spacing;
    return true;
}

// ---- gauge

void MainwindowMeasurements::gaugeItemClicked(bool)
{
    qDebug() << "MainwindowMeasurements::gaugeItemClicked";
    // A gauge drawn again by the program never asks; only the user's command does.
    const bool redrawing = std::exchange(gaugeDoOnce, false);
    selectForOverlay(false);
    VeridanSceneHandler *scene = currentPictureScene();
    if (!scene)
        return;
    // A second command takes the gauge away again. To draw it anew with another size, a caller has
    // to delete it first, as filterOverlayButtonEvent does.
    if (scene->isGiantEnabled()) {
        scene->deleteGiant();
        ui->GiantButton->setChecked(false);
        ui->actionShow_Gauge->setChecked(false);
        return;
    }
    if (!gaugeReady) {
        // The diameter dialog of an earlier command is still open.
        sceneData.activeTool = 1;
        mouseSelectCursor();
        gaugeReady = true;
        return;
    }
    // The dialog below runs its own event loop, so this function can be entered again before it
    // has returned. The flag sends such a call into the branch above instead of opening a second
    // dialog.
    gaugeReady = false;
    std::unique_ptr<QSettings> store = mainStore();
    // Despite its name, the key holds the diameter as entered. A value of 0 means that the size
    // has to be asked; the right click on the gauge button writes 0 for that purpose.
    double diameter = store->value(QStringLiteral("gridLineRadius"), 0).toDouble();
    bool ok = diameter != 0;
    if (!ok && redrawing) {
        // Nothing to draw again from: the gauge stays off, the stored sizes as they are.
        store.reset();
        ui->GiantButton->setChecked(false);
        ui->actionShow_Gauge->setChecked(false);
        gaugeReady = true;
        return;
    }
    if (!ok) {
        // gridLineDiameter still holds the last size when gridLineRadius has been set to 0, so the
        // dialog can start from it. The fraction is cut off, and a result of 0 gives way to 50.
        const int last = int(store->value(QStringLiteral("gridLineDiameter"), 0).toDouble());
        const bool metric = sceneData.unitSystem == 0;
        const QString label = tr("Enter the gauge diameter") + (metric ? QStringLiteral("[µm]:") : QStringLiteral("[mil]:"))
            + tr("Range") + QStringLiteral("(10-1000)");
        // The limits are the same lengths in both systems: 10 µm is 0.393701 mil and 1000 µm is
        // 39.3701 mil.
        diameter = VeridanGridDialog::getDouble(tr("Gauge Diameter"), label, last != 0 ? last : 50,
                                                metric ? 10 : 0.393701, metric ? 1000 : 39.3701, 2, 1, &ok);
    }
    store->setValue(QStringLiteral("gridLineRadius"), diameter);
    store->setValue(QStringLiteral("gridLineDiameter"), diameter);
    // Destroying the store writes the diameter out before createGaugeOf opens a store of its own.
    store.reset();
    if (ok && usableCalibration())
        createGaugeOf(diameter);
    // The scene decides, not the click: after a cancelled dialog or without a usable calibration
    // no gauge was created, and both controls go off.
    ui->GiantButton->setChecked(scene->isGiantEnabled());
    ui->actionShow_Gauge->setChecked(scene->isGiantEnabled());
    gaugeReady = true;
}

// Draws the gauge as a square area with the diameter as its side. It needs a current scene and a
// usable calibration, both of which gaugeItemClicked checks before the call.
void MainwindowMeasurements::createGaugeOf(double diameter)
{
    VeridanSceneHandler *scene = currentPictureScene();
    // The diameter is in thousandths, so it fits a calibration in µm or mil directly: 50 µm at 0.5
    // µm per pixel is 100 pixels. A calibration in mm or inch needs the division by 1000: 50 /
    // 0.0005 / 1000 is 100 as well.
    const double side = isThousandth(sceneData.unit) ? diameter / sceneData.calibration
                                                     : diameter / sceneData.calibration / 1000;
    const QRectF area = scene->sceneRect();
    const int width = int(area.width());
    const int height = int(area.height());
    // In a scene of 1000 by 800 pixels a gauge of 100 pixels starts at (450, 350).
    const QPointF centred((width - side) * 0.5, (height - side) * 0.5);
    std::unique_ptr<QSettings> store = mainStore();
    const double storedX = store->value(QStringLiteral("GiantStartX"), 0).toDouble();
    QPointF corner = centred;
    // A stored corner counts only if its x is above 0 and left of the picture's right edge, so a
    // stored 0 means no position.
    if (store->contains(QStringLiteral("GiantStartX")) && storedX > 0 && int(storedX) < imageWidth)
        corner = QPointF(storedX, store->value(QStringLiteral("GiantStartY"), 0).toDouble());
    // A corner outside the scene, for example one kept from a larger picture, falls back to the
    // centre. The centre is then stored and becomes the position for the next gauge.
    if (corner == centred || !area.contains(corner)) {
        corner = centred;
        store->setValue(QStringLiteral("GiantStartX"), corner.x());
        store->setValue(QStringLiteral("GiantStartY"), corner.y());
    }
    store.reset();
    scene->createGiant(corner.x(), corner.y(), corner.x() + side, corner.y() + side);
}

// ---- rectangle

void MainwindowMeasurements::rectangleItemClicked()
{
    qDebug() << "MainwindowMeasurements::rectangleItemClicked";
    // A rectangle drawn again by the program never asks; only the user's command does.
    const bool redrawing = std::exchange(rectangleDoOnce, false);
    selectForOverlay(false);
    VeridanSceneHandler *scene = currentPictureScene();
    if (scene && scene->isRectangleEnabled()) {
        scene->deleteRectangle();
        ui->DensityButton->setChecked(false);
        ui->actionRectangle->setChecked(false);
    } else if (scene && rectangleReady) {
        // Without a usable pixel size the frame is sized in pixels.
        const bool usable = usableCalibration();
        const double calibration = usable ? sceneData.calibration : 1.0;
        const QString unit = usable ? sceneData.unit : pixelsUnit;
        const bool pixels = unit == pixelsUnit;
        const QString sizeKey = sceneData.magnificationIndex != 0 ? QStringLiteral("Rectangle/Width")
                                                                  : QStringLiteral("Rectangle/WidthP");
        const bool stored = mainStore()->contains(sizeKey);
        // A redraw with no stored size leaves the frame off. The user's command asks if no size is
        // stored or if a right click has set askRectangleSize; in the remaining cases the stored
        // size is drawn at once.
        if (redrawing && !stored) {
            ui->DensityButton->setChecked(false);
            ui->actionRectangle->setChecked(false);
        } else if (!stored || (askRectangleSize && !redrawing)) {
            askRectangle(pixels, calibration, unit);
        } else {
            rectangleFromStore(pixels, calibration, unit);
        }
    } else {
        ui->actionRectangle->toggle();
        ui->DensityButton->setChecked(false);
    }
    finishOverlayCommand(1, ui->actionRectangle);
}

// Asks for width and height, stores them and draws the frame. rectangleItemClicked passes a
// calibration that is safe to divide by, 1.0 when the picture has no usable one, together with the
// unit that belongs to it.
void MainwindowMeasurements::askRectangle(bool pixels, double calibration, const QString &unit)
{
    QDialog dialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(windowIcon());
    Ui_rectangleDialog form;
    form.setupUi(&dialog);
    connect(form.ok, &QPushButton::pressed, &dialog, &QDialog::accept);
    connect(form.cancel, &QPushButton::pressed, &dialog, &QDialog::reject);

    std::unique_ptr<QSettings> store = mainStore();
    QString suffix;
    QSizeF start(1, 1);
    if (mainStore()->value(QStringLiteral("Unit Type"), 0).toInt() == 0) {
        suffix = QStringLiteral("(mm):");
        if (store->contains(QStringLiteral("Rectangle/Width")))
            start = QSizeF(store->value(QStringLiteral("Rectangle/Width")).toDouble(),
                           store->value(QStringLiteral("Rectangle/Height")).toDouble());
    } else {
        suffix = QStringLiteral("(inch):");
        start = QSizeF(0.01, 0.01);
    }
    // Pixels override the real unit chosen above, for the label as well as for the start size.
    if (pixels) {
        suffix = QStringLiteral("(pixels):");
        start = QSizeF(100, 100);
        if (store->contains(QStringLiteral("Rectangle/WidthP")))
            start = QSizeF(store->value(QStringLiteral("Rectangle/WidthP")).toDouble(),
                           store->value(QStringLiteral("Rectangle/HeightP")).toDouble());
    }
    form.label_3->setText(tr("Width") + QLatin1Char(' ') + suffix);
    form.label_2->setText(tr("Height") + QLatin1Char(' ') + suffix);
    form.width->setValue(start.width());
    form.height->setValue(start.height());

    // Cleared only while exec runs its event loop, and set again before the answer is looked at,
    // so cancelling cannot leave the rectangle tool blocked.
    rectangleReady = false;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    rectangleReady = true;
    if (!accepted) {
        ui->DensityButton->setChecked(false);
        ui->actionRectangle->setChecked(false);
        return;
    }
    const double w = form.width->value();
    const double h = form.height->value();
    // Width and height are entered in mm or inch, hence the factor for a calibration in µm or mil:
    // a width of 1 mm at 2 µm per pixel becomes 500 pixels.
    const double scale = isThousandth(unit) ? 1000 : 1;
    // The entered numbers are stored, not the pixels worked out from them, so the frame keeps its
    // real size when the calibration changes. Pixel sizes have their own keys and do not overwrite
    // the real ones.
    store->setValue(pixels ? QStringLiteral("Rectangle/WidthP") : QStringLiteral("Rectangle/Width"), w);
    store->setValue(pixels ? QStringLiteral("Rectangle/HeightP") : QStringLiteral("Rectangle/Height"), h);
    store.reset();
    placeRectangle(QSizeF(w / calibration * scale, h / calibration * scale), pixels);
}

// Draws the frame from the stored size without asking. A size in pixels is used as it stands; a
// real one is converted with the current calibration by the same formula as in askRectangle.
void MainwindowMeasurements::rectangleFromStore(bool pixels, double calibration, const QString &unit)
{
    std::unique_ptr<QSettings> store = mainStore();
    QSizeF size(store->value(QStringLiteral("Rectangle/WidthP")).toDouble(),
                store->value(QStringLiteral("Rectangle/HeightP")).toDouble());
    if (!pixels) {
        const double scale = isThousandth(unit) ? 1000 : 1;
        size = QSizeF(store->value(QStringLiteral("Rectangle/Width")).toDouble() / calibration * scale,
                      store->value(QStringLiteral("Rectangle/Height")).toDouble() / calibration * scale);
    }
    store.reset();
    placeRectangle(size, pixels);
}

// The stored corner while it lies in the picture, else the centred one, which is stored.
void MainwindowMeasurements::placeRectangle(QSizeF size, bool pixels)
{
    // Used without a null check: rectangleItemClicked reaches this function only with a current
    // scene.
    VeridanSceneHandler *scene = currentPictureScene();
    const QRectF area = scene->sceneRect();
    const QPointF centred((int(area.width()) - size.width()) * 0.5, (int(area.height()) - size.height()) * 0.5);
    // Frames sized in pixels and in real units remember their corners under separate keys, so
    // moving between the two kinds of picture does not mix the positions.
    const QString xKey = pixels ? QStringLiteral("Rectangle/RectStartXP") : QStringLiteral("Rectangle/RectStartX");
    const QString yKey = pixels ? QStringLiteral("Rectangle/RectStartYP") : QStringLiteral("Rectangle/RectStartY");
    std::unique_ptr<QSettings> store = mainStore();
    const double storedX = store->value(xKey, 0).toDouble();
    QPointF corner = centred;
    if (store->contains(xKey) && storedX > 0 && int(storedX) < imageWidth)
        corner = QPointF(storedX, store->value(yKey, 0).toDouble());
    else {
        store->setValue(xKey, corner.x());
        store->setValue(yKey, corner.y());
    }
    store.reset();
    scene->createRectangle(corner.x(), corner.y(), corner.x() + size.width(), corner.y() + size.height());
    ui->DensityButton->setChecked(true);
    ui->actionRectangle->setChecked(true);
}

void MainwindowMeasurements::resetRectangleTool()
{
    // The old frame has to go first, otherwise rectangleItemClicked would take the call as the
    // command to switch it off. rectangleDoOnce then marks the call as a redraw, so no dialog
    // opens.
    if (VeridanSceneHandler *scene = currentPictureScene())
        scene->deleteRectangle();
    rectangleReady = true;
    rectangleDoOnce = true;
    rectangleItemClicked();
}

// ---- right clicks on the overlay buttons: the size is asked again

bool MainwindowMeasurements::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the right click, so the base class does not see it. Once destroying
    // is set, the buttons are no longer looked at and the event goes straight on.
    if (event->type() == QEvent::ContextMenu && !destroying && filterOverlayButtonEvent(watched))
        return true;
    return DEZMainWindow::eventFilter(watched, event);
}

bool MainwindowMeasurements::filterOverlayButtonEvent(QObject *watched)
{
    VeridanSceneHandler *scene = currentPictureScene();
    if (watched == ui->GiantButton) {
        // Each button follows the same pattern: take away the overlay shown, since the command
        // would otherwise just switch it off, then run the command in a way that makes it ask for
        // the size.
        if (ui->GiantButton->isChecked() && scene)
            scene->deleteGiant();
        mainStore()->setValue(QStringLiteral("gridLineRadius"), 0);
        ui->GiantButton->setChecked(true);
        gaugeItemClicked(true);
        return true;
    }
    if (watched == ui->GridButton || watched == overlayGridButton.get()) {
        if (ui->GridButton->isChecked() && scene) {
            scene->hideGrid();
            scene->update();
        }
        // Cleared for this one call. The grid question runs inside it and returns only when
        // answered, so the flag can be set back right afterwards.
        reuseGridSize = false;
        gridButtonClicked();
        reuseGridSize = true;
        return true;
    }
    if (watched == ui->DensityButton || watched == overlayRectangleButton.get()) {
        if (ui->DensityButton->isChecked() && scene)
            scene->deleteRectangle();
        askRectangleSize = true;
        rectangleItemClicked();
        askRectangleSize = false;
        return true;
    }
    return false;
}

// ---- grid burn-in

void MainwindowMeasurements::addGridToImages(const QString &source, const QString &target)
{
    qDebug() << "MainwindowMeasurements::addGridToImages" << source << target;
    std::unique_ptr<QSettings> store = mainStore();
    const QVariant colour = store->value(QStringLiteral("Font&Color/Color of Overlay Patterns"));
    const QPen pen(QBrush(colour.canConvert<QColor>() ? colour.value<QColor>() : QColor()),
                   store->value(QStringLiteral("Font&Color/Item Thickness"), 1).toDouble(), Qt::SolidLine,
                   Qt::SquareCap, Qt::BevelJoin);
    QFont font(QStringLiteral("Verdana"), 12);
    if (store->contains(QStringLiteral("Font Type")))
        font = store->value(QStringLiteral("Font Type")).value<QFont>();
    store.reset();
    GridBurnIn::burnFile(source, target, pen, font);
}

bool MainwindowMeasurements::readCalibrationAndUnit(const QString &picturePath, double *calibration, QString *unit)
{
    return GridBurnIn::readSideFile(picturePath, calibration, unit);
}
