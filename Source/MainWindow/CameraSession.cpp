/*
 * Keeps the camera state of the main window: it picks the capture device, makes and ends the
 * capture controller, opens it at a remembered frame size, and drives the serial zoom camera, its
 * lock and the focus stack. createController() has to come before openCamera(), which returns an
 * invalid size without a controller. The main store carries the device name and the frame size
 * from one start to the next. Serial requests pass through serialRequest(), so one does not run
 * inside another. A stacking pass lasts from beginAutomatedPass() to endAutomatedPass().
 */
#include "MainWindow/CameraSession.h"

#include "App/CameraLock.h"
#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"
#include "Imaging/FocusStackingEngine.h"
#include "Imaging/ImageEditing.h"
#include "MainWindow/CameraDeviceChoice.h"
#include "Video/VeridanVideoHandler.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QVariant>

#include <exception>

namespace {

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// The M48, the one camera of the framed driver.
constexpr int framedCameraType = 9;

// Dynamic properties that lockWidgets() sets on a control it locks: the first keeps the tool tip,
// and the mere presence of the second marks the control as locked.
const char unlockedToolTip[] = "veridanUnlockedToolTip";
const char lockDisabled[] = "veridanLockDisabled";

} // namespace

CameraSession::CameraSession(QObject *parent, VeridanVideoHandler **slot) : QObject(parent)
{
    // A null slot leaves controllerSlot on ownController, so the session can dereference it
    // without a test. A slot handed in has to outlive the session, because the destructor still
    // reads and clears it.
    if (slot)
        controllerSlot = slot;
    controllerMaker = [] { return new VeridanVideoHandler; };
    controlsMaker = [](QAbstractButton *button) { return new CameraControls(button); };
}

CameraSession::~CameraSession()
{
    delete cameraControls;
    cameraControls = nullptr;
    // The slot is cleared before the threads stop, so code that asks controller() during the stop
    // gets null and not an object about to be deleted.
    if (VeridanVideoHandler *going = *controllerSlot) {
        *controllerSlot = nullptr;
        going->stopCameraThread();
        delete going;
    }
}

// ---------------------------------------------------------------- capture devices

const QStringList &CameraSession::listDevices()
{
    // Device indexes count into this list, so an index taken before a new listing may mean another
    // device afterwards.
    deviceNames = CameraDeviceChoice::listDeviceNames();
    return deviceNames;
}

ProductCategory CameraSession::category(const QString &module) const
{
    return VeridanCameraPreferences::loadProductCategory(deviceNames, module);
}

int CameraSession::storedDeviceIndex() const
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // startChoice() treats the two misses differently: -1 can lead to a question for the user,
    // while -2 quietly leaves the category's device in place.
    if (!store->contains(QStringLiteral("deviceName")))
        return -2;
    return deviceNames.indexOf(store->value(QStringLiteral("deviceName")).toString());
}

int CameraSession::pickDevice(const QString &picked)
{
    const int index = CameraDeviceChoice::pickedDeviceIndex(deviceNames, picked);
    if (index >= 0) {
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        // The listed name is stored, not the text that was picked, because storedDeviceIndex()
        // later looks for an exact match in the list.
        store->setValue(QStringLiteral("deviceName"), deviceNames.at(index));
    }
    return index;
}

CameraSession::StartChoice CameraSession::startChoice(const QString &module, bool preferStored)
{
    // The listing comes first because both the category and the stored index are worked out from
    // deviceNames.
    listDevices();
    StartChoice choice;
    choice.category = category(module);
    log(QStringLiteral("category %1 %2").arg(choice.category.code).arg(choice.category.name),
        "CameraSession::startChoice", __LINE__);
    choice.deviceIndex = CameraDeviceChoice::usableDeviceIndex(choice.category.index);
    if (!preferStored)
        return choice;
    // With devices A and B attached and B stored, stored is 1 and replaces the category's index.
    // With an unplugged C stored it is -1, the category's index stays, and the category code
    // decides whether the user is asked.
    const int stored = storedDeviceIndex();
    if (stored >= 0) {
        choice.deviceIndex = stored;
        choice.stored = true;
    } else if (stored == -1 && choice.category.code == 16) {
        choice.askUser = true;
    }
    return choice;
}

