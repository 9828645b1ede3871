// The Magnifications and Calibration Manager over the window's magnification list: what
// it lists per camera class, what choosing, adding and removing change, and how a
// finished calibration is stored.
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "MainStore.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_magnificationDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Opens up protected state of the camera window, so the tests can drive it and read the results
// without a visible main window or live video.
class ManagerWindow : public MainWindowCameraControls
{
public:
    QStringList listed;
    // The window may lose the name when live video does not start; the tests' camera class.
    QString startDevice;

    // Brings the window to a known state without waiting for a camera. The stores must be filled
    // before this call, because readSettings takes the user magnifications from them. The name and
    // width are set after initialization, and setDefCalibration comes last so that it works with
    // the tests' camera and width.
    void start(const QString &device, int width)
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
        deviceName = startDevice = device;
        imageWidth = width;
        setDefCalibration(width);
    }
    // Chooses a magnification by its position in the action group. The scene data and the window
    // each hold the index, so both are set to the same value before setCalibration gets the
    // action.
    void select(int index)
    {
        sceneData.magnificationIndex = magnificationIndex = index;
        setCalibration(magnificationAction(index));
    }
    void setMode(int mode) { viewMode = mode; }
    MeasurementSettings &data() { return sceneData; }
    int current() const { return magnificationIndex; }
    // Gives -1.0 when no calibration exists at that position, a value no expected pixel size in
    // these tests can match. The action index is not used directly: storedMagnificationPosition
    // turns it into the position in the stored lists.
    double stored(int index) const { return calibrations.value(storedMagnificationPosition(index), -1.0); }
    QString storedUnit(int index) const { return units.value(storedMagnificationPosition(index)); }
    QStringList actionTexts() const
    {
        QStringList texts;
        for (QAction *action : magnification_group->actions())
            texts << action->text();
        return texts;
    }
    // The number carried by each action, in menu order. The tests compare it with the position of
    // the action, since the two have to stay equal after adding and removing.
    QList<int> actionData() const
    {
        QList<int> data;
        for (QAction *action : magnification_group->actions())
            data << action->data().toInt();
        return data;
    }
    // Looks the factor up under the class of startDevice, so the answer does not depend on whether
    // deviceName has been emptied in the meantime.
    double correction(const QString &name)
    {
        return calibrationCorrection.factor(name, CalibrationCorrection::deviceType(startDevice));
    }
    void saveCorrection(const QString &name, double factor)
    {
        calibrationCorrection.saveCorrection(name, CalibrationCorrection::deviceType(deviceName), factor);
    }
    Ui_magnificationDialog *manager() const { return magnificationUi.get(); }
    QToolButton *sideMenuAutoCalibration() const { return sideMenu->autoCalibrationButton; }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    QString pixelText() const { return pixelSizeLabel->text(); }
    QString currentName() const { return currentMagName; }
};

using TestSupport::mainStore;

// Writes names with sizes that differ by position: entry 0 gets 0.001 mm, entry 1 gets 0.002 mm,
// entry 2 gets 0.003 mm. A size left behind when its name moves can therefore be noticed. Call it
// before makeWindow, which reads the store.
void storeUserMagnifications(const QStringList &names)
{
    auto settings = mainStore();
    for (int i = 0; i < names.size(); ++i) {
        settings->setValue(QStringLiteral("MagNames/%1").arg(i), names.at(i));
        settings->setValue(QStringLiteral("Calibrations/%1").arg(i), 0.001 * (i + 1));
        settings->setValue(QStringLiteral("Units/%1").arg(i), QStringLiteral("mm"));
    }
}

QStringList rows(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Runs action on the manager while it is shown, then closes it as done says.
void onManager(ManagerWindow *window, std::function<void()> action, bool accept)
{
    // The handler has to be in place before the manager opens, because the opening call returns
    // only after the dialog is closed. The rows are copied before the action runs, so listed holds
    // what the manager showed on opening, not what the action left.
    TestSupport::onModal<QDialog>([window, action, accept](QDialog *dialog) {
        window->listed = rows(window->manager()->listWidget);
        // An empty action is allowed: the dialog is then only read and closed.
        if (action)
            action();
        accept ? dialog->accept() : dialog->reject();
    });
}

// Answers the next message box, keeping its text.
void answerBox(QString *text)
{
    // Register this before the call that brings up the box, and keep the string alive until the
    // box was answered, as only its address is captured.
    TestSupport::onModal<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        box->done(QMessageBox::Ok);
    });
}

} // namespace

