/*
 * Ties the camera dialog and the small panel to the Control facade, and turns zoom, lens and
 * working distance into a field of view. Construction builds the widgets, the thread runs only the
 * port check, and finishSetup then does the rest on the GUI thread: ranges, readings, connections,
 * stored settings. A user's change reaches a slot that moves the paired dialog and panel controls,
 * calls the facade and, for zoom, lens, distance or screen size, schedules a field-of-view
 * computation. Its result returns queued, is ordered by a sequence number, and leaves as
 * setAutoCalibration. While a preset is applied, busy holds the computations back.
 */
#include "Camera/CameraControls.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/Control.h"
#include "Camera/CorrectionFactors.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/FieldOfViewTables.h"
#include "Camera/Presets.h"
#include "Camera/Sleeper.h"
#include "Camera/VeridanCameraControls.h"

#include "Platform/ThreadEndMark.h"
#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QWheelEvent>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>

namespace {

// Counted from the end of build(). The timer needs the event loop, so the port check cannot start
// before the constructor has returned.
constexpr int startDelayMs = 100;
// The one type whose zoom position is an index into a step table; on the others a position is the
// zoom factor in tenths.
constexpr int m48Type = 9;

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// A macro so that __LINE__ is the line of the call. QStringLiteral takes only a literal, which is
// why messages with arguments call log() directly.
#define CC_LOG(text) log(QStringLiteral(text), "CameraControls", __LINE__)

// The caller owns the store. A temporary, as in mainStore()->setValue(...), is destroyed at the
// end of the statement, and QSettings then writes its pending changes.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// Working distance of a first start and of a stored value that cannot be used.
double defaultWorkingDistance(int cameraType)
{
    // Millimetres. Types 5 to 8 and an unknown type share the last value.
    switch (cameraType) {
    case 1: case 3: case 4: return 228;
    case 2: return 230;
    case 9: return 240;
    default: return 70;
    }
}

// A stored screen size in inch; anything that is no number in 5 to 125 is 24.
double storedScreenSize(const QVariant &value)
{
    // A missing key arrives as an invalid QVariant, for which ok becomes false, so it ends as 24
    // as well. Both limits belong to the range: 5 and 125 are kept.
    bool ok = false;
    const double inch = value.toDouble(&ok);
    return ok && std::isfinite(inch) && inch >= 5 && inch <= 125 ? inch : 24;
}

// What one camera type needs set in the widgets. zoomMin and zoomMax are slider positions, spinMax
// is the top of the zoom boxes in whole factors: type 1 has 300 and 30 because ten positions make
// 1x, while type 9 has 35 positions for factors up to 12.
struct ModelRow
{
    int spinMax;
    int zoomMin;
    int zoomMax;
    int pageStep;
    const char *label;  // null: the current camera variant
    // Entries for the variant box. Their order matters, because the chosen index later picks the
    // row of lens distances in lensWorkingDistanceMap.
    QStringList variants;
    bool variantsShown;
    bool resolutionShown;
    // Null leaves the resolution buttons and their stored choice alone. Types 6 and 8 have a key
    // although their resolution frame is hidden, so their resolution is still read and stored.
    const char *resolutionKey;
};

// The columns follow the field order of ModelRow. For an unknown type the last row supplies a zoom
// range and a label; its zeros for spinMax and pageStep are not used, since setUpModel applies
// those two to types 1 to 9 alone.
ModelRow modelRow(int cameraType)
{
    switch (cameraType) {
    case 1: return {30, 10, 300, 10, nullptr, {"P70/P70s", "P70s WD500"}, true, false, nullptr};
    case 2: return {10, 10, 100, 10, "K50", {}, false, true, "K50CameraresVal"};
    case 3: return {30, 10, 300, 10, nullptr, {"K70/K70s", "K70s WD500", "K70s WD1000"}, true, true, "K70CameraresVal"};
    case 4: return {35, 10, 350, 10, "P75/P75s", {}, false, false, nullptr};
    case 5: return {26, 10, 260, 10, "HLZ-P", {}, false, false, nullptr};
    case 6: return {28, 10, 280, 10, "HLZ-K", {}, false, false, "K70CameraresVal"};
    case 7: return {35, 10, 350, 10, "HLZ-PX", {}, false, false, nullptr};
    case 8: return {35, 10, 350, 10, "HLZ-KX", {}, false, false, "K70CameraresVal"};
    case 9: return {12, 1, 35, 2, "M48/M48s", {}, false, false, nullptr};
    default: return {0, 10, 100, 0, "??", {}, false, false, nullptr};
    }
}

} // namespace

// The facade created here needs no delete of its own: build() makes this object its parent, and
// QObject deletes its children.
CameraControls::CameraControls(QAbstractButton *lensCorrectionButton)
    : CameraControls(lensCorrectionButton, new Control)
{
}

// Takes over the facade it is given; the caller must not delete it afterwards. The thread object
// itself gets no parent.
CameraControls::CameraControls(QAbstractButton *lensCorrectionButton, Control *facade)
    : QThread(nullptr), lensCorrectionButton(lensCorrectionButton)
{
    build(facade);
}

void CameraControls::build(Control *facade)
{
    // Zoom factors of type 9 in tenths, by position from 1: position 1 is 10 (1x), position 12 is
    // 22 (2.2x), position 35 is 120 (12x). The list has to stay ascending, because zoomTextChanged
    // stops at the first larger entry, and as long as the type's zoom range in modelRow.
    static const float zoomSteps[35] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 35,
                                        40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120};
    std::copy(std::begin(zoomSteps), std::end(zoomSteps), m48ZoomSteps.begin());
    fieldOfViewTables = QVector<double>(FieldOfViewTables::values, FieldOfViewTables::values + FieldOfViewTables::valueCount);
    CC_LOG("CameraControls::CameraControls");

    // None of these three gets a parent here, so the destructor has to release each of them.
    panel = new VeridanCameraControls;
    dialog = new QDialog;
    presets = new Presets;
    fillLensWorkingDistances();
    correctionFactor = 1.0;
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));

    ui = new Ui::CameraControl;
    ui->setupUi(dialog);
    focusSlider = new DefaultValueSlider(Qt::Horizontal);
    ui->focusSliderLayout->addWidget(focusSlider);
    // Has to follow setupUi, since it finds the toggles by object name among the dialog's
    // children.
    collectPresetToggles();
    ui->saved_text->hide();
    resolutionGroup = new QButtonGroup;
    // The ids are also the value in the store and the argument of setCameraRes: 0 for 1080p, 1 for
    // 2160p.
    resolutionGroup->addButton(ui->res1080p, 0);
    resolutionGroup->addButton(ui->res2160p, 1);

    focusStackingTimer = new QTimer;
    sleeper = std::make_shared<Sleeper>();
    control = facade;
    // Passes ownership to this object. The facade lives on the GUI thread like its parent,
    // although run() calls it from the worker thread during the port check.
    control->setParent(this);
    zoomTimer = new QTimer(this);
    // One read-back per stopped zoom drive: endContinuousZoom starts this timer, and its slot,
    // connected in makeConnections, reads the zoom once.
    zoomTimer->setSingleShot(true);
    Ui::cameracontrols &p = *panel->ui;
    registerZoomControls(p.zoomSlider, p.incrZoom, p.decrZoom, p.zoomValue);
    QTimer::singleShot(startDelayMs, this, &CameraControls::startPortCheck);
}

// Stops a running detection through the abort flag the facade and its links watch, so
// the GUI never waits out the port time-outs.
CameraControls::~CameraControls()
{
    CC_LOG("CameraControls::~CameraControls");
    // run() starts no event loop, so quit() does not end it; this flag does. It has to be set
    // before wait(), which otherwise lasts as long as the whole port check.
    abortRequested = true;
    quit();
    wait();
    // The pool task reads fovRunHook and posts its result to this object, so both have to outlive
    // it.
    fovComputation.waitForFinished();
    zoomTimer->stop();
    // The layout put this slider into the dialog's widget tree. Deleting it first takes it out of
    // that tree, so the dialog does not delete it a second time.
    delete focusSlider;
    delete resolutionGroup;
    // Frees only the struct of pointers; the widgets themselves belong to the dialog and go with
    // it.
    delete ui;
    focusStackingTimer->stop();
    delete focusStackingTimer;
    // Deferred: the caller may be inside a signal of one of their buttons.
    dialog->deleteLater();
    presets->deleteLater();
    panel->deleteLater();
    log(QStringLiteral("CameraControls::~CameraControls END"), "CameraControls", __LINE__);
}

bool CameraControls::isLensCorrectionZoom() const
{
    return ui && isLensCorrectionZoom(cameraType, ui->zoomSlider->value());
}

QString CameraControls::modelFamilyOf(int cameraType)
{
    // The order is that of the types, 1 first. The names also open the per-family settings store
    // and the correction factors, so a changed name would no longer find what was saved under the
    // old one. An unknown type gives an empty string, which the storing methods test before they
    // open a store.
    static const char *const families[] = {"P70", "K50", "K70", "P75", "HLZ-P", "HLZ-K", "HLZ-PX", "HLZ-KX", "M48"};
    return cameraType >= 1 && cameraType <= 9 ? QString::fromLatin1(families[cameraType - 1]) : QString();
}

// --- the port check and the set-up ---------------------------------------------------------

void CameraControls::startPortCheck()
{
    prepareOnGuiThread();
    start();
}

// Steps that touch widgets run here, on the GUI thread, before the thread starts.
void CameraControls::prepareOnGuiThread()
{
    CC_LOG("CameraControls::run");
    // The group makes the three buttons exclusive, so checking one in code unchecks the others.
    // Its ids are not the modes sent to the camera; changeWBMode derives those from the checked
    // states.
    whiteBalanceGroup.addButton(ui->cold, 0);
    whiteBalanceGroup.addButton(ui->warm, 1);
    whiteBalanceGroup.addButton(ui->onePush, 2);
    Ui::cameracontrols &p = *panel->ui;
    // Everything whose mouse or wheel events eventFilter looks at. The two zoom boxes join only in
    // makeConnections, so a typed zoom has no effect until a camera has been found.
    const QList<QObject *> watched {
        dialog, panel, p.zoomSlider, panel->focusSlider, p.autoFocus, p.exposureSlider, p.incrExp, p.decrExp,
        p.autoExposure, p.incrShutter, p.decrShutter, p.shutterSlider, p.incrIris, p.decrIris, p.irisSlider,
        ui->contrastSlider, ui->zoomSlider, ui->autoFocus, focusSlider, ui->incrFocus, ui->decrFocus,
        ui->irisSlider, ui->incrIris, ui->decrIris, ui->expSlider, ui->incrExp, ui->decrExp, ui->shutterSlider,
        ui->incrShutter, ui->decrShutter, ui->autoBrightness, ui->gainSlider, ui->incrGain, ui->decrGain,
        ui->warm, ui->onePush, ui->cold};
    for (QObject *object : watched)
        object->installEventFilter(this);
    updateVideoAdjustment();
    CC_LOG("CameraControls::run");
}

// Only the blocking port check runs on this thread.
void CameraControls::run()
{
    const ThreadEndMark end(this);
    // An exception that left run() would end the program. After one is caught, finishSetup still
    // follows and goes by the facade's cameraFound.
    try {
        control->checkPorts(&abortRequested);
    } catch (...) {
        log(QStringLiteral("FAILED CHECKING PORTS %1").arg(cameraConnected), "CameraControls::run", __LINE__);
    }
    // Posted to the thread this object lives in, so the widgets are touched there. After an abort
    // nothing is posted, because the destructor is waiting for this thread.
    if (!abortRequested)
        QMetaObject::invokeMethod(this, &CameraControls::finishSetup, Qt::QueuedConnection);
}

