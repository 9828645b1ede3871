// The Preferences road of the main window: what OK changes (the seven flags and their
// effects on the scene and the window, in order), Cancel and its kin, how the dialog is
// opened, the font and colour dialogs of the labels and items, and the restart after a
// new language.
#include "App/CustomizeFont.h"
#include "App/DeviceNames.h"
#include "App/StartUp.h"
#include "App/VeridanColorDialog.h"
#include "App/VeridanFontDialog.h"
#include "App/VeridanSettings.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/VeridanVideoHandler.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using TestSupport::onModal;

namespace {

// Each call makes a new object on the same per-user INI file. QSettings objects for one file share
// their values within a process, so what a test writes here is seen at once by other code that
// opens the same store. The caller owns the result, and used as a temporary it lasts just for that
// statement.
std::unique_ptr<QSettings> openStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                                       QStringLiteral("Veridan"));
}

// Writes every call it receives into the window's log, then does what the scene does.
class LoggingScene : public VeridanMeasurementsHandler
{
public:
    // The log is borrowed, not copied, so it must outlive the scene. In the initialiser the inner
    // log is the parameter, which hides the member of the same name.
    LoggingScene(QObject *window, MeasurementSettings *settings, QStringList *log)
        : VeridanMeasurementsHandler(window, settings)
        , log(log)
    {
    }

    // These fields hold the argument of the latest call. Their defaults also stand when no call
    // came, so a test whose expected value equals a default has to check the log as well.
    float thickness = 0;
    QColor overlayColour;
    QColor itemColour;
    QFont font;
    QBrush brush;
    bool background = false;

    // The argument is recorded and logged before the base class runs, so the log keeps the outer
    // call ahead of anything the base class may trigger in turn.
    void updateItemThickness(float width) override
    {
        thickness = width;
        note("updateItemThickness");
        VeridanMeasurementsHandler::updateItemThickness(width);
    }
    // Logged without calling the base class, so a test sees when the call came but the
    // measurements are not recomputed.
    void updateMeasurements() override { note("updateMeasurements"); }
    void calibrateValues() override
    {
        note("calibrateValues");
        VeridanMeasurementsHandler::calibrateValues();
    }
    void updateColorsForOverlayPatterns(const QColor &colour) override
    {
        overlayColour = colour;
        note("updateColorsForOverlayPatterns");
        VeridanMeasurementsHandler::updateColorsForOverlayPatterns(colour);
    }
    void updateCountingCategories() override
    {
        note("updateCountingCategories");
        VeridanMeasurementsHandler::updateCountingCategories();
    }
    void updateCategoryList(QStringList names) override
    {
        note("updateCategoryList");
        VeridanMeasurementsHandler::updateCategoryList(names);
    }
    // The brush is kept for the test and goes no further. Neither this nor updateFont passes its
    // value to the base class, so the items of the scene keep their look.
    void updateFontColor(const QBrush &newBrush) override
    {
        brush = newBrush;
        note("updateFontColor");
    }
    void updateFont(const QFont &newFont) override
    {
        font = newFont;
        note("updateFont");
    }
    void setBackgroundVisibility(bool on) override
    {
        background = on;
        note("setBackgroundVisibility");
        VeridanMeasurementsHandler::setBackgroundVisibility(on);
    }
    void updateItemColor(const QColor &colour) override
    {
        itemColour = colour;
        note("updateItemColor");
        VeridanMeasurementsHandler::updateItemColor(colour);
    }
    // The giant and ruler calls are recorded only. Nothing is drawn or removed, which leaves their
    // order in the log as the thing to test.
    void deleteGiant() override { note("deleteGiant"); }
    void deleteRuler() override { note("deleteRuler"); }
    void drawRuler() override { note("drawRuler"); }

private:
    void note(const char *call) { log->append(QString::fromLatin1(call)); }
    QStringList *log;
};

// The real main window with its measurement scene swapped for a LoggingScene and its protected
// state opened through small accessors. Overrides of the window and of the scene write to one
// list, so a test can compare the order of calls across both objects.
class PreferencesWindow : public MainWindowCameraControls
{
public:
    // Shared by the window's overrides and the scene, which holds its address. Tests clear it just
    // before the step they examine, so that calls from construction do not count.
    QStringList calls;
    // The delayed start of live video fires while the restart waits for the camera.
    bool loadDuringRestart = false;

    explicit PreferencesWindow(bool startVideo = false)
    {
        // Stored values are read here, before the window is set up. A test that needs a certain
        // starting state must therefore write the store before it constructs the window.
        readSettings();
        initializeVeridanSoftware();
        // Without a camera the start of live video would ask for a device.
        if (!startVideo)
            loadTimer->stop();
        // The scene made by the window is kept aside, not deleted, because the destructor puts it
        // back. Both scene pointers are then aimed at the replacement, so calls through either one
        // are logged.
        original = measurementScene;
        logging = new LoggingScene(this, &sceneData, &calls);
        measurementScene = logging;
        currentScene = logging;
    }
    ~PreferencesWindow() override
    {
        // The current scene is put back only if it is still the logging one, since the window may
        // have moved on to another. Both pointers must be restored before the delete, or the base
        // class destructor would be left with a dangling scene.
        if (currentScene == logging)
            currentScene = original;
        measurementScene = original;
        // Deleted in the destructor body, while the list of calls it points to still exists.
        // Members are destroyed only after this body ends.
        delete logging;
    }

