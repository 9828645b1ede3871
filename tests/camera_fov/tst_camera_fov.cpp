// Field of view and magnification: the computation over the built-in tables for every
// camera type, and the slots of the camera control object that change its inputs, on
// simulated cameras: lens, variant, working distance, screen size, resolution, the
// scheduling on the pool and the order in which results become visible.

#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/FieldOfView.h"
#include "Camera/FieldOfViewTables.h"
#include "Camera/VeridanCameraControls.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "ListedCameraSimulator.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// Checks field-of-view results at two levels. The first tests pass hand-built inputs straight to
// the free function computeFov and compare with fixed numbers or table entries. The later ones
// mostly build ControlsOn, change an input through a widget, slot or field, and read what
// setAutoCalibration emits: field of view, magnification and preset name. Results reach that
// signal either directly inside the call or later from a pool run, so tests call settle() or a
// QTRY macro before counting pool results. Settings files are shared state, deleted around every
// test row. The metatype declaration lets a data column hold FovInputs.
Q_DECLARE_METATYPE(FovInputs)

namespace {

// Zoom is in tenths, so 10 means 1.0x, except for type 9, whose zoom is a step number. One value
// fills both zoom and zoomPosition, and one distance fills both working distance fields; a row
// that needs them to differ overwrites one afterwards.
FovInputs inputs(int type, int zoom, double workingDistance, int lens = 0, int lensCode = 0)
{
    FovInputs in;
    in.cameraType = type;
    in.zoom = zoom;
    in.zoomPosition = zoom;
    in.lens = lens;
    in.lensCount = type == 2 ? 6 : type == 9 ? 5 : 8;
    in.lensCode = lensCode;
    in.workingDistance = workingDistance;
    in.workingDistanceBox = workingDistance;
    return in;
}

// Reads the entry for lens index 0 of the group. The result is dereferenced at once, so the
// position must be one the group has.
double table(FieldOfViewTables::Group group, int position)
{
    return *FieldOfViewTables::atPosition({group, 0}, position);
}

// The tolerance is relative: 267.863 may be off by about 0.0013, but 0.85632 only by about
// 0.000004, so an expected value rounded to 0.8563 would fail.
bool close(double actual, double expected)
{
    return std::fabs(actual - expected) <= 5e-6 * std::fabs(expected);
}

// A camera control object set up on a simulator of the model; the lens toggle is kept
// by the fixture so it outlives the object.
struct ControlsOn
{
    ListedCameraSimulator camera;
    QPushButton toggle;
    // Declared last and so destroyed first, while the simulator and the toggle still exist.
    std::unique_ptr<CameraControls> controls;

    explicit ControlsOn(const QString &model) : camera(model, CameraSimulator::Motion::Fast)
    {
        // Done before the controls get the button, because a button that is not checkable ignores
        // setChecked.
        toggle.setCheckable(true);
        controls = std::make_unique<CameraControls>(&toggle);
        QSignalSpy updated(controls.get(), &CameraControls::cameraControlsUpdated);
        // Runs the event loop until the controls report an update or 10 s have passed; the
        // settle() after it then clears any start-up computation, so a test's spies begin quiet.
        updated.wait(10000);
        settle();
    }
    // Lets every scheduled computation end and its result arrive.
    void settle()
    {
        // Wait first, then process events: the other way round, a result posted by a run still in
        // progress would stay undelivered.
        controls->fovComputation.waitForFinished();
        QCoreApplication::processEvents();
    }
    // Gives -1 when the box has no entry with exactly this text.
    int lensIndex(const QString &text) const { return controls->ui->LensBox->findText(text); }
};

// Deletes the two general stores and the one of each camera type's family, so no test sees
// settings left by another. Each store is opened only to learn its file name; nothing is set in
// it, so closing it has nothing to write back. A missing file or a repeated name does no harm, as
// the result of the removal is ignored.
void removeStores()
{
    QStringList names {QStringLiteral("Veridan"), QStringLiteral("VeridanErrorFunction")};
    for (int type = 1; type <= 9; ++type)
        names << CameraControls::modelFamilyOf(type);
    for (const QString &name : qAsConst(names)) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(name));
        QFile::remove(store->fileName());
    }
}

} // namespace

class CameraFovTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not just each function, so every row
    // starts from default settings.
    void init() { removeStores(); }
    void cleanup() { removeStores(); }

    void computeFov_data();
    void computeFov();
    void k70NoLensBlend_data();
    void k70NoLensBlend();

    void smallestZoomOfLens_data();
    void smallestZoomOfLens();
    void changeLensEffects();
    void lensCorrectionReclicked();
    void quickChangesRunOneAfterAnother();
    void changeCameraWorkingDistance_data();
    void changeCameraWorkingDistance();
    void resolution();
    void busyEmitsNothing();
    void directCallWinsOverALatePoolResult();
    void firstStartCalibration_data();
    void firstStartCalibration();
    void hlzCalibValueBounded();
};

void CameraFovTest::computeFov_data()
{
    QTest::addColumn<FovInputs>("in");
    QTest::addColumn<double>("fieldOfView"); // 0: no result
    QTest::addColumn<double>("magnification"); // 0: not checked
    QTest::addColumn<QString>("name");

    QTest::newRow("P70 1.0x 228 mm 24in") << inputs(1, 10, 228) << 267.863 << 1.94129 << "P70 Auto";
    // Only the magnification follows the screen size: 1.94129 * 27 / 24 = 2.18395, with the field
    // of view unchanged.
    FovInputs wide = inputs(1, 10, 228);
    wide.screenSize = 27;
    QTest::newRow("P70 27in") << wide << 267.863 << 2.18395 << "P70 Auto";
    QTest::newRow("K50 2.5x 230 mm") << inputs(2, 25, 230) << 91.15 << 5.70488 << "K50 Auto";
    QTest::newRow("K50 2.5x +1 185 mm") << inputs(2, 25, 185, 1, 10) << 76.1433 << 0.0 << "K50 Auto";
    // Both distances expect the same 4.91588: with this lens the working distance must not scale
    // the result. zoom stays at 150 while zoomPosition is 100, the position the row is named
    // after.
    for (double distance : {100.0, 400.0}) {
        FovInputs plus28 = inputs(3, 150, distance, 6, 35);
        plus28.zoomPosition = 100;
        plus28.extraLens = 1;
        plus28.variant = 2;
        QTest::addRow("K70 +28 at 100, %g mm", distance) << plus28 << 4.91588 << 0.0 << "K70 Auto";
    }
    FovInputs plus56 = inputs(3, 300, 18, 7, 36);
    plus56.extraLens = 1;
    QTest::newRow("K70 +56 at 300") << plus56 << 0.85632 << 0.0 << "K70 Auto"; // 0.8563 printed
    // From here rows probe the limits: 9 and 301 lie just outside the P70's 10 to 300, step 36 is
    // one past the M48's last, and types 0 and 10 enclose the valid 1 to 9.
    QTest::newRow("P70 0.9x") << inputs(1, 9, 228) << 0.0 << 0.0 << "";
    QTest::newRow("P70 30.1x") << inputs(1, 301, 228) << 0.0 << 0.0 << "";
    QTest::newRow("M48 step 36") << inputs(9, 36, 240) << 0.0 << 0.0 << "";
    QTest::newRow("type 0") << inputs(0, 10, 228) << 0.0 << 0.0 << "";
    QTest::newRow("type 10") << inputs(10, 10, 228) << 0.0 << 0.0 << "";
    // Here extraLens stays 0 although the lens code is 35. The expected value is the no-lens
    // 267.863 at 228 mm scaled to 18 mm, about 21.147.
    QTest::newRow("P70 +28 falls back") << inputs(1, 10, 18, 6, 35) << 267.863 * 18 / 228 << 0.0 << "P70 Auto";
    FovInputs wd500 = inputs(1, 10, 490);
    wd500.variant = 1;
    QTest::newRow("P70s WD500") << wd500 << 582.562 << 0.0 << "P70s WD500 Auto";
    // A zero table entry means there is no value, so the computation must give no result instead
    // of a field of view of 0.
    QTest::newRow("K70 lens 5 at 1.5x (zero row)") << inputs(3, 15, 62, 5, 34) << 0.0 << 0.0 << "";
    FovInputs wd500Zero = inputs(3, 15, 74, 5, 34);
    wd500Zero.variant = 1;
    QTest::newRow("K70s WD500 lens 5 at 1.5x (zero row)") << wd500Zero << 0.0 << 0.0 << "";
    QTest::newRow("P75 at 1.5 mm") << inputs(4, 10, 1.5) << 0.0 << 0.0 << "";
    QTest::newRow("P75 at 0.5 mm") << inputs(4, 10, 0.5) << 0.0 << 0.0 << "";
    QTest::newRow("P75 at 228 mm") << inputs(4, 10, 228) << 298.323 << 0.0 << "P75 Auto";
    QTest::newRow("K70 at 30.5x") << inputs(3, 305, 225) << 0.0 << 0.0 << "";
    FovInputs wd1000 = inputs(3, 305, 1205);
    wd1000.variant = 2;
    QTest::newRow("K70s WD1000 at 30.5x") << wd1000 << 0.0 << 0.0 << "";
    // The row above holds its own copy of the inputs, so the object can be changed for the next
    // one. zoomPosition stays 305 in both following rows, so their results must come from zoom.
    wd1000.zoom = 15;
    // Halfway between the entries 825 and 1609, which gives 1217.
    QTest::newRow("K70s WD1000 at 1.5x") << wd1000 << (825 + (1609 - 825) * 0.5) << 0.0 << "K70s WD1000 Auto";
    wd1000.zoom = 300;
    wd1000.lens = 1;
    wd1000.lensCode = 30;
    QTest::newRow("K70s WD1000 +1 at 30x") << wd1000 << 18.0 << 0.0 << "K70s WD1000 Auto";
    QTest::newRow("M48 +10 step 1 60 mm") << inputs(9, 1, 60, 4, 15) << 24.8933 << 0.0 << "M48 Auto";
    QTest::newRow("M48 no lens step 35") << inputs(9, 35, 240) << 20.2283 << 0.0 << "M48 Auto";
    QTest::newRow("HLZ-KX at 35x") << inputs(8, 350, 70) << 1.69242885 << 0.0 << "HLZ-KX Auto";
    QTest::newRow("HLZ-P at 26.1x") << inputs(5, 261, 70) << 0.0 << 0.0 << "";
}

