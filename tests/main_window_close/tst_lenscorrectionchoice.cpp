// The choice of the lens-distortion computation for the connected serial camera: one row
// per camera type, variant key, zoom and window state, with the computation that runs
// and the answer.
#include "../main_window_view/CommandWindow.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "ModalDialogs.h"
#include "MainWindow/FullVersionMenu.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The zoom slider as the camera dialog would show it.
class ZoomCameraControls : public CameraControls
{
public:
    // The qualified call reaches the base class's two-argument form, so the zoom limits under test
    // are the real ones and only the zoom value comes from the test.
    bool isLensCorrectionZoom() const override { return CameraControls::isLensCorrectionZoom(cameraType, zoom); }
    void readCameraValues() override { ++reads; }
    int zoom = 10;
    // Counts how often the window asked for fresh camera values; the switching test compares it
    // with its last column.
    int reads = 0;
};

// Opens the protected parts the tests need and swaps every lens computation for a note in ran, so
// that choosing one costs no image work.
class LensWindow : public CommandWindow
{
public:
    LensWindow()
    {
        // Every computation only records that it ran, with the frame size it got.
        for (const QString &name : imagingLensOperations().keys())
            lensOperations[name] = [this, name](int width, int height, bool flag) {
                // Gives entries such as "P70lensCorrection 1920x1080 0", where the final 0 is the
                // flag passed as false. The name is captured by value because the loop variable is
                // gone when the lambda runs.
                ran << QStringLiteral("%1 %2x%3 %4").arg(name).arg(width).arg(height).arg(flag);
            };
        // A fixed frame size makes the recorded text predictable without a live picture.
        frameWidth = 1920;
        frameHeight = 1080;
    }
    using MainWindowCameraControls::automatedStackingActive;
    using MainWindowCameraControls::checkLensCorrection;
    QToolButton *correctionButton() const { return sideMenu->distortionCorrectionButton; }
    QStringList ran;
};

} // namespace

class LensCorrectionChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void everyImagingComputationIsListed();
    void choice_data();
    void choice();
    void switching_data();
    void switching();
};

void LensCorrectionChoiceTest::everyImagingComputationIsListed()
{
    const MainWindowCameraControls::LensOperations operations = MainWindowCameraControls::imagingLensOperations();
    // Nine types, two variants and two resolutions make 36 lookups, each of which has to lead to a
    // computation that can be called.
    for (int type = 1; type <= 9; ++type) {
        for (int variant : {0, 1}) {
            for (bool highResolution : {false, true}) {
                const QString name = MainWindowCameraControls::lensOperationFor(type, variant, highResolution);
                // A name missing from the table yields an empty function, which counts as false;
                // the message then shows which name it was.
                QVERIFY2(operations.value(name), qPrintable(name));
            }
        }
    }
    // Types 0 and 10 lie just outside the range 1 to 9 and must give an empty name, not that of a
    // neighbour.
    QVERIFY(MainWindowCameraControls::lensOperationFor(0, 1, true).isEmpty());
    QVERIFY(MainWindowCameraControls::lensOperationFor(10, 0, false).isEmpty());
}

