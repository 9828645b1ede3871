// Camera presets against a simulated camera: showing and hiding the buttons, saving the
// keys of one brightness mode, applying a preset in the order that lets the stored values
// win over the defaults of the mode switches, the defaults of a number never saved, and
// one store per model family.

#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/CameraControls.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"

#include "ConnectedCamera.h"
#include "SimulatorCommands.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

using SimulatorCommands::kinds;
using SimulatorCommands::values;

// Preset4: automatic exposure with exposure 3 and auto focus; Preset7: manual exposure.
const QByteArray fixtureIni = "[General]\n"
                              "ExtraLensValue=0\nWDValue=228\nscreenSize=24\n"
                              "Preset4check=1\nPreset7check=1\n"
                              "[Presets]\n"
                              "Preset4\\Zoom=40\nPreset4\\Focus=15000\nPreset4\\AF=1\n"
                              "Preset4\\PresetName=Wafer\nPreset4\\WB=1\nPreset4\\AB=true\n"
                              "Preset4\\Exp.=3\nPreset4\\ICR=false\n"
                              "Preset7\\Zoom=80\nPreset7\\Focus=20000\nPreset7\\AF=0\n"
                              "Preset7\\PresetName=Solder joints\nPreset7\\WB=2\nPreset7\\AB=false\n"
                              "Preset7\\Gain=5\nPreset7\\Shutter=10\nPreset7\\Iris=8\nPreset7\\ICR=false\n";

// The caller owns the returned store. Each call opens a new QSettings object, but objects on the
// same file in one process share their changes, so a fresh one sees what the controls have just
// written.
std::unique_ptr<QSettings> modelStore(const QString &family)
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(family));
}

// Replaces the whole file with raw INI text. Call it before creating the ConnectedCamera, as the
// controls take the visible buttons from the store when they start. QVERIFY returns from this
// helper on failure, with the test recorded as failed.
void writeStore(const QString &family, const QByteArray &text)
{
    // The temporary store is gone at the end of this statement, so it no longer holds the file
    // when the text is written.
    const QString path = modelStore(family)->fileName();
    // QFile does not create missing folders, and the folder may not exist before a first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Runs before each test as well as after it, so files left by an interrupted run cannot change a
// result. Families shared by several types come up more than once, which does no harm: removing a
// missing file just returns false.
void removeStores()
{
    QStringList families {QStringLiteral("Veridan")};
    // A camera type above 9 would need a higher limit here, or its presets would carry over from
    // one test to the next.
    for (int type = 1; type <= 9; ++type)
        families << CameraControls::modelFamilyOf(type);
    for (const QString &family : qAsConst(families))
        QFile::remove(modelStore(family)->fileName());
}

// isHidden tells whether the button itself was hidden. isVisible would also depend on its window
// being on screen, which these tests do not require.
int hiddenButtons(const CameraControls &controls)
{
    int hidden = 0;
    for (ZaruzaveButtons *button : controls.presets->presetButtons())
        hidden += button->isHidden() ? 1 : 0;
    return hidden;
}

// Gives the position of the last command of a kind, or -1 if none was logged.
int lastIndexOf(const QStringList &list, const QString &kind)
{
    return list.lastIndexOf(kind);
}

} // namespace

// Each test begins with the stores deleted. A test that needs presets writes fixtureIni first and
// only then connects the camera; it then works the controls and compares the widgets, the stored
// keys and the simulator's command log.
class CameraPresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { removeStores(); }
    void cleanup() { removeStores(); }

    void firstStartShowsNoButton();
    void savingWritesTheKeysOfOneMode();
    void applyingManualPresetWhileAutomatic();
    void applyingPresetWithAutoFocus();
    void numberNeverSavedGivesDefaults();
    void familiesKeepTheirOwnPresets();
};

