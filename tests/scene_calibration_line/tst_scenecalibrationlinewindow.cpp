// Calibration by a drawn line in the real main window, as a user does it: the dialog
// over a 2000 x 1500 still picture, the distance typed, the unit picked and OK clicked.
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/VeridanCustom.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/Items/VeridanPixelCalibration.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Opens protected parts of the main window to the tests. The lookups go through the window's own
// mapping from magnification index to list position, so the tests see the same entry that
// calibrate writes.
class CalibrationMainWindow : public MainWindowCameraControls
{
public:
    // The settings are read before the software is initialised. The timer is stopped last, so that
    // its timeout does not act on the window while a test is running.
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
    }

    MeasurementSettings &data() { return sceneData; }
    VeridanMeasurementsHandler *scene() const { return measurementScene; }
    // An index without a stored entry gives an empty unit here, and 0 in storedFactor, instead of
    // failing.
    QString storedUnit(int index) const { return units.value(storedMagnificationPosition(index)); }
    double storedFactor(int index) const { return calibrations.value(storedMagnificationPosition(index)); }
    bool enhanceContrastChecked() const { return ui->LightButton->isChecked(); }
    InfoTexts texts() const { return infoTexts(); }
};

// A scale of ten dark strokes 160 pixels apart across the middle of a light picture.
QImage scalePicture()
{
    QImage picture(2000, 1500, QImage::Format_RGB32);
    picture.fill(QColor(225, 228, 220));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(40, 40, 40), 4));
    painter.drawLine(200, 700, 1800, 700);
    // The strokes stand at x = 200, 360 and so on up to 1800, so the ten gaps of 160 pixels add up
    // to the 1600 pixels the calibration line covers.
    for (int i = 0; i <= 10; ++i)
        painter.drawLine(200 + 160 * i, 650, 200 + 160 * i, 700);
    return picture;
}

// The scene with the dialog over its middle, as the user sees it.
QImage dialogOverScene(QGraphicsScene *scene, QDialog *dialog)
{
    // Half the size of the 2000 × 1500 scene, which keeps its proportions.
    QImage shot(1000, 750, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    scene->render(&painter, QRectF(shot.rect()), scene->sceneRect());
    const QPixmap form = dialog->grab();
    // Centred across and moved 120 pixels below the middle. A form 181 pixels high starts at 284 +
    // 120 = 404, under the calibration line, which is drawn at 750 / 2 = 375.
    painter.drawPixmap((shot.width() - form.width()) / 2, (shot.height() - form.height()) / 2 + 120, form);
    return shot;
}

} // namespace

class SceneCalibrationLineWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Destroys the window after each test, before the next init clears the store the window works
    // with.
    void cleanup() { window.reset(); }
    void typedDistanceCalibratesTheScene();
    void unitOfTheMagnificationStored();
    void hostTextsAndEnhanceContrast();

private:
    std::unique_ptr<CalibrationMainWindow> window;
};

void SceneCalibrationLineWindowTest::init()
{
    // The store is emptied and filled before the window exists, because start reads the
    // magnifications from it.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->clear();
    // One user magnification, index 11.
    store->setValue(QStringLiteral("MagNames/0"), QStringLiteral("User"));
    store->setValue(QStringLiteral("Calibrations/0"), 0.001);
    store->setValue(QStringLiteral("Units/0"), QStringLiteral("mm"));
    // Closing the store here writes the values out before the window opens its own.
    store.reset();
    window = std::make_unique<CalibrationMainWindow>();
    window->start();
    window->changeScene(scalePicture());
    QCOMPARE(window->scene()->sceneRect(), QRectF(0, 0, 2000, 1500));
}

void SceneCalibrationLineWindowTest::typedDistanceCalibratesTheScene()
{
    QImage shot;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        auto *distance = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
        auto *unit = dialog->findChild<QComboBox *>(QStringLiteral("unitBox"));
        // Typed as a user would: click into the field, select its whole text, then type, so that
        // the 8 replaces the old value and is not added to it.
        QTest::mouseClick(distance, Qt::LeftButton);
        QTest::keyClick(distance, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(distance, Qt::Key_8);
        // "µm" first, then back up to "mm".
        QTest::keyClick(unit, Qt::Key_Down);
        QTest::keyClick(unit, Qt::Key_Up);
        // Has to come before the click on OK, while the dialog and the calibration line are still
        // there.
        shot = dialogOverScene(window->scene(), dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    });
    window->scene()->showCalibrationDialog();

    QVERIFY(!window->scene()->isCalibrationDialogOpen());
    // 8 mm over the 1600 pixels of the line.
    QVERIFY(qFuzzyCompare(window->data().calibration, 0.005));
    QCOMPARE(window->data().unit, QStringLiteral("mm"));
    QVERIFY(!shot.isNull());
    // The picture is for looking at. The test requires that it can be written but compares none of
    // its pixels.
    QVERIFY(shot.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("calibration_dialog.png"))));
}

void SceneCalibrationLineWindowTest::unitOfTheMagnificationStored()
{
    const int index = 11; // "User"
    QCOMPARE(window->storedUnit(index), QStringLiteral("mm"));
    // calibrate stores under the current magnification, so the index is set first. Afterwards the
    // stored pair is 1.8 and µm in place of the 0.001 and mm written by init.
    window->data().magnificationIndex = index;
    window->data().calibration = 1.8;
    window->scene()->calibrate(0, QStringLiteral("µm"));

    QCOMPARE(window->data().unit, QStringLiteral("µm"));
    QCOMPARE(window->storedUnit(index), QStringLiteral("µm"));
    QCOMPARE(window->storedFactor(index), 1.8);
}

void SceneCalibrationLineWindowTest::hostTextsAndEnhanceContrast()
{
    const MeasurementWindowHost::InfoTexts texts = window->texts();
    QVERIFY(texts.format.contains(QStringLiteral("2000")));
    QVERIFY(!texts.magnification.isEmpty());

    // The scene reports back to the window: turning the contrast enhancement on checks the button,
    // and the call for black and white unchecks it again.
    window->scene()->clahe(true);
    QVERIFY(window->enhanceContrastChecked());
    window->scene()->blackAndWhite(false);
    QVERIFY(!window->enhanceContrastChecked());
}

QTEST_MAIN(SceneCalibrationLineWindowTest)
#include "tst_scenecalibrationlinewindow.moc"