    LoggingScene *scene() const { return logging; }
    // Makes sure the dialogs exist before handing out the pointer, so a test can connect to
    // applySettings before the action has opened anything. The window keeps ownership, so the
    // pointer must not be deleted or kept past the window.
    VeridanSettings *preferences()
    {
        ensurePreferenceDialogs();
        return preferencesDialog.get();
    }
    CustomizeFont *fontAndColour()
    {
        ensurePreferenceDialogs();
        return fontDialog.get();
    }
    QColorDialog *itemColours()
    {
        ensurePreferenceDialogs();
        return itemColorDialog.get();
    }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    PicturesWidget *strip() const { return pictureStrip; }
    QWidget *counting() const { return countingWindow.get(); }
    VeridanVideoHandler *controller() const { return captureController; }
    QString format() const { return snapImageFormat; }
    QString prefix() const { return imagePrefix; }
    QString currentUnit() const { return unit; }
    double currentCalibration() const { return calibration; }
    double previousCalibration() const { return referenceCalibration; }
    QColor colourOfItems() const { return itemColor; }
    QFont labelFont() const { return itemFont; }
    bool showsLabelBackground() const { return labelBackground; }
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    void setCapillaroscopyOpen(bool open) { capillaroscopyOpen = open; }
    void setDevice(const QString &name) { deviceName = name; }
    void setViewMode(int mode) { viewMode = mode; }

    void foregroundFunctions() override { calls << QStringLiteral("foregroundFunctions"); }
    // The flag becomes part of the entry as a number, so a call with true is logged as
    // "gaugeItemClicked 1".
    void gaugeItemClicked(bool show) override
    {
        calls << QStringLiteral("gaugeItemClicked %1").arg(show);
    }
    // Logged and then really carried out, as in terminateCamera, because the restart test needs
    // the camera to be stopped in earnest.
    void stopVideo() override
    {
        calls << QStringLiteral("stopVideo");
        MainWindowCameraControls::stopVideo();
    }
    void terminateCamera() override
    {
        calls << QStringLiteral("terminateCamera");
        // Runs the start of live video at the worst moment, after the stop has begun and before
        // the camera is released. The restart test uses it to show that no new controller comes of
        // it.
        if (loadDuringRestart)
            windowsDidLoad();
        MainWindowCameraControls::terminateCamera();
    }

protected:
    void refreshExaminationPictures() override { calls << QStringLiteral("refreshExaminationPictures"); }

private:
    VeridanMeasurementsHandler *original = nullptr;
    LoggingScene *logging = nullptr;
};

// The Preferences' controls a test sets, found by what they show.
template <typename T>
T *control(VeridanSettings *dialog, const QString &text)
{
    // Reading the "text" property lets one search serve labels, buttons and line edits. For a line
    // edit it is the present content, so a field can no longer be found by its old text once
    // edited. The first match wins, and hidden widgets count too.
    for (T *widget : dialog->findChildren<T *>()) {
        if (widget->property("text").toString() == text)
            return widget;
    }
    return nullptr;
}

// Finds a list by one of its entries, whether or not that entry is selected. The comparison is
// exact, and the first list holding the entry is taken, so the entry should occur in one list
// only.
QComboBox *listShowing(VeridanSettings *dialog, const QString &item)
{
    for (QComboBox *list : dialog->findChildren<QComboBox *>()) {
        if (list->findText(item) >= 0)
            return list;
    }
    return nullptr;
}

QGroupBox *group(VeridanSettings *dialog, const QString &title)
{
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

// The row widget holding the label with text.
QWidget *rowOf(VeridanSettings *dialog, const QString &labelText)
{
    // Tests ask the row for its visibility rather than the label, because the row is the parent
    // that holds the label together with its control.
    QLabel *label = control<QLabel>(dialog, labelText);
    return label ? label->parentWidget() : nullptr;
}

// Builds the list that applySettings is expected to report. flags({}) gives seven times false, and
// flags({4}) would raise the fifth entry alone. Indices must lie between 0 and 6.
QList<bool> flags(std::initializer_list<int> raised)
{
    QList<bool> list;
    // The seven entries have to exist before the next loop, which assigns by index and cannot
    // extend the list.
    for (int i = 0; i < 7; ++i)
        list << false;
    for (int index : raised)
        list[index] = true;
    return list;
}

} // namespace

// Each test builds its own window on an emptied store. Qt Test runs the slots in the order they
// are declared, which is what keeps the restart test at the end.
class MainWindowPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void okWithoutChanges();
    void thicknessChange();
    void metricToImperial();
    void storedUnitTwoKeptImperial();
    void sortOrderChange();
    void overlayColourChange();
    void categoryChange();
    void pictureFormatChange();
    void cancelLikeEndings_data();
    void cancelLikeEndings();
    void cancelBeforeAnyCategory();
    void openingInTheCapillaroscopyModule();
    void webcamHidesFocusStacking_data();
    void webcamHidesFocusStacking();
    void hiddenCameraButtonHidesPasswords();
    void openedBelowTheTopCentre();
    void fontAndColourAccepted();
    void fontAndColourPicture();
    void itemColourCancelled();
    void itemColourAccepted();
    // Leaves the process unable to run further event loops: last.
    void newLanguageRestartsWithTheCameraOff();