void CameraFovTest::computeFov()
{
    QFETCH(FovInputs, in);
    QFETCH(double, fieldOfView);
    QFETCH(double, magnification);
    QFETCH(QString, name);
    // The leading :: is needed: inside this class the plain name finds the test method, which
    // hides the free function.
    const std::optional<FovResult> result = ::computeFov(in);
    // Zero is the data table's mark for "no result", set as a literal, so the exact comparison is
    // sound.
    if (fieldOfView == 0) {
        QVERIFY(!result);
        return;
    }
    QVERIFY(result);
    QVERIFY2(close(result->fieldOfView, fieldOfView), qPrintable(QString::number(result->fieldOfView, 'g', 10)));
    if (magnification != 0)
        QVERIFY2(close(result->magnification, magnification), qPrintable(QString::number(result->magnification, 'g', 10)));
    QCOMPARE(result->presetName, name);
}

void CameraFovTest::k70NoLensBlend_data()
{
    QTest::addColumn<double>("spin");
    QTest::addColumn<double>("share"); // of the way from the 176 mm to the 225 mm table
    QTest::newRow("150") << 150.0 << 0.0;
    QTest::newRow("176") << 176.0 << 0.0;
    QTest::newRow("225") << 225.0 << 1.0;
    // The fraction of a millimetre is dropped before blending: 200.9 counts as 200, giving (200 -
    // 176) / 49. Keeping it would give 24.9 / 49. The 150 row shows that distances below 176 stay
    // on the 176 mm table.
    QTest::newRow("200.9") << 200.9 << 24.0 / 49;
}

void CameraFovTest::k70NoLensBlend()
{
    QFETCH(double, spin);
    QFETCH(double, share);
    for (int position : {10, 100, 157, 300}) {
        // The working distance of 999 is a decoy: the blend must follow workingDistanceBox, set on
        // the next line.
        FovInputs in = inputs(3, position, 999);
        in.workingDistanceBox = spin;
        const double a = table(FieldOfViewTables::K70StandardAt176, position);
        const double b = table(FieldOfViewTables::K70StandardAt225, position);
        const std::optional<FovResult> result = ::computeFov(in);
        QVERIFY(result);
        QVERIFY(close(result->fieldOfView, a + (b - a) * share));
        QCOMPARE(result->presetName, QStringLiteral("K70 Auto"));
    }
}

void CameraFovTest::smallestZoomOfLens_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("lens");
    QTest::addColumn<int>("smallest");
    QTest::newRow("K70 +28") << "K70" << "+28 Lens" << 100;
    QTest::newRow("K50 +5") << "K50" << "+5 Lens" << 20;
    QTest::newRow("M48 no lens") << "M48" << "No Lens" << 1;
    QTest::newRow("HLZ-K +10") << "HLZ-K" << "+10 Lens" << 10;
    QTest::newRow("P70 +1") << "P70" << "+1 Lens" << 10;
}