// Each test function, and each data row, starts from cleared stores with three user entries and
// builds its own window. Handlers for dialogs are registered first, then the call that opens them
// is made, and the checks follow once it has returned.
class MagnificationManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Destroys the window before the next init clears the stores, so it is no longer around when
    // the new entries are written.
    void cleanup() { window.reset(); }

    void listedPerCameraClass_data();
    void listedPerCameraClass();
    void deviationOfThePreset_data();
    void deviationOfThePreset();
    void userMagnificationShowsNoDeviation();
    void acceptedRowIsApplied();
    void cancelChangesNothing();
    void stillPictureStartsACalibration();
    void addTwiceAndBlank();
    void addedMagnificationIsCalibrated();
    void removeEntries_data();
    void removeEntries();
    void removedEntryStaysRemovedAfterRestart();
    void liveCalibrationIsStored_data();
    void liveCalibrationIsStored();
    void stillCalibrationIsNotStored_data();
    void stillCalibrationIsNotStored();
    void cancelledCalibrationStoresNothing();
    void indexOfText();

private:
    void makeWindow(const QString &device, int width = 1920);
    std::unique_ptr<ManagerWindow> window;
};

void MagnificationManagerTest::init()
{
    // Corrections and calibrations written by one data row would otherwise change the next one,
    // for example a saved factor of 1.03 where 1.0 is expected.
    mainStore()->clear();
    // The temporary owner deletes the settings object at the end of the statement, which also
    // writes the clearing out before a window opens the store.
    std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("UsbCalibrationCorrection")))->clear();
    // These become actions 11, 12 and 13. "Empty" is an unused place: it keeps its index but is
    // not shown in the manager, so U2 is action 13 although it is the second user row.
    storeUserMagnifications({"U1", "Empty", "U2"});
}

void MagnificationManagerTest::makeWindow(const QString &device, int width)
{
    window = std::make_unique<ManagerWindow>();
    window->start(device, width);
}

// The presets depend on the camera class, while the user entries follow them in every row. A
// camera of unknown class gets the user entries alone, and "Empty" is expected in none of the
// lists.
void MagnificationManagerTest::listedPerCameraClass_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("industrial") << "Veridan 5MP Camera" << QStringList{"WD7", "WD50", "WD100", "WD225", "U1", "U2"};
    QTest::newRow("scope") << "Venolux"
                           << QStringList{"Predefined 300x", "Predefined 200x", "Predefined 100x", "U1", "U2"};
    QTest::newRow("generic UVC") << "Lumiscan" << QStringList{"Predefined 200x", "Predefined 50x", "U1", "U2"};
    QTest::newRow("USB microscope") << "Orvane 2.0MP Camera"
                                    << QStringList{"Predefined 300x", "Predefined 200x", "Predefined 100x",
                                                   "Predefined 50x", "Predefined 30x", "Predefined 20x", "U1", "U2"};
    QTest::newRow("unknown") << "Synthetic Camera" << QStringList{"U1", "U2"};
}

void MagnificationManagerTest::listedPerCameraClass()
{
    QFETCH(QString, device);
    QFETCH(QStringList, listed);
    makeWindow(device);
    // The empty action and the rejection leave the magnifications alone; only the copied rows
    // matter here.
    onManager(window.get(), {}, false);
    window->form()->actionEditMagnification->trigger();
    QCOMPARE(window->listed, listed);
}

void MagnificationManagerTest::deviationOfThePreset_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("label");
    // The label gives the deviation over a length of 1 mm: (1.03 - 1) x 1 mm = 0.03 mm. The double
    // blank and the line break belong to the expected text.
    QTest::newRow("1.03") << 1.03 << "Standard Calibration of 1  mm is adjusted by \n0.03 mm for current calibration.";
    // Factor 1 means no deviation, so the label stays empty, but the test still expects the reset
    // button for a preset.
    QTest::newRow("1") << 1.0 << "";
}