private:
    // Runs the Preferences from their action; edit changes the controls, then OK.
    void runPreferences(const std::function<void(VeridanSettings *)> &edit);

    // Held as a member rather than a local, so that cleanup destroys it even when a failed check
    // returns early from the test.
    std::unique_ptr<PreferencesWindow> window;
};

// Fixes the font and the style for the whole run, so that sizes and pictures do not depend on the
// desktop the tests run on.
void MainWindowPreferencesTest::initTestCase()
{
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    // Otherwise Qt may ask the application to quit when the last visible window closes, and that
    // could end event loops the tests still need.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// Runs before every test and every data row, so no stored setting carries over. Tests add their
// own values afterwards and then create the window.
void MainWindowPreferencesTest::init()
{
    openStore()->clear();
    qputenv("VERIDAN_SYNTHETIC_DEVICES", "");
}

void MainWindowPreferencesTest::cleanup()
{
    window.reset();
    // Objects given to deleteLater are normally freed by an event loop, and none runs between
    // tests. Sending these events here keeps leftovers of one window from living on into the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The handler is registered first, because the action does not return until the dialog has ended.
// After this call the effects of OK are in place and can be checked directly.
void MainWindowPreferencesTest::runPreferences(const std::function<void(VeridanSettings *)> &edit)
{
    onModal<VeridanSettings>([edit](VeridanSettings *dialog) {
        edit(dialog);
        dialog->okReleased();
    });
    window->form()->actionPreferences->trigger();
}

void MainWindowPreferencesTest::okWithoutChanges()
{
    window = std::make_unique<PreferencesWindow>();
    runPreferences([](VeridanSettings *) {});
    // A first OK also stores the categories it had not stored yet: only flag 4 may rise.
    window->calls.clear();
    QTemporaryDir folder;
    window->setWorkFolder(folder.path());
    // With both tools switched on, OK has to remove and redraw each of them even though nothing
    // was changed. The expected calls further down depend on these two states.
    window->form()->GiantButton->setChecked(true);
    window->form()->actionRuler->setChecked(true);
    openStore()->setValue(QStringLiteral("Veridan/Category/0"), QStringLiteral("A"));
    QList<bool> reported;
    QObject::connect(window->preferences(), &VeridanSettings::applySettings,
                     [&reported](const QList<bool> &changed) { reported = changed; });
    // These two keys are removed so that finding them later proves that this OK wrote them, and
    // not the first one.
    openStore()->remove(QStringLiteral("Measurements/NumberOfDecimals"));
    openStore()->remove(QStringLiteral("RulerValue"));
    runPreferences([](VeridanSettings *) {});

    // If the signal never came, the list would be empty and differ from seven times false, so this
    // also proves that OK reported.
    QCOMPARE(reported, flags({}));
    // The whole log is compared, so an additional call to any logged method fails as well. Each
    // tool is removed before it is drawn again.
    QCOMPARE(window->calls, QStringList({QStringLiteral("deleteGiant"), QStringLiteral("gaugeItemClicked 1"),
                                         QStringLiteral("deleteRuler"), QStringLiteral("drawRuler")}));
    // Every key of the save is written again.
    for (const char *key : {"Unit Type", "Measurements/NumberOfDecimals", "Icons Sorted", "Font&Color/Item Thickness",
                            "Hide Warning Message", "Export Image Properties To Report",
                            "Font&Color/Color of Overlay Patterns", "Language/Select Language", "snapImageFormat",
                            "snapVideoCompressionLevel", "VeridanSettings/image_prefix",
                            "Save Processed Images in Auto FocusStacking", "FSimageQuality", "RulerValue",
                            "Veridan/Category/5"})
        QVERIFY2(openStore()->contains(QLatin1String(key)), key);
    QCOMPARE(window->form()->NormalLabel->text(), QStringLiteral("A"));
    QCOMPARE(window->form()->NormalLabel->font().pixelSize(), 13);
    QCOMPARE(window->prefix(), QStringLiteral("Name_"));
    QCOMPARE(window->strip()->getFolderPath(), folder.path());
}

void MainWindowPreferencesTest::thicknessChange()
{
    // Stored before the window exists, so that the dialog opens with 2.5 and the step to 3 counts
    // as a change.
    openStore()->setValue(QStringLiteral("Font&Color/Item Thickness"), 2.5);
    window = std::make_unique<PreferencesWindow>();
    QList<bool> reported;
    QObject::connect(window->preferences(), &VeridanSettings::applySettings,
                     [&reported](const QList<bool> &changed) { reported = changed; });
    runPreferences([](VeridanSettings *dialog) {
        QDoubleSpinBox *thickness = dialog->findChildren<QDoubleSpinBox *>().first();
        // A failed check inside a handler leaves only the handler. runPreferences still presses OK
        // afterwards, so the dialog closes and the test does not hang.
        QCOMPARE(thickness->value(), 2.5);
        thickness->setValue(3);
    });
    QVERIFY(reported.at(0));
    QVERIFY(window->calls.contains(QStringLiteral("updateItemThickness")));
    QCOMPARE(window->scene()->thickness, 3.0f);
    QCOMPARE(openStore()->value(QStringLiteral("Font&Color/Item Thickness")).toDouble(), 3.0);
}

void MainWindowPreferencesTest::metricToImperial()
{
    {
        // The lengths are seeded in millimetres. The inner block ends the life of this settings
        // object before the window reads the store.
        auto store = openStore();
        store->setValue(QStringLiteral("gridLineDiameter"), 50.0);
        store->setValue(QStringLiteral("Grid/size"), 10.0);
        store->setValue(QStringLiteral("Rectangle/Width"), 20.0);
        store->setValue(QStringLiteral("Rectangle/Height"), 30.0);
        store->setValue(QStringLiteral("MagNames/0"), QStringLiteral("Own"));
        store->setValue(QStringLiteral("Calibrations/0"), 0.01);
        store->setValue(QStringLiteral("Units/0"), QStringLiteral("mm"));
        store->setValue(QStringLiteral("VeridanMainWindow/unit"), 11);
        store->setValue(QStringLiteral("Veridan/Current Mag"), 11);
    }
    window = std::make_unique<PreferencesWindow>();
    window->setViewMode(1);
    // Taken before the dialog runs, because the change of unit overwrites the calibration in the
    // window.
    const double before = window->currentCalibration();
    QCOMPARE(window->currentUnit(), QStringLiteral("mm"));
    QList<bool> reported;
    QObject::connect(window->preferences(), &VeridanSettings::applySettings,
                     [&reported](const QList<bool> &changed) { reported = changed; });
    window->calls.clear();
    runPreferences([](VeridanSettings *dialog) { control<QRadioButton>(dialog, QStringLiteral("Imperial"))->setChecked(true); });

    QVERIFY(reported.at(1));
    auto store = openStore();
    QCOMPARE(store->value(QStringLiteral("Unit Type")).toInt(), 1);
    // Stored lengths are multiplied by 0.0393701, so 50 becomes 1.968505, 20 becomes 0.787402 and
    // 30 becomes 1.181103.
    QVERIFY(qAbs(store->value(QStringLiteral("gridLineDiameter")).toDouble() - 50 * 0.0393701) < 1e-9);
    QVERIFY(qAbs(store->value(QStringLiteral("Grid/size")).toDouble() - 0.393701) < 1e-9);
    QVERIFY(qAbs(store->value(QStringLiteral("Rectangle/Width")).toDouble() - 20 * 0.0393701) < 1e-9);
    QVERIFY(qAbs(store->value(QStringLiteral("Rectangle/Height")).toDouble() - 30 * 0.0393701) < 1e-9);
    QCOMPARE(window->currentUnit(), QStringLiteral("inch"));
    // The calibration uses a finer factor than the stored lengths. At a calibration of 0.01 the
    // two factors give results about 2e-10 apart, which is far more than the tolerance of 1e-12,
    // so a mix-up would fail.
    QVERIFY(qAbs(window->currentCalibration() - before * 0.0393700787) < 1e-12);
    // The hook, then the relabelling, then the overlays; previous = current afterwards.
    const int hook = window->calls.indexOf(QStringLiteral("updateMeasurements"));
    // Needed before the index is used. A missing call gives -1, and hook + 1 would then be 0,
    // which could match an unrelated first entry.
    QVERIFY(hook >= 0);
    QCOMPARE(window->calls.indexOf(QStringLiteral("calibrateValues")), hook + 1);
    QVERIFY(window->calls.indexOf(QStringLiteral("foregroundFunctions")) > hook + 1);
    QCOMPARE(window->previousCalibration(), window->currentCalibration());
    // Only live video offers the magnification menu.
    QVERIFY(!window->form()->menuMagnifications->isEnabled());
}

// A stored 2 is shown as imperial. Pressing OK must not take this for a change from metric, or the
// grid size of 10 would be converted once more to 0.393701.
void MainWindowPreferencesTest::storedUnitTwoKeptImperial()
{
    openStore()->setValue(QStringLiteral("Unit Type"), 2);
    openStore()->setValue(QStringLiteral("Grid/size"), 10.0);
    window = std::make_unique<PreferencesWindow>();
    QList<bool> reported;
    QObject::connect(window->preferences(), &VeridanSettings::applySettings,
                     [&reported](const QList<bool> &changed) { reported = changed; });
    runPreferences([](VeridanSettings *dialog) {
        QVERIFY(control<QRadioButton>(dialog, QStringLiteral("Imperial"))->isChecked());
    });
    QVERIFY(!reported.at(1));
    QCOMPARE(openStore()->value(QStringLiteral("Grid/size")).toDouble(), 10.0);

    // Cancel shows the stored 2 (now 1) as imperial.
    onModal<VeridanSettings>([](VeridanSettings *dialog) {
        // The choice is moved to metric first, so that finding imperial after Cancel proves a
        // reset and not an untouched button.
        control<QRadioButton>(dialog, QStringLiteral("Metric"))->setChecked(true);
        dialog->cancelReleased();
        QVERIFY(control<QRadioButton>(dialog, QStringLiteral("Imperial"))->isChecked());
    });
    window->form()->actionPreferences->trigger();
}

void MainWindowPreferencesTest::sortOrderChange()
{
    window = std::make_unique<PreferencesWindow>();
    QTemporaryDir folder;
    window->setWorkFolder(folder.path());
    // Both rounds use one window. The box is inverted rather than set to a fixed value, so each
    // round is a real change whatever state the previous one left.
    for (bool module : {false, true}) {
        window->setCapillaroscopyOpen(module);
        window->calls.clear();
        runPreferences([](VeridanSettings *dialog) {
            QCheckBox *latest = control<QCheckBox>(dialog, QStringLiteral("Latest First"));
            latest->setChecked(!latest->isChecked());
        });
        // The examination's pictures are reloaded only while the module is open. The strip must
        // show the work folder in both cases.
        QCOMPARE(window->calls.contains(QStringLiteral("refreshExaminationPictures")), module);
        QCOMPARE(window->strip()->getFolderPath(), folder.path());
    }
}

void MainWindowPreferencesTest::overlayColourChange()
{
    window = std::make_unique<PreferencesWindow>();
    onModal<VeridanSettings>([](VeridanSettings *dialog) {
        // The inner handler has to be ready before the click, because the click opens the colour
        // dialog and returns once that has ended. OK then saves a colour that is already chosen.
        onModal<QColorDialog>([](QColorDialog *colours) {
            colours->setCurrentColor(Qt::magenta);
            colours->accept();
        }, dialog);
        control<QPushButton>(dialog, QStringLiteral("Choose Color"))->click();
        dialog->okReleased();
    });
    // Nothing in the handler above has run yet. It is only registered, and it starts when the
    // action opens the dialog.
    window->calls.clear();
    window->form()->actionPreferences->trigger();
    QVERIFY(window->calls.contains(QStringLiteral("updateColorsForOverlayPatterns")));
    QCOMPARE(window->scene()->overlayColour, QColor(Qt::magenta));
    QCOMPARE(openStore()->value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(),
             QColor(Qt::magenta));
}

void MainWindowPreferencesTest::categoryChange()
{
    window = std::make_unique<PreferencesWindow>();
    // The labels are refreshed only while the counting window is visible, so it is shown for this
    // first half.
    window->counting()->show();
    window->calls.clear();
    runPreferences([](VeridanSettings *dialog) {
        dialog->findChildren<QLineEdit *>().value(0); // the fields exist
        // The field is picked by its content instead of its position. "B" is the second category,
        // which is stored under index 1 and shown on TortuousLabel.
        for (QLineEdit *field : group(dialog, QStringLiteral("Modify:"))->findChildren<QLineEdit *>()) {
            if (field->text() == QLatin1String("B"))
                field->setText(QStringLiteral("Giant"));
        }
    });
    QVERIFY(window->calls.contains(QStringLiteral("updateCountingCategories")));
    QVERIFY(window->calls.contains(QStringLiteral("updateCategoryList")));
    QCOMPARE(openStore()->value(QStringLiteral("Veridan/Category/1")).toString(), QStringLiteral("Giant"));
    QCOMPARE(window->form()->TortuousLabel->text(), QStringLiteral("Giant"));
    QCOMPARE(window->form()->TortuousLabel->toolTip(), QStringLiteral("Giant"));
    window->counting()->hide();

    // The counting window hidden: its labels are left alone.
    window->calls.clear();
    // Any new text will do here. The scene still learns of the changed categories, but
    // updateCategoryList must not be called.
    runPreferences([](VeridanSettings *dialog) {
        group(dialog, QStringLiteral("Modify:"))->findChildren<QLineEdit *>().at(2)->setText(QStringLiteral("Tiny"));
    });
    QVERIFY(window->calls.contains(QStringLiteral("updateCountingCategories")));
    QVERIFY(!window->calls.contains(QStringLiteral("updateCategoryList")));
}

void MainWindowPreferencesTest::pictureFormatChange()
{
    window = std::make_unique<PreferencesWindow>();
    QCOMPARE(window->format(), QStringLiteral(".jpg"));
    runPreferences([](VeridanSettings *dialog) { listShowing(dialog, QStringLiteral(".png"))->setCurrentIndex(1); });
    QCOMPARE(window->format(), QStringLiteral(".png"));
    runPreferences([](VeridanSettings *dialog) {
        dialog->findChild<QLineEdit *>(); // prefix field found by its text below
        // The field holds the bare name and the window adds the underscore, so "Probe" is used as
        // "Probe_".
        control<QLineEdit>(dialog, QStringLiteral("Name"))->setText(QStringLiteral("Probe"));
    });
    QCOMPARE(window->prefix(), QStringLiteral("Probe_"));
}

void MainWindowPreferencesTest::cancelLikeEndings_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
}

void MainWindowPreferencesTest::cancelLikeEndings()
{
    QFETCH(QString, ending);
    window = std::make_unique<PreferencesWindow>();
    // Written after the window was built but before the dialog opens. The 3 differs from the 5
    // chosen below, so the two cannot be confused when the dialog is opened again.
    openStore()->setValue(QStringLiteral("Measurements/NumberOfDecimals"), 3);
    bool applied = false;
    QObject::connect(window->preferences(), &VeridanSettings::applySettings, [&applied] { applied = true; });
    onModal<VeridanSettings>([ending](VeridanSettings *dialog) {
        listShowing(dialog, QStringLiteral("Default"))->setCurrentIndex(5);
        listShowing(dialog, QStringLiteral(".png"))->setCurrentIndex(1);
        if (ending == QLatin1String("cancel"))
            control<QPushButton>(dialog, QStringLiteral("Cancel"))->click();
        else if (ending == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    window->form()->actionPreferences->trigger();
    QVERIFY(!applied);

    // No selected entry has the index -1, so the comparison fails if the second handler never
    // runs.
    int shownDecimals = -1;
    QString shownFormat;
    onModal<VeridanSettings>([&](VeridanSettings *dialog) {
        shownDecimals = listShowing(dialog, QStringLiteral("Default"))->currentIndex();
        shownFormat = listShowing(dialog, QStringLiteral(".png"))->currentText();
        // The second opening ends with OK on purpose. If the dropped choice of 5 still lingered in
        // the dialog, it would now be stored and the last check would find it.
        dialog->okReleased();
    });
    window->form()->actionPreferences->trigger();
    QCOMPARE(shownDecimals, 3);
    QCOMPARE(shownFormat, QStringLiteral(".jpg"));
    QCOMPARE(openStore()->value(QStringLiteral("Measurements/NumberOfDecimals")).toInt(), 3);
}

// The store was emptied and no OK has been pressed, so there are no category keys. Cancel then
// leaves the edited text in the dialog, but it neither stores it nor changes the label in the
// window.
void MainWindowPreferencesTest::cancelBeforeAnyCategory()
{
    window = std::make_unique<PreferencesWindow>();
    QStringList names;
    onModal<VeridanSettings>([&names](VeridanSettings *dialog) {
        const QList<QLineEdit *> fields = group(dialog, QStringLiteral("Modify:"))->findChildren<QLineEdit *>();
        fields.at(0)->setText(QStringLiteral("Edited"));
        dialog->cancelReleased();
        // The texts are collected after Cancel, because the test is about what Cancel leaves in
        // the fields. The dialog object outlives its closing, so the fields can still be read.
        for (QLineEdit *field : fields)
            names << field->text();
    });
    window->form()->actionPreferences->trigger();
    QCOMPARE(names.first(), QStringLiteral("Edited")); // nothing stored to go back to
    QVERIFY(!openStore()->contains(QStringLiteral("Veridan/Category/0")));
    QCOMPARE(window->form()->NormalLabel->text(), QStringLiteral("A"));
}

void MainWindowPreferencesTest::openingInTheCapillaroscopyModule()
{
    window = std::make_unique<PreferencesWindow>();
    // The module comes first, so the second round also proves that the hidden rows come back when
    // the same dialog is opened outside it.
    for (bool module : {true, false}) {
        window->setCapillaroscopyOpen(module);
        bool prefixShown = false, crosshairShown = false, snapShown = false, recordingShown = false;
        onModal<VeridanSettings>([&](VeridanSettings *dialog) {
            // Visibility must be read while the dialog is open, since children of a hidden window
            // report false.
            prefixShown = rowOf(dialog, QStringLiteral("Image/Video name prefix"))->isVisible();
            crosshairShown = rowOf(dialog, QStringLiteral("Crosshair scale"))->isVisible();
            snapShown = rowOf(dialog, QStringLiteral("Auto Snap for measurements"))->isVisible();
            recordingShown = rowOf(dialog, QStringLiteral("Video Recording Time Limit"))->isVisible()
                             && rowOf(dialog, QStringLiteral("Count Categories"))->isVisible()
                             && rowOf(dialog, QStringLiteral("Video Compression"))->isVisible();
            dialog->cancelReleased();
        });
        window->form()->actionPreferences->trigger();
        QCOMPARE(prefixShown, !module);
        QCOMPARE(crosshairShown, !module);
        QCOMPARE(snapShown, !module);
        // These rows are expected in both rounds. As the flag starts as false, this check also
        // catches a handler that never ran, which the module round would otherwise pass.
        QVERIFY(recordingShown);
    }
}

void MainWindowPreferencesTest::webcamHidesFocusStacking_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("shown");
    QTest::newRow("USB camera") << "USB 2.0 Camera" << false;
    QTest::newRow("scope camera") << "Venolux" << false;
    QTest::newRow("generic UVC") << "General - UVC" << false;
    QTest::newRow("other device") << "Industrial Zoom Camera" << true;
}

void MainWindowPreferencesTest::webcamHidesFocusStacking()
{
    QFETCH(QString, device);
    QFETCH(bool, shown);
    window = std::make_unique<PreferencesWindow>();
    // The button is made visible so that the device name alone decides in this first half.
    window->menu()->focusStackingButton->setVisible(true);
    window->setDevice(device);
    // Starts as the opposite of the expected value, so the comparison cannot succeed unless the
    // handler has written to it.
    bool groupShown = !shown;
    onModal<VeridanSettings>([&groupShown](VeridanSettings *dialog) {
        groupShown = group(dialog, QStringLiteral("Focus Stack Settings"))->isVisible();
        dialog->cancelReleased();
    });
    window->form()->actionPreferences->trigger();
    QCOMPARE(groupShown, shown);

    // A hidden focus-stacking button hides the group for any device.
    window->menu()->focusStackingButton->setVisible(false);
    // The row with the other device matters most here. Its group was visible a moment ago, so the
    // change can come only from the button.
    onModal<VeridanSettings>([&groupShown](VeridanSettings *dialog) {
        groupShown = group(dialog, QStringLiteral("Focus Stack Settings"))->isVisible();
        dialog->cancelReleased();
    });
    window->form()->actionPreferences->trigger();
    QVERIFY(!groupShown);
}

void MainWindowPreferencesTest::hiddenCameraButtonHidesPasswords()
{
    window = std::make_unique<PreferencesWindow>();
    for (bool buttonShown : {false, true}) {
        window->menu()->cameraControlsButton->setVisible(buttonShown);
        // Set to the wrong answer first, so that a dialog that never opened counts as a failure.
        bool shown = !buttonShown;
        onModal<VeridanSettings>([&shown](VeridanSettings *dialog) {
            shown = group(dialog, QStringLiteral("Password Settings"))->isVisible();
            dialog->cancelReleased();
        });
        window->form()->actionPreferences->trigger();
        QCOMPARE(shown, buttonShown);
    }
}

void MainWindowPreferencesTest::openedBelowTheTopCentre()
{
    window = std::make_unique<PreferencesWindow>();
    QPoint corner;
    onModal<VeridanSettings>([&corner](VeridanSettings *dialog) {
        corner = dialog->pos();
        dialog->cancelReleased();
    });
    window->form()->actionPreferences->trigger();
    // It is the dialog's left edge, not its middle, that sits at the centre of the screen. On a
    // screen 1920 wide that starts at 0, the corner is at 959, 50.
    QCOMPARE(corner, QPoint(QGuiApplication::primaryScreen()->geometry().center().x(), 50));
}

void MainWindowPreferencesTest::fontAndColourAccepted()
{
    window = std::make_unique<PreferencesWindow>();
    QVERIFY(window->showsLabelBackground());
    // The store was emptied before the window was built, so a true found here was written during
    // its construction.
    QCOMPARE(openStore()->value(QStringLiteral("Font&Color/Background Visibility")).toBool(), true);
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(12);
    window->calls.clear();
    onModal<CustomizeFont>([chosen](CustomizeFont *dialog) {
        dialog->fontPanel()->setCurrentFont(chosen);
        dialog->colorPanel()->setCurrentColor(QColor(0, 128, 0));
        dialog->findChild<QCheckBox *>()->setChecked(false);
        dialog->okReleased();
    });
    // Emits the button's signal directly without a mouse event. The call returns after the font
    // dialog has ended, so the results can be checked at once.
    window->preferences()->fontColorButton()->pressed();

    QCOMPARE(window->calls, QStringList({QStringLiteral("updateFontColor"), QStringLiteral("updateFont"),
                                         QStringLiteral("setBackgroundVisibility")}));
    QCOMPARE(window->form()->actionFontSize->text(), QStringLiteral("12Pts"));
    QCOMPARE(window->labelFont().pointSize(), 12);
    QCOMPARE(window->scene()->brush.color(), QColor(0, 128, 0));
    // The field is false from the start, so it proves nothing alone. The setBackgroundVisibility
    // entry in the log above shows that the value really arrived.
    QVERIFY(!window->scene()->background);
    QVERIFY(!window->showsLabelBackground());
    QCOMPARE(window->fontAndColour()->windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);

    const QImage icon = window->form()->actionFontSize->icon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    // The lowest ten rows of the icon, 22 to 31, must be filled over the full width with the
    // chosen colour.
    for (int y = 22; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            QCOMPARE(icon.pixelColor(x, y), QColor(0, 128, 0));
    }
    QVERIFY(icon.pixelColor(16, 4).alpha() > 0); // the "A"

    // Cancel changes nothing.
    window->calls.clear();
    onModal<CustomizeFont>([](CustomizeFont *dialog) { dialog->cancelReleased(); });
    window->preferences()->fontColorButton()->pressed();
    QVERIFY(window->calls.isEmpty());
    QCOMPARE(window->form()->actionFontSize->text(), QStringLiteral("12Pts"));
}

void MainWindowPreferencesTest::fontAndColourPicture()
{
    window = std::make_unique<PreferencesWindow>();
    CustomizeFont *dialog = window->fontAndColour();
    dialog->show();
    // Shown without a modal loop, so the test itself has to wait until the window is on the
    // screen. The picture and the positions of the panels are taken after that.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->findChild<QCheckBox *>()->isChecked());
    const QString picture = QDir(TestSupport::outputFolder()).filePath(QStringLiteral("customize_font.png"));
    QVERIFY(dialog->grab().save(picture));
    const QRect font = dialog->fontPanel()->geometry();
    const QRect colour = dialog->colorPanel()->geometry();
    // The font panel must end before the colour panel begins, so the two stand side by side
    // without overlap.
    QVERIFY(font.right() < colour.left());
    dialog->cancelReleased();
}

void MainWindowPreferencesTest::itemColourCancelled()
{
    window = std::make_unique<PreferencesWindow>();
    const QColor before = window->colourOfItems();
    // The key may be missing, in which case this is an invalid value. Comparing before and after
    // therefore also covers a cancel that would wrongly create the key.
    const QVariant storedBefore = openStore()->value(QStringLiteral("Font&Color/Item Color"));
    window->calls.clear();
    onModal<QColorDialog>([](QColorDialog *colours) {
        // A colour is picked before the dialog is rejected, so the test would notice a mere
        // selection taking effect.
        colours->setCurrentColor(Qt::cyan);
        colours->reject();
    });
    window->preferences()->showItemColor();
    QCOMPARE(window->colourOfItems(), before);
    QVERIFY(window->calls.isEmpty());
    QCOMPARE(openStore()->value(QStringLiteral("Font&Color/Item Color")), storedBefore);
}

void MainWindowPreferencesTest::itemColourAccepted()
{
    window = std::make_unique<PreferencesWindow>();
    window->calls.clear();
    QColor shownFirst;
    onModal<QColorDialog>([&shownFirst](QColorDialog *colours) {
        shownFirst = colours->currentColor();
        colours->setCurrentColor(Qt::cyan);
        colours->accept();
    });
    control<QPushButton>(window->preferences(), QStringLiteral("Change Color"))->pressed();
    // Red is the colour the dialog must start with. The variable begins as an invalid colour, so
    // this also fails if the handler never ran.
    QCOMPARE(shownFirst, QColor(255, 0, 0));
    QCOMPARE(window->colourOfItems(), QColor(Qt::cyan));
    // One accepted colour reaches the scene twice, and the comparison fixes that number. A change
    // that drops or adds a call will show up here.
    QCOMPARE(window->calls, QStringList({QStringLiteral("updateItemColor"), QStringLiteral("updateItemColor")}));
    QCOMPARE(window->scene()->itemColour, QColor(Qt::cyan));
    QCOMPARE(openStore()->value(QStringLiteral("Font&Color/Item Color")).value<QColor>(), QColor(Qt::cyan));
}

void MainWindowPreferencesTest::newLanguageRestartsWithTheCameraOff()
{
    // Set before the window is built, so that the synthetic camera can be found when live video
    // starts. Passing true below leaves the load timer running.
    qputenv("VERIDAN_SYNTHETIC_DEVICES", "Synthetic Camera,formats=YUYV:640x480");
    window = std::make_unique<PreferencesWindow>(true);
    // The restart is worth testing only with a running camera, so the test waits up to 20 seconds
    // for the capture thread.
    QTRY_VERIFY_WITH_TIMEOUT(window->controller() && window->controller()->isThreadStarted(), 20000);
    // Also the delayed start of live video, due while the restart waits, starts nothing.
    // (One row only: the application's exit code ends every later event loop at once.)
    window->loadDuringRestart = true;
    QTemporaryDir folder;
    window->setWorkFolder(folder.path());
    window->calls.clear();

    QElapsedTimer clock;
    int exitCode = -1;
    QEventLoop loop;
    // The action has to run from inside the loop below, because the restart ends by leaving the
    // application's event loops. The timer fires as soon as the loop is running.
    QTimer::singleShot(0, this, [&] {
        onModal<VeridanSettings>([](VeridanSettings *dialog) {
            listShowing(dialog, QStringLiteral("English"))->setCurrentIndex(1);
            dialog->okReleased();
        });
        // Started just before the action, so that the measured time covers the dialog and the wait
        // for the camera, but not the start of the loop.
        clock.start();
        window->form()->actionPreferences->trigger();
    });
    // Returns when the restart leaves the application, and hands back the exit code given there,
    // which must be 10.
    exitCode = loop.exec();
    QCOMPARE(exitCode, 10);
    // The restart has to give the camera time to shut down. An exit after less than 1300
    // milliseconds means that the wait was skipped.
    QVERIFY(clock.elapsed() >= 1300);
    QCOMPARE(openStore()->value(QStringLiteral("Language/Select Language")).toInt(), 1);
    const int stop = window->calls.indexOf(QStringLiteral("stopVideo"));
    // Checked first because a missing stopVideo gives -1, and any position of terminateCamera
    // would then pass as later.
    QVERIFY(stop >= 0);
    QVERIFY(window->calls.indexOf(QStringLiteral("terminateCamera")) > stop);
    // The controller must be gone although windowsDidLoad was called in the middle of the
    // shutdown.
    QVERIFY(!window->controller());
    QCOMPARE(window->strip()->getFolderPath(), folder.path());
}

// Supplies main with a QApplication, which the widgets need. The moc file has to be included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowPreferencesTest)
#include "tst_mainwindowpreferences.moc"
