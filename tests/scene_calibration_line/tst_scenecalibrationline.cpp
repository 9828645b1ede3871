// Calibration by a line laid over a known distance on the measurement scene: the line,
// the distance dialog with its refusals, what OK and Cancel keep, and handing a new
// calibration to the items.
#include "../measurement_scene/MeasurementSceneFixture.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanItemsGroup.h"
#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "Measurements/Items/VeridanPixelCalibration.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Records what the scene asks of the main window at the end of a calibration, and
// answers the unsaved-measurements question as told.
class CalibrationWindow : public FakeMainWindow
{
public:
    // Each call is appended instead of setting a flag, so a comparison with a one-element list
    // also fails when the scene reports the end of a calibration twice.
    void calibrateDone(bool accepted) override { done.append(accepted); }
    void storeMagnificationCalibration(int index, double factor, QString unit) override
    {
        stored.append({index, factor, unit});
    }
    // Plays the user's answer: a refusal sets exitCancelled and leaves saveFlag as it is, while OK
    // clears exitCancelled and sets saveFlag as if the picture had been saved. The settings
    // pointer must be set before the scene can ask.
    void exitOk() override
    {
        ++questions;
        settings->exitCancelled = !answerOk;
        if (answerOk)
            settings->saveFlag = true;
    }

    // storeMagnificationCalibration fills this by brace initialisation, so the order index,
    // factor, unit has to match the order there.
    struct Stored
    {
        int index;
        double factor;
        QString unit;
    };
    // Points to the fixture's own settings and is not owned. It is null until the
    // CalibrationFixture constructor assigns it, and exitOk uses it without a check.
    MeasurementSettings *settings = nullptr;
    bool answerOk = true;
    int questions = 0;
    QList<bool> done;
    QList<Stored> stored;
};

// The scene on a 2000 × 1500 picture, as after saving (no unsaved work).
struct CalibrationFixture : BasicSceneFixture<CalibrationWindow>
{
    // The values set here come back in the expectations: the index 3 in
    // unitOfTheMagnificationStored, and the size 2000 × 1500 in the calibration line from (200,
    // 750) to (1800, 750).
    CalibrationFixture()
    {
        settings.saveFlag = true;
        settings.magnificationIndex = 3;
        window.settings = &settings;
        scene->setSceneRect(0, 0, 2000, 1500);
        QPixmap grey(2000, 1500);
        grey.fill(Qt::gray);
        background->setPixmap(grey);
    }

    void drawTwoLines()
    {
        drawLine(QPointF(100, 100), QPointF(600, 100));
        drawLine(QPointF(100, 300), QPointF(900, 300));
        QCOMPARE(scene->segments().size(), 2);
    }

    // The calibration line in the scene, or null.
    VeridanPixelCalibration *calibrationLine() const
    {
        // The scene's list also holds the background and measurement items, so the type is tested
        // at run time and the first match is returned.
        for (QGraphicsItem *item : scene->items()) {
            if (auto *line = dynamic_cast<VeridanPixelCalibration *>(item))
                return line;
        }
        return nullptr;
    }
    int calibrationLines() const
    {
        int count = 0;
        for (QGraphicsItem *item : scene->items())
            count += dynamic_cast<VeridanPixelCalibration *>(item) ? 1 : 0;
        return count;
    }
};

// The dialog's children are found by object name. Renaming the widget in the form makes findChild
// return null, and the callers use the result directly.
QDoubleSpinBox *distanceBox(QDialog *dialog)
{
    return dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
}

QComboBox *unitBox(QDialog *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("unitBox"));
}

// The click is sent synchronously. In a handler that runs while a dialog is open, whatever is to
// be read from the dialog should be read before this call.
void press(QDialog *dialog, const char *button)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// Types the distance and presses OK.
void enterDistance(QDialog *dialog, double distance, int unitIndex = 0)
{
    // Value and unit have to be in place before the click, because OK evaluates the form as it
    // stands. With metric units, index 0 is mm and index 1 is µm.
    distanceBox(dialog)->setValue(distance);
    unitBox(dialog)->setCurrentIndex(unitIndex);
    press(dialog, "ok");
}

