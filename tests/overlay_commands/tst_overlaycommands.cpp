// The overlay commands of the main window on a frozen 1920 x 1080 frame: grid, cross hair,
// ruler, gauge and rectangle sized in real units from their dialogs and settings.
#include "MainStore.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/Items/VeridanGaugeItem.h"
#include "Measurements/Items/VeridanRectangleOverlay.h"
#include "Measurements/Items/VeridanRulerOverlay.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Drives the main window's overlay commands through its buttons, actions and slots, then checks
// the scene items, button states and stored settings they leave behind. This subclass opens
// protected state to the tests. Commands that ask for a size block in a modal dialog, so an
// answering helper has to be set up before the command runs. Every test starts with an emptied
// settings store and a new window calibrated at 0.01 mm per pixel, which a test may replace before
// it issues its command.
class OverlayWindow : public MainWindowCameraControls
{
public:
    // Call once before any other use. The settings are read before the software is initialised.
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        // The answering helpers depend on event loops that run inside dialogs; a load timer left
        // running could fire there, in the middle of a test.
        loadTimer->stop();
    }

    // Returns a reference, so a test changes the window's live calibration and tool state and the
    // next command sees it.
    MeasurementSettings &data() { return sceneData; }
    VeridanMeasurementsHandler *scene() const { return measurementScene; }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    QAction *overlayMenuAction() const { return sideMenu->overlayButton->defaultAction(); }
    bool gaugeIsReady() const { return gaugeReady; }
    void setImageFromFile(bool fromFile) { imageFromFile = fromFile; }
    void redrawOverlays() { foregroundFunctions(); }
    bool reusesGridSize() const { return reuseGridSize; }
    bool asksRectangleSize() const { return askRectangleSize; }
    QToolButton *popupGridButton() const { return overlayGridButton.get(); }
    QToolButton *popupRectangleButton() const { return overlayRectangleButton.get(); }
};

// sendEvent delivers synchronously, so the event can live on the stack and the button's handler
// has finished when this returns, including any dialog it runs modally.
void rightClick(QWidget *button)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &event);
}

// The first item of a kind in the scene, or null.
template <typename Item> Item *itemOf(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        // The cast works on the dynamic type, so an item class needs no type() number of its own
        // to be found. QGraphicsScene::items() lists the topmost item first, so with several of a
        // kind the topmost one is returned.
        if (auto *found = dynamic_cast<Item *>(item))
            return found;
    }
    return nullptr;
}

using TestSupport::mainStore;

// A soft gradient: red rises from 90 at the left to 149 at the right, since 1919 * 60 / 1920 is 59
// in integer arithmetic, and green rises from 100 to 149 downwards.
QImage frame()
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Format_RGB32 stores 32 bits per pixel, which is what makes the cast to QRgb valid.
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb(90 + x * 60 / 1920, 100 + y * 50 / 1080, 110);
    }
    return picture;
}

// Answers the next number prompt shown while it lives with value (Cancel when value is
// negative), keeping the prompt's proposed value and minimum.
class NumberAnswer
{
public:
    // Create it before the command that may ask. The command blocks in the dialog, and the timer
    // then ticks from the dialog's own event loop. The timer is a member, so the connection that
    // captures this ends with the object.
    explicit NumberAnswer(double value)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, value] { answer(value); });
        poll.start(5);
    }

    // Stays false when no prompt came up, which is how tests prove that a stored size was reused.
    bool shown = false;
    double proposed = 0;
    double minimum = 0;

private:
    void answer(double value)
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // An active modal dialog that is not visible yet is left for a later tick. Only the first
        // spin box found is used, so for a dialog with two boxes, such as the rectangle's, this
        // helper is suited to cancelling.
        auto *box = dialog && dialog->isVisible() ? dialog->findChild<QDoubleSpinBox *>() : nullptr;
        if (!box)
            return;
        // Stopping first limits the helper to one prompt; a later prompt needs a new NumberAnswer.
        poll.stop();
        shown = true;
        // Read before setValue below, which would overwrite the proposal.
        proposed = box->value();
        minimum = box->minimum();
        if (value < 0) {
            dialog->reject();
            return;
        }
        // QDoubleSpinBox clamps to its range and rounds to its decimals, so the answer must fit
        // the prompt to arrive unchanged.
        box->setValue(value);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    }

    QTimer poll;
};

} // namespace

class OverlayCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, while init() and cleanup() run around every
    // test and every data row.
    void initTestCase() { installFontSubstitutions(); }
    void init();
    // Runs after a failed test too, so no window outlives its test.
    void cleanup() { window.reset(); }

    void overlaysInMillimetres();
    void gridInMicrometresFromTheStoredSize();
    void gridDialogCancelled();
    void gridInPixelsAsksAboveFive();
    void zeroCalibrationDrawsNoGridOrGauge();
    void gaugeDialogCancelled();
    void gaugeBeyondThePictureCentred();
    void gaugeAskedAgainWhileItsDialogIsOpen();
    void rectangleInPixelsAsks();
    void rectangleFromTheStoredSizeInInch();
    void redrawWithoutStoredSizesAsksNothing();
    void rightClickAsksTheGridSizeAgain_data();
    void rightClickAsksTheGridSizeAgain();
    void rightClickAsksTheRectangleSizeAgain_data();
    void rightClickAsksTheRectangleSizeAgain();
    void rightClickAsksTheGaugeDiameterAgain();
    void measurementLineNotOnAnUncalibratedFile();
    void rulerPositionByCaller();

private:
    void calibrate(double factor, const QString &unit, bool calibrated = true);
    VeridanMeasurementsHandler *scene() const { return window->scene(); }

    std::unique_ptr<OverlayWindow> window;
};

void OverlayCommandsTest::init()
{
    // The store is shared between tests, so it is emptied before the window is built and reads its
    // settings. Otherwise a size saved by one test would suppress the question another one
    // expects.
    mainStore()->clear();
    window = std::make_unique<OverlayWindow>();
    window->start();
    window->changeScene(frame());
    calibrate(0.01, QStringLiteral("mm"));
}

// Factor is the real length of one pixel in the given unit: with 0.01 mm, a length of 0.5 mm
// covers 0.5 / 0.01 = 50 pixels. An uncalibrated state needs both the cleared flag and
// magnification index 0.
void OverlayCommandsTest::calibrate(double factor, const QString &unit, bool calibrated)
{
    window->data().calibration = factor;
    window->data().unit = unit;
    window->data().calibrated = calibrated;
    window->data().magnificationIndex = calibrated ? 3 : 0;
}

void OverlayCommandsTest::overlaysInMillimetres()
{
    Ui_MainWindowCameraControls *ui = window->form();
    {
        NumberAnswer answer(0.5);
        QTest::mouseClick(ui->GridButton, Qt::LeftButton);
        QVERIFY(answer.shown);
    }
    QVERIFY(scene()->isGridEnabled());
    QVERIFY(ui->GridButton->isChecked());
    // The spacing is kept in pixels, 0.5 mm / 0.01 = 50, while the store keeps the 0.5 mm as
    // entered.
    QCOMPARE(window->data().gridSpacing, 50.0);
    // The overlay menu button takes over the overlay used last as its default action; the same is
    // checked for cross, ruler and rectangle below.
    QCOMPARE(window->overlayMenuAction(), ui->actionGrid);
    QCOMPARE(mainStore()->value(QStringLiteral("Grid/size")).toDouble(), 0.5);

    // A second click switches the grid off and needs no answer.
    QTest::mouseClick(ui->GridButton, Qt::LeftButton);
    QVERIFY(!scene()->isGridEnabled());
    QVERIFY(!ui->GridButton->isChecked());

    ui->actionCross->trigger();
    QVERIFY(scene()->isCrossEnabled());
    QCOMPARE(window->overlayMenuAction(), ui->actionCross);
    ui->actionCross->trigger();
    QVERIFY(!scene()->isCrossEnabled());

    ui->actionRuler->trigger();
    QVERIFY(scene()->isRulerEnabled());
    QCOMPARE(window->overlayMenuAction(), ui->actionRuler);

    {
        NumberAnswer answer(100); // µm
        QTest::mouseClick(ui->GiantButton, Qt::LeftButton);
        QVERIFY(answer.shown);
        // With no diameter stored the prompt proposes 50.
        QCOMPARE(answer.proposed, 50.0);
    }
    auto *gauge = itemOf<VeridanGaugeItem>(scene());
    QVERIFY(gauge);
    // The diameter is entered in µm even though the calibration is in mm: 100 µm is 0.1 mm, or 10
    // pixels. Centred on (960, 540), the circle starts at (955, 535). Mapping to the scene
    // includes any position of the item itself.
    QCOMPARE(gauge->circleItem()->mapRectToScene(gauge->circleItem()->rect()), QRectF(955, 535, 10, 10));
    QVERIFY(ui->GiantButton->isChecked());

    // Registered before the click, because the click does not return until the dialog has closed.
    TestSupport::onModal<QDialog>([](QDialog *dialog) {
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("width"))->setValue(2);
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("height"))->setValue(1);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QTest::mouseClick(ui->DensityButton, Qt::LeftButton);
    auto *frameOverlay = itemOf<VeridanRectangleOverlay>(scene());
    QVERIFY(frameOverlay);
    // 2 mm by 1 mm gives 200 by 100 pixels, and centring puts the corner at 960 - 100 = 860 and
    // 540 - 50 = 490.
    QCOMPARE(frameOverlay->frameItem()->mapRectToScene(frameOverlay->frameItem()->rect()),
             QRectF(860, 490, 200, 100));
    QVERIFY(ui->DensityButton->isChecked());
    QCOMPARE(window->overlayMenuAction(), ui->actionRectangle);

    // The stored size draws it again without asking.
    window->resetRectangleTool();
    frameOverlay = itemOf<VeridanRectangleOverlay>(scene());
    QVERIFY(frameOverlay);
    QCOMPARE(frameOverlay->frameItem()->mapRectToScene(frameOverlay->frameItem()->rect()),
             QRectF(860, 490, 200, 100));

    {
        NumberAnswer answer(0.5);
        // The grid was switched off above, so this click draws it again, now with 0.5 mm in the
        // store.
        QTest::mouseClick(ui->GridButton, Qt::LeftButton);
        QVERIFY(!answer.shown); // the stored size is reused
    }
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    // Source and target are given explicitly so that the whole scene rectangle lands on the image.
    scene()->render(&painter, QRectF(image.rect()), scene()->sceneRect());
    // The painter must release the image before it is saved.
    painter.end();
    // Checks that the picture can be written; its pixels are not compared with anything.
    QVERIFY(image.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("overlays.png"))));
}