void CameraPresetsTest::firstStartShowsNoButton()
{
    ConnectedCamera p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    QVERIFY(p70.ready());
    CameraControls &controls = *p70.controls;
    QCOMPARE(hiddenButtons(controls), 16);
    QCOMPARE(controls.presetToggles.at(2)->value(), 0);

    // Positions count from 0 and preset numbers from 1: the toggle at 2 belongs to the button "P3"
    // and the key "Preset3check".
    controls.presetToggles.at(2)->setValue(1);
    ZaruzaveButtons *third = controls.presets->presetButtons().at(2);
    QVERIFY(!third->isHidden());
    QCOMPARE(third->text(), QStringLiteral("P3"));
    QCOMPARE(hiddenButtons(controls), 15);
    QCOMPARE(modelStore(QStringLiteral("P70"))->value(QStringLiteral("Preset3check")).toInt(), 1);

    // The button goes at once, and the key must read 0, so that it stays hidden at the next start.
    controls.presetToggles.at(2)->setValue(0);
    QVERIFY(third->isHidden());
    QCOMPARE(modelStore(QStringLiteral("P70"))->value(QStringLiteral("Preset3check")).toInt(), 0);
}

void CameraPresetsTest::savingWritesTheKeysOfOneMode()
{
    writeStore(QStringLiteral("P70"), fixtureIni);
    ConnectedCamera p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    QVERIFY(p70.ready());
    CameraControls &controls = *p70.controls;
    // Positions 3 and 6 are Preset4 and Preset7, the two whose check keys are 1 in the fixture.
    QVERIFY(!controls.presets->presetButtons().at(3)->isHidden());
    QVERIFY(!controls.presets->presetButtons().at(6)->isHidden());
    QCOMPARE(controls.presetToggles.at(3)->value(), 1);

    // Choosing the number shows its stored name; a number never saved shows its default.
    controls.ui->presetBox->setValue(5);
    QCOMPARE(controls.ui->preset_name->text(), QStringLiteral("Preset5"));
    controls.ui->presetBox->setValue(4);
    QCOMPARE(controls.ui->preset_name->text(), QStringLiteral("Wafer"));
    controls.ui->preset_name->setText(QStringLiteral("Bench top"));
    // The brightness mode decides which keys are saved. With automatic brightness the exposure
    // value is stored, and Gain, Shutter and Iris are not.
    controls.ui->autoBrightness->setValue(1);
    controls.ui->expSlider->setValue(3);
    controls.ui->saveButton->click();

    const auto store = modelStore(QStringLiteral("P70"));
    store->beginGroup(QStringLiteral("Presets/Preset4"));
    QStringList keys = store->childKeys();
    // Sorted so that the comparison does not depend on the order in which childKeys returns the
    // names.
    keys.sort();
    QCOMPARE(keys, QStringList({"AB", "AF", "Exp.", "Focus", "ICR", "PresetName", "WB", "Zoom"}));
    QCOMPARE(store->value(QStringLiteral("PresetName")).toString(), QStringLiteral("Bench top"));
    QCOMPARE(store->value(QStringLiteral("AB")).toBool(), true);
    QCOMPARE(store->value(QStringLiteral("Exp.")).toInt(), 3);
    // Zoom and focus are compared with the sliders of the panel, while the exposure value above
    // was set on the controls' own form.
    QCOMPARE(store->value(QStringLiteral("Zoom")).toInt(), controls.panel->ui->zoomSlider->value());
    QCOMPARE(store->value(QStringLiteral("Focus")).toInt(), controls.panel->focusSlider->value());
    // Leaves the group, because the checks after the second save use full key paths.
    store->endGroup();

    QVERIFY(!controls.ui->saved_text->isHidden());
    QCOMPARE(controls.ui->saved_text->text(), QStringLiteral("Saved!"));
    QCOMPARE(controls.presets->presetButtons().at(3)->toolTip(), QStringLiteral("Bench top [4]"));
    // The note hides itself after a while; the macro keeps events running and waits up to 3
    // seconds for that.
    QTRY_VERIFY_WITH_TIMEOUT(controls.ui->saved_text->isHidden(), 3000);

    // Saving the same number with manual exposure writes the other mode's keys.
    controls.ui->autoBrightness->setValue(0);
    controls.ui->saveButton->click();
    // Brings this store, opened before the second save, up to date with the file.
    store->sync();
    QCOMPARE(store->value(QStringLiteral("Presets/Preset4/AB")).toBool(), false);
    QCOMPARE(store->value(QStringLiteral("Presets/Preset4/Gain")).toInt(), controls.ui->gainSlider->value());
    QCOMPARE(store->value(QStringLiteral("Presets/Preset4/Iris")).toInt(), controls.ui->irisSlider->value());
}