// The order of the steps counts: the type decides the ranges, the readings need the ranges, and
// the slider slots are connected only after readBack, so that readings which move a slider during
// set-up are not sent back through those slots. The stored settings come after the connections and
// do reach the camera through them.
void CameraControls::finishSetup()
{
    try {
        imageCounter = 0;
        focusStep = 0;
        connect(focusStackingTimer, &QTimer::timeout, this, &CameraControls::autoFocusStacking, Qt::UniqueConnection);
        cameraConnected = control->cameraFound;
        // Without a camera the controls keep the ranges of the form and are not connected to their
        // slots. The signal still goes out, so listeners learn that the check is over.
        if (!cameraConnected) {
            emit cameraControlsUpdated();
            CC_LOG("Camera NOT Connected");
            return;
        }
        CC_LOG("CameraControls::run Camera Connected!");
        cameraType = control->cameraType;
        log(QStringLiteral("model--> %1").arg(cameraType), "CameraControls::run", __LINE__);
        setUpDone = true;
        setUpModel();
        setUpLensesAndRanges();
        panel->setSliderRanges(cameraType);
        readBack();
        // Locks these controls for the user only; restoreModelSettings below still sets lens and
        // distance by code.
        if (isHLZCamera(cameraType)) {
            for (QWidget *widget : {static_cast<QWidget *>(ui->LensBox), static_cast<QWidget *>(ui->lensLabel),
                                    static_cast<QWidget *>(ui->WDValue), static_cast<QWidget *>(ui->WDLabel)})
                widget->setEnabled(false);
        }
        // Events caused by the steps so far are handled while the sliders are still without their
        // slots.
        QCoreApplication::processEvents();
        makeConnections();
        // Comes after makeConnections, so a box that changes here also runs its slot and sends the
        // state just read back to the camera.
        ui->flip_NIR->setChecked(cameraConnected && control->getICR() != 0);
        if (cameraType != m48Type)
            ui->claritySlider->setValue(control->getClarity());
        restoreModelSettings();
    } catch (const std::exception &error) {
        log(QStringLiteral("Failed to Set the Values: ") + QString::fromLocal8Bit(error.what()),
            "CameraControls::finishSetup", __LINE__);
    } catch (...) {
        log(QStringLiteral("Failed to Set the Values"), "CameraControls::finishSetup", __LINE__);
    }
    // Runs after a caught exception too; only the return for a missing camera skips it. An
    // exception does skip the steps behind it, makeConnections included if it came earlier.
    finalSteps();
}

// Fits zoom, focus, variant and resolution controls to the type in modelRow. It must run before
// anything that opens the family's store, because modelFamily is set here.
void CameraControls::setUpModel()
{
    const ModelRow row = modelRow(cameraType);
    Ui::cameracontrols &p = *panel->ui;
    const bool framed = cameraType == m48Type;
    const bool known = cameraType >= 1 && cameraType <= 9;
    // Both sliders need the same range: changeZoomValue tests a value against the dialog slider
    // alone and then sets both.
    for (QSlider *zoom : {ui->zoomSlider, p.zoomSlider}) {
        zoom->setRange(row.zoomMin, row.zoomMax);
        if (known)
            zoom->setPageStep(row.pageStep);
    }
    if (known) {
        ui->zoomValue->setRange(1, row.spinMax);
        p.zoomValue->setRange(1, row.spinMax);
    }
    for (QSlider *focus : {static_cast<QSlider *>(panel->focusSlider), static_cast<QSlider *>(focusSlider)}) {
        // A page is a fortieth of the range on the VISCA types: 61440 / 1536 = 40.
        focus->setRange(framed ? 193 : 0, framed ? 567 : 61440);
        focus->setPageStep(framed ? 10 : 1536);
    }
    if (!row.variants.isEmpty()) {
        for (const QString &variant : row.variants)
            ui->cameraBox->addItem(QIcon(), variant);
        // changeCamera is connected later, so neither index set here changes the working distance
        // or writes the store.
        ui->cameraBox->setCurrentIndex(0);
        if (mainStore()->value(QStringLiteral("MaxWorkingDistanceCamera")).toInt() == 1)
            ui->cameraBox->setCurrentIndex(1);
    }
    // A row without a label takes the text of the chosen variant, so the variant box has to be
    // filled and set before this line.
    ui->cameraLabel->setText(row.label ? QString::fromLatin1(row.label) : ui->cameraBox->currentText());
    if (known)
        ui->cameraWidget->setVisible(row.variantsShown);
    ui->frame->setVisible(row.resolutionShown);
    if (row.resolutionKey) {
        const auto store = mainStore();
        const QString key = QString::fromLatin1(row.resolutionKey);
        // A missing key must not count as 0, which would select 1080p; the buttons then stay as
        // they are until the camera answers in getCameraResolution.
        if (store->contains(key))
            (store->value(key).toInt() == 1 ? ui->res2160p : ui->res1080p)->setChecked(true);
        getCameraResolution();
    }
    modelFamily = modelFamilyOf(cameraType);
    if (framed) {
        for (QWidget *widget : {static_cast<QWidget *>(ui->flip_NIR), static_cast<QWidget *>(ui->incrClarity),
                                static_cast<QWidget *>(ui->decrClarity), static_cast<QWidget *>(ui->claritySlider),
                                static_cast<QWidget *>(ui->clarityValue)})
            widget->setEnabled(false);
        // Type 9 moves a fixed number of positions per press, so a held button has to repeat. On a
        // VISCA type a press can start a zoom drive that lasts until the release.
        for (QPushButton *button : {ui->incrZoom, ui->decrZoom, p.incrZoom, p.decrZoom})
            button->setAutoRepeat(true);
    }
    const int focusDefault = framed ? defaultFocusM48 : defaultFocus;
    panel->focusSlider->setDefaultValue(focusDefault);
    focusSlider->setDefaultValue(focusDefault);
}

// Gives iris, gain, shutter and exposure their limits and completes the lens list. The limits have
// to agree with the label lists further down: an iris maximum of 13 or 21 matches lists of 13 and
// 21 entries, a shutter range of 0 to 21 needs 22 labels, and one of 6 to 33 needs 28.
// isThirteenStepModel must therefore choose the list that fits the group chosen here.
void CameraControls::setUpLensesAndRanges()
{
    QComboBox *lenses = ui->LensBox;
    const auto tr = [](const char *text) { return QCoreApplication::translate("CameraControl", text); };
    auto setRanges = [this](int irisLow, int irisHigh, int gainHigh, int shutterLow, int shutterHigh, int expLow,
                            int expHigh) {
        ui->irisSlider->setRange(irisLow, irisHigh);
        ui->gainSlider->setRange(1, gainHigh);
        ui->shutterSlider->setRange(shutterLow, shutterHigh);
        ui->expSlider->setRange(expLow, expHigh);
    };
    const bool pGroup = cameraType == 2 || isPFamilyCamera(cameraType);
    const bool kGroup = isKFamilyCamera(cameraType) || cameraType == 4;
    if (pGroup || kGroup) {
        if (pGroup)
            setRanges(1, 13, 12, 0, 21, -7, 7);
        else
            setRanges(1, 21, 12, 6, 33, -7, 7);
        // Both text and position of a lens matter. changeLens searches the text for the lens
        // strength, the distance map is keyed by the text, and the index is what the stores and
        // the correction factors use.
        lenses->setItemText(3, tr("+3 Lens"));
        lenses->setItemText(4, tr("+5 Lens"));
        lenses->insertItem(5, tr("+10 Lens"));
        if (cameraType == 1 || cameraType == 3 || cameraType == 4) {
            lenses->insertItem(6, tr("+28 Lens"));
            lenses->insertItem(7, tr("+56 Lens"));
        }
    } else {
        setRanges(12, 33, 9, 1, 10, 1, 6);
        lenses->setItemText(3, tr("+5 Lens"));
        lenses->setItemText(4, tr("+10 Lens"));
    }
}

// Shows the camera's present state. Each getter leaves its control alone when the reading fails.
void CameraControls::readBack()
{
    getZoomValue();
    getFocusValue();
    bool ok = false;
    // Manual focus is left as read: changeAutoFocus also moves the focus to its default, which
    // would discard the position getFocusValue has just read.
    const bool autoFocus = control->getAutoFocus(&ok);
    if (ok && autoFocus)
        changeAutoFocus(1);
    const bool autoBright = control->getAutoBright(&ok);
    // Applied for both states, since this call also decides which brightness controls are enabled.
    if (ok)
        changeAutoBrightness(autoBright ? 1 : 0);
    QCoreApplication::processEvents();
    getIris();
    getGainValue();
    getShutterValue();
    getExpValue();
}

void CameraControls::makeConnections()
{
    // A repeated call adds no second connection to a member slot. Qt cannot compare lambdas, so
    // the lambda connections go without this flag.
    const auto unique = Qt::UniqueConnection;
    Ui::cameracontrols &p = *panel->ui;
    ui->zoomValue->installEventFilter(this);
    p.zoomValue->installEventFilter(this);
    // The box reports only later changes, so the name of the preset it shows now is fetched here.
    updatePresetName(ui->presetBox->value());

    connect(control, &Control::cameraSignalFailure, this, &CameraControls::cameraSignalFailure, unique);
    // The two zoom sliders drive each other. The loop ends by itself, because a slider set to the
    // value it already has emits nothing.
    connect(p.zoomSlider, &QSlider::valueChanged, ui->zoomSlider, &QSlider::setValue, unique);
    connect(ui->zoomSlider, &QSlider::valueChanged, p.zoomSlider, &QSlider::setValue, unique);
    connect(ui->help, &QPushButton::clicked, this, &CameraControls::veridanHelpClicked, unique);
    connect(p.incrZoom, &QPushButton::pressed, this, &CameraControls::incrZoomValue, unique);
    connect(p.decrZoom, &QPushButton::pressed, this, &CameraControls::decrZoomValue, unique);
    // Queued, so the stop runs from the event loop and not inside the button's own signal;
    // endContinuousZoom can wait up to 200 ms before it sends the stop.
    connect(p.incrZoom, &QPushButton::released, this, &CameraControls::stopZoom, Qt::QueuedConnection);
    connect(p.decrZoom, &QPushButton::released, this, &CameraControls::stopZoom, Qt::QueuedConnection);
    // A ticked box delivers state 2, so the test is for more than 0 and not for 1.
    connect(ui->flip_NIR, &QCheckBox::stateChanged, this, [this](int state) {
        if (cameraReady())
            control->setICR(state > 0);
    });
    connect(ui->resetLensButton, &QPushButton::clicked, this, [this]() {
        if (!cameraReady() || cameraType == m48Type)
            return;
        // Read back afterwards, because the lens may stand at another zoom once it has been
        // initialized.
        control->initializeLens();
        getZoomValue();
    });
    // getZoomValue moves the sliders with their signals blocked, so changeZoomValue is called to
    // do what the signal would have done: pass on and store the zoom, and renew the field of view.
    connect(zoomTimer, &QTimer::timeout, this, [this]() {
        getZoomValue();
        changeZoomValue(ui->zoomSlider->value());
    });
    connect(ui->zoomSlider, &QSlider::valueChanged, this, &CameraControls::changeZoomValue, unique);
    connect(ui->incrZoom, &QPushButton::pressed, this, &CameraControls::incrZoomValue, unique);
    connect(ui->decrZoom, &QPushButton::pressed, this, &CameraControls::decrZoomValue, unique);
    connect(ui->incrZoom, &QPushButton::released, this, &CameraControls::stopZoom, Qt::QueuedConnection);
    connect(ui->decrZoom, &QPushButton::released, this, &CameraControls::stopZoom, Qt::QueuedConnection);
    connect(ui->incrContrast, &QPushButton::pressed, this, &CameraControls::incrContrast, unique);
    connect(ui->decrContrast, &QPushButton::pressed, this, &CameraControls::decrContrast, unique);
    connect(ui->contrastSlider, &QSlider::valueChanged, this, &CameraControls::updateContrastValue, unique);
    connect(ui->incrClarity, &QPushButton::pressed, this, &CameraControls::incrClarity, unique);
    connect(ui->decrClarity, &QPushButton::pressed, this, &CameraControls::decrClarity, unique);
    connect(ui->claritySlider, &QSlider::valueChanged, this, &CameraControls::changeClarity, unique);
    connect(panel->focusSlider, &QSlider::valueChanged, this, &CameraControls::changeFocusValue, unique);
    connect(focusSlider, &QSlider::valueChanged, this, &CameraControls::changeFocusValue, unique);
    connect(p.incrFocus, &QPushButton::pressed, this, &CameraControls::incrFocusValue, unique);
    connect(p.decrFocus, &QPushButton::pressed, this, &CameraControls::decrFocusValue, unique);
    connect(ui->incrFocus, &QPushButton::clicked, this, &CameraControls::incrFocusValue, unique);
    connect(ui->decrFocus, &QPushButton::clicked, this, &CameraControls::decrFocusValue, unique);
    connect(p.autoFocus, &QSlider::valueChanged, this, QOverload<int>::of(&CameraControls::changeAutoFocus), unique);
    connect(ui->autoFocus, &QSlider::valueChanged, this, QOverload<int>::of(&CameraControls::changeAutoFocus), unique);
    connect(ui->autoBrightness, &QSlider::valueChanged, this, &CameraControls::changeAutoBrightness, unique);
    connect(p.autoExposure, &QSlider::valueChanged, this, &CameraControls::changeAutoBrightness, unique);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->warm), static_cast<QAbstractButton *>(ui->cold),
                                    static_cast<QAbstractButton *>(ui->onePush)})
        connect(button, &QAbstractButton::clicked, this, &CameraControls::changeWBMode, unique);
    // Clicked in code right after connecting, so changeWBMode runs and sets mode 2. The white
    // balance is thus set to cold at set-up, not read from the camera.
    ui->cold->click();
    connect(ui->incrGain, &QPushButton::clicked, this, &CameraControls::incrGainValue, unique);
    connect(ui->decrGain, &QPushButton::clicked, this, &CameraControls::decrGainValue, unique);
    connect(ui->gainSlider, &QSlider::valueChanged, this, &CameraControls::changeGainValue, unique);
    connect(ui->flipHorizontal, &QCheckBox::stateChanged, this, &CameraControls::setHFlip, unique);
    connect(ui->flipVertical, &QCheckBox::stateChanged, this, &CameraControls::setVFlip, unique);
    for (QPushButton *button : {ui->incrExp, p.incrExp})
        connect(button, &QPushButton::clicked, this, &CameraControls::incrExpValue, unique);
    for (QPushButton *button : {ui->decrExp, p.decrExp})
        connect(button, &QPushButton::clicked, this, &CameraControls::decrExpValue, unique);
    connect(ui->expSlider, &QSlider::valueChanged, this, &CameraControls::changeExpValue, unique);
    connect(p.exposureSlider, &QSlider::valueChanged, this, &CameraControls::changeExpValue, unique);
    for (QPushButton *button : {ui->incrShutter, p.incrShutter})
        connect(button, &QPushButton::clicked, this, &CameraControls::incrShutterValue, unique);
    for (QPushButton *button : {ui->decrShutter, p.decrShutter})
        connect(button, &QPushButton::clicked, this, &CameraControls::decrShutterValue, unique);
    for (QSlider *slider : {ui->shutterSlider, p.shutterSlider})
        connect(slider, &QSlider::valueChanged, this, &CameraControls::changeShutterValue, unique);
    for (QPushButton *button : {ui->incrIris, p.incrIris})
        connect(button, &QPushButton::clicked, this, &CameraControls::incrIrisValue, unique);
    for (QPushButton *button : {ui->decrIris, p.decrIris})
        connect(button, &QPushButton::clicked, this, &CameraControls::decrIrisValue, unique);
    for (QSlider *slider : {ui->irisSlider, p.irisSlider})
        connect(slider, &QSlider::valueChanged, this, &CameraControls::changeIrisValue, unique);
    connect(ui->presetBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CameraControls::updatePresetName, unique);
    connect(ui->saveButton, &QPushButton::clicked, this, &CameraControls::saveSettings, unique);
    // The button's object name is the settings group that readSettings opens, so it has to match
    // what presetGroupOf builds, such as Preset3.
    for (ZaruzaveButtons *button : presets->presetButtons())
        connect(button, &QToolButton::clicked, this, [this, button]() { readSettings(button->objectName()); });
    applyPresetVisibility();
    presets->updateNames(modelFamily);
    for (QSlider *toggle : qAsConst(presetToggles))
        connect(toggle, &QSlider::valueChanged, this, &CameraControls::changePresetVisibility, unique);
    connect(ui->LensBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CameraControls::changeLens, unique);
    connect(ui->cameraBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CameraControls::changeCamera, unique);
    connect(ui->WDValue, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CameraControls::changeWorkingDistance, unique);
    connect(ui->screenSizeBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CameraControls::changeScreenSize, unique);
    connect(resolutionGroup, &QButtonGroup::idClicked, this, &CameraControls::setCameraResolution, unique);
    connect(ui->hideCameraDialog, &QPushButton::clicked, this, &CameraControls::hideCameraDialog, unique);
    connect(ui->disconnectCamera, &QPushButton::clicked, this, &CameraControls::disconnectCamera, unique);
    connect(dialog, &QDialog::rejected, this, &CameraControls::hideCameraDialog, unique);
}