bool CameraSession::markCategoryInitiated(const QString &categoryName)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(categoryName);
    const bool first = !store->contains(QStringLiteral("initiated"));
    if (first)
        store->setValue(QStringLiteral("initiated"), true);
    store->endGroup();
    // Writes the mark out at once instead of leaving that to the end of the store object.
    store->sync();
    return first;
}

// ---------------------------------------------------------------- capture controller

VeridanVideoHandler *CameraSession::createController(int deviceIndex)
{
    *controllerSlot = controllerMaker();
    // releaseController() leaves this flag set, so it does not tell whether a controller exists
    // now; controller() does.
    controllerMade = true;
    // Asked once per start: the sizes the device's node lists.
    listedFrameSizes = CameraDeviceChoice::deviceFrameSizes(deviceIndex);
    return *controllerSlot;
}

VeridanVideoHandler *CameraSession::releaseController(bool threadsStopped)
{
    // The slot becomes null at once, while the object lives on until the event loop deletes it.
    // The returned pointer is good until then, for instance to connect to destroyed().
    VeridanVideoHandler *going = *controllerSlot;
    if (!going)
        return nullptr;
    if (!threadsStopped)
        going->stopCameraThread();
    *controllerSlot = nullptr;
    going->deleteLater();
    return going;
}

QSize CameraSession::openCamera(int deviceIndex)
{
    if (!controller())
        return QSize();
    // Closed before the camera opens: the opening writes the store.
    QString storedDevice;
    int storedWidth = 0;
    int storedHeight = 0;
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->beginGroup(QStringLiteral("Device"));
        storedDevice = store->value(QStringLiteral("Device Name")).toString();
        storedWidth = store->value(QStringLiteral("Frame_Width"), 0).toInt();
        storedHeight = store->value(QStringLiteral("Frame_Height"), 0).toInt();
    }
    const QString name = nameOfDevice(deviceIndex);
    // A stored size counts only under this device's own name. Missing values read as 0, so asking
    // for at least 1 on both sides also covers a store without a size.
    if (!name.isEmpty() && storedDevice == name && storedHeight >= 1 && storedWidth >= 1)
        controller()->initCamera(deviceIndex, storedWidth, storedHeight);
    else
        controller()->initCamera(deviceIndex);
    // Read back from the controller, because the device may open at another size than the one it
    // was given.
    QSize opened(controller()->getFrameWidth(), controller()->getFrameHeight());

    // Without a pending expectResolution() no particular size was asked for, so the size that
    // opened is accepted as it is.
    if (!requestedResolution.isValid())
        return opened;
    const QSize asked = requestedResolution;
    const QSize before = previousResolution;
    // Cleared before the comparison, so one choice is checked once and a later ordinary restart is
    // not measured against it.
    requestedResolution = QSize();
    if (opened == asked)
        return opened;
    log(QStringLiteral("the device refused %1x%2").arg(asked.width()).arg(asked.height()),
        "CameraSession::openCamera", __LINE__);
    // If 1920x1080 was asked, 1280x720 was live before and 640x480 opened, the store goes back to
    // 1280x720 and the camera opens again at that size. If it already opened at 1280x720, the
    // second opening is skipped.
    if (before.isValid() && opened != before) {
        {
            const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
            store->beginGroup(QStringLiteral("Device"));
            store->setValue(QStringLiteral("Frame_Width"), before.width());
            store->setValue(QStringLiteral("Frame_Height"), before.height());
        }
        controller()->initCamera(deviceIndex, before.width(), before.height());
        opened = QSize(controller()->getFrameWidth(), controller()->getFrameHeight());
    }
    // Sent last, so opened is the size read after a possible second opening, which is the one live
    // video goes on with.
    emit resolutionRefused(asked, opened);
    return opened;
}

// ---------------------------------------------------------------- frame size

bool CameraSession::listsSeveralFrameSizes() const
{
    return CameraDeviceChoice::listsSeveralSizes(listedFrameSizes);
}