void MagnificationManagerTest::deviationOfThePreset()
{
    QFETCH(double, factor);
    QFETCH(QString, label);
    makeWindow("Orvane 2.0MP Camera");
    // Saved before the manager opens, since the label is read as soon as the dialog is shown.
    // Action 3 selected below is the preset of this name.
    window->saveCorrection("Predefined 100x", factor);
    window->select(3);
    QString shown;
    bool resetShown = false;
    onManager(window.get(), [&] {
        shown = window->manager()->label->text();
        // isHidden tells whether the button itself was hidden, whatever the visibility of its
        // parents.
        resetShown = !window->manager()->resetErrorButton->isHidden();
    }, false);
    window->openMagnification();
    QCOMPARE(shown, label);
    QVERIFY(resetShown);
    // Row 2 stands for action 3, because the list leaves out "Uncalibrated" at action 0. List rows
    // and action indexes must not be mixed up.
    QCOMPARE(window->listed.indexOf("Predefined 100x"), 2);
}

void MagnificationManagerTest::userMagnificationShowsNoDeviation()
{
    makeWindow("Orvane 2.0MP Camera");
    window->select(11);
    // The starting values are the opposite of what is expected, so the test fails if the manager
    // never opened and the action did not run.
    QString shown = "x", onScreen = "x";
    bool resetShown = true;
    int currentRow = -1;
    onManager(window.get(), [&] {
        shown = window->manager()->label->text();
        onScreen = window->manager()->label_3->text();
        resetShown = !window->manager()->resetErrorButton->isHidden();
        currentRow = window->manager()->listWidget->currentRow();
    }, false);
    window->openMagnification();
    QVERIFY(shown.isEmpty());
    QVERIFY(onScreen.isEmpty());
    QVERIFY(!resetShown);
    // Action 11 is row 6: the rows count only what is listed, not "Uncalibrated" or the presets
    // that this camera class does not show.
    QCOMPARE(currentRow, 6); // after the six presets
}

void MagnificationManagerTest::acceptedRowIsApplied()
{
    makeWindow("Orvane 2.0MP Camera");
    window->select(0);
    // Switched on beforehand to show that applying another magnification switches it off.
    window->form()->DensityButton->setChecked(true);
    onManager(window.get(), [this] {
        QListWidget *list = window->manager()->listWidget;
        // The row is found by its text, and accepting has to lead back from it to action 13. The
        // row number would be 7, so taking it for the index would choose something else.
        list->setCurrentItem(list->findItems("U2", Qt::MatchExactly).first());
    }, true);
    window->openMagnification();
    QCOMPARE(window->current(), 13);
    QCOMPARE(window->currentName(), QStringLiteral("U2"));
    QCOMPARE(window->data().magnificationIndex, 13);
    QVERIFY(!window->form()->DensityButton->isChecked());
    QVERIFY(window->pixelText().contains("mm"));
}

// Moving the selection in the list has no effect until the dialog is accepted. Row 0 is
// "Predefined 300x", yet action 3 stays current. The auto calibration button is released even so,
// as closing the manager by either way ends that state.
void MagnificationManagerTest::cancelChangesNothing()
{
    makeWindow("Orvane 2.0MP Camera");
    window->select(3);
    window->sideMenuAutoCalibration()->setChecked(true);
    onManager(window.get(), [this] {
        QListWidget *list = window->manager()->listWidget;
        list->setCurrentRow(0);
    }, false);
    window->openMagnification();
    QCOMPARE(window->current(), 3);
    QVERIFY(!window->sideMenuAutoCalibration()->isChecked());
}

