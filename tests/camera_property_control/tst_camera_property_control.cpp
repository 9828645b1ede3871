// The property slots of the camera control object against simulated cameras: one user
// action gives one command to the camera, the twin control follows without a second
// one, labels follow the model's lists, read-backs that fail move nothing, and the
// keyboard and typed zoom, the zoom stop waits and the event filter.

#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/CameraControls.h"
#include "Camera/Control.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"

#include "ConnectedCamera.h"
#include "SimulatorCommands.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QButtonGroup>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

using SimulatorCommands::kinds;
using SimulatorCommands::values;

// Deletes the settings file of the main store and of each family that modelFamilyOf gives for
// types 1 to 9, so that values left by an earlier run can't become the start state of a camera.
// The families go through the same openSettingsStore call, which makes the path come from the
// store itself and not from a second copy of the naming rule.
void removeStores()
{
    QStringList families {QStringLiteral("Veridan")};
    for (int type = 1; type <= 9; ++type)
        families << CameraControls::modelFamilyOf(type);
    for (const QString &family : qAsConst(families)) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(family));
        // The result is ignored on purpose: a family that was not written yet has no file, and
        // when two types give the same family the second removal finds nothing. Either way the
        // state wanted here is reached.
        QFile::remove(store->fileName());
    }
}

// Opens the main store anew for each call and closes it on return, so the tests read what the
// controls stored and not a copy held by the test. A key that was not stored gives an invalid
// QVariant, which toInt() turns into 0.
QVariant mainValue(const QString &key)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(key);
}

// Hands the key event straight to handleZoomKey, so neither keyboard focus nor the event loop
// plays a part. The flag pressed sets both the event type and the argument, which keeps the two
// from contradicting each other.
void pressKey(CameraControls &controls, int key, bool pressed, bool fine)
{
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
    controls.handleZoomKey(&event, pressed, fine);
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, and neighbouring tests often
// share one connected camera. Slider positions therefore carry over from test to test and from row
// to row, and each test has to set the start values it relies on.
class CameraPropertyControlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { removeStores(); }
    // Destroys the last camera while lensToggle still exists, since its controls may hold a
    // pointer to that button.
    void cleanupTestCase() { fixture.reset(); }
    // Runs after each data row, also after one that failed, so a lens toggle left checked doesn't
    // reach the next test. setChecked emits toggled but not clicked.
    void cleanup() { lensToggle.setChecked(false); }

    void contrastSteps_data();
    void contrastSteps();
    void contrastLabel_data();
    void contrastLabel();
    void shutterAndIrisOfThirteenStepModels_data();
    void shutterAndIrisOfThirteenStepModels();
    void shutterOfTwentyOneStepModels();
    void gainLabel();
    void focusButtons_data();
    void focusButtons();
    void m48KeyboardZoom();
    void typedZoom_data();
    void typedZoom();
    void autoBrightnessByHand();
    void autoFocusSwitch_data();
    void autoFocusSwitch();
    void stopZoomWaits_data();
    void stopZoomWaits();
    void zoomWithLensCorrection();
    void silentCameraMovesNothing();
    void quickReleaseJumpsAndUnchecksPreset();
    void lensCorrectionZoomRange();

private:
    ConnectedCamera &camera(const QString &model, QAbstractButton *lens = nullptr);
    QPushButton lensToggle; // outlives every fixture
    std::unique_ptr<ConnectedCamera> fixture;
    // Model the current fixture was built for. Together with the lens button pointer it decides in
    // camera() whether the fixture can be used again.
    QString fixtureModel;
};