QVector<bool> CameraSession::listedChoices() const
{
    return listsSeveralFrameSizes() ? CameraDeviceChoice::listedChoices(listedFrameSizes) : QVector<bool>();
}

bool CameraSession::resolutionSelectable(const QString &deviceName) const
{
    // One sign is enough: the controller's own answer, a device name of either kind, or several
    // listed sizes. Only the first needs a controller, and it is skipped when there is none.
    return (controller() && controller()->hasSelectableResolution()) || isUsbCameraName(deviceName)
           || isScopeCameraName(deviceName) || listsSeveralFrameSizes();
}

bool CameraSession::storeResolution(const QString &deviceName, int width, int height)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    const bool change = CameraDeviceChoice::resolutionChangeNeeded(store->value(QStringLiteral("Frame_Width")), width);
    if (change) {
        // The name is written along with the size because openCamera() uses the size only when the
        // stored name matches the device.
        store->setValue(QStringLiteral("Device Name"), deviceName);
        store->setValue(QStringLiteral("Frame_Width"), width);
        store->setValue(QStringLiteral("Frame_Height"), height);
    }
    store->endGroup();
    // Written out before the return, since true makes the caller restart the camera and
    // openCamera() then reads these values through a store of its own.
    store->sync();
    return change;
}

void CameraSession::expectResolution(const QSize &asked, const QSize &before)
{
    // Has to be set before the restart it belongs to. An invalid before leaves openCamera()
    // nothing to go back to, so a refused size is then reported without a second opening.
    requestedResolution = asked;
    previousResolution = before;
}

// ---------------------------------------------------------------- serial zoom camera

CameraControls *CameraSession::createCameraControls(QAbstractButton *lensCorrectionButton)
{
    // The former pointer is overwritten without a deletion, so an existing control has to go
    // through dropCameraControls() first.
    cameraControls = controlsMaker(lensCorrectionButton);
    return cameraControls;
}

// Every connection is cut first, so a queued signal never reaches a deleted control.
void CameraSession::dropCameraControls(QObject *receiver)
{
    if (!cameraControls)
        return;
    CameraControls *control = cameraControls;
    // Cleared before the connections are cut, so the methods here already treat the camera as gone
    // while the object still exists.
    cameraControls = nullptr;
    if (receiver) {
        QObject::disconnect(control, &CameraControls::setAutoCalibration, receiver, nullptr);
        QObject::disconnect(control, &CameraControls::cameraSignalFailure, receiver, nullptr);
        QObject::disconnect(control, &CameraControls::changeCameraSettings, receiver, nullptr);
        QObject::disconnect(control, nullptr, receiver, nullptr);
    }
    QObject::disconnect(control, nullptr, control, nullptr);
    // The control stays alive until the event loop runs again, so this may be called from a slot
    // that one of its own signals has started.
    control->deleteLater();
}

void CameraSession::serialRequest(SerialRequest request, const std::function<void(SerialRequest)> &run)
{
    // If Disconnect and then DisconnectAll arrive while Connect is running, each overwrites
    // queuedRequest and returns with nothing done yet. When Connect ends, DisconnectAll alone
    // runs.
    if (requestRunning) {
        queuedRequest = request;
        log(QStringLiteral("request %1 deferred").arg(int(request)), "CameraSession::serialRequest", __LINE__);
        return;
    }
    // The run function of the first caller also serves the deferred requests, so it has to handle
    // each kind. The queue is emptied as it is read, and the loop ends when it holds None.
    for (SerialRequest next = request; next != SerialRequest::None;) {
        requestRunning = true;
        run(next);
        requestRunning = false;
        next = queuedRequest;
        queuedRequest = SerialRequest::None;
    }
}

bool CameraSession::serialCameraReady() const
{
    // A control by itself is not enough: the camera settings or the focus stacking must be using
    // it, and it must have found its camera.
    return cameraControls && serialControlInUse() && cameraControls->cameraReady();
}

bool CameraSession::resettingAfterResolutionChange() const
{
    return cameraControls && cameraControls->resolutionChanged;
}