void MagnificationManagerTest::stillPictureStartsACalibration()
{
    makeWindow("Orvane 2.0MP Camera");
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    window->changeScene(picture);
    // Mode 2 together with a picture in the scene makes openMagnification go straight to the
    // distance dialog and pass over the manager.
    window->setMode(2);
    bool calibrationDialog = false;
    TestSupport::onModal<QDialog>([&calibrationDialog](QDialog *dialog) {
        // The distance dialog is known by its spin box. Any other dialog lacks it, so the flag
        // stays false and the test fails.
        calibrationDialog = dialog->findChild<QWidget *>("doubleSpinBox") != nullptr;
        dialog->reject();
    });
    window->openMagnification();
    QVERIFY(calibrationDialog);
    // The select tool has to be active again even though the calibration was rejected.
    QVERIFY(window->form()->actionSelect->isChecked());
}

void MagnificationManagerTest::addTwiceAndBlank()
{
    makeWindow("Orvane 2.0MP Camera");
    const QStringList before = window->actionTexts();
    // A name already in the list and one of blanks only are both refused, each with its own
    // message.
    for (const QString &name : {QStringLiteral("U1"), QStringLiteral("  ")}) {
        // Two dialogs follow each other within one call: the name is entered first, then the box
        // refuses it. Both handlers therefore have to be waiting before addNewCalibration starts.
        TestSupport::onModal<QInputDialog>([name](QInputDialog *dialog) {
            dialog->setTextValue(name);
            dialog->accept();
        });
        QString message;
        answerBox(&message);
        window->addNewCalibration();
        QCOMPARE(message, name == "U1" ? QStringLiteral("A magnification with that name already exists, choose a different name.")
                                       : QStringLiteral("Enter a name for the magnification."));
        // Neither refusal may leave a half-made entry in the menu.
        QCOMPARE(window->actionTexts(), before);
    }
}

void MagnificationManagerTest::addedMagnificationIsCalibrated()
{
    makeWindow("Orvane 2.0MP Camera");
    // The new entry goes to the end, so the old count is its index: with actions 0 to 13 present,
    // M1 becomes action 14.
    const int count = window->actionTexts().size();
    TestSupport::onModal<QInputDialog>([](QInputDialog *dialog) {
        dialog->setTextValue("M1");
        dialog->accept();
    });
    window->addNewCalibration();
    QCOMPARE(window->actionTexts().size(), count + 1);
    QCOMPARE(window->actionTexts().last(), QStringLiteral("M1"));
    QCOMPARE(window->actionData().last(), count);
    QCOMPARE(window->current(), count);
    // The entry is current at once but has no real size yet: until it is calibrated it counts 1.0
    // in pixels, like "Uncalibrated".
    QCOMPARE(window->stored(count), 1.0);
    QCOMPARE(window->storedUnit(count), QStringLiteral("pixels"));
    // The manager was not opened here, so adding has to update its list as well as the menu.
    QCOMPARE(rows(window->manager()->listWidget).last(), QStringLiteral("M1"));
    QVERIFY(window->form()->menuMagnifications->actions().last()->text() == "M1");
}

void MagnificationManagerTest::removeEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("currentBefore");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("currentName");
    QTest::addColumn<bool>("removed");
    // Three outcomes: removing the current entry falls back to action 0, removing one below it
    // moves the current index down from 13 to 12 while U2 stays chosen, and a preset is not
    // removed at all.
    QTest::newRow("current") << "U2" << 13 << 0 << "Uncalibrated" << true;
    QTest::newRow("below current") << "U1" << 13 << 12 << "U2" << true;
    QTest::newRow("preset") << "Predefined 100x" << 13 << 13 << "U2" << false;
}

void MagnificationManagerTest::removeEntries()
{
    QFETCH(QString, name);
    QFETCH(int, currentBefore);
    QFETCH(int, currentAfter);
    QFETCH(QString, currentName);
    QFETCH(bool, removed);
    makeWindow("Orvane 2.0MP Camera");
    window->select(currentBefore);
    // Taken before the removal, to check later that the size moved along with its name.
    const double u2 = window->stored(13);
    onManager(window.get(), [&] {
        QListWidget *list = window->manager()->listWidget;
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).first());
        // The removal takes effect on the click. The manager is rejected afterwards, and this does
        // not bring the entry back.
        window->manager()->removeButton->click();
    }, false);
    window->openMagnification();
    QCOMPARE(window->actionTexts().contains(name), !removed);
    QCOMPARE(window->current(), currentAfter);
    QCOMPARE(window->currentName(), currentName);
    // The numbers must run from 0 without a gap after a removal, because an action's number is
    // used as its index.
    QCOMPARE(window->actionData(), [&] {
        QList<int> expected;
        for (int i = 0; i < window->actionTexts().size(); ++i)
            expected << i;
        return expected;
    }());
    // Only here does U2 move, from 13 to 12, so its size has to be found one place lower.
    if (name == "U1")
        QCOMPARE(window->stored(12), u2);
}