// One connected camera per model and lens toggle, kept while the next test asks for the same.
ConnectedCamera &CameraPropertyControlTest::camera(const QString &model, QAbstractButton *lens)
{
    // The lens button is compared by pointer because it is handed over at construction: a test
    // without a toggle must not get controls that still hold one. A rebuild makes references from
    // earlier calls invalid.
    if (!fixture || fixtureModel != model || fixture->controls->lensCorrectionButton != lens) {
        // The old camera goes first. Without this reset, make_unique would build the new one while
        // the old one was still alive, as the assignment destroys the old object only afterwards.
        fixture.reset();
        fixture = std::make_unique<ConnectedCamera>(model, CameraSimulator::Motion::Fast, lens);
        fixtureModel = model;
        // qFatal ends the whole run. The function has to return a reference, so it can't leave
        // early the way a failed QVERIFY does in a test slot.
        if (!fixture->ready())
            qFatal("the simulated %s was not found", qPrintable(model));
    }
    // A reused fixture gets back only its faults, its log and its recorded waits. This also covers
    // a test that stopped at a failed check before it could remove its own faults. The widgets
    // keep their positions.
    fixture->camera().setFaults(CameraSimulator::Faults());
    fixture->camera().clearLog();
    fixture->sleeper->waits.clear();
    return *fixture;
}

// A step goes to the next multiple of 20 in its direction, not 20 further: 105 goes up to 120 and
// down to 100, while 100, already a multiple, moves a full step. At 300 and -100 the value stays.
void CameraPropertyControlTest::contrastSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("100 +") << 100 << true << 120;
    QTest::newRow("100 -") << 100 << false << 80;
    QTest::newRow("105 +") << 105 << true << 120;
    QTest::newRow("105 -") << 105 << false << 100;
    QTest::newRow("300 +") << 300 << true << 300;
    QTest::newRow("-100 -") << -100 << false << -100;
    // True floor and ceiling below zero.
    QTest::newRow("-95 +") << -95 << true << -80;
    // Integer division cuts toward zero: -95 / 20 is -4, which would give -80 and move the slider
    // up on a step down. The floor is -5, so -100 is expected.
    QTest::newRow("-95 -") << -95 << false << -100;
}

void CameraPropertyControlTest::contrastSteps()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    controls.ui->contrastSlider->setValue(start);
    // The spy is created after the start value is set, so the signal from that move isn't counted.
    QSignalSpy changed(&controls, &CameraControls::contrastChanged);
    up ? controls.incrContrast() : controls.decrContrast();
    QCOMPARE(controls.ui->contrastSlider->value(), expected);
    // At an end of the range the slider is set to the value it already has. Qt emits no
    // valueChanged for that, and so no contrastChanged is expected either.
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
    // Contrast steps send no camera command. camera() cleared the log, so anything found here
    // would come from this test.
    QVERIFY(kinds(fixture->camera()).isEmpty());
}

// The rows fit half the distance from 100, cut toward zero: 300 gives 200 / 2 = 100 and -100 gives
// -200 / 2 = -100. At 99 and 101 the half is dropped, and 99 must read "0 %" without a minus sign.
void CameraPropertyControlTest::contrastLabel_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::newRow("300") << 300 << "100 %";
    QTest::newRow("-100") << -100 << "-100 %";
    QTest::newRow("99") << 99 << "0 %";
    QTest::newRow("100") << 100 << "0 %";
    QTest::newRow("101") << 101 << "0 %";
}

void CameraPropertyControlTest::contrastLabel()
{
    QFETCH(int, position);
    QFETCH(QString, label);
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    // Moves the slider off the tested position first. If it already stood there from an earlier
    // row, setValue would emit nothing and the label and signal checks would prove nothing.
    controls.ui->contrastSlider->setValue(position == 0 ? 1 : 0);
    QSignalSpy changed(&controls, &CameraControls::contrastChanged);
    controls.ui->contrastSlider->setValue(position);
    QCOMPARE(controls.ui->contrastValue->text(), label);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), position);
}

void CameraPropertyControlTest::shutterAndIrisOfThirteenStepModels_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("code"); // on the wire: the driver sends iris steps plus 4
    QTest::addColumn<QString>("label");
    // The shutter code runs against the slider, code = 21 - position: position 0 gives 21 and
    // position 21 gives 0. The iris code rises with its position.
    QTest::newRow("shutter 0") << "shutter" << 0 << 21 << "1/10000";
    QTest::newRow("shutter 21") << "shutter" << 21 << 0 << "1/1";
    QTest::newRow("iris 1") << "iris" << 1 << 1 + 4 << "F14";
    QTest::newRow("iris 13") << "iris" << 13 << 13 + 4 << "F1.6";
}