QStringList units(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

class SceneCalibrationLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lineAcrossTheMiddleGivesTheFactor_data();
    void lineAcrossTheMiddleGivesTheFactor();
    void unitsFollowTheUnitType_data();
    void unitsFollowTheUnitType();
    void zeroDistanceAsksAgain();
    void cancelKeepsTheMeasurements();
    void unsavedQuestionCancelledShowsTheDialogAgain();
    void unsavedQuestionAnsweredOkCalibrates();
    void keysIgnoredWhileTheDialogRuns();
    void dialogFormAsDesigned();
    void unitOfTheMagnificationStored();
    void newCalibrationRelabelsEveryItem();
};

void SceneCalibrationLineTest::initTestCase()
{
    installFontSubstitutions();
}

// The unit type lives in the stored settings and would outlast the test that wrote it. Without the
// removal, the imperial rows of unitsFollowTheUnitType would change the units offered to later
// tests that expect mm and µm.
void SceneCalibrationLineTest::init()
{
    removeMainSetting(QStringLiteral("Unit Type"));
}

void SceneCalibrationLineTest::lineAcrossTheMiddleGivesTheFactor_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("unit");

    // The line spans 1800 - 200 = 1600 pixels, so 8 mm give 8 / 1600 = 0.005 mm per pixel.
    QTest::newRow("8 mm over 1600 pixels") << 8.0 << 0 << 0.005 << QStringLiteral("mm");
    // 400 / 1600 = 0.25, with the second entry of the unit box chosen.
    QTest::newRow("400 µm over 1600 pixels") << 400.0 << 1 << 0.25 << QStringLiteral("µm");
}

void SceneCalibrationLineTest::lineAcrossTheMiddleGivesTheFactor()
{
    QFETCH(double, distance);
    QFETCH(int, unitIndex);
    QFETCH(double, factor);
    QFETCH(QString, unit);

    CalibrationFixture f;
    f.drawTwoLines();
    f.settings.saveFlag = true; // as after saving the picture
    // An old factor unlike both expected ones, so that finding 0.01 in referenceCalibration
    // afterwards shows that the previous calibration was carried over.
    f.settings.calibration = 0.01;
    f.settings.unit = QStringLiteral("mm");

    QLineF seen;
    bool openWhileShown = false;
    int toolWhileShown = -1;
    // The handler has to be registered before showCalibrationDialog, which does not return until
    // the dialog is closed. What it sees is copied to locals and compared after the dialog is
    // gone.
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        VeridanPixelCalibration *line = f.calibrationLine();
        // The ends are kept in the item's coordinates, so they are mapped to the scene before
        // being compared with scene positions.
        if (line)
            seen = QLineF(line->mapToScene(line->firstEnd()), line->mapToScene(line->secondEnd()));
        // Read before enterDistance, since a successful OK closes the dialog and resets this
        // state.
        openWhileShown = f.scene->isCalibrationDialogOpen();
        toolWhileShown = f.settings.activeTool;
        enterDistance(dialog, distance, unitIndex);
    });
    f.scene->showCalibrationDialog();

    QCOMPARE(seen, QLineF(200, 750, 1800, 750));
    QVERIFY(openWhileShown);
    QCOMPARE(toolWhileShown, int(VeridanMeasurementsSegment::IDLE_ACTION));
    QVERIFY(!f.scene->isCalibrationDialogOpen());
    QVERIFY(qFuzzyCompare(f.settings.calibration, factor));
    QCOMPARE(f.settings.unit, unit);
    QCOMPARE(f.settings.referenceCalibration, 0.01);
    QCOMPARE(f.window.done, QList<bool>{true});
    QCOMPARE(f.window.questions, 0);
    // An accepted calibration clears the measurements drawn under the old factor and also takes
    // away the calibration line.
    QVERIFY(f.scene->segments().isEmpty());
    QCOMPARE(f.calibrationLines(), 0);
}