void MagnificationManagerTest::removedEntryStaysRemovedAfterRestart()
{
    // Writes the three entries of init again and adds a fourth, which becomes action 14.
    storeUserMagnifications({"U1", "Empty", "U2", "K70 Auto"});
    makeWindow("Orvane 2.0MP Camera");
    const double u2 = window->stored(13);
    QString message;
    onManager(window.get(), [&] {
        QListWidget *list = window->manager()->listWidget;
        list->setCurrentItem(list->findItems("K70 Auto", Qt::MatchExactly).first());
        // The refusal appears on top of the open manager, so its answer is registered from inside
        // the manager's handler, just before the click that causes it.
        answerBox(&message);
        window->manager()->removeButton->click();
        // The refused removal must leave the manager usable: U1 is removed in the same session.
        list->setCurrentItem(list->findItems("U1", Qt::MatchExactly).first());
        window->manager()->removeButton->click();
    }, false);
    window->openMagnification();
    QCOMPARE(message, QStringLiteral("Cannot remove Auto magnification!"));
    // What the next start reads back: the stored lists match the menu.
    window->saveProgState();
    auto settings = mainStore();
    QStringList names;
    for (int k = 0; k < 3; ++k)
        names << settings->value(QStringLiteral("MagNames/%1").arg(k)).toString();
    QCOMPARE(names, QStringList({"Empty", "U2", "K70 Auto"}));
    // Four names were stored before, three remain. A key left over at place 3 would return as an
    // extra entry at the next start.
    QVERIFY(!settings->contains("MagNames/3"));
    // U2 went from place 2 to place 1, and its size and unit have to go with it.
    QCOMPARE(settings->value("Calibrations/1").toDouble(), u2);
    QCOMPARE(settings->value("Units/1").toString(), QStringLiteral("mm"));
    // User entries begin at action 11, so the rest of the menu equals the stored names.
    QCOMPARE(window->actionTexts().mid(11), names);
}

void MagnificationManagerTest::liveCalibrationIsStored_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("factor");
    // The standard pixel size of this preset is 3.51 / 2000 = 0.001755 mm, so the factor is 0.0018
    // / 0.001755, about 1.0256. At a width of 1920 the measured size is stored unchanged.
    QTest::newRow("100x at 1920") << 3 << 1920 << 0.0018 << "mm" << 0.0018 << 0.0018 / (3.51 / 2000);
    // Both sizes are brought to mm before dividing: 0.0007 / 0.000655 is about 1.0687. The stored
    // value stays 0.7 in its own unit.
    QTest::newRow("300x in µm") << 1 << 1920 << 0.7 << "µm" << 0.7 << (0.7 / 1000) / (1310.0 / (2000 * 1000));
    // At 1280 the size is converted before storing: 0.0015 x 1280 / 1920 = 0.001 mm. A user entry
    // has no standard to deviate from, so its factor remains 1.
    QTest::newRow("user entry at 1280") << 11 << 1280 << 0.0015 << "mm" << 0.001 << 1.0;
}