void OverlayCommandsTest::gridInMicrometresFromTheStoredSize()
{
    calibrate(10, QStringLiteral("µm"));
    // The stored grid size is in mm whatever the calibration unit: 0.5 mm is 500 µm, and at 10 µm
    // per pixel that makes 50 pixels.
    mainStore()->setValue(QStringLiteral("Grid/size"), 0.5);
    NumberAnswer answer(1);
    window->gridButtonClicked();
    QVERIFY(!answer.shown);
    QVERIFY(scene()->isGridEnabled());
    QCOMPARE(window->data().gridSpacing, 50.0);
}

void OverlayCommandsTest::gridDialogCancelled()
{
    {
        NumberAnswer answer(-1);
        window->gridButtonClicked();
        QVERIFY(answer.shown);
    }
    QVERIFY(!scene()->isGridEnabled());
    QVERIFY(!window->form()->actionGrid->isChecked());
    // A missing key also reads as 0, so this holds whether the cancelled command wrote nothing or
    // wrote a zero.
    QCOMPARE(mainStore()->value(QStringLiteral("Grid/size")).toDouble(), 0.0);
    NumberAnswer again(-1);
    window->gridButtonClicked();
    QVERIFY(again.shown);
    // The cancel left no size behind, so the command asks again and proposes its default of 1.
    QCOMPARE(again.proposed, 1.0);
}

void OverlayCommandsTest::gridInPixelsAsksAboveFive()
{
    calibrate(1, QStringLiteral("pixels"), false);
    // A stored pixel size of 5 does not count as a usable size. The prompt still appears, with 5
    // as its minimum, and the 40 entered becomes the spacing without conversion.
    mainStore()->setValue(QStringLiteral("GridPixelSize"), 5);
    NumberAnswer answer(40);
    window->gridButtonClicked();
    QVERIFY(answer.shown);
    QCOMPARE(answer.minimum, 5.0);
    QCOMPARE(window->data().gridSpacing, 40.0);
    QVERIFY(scene()->isGridEnabled());
}