void SceneCalibrationLineTest::unitsFollowTheUnitType_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("metric") << 0 << QStringList{"mm", "µm"};
    QTest::newRow("imperial") << 1 << QStringList{"inch", "mil"};
    QTest::newRow("any other value is imperial") << 7 << QStringList{"inch", "mil"};
}

void SceneCalibrationLineTest::unitsFollowTheUnitType()
{
    QFETCH(int, unitType);
    QFETCH(QStringList, expected);

    // Written before the dialog is first shown, so that the unit box is filled from this value.
    writeMainSetting(QStringLiteral("Unit Type"), unitType);
    CalibrationFixture f;
    QStringList offered;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        offered = units(unitBox(dialog));
        press(dialog, "cancel");
    });
    f.scene->showCalibrationDialog();
    QCOMPARE(offered, expected);

    // Shown again after a change of the unit type, the box offers the new units only.
    writeMainSetting(QStringLiteral("Unit Type"), unitType == 0 ? 1 : 0);
    // Switches to the other family: 0 becomes 1, while 1 and 7 become 0. The size of 2 checked
    // below shows that the box was refilled and not extended to four entries.
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        offered = units(unitBox(dialog));
        press(dialog, "cancel");
    });
    f.scene->showCalibrationDialog();
    QCOMPARE(offered.size(), 2);
    QVERIFY(offered != expected);
}

// Three modal windows follow one another: the dialog, the message box refusing the zero, and the
// dialog again. Each handler registers the next one before it does what opens that window, because
// control does not come back in between.
void SceneCalibrationLineTest::zeroDistanceAsksAgain()
{
    CalibrationFixture f;
    f.settings.calibration = 0.004;
    f.settings.unit = QStringLiteral("mm");

    QString message;
    bool lineDuringMessage = false;
    int dialogsShown = 0;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        ++dialogsShown;
        TestSupport::onModal<QMessageBox>([&](QMessageBox *box) {
            message = box->text();
            lineDuringMessage = f.calibrationLine() != nullptr;
            TestSupport::onModal<QDialog>([&](QDialog *again) {
                ++dialogsShown;
                press(again, "cancel");
            }, box);
            box->accept();
        });
        // Comes last in the handler, as the zero distance opens the message box from inside this
        // click.
        enterDistance(dialog, 0.0);
    });
    f.scene->showCalibrationDialog();

    QCOMPARE(message, QStringLiteral("You have to enter a distance above zero."));
    QVERIFY(lineDuringMessage);
    QCOMPARE(dialogsShown, 2);
    QCOMPARE(f.settings.calibration, 0.004);
    QCOMPARE(f.settings.unit, QStringLiteral("mm"));
    // The refusal by itself reports nothing to the window. The single false comes from the Cancel
    // in the second dialog.
    QCOMPARE(f.window.done, QList<bool>{false});
    QCOMPARE(f.calibrationLines(), 0);
    QVERIFY(!f.scene->isCalibrationDialogOpen());
}

void SceneCalibrationLineTest::cancelKeepsTheMeasurements()
{
    CalibrationFixture f;
    f.drawTwoLines();
    f.settings.calibration = 0.004;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) { press(dialog, "cancel"); });
    f.scene->showCalibrationDialog();

    QCOMPARE(f.calibrationLines(), 0);
    QCOMPARE(f.scene->segments().size(), 2);
    QCOMPARE(f.window.table.rowCount(), 2);
    QCOMPARE(f.window.done, QList<bool>{false});
    // Although the two lines are unsaved, no question is asked: it belongs to OK, not to opening
    // or cancelling the dialog.
    QCOMPARE(f.window.questions, 0);
    QCOMPARE(f.settings.calibration, 0.004);
    QVERIFY(!f.scene->isCalibrationDialogOpen());
}