void CameraSession::resetAfterResolutionChange()
{
    // The control or its camera may have gone during the wait, so both are tested again at the
    // time of the reset.
    if (cameraControls && cameraControls->cameraReady())
        cameraControls->resetCamera();
}

void CameraSession::scheduleResetAfterResolutionChange()
{
    // With the session as context the timer does not fire into a destroyed object. Two calls start
    // two waits, and resetDue() then comes twice, each time after 9 seconds.
    QTimer::singleShot(resolutionSettleMs, this, &CameraSession::resetDue);
}

bool CameraSession::viscaCameraInUse() const
{
    // Together with framedCameraInUse() this splits a ready camera by its type, so at most one of
    // the two is true and both are false while none is ready.
    return serialCameraReady() && cameraControls->cameraType != framedCameraType;
}

bool CameraSession::framedCameraInUse() const
{
    return serialCameraReady() && cameraControls->cameraType == framedCameraType;
}

// The switches of the camera dialog then keep the user's choice.
void CameraSession::fillPresetBarOnFirstConnection()
{
    if (!cameraControls || !cameraControls->cameraReady() || cameraControls->modelFamily.isEmpty())
        return;
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(cameraControls->modelFamily));
        // The keys count from 1, so three toggles look for Preset1check to Preset3check. A single
        // stored key, whatever its value, means the presets were switched before and the bar is
        // left alone.
        for (int n = 1; n <= cameraControls->presetToggles.size(); ++n) {
            if (store->contains(QStringLiteral("Preset%1check").arg(n)))
                return;
        }
    }
    // setValue() emits valueChanged() when the value changes, so the slots connected to a toggle
    // run as they do for a switch made by hand.
    for (QSlider *toggle : qAsConst(cameraControls->presetToggles))
        toggle->setValue(1);
}

// ---------------------------------------------------------------- focus stacking

void CameraSession::beginAutomatedPass()
{
    // Replacing the engine also discards the frames of an earlier pass.
    stackingEngine = std::make_unique<FocusStackingEngine>();
    automatedStackingActive = true;
}

void CameraSession::readFrameSaving()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    saveStackingFrames = store->value(QStringLiteral("Save Processed Images in Auto FocusStacking"), false).toBool();
}

bool CameraSession::addStackingFrame(const QImage &frame)
{
    // A frame that arrives after endAutomatedPass() is turned away here, before the engine pointer
    // is used.
    if (!automatedStackingActive || !stackingEngine || frame.isNull())
        return false;
    // The engine reads blue, green, red (and drops a fourth channel): an R,G,B view would
    // swap red and blue. A 32-bit frame already lies as B,G,R,A, so the engine gets a view
    // of its bits and converts once; other layouts become B,G,R first.
    const bool bgra = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32;
    // An exception costs this one frame: it is logged and reported as false, and the pass stays
    // open for the next one.
    try {
        stackingEngine->addImage(bgra ? ImageEditing::QImage2Mat(frame, false)
                                      : ImageEditing::QImage2Mat(frame.convertToFormat(QImage::Format_RGB888), true));
    } catch (const std::exception &error) {
        log(QStringLiteral("frame not stacked: ") + QString::fromLocal8Bit(error.what()),
            "CameraSession::addStackingFrame", __LINE__);
        return false;
    }
    return true;
}

bool CameraSession::stackHasResult() const
{
    return stackingEngine && !stackingEngine->stacked.empty() && stackingEngine->fusedCount >= 1;
}

QImage CameraSession::stackedPicture(bool sharpen)
{
    if (!stackHasResult())
        return QImage();
    // Only switched on here: a later call with false does not switch it off again for the same
    // engine.
    if (sharpen)
        stackingEngine->sharpen = true;
    try {
        // A picture of its own: the engine's matrix goes with the engine.
        return ImageEditing::Mat2QImage(stackingEngine->result());
    } catch (const std::exception &error) {
        log(QStringLiteral("no stacked result: ") + QString::fromLocal8Bit(error.what()),
            "CameraSession::stackedPicture", __LINE__);
        return QImage();
    }
}