void OverlayCommandsTest::zeroCalibrationDrawsNoGridOrGauge()
{
    calibrate(0, QStringLiteral("mm"));
    // Both sizes are stored so that no prompt is due and the zero factor alone decides. A length
    // divided by it has no usable pixel size, so the commands must draw nothing and leave their
    // buttons unchecked.
    mainStore()->setValue(QStringLiteral("Grid/size"), 0.5);
    mainStore()->setValue(QStringLiteral("gridLineRadius"), 100);
    window->gridButtonClicked();
    QVERIFY(!scene()->isGridEnabled());
    QVERIFY(!window->form()->GridButton->isChecked());
    window->gaugeItemClicked(true);
    QVERIFY(!scene()->isGiantEnabled());
    QVERIFY(!window->form()->GiantButton->isChecked());

    // The rectangle falls back to pixels.
    mainStore()->setValue(QStringLiteral("Rectangle/WidthP"), 300);
    mainStore()->setValue(QStringLiteral("Rectangle/HeightP"), 200);
    // The calibrated flag is still true here; the index is set to 0 as well before the rectangle
    // is asked for in pixels.
    window->data().magnificationIndex = 0;
    window->rectangleItemClicked();
    auto *frameOverlay = itemOf<VeridanRectangleOverlay>(scene());
    QVERIFY(frameOverlay);
    QCOMPARE(frameOverlay->frameItem()->rect().size(), QSizeF(300, 200));
}

void OverlayCommandsTest::gaugeDialogCancelled()
{
    // A gridLineRadius of 0 means that no size is stored, so the command asks. After the cancel
    // both gauge keys must still read 0.
    mainStore()->setValue(QStringLiteral("gridLineRadius"), 0);
    NumberAnswer answer(-1);
    window->gaugeItemClicked(true);
    QVERIFY(answer.shown);
    QCOMPARE(answer.proposed, 50.0);
    QCOMPARE(mainStore()->value(QStringLiteral("gridLineRadius")).toDouble(), 0.0);
    QCOMPARE(mainStore()->value(QStringLiteral("gridLineDiameter")).toDouble(), 0.0);
    QVERIFY(!window->form()->GiantButton->isChecked());
    // The ready flag must be set again even when the dialog was cancelled.
    QVERIFY(window->gaugeIsReady());
}

void OverlayCommandsTest::gaugeBeyondThePictureCentred()
{
    mainStore()->setValue(QStringLiteral("gridLineRadius"), 200);
    mainStore()->setValue(QStringLiteral("GiantStartX"), 5000);
    mainStore()->setValue(QStringLiteral("GiantStartY"), 100);
    window->gaugeItemClicked(true);
    auto *gauge = itemOf<VeridanGaugeItem>(scene());
    QVERIFY(gauge);
    // 200 µm is 20 pixels. X = 5000 lies outside the 1920 pixel width, so both coordinates are
    // centred, to 960 - 10 = 950 and 540 - 10 = 530, although y = 100 alone would have fitted. The
    // new position is stored as well.
    QCOMPARE(gauge->circleItem()->rect(), QRectF(950, 530, 20, 20));
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartX")).toDouble(), 950.0);
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartY")).toDouble(), 530.0);
}

void OverlayCommandsTest::gaugeAskedAgainWhileItsDialogIsOpen()
{
    mainStore()->setValue(QStringLiteral("gridLineRadius"), 0);
    int toolWhileOpen = -1;
    bool readyAfterSecond = false;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        // A value other than 1, set while the dialog is open, shows that the nested call below is
        // what selects tool 1.
        window->data().activeTool = 4;
        // This second request runs inside the first one's dialog and has to return without a
        // dialog of its own, or the lines after it would not be reached.
        window->gaugeItemClicked(true);
        toolWhileOpen = window->data().activeTool;
        readyAfterSecond = window->gaugeIsReady();
        dialog->reject();
    });
    window->gaugeItemClicked(true);
    QCOMPARE(toolWhileOpen, 1);
    QVERIFY(readyAfterSecond);
    QVERIFY(!scene()->isGiantEnabled());
}

void OverlayCommandsTest::rectangleInPixelsAsks()
{
    calibrate(1, QStringLiteral("pixels"), false);
    QString widthLabel;
    double start = 0;
    // Capturing locals by reference works because the command returns after the dialog has closed,
    // while they are still in scope.
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        widthLabel = dialog->findChild<QLabel *>(QStringLiteral("label_3"))->text();
        start = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("width"))->value();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    });
    window->rectangleItemClicked();
    QVERIFY(widthLabel.endsWith(QStringLiteral("(pixels):")));
    QCOMPARE(start, 100.0);
    auto *frameOverlay = itemOf<VeridanRectangleOverlay>(scene());
    QVERIFY(frameOverlay);
    // The proposed 100 by 100 is accepted as it stands: 960 - 50 = 910 and 540 - 50 = 490.
    QCOMPARE(frameOverlay->frameItem()->rect(), QRectF(910, 490, 100, 100));
    QCOMPARE(mainStore()->value(QStringLiteral("Rectangle/RectStartXP")).toDouble(), 910.0);
}