void LensCorrectionChoiceTest::choice_data()
{
    QTest::addColumn<int>("cameraType");
    QTest::addColumn<QVariant>("workingDistance"); // "MaxWorkingDistanceCamera", invalid: absent
    QTest::addColumn<bool>("highResolution");      // "K70CameraresVal"
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("state"); // control, no control, no camera controls, checked, stacking
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("ran");
    QTest::addColumn<bool>("result");

    const QVariant none;
    // Without a camera type there is nothing to correct: no computation runs, and the answer is
    // still true.
    QTest::newRow("no camera type") << 0 << none << false << 10 << "control" << true << "" << true;
    QTest::newRow("P70") << 1 << none << false << 10 << "control" << true << "P70lensCorrection" << true;
    // Only the value 1 selects the 900 mm computation; 2, in the next row, gives the same one as
    // an absent key.
    QTest::newRow("P70 at 900 mm") << 1 << QVariant(1) << false << 10 << "control" << true << "P70900lensCorrection" << true;
    QTest::newRow("P70, variant 2") << 1 << QVariant(2) << false << 10 << "control" << true << "P70lensCorrection" << true;
    QTest::newRow("K50") << 2 << none << true << 10 << "control" << true << "K50lensCorrection" << true;
    QTest::newRow("K70") << 3 << none << false << 10 << "control" << true << "K70lensCorrection" << true;
    QTest::newRow("K70 2160 lines") << 3 << none << true << 10 << "control" << true << "K702160PlensCorrection" << true;
    // With both settings present the working distance is looked at first, so the 900 mm
    // computation beats the 2160-line one.
    QTest::newRow("K70 900 mm wins") << 3 << QVariant(1) << true << 10 << "control" << true << "K70900lensCorrection" << true;
    QTest::newRow("K70, variant 2") << 3 << QVariant(2) << false << 10 << "control" << true << "K70lensCorrection" << true;
    // Zoom 60 is the last one corrected for this type. At 61 nothing runs and the answer is false,
    // which is how the caller learns that the picture stays uncorrected.
    QTest::newRow("P75 at zoom 60") << 4 << none << false << 60 << "control" << true << "P75lensCorrection" << true;
    QTest::newRow("P75 at zoom 61") << 4 << none << false << 61 << "control" << true << "" << false;
    QTest::newRow("HLZ-P") << 5 << none << false << 10 << "control" << true << "HLZPlensCorrection" << true;
    QTest::newRow("HLZ-K") << 6 << none << false << 10 << "control" << true << "HLZKlensCorrection" << true;
    QTest::newRow("HLZ-PX") << 7 << none << false << 10 << "control" << true << "HLZPXlensCorrection" << true;
    QTest::newRow("HLZ-KX") << 8 << none << false << 10 << "control" << true << "HLZKXlensCorrection" << true;
    // The limit is lower for this type: 19 is still corrected, 20 is not.
    QTest::newRow("M48 at zoom 19") << 9 << none << false << 19 << "control" << true << "M48lensCorrection" << true;
    QTest::newRow("M48 at zoom 20") << 9 << none << false << 20 << "control" << true << "" << false;
    // With the button already checked, a call without force does nothing; the next row shows that
    // force overrides this.
    QTest::newRow("checked, not forced") << 1 << none << false << 10 << "checked" << false << "" << false;
    QTest::newRow("checked, forced") << 1 << none << false << 10 << "checked" << true << "P70lensCorrection" << true;
    // A stacking pass outranks force, so nothing runs and the answer is false.
    QTest::newRow("stacking pass") << 1 << none << false << 10 << "stacking" << true << "" << false;
    // Without serial control nothing runs, and the answer follows the button: true while it is
    // unchecked, false while it is checked.
    QTest::newRow("no serial control, unchecked") << 1 << none << false << 10 << "no control" << true << "" << true;
    QTest::newRow("no serial control, checked") << 1 << none << false << 10 << "no control checked" << true << "" << false;
    QTest::newRow("no camera controls object") << 1 << none << false << 10 << "no camera controls" << true << "" << false;
}