void MagnificationManagerTest::liveCalibrationIsStored()
{
    QFETCH(int, index);
    QFETCH(int, width);
    QFETCH(double, pixelSize);
    QFETCH(QString, unit);
    QFETCH(double, stored);
    QFETCH(double, factor);
    makeWindow("Orvane 2.0MP Camera", width);
    window->select(index);
    const QString name = window->actionTexts().at(index);
    // Mode 1 is the case in which a finished calibration is stored. The values below are put in by
    // hand in place of the distance dialog.
    window->setMode(1);
    window->data().calibration = pixelSize;
    window->data().unit = unit;
    // Cleared first, so that finding it set afterwards proves calibrateDone did it.
    window->data().saveFlag = false;
    window->calibrateDone(true);
    QVERIFY(qAbs(window->stored(index) - stored) < 1e-12);
    QCOMPARE(window->storedUnit(index), unit);
    QVERIFY2(qAbs(window->correction(name) - factor) < 1e-9, qPrintable(QString::number(window->correction(name), 'g', 10)));
    QVERIFY(window->data().calibrated);
    QVERIFY(window->data().saveFlag);
    // The label shows the size for the current width, not the stored one: at 1280 it reads
    // 0.001500 mm while 0.001 is stored.
    QCOMPARE(window->pixelText(), "Calibrated Pixel Size: " + QString::number(pixelSize, 'f', 6) + " " + unit);
    QVERIFY(window->form()->actionSelect->isChecked());
    QVERIFY(!window->form()->actionCalibrate->isChecked());
}

void MagnificationManagerTest::stillCalibrationIsNotStored_data()
{
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("message");
    // The deviation compares the new size with the reference of the picture: 0.0021 / 0.0020 =
    // 1.05, which is 0.05 mm over 1 mm.
    QTest::newRow("0.0020 to 0.0021") << 0.0020 << "Standard Calibration of 1  mm is adjusted by \n0.05 mm for current calibration.";
    // No ratio can be formed with a reference of 0, so no message is expected and "inf" must not
    // turn up in the label.
    QTest::newRow("reference 0") << 0.0 << "";
}

void MagnificationManagerTest::stillCalibrationIsNotStored()
{
    QFETCH(double, reference);
    QFETCH(QString, message);
    makeWindow("Orvane 2.0MP Camera");
    window->select(3);
    const double before = window->stored(3);
    // Mode 2 is a calibration on a still picture: it changes the label and the scene, but neither
    // the stored size nor the correction of the preset.
    window->setMode(2);
    window->data().calibrated = true;
    window->data().referenceCalibration = reference;
    window->data().calibration = 0.0021;
    window->data().unit = "mm";
    QString shown;
    // An answer is prepared only for the row that expects a box.
    if (!message.isEmpty())
        answerBox(&shown);
    window->calibrateDone(true);
    QCOMPARE(shown, message);
    QCOMPARE(window->stored(3), before);
    QCOMPARE(window->pixelText(), QStringLiteral("Calibrated Pixel Size: 0.002100 mm"));
    QVERIFY(!window->pixelText().contains("inf"));
    // 1.0 is the factor given when no correction has been saved.
    QCOMPARE(window->correction("Predefined 100x"), 1.0);
}

void MagnificationManagerTest::cancelledCalibrationStoresNothing()
{
    makeWindow("Orvane 2.0MP Camera", 1280);
    window->select(0);
    window->setMode(1);
    // Both values are noted just before the cancelled calibration, since choosing the
    // magnification has already set them.
    const bool calibrated = window->data().calibrated;
    const QString pixelText = window->pixelText();
    window->calibrateDone(false);
    QCOMPARE(window->stored(0), 1.0);
    QCOMPARE(window->storedUnit(0), QStringLiteral("pixels"));
    QCOMPARE(window->data().calibrated, calibrated);
    QCOMPARE(window->pixelText(), pixelText);
    QVERIFY(window->form()->actionSelect->isChecked());
}

void MagnificationManagerTest::indexOfText()
{
    makeWindow("Orvane 2.0MP Camera");
    QCOMPARE(window->magnificationIndexOf("Predefined 100x"), 3);
    QCOMPARE(window->magnificationIndexOf("U2"), 13);
    // An unknown text gives 0, which is also the index of "Uncalibrated", so a caller cannot tell
    // the two apart.
    QCOMPARE(window->magnificationIndexOf("nothing"), 0);
}

// Supplies the application object that the widgets need. The moc include follows because a class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(MagnificationManagerTest)
#include "tst_magnificationmanager.moc"