// Stored values are checked before use: a lens outside the list, a working distance that
// is no number in 10 to 1250 mm, a screen size outside 5 to 125 inch are replaced and logged.
void CameraControls::restoreModelSettings()
{
    // Used when nothing usable is stored.
    double distance = defaultWorkingDistance(cameraType);
    double inch = 24;
    // A type of no known family has no store of its own: it starts from the defaults.
    const std::unique_ptr<QSettings> store(modelFamily.isEmpty() ? nullptr : VeridanCustom::openSettingsStore(modelFamily));
    // The lens key marks a store that has been filled before. Without it the last branch below
    // writes the defaults, so the next start finds it.
    if (store && store->contains(QStringLiteral("ExtraLensValue")))
        inch = storedScreenSize(store->value(QStringLiteral("screenSize")));
    // The lens below already computes: with the screen size known, no magnification of 0.
    screenSize = inch;
    if (!store) {
        changeLens(0);
    } else if (store->contains(QStringLiteral("ExtraLensValue"))) {
        bool ok = false;
        // Has to be read before changeLens, which can overwrite this very key through the slot of
        // the distance box.
        const double storedDistance = store->value(QStringLiteral("WDValue")).toDouble(&ok);
        if (ok && std::isfinite(storedDistance) && storedDistance >= 10 && storedDistance <= 1250) {
            distance = storedDistance;
        } else {
            log(QStringLiteral("Stored working distance %1 replaced by %2")
                    .arg(store->value(QStringLiteral("WDValue")).toString()).arg(distance),
                "CameraControls::restoreModelSettings", __LINE__);
        }
        // The upper limit is the list as built for this type, so setUpLensesAndRanges must have
        // run. An index saved for a longer list fails here and becomes 0.
        int lens = store->value(QStringLiteral("ExtraLensValue")).toInt(&ok);
        if (!ok || lens < 0 || lens >= ui->LensBox->count()) {
            log(QStringLiteral("Stored lens %1 replaced by 0").arg(store->value(QStringLiteral("ExtraLensValue")).toString()),
                "CameraControls::restoreModelSettings", __LINE__);
            lens = 0;
        }
        changeLens(lens);
    } else {
        store->setValue(QStringLiteral("ExtraLensValue"), 0);
        changeLens(0);
        store->setValue(QStringLiteral("screenSize"), inch);
        store->setValue(QStringLiteral("WDValue"), distance);
        store->sync();
    }
    // Follows changeLens, which puts the lens's own default distance into the box and from there
    // into the store. The distance chosen above then replaces it in both.
    changeWorkingDistance(distance);
    changeScreenSize(inch);
    QCoreApplication::processEvents();
    // Type 9 starts in auto focus whatever readBack found, with the focus moved to its default.
    if (cameraType == m48Type)
        changeAutoFocus(1);
    emit cameraControlsUpdated();
}

// Last commands of the set-up. The zoom is read again after the lens initialization, so the
// controls show where the lens then stands.
void CameraControls::finalSteps()
{
    if (!cameraReady())
        return;
    control->setHDMIOutput(1);
    if (cameraType != m48Type) {
        control->initializeLens();
        getZoomValue();
    }
}

// --- dialog and panel --------------------------------------------------------------------

void CameraControls::showCameraDialog()
{
    updateVideoAdjustment();
    // show() returns at once although the dialog is modal, so the panel is hidden right away.
    // Closing the dialog by Escape or its close button emits rejected, whose slot hideCameraDialog
    // brings the panel back.
    dialog->show();
    panel->setPanelHidden(true);
}

void CameraControls::hideCameraDialog()
{
    CC_LOG("CameraControls::hideCameraDialog");
    dialog->hide();
    panel->setPanelHidden(false);
    panel->setControlsVisible(true);
    CC_LOG("CameraControls::hideCameraDialog END");
}

void CameraControls::setPanelControlsVisible(bool visible)
{
    panel->setControlsVisible(visible);
    // Showing stops here while the panel's controls are locked; hiding is passed on to the
    // registered widgets regardless of the lock.
    if (visible && VeridanCameraControls::controlsLocked())
        return;
    for (const QPointer<QWidget> &control : qAsConst(panelControls)) {
        if (control)
            control->setVisible(visible);
    }
}

// Replaces the earlier list. The widgets stay with their owners and are held as QPointer, so one
// that has been deleted reads as null and is skipped.
void CameraControls::registerPanelControls(const QList<QWidget *> &controls)
{
    panelControls.clear();
    for (QWidget *control : controls)
        panelControls.append(control);
}

void CameraControls::registerZoomControls(QAbstractSlider *slider, QAbstractButton *zoomIn,
                                          QAbstractButton *zoomOut, QAbstractSpinBox *spinBox)
{
    // Only the set registered last can be locked by setZoomControlsLocked. build() registers the
    // panel's own controls, so there is a set from the start.
    zoomControls = {slider, zoomIn, zoomOut, spinBox};
}

void CameraControls::setZoomControlsLocked(bool locked)
{
    for (const QPointer<QWidget> &control : qAsConst(zoomControls)) {
        if (control)
            control->setEnabled(!locked);
    }
}

void CameraControls::hideSavedPresetText()
{
    ui->saved_text->hide();
}

void CameraControls::toggleLensCorrection(int state)
{
    mainStore()->setValue(QStringLiteral("Enable Lens Correction"), state);
}

// Entry n - 1 belongs to preset n. A toggle missing in the form leaves a null entry, which keeps
// the later ones in place; users of the list have to test for it.
void CameraControls::collectPresetToggles()
{
    presetToggles.clear();
    for (int n = 1; n <= 16; ++n)
        presetToggles.append(dialog->findChild<QSlider *>(QStringLiteral("Preset%1check").arg(n)));
}

// --- field of view and magnification -----------------------------------------------------

namespace {

QString lensName(const char *text)
{
    return QCoreApplication::translate("CameraControl", text);
}

// Lens code of lens index 1 and up: the index plus the type's offset.
std::optional<int> lensCodeOffset(int cameraType)
{
    // Lens index 3 becomes code 12 on type 2, 37 on type 4, 14 on type 9 and 32 on the other known
    // types. An unknown type has no offset, so changeLens sets a code there only for index 0.
    switch (cameraType) {
    case 2: return 9;
    case 4: return 34;
    case 9: return 11;
    default:
        if (cameraType >= 1 && cameraType <= 8)
            return 29;
        return std::nullopt;
    }
}

// Has to give the same keys as modelRow, because setUpModel reads the choice back under the key
// from that table.
QString resolutionKeyOf(int cameraType)
{
    return cameraType == 2 ? QStringLiteral("K50CameraresVal") : QStringLiteral("K70CameraresVal");
}

} // namespace

// Slot of the lens box, also called directly for restored settings and presets. It sets the
// smallest allowed zoom, the lens code, the stored index, the lens's default working distance and
// the range of the zoom boxes, then has the field of view computed anew. An index outside the list
// changes nothing.
void CameraControls::changeLens(int lensIndex)
{
    CC_LOG("CameraControls::changeLens");
    QComboBox *lenses = ui->LensBox;
    if (lensIndex < 0 || lensIndex >= lenses->count()) {
        log(QStringLiteral("No lens %1 in the list").arg(lensIndex), "CameraControls::changeLens", __LINE__);
        return;
    }
    // The entry chosen, also when called before the list shows it (restored settings).
    const QString text = lenses->itemText(lensIndex);
    const bool hlz = isHLZCamera(cameraType);
    const bool framed = cameraType == m48Type;
    int smallestZoom = framed ? 1 : 10;
    // Has to be tested before the weaker lenses, because "+56" also contains "+5". In the other
    // order that lens would get a smallest zoom of 20 instead of 80 or 100.
    if (text.contains(QLatin1String("+28")) || text.contains(QLatin1String("+56"))) {
        extraLens = 1;
        if (!hlz && !framed)
            smallestZoom = cameraType == 2 ? 80 : 100;
    } else {
        extraLens = 0;
        const bool strong = text.contains(QLatin1String("+10")) || text.contains(QLatin1String("+5"))
                            || text.contains(QLatin1String("+3"));
        // Position 20 is 2x. The weaker lenses keep the minimum of 10, or 1 on type 9.
        if (strong && !hlz && !framed)
            smallestZoom = 20;
    }
    // A slider standing below the new minimum is raised by Qt and reports it, so the camera zooms
    // along: from 15 with a +5 lens on type 1 it goes to 20, which is 2x.
    ui->zoomSlider->setMinimum(smallestZoom);
    panel->ui->zoomSlider->setMinimum(smallestZoom);

    if (!modelFamily.isEmpty()) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(modelFamily));
        store->setValue(QStringLiteral("ExtraLensValue"), lensIndex);
    }
    if (const std::optional<int> offset = lensCodeOffset(cameraType)) {
        // Index 0 is no lens and keeps code 0 on every type; the offset counts from index 1.
        lensCode = lensIndex == 0 ? 0 : lensIndex + *offset;
        // This method is the slot of the box, so without the blocker setting the index would run
        // it again.
        const QSignalBlocker blocker(lenses);
        lenses->setCurrentIndex(lensIndex);
    } else if (lensIndex == 0) {
        lensCode = 0;
    }
    {
        const auto store = mainStore();
        store->setValue(QStringLiteral("Camera Lens"), lensIndex);
        store->setValue(QStringLiteral("Camera Model"), cameraType);
    }
    // Reads the text the box shows, so the index must be set before. A changed distance runs
    // changeWorkingDistance, which can start a computation; the next line waits for that one.
    applyLensWorkingDistance();
    fovComputation.waitForFinished();

    Ui::cameracontrols &p = *panel->ui;
    // The boxes show factors, the sliders tenths: limits of 100 and 300 become 10.0 and 30.0. Type
    // 9 positions are no tenths, so its box range is given directly.
    for (QDoubleSpinBox *spin : {ui->zoomValue, p.zoomValue}) {
        if (framed)
            spin->setRange(1, 12);
        else
            spin->setRange(ui->zoomSlider->minimum() * 0.1, ui->zoomSlider->maximum() * 0.1);
    }
    // Off and on again: the main window reloads the correction data of the new lens.
    if (lensCorrectionButton && lensCorrectionButton->isChecked()) {
        lensCorrectionReady = false;
        lensCorrectionButton->click();
        lensCorrectionButton->click();
        lensCorrectionReady = true;
    }
    scheduleFovComputation();
}