// Moving the dialog slider sends one command; the panel twin follows and sends nothing.
void CameraPropertyControlTest::shutterAndIrisOfThirteenStepModels()
{
    QFETCH(QString, property);
    QFETCH(int, position);
    QFETCH(int, code);
    QFETCH(QString, label);
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    const bool shutter = property == QLatin1String("shutter");
    QSlider *slider = shutter ? controls.ui->shutterSlider : controls.ui->irisSlider;
    QSlider *twin = shutter ? controls.panel->ui->shutterSlider : controls.panel->ui->irisSlider;
    // Starts from an end of the range that differs from the tested position, so the second
    // setValue is a real change: shutter 0 starts from the maximum, shutter 21 from the minimum.
    // The log is cleared in between to drop the command of this first move.
    slider->setValue(position == slider->minimum() ? slider->maximum() : slider->minimum());
    fixture->camera().clearLog();
    slider->setValue(position);
    // Comparing the whole list, and not just looking for the command, is what shows that the
    // twin's move sent nothing: a second command would make two entries.
    QCOMPARE(kinds(fixture->camera()), QStringList {property});
    QCOMPARE(values(fixture->camera(), property), QVector<int> {code});
    QCOMPARE(twin->value(), position);
    QCOMPARE((shutter ? controls.ui->shutterValue : controls.ui->irisValue)->text(), label);
    QCOMPARE((shutter ? controls.panel->ui->shutterValue : controls.panel->ui->irisValue)->text(), label);
}

// On the wire the driver adds 6 to the shutter codes of these models.
void CameraPropertyControlTest::shutterOfTwentyOneStepModels()
{
    CameraControls &controls = *camera(QStringLiteral("K70")).controls;
    CameraSimulator &sim = fixture->camera();
    controls.changeAutoBrightness(0); // shutter and iris are set by hand
    // The codes here follow 33 - position before the wire offset: position 6 gives 27, 7 gives 26
    // and 33 gives 0. Position 20 is just a start from which 6 is a change.
    controls.ui->shutterSlider->setValue(20);
    sim.clearLog();
    controls.ui->shutterSlider->setValue(6);
    QCOMPARE(values(sim, QStringLiteral("shutter")), QVector<int> {27 + 6});
    QCOMPARE(controls.ui->shutterValue->text(), QStringLiteral("1/10000"));
    sim.clearLog();
    controls.panel->ui->incrShutter->click(); // the panel's button steps the dialog slider
    QCOMPARE(controls.ui->shutterSlider->value(), 7);
    QCOMPARE(values(sim, QStringLiteral("shutter")), QVector<int> {26 + 6});
    controls.ui->shutterSlider->setValue(33);
    QCOMPARE(controls.ui->shutterValue->text(), QStringLiteral("1/1"));

    // A camera reading of code 3 puts both sliders at 30.
    controls.control->setShutter(3);
    // setShutter went to the camera past the sliders, which still stand at 33 while the camera
    // holds code 3. Clearing the log drops that command, so the values checked below come from the
    // read-back alone: 33 - 3 = 30.
    sim.clearLog();
    controls.getShutterValue();
    QCOMPARE(controls.ui->shutterSlider->value(), 30);
    QCOMPARE(controls.panel->ui->shutterSlider->value(), 30);
    QCOMPARE(controls.ui->shutterValue->text(), QStringLiteral("1/3"));
    QCOMPARE(controls.panel->ui->shutterValue->text(), QStringLiteral("1/3"));
    // Sent back once, through the change slot.
    QCOMPARE(values(sim, QStringLiteral("shutter")), QVector<int> {3 + 6});

    // Iris position 6 sits between F8 and F7.3.
    controls.ui->irisSlider->setValue(6);
    QCOMPARE(controls.ui->irisValue->text(), QStringLiteral("F7.6"));
}

