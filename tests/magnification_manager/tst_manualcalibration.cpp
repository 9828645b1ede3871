// A calibration by hand as a user makes it: the synthetic camera named as a USB microscope
// delivers 1920 x 1080 frames (the camera layer may ask for 2000 wide: both share the reference width 2000), the manager is opened from the side menu, "Predefined 100x"
// is calibrated over a line of 1000 pixels and 1.8 mm, and live video runs again.
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/Items/VeridanPixelCalibration.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_magnificationDialog.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// Gives the test a view of the window's mode, scenes, dialogs and stored sizes. The calibration
// itself is made with mouse and keyboard, not through these accessors.
class CalibrationWindow : public MainWindowCameraControls
{
public:
    int mode() const { return viewMode; }
    MeasurementSettings &data() { return sceneData; }
    double stored(int index) const { return calibrations.value(storedMagnificationPosition(index), -1.0); }
    VeridanVideoHandler *controller() const { return captureController; }
    VeridanLiveScene *live() const { return liveScene; }
    VeridanMeasurementsHandler *scene() const { return measurementScene; }
    Ui_magnificationDialog *manager() const { return magnificationUi.get(); }
    QDialog *managerDialog() const { return magnificationDialog.get(); }
    QToolButton *calibrationButton() const { return sideMenu->calibrationButton; }
    QString pixelText() const { return pixelSizeLabel->text(); }
};

// Each call opens a new settings object that the caller owns, so a check made after the
// calibration does not use an object opened before it.
std::unique_ptr<QSettings> correctionStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("UsbCalibrationCorrection")));
}

// Searches the scene by type, as it can hold other items too. Gives null when no calibration line
// is there, which the caller has to check.
VeridanPixelCalibration *calibrationLine(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        if (auto *line = dynamic_cast<VeridanPixelCalibration *>(item))
            return line;
    }
    return nullptr;
}

} // namespace

class ManualCalibrationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void calibrateThePresetByHand_data();
    void calibrateThePresetByHand();

private:
    bool waitForLive();
    std::unique_ptr<CalibrationWindow> window;
};

// Everything is prepared before the window exists. The correction store must be empty because the
// Cancel row later expects no key in it, and the device name decides which presets the manager
// lists.
void ManualCalibrationTest::init()
{
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->clear();
    correctionStore()->clear();
    qputenv("VERIDAN_SYNTHETIC_DEVICES", "Orvane 2.0MP Camera,formats=YUYV:1920x1080");
}

void ManualCalibrationTest::cleanup()
{
    // The window goes first, so the synthetic device is still defined while the window shuts down.
    window.reset();
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

// Runs the event loop for up to 30 seconds until a picture has really arrived. The controller may
// still be null at first, so it is tested before its width is asked. Mode 0 is the running live
// view, and the width alone would not prove that a frame was shown.
bool ManualCalibrationTest::waitForLive()
{
    return QTest::qWaitFor([this] {
        return window->controller() && window->controller()->getFrameWidth() >= 1920 && window->mode() == 0
               && !window->live()->livePixmap().isNull();
    }, 30000);
}

void ManualCalibrationTest::calibrateThePresetByHand_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// Goes through the nested dialogs once with OK and once with Cancel. The handlers are registered
// from the outside in, and each must be waiting before the click that opens its dialog.
void ManualCalibrationTest::calibrateThePresetByHand()
{
    QFETCH(bool, accept);
    window = std::make_unique<CalibrationWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    window->resize(1600, 1000);
    window->show();
    // Waiting is kept out of the macro, so the failure message describes the state after the wait.
    const bool live = waitForLive();
    QVERIFY2(live, qPrintable(QStringLiteral("controller %1 width %2 mode %3")
                                  .arg(window->controller() != nullptr)
                                  .arg(window->controller() ? window->controller()->getFrameWidth() : -1)
                                  .arg(window->mode())));
    window->data().saveFlag = true;
    const double before = window->stored(3);
    // Taken when the distance dialog shows, after the row was chosen.
    bool calibratedBefore = false;
    QString pixelTextBefore;

    // The manager: the list is filled; the row is clicked, then Calibrate.
    TestSupport::onModal<QDialog>([this, accept, &calibratedBefore, &pixelTextBefore](QDialog *dialog) {
        QListWidget *list = window->manager()->listWidget;
        // value(0) gives null for an empty result, where first() would not be allowed.
        QListWidgetItem *row = list->findItems("Predefined 100x", Qt::MatchExactly).value(0);
        QVERIFY(row);
        // The rectangle of a row is given in coordinates of the viewport, so the click goes there
        // and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        QVERIFY(dialog->grab().save(QDir(TestSupport::outputFolder()).filePath("magnification_manager.png")));
        // The distance dialog that Calibrate opens.
        TestSupport::onModal<QDialog>([this, accept, &calibratedBefore, &pixelTextBefore](QDialog *distance) {
            calibratedBefore = window->data().calibrated;
            pixelTextBefore = window->pixelText();
            VeridanPixelCalibration *line = calibrationLine(window->scene());
            QVERIFY(line);
            // Makes the line exactly 1000 pixels long and level. With the 1.8 mm typed below, one
            // pixel is 1.8 / 1000 = 0.0018 mm.
            line->renderScene(line->firstEnd() + QPointF(1000, 0));
            auto *spin = distance->findChild<QDoubleSpinBox *>("doubleSpinBox");
            auto *unit = distance->findChild<QComboBox *>("unitBox");
            QTest::mouseClick(spin, Qt::LeftButton);
            // Selects the old number, so that the typed one replaces it and is not added to it.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, "1.8");
            unit->setCurrentText("mm");
            QTest::mouseClick(distance->findChild<QPushButton *>(accept ? "ok" : "cancel"), Qt::LeftButton);
        }, dialog);
        QTest::mouseClick(window->manager()->calibrateButton, Qt::LeftButton);
    });
    // The whole exchange runs inside this click; the checks below see the state after both dialogs
    // are closed.
    QTest::mouseClick(window->calibrationButton(), Qt::LeftButton);

    if (accept) {
        QCOMPARE(window->pixelText(), QStringLiteral("Calibrated Pixel Size: 0.001800 mm"));
        QVERIFY(qAbs(window->stored(3) - 0.0018) < 1e-12);
        // A missing key reads as 0 and fails the comparison. The expected factor is 0.0018 /
        // 0.001755, about 1.0256.
        const double factor = correctionStore()->value("USBCameras/Predefined 100x_CAP_correction").toDouble();
        QVERIFY2(qAbs(factor - 0.0018 / (3.51 / 2000)) < 1e-9, qPrintable(QString::number(factor, 'g', 10)));
    } else {
        QCOMPARE(window->stored(3), before);
        QVERIFY(correctionStore()->allKeys().isEmpty());
        // Compared with the values taken at the distance dialog, because choosing the row may
        // already have changed them.
        QCOMPARE(window->data().calibrated, calibratedBefore);
        QCOMPARE(window->pixelText(), pixelTextBefore);
    }
    QVERIFY(!window->managerDialog()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 10000);
    // A pixmap with new contents has a new cache key, so a change proves that frames are arriving
    // again and that the last one is not just left standing.
    const qint64 key = window->live()->livePixmap().cacheKey();
    QTRY_VERIFY_WITH_TIMEOUT(window->live()->livePixmap().cacheKey() != key, 20000);
}

QTEST_MAIN(ManualCalibrationTest)
#include "tst_manualcalibration.moc"