// Slot of the variant box. The variant changes the table row that lensWorkingDistanceMap picks and
// brings its own start distance.
void CameraControls::changeCamera(int variant)
{
    CC_LOG("CameraControls::changeCamera");
    mainStore()->setValue(QStringLiteral("MaxWorkingDistanceCamera"), variant);
    ui->cameraLabel->setText(ui->cameraBox->currentText());
    const double distance = variant == 0 ? (cameraType == 3 ? 225 : 228) : variant == 1 ? 550 : 1250;
    // A changed value runs changeWorkingDistance through the box's slot, so workingDistance is
    // already the new one when readCameraValues takes its snapshot.
    ui->WDValue->setValue(distance);
    readCameraValues();
}

// Stores the distance, keeps it for the next snapshot and shows it. With no known family nothing
// is stored, but the value still takes effect.
void CameraControls::changeWorkingDistance(double millimetres)
{
    CC_LOG("CameraControls::changeWorkingDistance");
    if (!modelFamily.isEmpty()) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(modelFamily));
        store->setValue(QStringLiteral("WDValue"), millimetres);
    }
    workingDistance = millimetres;
    {
        // The box has this method as its slot. When the call comes from restoreModelSettings, an
        // unblocked box would run it a second time.
        const QSignalBlocker blocker(ui->WDValue);
        ui->WDValue->setValue(millimetres);
    }
    scheduleFovComputation();
}

void CameraControls::changeScreenSize(double inch)
{
    CC_LOG("CameraControls::changeScreenSize");
    if (!modelFamily.isEmpty()) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(modelFamily));
        store->setValue(QStringLiteral("screenSize"), inch);
    }
    // Updated before scheduleFovComputation, whose snapshot reads this member and not the box.
    screenSize = inch;
    {
        const QSignalBlocker blocker(ui->screenSizeBox);
        ui->screenSizeBox->setValue(inch);
    }
    scheduleFovComputation();
}

// A failed reading is no answer: the restored choice stays.
void CameraControls::getCameraResolution()
{
    CC_LOG("CameraControls::getCameraResolution");
    bool ok = false;
    const bool uhd = cameraReady() && control->getCameraRes(&ok);
    if (ok)
        (uhd ? ui->res2160p : ui->res1080p)->setChecked(true);
    // checkedId() is -1 while neither button is checked, and that must not reach the store as a
    // choice.
    if (resolutionGroup->checkedId() >= 0)
        mainStore()->setValue(resolutionKeyOf(cameraType), resolutionGroup->checkedId());
}

// id is that of the clicked button, 0 or 1. The camera gets it only when it is ready; the store
// and the listeners of changeCameraSettings get the choice either way.
void CameraControls::setCameraResolution(int id)
{
    CC_LOG("CameraControls::setCameraResolution");
    if (cameraReady())
        control->setCameraRes(id);
    mainStore()->setValue(resolutionKeyOf(cameraType), resolutionGroup->checkedId());
    resolutionChanged = true;
    emit changeCameraSettings();
}

bool CameraControls::isUhdResolutionSelected() const
{
    // Types 2 and 3 are the ones whose resolution buttons are shown. On types 6 and 8 the hidden
    // button can be checked too, from a reading or the store, and does not count here.
    return (cameraType == 2 || cameraType == 3) && ui->res2160p->isChecked();
}

const QMap<QString, int> *CameraControls::lensWorkingDistanceMap() const
{
    // The numbers are rows of the table in fillLensWorkingDistances. Type 3 uses row 1, shared
    // with type 2, then row 3 or 4 for its second and third variant. The result points into a
    // member, so it is valid as long as this object.
    const int variant = ui->cameraBox->currentIndex();
    switch (cameraType) {
    case 1: return &lensWorkingDistances[variant == 0 ? 0 : 2];
    case 2: return &lensWorkingDistances[1];
    case 3: return &lensWorkingDistances[variant == 0 ? 1 : variant == 1 ? 3 : 4];
    case 4: return &lensWorkingDistances[8];
    case 5: case 6: return &lensWorkingDistances[5];
    case 7: case 8: return &lensWorkingDistances[6];
    case 9: return &lensWorkingDistances[7];
    default: return nullptr;
    }
}

void CameraControls::applyLensWorkingDistance()
{
    const QMap<QString, int> *distances = lensWorkingDistanceMap();
    const QString lens = ui->LensBox->currentText();
    // A lens without an entry, such as +3 on type 9, leaves the present distance as it is.
    // Otherwise the box is set unblocked, so changeWorkingDistance stores the new distance.
    if (distances && distances->contains(lens))
        ui->WDValue->setValue(distances->value(lens));
}

void CameraControls::fillLensWorkingDistances()
{
    // Translated in the same context as the box's items, because applyLensWorkingDistance looks a
    // distance up by the text the box shows. A name spelled differently here would not be found.
    static const char *const names[8] = {"No Lens", "+1 Lens", "+2 Lens", "+3 Lens",
                                         "+5 Lens", "+10 Lens", "+28 Lens", "+56 Lens"};
    // Per map, the default of each lens in the order above; 0: the lens has none.
    static const int distances[9][8] = {
        {228, 180, 155, 120, 98, 60, 18, 18},     // P70 standard
        {225, 185, 160, 124, 100, 62, 18, 18},    // K50, K70 standard
        {490, 325, 245, 185, 134, 72, 0, 0},      // P70s WD500
        {530, 340, 260, 190, 135, 74, 18, 18},    // K70s WD500
        {1205, 1000, 232, 182, 128, 0, 18, 18},   // K70s WD1000
        {95, 85, 75, 64, 47, 30, 0, 0},           // HLZ-P, HLZ-K
        {70, 60, 50, 42, 32, 20, 0, 0},           // HLZ-PX, HLZ-KX
        {240, 185, 155, 0, 100, 60, 0, 0},        // M48
        {228, 185, 160, 122, 97, 58, 18, 18},     // P75
    };
    for (int map = 0; map < 9; ++map) {
        lensWorkingDistances[size_t(map)].clear();
        for (int lens = 0; lens < 8; ++lens) {
            if (distances[map][lens] > 0)
                lensWorkingDistances[size_t(map)].insert(lensName(names[lens]), distances[map][lens]);
        }
    }
}

// Copies what the computation needs out of the widgets and members. It has to run on the GUI
// thread; after that the computation works on the copy and can run on the pool.
FovInputs CameraControls::fovSnapshot() const
{
    FovInputs inputs;
    inputs.cameraType = cameraType;
    inputs.variant = ui->cameraBox->currentIndex();
    inputs.zoom = panel->ui->zoomSlider->value();
    inputs.zoomPosition = ui->zoomSlider->value();
    inputs.lens = ui->LensBox->currentIndex();
    inputs.lensCount = ui->LensBox->count();
    inputs.lensCode = lensCode;
    inputs.extraLens = extraLens;
    inputs.workingDistance = workingDistance;
    inputs.workingDistanceBox = ui->WDValue->value();
    inputs.screenSize = screenSize;
    inputs.busy = busy;
    return inputs;
}

// Runs on the pool or the GUI thread: the snapshot, the correction store and the tables only.
CameraControls::FovOutcome CameraControls::computeFovOutcome(const FovInputs &inputs, const QString &family)
{
    FovOutcome outcome;
    outcome.inputs = inputs;
    log(QStringLiteral("CameraControls::checkErrorFunction"), "CameraControls", __LINE__);
    // The factor is only carried along here. applyFovOutcome multiplies it in for the signal,
    // while fieldOfView keeps the uncorrected width that a later measurement is compared with.
    outcome.factor = CorrectionFactors(family).load(inputs.zoomPosition, inputs.lens);
    log(QStringLiteral("CameraControls::checkErrorFunction %1").arg(outcome.factor), "CameraControls", __LINE__);
    outcome.result = computeFov(inputs);
    return outcome;
}

// Members are written, then the signal goes out; only finite, positive widths reach the
// main window, so a zero row or an unusable distance keeps its calibration.
void CameraControls::applyFovOutcome(quint64 sequence, const FovOutcome &outcome)
{
    // Each request takes the next number. If pool run 5 is still queued when readCalibValues takes
    // number 6, the outcome of run 5 arrives with a lower number and is dropped.
    if (sequence < lastAppliedFovSequence)
        return;
    lastAppliedFovSequence = sequence;
    zoomPosition = outcome.inputs.zoomPosition;
    correctionFactor = outcome.factor;
    // 0 stands for no known width; saveErrorFunction tests for it before dividing.
    fieldOfView = outcome.result ? outcome.result->fieldOfView : 0;
    if (!outcome.result) {
        log(QStringLiteral("No field of view for type %1 at zoom %2").arg(cameraType).arg(outcome.inputs.zoom),
            "CameraControls::readCameraValues", __LINE__);
        return;
    }
    // An uncorrected width of 100 with a factor of 1.05 goes out as 105. The magnification goes
    // out without the factor.
    const double corrected = outcome.result->fieldOfView * outcome.factor;
    const double magnification = outcome.result->magnification;
    if (!std::isfinite(corrected) || corrected <= 0 || !std::isfinite(magnification) || magnification <= 0)
        return;
    emit setAutoCalibration(corrected, outcome.result->magnification, outcome.result->presetName);
}

// Computes on the calling thread and applies the result before it returns, whereas
// scheduleFovComputation uses the pool. While a preset is being applied it does nothing, so busy
// has to be cleared before the closing call.
void CameraControls::readCameraValues()
{
    CC_LOG("CameraControls::readCameraValues");
    if (busy)
        return;
    applyFovOutcome(++fovSequence, computeFovOutcome(fovSnapshot(), modelFamily));
}

// One computation at a time: the previous one ends before the next starts.
void CameraControls::scheduleFovComputation()
{
    // Blocks the caller until the previous run has ended. The outcome of that run may still be
    // queued and is applied later unless a newer one came first.
    fovComputation.waitForFinished();
    const FovInputs inputs = fovSnapshot();
    if (inputs.busy)
        return;
    // Number, snapshot and family are taken together on the GUI thread, so the numbers follow the
    // order of the requests and the pool never reads members that may change meanwhile.
    const quint64 sequence = ++fovSequence;
    const QString family = modelFamily;
    fovComputation = QtConcurrent::run([this, inputs, family, sequence]() {
        // An optional callback that runs on the pool thread, ahead of the computation.
        if (fovRunHook)
            fovRunHook();
        log(QStringLiteral("CameraControls::readCameraValues"), "CameraControls", __LINE__);
        const FovOutcome outcome = computeFovOutcome(inputs, family);
        // Dropped by Qt when the object is gone; the destructor waits for this run first.
        QMetaObject::invokeMethod(this, [this, sequence, outcome]() { applyFovOutcome(sequence, outcome); },
                                  Qt::QueuedConnection);
    });
}