void OverlayCommandsTest::rectangleFromTheStoredSizeInInch()
{
    calibrate(0.0005, QStringLiteral("inch"));
    // Unlike the grid size, the stored rectangle size is read in the calibration unit: 0.1 inch /
    // 0.0005 = 200 pixels and 0.05 / 0.0005 = 100. Read as mm, the width would come to about 8
    // pixels.
    mainStore()->setValue(QStringLiteral("Rectangle/Width"), 0.1);
    mainStore()->setValue(QStringLiteral("Rectangle/Height"), 0.05);
    window->rectangleItemClicked();
    auto *frameOverlay = itemOf<VeridanRectangleOverlay>(scene());
    QVERIFY(frameOverlay);
    QCOMPARE(frameOverlay->frameItem()->rect().size(), QSizeF(200, 100));
}

void OverlayCommandsTest::redrawWithoutStoredSizesAsksNothing()
{
    Ui_MainWindowCameraControls *ui = window->form();
    mainStore()->setValue(QStringLiteral("gridLineRadius"), 0);
    mainStore()->setValue(QStringLiteral("gridLineDiameter"), 70);
    // Puts the buttons in the state of overlays that are switched on while no usable size is
    // stored. setCheckable comes first because Qt ignores setChecked on a button that is not
    // checkable.
    for (QToolButton *button : {ui->DensityButton, ui->GiantButton}) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    {
        // Would cancel a prompt and record it, so a wrong question shows up as a failed check
        // instead of a hang.
        NumberAnswer answer(-1);
        window->redrawOverlays();
        window->resetRectangleTool();
        QVERIFY(!answer.shown);
    }
    // With nothing to draw, the redraw must also uncheck the buttons, so that they agree with the
    // scene.
    QVERIFY(!ui->DensityButton->isChecked());
    QVERIFY(!ui->GiantButton->isChecked());
    QVERIFY(!scene()->isRectangleEnabled());
    QVERIFY(!scene()->isGiantEnabled());
    // The remembered diameter must survive the redraw, since the next prompt proposes it.
    QCOMPARE(mainStore()->value(QStringLiteral("gridLineDiameter")).toDouble(), 70.0);
    QVERIFY(!mainStore()->contains(QStringLiteral("Rectangle/Width")));

    // The user's own commands still ask.
    NumberAnswer gauge(-1);
    window->gaugeItemClicked(true);
    QVERIFY(gauge.shown);
    // gridLineRadius decides whether to ask, and gridLineDiameter supplies the proposed value.
    QCOMPARE(gauge.proposed, 70.0);
    // The gauge helper is still alive but stopped polling after its answer, so it cannot take this
    // prompt.
    NumberAnswer rectangle(-1);
    window->rectangleItemClicked();
    QVERIFY(rectangle.shown);
}

void OverlayCommandsTest::rightClickAsksTheGridSizeAgain_data()
{
    QTest::addColumn<bool>("popupButton");
    QTest::newRow("GridButton") << false;
    QTest::newRow("overlay popup") << true;
}

void OverlayCommandsTest::rightClickAsksTheGridSizeAgain()
{
    QFETCH(bool, popupButton);
    mainStore()->setValue(QStringLiteral("Grid/size"), 0.5);
    window->gridButtonClicked(); // from the stored size, no question
    QCOMPARE(window->data().gridSpacing, 50.0);
    {
        NumberAnswer answer(0.3);
        // The grid button and its counterpart in the overlay popup must behave alike, hence the
        // two data rows.
        rightClick(popupButton ? window->popupGridButton() : window->form()->GridButton);
        QVERIFY(answer.shown);
        QCOMPARE(answer.proposed, 0.5);
    }
    QVERIFY(scene()->isGridEnabled());
    QVERIFY(window->form()->GridButton->isChecked());
    // 0.3 mm / 0.01 = 30 pixels, replacing the 50 from the stored size. The grid stays on: a right
    // click asks again and does not toggle.
    QCOMPARE(window->data().gridSpacing, 30.0);
    // The right click asks once; afterwards the window must be back to reusing the stored size.
    QVERIFY(window->reusesGridSize());
}

