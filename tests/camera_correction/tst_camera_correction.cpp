// Per-zoom correction factors: the store "VeridanErrorFunction" read and written by
// CorrectionFactors (keys, validation, ranges, groups), and through the camera control
// object on simulated cameras: saving a measured field of view, the corrected result,
// discarding one key, a range and a family.

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/CorrectionFactors.h"
#include "Camera/VeridanCameraControls.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "CameraSimulator.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Each call opens the store anew and the unique_ptr owns it, so a check reads through its own
// QSettings object and not through the one CorrectionFactors used.
std::unique_ptr<QSettings> correctionStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("VeridanErrorFunction")));
}

// Written as text, as a user's old file would be, before the first read.
void writeCorrections(const QByteArray &text)
{
    // The temporary store only supplies the path and is gone at the end of this statement, before
    // the file is rewritten underneath it.
    const QString path = correctionStore()->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failing QVERIFY leaves only this helper. The calling test function runs on, though it is
    // already marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Counts over the whole log file, which keeps lines from earlier rows, so a caller has to compare
// a count taken before with one taken after. A log that cannot be opened counts as 0.
int logCount(const QString &text)
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(text);
}

// The tolerance is relative: around 91.15 it allows a difference of about 0.00046. An expected
// value of 0 would need an exact match, and a NaN on either side gives false.
bool close(double actual, double expected)
{
    return std::fabs(actual - expected) <= 5e-6 * std::fabs(expected);
}

// Runs a CameraControls against one simulated camera for the length of a test. The camera must be
// listening and the port variable set before the controls are built, and the teardown goes the
// opposite way.
struct ControlsOn
{
    QTemporaryDir folder;
    CameraSimulator camera;
    std::unique_ptr<CameraControls> controls;

    explicit ControlsOn(const QString &model) : camera(model, CameraSimulator::Motion::Fast)
    {
        camera.start(folder.filePath(QStringLiteral("cam")));
        // The variable maps COM3 to the simulator's device path, so the controls find this camera
        // and no real port of the machine.
        qputenv(SerialPortEnumerator::portsVariable, ("COM3=" + camera.devicePath()).toLocal8Bit());
        controls = std::make_unique<CameraControls>();
        QSignalSpy updated(controls.get(), &CameraControls::cameraControlsUpdated);
        // Runs the event loop until the controls report their first update, for at most ten
        // seconds. The settle() after it lets a computation started by that update finish too.
        updated.wait(10000);
        settle();
    }
    ~ControlsOn()
    {
        // The controls go first, while the camera still answers. The variable and the port map
        // belong to the whole process and would otherwise carry this device path into the next
        // test.
        controls.reset();
        camera.stop();
        qunsetenv(SerialPortEnumerator::portsVariable);
        SerialDeviceMap::clear();
    }
    void settle()
    {
        // The order matters: the wait ends the background computation, and only then can the event
        // loop deliver what it queued. Processing events first could leave that result pending.
        controls->fovComputation.waitForFinished();
        QCoreApplication::processEvents();
    }
    // Both zoom sliders at a position, as the camera's read-back leaves them.
    void zoomTo(int position)
    {
        controls->ui->zoomSlider->setValue(position);
        settle();
    }
};

// Covers the two fixed stores and the one named after the family of each type from 1 to 9. Types
// sharing a family repeat a name, which does no harm, as removing a missing file just returns
// false.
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

class CameraCorrectionTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this pair around each data row as well as each plain test, so no row sees
    // factors stored by the one before. Clearing beforehand also covers files left by a run that
    // was cut short.
    void init() { removeStores(); }
    void cleanup() { removeStores(); }

    void keys();
    void storedFactorValidated_data();
    void storedFactorValidated();
    void removeRange_data();
    void removeRange();
    void emptyFamilyTouchesNothing();

    void saveAndApply();
    void resetOneKey();
    void factorFollowsTheLens();
    void refusedMeasurements_data();
    void refusedMeasurements();
    void saveAtAnUncoveredZoom();
    void resetFactorySettingsKeepsOtherFamilies();
};

// Checks the stored key by its literal text, since existing files depend on it: zoom 25 with lens
// 0 is "Z25L0" inside the family's group. A missing key, whether of another lens or another
// family, reads as the neutral factor 1.0.
void CameraCorrectionTest::keys()
{
    QCOMPARE(CorrectionFactors::key(25, 0), QStringLiteral("Z25L0"));
    QCOMPARE(CorrectionFactors::key(100, 3), QStringLiteral("Z100L3"));
    CorrectionFactors k50(QStringLiteral("K50"));
    k50.save(25, 0, 1.05);
    QCOMPARE(correctionStore()->value(QStringLiteral("K50/Z25L0")).toDouble(), 1.05);
    QCOMPARE(k50.load(25, 0), 1.05);
    QCOMPARE(k50.load(25, 1), 1.0);
    QCOMPARE(CorrectionFactors(QStringLiteral("K70")).load(25, 0), 1.0);
    k50.remove(25, 0);
    QVERIFY(!correctionStore()->contains(QStringLiteral("K50/Z25L0")));
    k50.remove(25, 0); // absent: nothing happens
}