// Reached only through the meta-object system: FOV must be the start of one of the
// built-in tables, and zoom a position inside it.
double CameraControls::getHLZCalibValue(const double *FOV, int zoom)
{
    CC_LOG("CameraControls::getHLZCalibValue");
    // std::less orders pointers of unrelated arrays, for which a plain < gives no defined order.
    const std::less<const double *> before;
    const auto offsetIn = [&](const double *begin, long count) -> std::optional<long> {
        if (!FOV || before(FOV, begin) || !before(FOV, begin + count))
            return std::nullopt;
        return long(FOV - begin);
    };
    // The pointer may lie in the copy held by this object or in the built-in array. The copy keeps
    // the order of the original, so an offset of 40 means the same entry in both.
    std::optional<long> offset = offsetIn(fieldOfViewTables.constData(), fieldOfViewTables.size());
    if (!offset)
        offset = offsetIn(FieldOfViewTables::values, FieldOfViewTables::valueCount);
    // An offset inside a table but not at its start finds no table, and the method returns 0, as
    // it does for a zoom outside the table.
    const std::optional<FieldOfViewTables::Table> table = offset ? FieldOfViewTables::tableStartingAt(*offset)
                                                                 : std::nullopt;
    const std::optional<double> width = table ? FieldOfViewTables::atPosition(*table, zoom) : std::nullopt;
    if (!width) {
        log(QStringLiteral("No table entry for zoom %1").arg(zoom), "CameraControls::getHLZCalibValue", __LINE__);
        return 0;
    }
    return *width;
}

// --- zoom read-back ------------------------------------------------------------------------

double CameraControls::zoomFactorOf(int position) const
{
    // Position 150 is 15.0x. On type 9 position 12 reads entry 11 of the steps, 22, and gives
    // 2.2x; the clamp keeps the index in the table, so 0 counts as position 1 and 40 as 35.
    if (cameraType != m48Type)
        return position * 0.1;
    const size_t step = size_t(std::clamp(position, 1, int(m48ZoomSteps.size())) - 1);
    return m48ZoomSteps[step] * 0.1;
}

// A failed reading moves nothing and keeps "Camera Zoom": the controls keep showing what
// was last known rather than the facade's 0.
void CameraControls::getZoomValue()
{
    CC_LOG("CameraControls::getZoomValue");
    bool read = false;
    const int reading = control->getZoom(&read);
    if (!read) {
        log(QStringLiteral("No zoom reading"), "CameraControls::getZoomValue", __LINE__);
        return;
    }
    QSlider *dialogSlider = ui->zoomSlider;
    QSlider *panelSlider = panel->ui->zoomSlider;
    // Blocked because a reading must only be shown; through their slots the sliders would pass it
    // back to the camera as a move.
    const QSignalBlocker dialogBlocker(dialogSlider);
    const QSignalBlocker panelBlocker(panelSlider);
    // The minimum depends on the lens: a reading of 15 with a minimum of 20 is shown and stored as
    // 20, which is 2.0x.
    const bool inRange = reading >= dialogSlider->minimum() && reading <= dialogSlider->maximum();
    const int position = inRange ? reading : dialogSlider->minimum();
    dialogSlider->setValue(position);
    panelSlider->setValue(position);
    const double factor = zoomFactorOf(position);
    ui->zoomValue->setValue(factor);
    panel->ui->zoomValue->setValue(factor);
    if (cameraType == m48Type)
        log(QStringLiteral("Zoom factor %1").arg(factor), "CameraControls::getZoomValue", __LINE__);
    mainStore()->setValue(QStringLiteral("Camera Zoom"), position);
}

// --- per-zoom correction factors ---------------------------------------------------------

void CameraControls::checkErrorFunction()
{
    CC_LOG("CameraControls::checkErrorFunction");
    correctionFactor = CorrectionFactors(modelFamily).load(ui->zoomSlider->value(), ui->LensBox->currentIndex());
    log(QStringLiteral("CameraControls::checkErrorFunction %1").arg(correctionFactor), "CameraControls", __LINE__);
}

// Returns the uncorrected width and prepares a new calibration: the stored factor of this zoom and
// lens is removed and the current one becomes 1. While busy it removes nothing and returns the
// last width.
double CameraControls::readCalibValues()
{
    CC_LOG("CameraControls::readCalibValues");
    if (busy)
        return fieldOfView;
    CorrectionFactors(modelFamily).remove(ui->zoomSlider->value(), ui->LensBox->currentIndex());
    const FovInputs inputs = fovSnapshot();
    // A direct computation: any pool result still on its way is older.
    lastAppliedFovSequence = ++fovSequence;
    zoomPosition = inputs.zoomPosition;
    correctionFactor = 1.0;
    const std::optional<FovResult> result = computeFov(inputs);
    fieldOfView = result ? result->fieldOfView : 0;
    return fieldOfView;
}

// Stores measured over uncorrected width as the factor for this zoom and lens. With 100 computed
// and 104 measured it saves 1.04, and the closing readCameraValues sends out the corrected width.
// False means that no new factor was stored.
bool CameraControls::saveErrorFunction(double measuredFieldOfView)
{
    CC_LOG("CameraControls::saveErrorFunction");
    if (!std::isfinite(measuredFieldOfView) || measuredFieldOfView <= 0) {
        log(QStringLiteral("Measured field of view %1 not stored").arg(measuredFieldOfView),
            "CameraControls::saveErrorFunction", __LINE__);
        return false;
    }
    if (busy)
        return false;
    // Computed separately first, because readCalibValues deletes the stored factor. A measurement
    // refused for its factor thus leaves the old one in place.
    const std::optional<FovResult> nominal = computeFov(fovSnapshot());
    if (nominal && !CorrectionFactors::validFactor(measuredFieldOfView / nominal->fieldOfView)) {
        log(QStringLiteral("Correction factor %1 outside 0.1 to 10 not stored")
                .arg(measuredFieldOfView / nominal->fieldOfView),
            "CameraControls::saveErrorFunction", __LINE__);
        return false;
    }
    fieldOfView = readCalibValues();
    // No width for this type or zoom; this also keeps the division below from dividing by 0.
    if (fieldOfView == 0)
        return false;
    correctionFactor = measuredFieldOfView / fieldOfView;
    // readCalibValues has just set zoomPosition from the dialog slider, so the factor is saved
    // under the zoom it was computed for.
    CorrectionFactors(modelFamily).save(zoomPosition, ui->LensBox->currentIndex(), correctionFactor);
    readCameraValues();
    return true;
}

// Removes the factor of the present zoom and lens, then recomputes so that the main window gets
// the width without it.
void CameraControls::resetErrorFunction()
{
    CC_LOG("CameraControls::resetErrorFunction");
    CorrectionFactors(modelFamily).remove(ui->zoomSlider->value(), ui->LensBox->currentIndex());
    readCameraValues();
}

// Clears a span of zoom positions for the present lens. Unlike the overload above it computes
// nothing anew, so fieldOfView and correctionFactor keep their values.
void CameraControls::resetErrorFunction(int fromPosition, int toPosition)
{
    CC_LOG("CameraControls::resetErrorFunction");
    CorrectionFactors(modelFamily).removeRange(fromPosition, toPosition, ui->LensBox->currentIndex());
}

int CameraControls::lensIndex() const
{
    return ui->LensBox->currentIndex();
}

// Sends nothing to the camera and moves no control: it drops the family's group of correction
// factors and computes the width again.
void CameraControls::resetFactorySettings()
{
    CC_LOG("CameraControls::resetFactorySettings");
    CorrectionFactors(modelFamily).removeGroup();
    readCameraValues();
}

// --- property control --------------------------------------------------------------------

namespace {

// Counted from the stop command; a reading taken at once could catch the lens still moving.
constexpr int zoomReadBackDelayMs = 400;
// 160 steps cover the VISCA focus range: 61440 / 384.
constexpr int focusStepVisca = 384;
// 34 steps cover the range of type 9: 567 - 193 = 374 = 34 * 11.
constexpr int focusStepM48 = 11;
// A press and release within this time is a click and moves the slider to the pointer; anything
// longer counts as a drag.
constexpr int sliderClickMs = 200;

// Named after the iris, which has 13 positions on these types. It also selects the shutter list
// with 22 entries.
bool isThirteenStepModel(int cameraType)
{
    return cameraType == 1 || cameraType == 2 || cameraType == 5 || cameraType == 7;
}

bool isViscaCamera(int cameraType)
{
    return cameraType >= 1 && cameraType <= 8;
}

const QStringList &shutterLabels(int cameraType)
{
    // Entry n labels step n as the camera counts it, slowest first. The slider runs the other way,
    // so both the step that is sent and the index here are the slider's maximum minus its
    // position.
    static const QStringList thirteen {"1/1", "1/2", "1/3", "1/6", "1/12", "1/25", "1/50", "1/75",
                                       "1/100", "1/125", "1/180", "1/215", "1/300", "1/425", "1/600",
                                       "1/1000", "1/1250", "1/1750", "1/2500", "1/3500", "1/6000", "1/10000"};
    static const QStringList twentyOne {"1/1", "2/3", "1/2", "1/3", "1/4", "1/6", "1/8", "1/10", "1/15", "1/20",
                                        "1/30", "1/50", "1/60", "1/90", "1/100", "1/125", "1/180", "1/250",
                                        "1/350", "1/500", "1/725", "1/1000", "1/1500", "1/2000", "1/3000",
                                        "1/4000", "1/6000", "1/10000"};
    return isThirteenStepModel(cameraType) ? thirteen : twentyOne;
}

// Position 6 of the 21-step list lies between F8 and F7.3.
const QStringList &irisLabels(int cameraType)
{
    // Entry n belongs to position n + 1: position 1 is F14 and position 13 is F1.6.
    static const QStringList thirteen {"F14", "F11", "F9.6", "F8", "F6.8", "F5.6", "F4.8",
                                       "F4", "F3.4", "F2.8", "F2.4", "F2", "F1.6"};
    static const QStringList twentyOne {"F11", "F10", "F9.6", "F8.7", "F8", "F7.6", "F7.3",
                                        "F6.8", "F6.2", "F5.6", "F5.2", "F4.8", "F4.4", "F4.0",
                                        "F3.7", "F3.1", "F2.8", "F2.6", "F2.4", "F2.2", "F2.0"};
    return isThirteenStepModel(cameraType) ? thirteen : twentyOne;
}

void setLabelFromList(QLabel *label, const QStringList &list, int index)
{
    // An index outside the list keeps the old text, so a range that does not fit its list shows up
    // as a label that stops changing.
    if (index >= 0 && index < list.size())
        label->setText(list.at(index));
}

// Moves a slider without running its slot. It is used for the paired slider, whose slot would
// otherwise repeat the command to the camera.
void moveBlocked(QAbstractSlider *slider, int value)
{
    const QSignalBlocker blocker(slider);
    slider->setValue(value);
}

int floorDiv(int numerator, int denominator)
{
    return int(std::floor(double(numerator) / denominator));
}

int ceilDiv(int numerator, int denominator)
{
    return int(std::ceil(double(numerator) / denominator));
}

QString contrastText(int position)
{
    // Position 100 reads 0 %, 140 reads 20 % and 0 reads -50 %. The division drops an odd half:
    // 101 also reads 0 %.
    return QString::number((position - 100) / 2) + QStringLiteral(" %");
}

} // namespace

bool CameraControls::isM48() const
{
    return cameraType == m48Type;
}

void CameraControls::changeZoomValue(int value)
{
    CC_LOG("CameraControls::changeZoomValue");
    QSlider *dialogSlider = ui->zoomSlider;
    QSlider *panelSlider = panel->ui->zoomSlider;
    // A value out of range is ignored as a whole: nothing is sent, stored or computed. This also
    // catches the 0 that zoomTextChanged passes when no step fits.
    if (value < dialogSlider->minimum() || value > dialogSlider->maximum())
        return;
    // Kept so that a call with an unchanged zoom does not make the button below reload the
    // correction.
    const int previous = zoomPosition;
    {
        // All four controls show the same zoom and are set together. The blockers keep the sliders
        // from calling this method again, and they end with this block, before the button is
        // clicked.
        const QSignalBlocker dialogBlocker(dialogSlider);
        const QSignalBlocker panelBlocker(panelSlider);
        const QSignalBlocker dialogSpinBlocker(ui->zoomValue);
        const QSignalBlocker panelSpinBlocker(panel->ui->zoomValue);
        dialogSlider->setValue(value);
        panelSlider->setValue(value);
        const double factor = zoomFactorOf(value);
        panel->ui->zoomValue->setValue(factor);
        ui->zoomValue->setValue(factor);
        CC_LOG("CameraControls::changeZoom");
        // Takes the value from the slider after it was set, so camera, store and controls agree.
        control->setZoom(panelSlider->value());
        mainStore()->setValue(QStringLiteral("Camera Zoom"), panelSlider->value());
        zoomPosition = dialogSlider->value();
    }
    // Off and on again: the main window reloads the correction of the new zoom, which
    // also brings the field of view.
    if (lensCorrectionButton && lensCorrectionButton->isChecked() && value != previous) {
        lensCorrectionReady = false;
        lensCorrectionButton->click();
        lensCorrectionButton->click();
        lensCorrectionReady = true;
        return;
    }
    lensCorrectionReady = true;
    scheduleFovComputation();
}