void SceneCalibrationLineTest::unsavedQuestionCancelledShowsTheDialogAgain()
{
    CalibrationFixture f;
    f.drawTwoLines();
    QVERIFY(!f.settings.saveFlag);
    f.settings.calibration = 0.004;
    f.settings.unit = QStringLiteral("mm");
    // Makes exitOk set exitCancelled, which the scene takes as a reason to return to the dialog
    // and not to end the calibration.
    f.window.answerOk = false;

    QLineF first;
    QLineF second;
    int questionsBeforeSecond = -1;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        VeridanPixelCalibration *line = f.calibrationLine();
        // The user moves the line's end before pressing OK; it stays where it was put.
        line->setLinePoints(line->firstEnd(), line->secondEnd() - QPointF(600, 0));
        // Taken after the end was moved. A line newly laid across the middle would again end at x
        // = 1800, so the later comparison of second with first shows that the moved line was kept.
        first = QLineF(line->mapToScene(line->firstEnd()), line->mapToScene(line->secondEnd()));
        TestSupport::onModal<QDialog>([&](QDialog *again) {
            VeridanPixelCalibration *kept = f.calibrationLine();
            if (kept)
                second = QLineF(kept->mapToScene(kept->firstEnd()), kept->mapToScene(kept->secondEnd()));
            // Proves the order: the question came between the two dialogs, and the second dialog
            // opened after exactly one question.
            questionsBeforeSecond = f.window.questions;
            press(again, "cancel");
        });
        enterDistance(dialog, 8.0);
    });
    f.scene->showCalibrationDialog();

    QCOMPARE(questionsBeforeSecond, 1);
    QCOMPARE(second, first);
    QCOMPARE(f.settings.calibration, 0.004);
    QCOMPARE(f.settings.unit, QStringLiteral("mm"));
    QCOMPARE(f.scene->segments().size(), 2);
    QCOMPARE(f.window.done, QList<bool>{false});
}

// The counterpart of the test above: exitOk sets saveFlag, the scene goes on, and 8 mm over the
// untouched 1600 pixels give 0.005. Both the segments and the rows of the table are then gone.
void SceneCalibrationLineTest::unsavedQuestionAnsweredOkCalibrates()
{
    CalibrationFixture f;
    f.drawTwoLines();
    f.window.answerOk = true;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) { enterDistance(dialog, 8.0); });
    f.scene->showCalibrationDialog();

    QCOMPARE(f.window.questions, 1);
    QVERIFY(qFuzzyCompare(f.settings.calibration, 0.005));
    QCOMPARE(f.settings.unit, QStringLiteral("mm"));
    QVERIFY(f.scene->segments().isEmpty());
    QCOMPARE(f.window.table.rowCount(), 0);
    QCOMPARE(f.window.done, QList<bool>{true});
}