void OverlayCommandsTest::rightClickAsksTheRectangleSizeAgain_data()
{
    QTest::addColumn<bool>("popupButton");
    QTest::newRow("DensityButton") << false;
    QTest::newRow("overlay popup") << true;
}

void OverlayCommandsTest::rightClickAsksTheRectangleSizeAgain()
{
    QFETCH(bool, popupButton);
    mainStore()->setValue(QStringLiteral("Rectangle/Width"), 1);
    mainStore()->setValue(QStringLiteral("Rectangle/Height"), 1);
    window->rectangleItemClicked(); // from the stored size, no question
    QVERIFY(scene()->isRectangleEnabled());
    double proposedWidth = 0;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        proposedWidth = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("width"))->value();
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("width"))->setValue(3);
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("height"))->setValue(2);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    });
    rightClick(popupButton ? window->popupRectangleButton() : window->form()->DensityButton);
    QCOMPARE(proposedWidth, 1.0);
    auto *frameOverlay = itemOf<VeridanRectangleOverlay>(scene());
    QVERIFY(frameOverlay);
    // 3 mm by 2 mm at 0.01 mm per pixel.
    QCOMPARE(frameOverlay->frameItem()->rect().size(), QSizeF(300, 200));
    QVERIFY(window->form()->DensityButton->isChecked());
    // The request to ask must not outlast this one right click, or later redraws could open the
    // dialog.
    QVERIFY(!window->asksRectangleSize());
}

void OverlayCommandsTest::rightClickAsksTheGaugeDiameterAgain()
{
    // Despite its name this key holds the full diameter in µm: the 200 entered below is stored
    // here unchanged and draws a circle 200 / 10 = 20 pixels wide.
    mainStore()->setValue(QStringLiteral("gridLineRadius"), 100);
    mainStore()->setValue(QStringLiteral("gridLineDiameter"), 100);
    window->gaugeItemClicked(true); // from the stored diameter, no question
    QVERIFY(scene()->isGiantEnabled());
    {
        NumberAnswer answer(200);
        rightClick(window->form()->GiantButton);
        QVERIFY(answer.shown);
        QCOMPARE(answer.proposed, 100.0);
    }
    auto *gauge = itemOf<VeridanGaugeItem>(scene());
    QVERIFY(gauge);
    QCOMPARE(gauge->circleItem()->rect().size(), QSizeF(20, 20));
    QVERIFY(window->form()->GiantButton->isChecked());
    QCOMPARE(mainStore()->value(QStringLiteral("gridLineRadius")).toDouble(), 200.0);
}

void OverlayCommandsTest::measurementLineNotOnAnUncalibratedFile()
{
    calibrate(1, QStringLiteral("pixels"), false);
    window->setImageFromFile(true);
    // Compared with the action found beforehand, so the test does not depend on which overlay is
    // the default at start.
    QAction *before = window->overlayMenuAction();
    window->measurementDisplay(true);
    QCOMPARE(window->overlayMenuAction(), before);
}

void OverlayCommandsTest::rulerPositionByCaller()
{
    // A lambda because the offset is needed twice: the user's action in the first half removes it
    // from the store.
    const auto storeOffset = [] {
        mainStore()->setValue(QStringLiteral("Ruler/posX"), 30.0);
        mainStore()->setValue(QStringLiteral("Ruler/posY"), -10.0);
    };
    // The user's action centres the ruler and forgets the offset.
    storeOffset();
    window->form()->actionRuler->trigger();
    QVERIFY(scene()->isRulerEnabled());
    QCOMPARE(itemOf<VeridanRulerOverlay>(scene())->pos(), QPointF(0, 0));
    QVERIFY(!mainStore()->contains(QStringLiteral("Ruler/posX")));
    // Switches the ruler off, so that the direct call below turns it on again instead of off.
    window->form()->actionRuler->trigger();
    QVERIFY(!scene()->isRulerEnabled());

    // A call by the program keeps the ruler where the user left it.
    storeOffset();
    window->crossHairRulerClicked();
    QCOMPARE(itemOf<VeridanRulerOverlay>(scene())->pos(), QPointF(30, -10));
}

// Creates the application object before the tests run, which the widgets and dialogs need.
QTEST_MAIN(OverlayCommandsTest)
#include "tst_overlaycommands.moc"