void CameraFovTest::smallestZoomOfLens()
{
    QFETCH(QString, model);
    QFETCH(QString, lens);
    QFETCH(int, smallest);
    ControlsOn on(model);
    on.controls->changeLens(on.lensIndex(lens));
    // The limit has to reach both sliders, the one in the controls and the one in the panel.
    QCOMPARE(on.controls->ui->zoomSlider->minimum(), smallest);
    QCOMPARE(on.controls->panel->ui->zoomSlider->minimum(), smallest);
    // The value box shows the factor, a tenth of the slider's value: 100 becomes 10.0. The M48's
    // slider counts steps, so this relation is not checked for it.
    if (model != QLatin1String("M48"))
        QCOMPARE(on.controls->ui->zoomValue->minimum(), smallest * 0.1);
    // Lets a computation started by the lens change end while the controls still exist.
    on.settle();
}

void CameraFovTest::changeLensEffects()
{
    ControlsOn on(QStringLiteral("P70"));
    CameraControls &controls = *on.controls;
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    // Goes through the box, so the signal connection is tested too; the later lens changes call
    // the slot directly.
    controls.ui->LensBox->setCurrentIndex(on.lensIndex(QStringLiteral("+1 Lens")));
    on.settle();
    QCOMPARE(controls.lensCode, 30);
    QCOMPARE(controls.extraLens, 0);
    QCOMPARE(controls.ui->WDValue->value(), 180.0);
    QCOMPARE(controls.workingDistance, 180.0);
    {
        const std::unique_ptr<QSettings> family(VeridanCustom::openSettingsStore(QStringLiteral("P70")));
        // The key is 1 although the extraLens field is 0 for this lens, so the two must not be
        // taken for the same thing.
        QCOMPARE(family->value(QStringLiteral("ExtraLensValue")).toInt(), 1);
        QCOMPARE(family->value(QStringLiteral("WDValue")).toDouble(), 180.0);
        const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
        QCOMPARE(main->value(QStringLiteral("Camera Lens")).toInt(), 1);
        QCOMPARE(main->value(QStringLiteral("Camera Model")).toInt(), 1);
    }
    // Checked before last(), which must not be called on an empty list.
    QVERIFY(!calibrations.isEmpty());
    // The +1 table at its own nominal distance.
    QVERIFY(close(calibrations.last().at(0).toDouble(),
                  *FieldOfViewTables::atPosition({FieldOfViewTables::P70Standard, 1}, 10)));

    controls.changeLens(on.lensIndex(QStringLiteral("+56 Lens")));
    QCOMPARE(controls.lensCode, 36);
    QCOMPARE(controls.extraLens, 1);
    QCOMPARE(controls.ui->WDValue->value(), 18.0);

    // The P70s WD500 has no default for the +28 lens: the working distance stays.
    controls.ui->cameraBox->setCurrentIndex(1);
    on.settle();
    // A distance that differs from the lens defaults seen above, so an unwanted reset would show.
    controls.ui->WDValue->setValue(400);
    controls.changeLens(on.lensIndex(QStringLiteral("+28 Lens")));
    QCOMPARE(controls.ui->WDValue->value(), 400.0);
    QCOMPARE(controls.lensCode, 35);
    on.settle();
}

void CameraFovTest::lensCorrectionReclicked()
{
    ControlsOn on(QStringLiteral("K50"));
    on.toggle.setChecked(true);
    QVector<bool> readyWhenClicked;
    QVector<bool> stateWhenClicked;
    connect(&on.toggle, &QPushButton::clicked, this, [&](bool checked) {
        readyWhenClicked << on.controls->lensCorrectionReady;
        stateWhenClicked << checked;
    });
    // With the toggle on, the lens change clicks it off and on again. lensCorrectionReady is false
    // during both clicks and true only afterwards.
    on.controls->changeLens(2);
    QCOMPARE(readyWhenClicked, QVector<bool>({false, false}));
    QCOMPARE(stateWhenClicked, QVector<bool>({false, true}));
    QVERIFY(on.toggle.isChecked());
    QVERIFY(on.controls->lensCorrectionReady);

    on.toggle.setChecked(false);
    on.controls->changeLens(1);
    // With the toggle off, no click happens: the count is still the 2 from before.
    QCOMPARE(readyWhenClicked.size(), 2);
    on.settle();
}

