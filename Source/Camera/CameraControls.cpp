#include "Camera/CameraControls.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/Control.h"
#include "Camera/CorrectionFactors.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/FieldOfViewTables.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"

#include "Platform/ThreadEndMark.h"
#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>

namespace {

constexpr int startDelayMs = 100;
constexpr int m48Type = 9;

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

#define CC_LOG(text) log(QStringLiteral(text), "CameraControls", __LINE__)

std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// Working distance of a first start and of a stored value that cannot be used.
double defaultWorkingDistance(int cameraType)
{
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
    bool ok = false;
    const double inch = value.toDouble(&ok);
    return ok && std::isfinite(inch) && inch >= 5 && inch <= 125 ? inch : 24;
}

struct ModelRow
{
    int spinMax;
    int zoomMin;
    int zoomMax;
    int pageStep;
    const char *label;  // null: the current camera variant
    QStringList variants;
    bool variantsShown;
    bool resolutionShown;
    const char *resolutionKey;
};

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

CameraControls::CameraControls(QAbstractButton *lensCorrectionButton)
    : CameraControls(lensCorrectionButton, new Control)
{
}

CameraControls::CameraControls(QAbstractButton *lensCorrectionButton, Control *facade)
    : QThread(nullptr), lensCorrectionButton(lensCorrectionButton)
{
    build(facade);
}

void CameraControls::build(Control *facade)
{
    static const float zoomSteps[35] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 35,
                                        40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120};
    std::copy(std::begin(zoomSteps), std::end(zoomSteps), m48ZoomSteps.begin());
    fieldOfViewTables = QVector<double>(FieldOfViewTables::values, FieldOfViewTables::values + FieldOfViewTables::valueCount);
    CC_LOG("CameraControls::CameraControls");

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
    collectPresetToggles();
    ui->saved_text->hide();
    resolutionGroup = new QButtonGroup;
    resolutionGroup->addButton(ui->res1080p, 0);
    resolutionGroup->addButton(ui->res2160p, 1);

    focusStackingTimer = new QTimer;
    control = facade;
    control->setParent(this);
    zoomTimer = new QTimer(this);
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
    abortRequested = true;
    quit();
    wait();
    fovComputation.waitForFinished();
    zoomTimer->stop();
    delete focusSlider;
    delete resolutionGroup;
    delete ui;
    focusStackingTimer->stop();
    delete focusStackingTimer;
    // Deferred: the caller may be inside a signal of one of their buttons.
    dialog->deleteLater();
    presets->deleteLater();
    panel->deleteLater();
    log(QStringLiteral("CameraControls::~CameraControls END"), "CameraControls", __LINE__);
}

QString CameraControls::modelFamilyOf(int cameraType)
{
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
    whiteBalanceGroup.addButton(ui->cold, 0);
    whiteBalanceGroup.addButton(ui->warm, 1);
    whiteBalanceGroup.addButton(ui->onePush, 2);
    Ui::cameracontrols &p = *panel->ui;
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
    try {
        control->checkPorts(&abortRequested);
    } catch (...) {
        log(QStringLiteral("FAILED CHECKING PORTS %1").arg(cameraConnected), "CameraControls::run", __LINE__);
    }
    if (!abortRequested)
        QMetaObject::invokeMethod(this, &CameraControls::finishSetup, Qt::QueuedConnection);
}