void CameraCorrectionTest::storedFactorValidated_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("logged");
    QTest::newRow("1.05") << QByteArray("1.05") << 1.05 << false;
    QTest::newRow("0.1") << QByteArray("0.1") << 0.1 << false;
    QTest::newRow("10") << QByteArray("10") << 10.0 << false;
    QTest::newRow("abc") << QByteArray("abc") << 1.0 << true;
    QTest::newRow("-2") << QByteArray("-2") << 1.0 << true;
    QTest::newRow("inf") << QByteArray("inf") << 1.0 << true;
    QTest::newRow("nan") << QByteArray("nan") << 1.0 << true;
    QTest::newRow("0") << QByteArray("0") << 1.0 << true;
    QTest::newRow("10.5") << QByteArray("10.5") << 1.0 << true;
}

void CameraCorrectionTest::storedFactorValidated()
{
    QFETCH(QByteArray, stored);
    QFETCH(double, factor);
    QFETCH(bool, logged);
    writeCorrections("[K50]\nZ25L0=" + stored + "\n");
    const QString line = QStringLiteral("Unusable correction factor");
    const int before = logCount(line);
    QCOMPARE(CorrectionFactors(QStringLiteral("K50")).load(25, 0), factor);
    // The expected line is polled for, so it may reach the file a little later. Exactly one more
    // is wanted, so one load must not log the same value twice.
    if (logged)
        QTRY_COMPARE(logCount(line), before + 1);
    else
        QCOMPARE(logCount(line), before);
}

void CameraCorrectionTest::removeRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("kept");
    QList<int> all;
    for (int position = 19; position <= 61; ++position)
        all << position;
    QTest::newRow("20 to 60") << 20 << 60 << QList<int> {19, 61};
    QTest::newRow("60 to 20") << 60 << 20 << all;
    // The list starts at 19, so index 6 is position 25. Joining the first six entries (19 to 24)
    // to those from index 7 (26 to 61) leaves out just that one.
    QTest::newRow("25 to 25") << 25 << 25 << QList<int>(all).mid(0, 6) + QList<int>(all).mid(7);
}

// Saves 43 zoom positions for two lenses, removes a range for lens 0 and collects the positions
// left. Both ends of the range go, and a reversed range such as 60 to 20 removes nothing.
void CameraCorrectionTest::removeRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, kept);
    CorrectionFactors k70(QStringLiteral("K70"));
    for (int position = 19; position <= 61; ++position) {
        k70.save(position, 0, 1.1);
        k70.save(position, 2, 1.2); // another lens: never touched
    }
    CorrectionFactors(QStringLiteral("P70")).save(30, 0, 1.3);
    k70.removeRange(from, to, 0);
    const auto store = correctionStore();
    QList<int> left;
    for (int position = 19; position <= 61; ++position) {
        if (store->contains(QStringLiteral("K70/Z%1L0").arg(position)))
            left << position;
        QVERIFY(store->contains(QStringLiteral("K70/Z%1L2").arg(position)));
    }
    QCOMPARE(left, kept);
    QVERIFY(store->contains(QStringLiteral("P70/Z30L0")));
}

// With QSettings an empty name stands for the whole current group, so an unguarded removeGroup()
// on an empty family could wipe the K50 entry as well. The saved factor 2 lies within the accepted
// range, so only the empty family can be the reason it is not stored.
void CameraCorrectionTest::emptyFamilyTouchesNothing()
{
    CorrectionFactors(QStringLiteral("K50")).save(25, 0, 1.05);
    CorrectionFactors none {QString()};
    none.save(25, 0, 2);
    none.removeGroup();
    none.removeRange(0, 1000, 0);
    none.remove(25, 0);
    const auto store = correctionStore();
    QCOMPARE(store->allKeys(), QStringList {QStringLiteral("K50/Z25L0")});
}

void CameraCorrectionTest::saveAndApply()
{
    ControlsOn on(QStringLiteral("K50"));
    CameraControls &controls = *on.controls;
    on.zoomTo(25);
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    QVERIFY(close(controls.readCalibValues(), 91.15));
    QVERIFY(controls.saveErrorFunction(95.7075));
    QVERIFY(close(controls.errorFunctionFactor(), 1.05));
    QVERIFY(close(correctionStore()->value(QStringLiteral("K50/Z25L0")).toDouble(), 1.05));
    // The recomputation emits the measured width, the magnification from the nominal one.
    QCOMPARE(calibrations.count(), 1);
    QVERIFY(close(calibrations.last().at(0).toDouble(), 95.7075));
    // 520 / 91.15 is about 5.705. Dividing by the corrected width would give about 5.433, far
    // outside the tolerance, so the check tells the two apart.
    QVERIFY(close(calibrations.last().at(1).toDouble(), 520 / 91.15));
    // And so does every later computation at that zoom and lens.
    controls.changeScreenSize(24);
    on.settle();
    QVERIFY(close(calibrations.last().at(0).toDouble(), 95.7075));
    QVERIFY(close(controls.correctionFactor, 1.05));
}