void CameraFovTest::quickChangesRunOneAfterAnother()
{
    ControlsOn on(QStringLiteral("P70"));
    CameraControls &controls = *on.controls;
    std::atomic_int inside {0};
    std::atomic_int most {0};
    std::atomic_int runs {0};
    // The hook runs inside each pool run. It counts the runs under way at once and keeps the
    // highest count; the sleep makes an overlap likely to show if runs were not serialised.
    controls.fovRunHook = [&]() {
        const int now = ++inside;
        most = std::max(most.load(), now);
        QThread::msleep(30); // a slow store read
        ++runs;
        --inside;
    };
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    controls.changeWorkingDistance(200);
    controls.changeWorkingDistance(250);
    QTRY_COMPARE(calibrations.count(), 2);
    // Both changes are computed; the second does not replace the first. The results come in call
    // order, about 234.97 and then 293.71.
    QCOMPARE(runs.load(), 2);
    QCOMPARE(most.load(), 1);
    QVERIFY(close(calibrations.at(0).at(0).toDouble(), 267.863 * 200 / 228));
    QVERIFY(close(calibrations.at(1).at(0).toDouble(), 267.863 * 250 / 228));
    // The hook refers to local counters that are destroyed before the controls, so it must be
    // removed first.
    controls.fovRunHook = nullptr;
}

void CameraFovTest::changeCameraWorkingDistance_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("variant");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("name");
    QTest::newRow("K70 standard") << "K70" << 0 << 225.0 << "K70 Auto";
    QTest::newRow("P70 standard") << "P70" << 0 << 228.0 << "P70 Auto";
    QTest::newRow("P70s WD500") << "P70" << 1 << 550.0 << "P70s WD500 Auto";
    QTest::newRow("K70s WD1000") << "K70" << 2 << 1250.0 << "K70s WD1000 Auto";
}

void CameraFovTest::changeCameraWorkingDistance()
{
    QFETCH(QString, model);
    QFETCH(int, variant);
    QFETCH(double, distance);
    QFETCH(QString, name);
    {
        // Start from another variant, so every row changes it.
        const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
        // Variants 0 and 2 start from 1, and variant 1 starts from 0. The block closes the store,
        // which writes the value out before the controls are built.
        main->setValue(QStringLiteral("MaxWorkingDistanceCamera"), variant == 1 ? 0 : 1);
    }
    ControlsOn on(model);
    CameraControls &controls = *on.controls;
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    controls.ui->cameraBox->setCurrentIndex(variant);
    // The direct computation has emitted already, before any pool result.
    QVERIFY(!calibrations.isEmpty());
    QCOMPARE(calibrations.last().at(2).toString(), name);
    QCOMPARE(controls.ui->WDValue->value(), distance);
    QCOMPARE(controls.workingDistance, distance);
    QCOMPARE(controls.ui->cameraLabel->text(), controls.ui->cameraBox->currentText());
    const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
    QCOMPARE(main->value(QStringLiteral("MaxWorkingDistanceCamera")).toInt(), variant);
    on.settle();
}

void CameraFovTest::resolution()
{
    {
        const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
        main->setValue(QStringLiteral("K50CameraresVal"), 1);
    }
    ControlsOn on(QStringLiteral("K50"));
    CameraControls &controls = *on.controls;
    // The camera's own answer (1080p) replaces the restored 2160p.
    QVERIFY(controls.ui->res1080p->isChecked());
    QVERIFY(!controls.isUhdResolutionSelected());
    {
        const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
        QCOMPARE(main->value(QStringLiteral("K50CameraresVal")).toInt(), 0);
        // Only the connected family's key is written.
        QVERIFY(!main->contains(QStringLiteral("K70CameraresVal")));
    }
    QSignalSpy changed(&controls, &CameraControls::changeCameraSettings);
    controls.ui->res2160p->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(controls.resolutionChanged);
    QVERIFY(controls.isUhdResolutionSelected());
    const std::unique_ptr<QSettings> main(VeridanCustom::createMainStore());
    QCOMPARE(main->value(QStringLiteral("K50CameraresVal")).toInt(), 1);
    on.settle();
}

void CameraFovTest::busyEmitsNothing()
{
    ControlsOn on(QStringLiteral("P70"));
    CameraControls &controls = *on.controls;
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    controls.busy = true;
    controls.readCameraValues();
    controls.changeWorkingDistance(300);
    controls.changeScreenSize(27);
    // Without this wait the zero below would prove little, as a pool result could still be on its
    // way.
    on.settle();
    QCOMPARE(calibrations.count(), 0);
    controls.busy = false;
    // The changes made while busy were kept, only not announced: this one direct call reports the
    // 300 mm set earlier, about 352.45.
    controls.readCameraValues();
    QCOMPARE(calibrations.count(), 1);
    QVERIFY(close(calibrations.last().at(0).toDouble(), 267.863 * 300 / 228));
}