void CameraControls::finishSetup()
{
    try {
        imageCounter = 0;
        focusStep = 0;
        connect(focusStackingTimer, &QTimer::timeout, this, &CameraControls::autoFocusStacking, Qt::UniqueConnection);
        cameraConnected = control->cameraFound;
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
        if (isHLZCamera(cameraType)) {
            for (QWidget *widget : {static_cast<QWidget *>(ui->LensBox), static_cast<QWidget *>(ui->lensLabel),
                                    static_cast<QWidget *>(ui->WDValue), static_cast<QWidget *>(ui->WDLabel)})
                widget->setEnabled(false);
        }
        QCoreApplication::processEvents();
        makeConnections();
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
    finalSteps();
}

void CameraControls::setUpModel()
{
    const ModelRow row = modelRow(cameraType);
    Ui::cameracontrols &p = *panel->ui;
    const bool framed = cameraType == m48Type;
    const bool known = cameraType >= 1 && cameraType <= 9;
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
        focus->setRange(framed ? 193 : 0, framed ? 567 : 61440);
        focus->setPageStep(framed ? 10 : 1536);
    }
    if (!row.variants.isEmpty()) {
        for (const QString &variant : row.variants)
            ui->cameraBox->addItem(QIcon(), variant);
        ui->cameraBox->setCurrentIndex(0);
        if (mainStore()->value(QStringLiteral("MaxWorkingDistanceCamera")).toInt() == 1)
            ui->cameraBox->setCurrentIndex(1);
    }
    ui->cameraLabel->setText(row.label ? QString::fromLatin1(row.label) : ui->cameraBox->currentText());
    if (known)
        ui->cameraWidget->setVisible(row.variantsShown);
    ui->frame->setVisible(row.resolutionShown);
    if (row.resolutionKey) {
        const auto store = mainStore();
        const QString key = QString::fromLatin1(row.resolutionKey);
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
        for (QPushButton *button : {ui->incrZoom, ui->decrZoom, p.incrZoom, p.decrZoom})
            button->setAutoRepeat(true);
    }
    const int focusDefault = framed ? defaultFocusM48 : defaultFocus;
    panel->focusSlider->setDefaultValue(focusDefault);
    focusSlider->setDefaultValue(focusDefault);
}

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

void CameraControls::readBack()
{
    getZoomValue();
    getFocusValue();
    bool ok = false;
    const bool autoFocus = control->getAutoFocus(&ok);
    if (ok && autoFocus)
        changeAutoFocus(1);
    const bool autoBright = control->getAutoBright(&ok);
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
    const auto unique = Qt::UniqueConnection;
    Ui::cameracontrols &p = *panel->ui;
    ui->zoomValue->installEventFilter(this);
    p.zoomValue->installEventFilter(this);
    updatePresetName(ui->presetBox->value());

    connect(control, &Control::cameraSignalFailure, this, &CameraControls::cameraSignalFailure, unique);
    connect(p.zoomSlider, &QSlider::valueChanged, ui->zoomSlider, &QSlider::setValue, unique);
    connect(ui->zoomSlider, &QSlider::valueChanged, p.zoomSlider, &QSlider::setValue, unique);
    connect(ui->help, &QPushButton::clicked, this, &CameraControls::veridanHelpClicked, unique);
    connect(p.incrZoom, &QPushButton::pressed, this, &CameraControls::incrZoomValue, unique);
    connect(p.decrZoom, &QPushButton::pressed, this, &CameraControls::decrZoomValue, unique);
    connect(p.incrZoom, &QPushButton::released, this, &CameraControls::stopZoom, Qt::QueuedConnection);
    connect(p.decrZoom, &QPushButton::released, this, &CameraControls::stopZoom, Qt::QueuedConnection);
    connect(ui->flip_NIR, &QCheckBox::stateChanged, this, [this](int state) {
        if (cameraReady())
            control->setICR(state > 0);
    });
    connect(ui->resetLensButton, &QPushButton::clicked, this, [this]() {
        if (!cameraReady() || cameraType == m48Type)
            return;
        control->initializeLens();
        getZoomValue();
    });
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
    double distance = defaultWorkingDistance(cameraType);
    double inch = 24;
    // A type of no known family has no store of its own: it starts from the defaults.
    const std::unique_ptr<QSettings> store(modelFamily.isEmpty() ? nullptr : VeridanCustom::openSettingsStore(modelFamily));
    if (store && store->contains(QStringLiteral("ExtraLensValue")))
        inch = storedScreenSize(store->value(QStringLiteral("screenSize")));
    // The lens below already computes: with the screen size known, no magnification of 0.
    screenSize = inch;
    if (!store) {
        changeLens(0);
    } else if (store->contains(QStringLiteral("ExtraLensValue"))) {
        bool ok = false;
        const double storedDistance = store->value(QStringLiteral("WDValue")).toDouble(&ok);
        if (ok && std::isfinite(storedDistance) && storedDistance >= 10 && storedDistance <= 1250) {
            distance = storedDistance;
        } else {
            log(QStringLiteral("Stored working distance %1 replaced by %2")
                    .arg(store->value(QStringLiteral("WDValue")).toString()).arg(distance),
                "CameraControls::restoreModelSettings", __LINE__);
        }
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
    changeWorkingDistance(distance);
    changeScreenSize(inch);
    QCoreApplication::processEvents();
    if (cameraType == m48Type)
        changeAutoFocus(1);
    emit cameraControlsUpdated();
}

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
    if (visible && VeridanCameraControls::controlsLocked())
        return;
    for (const QPointer<QWidget> &control : qAsConst(panelControls)) {
        if (control)
            control->setVisible(visible);
    }
}