void CameraCorrectionTest::resetOneKey()
{
    ControlsOn on(QStringLiteral("K50"));
    CameraControls &controls = *on.controls;
    on.zoomTo(25);
    QVERIFY(controls.saveErrorFunction(95.7075));
    // A second factor at zoom 30, written past the controls, shows that the reset removes the key
    // of the current zoom and not the family's whole group.
    CorrectionFactors(QStringLiteral("K50")).save(30, 0, 1.2);
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    controls.resetErrorFunction();
    QVERIFY(!correctionStore()->contains(QStringLiteral("K50/Z25L0")));
    QVERIFY(correctionStore()->contains(QStringLiteral("K50/Z30L0")));
    QCOMPARE(calibrations.count(), 1);
    QVERIFY(close(calibrations.last().at(0).toDouble(), 91.15));
    QCOMPARE(controls.errorFunctionFactor(), 1.0);
}

// The factor is stored under Z25L0. After the lens change the lookup finds no entry for the new
// lens and falls back to 1.0, so the width is the plain 76.1433; with the old factor still applied
// it would be about 79.95.
void CameraCorrectionTest::factorFollowsTheLens()
{
    ControlsOn on(QStringLiteral("K50"));
    CameraControls &controls = *on.controls;
    on.zoomTo(25);
    QVERIFY(controls.saveErrorFunction(95.7075));
    controls.ui->LensBox->setCurrentIndex(1); // +1 lens, 185 mm
    on.zoomTo(25);
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    controls.readCameraValues();
    QCOMPARE(controls.errorFunctionFactor(), 1.0);
    QVERIFY(close(calibrations.last().at(0).toDouble(), 76.1433));
}

void CameraCorrectionTest::refusedMeasurements_data()
{
    QTest::addColumn<double>("measured");
    QTest::newRow("0") << 0.0;
    QTest::newRow("-5") << -5.0;
    QTest::newRow("nan") << double(NAN);
    QTest::newRow("inf") << double(INFINITY);
    // This one is finite and positive, but its factor of 20 lies above the limit of 10.
    QTest::newRow("factor 20") << 91.15 * 20;
}

void CameraCorrectionTest::refusedMeasurements()
{
    QFETCH(double, measured);
    ControlsOn on(QStringLiteral("K50"));
    CameraControls &controls = *on.controls;
    on.zoomTo(25);
    // Stored directly so that there is something to lose: a refusal that overwrote or removed the
    // key would show up in the value read back below.
    CorrectionFactors(QStringLiteral("K50")).save(25, 0, 1.05);
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    QVERIFY(!controls.saveErrorFunction(measured));
    // Nothing stored, and the factor there before is kept.
    QCOMPARE(correctionStore()->value(QStringLiteral("K50/Z25L0")).toDouble(), 1.05);
    QCOMPARE(calibrations.count(), 0);
}

void CameraCorrectionTest::saveAtAnUncoveredZoom()
{
    ControlsOn on(QStringLiteral("K50"));
    CameraControls &controls = *on.controls;
    // Past the K50's table: what the sliders allow does not matter to the store.
    controls.ui->zoomSlider->setMaximum(120);
    controls.panel->ui->zoomSlider->setMaximum(120);
    // A slider clamps setValue() to its maximum, so both maxima have to be raised before this call
    // for 110 to be reached.
    on.zoomTo(110);
    // The nominal width is 0 here, so a measured 50 has nothing to be divided by and no factor can
    // come of it. The save must be refused without creating a key.
    QCOMPARE(controls.readCalibValues(), 0.0);
    QVERIFY(!controls.saveErrorFunction(50));
    QVERIFY(!correctionStore()->contains(QStringLiteral("K50/Z110L0")));
}

// The P70 factor sits at zoom 40 with lens 1, so finding it gone shows that the reset clears the
// family's group and not just one key. The K70 entry has to survive, and the reset emits a single
// calibration.
void CameraCorrectionTest::resetFactorySettingsKeepsOtherFamilies()
{
    CorrectionFactors(QStringLiteral("K70")).save(25, 0, 1.1);
    CorrectionFactors(QStringLiteral("P70")).save(40, 1, 1.2);
    ControlsOn on(QStringLiteral("P70"));
    CameraControls &controls = *on.controls;
    QSignalSpy calibrations(&controls, &CameraControls::setAutoCalibration);
    controls.resetFactorySettings();
    const auto store = correctionStore();
    QVERIFY(!store->contains(QStringLiteral("P70/Z40L1")));
    QCOMPARE(store->value(QStringLiteral("K70/Z25L0")).toDouble(), 1.1);
    QCOMPARE(calibrations.count(), 1);
}

// The controls are widgets, so this main has to create a full GUI application before the tests
// run.
QTEST_MAIN(CameraCorrectionTest)
#include "tst_camera_correction.moc"