// A pool run held by a latch finishes after a direct computation on newer inputs: its
// result is older and must not overwrite the direct one.
void CameraFovTest::directCallWinsOverALatePoolResult()
{
    ControlsOn on(QStringLiteral("P70"));
    CameraControls &controls = *on.controls;
    QSemaphore started;
    QSemaphore latch;
    controls.fovRunHook = [&]() {
        started.release();
        latch.acquire();
    };
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    controls.changeScreenSize(30); // held on the pool
    // Makes sure the pool run has reached the hook before the inputs change again.
    QVERIFY(started.tryAcquire(1, 5000));
    // Sets the field itself, because changeScreenSize would schedule another pool run.
    controls.screenSize = 48;
    controls.readCameraValues();
    QCOMPARE(calibrations.count(), 1);
    // 48 is twice the 24 inch base, so the magnification is about 3.883; the held run for 30
    // inches would give about 2.427.
    QVERIFY(close(calibrations.last().at(1).toDouble(), 520 / 267.863 * 2));
    // Must come before settle(), which would otherwise wait forever for the held run.
    latch.release();
    on.settle();
    QCOMPARE(calibrations.count(), 1);
    QVERIFY(close(controls.fieldOfView, 267.863));
    controls.fovRunHook = nullptr;
}

void CameraFovTest::firstStartCalibration_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("fieldOfView");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QString>("name");
    QTest::newRow("P70") << "P70" << 267.863 << 1.94129 << "P70 Auto";
    QTest::newRow("K50") << "K50" << 216.0 << 2.40741 << "K50 Auto";
}

void CameraFovTest::firstStartCalibration()
{
    QFETCH(QString, model);
    QFETCH(double, fieldOfView);
    QFETCH(double, magnification);
    QFETCH(QString, name);
    ListedCameraSimulator camera(model, CameraSimulator::Motion::Fast);
    // Built without ControlsOn, whose constructor would let the first emissions pass before a spy
    // could be attached.
    CameraControls controls;
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    QTRY_VERIFY_WITH_TIMEOUT(!calibrations.isEmpty(), 5000);
    controls.fovComputation.waitForFinished();
    QCoreApplication::processEvents();
    const QList<QVariant> last = calibrations.last();
    QVERIFY(close(last.at(0).toDouble(), fieldOfView));
    QVERIFY(close(last.at(1).toDouble(), magnification));
    QCOMPARE(last.at(2).toString(), name);
}

void CameraFovTest::hlzCalibValueBounded()
{
    // Set before the controls are created and unset at the end, so that other tests do not inherit
    // it.
    qputenv(SerialPortEnumerator::portsVariable, QByteArray());
    CameraControls controls;
    // The start of the HLZP group inside the object's own table array; the function accepts this
    // pointer but not one shifted by an entry.
    const double *hlzp = controls.fieldOfViewTables.constData() + FieldOfViewTables::layouts[FieldOfViewTables::HLZP].offset;
    double value = 0;
    // Calling by name also checks that the method is known to the meta-object system with exactly
    // these argument types.
    QVERIFY(QMetaObject::invokeMethod(&controls, "getHLZCalibValue", Q_RETURN_ARG(double, value),
                                      Q_ARG(const double *, hlzp), Q_ARG(int, 10)));
    QCOMPARE(value, 82.3309);
    // 260 is the last valid position and 10 the first; 261 and 9 give 0. So do a shifted pointer,
    // a foreign array and null.
    QCOMPARE(controls.getHLZCalibValue(hlzp, 260), 2.97905);
    QCOMPARE(controls.getHLZCalibValue(hlzp, 261), 0.0);
    QCOMPARE(controls.getHLZCalibValue(hlzp, 9), 0.0);
    QCOMPARE(controls.getHLZCalibValue(hlzp + 1, 10), 0.0);
    const double outside[3] = {1, 2, 3};
    QCOMPARE(controls.getHLZCalibValue(outside, 10), 0.0);
    QCOMPARE(controls.getHLZCalibValue(nullptr, 10), 0.0);
    qunsetenv(SerialPortEnumerator::portsVariable);
}

QTEST_MAIN(CameraFovTest)
#include "tst_camera_fov.moc"