void SceneCalibrationLineTest::keysIgnoredWhileTheDialogRuns()
{
    CalibrationFixture f;
    f.drawTwoLines();
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        // Undo and Delete would each take a line away.
        const QKeySequence undo = QKeySequence::keyBindings(QKeySequence::Undo).value(0);
        // The key sequence packs key and modifiers into one number, while a key event wants them
        // apart. Ctrl+Z, for example, is split into Key_Z and ControlModifier by the two masks.
        // The events go straight to the scene, so the modal dialog does not hold them back.
        sendSceneKey(f.scene.get(), QEvent::KeyPress, undo[0] & ~Qt::KeyboardModifierMask,
                     Qt::KeyboardModifiers(undo[0] & Qt::KeyboardModifierMask));
        sendSceneKey(f.scene.get(), QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        sendSceneKey(f.scene.get(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        press(dialog, "cancel");
    });
    f.scene->showCalibrationDialog();
    QCOMPARE(f.scene->segments().size(), 2);
    // The size alone would miss a line that was hidden but left in the list.
    for (VeridanMeasurementsSegment *item : f.scene->segments())
        QVERIFY(item->isVisible());
}

void SceneCalibrationLineTest::dialogFormAsDesigned()
{
    CalibrationFixture f;
    QString title;
    QSize minimum;
    QSize maximum;
    // Starts at a value the spin box cannot have, so the test also fails if the handler did not
    // run.
    int decimals = -1;
    double maximumDistance = 0;
    bool modal = false;
    TestSupport::onModal<QDialog>([&](QDialog *dialog) {
        title = dialog->windowTitle();
        minimum = dialog->minimumSize();
        maximum = dialog->maximumSize();
        decimals = distanceBox(dialog)->decimals();
        maximumDistance = distanceBox(dialog)->maximum();
        modal = dialog->isModal();
        press(dialog, "cancel");
    });
    f.scene->showCalibrationDialog();
    QCOMPARE(title, QStringLiteral("Calibration"));
    QCOMPARE(minimum, QSize(356, 170));
    QCOMPARE(maximum, QSize(356, 181));
    // With three decimals, the smallest distance above zero that can be entered is 0.001.
    QCOMPARE(decimals, 3);
    QCOMPARE(maximumDistance, 1e9);
    QVERIFY(modal);
}

void SceneCalibrationLineTest::unitOfTheMagnificationStored()
{
    CalibrationFixture f;
    f.settings.calibration = 0.25;
    f.settings.unit = QStringLiteral("mm");
    // Calls the scene directly, without the dialog. The factor already in the settings stays 0.25;
    // the unit changes from mm to µm, and both are handed to the window under magnification index
    // 3.
    f.scene->calibrate(0, QStringLiteral("µm"));

    QCOMPARE(f.settings.unit, QStringLiteral("µm"));
    QCOMPARE(f.window.stored.size(), 1);
    QCOMPARE(f.window.stored.at(0).index, 3);
    QCOMPARE(f.window.stored.at(0).factor, 0.25);
    QCOMPARE(f.window.stored.at(0).unit, QStringLiteral("µm"));
    QCOMPARE(f.window.done, QList<bool>{true});
}

// Shows the path that keeps the items: unlike a calibration through the dialog, calibrateValues
// leaves both rows in place and recomputes them.
void SceneCalibrationLineTest::newCalibrationRelabelsEveryItem()
{
    TestSupport::setNumberOfDecimals(-1);
    CalibrationFixture f;
    f.drawLine(QPointF(100, 100), QPointF(1100, 100)); // 1000 pixels
    f.drawLine(QPointF(100, 300), QPointF(600, 300));  // 500 pixels
    QCOMPARE(f.window.table.item(0, 3)->text(), QStringLiteral("pixels"));

    f.settings.calibration = 0.002;
    f.settings.unit = QStringLiteral("mm");
    // Reads factor and unit from the settings, so both are set first. The rows then show 1000 ×
    // 0.002 = 2 mm and 500 × 0.002 = 1 mm.
    f.scene->calibrateValues();

    QCOMPARE(f.window.table.rowCount(), 2);
    // Column 2 holds the length as a number and column 3 its unit.
    QCOMPARE(f.window.table.item(0, 2)->data(Qt::DisplayRole).toDouble(), 2.0);
    QCOMPARE(f.window.table.item(0, 3)->text(), QStringLiteral("mm"));
    QCOMPARE(f.window.table.item(1, 2)->data(Qt::DisplayRole).toDouble(), 1.0);
    for (VeridanMeasurementsSegment *item : f.scene->segments()) {
        auto *labelled = dynamic_cast<VeridanItemsGroup *>(item);
        QVERIFY(labelled);
        QCOMPARE(labelled->calibrationUnit(), QStringLiteral("mm"));
    }
}

QTEST_MAIN(SceneCalibrationLineTest)
#include "tst_scenecalibrationline.moc"