void CameraControls::registerPanelControls(const QList<QWidget *> &controls)
{
    panelControls.clear();
    for (QWidget *control : controls)
        panelControls.append(control);
}

void CameraControls::registerZoomControls(QAbstractSlider *slider, QAbstractButton *zoomIn,
                                          QAbstractButton *zoomOut, QAbstractSpinBox *spinBox)
{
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

QString resolutionKeyOf(int cameraType)
{
    return cameraType == 2 ? QStringLiteral("K50CameraresVal") : QStringLiteral("K70CameraresVal");
}

} // namespace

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
    if (text.contains(QLatin1String("+28")) || text.contains(QLatin1String("+56"))) {
        extraLens = 1;
        if (!hlz && !framed)
            smallestZoom = cameraType == 2 ? 80 : 100;
    } else {
        extraLens = 0;
        const bool strong = text.contains(QLatin1String("+10")) || text.contains(QLatin1String("+5"))
                            || text.contains(QLatin1String("+3"));
        if (strong && !hlz && !framed)
            smallestZoom = 20;
    }
    ui->zoomSlider->setMinimum(smallestZoom);
    panel->ui->zoomSlider->setMinimum(smallestZoom);

    if (!modelFamily.isEmpty()) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(modelFamily));
        store->setValue(QStringLiteral("ExtraLensValue"), lensIndex);
    }
    if (const std::optional<int> offset = lensCodeOffset(cameraType)) {
        lensCode = lensIndex == 0 ? 0 : lensIndex + *offset;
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
    applyLensWorkingDistance();
    fovComputation.waitForFinished();

    Ui::cameracontrols &p = *panel->ui;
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

void CameraControls::changeCamera(int variant)
{
    CC_LOG("CameraControls::changeCamera");
    mainStore()->setValue(QStringLiteral("MaxWorkingDistanceCamera"), variant);
    ui->cameraLabel->setText(ui->cameraBox->currentText());
    const double distance = variant == 0 ? (cameraType == 3 ? 225 : 228) : variant == 1 ? 550 : 1250;
    ui->WDValue->setValue(distance);
    readCameraValues();
}

void CameraControls::changeWorkingDistance(double millimetres)
{
    CC_LOG("CameraControls::changeWorkingDistance");
    if (!modelFamily.isEmpty()) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(modelFamily));
        store->setValue(QStringLiteral("WDValue"), millimetres);
    }
    workingDistance = millimetres;
    {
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
    if (resolutionGroup->checkedId() >= 0)
        mainStore()->setValue(resolutionKeyOf(cameraType), resolutionGroup->checkedId());
}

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
    return (cameraType == 2 || cameraType == 3) && ui->res2160p->isChecked();
}