// Type 9 moves four positions, for example from 10 (1.9x) to 14 (2.6x), and stops at the maximum.
// The VISCA types start a drive that goes on until stopZoom runs at the release of the button.
void CameraControls::incrZoomValue()
{
    CC_LOG("CameraControls::incrZoomValue");
    if (isM48()) {
        QSlider *slider = panel->ui->zoomSlider;
        const int position = std::min(slider->value() + 4, slider->maximum());
        changeZoomValue(position);
        control->setZoom(position);
    } else if (isViscaCamera(cameraType)) {
        control->setZoomTele();
    }
}

void CameraControls::decrZoomValue()
{
    CC_LOG("CameraControls::decrZoomValue");
    // On types 1 to 4 a minimum other than 10 comes from a strong lens. A wide drive takes no
    // target and knows nothing of that minimum, so the zoom goes down in steps that are held to
    // it.
    if (panel->ui->zoomSlider->minimum() != 10 && !(cameraType >= 5 && cameraType <= 9)) {
        zoomDownOneFactor();
        return;
    }
    if (isM48())
        zoomOutOneStep();
    else if (isViscaCamera(cameraType))
        control->setZoomWide();
}

// Whole factors down; above 15x the steps are 2x.
void CameraControls::zoomDownOneFactor()
{
    QSlider *slider = panel->ui->zoomSlider;
    const int current = slider->value();
    // From 175 this gives 170, and the 2x rule below makes it 160; from 180 it is 170, then 160.
    // From 155 it gives 150, which is not above 150 and stays.
    int position = current % 10 == 0 ? current - 10 : current / 10 * 10;
    if (position % 10 == 0 && position > 150)
        position -= 10;
    // With a smallest zoom of 100 a step from 105 ends at 100, and a further one stays there.
    position = std::max(position, slider->minimum());
    changeZoomValue(position);
    control->setZoom(position);
}

void CameraControls::zoomOutOneStep()
{
    QSlider *slider = panel->ui->zoomSlider;
    // Two positions on type 9, otherwise one position, which is 0.1x.
    changeZoomValue(std::max(slider->value() - (isM48() ? 2 : 1), slider->minimum()));
}

void CameraControls::zoomInOneStep()
{
    QSlider *slider = panel->ui->zoomSlider;
    changeZoomValue(std::min(slider->value() + 1, slider->maximum()));
}

int CameraControls::zoomSliderValue() const
{
    return ui->zoomSlider->value();
}

int CameraControls::zoomSliderMaximum() const
{
    return ui->zoomSlider->maximum();
}

// The lens needs a moment to settle at low zoom before the stop arrives.
int CameraControls::zoomStopWaitMs() const
{
    // The slider still shows the zoom from before the drive, as a drive moves the lens without it.
    // The wait is thus chosen by the starting zoom: none from 10x up, otherwise 30 ms, or on the P
    // family 200 ms up to 1.5x and 40 ms above.
    const int position = panel->ui->zoomSlider->value();
    if (position >= 100)
        return 0;
    if (!isPFamilyCamera(cameraType))
        return 30;
    return position <= 15 ? 200 : 40;
}

// Common end of button and key zooming. Type 9 has no drive to stop, so there only the preset
// buttons are cleared.
void CameraControls::endContinuousZoom()
{
    if (isViscaCamera(cameraType)) {
        if (const int wait = zoomStopWaitMs(); wait > 0 && sleeper)
            sleeper->sleep(wait, nullptr);
        // Drops a read-back still pending from an earlier drive, so the next one comes a full
        // delay after this stop.
        zoomTimer->stop();
        control->stopZoom();
        zoomTimer->start(zoomReadBackDelayMs);
    }
    uncheckPresetButtons();
}

void CameraControls::stopZoom()
{
    CC_LOG("CameraControls::stopZoom");
    endContinuousZoom();
}

// Up zooms in, down zooms out; other keys and a null event are ignored. The release ends the zoom
// even after a fine step, so a VISCA camera gets a stop and a read-back then too.
void CameraControls::handleZoomKey(QKeyEvent *event, bool pressed, bool fineStep)
{
    if (!event || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down))
        return;
    if (!pressed) {
        endContinuousZoom();
        return;
    }
    const bool up = event->key() == Qt::Key_Up;
    if (up && fineStep)
        zoomInOneStep();
    else if (up)
        incrZoomValue();
    else if (fineStep)
        zoomOutOneStep();
    else
        decrZoomValue();
}

void CameraControls::uncheckPresetButtons()
{
    QButtonGroup *group = presets->buttonGroup();
    // An exclusive group keeps one button checked, so the rule is lifted while the last one is
    // cleared.
    group->setExclusive(false);
    for (ZaruzaveButtons *button : presets->presetButtons())
        button->setChecked(false);
    group->setExclusive(true);
}

void CameraControls::zoomTextChanged(QDoubleSpinBox *box)
{
    CC_LOG("CameraControls::zoomTextChanged");
    if (!isM48()) {
        // The box shows the factor, the slider takes tenths: 12.5 becomes position 125.
        changeZoomValue(int(box->value() * 10));
        return;
    }
    // As float, so the comparison is made in the precision of the table.
    const float typed = float(box->value() * 10);
    int position = 0;
    // Picks the entered step or the next lower one. 2.2x is found as entry 11 and gives position
    // 12; 2.1x stops at the same entry because 22 is larger than 21 and gives position 11, which
    // is 2.0x.
    for (size_t step = 0; step < m48ZoomSteps.size(); ++step) {
        if (m48ZoomSteps[step] == typed) {
            position = int(step) + 1;
            break;
        }
        if (m48ZoomSteps[step] > typed) {
            position = std::max(int(step), 1);
            break;
        }
    }
    changeZoomValue(position);
}

// Passes on and stores the zoom the panel already shows. Unlike changeZoomValue it moves no
// control and starts no computation.
void CameraControls::changeZoom()
{
    CC_LOG("CameraControls::changeZoom");
    const int position = panel->ui->zoomSlider->value();
    control->setZoom(position);
    mainStore()->setValue(QStringLiteral("Camera Zoom"), position);
}

void CameraControls::updateZoom()
{
    CC_LOG("CameraControls::updateZoom");
    const int position = panel->ui->zoomSlider->value();
    control->setZoom(position);
    mainStore()->setValue(QStringLiteral("Camera Zoom"), position);
}

// --- focus -------------------------------------------------------------------------------

void CameraControls::changeFocusValue(int value)
{
    CC_LOG("CameraControls::changeFocusValue");
    // Each of the two sliders has this method as its slot. Unblocked, the one that follows would
    // call it again and repeat the focus command.
    const QSignalBlocker panelBlocker(panel->focusSlider);
    const QSignalBlocker dialogBlocker(focusSlider);
    panel->focusSlider->setValue(value);
    focusSlider->setValue(value);
    control->setFocus(value);
}

// While auto focus is on the focus controls are disabled, and so is this step.
void CameraControls::stepFocus(int direction)
{
    if (!focusSlider->isEnabled())
        return;
    QSlider *panelSlider = panel->focusSlider;
    const int step = isM48() ? focusStepM48 : focusStepVisca;
    const int position = std::clamp(panelSlider->value() + direction * step, panelSlider->minimum(),
                                    panelSlider->maximum());
    // Left unblocked on purpose of the chain: its slot changeFocusValue passes the position to the
    // camera. At either end the clamped position equals the old one, the slider reports nothing
    // and nothing is sent.
    panelSlider->setValue(position);
    moveBlocked(focusSlider, position);
}

void CameraControls::incrFocusValue()
{
    stepFocus(+1);
}

void CameraControls::decrFocusValue()
{
    CC_LOG("CameraControls::decrFocusValue");
    stepFocus(-1);
}

// A failed reading moves nothing: the sliders keep the last known position.
void CameraControls::getFocusValue()
{
    CC_LOG("CameraControls::getFocusValue");
    bool read = false;
    const int reading = control->getFocus(&read);
    log(QStringLiteral("CameraControls::getFocusValue %1").arg(reading), "CameraControls", __LINE__);
    if (!read)
        return;
    // Blocked so that a reading is shown but not passed back as a focus move.
    const QSignalBlocker panelBlocker(panel->focusSlider);
    const QSignalBlocker dialogBlocker(focusSlider);
    const bool inRange = reading >= 0 && reading <= focusSlider->maximum();
    panel->focusSlider->setValue(inRange ? reading : panel->focusSlider->minimum());
    focusSlider->setValue(inRange ? reading : focusSlider->minimum());
}

// Shared by both ways of switching auto focus. It sets the two toggles, tells the camera and
// enables the focus controls only for manual focus; the focus position is left to the caller.
void CameraControls::switchAutoFocus(int on)
{
    const QSignalBlocker panelBlocker(panel->ui->autoFocus);
    const QSignalBlocker dialogBlocker(ui->autoFocus);
    panel->ui->autoFocus->setValue(on);
    ui->autoFocus->setValue(on);
    // Takes the opposite of the toggle: auto focus on passes false.
    control->setAF(!on);
    const bool manual = on == 0;
    for (QWidget *widget : {static_cast<QWidget *>(panel->ui->focus_widget),
                            static_cast<QWidget *>(panel->ui->focus_label), static_cast<QWidget *>(focusSlider),
                            static_cast<QWidget *>(ui->incrFocus), static_cast<QWidget *>(ui->decrFocus)})
        widget->setEnabled(manual);
}

// Slot of both toggles. Switching in either direction moves the focus to the default of the type;
// callers that need the present focus use changeAutoFocusWithoutChangingCurrentValue.
void CameraControls::changeAutoFocus(int on)
{
    CC_LOG("CameraControls::changeAutoFocus");
    const QSignalBlocker panelBlocker(panel->ui->autoFocus);
    const QSignalBlocker dialogBlocker(ui->autoFocus);
    switchAutoFocus(on);
    const int focusDefault = isM48() ? defaultFocusM48 : defaultFocus;
    panel->focusSlider->setValue(focusDefault);
    focusSlider->setValue(focusDefault);
    // Sent explicitly, because sliders that already stood at the default report no change and
    // would send nothing.
    control->setFocus(focusSlider->value());
}

// Takes over the focus the camera has found instead of the default. Focus stacking needs this,
// since its series starts from the position in focus.
void CameraControls::changeAutoFocusWithoutChangingCurrentValue(int on)
{
    CC_LOG("CameraControls::changeAutoFocusWithoutChangingCurrentValue");
    const QSignalBlocker panelBlocker(panel->ui->autoFocus);
    const QSignalBlocker dialogBlocker(ui->autoFocus);
    switchAutoFocus(on);
    getFocusValue();
}

void CameraControls::changeAutoFocus()
{
    changeAutoFocus(1);
}

// --- brightness --------------------------------------------------------------------------

void CameraControls::changeAutoBrightness(int on)
{
    CC_LOG("CameraControls::changeAutoBrightness");
    // Only a toggle's own notification counts: a preset or a reset calls directly.
    const QObject *origin = sender();
    const bool bySignal = origin && (origin == ui->autoBrightness || origin == panel->ui->autoExposure);
    const bool manual = on == 0;
    // The blanket setting comes first and the loops below put the exceptions back, so their order
    // counts: contrast stays usable in both modes, exposure belongs to automatic brightness, and
    // the iris to manual.
    for (QWidget *widget : ui->Brightness->findChildren<QWidget *>())
        widget->setEnabled(manual);
    for (QWidget *widget : {static_cast<QWidget *>(ui->incrClarity), static_cast<QWidget *>(ui->decrClarity),
                            static_cast<QWidget *>(ui->claritySlider), static_cast<QWidget *>(ui->clarityValue)})
        widget->setEnabled(!isM48());
    for (QWidget *widget : {static_cast<QWidget *>(ui->contrastSlider), static_cast<QWidget *>(ui->decrContrast),
                            static_cast<QWidget *>(ui->incrContrast), static_cast<QWidget *>(ui->label_7),
                            static_cast<QWidget *>(ui->label_12), static_cast<QWidget *>(ui->label_13)})
        widget->setEnabled(true);
    for (QWidget *widget : {static_cast<QWidget *>(ui->label_2), static_cast<QWidget *>(ui->irisSlider),
                            static_cast<QWidget *>(ui->incrIris), static_cast<QWidget *>(ui->decrIris)})
        widget->setEnabled(manual);
    for (QWidget *widget : {static_cast<QWidget *>(ui->expSlider), static_cast<QWidget *>(ui->incrExp),
                            static_cast<QWidget *>(ui->decrExp)})
        widget->setEnabled(!manual);
    // The blanket loop may have disabled this toggle; disabled in automatic mode, it would leave
    // no way back to manual here.
    ui->autoBrightness->setEnabled(true);
    // Left unblocked: a toggle that changes calls this slot again, and the chain ends once both
    // toggles hold the same value.
    ui->autoBrightness->setValue(on);
    panel->ui->autoExposure->setValue(on);
    ui->label->setEnabled(!manual);
    // Like setAF this takes the opposite of the toggle: 0 for automatic, 1 for manual.
    control->setAB(manual ? 1 : 0);
    panel->setManualExposureMode(manual);
    if (bySignal)
        getBrightnessValues(on);
}