// Both labels fit 3 dB per position counted from 1: position 1 gives 0 dB and position 12 gives 11
// * 3 = 33 dB. The start at 5 makes the move to 1 a change, and two moves must give exactly two
// commands.
void CameraPropertyControlTest::gainLabel()
{
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    controls.ui->gainSlider->setValue(5);
    fixture->camera().clearLog();
    controls.ui->gainSlider->setValue(1);
    QCOMPARE(controls.ui->gainValue->text(), QStringLiteral("0dB"));
    controls.ui->gainSlider->setValue(12);
    QCOMPARE(controls.ui->gainValue->text(), QStringLiteral("33dB"));
    QCOMPARE(kinds(fixture->camera()), QStringList({"gain", "gain"}));
}

void CameraPropertyControlTest::focusButtons_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("top");
    QTest::newRow("P70") << "P70" << 384 << 61440;
    QTest::newRow("M48") << "M48" << 11 << 567;
}

void CameraPropertyControlTest::focusButtons()
{
    QFETCH(QString, model);
    QFETCH(int, step);
    QFETCH(int, top);
    CameraControls &controls = *camera(model).controls;
    CameraSimulator &sim = fixture->camera();
    // The focus must be in manual mode first, because the step buttons do nothing while auto focus
    // is on.
    controls.changeAutoFocus(0);
    // Chosen so that one step up still fits and the next one doesn't. For the P70 the start is
    // 61440 - 384 - 2 = 61054, one step up is 61438, and another would reach 61822, past the end.
    // For the M48 the same positions are 554, 565 and 576 against a top of 567.
    const int start = top - step - 2;
    controls.changeFocusValue(start);
    sim.clearLog();

    controls.decrFocusValue();
    QCOMPARE(values(sim, QStringLiteral("focus")), QVector<int> {start - step});
    QCOMPARE(controls.focusSlider->value(), start - step);
    QCOMPARE(controls.panel->focusSlider->value(), start - step);
    sim.clearLog();
    controls.incrFocusValue();
    controls.incrFocusValue();
    QCOMPARE(values(sim, QStringLiteral("focus")), QVector<int>({start, start + step}));
    sim.clearLog();
    // Only 2 units are left, so the step is shortened but still sends a command with the top
    // value. The call after it finds no change and must stay silent.
    controls.incrFocusValue(); // clamped at the end
    QCOMPARE(values(sim, QStringLiteral("focus")), QVector<int> {top});
    sim.clearLog();
    controls.incrFocusValue(); // already there: nothing
    QVERIFY(kinds(sim).isEmpty());
    QCOMPARE(controls.focusSlider->value(), top);
}

void CameraPropertyControlTest::autoFocusSwitch_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("defaultFocus");
    QTest::newRow("P70") << "P70" << 1280;
    QTest::newRow("M48") << "M48" << 220;
}

void CameraPropertyControlTest::autoFocusSwitch()
{
    QFETCH(QString, model);
    QFETCH(int, defaultFocus);
    CameraControls &controls = *camera(model).controls;
    CameraSimulator &sim = fixture->camera();
    // Puts both toggles at off and the focus 50 away from the default, so switching on is a real
    // change and the jump to the default can be seen.
    controls.changeAutoFocus(0);
    controls.changeFocusValue(defaultFocus + 50);
    sim.clearLog();

    // On, by the dialog's toggle: the panel's follows, the focus goes to the default.
    controls.ui->autoFocus->setValue(1);
    QCOMPARE(controls.panel->ui->autoFocus->value(), 1);
    QCOMPARE(controls.focusSlider->value(), defaultFocus);
    QCOMPARE(controls.panel->focusSlider->value(), defaultFocus);
    // The two toggles follow each other, yet the mode command may go out only once. For the focus
    // position it is enough that the default is among the values sent.
    QCOMPARE(kinds(sim).count(QStringLiteral("focusMode")), 1);
    QVERIFY(values(sim, QStringLiteral("focus")).contains(defaultFocus));
    QVERIFY(!controls.focusSlider->isEnabled());
    QVERIFY(!controls.ui->incrFocus->isEnabled());
    QVERIFY(!controls.panel->ui->focus_widget->isEnabled());

    // While on, the buttons and the wheel do nothing.
    sim.clearLog();
    controls.incrFocusValue();
    controls.decrFocusValue();
    // An angle delta of 120 is one notch of a common mouse wheel, turned away from the user. The
    // same event is used again after auto focus is switched off, where it must raise the focus
    // with a single command.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Calling eventFilter directly with the slider as the watched object tests the filter's own
    // decision, without the event being delivered to the widget.
    controls.eventFilter(controls.panel->focusSlider, &wheel);
    QVERIFY(kinds(sim).isEmpty());
    QCOMPARE(controls.focusSlider->value(), defaultFocus);

    // Off, by the panel's toggle: the focus goes to the default again and the wheel steps.
    controls.changeFocusValue(defaultFocus + 50);
    sim.clearLog();
    controls.panel->ui->autoFocus->setValue(0);
    QCOMPARE(controls.ui->autoFocus->value(), 0);
    QCOMPARE(controls.focusSlider->value(), defaultFocus);
    QCOMPARE(kinds(sim).count(QStringLiteral("focusMode")), 1);
    QVERIFY(values(sim, QStringLiteral("focus")).contains(defaultFocus));
    QVERIFY(controls.focusSlider->isEnabled());
    sim.clearLog();
    controls.eventFilter(controls.focusSlider, &wheel);
    QCOMPARE(values(sim, QStringLiteral("focus")).size(), 1);
    QVERIFY(controls.focusSlider->value() > defaultFocus);
}