void CameraSession::endAutomatedPass()
{
    automatedStackingActive = false;
    saveStackingFrames = false;
    // The stack goes with the engine, so stackedPicture() has to be called before the pass ends.
    stackingEngine.reset();
}

// ---------------------------------------------------------------- camera-controls lock

bool CameraSession::lockClosed()
{
    return CameraLock::isLockOn();
}

void CameraSession::applyLock()
{
    if (!cameraControls)
        return;
    const bool locked = lockClosed();
    lockWidgets(cameraControls->panel, locked);
    lockWidgets(cameraControls->presets, locked);
    cameraControls->setZoomControlsLocked(locked);
    // An open lock shows the panel's controls only while one of the two modes uses the camera;
    // otherwise their visibility is left as it is.
    if (locked)
        cameraControls->setPanelControlsVisible(false);
    else if (serialControlInUse())
        cameraControls->setPanelControlsVisible(true);
}

void CameraSession::lockWidgets(QWidget *root, bool locked)
{
    if (!root)
        return;
    const QString lockedText = tr("Locked: the camera controls are protected by a password");
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Buttons, sliders and spin boxes at any depth below root are locked; labels and
        // containers keep their state.
        if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QAbstractSlider *>(control)
            && !qobject_cast<QAbstractSpinBox *>(control))
            continue;
        // The test is whether the property exists, not what it holds: a control that was disabled
        // before stores false and still counts as locked. A repeated call with the same state
        // therefore changes nothing and cannot save the locked text as the original tool tip.
        const bool lockedNow = control->property(lockDisabled).isValid();
        if (locked && !lockedNow) {
            control->setProperty(unlockedToolTip, control->toolTip());
            // Only what was usable before is given back when the lock opens.
            control->setProperty(lockDisabled, !control->testAttribute(Qt::WA_ForceDisabled));
            control->setEnabled(false);
            control->setToolTip(control->toolTip().isEmpty() ? lockedText
                                                             : lockedText + QLatin1Char('\n') + control->toolTip());
        } else if (!locked && lockedNow) {
            control->setToolTip(control->property(unlockedToolTip).toString());
            if (control->property(lockDisabled).toBool())
                control->setEnabled(true);
            // Setting an invalid QVariant removes a dynamic property, so the next lock finds the
            // control unmarked.
            control->setProperty(unlockedToolTip, QVariant());
            control->setProperty(lockDisabled, QVariant());
        }
    }
}

CameraSession::Outcome CameraSession::zoomKey(QKeyEvent *event, bool pressed, bool fineStep)
{
    // A missing camera is tested before the lock, so Locked is returned only when the key would
    // otherwise have worked.
    if (!event || !serialCameraReady())
        return Outcome::Ignored;
    if (lockClosed())
        return Outcome::Locked;
    cameraControls->handleZoomKey(event, pressed, fineStep);
    return Outcome::Done;
}

CameraSession::Outcome CameraSession::toggleAutoFocus()
{
    if (!serialCameraReady())
        return Outcome::Ignored;
    if (lockClosed())
        return Outcome::Locked;
    // The panel's switch: its change reaches the camera and the dialog's twin.
    auto *autoFocus = cameraControls->panel->findChild<QSlider *>(QStringLiteral("autoFocus"));
    if (!autoFocus)
        return Outcome::Ignored;
    // A value of 0 becomes 1, and any other value becomes 0.
    autoFocus->setValue(autoFocus->value() == 0 ? 1 : 0);
    return Outcome::Done;
}

CameraSession::Outcome CameraSession::stepFocus(bool nearer)
{
    // A control is enough here; unlike zoomKey() and toggleAutoFocus() this does not ask whether a
    // mode is on or the camera is ready.
    if (!cameraControls)
        return Outcome::Ignored;
    if (lockClosed())
        return Outcome::Locked;
    cameraControls->changeAutoFocus(0);
    if (nearer)
        cameraControls->incrFocusValue();
    else
        cameraControls->decrFocusValue();
    return Outcome::Done;
}