const QMap<QString, int> *CameraControls::lensWorkingDistanceMap() const
{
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
    if (distances && distances->contains(lens))
        ui->WDValue->setValue(distances->value(lens));
}

void CameraControls::fillLensWorkingDistances()
{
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
    outcome.factor = CorrectionFactors(family).load(inputs.zoomPosition, inputs.lens);
    log(QStringLiteral("CameraControls::checkErrorFunction %1").arg(outcome.factor), "CameraControls", __LINE__);
    outcome.result = computeFov(inputs);
    return outcome;
}

// Members are written, then the signal goes out; only finite, positive widths reach the
// main window, so a zero row or an unusable distance keeps its calibration.
void CameraControls::applyFovOutcome(quint64 sequence, const FovOutcome &outcome)
{
    if (sequence < lastAppliedFovSequence)
        return;
    lastAppliedFovSequence = sequence;
    zoomPosition = outcome.inputs.zoomPosition;
    correctionFactor = outcome.factor;
    fieldOfView = outcome.result ? outcome.result->fieldOfView : 0;
    if (!outcome.result) {
        log(QStringLiteral("No field of view for type %1 at zoom %2").arg(cameraType).arg(outcome.inputs.zoom),
            "CameraControls::readCameraValues", __LINE__);
        return;
    }
    const double corrected = outcome.result->fieldOfView * outcome.factor;
    const double magnification = outcome.result->magnification;
    if (!std::isfinite(corrected) || corrected <= 0 || !std::isfinite(magnification) || magnification <= 0)
        return;
    emit setAutoCalibration(corrected, outcome.result->magnification, outcome.result->presetName);
}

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
    fovComputation.waitForFinished();
    const FovInputs inputs = fovSnapshot();
    if (inputs.busy)
        return;
    const quint64 sequence = ++fovSequence;
    const QString family = modelFamily;
    fovComputation = QtConcurrent::run([this, inputs, family, sequence]() {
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
    const std::less<const double *> before;
    const auto offsetIn = [&](const double *begin, long count) -> std::optional<long> {
        if (!FOV || before(FOV, begin) || !before(FOV, begin + count))
            return std::nullopt;
        return long(FOV - begin);
    };
    std::optional<long> offset = offsetIn(fieldOfViewTables.constData(), fieldOfViewTables.size());
    if (!offset)
        offset = offsetIn(FieldOfViewTables::values, FieldOfViewTables::valueCount);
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
    const QSignalBlocker dialogBlocker(dialogSlider);
    const QSignalBlocker panelBlocker(panelSlider);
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
    const std::optional<FovResult> nominal = computeFov(fovSnapshot());
    if (nominal && !CorrectionFactors::validFactor(measuredFieldOfView / nominal->fieldOfView)) {
        log(QStringLiteral("Correction factor %1 outside 0.1 to 10 not stored")
                .arg(measuredFieldOfView / nominal->fieldOfView),
            "CameraControls::saveErrorFunction", __LINE__);
        return false;
    }
    fieldOfView = readCalibValues();
    if (fieldOfView == 0)
        return false;
    correctionFactor = measuredFieldOfView / fieldOfView;
    CorrectionFactors(modelFamily).save(zoomPosition, ui->LensBox->currentIndex(), correctionFactor);
    readCameraValues();
    return true;
}

void CameraControls::resetErrorFunction()
{
    CC_LOG("CameraControls::resetErrorFunction");
    CorrectionFactors(modelFamily).remove(ui->zoomSlider->value(), ui->LensBox->currentIndex());
    readCameraValues();
}

void CameraControls::resetErrorFunction(int fromPosition, int toPosition)
{
    CC_LOG("CameraControls::resetErrorFunction");
    CorrectionFactors(modelFamily).removeRange(fromPosition, toPosition, ui->LensBox->currentIndex());
}

void CameraControls::resetFactorySettings()
{
    CC_LOG("CameraControls::resetFactorySettings");
    CorrectionFactors(modelFamily).removeGroup();
    readCameraValues();
}

// --- property control, presets and focus stacking: filled by their own work --------------

#define CC_STAND_IN(signature, name)                                                              \
    void CameraControls::signature { log(QStringLiteral("CameraControls::" name), "CameraControls", __LINE__); }

CC_STAND_IN(incrZoomValue(), "incrZoomValue")
CC_STAND_IN(decrZoomValue(), "decrZoomValue")
CC_STAND_IN(stopZoom(), "stopZoom")
CC_STAND_IN(incrFocusValue(), "incrFocusValue")
CC_STAND_IN(decrFocusValue(), "decrFocusValue")
CC_STAND_IN(changeAutoFocus(int), "changeAutoFocus")
CC_STAND_IN(changeAutoFocusWithoutChangingCurrentValue(int), "changeAutoFocusWithoutChangingCurrentValue")
CC_STAND_IN(changeZoomValue(int), "changeZoomValue")
CC_STAND_IN(incrContrast(), "incrContrast")
CC_STAND_IN(decrContrast(), "decrContrast")
CC_STAND_IN(updateContrastValue(int), "updateContrastValue")
CC_STAND_IN(setHFlip(int), "setHFlip")
CC_STAND_IN(setVFlip(int), "setVFlip")
CC_STAND_IN(getBrightnessValues(int), "getBrightnessValues")
CC_STAND_IN(veridanHelpClicked(), "veridanHelpClicked")
CC_STAND_IN(changePresetVisibility(int), "changePresetVisibility")
CC_STAND_IN(autoFocusStacking(), "autoFocusStacking")
CC_STAND_IN(changeZoom(), "changeZoom")
CC_STAND_IN(updateZoom(), "updateZoom")
CC_STAND_IN(changeFocusValue(int), "changeFocusValue")
CC_STAND_IN(changeAutoBrightness(int), "changeAutoBrightness")
CC_STAND_IN(changeWBMode(), "changeWBMode")
CC_STAND_IN(incrGainValue(), "incrGainValue")
CC_STAND_IN(decrGainValue(), "decrGainValue")
CC_STAND_IN(changeGainValue(int), "changeGainValue")
CC_STAND_IN(incrExpValue(), "incrExpValue")
CC_STAND_IN(decrExpValue(), "decrExpValue")
CC_STAND_IN(changeExpValue(int), "changeExpValue")
CC_STAND_IN(incrShutterValue(), "incrShutterValue")
CC_STAND_IN(decrShutterValue(), "decrShutterValue")
CC_STAND_IN(changeShutterValue(int), "changeShutterValue")
CC_STAND_IN(incrClarity(), "incrClarity")
CC_STAND_IN(decrClarity(), "decrClarity")
CC_STAND_IN(changeClarity(int), "changeClarity")
CC_STAND_IN(incrIrisValue(), "incrIrisValue")
CC_STAND_IN(decrIrisValue(), "decrIrisValue")
CC_STAND_IN(changeIrisValue(int), "changeIrisValue")
CC_STAND_IN(saveSettings(), "saveSettings")
CC_STAND_IN(readSettings(QString), "readSettings")
CC_STAND_IN(changeAutoFocus(), "changeAutoFocus")
CC_STAND_IN(updateVideoAdjustment(), "updateVideoAdjustment")
CC_STAND_IN(getFocusValue(), "getFocusValue")
CC_STAND_IN(getIris(), "getIris")
CC_STAND_IN(getGainValue(), "getGainValue")
CC_STAND_IN(getShutterValue(), "getShutterValue")
CC_STAND_IN(getExpValue(), "getExpValue")
CC_STAND_IN(updatePresetName(double), "updatePresetName")
CC_STAND_IN(applyPresetVisibility(), "applyPresetVisibility")

bool CameraControls::eventFilter(QObject *watched, QEvent *event)
{
    return QThread::eventFilter(watched, event);
}