// Switches the mode once from the dialog and once from the panel and checks that the other toggle
// follows. The defaults, gain 3 on switching off and exposure 0 on switching on, belong to a
// change of the toggles and not to each call of changeAutoBrightness.
void CameraPropertyControlTest::autoBrightnessByHand()
{
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    CameraSimulator &sim = fixture->camera();
    controls.changeAutoBrightness(1);
    // Gain 7 differs from the default 3, so the reset on switching off is visible. The exposure
    // values 4 and 5 further down serve the same purpose against the default 0.
    controls.ui->gainSlider->setValue(7);
    sim.clearLog();

    // Off by hand: gain 3, shutter and iris read back.
    controls.ui->autoBrightness->setValue(0);
    QCOMPARE(controls.panel->ui->autoExposure->value(), 0);
    QCOMPARE(controls.ui->gainSlider->value(), 3);
    QVERIFY(values(sim, QStringLiteral("gain")).contains(3));
    // The shutter and iris are asked from the camera rather than set to a default, so what counts
    // here is the log of inquiries, not of commands.
    const QStringList asked = SimulatorCommands::inquiries(sim);
    QVERIFY(asked.contains(QStringLiteral("shutter")));
    QVERIFY(asked.contains(QStringLiteral("iris")));
    QVERIFY(controls.ui->shutterSlider->isEnabled());
    // The two modes enable opposite controls: by hand the shutter is free and the exposure slider
    // locked, in auto mode the exposure slider is free and the iris locked.
    QVERIFY(!controls.ui->expSlider->isEnabled());
    QVERIFY(controls.panel->ui->shutter_widget->isEnabled());

    // On by hand: exposure 0 (7 on the wire, which counts from -7).
    controls.ui->expSlider->setValue(4);
    sim.clearLog();
    controls.panel->ui->autoExposure->setValue(1);
    QCOMPARE(controls.ui->autoBrightness->value(), 1);
    QCOMPARE(controls.ui->expSlider->value(), 0);
    QCOMPARE(values(sim, QStringLiteral("exposure")), QVector<int> {0 + 7});
    QVERIFY(controls.ui->expSlider->isEnabled());
    QVERIFY(!controls.ui->irisSlider->isEnabled());

    // A direct call that finds the toggles already there sets no defaults.
    controls.ui->expSlider->setValue(5);
    sim.clearLog();
    controls.changeAutoBrightness(1);
    QCOMPARE(controls.ui->expSlider->value(), 5);
    QVERIFY(values(sim, QStringLiteral("exposure")).isEmpty());
}

