// The camera side of automated focus stacking against simulated cameras: the number of
// pictures and the focus step from the quality setting and the starting focus, a picture
// request before every focus move, never a position below the slider's minimum, the
// return to the starting focus, auto focus switched off and on again, and a cancel.

#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/VeridanCameraControls.h"

#include "ConnectedCamera.h"
#include "SimulatorCommands.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QFile>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using SimulatorCommands::kinds;
using SimulatorCommands::values;

void setQuality(const QVariant &quality)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (quality.isValid())
        store->setValue(QStringLiteral("FSimageQuality"), quality);
    else
        store->remove(QStringLiteral("FSimageQuality"));
}

// Runs the timer's steps at once until the series stops its timer.
int runSteps(CameraControls &controls)
{
    int steps = 0;
    while (controls.focusStackingTimer->isActive() && steps < 200) {
        controls.autoFocusStacking();
        ++steps;
    }
    return steps;
}

} // namespace

class CameraFocusStackingTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { fixture.reset(); }

    void series_data();
    void series();
    void autoFocusSwitchedOffAndOnAgain();
    void cancelKeepsTheFocus();
    void timerDrivesTheSeries();

private:
    ConnectedCamera &camera(const QString &model);
    std::unique_ptr<ConnectedCamera> fixture;
    QString fixtureModel;
};

ConnectedCamera &CameraFocusStackingTest::camera(const QString &model)
{
    if (!fixture || fixtureModel != model) {
        fixture.reset();
        fixture = std::make_unique<ConnectedCamera>(model, CameraSimulator::Motion::Fast);
        fixtureModel = model;
        if (!fixture->ready())
            qFatal("the simulated %s was not found", qPrintable(model));
    }
    fixture->camera().clearLog();
    return *fixture;
}

void CameraFocusStackingTest::series_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariant>("quality");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("moveFirst"); // 0: the focus is not moved before the series
    QTest::addColumn<int>("pictures");  // timer steps of the series
    QTest::addColumn<int>("step");
    QTest::newRow("P70 absent, 13600") << "P70" << QVariant() << 13600 << 0 << 22 << 560;
    QTest::newRow("P70 0, 13600") << "P70" << QVariant(0) << 13600 << 0 << 22 << 560;
    QTest::newRow("P70 7, 13600") << "P70" << QVariant(7) << 13600 << 0 << 10 << 1232;
    QTest::newRow("P70 at 1000: halved") << "P70" << QVariant(0) << 1000 << 0 << 11 << 91;
    QTest::newRow("P70 at 0: moved to 10000") << "P70" << QVariant(0) << 0 << 10000 << 11 << 909;
    QTest::newRow("M48 3, 400") << "M48" << QVariant(3) << 400 << 0 << 6 << 35;
    QTest::newRow("M48 at 193: moved to 373") << "M48" << QVariant(0) << 193 << 373 << 22 << 8;
    QTest::newRow("M48 2 at 200: one unit a step") << "M48" << QVariant(2) << 200 << 0 << 10 << 1;
}

void CameraFocusStackingTest::series()
{
    QFETCH(QString, model);
    QFETCH(QVariant, quality);
    QFETCH(int, focus);
    QFETCH(int, moveFirst);
    QFETCH(int, pictures);
    QFETCH(int, step);
    setQuality(quality);
    CameraControls &controls = *camera(model).controls;
    CameraSimulator &sim = fixture->camera();
    controls.changeAutoFocus(0);
    controls.changeFocusValue(focus);
    sim.clearLog();
    QVector<int> pictureFocus;
    const QMetaObject::Connection grab = connect(&controls, &CameraControls::grabAFSImage, this, [&]() {
        pictureFocus.append(controls.focusSlider->value());
    });
    QSignalSpy finished(&controls, &CameraControls::processAutomatedFocusStacking);

    controls.startAutomatedFocusStacking();
    QCOMPARE(controls.imageCount, pictures);
    QCOMPARE(controls.focusStep, step);
    QCOMPARE(controls.savedFocus, focus);
    QCOMPARE(controls.focusStackingTimer->interval(), 600);
    const int steps = runSteps(controls);
    disconnect(grab);
    QCOMPARE(steps, pictures + 1);
    QCOMPARE(pictureFocus.size(), pictures + 3);

    // Each picture at the focus reached before it; every move one step further, never
    // below the slider's minimum; at the end the focus returns to where it was.
    const int minimum = controls.focusSlider->minimum();
    const int start = moveFirst ? moveFirst : focus;
    QVector<int> sent = values(sim, QStringLiteral("focus"));
    if (moveFirst)
        QCOMPARE(sent.takeFirst(), moveFirst);
    // The return is sent only when the last step ended elsewhere.
    const int lastStep = std::max(start - (pictures + 2) * step, minimum);
    QCOMPARE(sent.size(), pictures + (lastStep == focus ? 2 : 3));
    for (int k = 0; k < pictures + 2; ++k) {
        const int expected = std::max(start - (k + 1) * step, minimum);
        QCOMPARE(sent.at(k), expected);
        QCOMPARE(pictureFocus.at(k), k == 0 ? start : std::max(start - k * step, minimum));
    }
    QCOMPARE(sent.last(), lastStep == focus ? lastStep : focus);
    QCOMPARE(controls.focusSlider->value(), focus);
    QCOMPARE(controls.ui->autoFocus->value(), 0);
    QVERIFY(!kinds(sim).contains(QStringLiteral("focusMode")));
    QTRY_COMPARE(finished.count(), 1);
}