void CameraPresetsTest::applyingManualPresetWhileAutomatic()
{
    writeStore(QStringLiteral("P70"), fixtureIni);
    ConnectedCamera p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    QVERIFY(p70.ready());
    CameraControls &controls = *p70.controls;
    CameraSimulator &sim = p70.camera();
    // Starts in the opposite mode and with gain 9, so that reaching manual mode and gain 5 can
    // only come from the preset.
    controls.changeAutoBrightness(1);
    controls.ui->gainSlider->setValue(9);
    // Drops the commands of the preparation; the order checks below must see those of the preset
    // alone.
    sim.clearLog();

    ZaruzaveButtons *seventh = controls.presets->presetButtons().at(6);
    seventh->click();
    QVERIFY(seventh->isChecked());
    // From here on the expected values are those stored for Preset7 in the fixture: AB false, Gain
    // 5, Shutter 10, Iris 8 and Zoom 80. WB=2 selects cold, while WB=1 in Preset4 selects warm.
    QCOMPARE(controls.ui->autoBrightness->value(), 0);
    QCOMPARE(controls.ui->gainSlider->value(), 5);
    QCOMPARE(controls.ui->shutterSlider->value(), 10);
    QCOMPARE(controls.ui->irisSlider->value(), 8);
    // The iris has a slider on the form and another on the panel, and applying a preset must move
    // both.
    QCOMPARE(controls.panel->ui->irisSlider->value(), 8);
    QCOMPARE(controls.ui->zoomSlider->value(), 80);
    QVERIFY(controls.ui->cold->isChecked());
    // The flag must be down again by the time the click returns, with the whole preset applied.
    QVERIFY(!controls.busy);
    // The zoom reached is also kept in the main store, apart from the presets of the model family.
    const std::unique_ptr<QSettings> mainStore(VeridanCustom::createMainStore());
    QCOMPARE(mainStore->value(QStringLiteral("Camera Zoom")).toInt(), 80);

    // Gain 3 of the mode switch comes first and the stored gain last.
    const QVector<int> gains = values(sim, QStringLiteral("gain"));
    QVERIFY(gains.contains(3));
    QCOMPARE(gains.last(), 5);
    // The order required is white balance, exposure mode, exposure values, focus mode, focus, then
    // zoom. Switching to manual exposure sends gain 3 by itself; if the stored 5 went out before
    // the switch, the camera would end at 3. Taking the last gain and iris and the first focus
    // mode means that repeated commands must keep the order too.
    const QStringList order = kinds(sim);
    QVERIFY(order.indexOf(QStringLiteral("whiteBalance")) < order.indexOf(QStringLiteral("exposureMode")));
    QVERIFY(lastIndexOf(order, QStringLiteral("gain")) < order.indexOf(QStringLiteral("focusMode")));
    QVERIFY(lastIndexOf(order, QStringLiteral("iris")) < order.indexOf(QStringLiteral("focusMode")));
    QCOMPARE(values(sim, QStringLiteral("focus")).last(), 20000);
    QVERIFY(lastIndexOf(order, QStringLiteral("focus")) < lastIndexOf(order, QStringLiteral("zoom")));

    // A manual zoom afterwards leaves no preset shown as active.
    controls.stopZoom();
    QVERIFY(!seventh->isChecked());
}

void CameraPresetsTest::applyingPresetWithAutoFocus()
{
    writeStore(QStringLiteral("P70"), fixtureIni);
    ConnectedCamera p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    QVERIFY(p70.ready());
    CameraControls &controls = *p70.controls;
    CameraSimulator &sim = p70.camera();
    // Both modes start as manual, so the preset has to switch each of them to automatic.
    controls.changeAutoFocus(0);
    controls.changeAutoBrightness(0);
    sim.clearLog();

    controls.readSettings(QStringLiteral("Preset4"));
    QCOMPARE(controls.ui->autoFocus->value(), 1);
    QCOMPARE(controls.panel->ui->autoFocus->value(), 1);
    QCOMPARE(controls.ui->autoBrightness->value(), 1);
    QCOMPARE(controls.ui->expSlider->value(), 3);
    const QStringList order = kinds(sim);
    // The stored focus is sent even though the preset uses auto focus, and it follows the focus
    // mode command.
    QCOMPARE(values(sim, QStringLiteral("focus")).last(), 15000);
    QVERIFY(order.indexOf(QStringLiteral("focusMode")) < lastIndexOf(order, QStringLiteral("focus")));
    QVERIFY(controls.ui->warm->isChecked());

    // A null name does nothing.
    sim.clearLog();
    controls.readSettings(QString());
    QVERIFY(kinds(sim).isEmpty());
}