// Expected path from position 10: up 4 to 14, fine up 1 to 15, down 2 to 13 and fine down 2 to 11.
// Each check builds on the position before it, so the presses can't be reordered alone.
void CameraPropertyControlTest::m48KeyboardZoom()
{
    CameraControls &controls = *camera(QStringLiteral("M48")).controls;
    CameraSimulator &sim = fixture->camera();
    QSlider *zoom = controls.panel->ui->zoomSlider;
    controls.changeZoomValue(10);
    sim.clearLog();

    pressKey(controls, Qt::Key_Up, true, false);
    QCOMPARE(zoom->value(), 14);
    QCOMPARE(controls.ui->zoomSlider->value(), 14);
    pressKey(controls, Qt::Key_Up, true, true);
    QCOMPARE(zoom->value(), 15);
    pressKey(controls, Qt::Key_Down, true, false);
    QCOMPARE(zoom->value(), 13);
    pressKey(controls, Qt::Key_Down, true, true);
    QCOMPARE(zoom->value(), 11);
    // Counted before the key is released, so the comparison below shows that the release itself
    // writes no zoom position.
    const int zoomWrites = values(sim, QStringLiteral("zoom")).size();
    pressKey(controls, Qt::Key_Down, false, false);
    // No stop command and no wait on the M48.
    QCOMPARE(values(sim, QStringLiteral("zoom")).size(), zoomWrites);
    QVERIFY(!values(sim, QStringLiteral("zoom")).contains(0));
    QVERIFY(fixture->sleeper->waits.isEmpty());
    QVERIFY(!controls.zoomTimer->isActive());
    // Other keys and a null event do nothing.
    pressKey(controls, Qt::Key_Left, true, false);
    controls.handleZoomKey(nullptr, true, false);
    QCOMPARE(zoom->value(), 11);
    // The stored zoom must match the slider after keyboard steps too, and the ignored keys must
    // not have changed it.
    QCOMPARE(mainValue(QStringLiteral("Camera Zoom")).toInt(), 11);
}

void CameraPropertyControlTest::typedZoom_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position"); // 0: nothing changes
    // On the M48 the position is a step in a list of factors, so 2.1 and 2.2 are steps 11 and 12.
    // On the P70 it is ten times the factor, 12.5 giving 125. Return and the keypad's Enter both
    // have to work.
    QTest::newRow("M48 2.1") << "M48" << "2.1" << int(Qt::Key_Return) << 11;
    QTest::newRow("M48 2.2") << "M48" << "2.2" << int(Qt::Key_Return) << 12;
    // 4.7 lies between 4.5 (step 20) and 5.0 (step 21): the step below, factor 4.5.
    QTest::newRow("M48 4.7") << "M48" << "4.7" << int(Qt::Key_Return) << 20;
    QTest::newRow("M48 past the end") << "M48" << "12.5" << int(Qt::Key_Return) << 0;
    QTest::newRow("P70 12.5") << "P70" << "12.5" << int(Qt::Key_Enter) << 125;
}

void CameraPropertyControlTest::typedZoom()
{
    QFETCH(QString, model);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, position);
    CameraControls &controls = *camera(model).controls;
    CameraSimulator &sim = fixture->camera();
    // The start must differ from each position expected for that model, otherwise a typed zoom
    // could find nothing to change and send nothing. That is why the M48 starts at 3 and not at
    // 20, which one of its rows expects.
    controls.changeZoomValue(model == QLatin1String("M48") ? 3 : 20);
    const int before = controls.ui->zoomSlider->value();
    QDoubleSpinBox *box = controls.panel->ui->zoomValue;
    box->setMaximum(13); // past the last factor of the M48
    sim.clearLog();
    // Selects the old text so that the typed digits replace it instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(controls.ui->zoomSlider->value(), position ? position : before);
    QCOMPARE(controls.panel->ui->zoomSlider->value(), position ? position : before);
    // One entry means that the box, both sliders and the camera are brought in line with a single
    // zoom command. A factor past the end sends none and leaves the old position.
    QCOMPARE(values(sim, QStringLiteral("zoom")).size(), position ? 1 : 0);
}