void CameraFocusStackingTest::autoFocusSwitchedOffAndOnAgain()
{
    setQuality(3);
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    CameraSimulator &sim = fixture->camera();
    controls.changeAutoFocus(1);
    sim.clearLog();
    int commandsAtFirstPicture = -1;
    const QMetaObject::Connection grab = connect(&controls, &CameraControls::grabAFSImage, this, [&]() {
        if (commandsAtFirstPicture < 0)
            commandsAtFirstPicture = kinds(sim).size();
    });

    controls.startAutomatedFocusStacking();
    disconnect(grab);
    // Off without a move: the mode command alone before the first picture.
    QCOMPARE(commandsAtFirstPicture, 1);
    QCOMPARE(kinds(sim).first(), QStringLiteral("focusMode"));
    QVERIFY(controls.restoreAutoFocus);
    QCOMPARE(controls.ui->autoFocus->value(), 0);
    runSteps(controls);
    QCOMPARE(controls.ui->autoFocus->value(), 1);
    QCOMPARE(controls.panel->ui->autoFocus->value(), 1);
    const QStringList order = kinds(sim);
    QCOMPARE(order.count(QStringLiteral("focusMode")), 2);
    QVERIFY(order.lastIndexOf(QStringLiteral("focusMode")) > order.indexOf(QStringLiteral("focus")));
    QSignalSpy finished(&controls, &CameraControls::processAutomatedFocusStacking);
    QTRY_COMPARE(finished.count(), 1);
}

void CameraFocusStackingTest::cancelKeepsTheFocus()
{
    setQuality(0);
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    controls.changeAutoFocus(1);
    QSignalSpy grabs(&controls, &CameraControls::grabAFSImage);
    QSignalSpy finished(&controls, &CameraControls::processAutomatedFocusStacking);
    controls.startAutomatedFocusStacking();
    controls.autoFocusStacking();
    controls.autoFocusStacking();
    const int focusAtCancel = controls.focusSlider->value();
    controls.stopAutomatedFocusStacking();
    QVERIFY(!controls.focusStackingTimer->isActive());
    fixture->camera().clearLog();
    controls.autoFocusStacking(); // a step already queued does nothing
    QCOMPARE(grabs.count(), 3);
    QVERIFY(kinds(fixture->camera()).isEmpty());
    QCOMPARE(controls.focusSlider->value(), focusAtCancel);
    QCOMPARE(controls.ui->autoFocus->value(), 0);
    // The completion would come 500 ms after the last step; nothing comes.
    QTest::qWait(800);
    QCOMPARE(finished.count(), 0);
}

// The series without help: the timer's own steps, 600 ms apart, then the completion.
void CameraFocusStackingTest::timerDrivesTheSeries()
{
    setQuality(3);
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    controls.changeAutoFocus(0);
    controls.changeFocusValue(13600);
    QSignalSpy grabs(&controls, &CameraControls::grabAFSImage);
    QSignalSpy finished(&controls, &CameraControls::processAutomatedFocusStacking);
    controls.startAutomatedFocusStacking();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(grabs.count(), 6 + 3);
    QCOMPARE(controls.focusSlider->value(), 13600);
}

QTEST_MAIN(CameraFocusStackingTest)
#include "tst_camera_focus_stacking.moc"