// Start values after the user has switched the mode. Automatic sets the exposure to 4 in the range
// 1 to 6 on type 9 and to the middle, 0, on the others. Manual takes shutter and iris from the
// camera and sets the gain to position 3, which is 6 dB.
void CameraControls::getBrightnessValues(int value)
{
    if (value) {
        ui->expSlider->setValue(isM48() ? 4 : 0);
        return;
    }
    getShutterValue();
    getIris();
    ui->gainSlider->setValue(3);
}

void CameraControls::changeExpValue(int value)
{
    moveBlocked(ui->expSlider, value);
    moveBlocked(panel->ui->exposureSlider, value);
    control->setExposure(value);
    ui->expValue->setText(QString::number(value));
}

void CameraControls::updateShutterValue()
{
    const int position = ui->shutterSlider->value();
    for (QLabel *label : {ui->shutterValue, panel->ui->shutterValue}) {
        if (isM48())
            label->setText(QString::number(position));
        else
            setLabelFromList(label, shutterLabels(cameraType), ui->shutterSlider->maximum() - position);
    }
}

void CameraControls::updateIrisValue()
{
    const int position = ui->irisSlider->value();
    for (QLabel *label : {ui->irisValue, panel->ui->irisValue}) {
        // Type 9 positions run from 12 to 33 and are shown as 1 to 22.
        if (isM48())
            label->setText(QString::number(position - 11));
        else
            setLabelFromList(label, irisLabels(cameraType), position - 1);
    }
}

void CameraControls::updateGainValue()
{
    // Position 1 is 0 dB and each further one adds 3 dB: position 12 is 33 dB, and 9, the top of
    // type 9, is 24 dB.
    ui->gainValue->setText(QString::number(3 * ui->gainSlider->value() - 3) + QStringLiteral("dB"));
}

void CameraControls::changeShutterValue(int value)
{
    log(QStringLiteral("CameraControls::changeShutterValue %1").arg(ui->shutterSlider->minimum()), "CameraControls",
        __LINE__);
    const QSignalBlocker dialogBlocker(ui->shutterSlider);
    const QSignalBlocker panelBlocker(panel->ui->shutterSlider);
    ui->shutterSlider->setValue(value);
    panel->ui->shutterSlider->setValue(value);
    // With a maximum of 21, slider position 21 is sent as step 0 (1/1) and position 0 as step 21
    // (1/10000). Type 9 takes the position unchanged.
    control->setShutter(isM48() ? value : ui->shutterSlider->maximum() - value);
    updateShutterValue();
}

// Slot of both iris sliders. They are moved blocked, so one change passes the iris on once.
void CameraControls::changeIrisValue(int value)
{
    CC_LOG("CameraControls::changeIrisValue");
    control->setIris(value);
    moveBlocked(ui->irisSlider, value);
    moveBlocked(panel->ui->irisSlider, value);
    updateIrisValue();
}

void CameraControls::changeGainValue(int value)
{
    CC_LOG("CameraControls::changeGainValue");
    control->setGain(value);
    moveBlocked(ui->gainSlider, value);
    updateGainValue();
}

void CameraControls::changeClarity(int value)
{
    control->setClarity(value);
    ui->clarityValue->setText(QString::number(value));
}

// One position along the dialog slider; its notification sends it, the twin follows blocked.
void CameraControls::stepSlider(QAbstractSlider *dialogSlider, QAbstractSlider *panelTwin, int direction)
{
    const int position = dialogSlider->value() + direction;
    // At either end the step is dropped, so no command is sent.
    if (position < dialogSlider->minimum() || position > dialogSlider->maximum())
        return;
    dialogSlider->setValue(position);
    if (panelTwin)
        moveBlocked(panelTwin, position);
}

void CameraControls::incrExpValue() { stepSlider(ui->expSlider, panel->ui->exposureSlider, +1); }
void CameraControls::decrExpValue() { stepSlider(ui->expSlider, panel->ui->exposureSlider, -1); }
void CameraControls::incrShutterValue() { stepSlider(ui->shutterSlider, panel->ui->shutterSlider, +1); }
void CameraControls::decrShutterValue() { stepSlider(ui->shutterSlider, panel->ui->shutterSlider, -1); }
void CameraControls::incrIrisValue() { stepSlider(ui->irisSlider, panel->ui->irisSlider, +1); }
void CameraControls::decrIrisValue() { stepSlider(ui->irisSlider, panel->ui->irisSlider, -1); }
void CameraControls::incrGainValue() { stepSlider(ui->gainSlider, nullptr, +1); }
void CameraControls::decrGainValue() { stepSlider(ui->gainSlider, nullptr, -1); }
void CameraControls::incrClarity() { stepSlider(ui->claritySlider, nullptr, +1); }
void CameraControls::decrClarity() { stepSlider(ui->claritySlider, nullptr, -1); }

// A camera reading moves the dialog slider unblocked, so the change slot sends it back
// once; outside the range both go to the minimum. A failed reading moves nothing.
void CameraControls::applyReading(QAbstractSlider *dialogSlider, QAbstractSlider *panelTwin, int position)
{
    if (position < dialogSlider->minimum() || position > dialogSlider->maximum())
        position = dialogSlider->minimum();
    dialogSlider->setValue(position);
    // With the slots connected the pair has usually moved already. During set-up, before they are
    // connected, this line is what moves it.
    if (panelTwin)
        panelTwin->setValue(position);
}

void CameraControls::getExpValue()
{
    bool read = false;
    const int value = control->getExposure(&read);
    if (!read)
        return;
    applyReading(ui->expSlider, panel->ui->exposureSlider, value);
    // Written here as well, because a slider that did not move, or whose slot is not connected
    // yet, leaves the text as it was.
    ui->expValue->setText(QString::number(ui->expSlider->value()));
}

void CameraControls::getShutterValue()
{
    bool read = false;
    const int value = control->getShutter(&read);
    if (!read)
        return;
    // Undoes the reversal in changeShutterValue: with a maximum of 21, step 5 is shown at position
    // 16.
    applyReading(ui->shutterSlider, panel->ui->shutterSlider,
                 isM48() ? value : ui->shutterSlider->maximum() - value);
    updateShutterValue();
}

void CameraControls::getIris()
{
    CC_LOG("CameraControls::getIris");
    bool read = false;
    const int value = control->getIris(&read);
    if (!read)
        return;
    applyReading(ui->irisSlider, panel->ui->irisSlider, value);
    updateIrisValue();
}

void CameraControls::getGainValue()
{
    CC_LOG("CameraControls::getGainValue");
    bool read = false;
    const int value = control->getGain(&read);
    if (!read)
        return;
    applyReading(ui->gainSlider, nullptr, value);
    updateGainValue();
}

void CameraControls::changeWBMode()
{
    CC_LOG("CameraControls::changeWBMode");
    // 1 is warm, 2 cold, 3 one-push. saveSettings stores the same numbers and readSettings turns
    // them back into buttons, so the three places have to agree.
    const int mode = ui->warm->isChecked() ? 1 : ui->cold->isChecked() ? 2 : 3;
    control->setWBMode(mode);
}

// --- contrast, flips, video adjustment, reset, help ----------------------------------------

void CameraControls::updateContrastValue(int)
{
    CC_LOG("CameraControls::updateContrastValue");
    const int position = ui->contrastSlider->value();
    ui->contrastValue->setText(contrastText(position));
    emit contrastChanged(position);
}

// True floor and ceiling: from -95 up is -80, not the -60 a truncating division gives.
void CameraControls::incrContrast()
{
    // Goes to the next higher multiple of 20: from 110, 130 / 20 is floored to 6 and gives 120;
    // from 120 it gives 140.
    ui->contrastSlider->setValue(floorDiv(ui->contrastSlider->value() + 20, 20) * 20);
}

void CameraControls::decrContrast()
{
    // The mirror image: from 110, 90 / 20 is rounded up to 5 and gives 100; from 120 it also gives
    // 100.
    ui->contrastSlider->setValue(ceilDiv(ui->contrastSlider->value() - 20, 20) * 20);
}

void CameraControls::setHFlip(int state)
{
    emit updateHFlip(state);
}

void CameraControls::setVFlip(int state)
{
    emit updateVFlip(state);
}

void CameraControls::veridanHelpClicked()
{
    CC_LOG("CameraControls::veridanHelpClicked");
    emit helpClicked();
}

void CameraControls::updateVideoAdjustment()
{
    CC_LOG("CameraControls::updateVideoAdjustment");
    const auto store = mainStore();
    ui->contrastSlider->setValue(store->value(QStringLiteral("Veridan/adjustmentVideo/contrast"), 0).toInt());
    // Set directly, since a slider that already had the stored value, or is not connected yet,
    // updates no text.
    ui->contrastValue->setText(contrastText(ui->contrastSlider->value()));
    const QString horizontalKey = QStringLiteral("Veridan/flipVideo/flipHorizontal");
    // On these types the horizontal flip is forced on and replaces the stored choice; on the
    // others the stored choice is shown, off when there is none.
    if (isHLZCamera(cameraType)) {
        ui->flipHorizontal->setChecked(true);
        store->setValue(horizontalKey, true);
    } else {
        ui->flipHorizontal->setChecked(store->value(horizontalKey, false).toBool());
    }
    ui->flipVertical->setChecked(store->value(QStringLiteral("Veridan/flipVideo/flipVertical"), false).toBool());
}

void CameraControls::resetCamera()
{
    CC_LOG("CameraControls::resetCamera");
    changeAutoFocus(1);
    ui->warm->setChecked(true);
    // Called directly because setChecked emits no clicked signal, and that is the signal this slot
    // is connected to.
    changeWBMode();
    changeAutoBrightness(1);
    ui->expSlider->setValue(0);
    getZoomValue();
    readCameraValues();
    resolutionChanged = false;
}

// Never consumes an event: every one also reaches its target.
bool CameraControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == panel->focusSlider || watched == focusSlider) {
        // A positive delta means the wheel turned away from the user and raises the focus. A
        // purely sideways scroll gives 0 and changes nothing.
        if (event->type() == QEvent::Wheel && focusSlider->isEnabled()) {
            const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
            if (delta > 0)
                incrFocusValue();
            else if (delta < 0)
                decrFocusValue();
        }
        return false;
    }
    if (watched == ui->zoomValue || watched == panel->ui->zoomValue) {
        auto *box = static_cast<QDoubleSpinBox *>(watched);
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // The zoom follows on Return or Enter, not on each digit: on the way to 15 the box
            // would otherwise zoom to 1x first.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                zoomTextChanged(box);
        } else if (event->type() == QEvent::FocusIn) {
            // Delayed because the mouse press that gives the box its focus also places the cursor,
            // which would undo the selection. With the box as context, the timer does not fire
            // once the box is gone.
            QTimer::singleShot(100, box, [box]() { box->selectAll(); });
        }
        return false;
    }
    auto *slider = qobject_cast<QAbstractSlider *>(watched);
    if (event->type() == QEvent::MouseButtonPress && slider) {
        // One clock serves all sliders, as only one is pressed at a time; the release below
        // measures the time against it.
        sliderClickClock.restart();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (slider && sliderClickClock.isValid() && sliderClickClock.elapsed() < sliderClickMs)
            panel->jumpSliderToClick(slider, static_cast<QMouseEvent *>(event));
        // A release on any of these watched objects counts as a change by hand, after which the
        // settings may no longer be those of the marked preset.
        uncheckPresetButtons();
    }
    return false;
}

// --- presets -----------------------------------------------------------------------------

namespace {

constexpr int savedTextMs = 1000;

QString presetGroupOf(double number)
{
    // Printed without decimals, because the preset box delivers a double: 3.0 becomes Preset3.
    return QStringLiteral("Preset") + QString::number(number, 'f', 0);
}

} // namespace

// A new store for each call, owned by the caller. The callers return early on an empty
// modelFamily, since there is no store to name then.
std::unique_ptr<QSettings> CameraControls::modelStore() const
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(modelFamily));
}