// The wait depends on model and position: 200 ms at 12 and 40 ms at 50 on the P70, 30 ms at 50 and
// nothing at 150 on the K70. A wait of 0 means that the sleeper isn't called at all, so its list
// stays empty.
void CameraPropertyControlTest::stopZoomWaits_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("wait");
    QTest::newRow("P70 at 12") << "P70" << 12 << 200;
    QTest::newRow("P70 at 50") << "P70" << 50 << 40;
    QTest::newRow("K70 at 50") << "K70" << 50 << 30;
    QTest::newRow("K70 at 150") << "K70" << 150 << 0;
}

void CameraPropertyControlTest::stopZoomWaits()
{
    QFETCH(QString, model);
    QFETCH(int, position);
    QFETCH(int, wait);
    CameraControls &controls = *camera(model).controls;
    CameraSimulator &sim = fixture->camera();
    controls.changeZoomValue(position);
    // Checks a preset so that the test can see stopZoom uncheck it.
    controls.presets->presetButtons().at(2)->setChecked(true);
    sim.clearLog();

    controls.stopZoom();
    QCOMPARE(fixture->sleeper->waits, wait ? QVector<int> {wait} : QVector<int> {});
    QCOMPARE(values(sim, QStringLiteral("zoomDrive")), QVector<int> {0});
    QVERIFY(!controls.presets->presetButtons().at(2)->isChecked());
    // The zoom is read back 400 ms later.
    QVERIFY(controls.zoomTimer->isActive());
    QCOMPARE(controls.zoomTimer->interval(), 400);
    // No event loop has run since stopZoom, so the timer can't have fired yet and an inquiry found
    // here would have been sent at once. QTRY_VERIFY then processes events until the timer asks
    // for the zoom.
    QVERIFY(!SimulatorCommands::inquiries(sim).contains(QStringLiteral("zoom")));
    QTRY_VERIFY(SimulatorCommands::inquiries(sim).contains(QStringLiteral("zoom")));

    // A released key takes the same road.
    fixture->sleeper->waits.clear();
    sim.clearLog();
    pressKey(controls, Qt::Key_Up, false, false);
    QCOMPARE(fixture->sleeper->waits, wait ? QVector<int> {wait} : QVector<int> {});
    QCOMPARE(values(sim, QStringLiteral("zoomDrive")), QVector<int> {0});
}

void CameraPropertyControlTest::zoomWithLensCorrection()
{
    QPushButton &lens = lensToggle;
    lens.setCheckable(true);
    // The toggle is made checkable first, because setChecked does nothing on a button that isn't.
    // It is checked before the controls are built, so they start with the correction on.
    lens.setChecked(true);
    CameraControls &controls = *camera(QStringLiteral("P70"), &lens).controls;
    // Atomic because the hook counts runs that may happen on a pool thread. The hook keeps a
    // reference to this local variable, so it must not run once the test has returned.
    std::atomic_int poolRuns {0};
    controls.fovRunHook = [&poolRuns]() { ++poolRuns; };
    controls.changeZoomValue(40);
    QSignalSpy clicks(&lens, &QPushButton::clicked);
    // A computation started by the move to 40 has to end before the count is set back, or it could
    // still add a run to the result of the move to 50.
    controls.fovComputation.waitForFinished();
    poolRuns = 0;

    controls.changeZoomValue(50);
    controls.fovComputation.waitForFinished();
    // With the correction on, a zoom change clicks the toggle twice, off and on again, which
    // leaves it checked. No pool run is expected on this road.
    QCOMPARE(clicks.count(), 2);
    QVERIFY(lens.isChecked());
    QVERIFY(controls.lensCorrectionReady);
    QCOMPARE(poolRuns.load(), 0);
    QCOMPARE(mainValue(QStringLiteral("Camera Zoom")).toInt(), 50);

    // setChecked emits no clicked signal, so the spy stays at 2. With the correction off the zoom
    // change leaves the toggle alone and starts exactly one pool run.
    lens.setChecked(false);
    controls.changeZoomValue(60);
    controls.fovComputation.waitForFinished();
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(poolRuns.load(), 1);

    // Outside the slider's range nothing changes.
    fixture->camera().clearLog();
    controls.changeZoomValue(5);
    QCOMPARE(controls.ui->zoomSlider->value(), 60);
    QVERIFY(kinds(fixture->camera()).isEmpty());
}