void LensCorrectionChoiceTest::choice()
{
    QFETCH(int, cameraType);
    QFETCH(QVariant, workingDistance);
    QFETCH(bool, highResolution);
    QFETCH(int, zoom);
    QFETCH(QString, state);
    QFETCH(bool, force);
    QFETCH(QString, ran);
    QFETCH(bool, result);
    {
        // The scope closes this store before the window is built, so the window finds this row's
        // values.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Camera Model"), cameraType);
        // The store keeps its keys from row to row, so an absent value has to be removed and not
        // merely left unwritten.
        if (workingDistance.isValid())
            store->setValue(QStringLiteral("MaxWorkingDistanceCamera"), workingDistance);
        else
            store->remove(QStringLiteral("MaxWorkingDistanceCamera"));
        store->setValue(QStringLiteral("K70CameraresVal"), highResolution);
    }
    LensWindow window;
    ZoomCameraControls camera;
    camera.cameraType = cameraType;
    camera.zoom = zoom;
    window.cameraControls = state == QLatin1String("no camera controls") ? nullptr : &camera;
    // The prefix matches both "no control" and "no control checked", but not "no camera controls",
    // which keeps serial control on and only lacks the object.
    window.cameraSettingsMode = !state.startsWith(QLatin1String("no control"));
    window.automatedStackingActive = state == QLatin1String("stacking");
    // Has to come before setChecked, which a button that is not checkable ignores.
    window.correctionButton()->setCheckable(true);
    window.correctionButton()->setChecked(state.contains(QLatin1String("checked")));

    QCOMPARE(window.checkLensCorrection(force), result);
    QCOMPARE(window.ran, ran.isEmpty() ? QStringList() : QStringList{ran + QStringLiteral(" 1920x1080 0")});
    // The camera is declared after the window and so is destroyed before it; clearing the pointer
    // keeps the window's teardown from reaching a dead object.
    window.cameraControls = nullptr;
}

void LensCorrectionChoiceTest::switching_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("serialControl");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("ran");
    QTest::addColumn<int>("reads"); // the camera's values re-read

    const QStringList none;
    // With no live picture the button springs back without a message, and the camera is not read.
    QTest::newRow("on, no camera") << false << true << 10 << true << none << false << "" << 0;
    // The expected box is written as title, bar, text. The button springs back here too.
    QTest::newRow("on, no serial control") << true << false << 10 << true
                                           << QStringList{"Error!|Turn on Camera controls first!"} << false << ""
                                           << 0;
    QTest::newRow("on, serial control") << true << true << 10 << true << none << true << "P70lensCorrection" << 1;
    // The user's choice stays on: the camera control runs it again after the next zoom.
    QTest::newRow("on, zoom outside the corrected range") << true << true << 61 << true << none << true << "" << 1;
    // Switching off re-reads the camera values once but runs no computation, and the next row
    // shows that this needs no live picture.
    QTest::newRow("off") << true << true << 10 << false << none << false << "" << 1;
    QTest::newRow("off, no camera") << false << true << 10 << false << none << false << "" << 1;
}

void LensCorrectionChoiceTest::switching()
{
    QFETCH(bool, live);
    QFETCH(bool, serialControl);
    QFETCH(int, zoom);
    QFETCH(bool, on);
    QFETCH(QStringList, boxes);
    QFETCH(bool, checked);
    QFETCH(QString, ran);
    QFETCH(int, reads);
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Camera Model"), 1);
        // Type 1 without a working distance leads to the plain P70 computation, so the rows differ
        // only in the window's state.
        store->remove(QStringLiteral("MaxWorkingDistanceCamera"));
    }
    LensWindow window;
    ZoomCameraControls camera;
    camera.cameraType = 1;
    camera.zoom = zoom;
    window.cameraControls = &camera;
    window.cameraSettingsMode = serialControl;
    if (live)
        window.showLive(1920, 1080);
    QToolButton *button = window.correctionButton();
    // A click on a disabled button has no effect, so the test does not rely on the state the
    // window left it in.
    button->setEnabled(true);
    // Starts in the opposite state, so the single click below switches to the state the row asks
    // for.
    button->setChecked(!on);
    TestSupport::MessageBoxWatcher messages(QMessageBox::Ok);

    button->click();
    QCOMPARE(button->isChecked(), checked);
    QCOMPARE(messages.seen, boxes);
    QCOMPARE(window.ran, ran.isEmpty() ? QStringList() : QStringList{ran + QStringLiteral(" 1920x1080 0")});
    QCOMPARE(camera.reads, reads);
    window.cameraControls = nullptr;
}

QTEST_MAIN(LensCorrectionChoiceTest)
#include "tst_lenscorrectionchoice.moc"