void CameraPresetsTest::numberNeverSavedGivesDefaults()
{
    ConnectedCamera p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    QVERIFY(p70.ready());
    CameraControls &controls = *p70.controls;
    CameraSimulator &sim = p70.camera();
    // Sets auto focus, brightness mode and white balance to the opposite of the expected defaults,
    // so that each has to change.
    controls.changeAutoFocus(0);
    controls.changeAutoBrightness(1);
    controls.ui->cold->setChecked(true);
    sim.clearLog();

    // Position 8 is Preset9, which has no stored keys. Its button is hidden, but click works on a
    // hidden button as long as it is enabled.
    controls.presets->presetButtons().at(8)->click();
    QCOMPARE(controls.ui->autoFocus->value(), 1);
    QCOMPARE(controls.ui->zoomSlider->value(), 150);
    QVERIFY(controls.ui->warm->isChecked());
    // Going from cold to warm must send a single white balance command, not one for each radio
    // button that changes.
    QCOMPARE(values(sim, QStringLiteral("whiteBalance")).size(), 1);
    QCOMPARE(controls.ui->autoBrightness->value(), 0);
    // 2 is the default of an unsaved preset, not the 3 that the switch to manual exposure brings,
    // so the defaults too are applied after the switch.
    QCOMPARE(controls.ui->gainSlider->value(), 2);
    QCOMPARE(controls.ui->shutterSlider->value(), 10);
    QCOMPARE(controls.ui->irisSlider->value(), 6);
    QCOMPARE(values(sim, QStringLiteral("zoom")).isEmpty(), false);
    QVERIFY(!controls.busy);
    const std::unique_ptr<QSettings> mainStore(VeridanCustom::createMainStore());
    QCOMPARE(mainStore->value(QStringLiteral("Camera Zoom")).toInt(), 150);
}

void CameraPresetsTest::familiesKeepTheirOwnPresets()
{
    {
        // The inner block destroys the P70 camera and its controls before the K70 connects.
        ConnectedCamera p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
        QVERIFY(p70.ready());
        // Showing a button and saving a preset are separate: this shows number 3, while the lines
        // below save number 2.
        p70.controls->presetToggles.at(2)->setValue(1);
        p70.controls->ui->presetBox->setValue(2);
        p70.controls->ui->preset_name->setText(QStringLiteral("P70 only"));
        p70.controls->ui->saveButton->click();
    }
    ConnectedCamera k70(QStringLiteral("K70"), CameraSimulator::Motion::Fast);
    QVERIFY(k70.ready());
    CameraControls &controls = *k70.controls;
    QCOMPARE(hiddenButtons(controls), 16);
    controls.ui->presetBox->setValue(2);
    QCOMPARE(controls.ui->preset_name->text(), QStringLiteral("Preset2"));
    // Each saved preset has an AF key, so its absence shows that nothing of the P70's preset
    // reached the K70 store. The default name in the box says the same for the widgets.
    QVERIFY(!modelStore(QStringLiteral("K70"))->contains(QStringLiteral("Presets/Preset2/AF")));
    QCOMPARE(modelStore(QStringLiteral("P70"))->value(QStringLiteral("Presets/Preset2/PresetName")).toString(),
             QStringLiteral("P70 only"));
    QCOMPARE(modelStore(QStringLiteral("P70"))->value(QStringLiteral("Preset3check")).toInt(), 1);
}

// The controls are widgets and need the QApplication that this macro creates.
QTEST_MAIN(CameraPresetsTest)
#include "tst_camera_presets.moc"