// Every read-back of a camera that stopped answering (or refuses to) leaves the controls and the stored
// zoom as they were and sends nothing.
void CameraPropertyControlTest::silentCameraMovesNothing()
{
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    CameraSimulator &sim = fixture->camera();
    // Manual focus lets the position 5000 be set and keeps it there. All the values set here are
    // compared again at the end, so each must be one that its slider can hold.
    controls.changeAutoFocus(0);
    controls.changeFocusValue(5000);
    controls.changeZoomValue(70);
    controls.ui->shutterSlider->setValue(9);
    controls.ui->irisSlider->setValue(4);
    controls.ui->gainSlider->setValue(6);
    controls.ui->expSlider->setValue(2);
    // The facade asks for the zoom eleven times: error replies keep that short.
    CameraSimulator::Faults zoomFails;
    zoomFails.errorFor = QByteArray::fromHex("090447");
    sim.setFaults(zoomFails);
    // Drops the commands of the setup. The log isn't cleared again before the check, so it covers
    // the failed zoom reading and the five silent ones together.
    sim.clearLog();
    controls.getZoomValue();
    CameraSimulator::Faults faults;
    faults.silent = true;
    sim.setFaults(faults);
    controls.getFocusValue();
    controls.getShutterValue();
    controls.getIris();
    controls.getGainValue();
    controls.getExpValue();
    QStringList sent = kinds(sim);
    sent.removeAll(QStringLiteral("exposureCompensationOn")); // the facade's own step before reading
    QVERIFY(sent.isEmpty());
    QCOMPARE(controls.ui->zoomSlider->value(), 70);
    QCOMPARE(controls.panel->ui->zoomSlider->value(), 70);
    QCOMPARE(mainValue(QStringLiteral("Camera Zoom")).toInt(), 70);
    QCOMPARE(controls.focusSlider->value(), 5000);
    QCOMPARE(controls.ui->shutterSlider->value(), 9);
    QCOMPARE(controls.ui->irisSlider->value(), 4);
    QCOMPARE(controls.ui->gainSlider->value(), 6);
    QCOMPARE(controls.ui->expSlider->value(), 2);
    sim.setFaults(CameraSimulator::Faults());
}

void CameraPropertyControlTest::quickReleaseJumpsAndUnchecksPreset()
{
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    controls.changeAutoBrightness(0);
    QSlider *gain = controls.ui->gainSlider;
    gain->setValue(1);
    // Gives the slider a known width, as the filter has to work out the value from the click
    // position: 110 of 120 pixels is about 92 percent of the way. The check asks for at least 10
    // and not for an exact value, which could shift with the handle size of the style.
    gain->resize(120, 20);
    controls.presets->presetButtons().at(0)->setChecked(true);
    const QPoint click(110, 10);
    QMouseEvent press(QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, click, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Press and release follow each other without a move between them, as in a quick click on the
    // groove.
    controls.eventFilter(gain, &press);
    controls.eventFilter(gain, &release);
    QVERIFY(gain->value() >= 10);
    QVERIFY(!controls.presets->presetButtons().at(0)->isChecked());

    // The focus sliders are not in this rule: a release there keeps the preset.
    controls.presets->presetButtons().at(1)->setChecked(true);
    controls.eventFilter(controls.focusSlider, &release);
    QVERIFY(controls.presets->presetButtons().at(1)->isChecked());
}

// The limit is inclusive: 60 still allows lens correction, 61 is the first position that doesn't.
// On this model's scale of ten per factor that is a zoom of 6.0.
void CameraPropertyControlTest::lensCorrectionZoomRange()
{
    CameraControls &controls = *camera(QStringLiteral("P70")).controls;
    controls.changeZoomValue(60);
    QVERIFY(controls.isLensCorrectionZoom());
    QCOMPARE(controls.zoomSliderValue(), 60);
    controls.changeZoomValue(61);
    QVERIFY(!controls.isLensCorrectionZoom());
}

// Creates the application object before the test object, which is required because lensToggle is a
// widget and a member of the test class.
QTEST_MAIN(CameraPropertyControlTest)
#include "tst_camera_property_control.moc"