// Writes the present controls into the group of the chosen preset and replaces what was saved
// there.
void CameraControls::saveSettings()
{
    CC_LOG("CameraControls::saveSettings");
    if (modelFamily.isEmpty())
        return;
    {
        // The block ends the store's life before updateNames runs, so the new name has been handed
        // to the settings by then.
        const auto store = modelStore();
        store->beginGroup(QStringLiteral("Presets"));
        store->beginGroup(presetGroupOf(ui->presetBox->value()));
        store->setValue(QStringLiteral("Zoom"), panel->ui->zoomSlider->value());
        store->setValue(QStringLiteral("Focus"), panel->focusSlider->value());
        // Has to be written with every preset: readSettings takes a preset without this key as one
        // that was never saved.
        store->setValue(QStringLiteral("AF"), panel->ui->autoFocus->value());
        store->setValue(QStringLiteral("PresetName"), ui->preset_name->text());
        store->setValue(QStringLiteral("WB"), ui->warm->isChecked() ? 1 : ui->cold->isChecked() ? 2 : 3);
        // Only the values of the active mode are written. Those of the other mode may remain from
        // an earlier save, but readSettings goes by AB and does not read them.
        if (ui->autoBrightness->value() == 1) {
            store->setValue(QStringLiteral("AB"), true);
            store->setValue(QStringLiteral("Exp."), ui->expSlider->value());
        } else {
            store->setValue(QStringLiteral("AB"), false);
            store->setValue(QStringLiteral("Gain"), ui->gainSlider->value());
            store->setValue(QStringLiteral("Shutter"), ui->shutterSlider->value());
            store->setValue(QStringLiteral("Iris"), ui->irisSlider->value());
        }
        store->setValue(QStringLiteral("ICR"), ui->flip_NIR->isChecked());
        store->endGroup();
        store->endGroup();
    }
    ui->saved_text->show();
    QTimer::singleShot(savedTextMs, this, &CameraControls::hideSavedPresetText);
    presets->updateNames(modelFamily);
}

// The mode switches come first: they set defaults that the stored values then replace.
void CameraControls::readSettings(QString presetName)
{
    CC_LOG("CameraControls::readSettings");
    if (presetName.isNull() || modelFamily.isEmpty())
        return;
    // Holds back the field-of-view computations while lens, zoom and the rest change one by one.
    // Each way out below has to clear it; for an unsaved preset applyDefaultPreset does so.
    busy = true;
    const auto store = modelStore();
    store->beginGroup(QStringLiteral("Presets"));
    if (!store->contains(presetName + QStringLiteral("/AF"))) {
        store->endGroup();
        applyDefaultPreset();
        return;
    }
    store->beginGroup(presetName);
    const int zoom = store->value(QStringLiteral("Zoom")).toInt();
    mainStore()->setValue(QStringLiteral("Camera Zoom"), zoom);
    // A missing value reads as 0 and, like everything except 1 and 2, selects one-push.
    const int whiteBalance = store->value(QStringLiteral("WB")).toInt();
    QAbstractButton *const balance = whiteBalance == 1   ? static_cast<QAbstractButton *>(ui->warm)
                                     : whiteBalance == 2 ? static_cast<QAbstractButton *>(ui->cold)
                                                         : static_cast<QAbstractButton *>(ui->onePush);
    balance->setChecked(true);
    changeWBMode();
    if (store->value(QStringLiteral("AB")).toBool()) {
        changeAutoBrightness(1);
        ui->expSlider->setValue(store->value(QStringLiteral("Exp.")).toInt());
    } else {
        changeAutoBrightness(0);
        ui->gainSlider->setValue(store->value(QStringLiteral("Gain")).toInt());
        ui->shutterSlider->setValue(store->value(QStringLiteral("Shutter")).toInt());
        ui->irisSlider->setValue(store->value(QStringLiteral("Iris")).toInt());
    }
    changeAutoFocus(store->value(QStringLiteral("AF")).toBool() ? 1 : 0);
    changeFocusValue(store->value(QStringLiteral("Focus")).toInt());
    // Reapplies the current lens, and with it the smallest zoom and the lens's default working
    // distance, before the stored zoom is set.
    changeLens(ui->LensBox->currentIndex());
    ui->flip_NIR->setChecked(store->value(QStringLiteral("ICR")).toBool());
    panel->ui->zoomSlider->setValue(zoom);
    ui->zoomSlider->setValue(zoom);
    // Sent explicitly, as sliders already at this zoom report nothing. The value comes from the
    // slider, which has held it to its range: a stored 10 under a minimum of 20 is sent as 20.
    control->setZoom(panel->ui->zoomSlider->value());
    const double factor = zoomFactorOf(zoom);
    panel->ui->zoomValue->setValue(factor);
    ui->zoomValue->setValue(factor);
    store->endGroup();
    store->endGroup();
    // Must be cleared before the next line, because readCameraValues returns at once while it is
    // set.
    busy = false;
    readCameraValues();
}

// Stands in for a preset that was never saved. readSettings calls it with busy set, and it clears
// the flag itself.
void CameraControls::applyDefaultPreset()
{
    changeAutoFocus(1);
    QSlider *zoomSlider = panel->ui->zoomSlider;
    // Half the largest position, rounded down: 150, that is 15x, with a maximum of 300; on type 9
    // position 17, that is 3.2x.
    zoomSlider->setValue(zoomSlider->maximum() / 2);
    const int zoom = zoomSlider->value();
    mainStore()->setValue(QStringLiteral("Camera Zoom"), zoom);
    ui->warm->setChecked(true);
    changeWBMode();
    changeAutoBrightness(0);
    ui->gainSlider->setValue(2);
    // Whole-number halves again: a shutter maximum of 21 gives 10, and an iris maximum of 13 gives
    // 6 in the next line.
    ui->shutterSlider->setValue(ui->shutterSlider->maximum() / 2);
    ui->irisSlider->setValue(ui->irisSlider->maximum() / 2);
    busy = false;
    control->setZoom(zoom);
    readCameraValues();
}

void CameraControls::changePresetVisibility(int value)
{
    CC_LOG("CameraControls::changePresetVisibility");
    // The toggle's object name, such as Preset3check, is the key in the store. A direct call has
    // no sender and is ignored.
    const QObject *toggle = sender();
    if (!toggle || modelFamily.isEmpty())
        return;
    modelStore()->setValue(toggle->objectName(), value);
    applyPresetVisibility();
}

void CameraControls::applyPresetVisibility()
{
    CC_LOG("CameraControls::applyPresetVisibility");
    if (modelFamily.isEmpty())
        return;
    const auto store = modelStore();
    const QVector<ZaruzaveButtons *> &buttons = presets->presetButtons();
    for (int n = 1; n <= presets->presetCount(); ++n) {
        // A preset with nothing stored counts as hidden.
        const bool shown = store->value(QStringLiteral("Preset%1check").arg(n), 0).toBool();
        buttons.at(n - 1)->setVisible(shown);
        // value() gives null for an index beyond the list, so more buttons than toggles do no
        // harm. The toggle is moved blocked, because its slot writes the store and calls this
        // method again.
        if (QSlider *toggle = presetToggles.value(n - 1))
            moveBlocked(toggle, shown ? 1 : 0);
    }
}

void CameraControls::updatePresetName(double preset)
{
    CC_LOG("CameraControls::updatePresetName");
    if (modelFamily.isEmpty())
        return;
    const auto store = modelStore();
    const QString group = presetGroupOf(preset);
    // A preset without a saved name is shown under its group name, for example Preset4.
    ui->preset_name->setText(store->value(QStringLiteral("Presets/") + group + QStringLiteral("/PresetName"), group)
                                 .toString());
}

// --- automated focus stacking ------------------------------------------------------------

namespace {

constexpr int focusStackingStepMs = 600;
constexpr int focusStackingFinishMs = 500;

// Number of focus steps by stored quality: 0 is the finest and also the choice when nothing is
// stored, and an unknown value counts as 2.
int stackingStepsFor(int quality)
{
    switch (quality) {
    case 0: return 22;
    case 1: return 16;
    case 2: return 10;
    case 3: return 6;
    default: return 10;
    }
}

} // namespace

// Every step stays at or above the slider's minimum: the drivers refuse positions below
// it unsent, which would repeat a picture at one focus.
int CameraControls::focusBelow(int step) const
{
    return std::max(focusSlider->value() - step, focusSlider->minimum());
}

// Works out the step, takes the first picture at the present focus and moves on; the timer then
// runs autoFocusStacking for the rest. The focus moves downwards from where it stands.
void CameraControls::startAutomatedFocusStacking()
{
    CC_LOG("CameraControls::startAutomatedFocusStacking");
    ++stackingSeries;
    imageCounter = 0;
    stopRequested = false;
    restoreAutoFocus = false;
    // Auto focus would work against the steps, so it is turned off while the focus it found is
    // kept, and the flag has it turned on again at the end.
    if (ui->autoFocus->value() == 1) {
        changeAutoFocusWithoutChangingCurrentValue(0);
        restoreAutoFocus = true;
    }
    const int focus = focusSlider->value();
    savedFocus = focus;
    imageCount = stackingStepsFor(mainStore()->value(QStringLiteral("FSimageQuality"), 0).toInt());
    if (isM48()) {
        const int nearest = focusSlider->minimum();
        // The way down to the slider's minimum is divided by the number of steps and rounded up:
        // from 373 with 10 steps, 180 / 10 = 18.
        focusStep = ceilDiv(focus - nearest, imageCount);
        if (focusStep < 1) {
            // Already at the minimum there is nothing to divide, so the series starts from 373
            // instead. The slider is unblocked, so its slot moves the camera too.
            focusSlider->setValue(373);
            focusStep = (focusSlider->value() - nearest) / imageCount;
        }
    } else {
        logDepthOfField(focus);
        // First choice is the way down to the default focus. At or below the default, half as many
        // steps cover the way to 0: from 5000 with 10 steps, 5 steps of 1000.
        focusStep = ceilDiv(focus - defaultFocus, imageCount);
        if (focusStep < 1) {
            imageCount /= 2;
            focusStep = ceilDiv(focus, imageCount);
        }
        if (focusStep < 1) {
            // Reached with the focus at 0. The count has been halved by now, so 10 steps have
            // become 5 of 2000 each.
            focusSlider->setValue(10000);
            focusStep = focusSlider->value() / imageCount;
        }
    }
    // Started before the first picture and the first move. Each tick thus photographs the focus
    // set one interval earlier, which gives the lens that long to arrive.
    focusStackingTimer->start(focusStackingStepMs);
    emit grabAFSImage();
    changeFocusValue(focusBelow(focusStep));
}

// The figures go to the log only; step and count do not depend on them. With no extra lens, a
// distance of 228 gives 23342 at 1x and 11671 at 2x.
void CameraControls::logDepthOfField(int focus)
{
    const double w = int(ui->WDValue->value());
    const double zoom = ui->zoomSlider->value() / 10.0;
    const int maximumDepth = ui->LensBox->currentIndex() != 0
                                 ? focusSlider->minimum()
                                 : int((0.2231 * w * w - 0.0001023 * w * w * w - 162.6 * w + 50030) / zoom);
    log(QStringLiteral("Current depth--> %1").arg(focus), "CameraControls", __LINE__);
    log(QStringLiteral("Maximum depth--> %1").arg(maximumDepth), "CameraControls", __LINE__);
}

void CameraControls::stopAutomatedFocusStacking()
{
    CC_LOG("CameraControls::stopAutomatedFocusStacking");
    ++stackingSeries;
    // Stops a tick that is already on its way, while the raised series number drops a completion
    // still waiting for its delay.
    stopRequested = true;
    focusStackingTimer->stop();
}

void CameraControls::autoFocusStacking()
{
    CC_LOG("CameraControls::autoFocusStacking");
    if (stopRequested)
        return;
    log(QStringLiteral("CameraControls::autoFocusStacking INFO: Image saved with focus_value: %1")
            .arg(focusSlider->value()),
        "CameraControls", __LINE__);
    emit grabAFSImage();
    changeFocusValue(focusBelow(focusStep));
    // With 10 steps the first ten ticks return here and the eleventh goes on to the end. Together
    // with the picture at the start and the final one below, that makes 13 pictures.
    if (++imageCounter <= imageCount)
        return;
    imageCounter = 0;
    focusStackingTimer->stop();
    log(QStringLiteral("CameraControls::autoFocusStacking INFO: Final Image saved with focus_value: %1")
            .arg(focusSlider->value()),
        "CameraControls", __LINE__);
    emit grabAFSImage();
    // Unblocked, so the slot also sends the camera back to the starting focus. When auto focus is
    // restored, changeAutoFocus then moves it to the default instead.
    focusSlider->setValue(savedFocus);
    if (restoreAutoFocus)
        changeAutoFocus(1);
    // A cancel or a new start in the last half second still means no completion.
    QTimer::singleShot(focusStackingFinishMs, this, [this, series = stackingSeries]() {
        if (series == stackingSeries)
            emit processAutomatedFocusStacking();
    });
}
