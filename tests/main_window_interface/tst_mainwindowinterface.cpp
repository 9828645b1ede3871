// The main window's virtual interface through a chain of test layers, and the shell's
// small helpers on a real window.
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "App/CameraCaptureBox.h"
#include "App/ZaruzaveButtons.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Every layer records the operations that reach it by their full signature.
class CapillaroscopyLayer : public VeridanMainWindow
{
public:
    // All layers share this one log through inheritance, so its order is the order in which the
    // overrides ran, whichever layer they belong to. Virtual calls made while the shell's
    // constructor runs don't reach these overrides, because the derived part doesn't exist yet;
    // construction therefore leaves the log empty.
    QStringList calls;
    // The argument has to be Q_FUNC_INFO expanded inside the override itself. It then names the
    // class whose body ran, not the object's dynamic type, and that is how a test tells which
    // layer answered.
    void record(const char *function) { calls << QString::fromLatin1(function); }

    // The overrides in this layer only log. None of them calls the version it replaces, so the
    // shell's own work for these operations doesn't run and one request leaves one entry.
    void resultImageStacking(const QImage &) override { record(Q_FUNC_INFO); }
    void saveImageClicked() override { record(Q_FUNC_INFO); }
    void captureImageClicked() override { record(Q_FUNC_INFO); }
    void saveOverlayImage(const QImage &) override { record(Q_FUNC_INFO); }
    void saveOverlayImageAs(const QImage &, const QString &) override { record(Q_FUNC_INFO); }
    void disableDEZ() override { record(Q_FUNC_INFO); }
    void checkDatabase() override { record(Q_FUNC_INFO); }
    // Two overloads share this name. Only the parameter list in the recorded signature separates
    // them, so a search of the log by bare name returns both.
    void writeFileToDatabase(const QString &, const QString &, bool) override { record(Q_FUNC_INFO); }
    bool writeFileToDatabase(const QString &, const QByteArray &) override
    {
        record(Q_FUNC_INFO);
        return true;
    }
    // Overrides with a result return a fixed value whatever the arguments are; nothing is read,
    // written or deleted.
    bool deleteFileDatabase(const QString &) override { record(Q_FUNC_INFO); return false; }
    void renameFileDatabase(const QString &, const QString &) override { record(Q_FUNC_INFO); }
    bool backupDatabase(const QString &, bool) override { record(Q_FUNC_INFO); return false; }
    bool silentDatabaseBackup(const QString &) override { record(Q_FUNC_INFO); return true; }
    void setCurrentModule(const QString &) override { record(Q_FUNC_INFO); }
    bool saveImageWithMeasurements(const QString &, const QString &, bool) override { record(Q_FUNC_INFO); return false; }
    bool saveImageWithoutMeasurements(const QString &, bool) override { record(Q_FUNC_INFO); return false; }
    void showExaminationLayout(int) override { record(Q_FUNC_INFO); }
    void callCapiInititialisation() override { record(Q_FUNC_INFO); }
    void reinitialiseSettings() override { record(Q_FUNC_INFO); }
    void changeFinger(const QString &) override { record(Q_FUNC_INFO); }
    void exportMeasurementsTable() override { record(Q_FUNC_INFO); }
    void updateAllDatabases() override { record(Q_FUNC_INFO); }
    void changeCapillaryDatabase(const QString &) override { record(Q_FUNC_INFO); }
    void flagHovered(int, const QString &) override { record(Q_FUNC_INFO); }
    void disableFingerFlags(const QString &) override { record(Q_FUNC_INFO); }
    void flagLabels() override { record(Q_FUNC_INFO); }
    void moveCapiFinger(int, bool) override { record(Q_FUNC_INFO); }
    void updateDatabase() override { record(Q_FUNC_INFO); }
    void closeCapiDatabase() override { record(Q_FUNC_INFO); }
    void notesButtonClicked() override { record(Q_FUNC_INFO); }
    void selectfinger() override { record(Q_FUNC_INFO); }
    void fingerRightShortcutFunc() override { record(Q_FUNC_INFO); }
    void fingerLeftShortcutFunc() override { record(Q_FUNC_INFO); }
    void initCapilaryModule() override { record(Q_FUNC_INFO); }
    void refreshCapilaryModule() override { record(Q_FUNC_INFO); }
    void openCapiModule(int) override { record(Q_FUNC_INFO); }
    void addCaseForDatabase() override { record(Q_FUNC_INFO); }
    void openDatabaseManager() override { record(Q_FUNC_INFO); }
    void moduleClosed() override { record(Q_FUNC_INFO); }
    void deleteACase(int) override { record(Q_FUNC_INFO); }
    void newCaseClicked() override { record(Q_FUNC_INFO); }
    void caseManagerFunc() override { record(Q_FUNC_INFO); }
    void closingDatabaseWidget() override { record(Q_FUNC_INFO); }
    void copiedDatabase() override { record(Q_FUNC_INFO); }
    void refreshFolder() override { record(Q_FUNC_INFO); }
    void applyCapillaroscopySettings(const QList<bool> &) override { record(Q_FUNC_INFO); }
    void countToggled(bool) override { record(Q_FUNC_INFO); }
    void saveAudio(const QString &, const QByteArray &) override { record(Q_FUNC_INFO); }
    void saveVideoAs(const QString &) override { record(Q_FUNC_INFO); }
    void saveAudioAs(const QString &) override { record(Q_FUNC_INFO); }
    void recordingDone(const QString &, const QString &) override { record(Q_FUNC_INFO); }
};

// Adds the measurement operations on top of the previous layer and logs into the inherited list.
// It has no Q_OBJECT, like the other layers: slots are looked up in the shell's meta-object, and
// the generated code there calls the virtual method, which lands in the lowest override.
class MeasurementLayer : public CapillaroscopyLayer
{
public:
    void resetRectangleTool() override { record(Q_FUNC_INFO); }
    void disconnectLineAction() override { record(Q_FUNC_INFO); }
    void readSnapMeasurement() override { record(Q_FUNC_INFO); }
    void disconnectOverlayAction() override { record(Q_FUNC_INFO); }
    void connectAnnotationAction() override { record(Q_FUNC_INFO); }
    void updateSnapMeasurement() override { record(Q_FUNC_INFO); }
    void addGridToImages(const QString &, const QString &) override { record(Q_FUNC_INFO); }
    void drawlineItemClicked() override { record(Q_FUNC_INFO); }
    void drawRectangleItemClicked() override { record(Q_FUNC_INFO); }
    void drawFreeFormItemClicked() override { record(Q_FUNC_INFO); }
    void drawCircleItemClicked() override { record(Q_FUNC_INFO); }
    void drawArrowItemClicked() override { record(Q_FUNC_INFO); }
    void simplelineItemClicked() override { record(Q_FUNC_INFO); }
    void multiplelineItemClicked() override { record(Q_FUNC_INFO); }
    void lineItemClicked() override { record(Q_FUNC_INFO); }
    void circle3PItemClicked() override { record(Q_FUNC_INFO); }
    void radiusCircleItemClicked() override { record(Q_FUNC_INFO); }
    void angle2LItemClicked() override { record(Q_FUNC_INFO); }
    void angle3PItemClicked() override { record(Q_FUNC_INFO); }
    void curveItemClicked() override { record(Q_FUNC_INFO); }
    void freeFormItemClicked() override { record(Q_FUNC_INFO); }
    void polygonItemClicked() override { record(Q_FUNC_INFO); }
    void freelineItemClicked() override { record(Q_FUNC_INFO); }
    void rectangleItemClicked() override { record(Q_FUNC_INFO); }
    void measurementDisplay(bool) override { record(Q_FUNC_INFO); }
    void measurementTableClicked(bool) override { record(Q_FUNC_INFO); }
    void crossHairClicked() override { record(Q_FUNC_INFO); }
    void gridButtonClicked() override { record(Q_FUNC_INFO); }
    void annotationLineClicked() override { record(Q_FUNC_INFO); }
    void crossHairRulerClicked() override { record(Q_FUNC_INFO); }
    void gaugeItemClicked(bool) override { record(Q_FUNC_INFO); }
    void concentric3PCircleItemClicked() override { record(Q_FUNC_INFO); }
    void concentricBRCircleItemClicked() override { record(Q_FUNC_INFO); }
};

// Third link of the chain. RecordingWindow replaces two of the operations here, playVideo and
// setPassword; the rest, such as openCameraSettings, are answered by this class even though the
// object is a RecordingWindow.
class CameraLayer : public MeasurementLayer
{
public:
    void addContrastWidget(bool) override { record(Q_FUNC_INFO); }
    bool isAutomatedStackingActive() override { record(Q_FUNC_INFO); return false; }
    void updateVideoAdjustment() override { record(Q_FUNC_INFO); }
    void selectUhdResolution() override { record(Q_FUNC_INFO); }
    void updateCameraSettingsButtons() override { record(Q_FUNC_INFO); }
    void addPresetWidget(bool) override { record(Q_FUNC_INFO); }
    void saveFocusStackingImage(const QImage &) override { record(Q_FUNC_INFO); }
    void openCameraSettings() override { record(Q_FUNC_INFO); }
    bool checkLensCorrection(bool) override { record(Q_FUNC_INFO); return false; }
    void hideCameraControlWidgets() override { record(Q_FUNC_INFO); }
    void saveCalibrationSettings() override { record(Q_FUNC_INFO); }
    void hideCameraPanelControls(bool) override { record(Q_FUNC_INFO); }
    void updateAutoCalibrationError() override { record(Q_FUNC_INFO); }
    double getCalibrationErrorFactor() override { record(Q_FUNC_INFO); return 1.0; }
    void readCameraValues() override { record(Q_FUNC_INFO); }
    void initCameraView(int, int) override { record(Q_FUNC_INFO); }
    void initImageView() override { record(Q_FUNC_INFO); }
    void deleteImageView() override { record(Q_FUNC_INFO); }
    void scaleCalibrationToFrameWidth() override { record(Q_FUNC_INFO); }
    bool checkDisplay() override { record(Q_FUNC_INFO); return true; }
    void disconnectCameraControls() override { record(Q_FUNC_INFO); }
    void dxfLiveEnabled() override { record(Q_FUNC_INFO); }
    void dxfLiveDisabled() override { record(Q_FUNC_INFO); }
    void resetAutoCalibrationError() override { record(Q_FUNC_INFO); }
    void restartSoftware() override { record(Q_FUNC_INFO); }
    void overlayLiveEnabled() override { record(Q_FUNC_INFO); }
    void overlayLiveDisabled() override { record(Q_FUNC_INFO); }
    void enableFocusStackingGUI(bool) override { record(Q_FUNC_INFO); }
    void colorBasedObjectCounting() override { record(Q_FUNC_INFO); }
    void playVideo() override { record(Q_FUNC_INFO); }
    void pauseVideo() override { record(Q_FUNC_INFO); }
    void playPauseVideoSwitch() override { record(Q_FUNC_INFO); }
    void detectSettingsDevice() override { record(Q_FUNC_INFO); }
    void automaticallyDetectDevice() override { record(Q_FUNC_INFO); }
    void capillaroscopyDeviceFailure() override { record(Q_FUNC_INFO); }
    void changeResolution(int, int) override { record(Q_FUNC_INFO); }
    void videoPin() override { record(Q_FUNC_INFO); }
    void chooseDevice() override { record(Q_FUNC_INFO); }
    void enableRecording() override { record(Q_FUNC_INFO); }
    void stopVideoRecording() override { record(Q_FUNC_INFO); }
    void recordVideo(bool) override { record(Q_FUNC_INFO); }
    void recordLapseVideo(bool) override { record(Q_FUNC_INFO); }
    void enableLapseRecording() override { record(Q_FUNC_INFO); }
    void stopLapseRecording() override { record(Q_FUNC_INFO); }
    void cameraFailure() override { record(Q_FUNC_INFO); }
    void changeCameraSettings() override { record(Q_FUNC_INFO); }
    void setAutoMagnification(double, double, const QString &) override { record(Q_FUNC_INFO); }
    void processAutomatedFocusStacking() override { record(Q_FUNC_INFO); }
    void initializeautomatedFS() override { record(Q_FUNC_INFO); }
    void automateFocusStacking() override { record(Q_FUNC_INFO); }
    void cameraSettings(bool) override { record(Q_FUNC_INFO); }
    void cameraSettingsControlsEnabled() override { record(Q_FUNC_INFO); }
    void focusStacking(bool) override { record(Q_FUNC_INFO); }
    void changeFocus(bool) override { record(Q_FUNC_INFO); }
    void focusStackingControlsEnabled() override { record(Q_FUNC_INFO); }
    void k50resolutionChanged() override { record(Q_FUNC_INFO); }
    void resetK50CameraValues() override { record(Q_FUNC_INFO); }
    void switchOnCamera() override { record(Q_FUNC_INFO); }
    void restartCamera() override { record(Q_FUNC_INFO); }
    void removeCaptureController() override { record(Q_FUNC_INFO); }
    // Returns false while the override in RecordingWindow returns true, so the result alone shows
    // which of the two ran. The default is repeated because C++ takes default arguments from the
    // static type of the call, not from the override that is finally reached.
    bool setPassword(const QString & = QString()) override { record(Q_FUNC_INFO); return false; }
    void disableZoomControls() override { record(Q_FUNC_INFO); }
    void handleCameraZoomKey(QKeyEvent *, bool) override { record(Q_FUNC_INFO); }
    void toggleAutoFocus() override { record(Q_FUNC_INFO); }
};

// The lowest layer overrides one operation of each upper layer, as the real chain does.
class RecordingWindow : public CameraLayer
{
public:
    // Hides the CapillaroscopyLayer version without calling it. Forwarding upwards would add a
    // second entry and break the tests that expect exactly one.
    void captureImageClicked() override { record(Q_FUNC_INFO); }
    // Keeps the argument as well as the call, so a test can check that the value of a signal
    // arrived along with the request.
    void measurementTableClicked(bool show) override
    {
        record(Q_FUNC_INFO);
        tableShown = show;
    }
    void playVideo() override { record(Q_FUNC_INFO); }
    // Stores each password it receives, so a call without an argument can be told from no call at
    // all: the first leaves one entry in the list, the second leaves none.
    bool setPassword(const QString &password = QString()) override
    {
        record(Q_FUNC_INFO);
        passwords << password;
        return true;
    }

    // These accessors open the shell's inherited members to the tests. The pointers are borrowed:
    // the window keeps ownership, and they must not be used after cleanup() has deleted it.
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    FullVersionMenu *toolMenu() const { return sideMenu.get(); }
    CameraCaptureBox *capture() const { return captureBox.get(); }
    // Writes the field and nothing else. The buttons keep their old action until
    // updateMeasurementToolButton() is called.
    void setDistanceTool(int tool) { distanceTool = tool; }
    int currentZoomMode() const { return zoomMode; }

    // Starts false, so only a call that carries true can change what a test sees.
    bool tableShown = false;
    QStringList passwords;
};

// Stands for the DXF window's camera-controls request.
class DxfWindowStandIn : public QObject
{
    Q_OBJECT
signals:
    void cameraControlsClicked();
};

// Returns the matching entries in call order with duplicates kept, so the size of the result is
// the number of calls.
QStringList callsNamed(const QStringList &calls, const QString &name)
{
    QStringList found;
    for (const QString &call : calls) {
        // The opening bracket closes the name on the right: "saveOverlayImage" doesn't match
        // "saveOverlayImageAs(". The left side is open, so "lineItemClicked" would also match
        // "simplelineItemClicked(".
        if (call.contains(name + QLatin1Char('(')))
            found << call;
    }
    return found;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declared order. A slot
// whose name ends in _data is not a test; it fills the table for the test of the same name, which
// then runs once per row.
class MainWindowInterfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachesLowestLayer_data();
    void reachesLowestLayer();
    void byNameConnectionReachesLowestLayer();
    void defaultsDoNothing();
    void setPasswordWithoutArgument();
    void metaObjectBelongsToShell();

    void measurementToolButtons_data();
    void measurementToolButtons();
    void styleMenuToolButton();
    void closesMessageBoxesOnly();
    void closingWithoutMessageBoxes();
    void disablesToolPanels();
    void dxfCameraRequestOpensCameraSettings();
    void fullScreenFit();

private:
    // Owned by the fixture and valid only between init() and cleanup().
    RecordingWindow *window = nullptr;
};

// Runs before every test function and again before every data row, so the log, the stored
// passwords and the tool selection never carry over from one case to the next.
void MainWindowInterfaceTest::init()
{
    window = new RecordingWindow;
}

// Also runs when a check has failed and left the test early, so the window is released in that
// case too.
void MainWindowInterfaceTest::cleanup()
{
    delete window;
    window = nullptr;
}

// Selects how a row reaches the window: by a C++ virtual call or by slot name through the
// meta-object. Both have to end in the same override.
enum Route { DirectCall, InvokeMethod };
// Makes the enum known to the meta-type system, which the test table uses to store the column and
// hand it back to QFETCH.
Q_DECLARE_METATYPE(Route)

void MainWindowInterfaceTest::reachesLowestLayer_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QByteArray>("method");
    // An empty value means that no layer may record anything. The column types here must match
    // those named in the QFETCH lines.
    QTest::addColumn<QString>("expected");

    // The direct route has its call written out in the test, so the method column of this row only
    // documents it. A direct row for another operation would need its own call there.
    QTest::newRow("direct captureImageClicked") << DirectCall << QByteArray("captureImageClicked")
                                                << "RecordingWindow::captureImageClicked";
    QTest::newRow("invoke captureImageClicked") << InvokeMethod << QByteArray("captureImageClicked")
                                                << "RecordingWindow::captureImageClicked";
    // Both CameraLayer and RecordingWindow override playVideo, so this row fails if the lookup by
    // name stops at the upper one.
    QTest::newRow("invoke playVideo") << InvokeMethod << QByteArray("playVideo")
                                      << "RecordingWindow::playVideo";
    // Not overridden below: the layer that implements it answers.
    QTest::newRow("invoke refreshFolder") << InvokeMethod << QByteArray("refreshFolder")
                                          << "CapillaroscopyLayer::refreshFolder";
    // A plain member slot of the shell reaches no layer.
    QTest::newRow("invoke automaticallyCloseQMessageBox") << InvokeMethod
                                                          << QByteArray("automaticallyCloseQMessageBox")
                                                          << QString();
}

void MainWindowInterfaceTest::reachesLowestLayer()
{
    QFETCH(Route, route);
    QFETCH(QByteArray, method);
    QFETCH(QString, expected);

    if (route == DirectCall) {
        // Calling through the shell's type leaves the choice of override to virtual dispatch,
        // which is how code that knows only the interface would call it.
        VeridanMainWindow *shell = window;
        shell->captureImageClicked();
    } else {
        // Returns false when the meta-object has no slot of that name callable without arguments,
        // so a renamed or removed slot fails here and not at the log check.
        QVERIFY(QMetaObject::invokeMethod(window, method.constData()));
    }
    if (expected.isEmpty()) {
        QVERIFY(window->calls.isEmpty());
        return;
    }
    // Exactly one entry: zero would mean the shell's own version ran, two that an override also
    // forwarded to its base.
    QCOMPARE(window->calls.size(), 1);
    // A substring test, because the text of Q_FUNC_INFO differs between compilers and also holds
    // the return type, the namespace and the parameters.
    QVERIFY2(window->calls.first().contains(expected), qPrintable(window->calls.first()));
}

void MainWindowInterfaceTest::byNameConnectionReachesLowestLayer()
{
    QAction table(nullptr);
    table.setCheckable(true);
    // SIGNAL and SLOT are compared as text at run time, so a wrong signature compiles and shows up
    // only as a failed connection. That is why the result is checked.
    QVERIFY(connect(&table, SIGNAL(toggled(bool)), window, SLOT(measurementTableClicked(bool))));
    // The action starts unchecked, so one toggle emits toggled(true) once. The true must travel
    // through the slot to set tableShown.
    table.toggle();
    QCOMPARE(window->calls.size(), 1);
    QVERIFY(window->calls.first().contains(QLatin1String("RecordingWindow::measurementTableClicked")));
    QVERIFY(window->tableShown);
}

// None of the layers overrides the operations used here, so the shell's own versions run. An empty
// log shows that these defaults don't call on to an operation that a layer does record.
void MainWindowInterfaceTest::defaultsDoNothing()
{
    VeridanMainWindow *shell = window;
    shell->terminateCamera();
    shell->changeBarCodeCustomTemplatePath();
    // The slot name doubles as the failure message, so a failed lookup tells which one is missing.
    for (const char *slot : {"stopVideo", "changeZoomCalibration", "automaticCalibrationDetection",
                             "barCodeDetection", "detectAnomaly"})
        QVERIFY2(QMetaObject::invokeMethod(shell, slot), slot);
    QVERIFY(window->calls.isEmpty());
}

void MainWindowInterfaceTest::setPasswordWithoutArgument()
{
    const QMetaObject *meta = window->metaObject();
    // A slot with a default argument gets two entries in the meta-object, one with the parameter
    // and one without. The short form is what lets a caller by name leave the password out.
    QVERIFY(meta->indexOfSlot("setPassword(QString)") >= 0);
    QVERIFY(meta->indexOfSlot("setPassword()") >= 0);

    bool accepted = false;
    // The return type given here must match the slot's, or the invocation fails. Since accepted
    // starts as false, only the override in RecordingWindow can turn it true.
    QVERIFY(QMetaObject::invokeMethod(window, "setPassword", Q_RETURN_ARG(bool, accepted)));
    QVERIFY(accepted);
    QCOMPARE(callsNamed(window->calls, QStringLiteral("setPassword")).size(), 1);
    QCOMPARE(window->passwords.size(), 1);
    QVERIFY(window->passwords.first().isEmpty());
}

// Only the shell has a meta-object; its layer slots come first, in declared order.
void MainWindowInterfaceTest::metaObjectBelongsToShell()
{
    // A real window in addition to the fixture's. Comparing addresses shows that its class brings
    // no meta-object of its own.
    MainWindowCameraControls real;
    QCOMPARE(real.metaObject(), &VeridanMainWindow::staticMetaObject);

    const QMetaObject &meta = VeridanMainWindow::staticMetaObject;
    // methodOffset() is the number of inherited methods, and so the index of the first one the
    // shell declares. Signals are listed before slots, so adding a signal to the shell would move
    // checkDisplay() away from this index.
    const int first = meta.methodOffset();
    QCOMPARE(meta.method(first).methodSignature(), QByteArray("checkDisplay()"));
    // Signatures must be in normalized form: const references are written as plain types and there
    // are no spaces. An unknown signature gives -1, which the next check rejects.
    const int lastLayerSlot = meta.indexOfSlot("recordingDone(QString,QString)");
    QVERIFY(lastLayerSlot > first);
    QVERIFY(meta.indexOfSlot("restartProgram()") > lastLayerSlot);
    QVERIFY(meta.indexOfSlot("automaticallyCloseQMessageBox()") > lastLayerSlot);
    QVERIFY(meta.indexOfSlot("captureImageClicked()") < meta.indexOfSlot("callCapiInititialisation()"));
    QVERIFY(meta.indexOfSlot("disableZoomControls()") < meta.indexOfSlot("updateSnapMeasurement()"));
}

// Each row is named after its tool number. Several numbers share a button action: 5, 4, 0 and the
// negative -1 all expect actionLine.
void MainWindowInterfaceTest::measurementToolButtons_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("action");

    QTest::newRow("5") << 5 << "actionLine";
    QTest::newRow("4") << 4 << "actionLine";
    QTest::newRow("0") << 0 << "actionLine";
    QTest::newRow("-1") << -1 << "actionLine";
    QTest::newRow("3") << 3 << "actionsimple_line";
    QTest::newRow("7") << 7 << "actionCircleByRad";
    QTest::newRow("9") << 9 << "actionConcentricCircleByRadius";
    QTest::newRow("16") << 16 << "actionFree_Line";
    QTest::newRow("100") << 100 << "actionMultiple_Line_Measurement";
}

void MainWindowInterfaceTest::measurementToolButtons()
{
    QFETCH(int, tool);
    QFETCH(QString, action);

    // The constructor ends in the inspection layout: the simple distance on both buttons.
    QCOMPARE(window->form()->MeasureDistanceButton->defaultAction(), window->form()->actionsimple_line);
    // Checking the starting state matters for row 3, which expects this same action: there the
    // update has to leave both buttons as they are.
    QCOMPARE(window->toolMenu()->measurementButton->defaultAction(), window->form()->actionsimple_line);

    // The order counts: the number is stored first and the update then reads it to set both
    // buttons.
    window->setDistanceTool(tool);
    window->updateMeasurementToolButton();
    // Looks the action up by object name among the window's children, so the strings in the table
    // must equal the names set in the form. A miss gives null, which has to be caught before the
    // icon is read below.
    QAction *expected = window->findChild<QAction *>(action);
    QVERIFY(expected);
    QCOMPARE(window->form()->MeasureDistanceButton->defaultAction(), expected);
    QCOMPARE(window->toolMenu()->measurementButton->defaultAction(), expected);
    // QIcon has no equality operator. Copies of one icon share a cache key, so equal keys mean the
    // button shows the action's own icon.
    QCOMPARE(window->toolMenu()->measurementButton->icon().cacheKey(), expected->icon().cacheKey());
}

void MainWindowInterfaceTest::styleMenuToolButton()
{
    QToolButton button;
    window->styleMenuToolButton(&button, window->form()->actionArrow_Drawing);
    // With minimum and maximum both equal to the size, a layout can't stretch or shrink the
    // button.
    QCOMPARE(button.size(), QSize(41, 41));
    QCOMPARE(button.minimumSize(), QSize(41, 41));
    QCOMPARE(button.maximumSize(), QSize(41, 41));
    QCOMPARE(button.iconSize(), QSize(35, 35));
    QCOMPARE(button.defaultAction(), window->form()->actionArrow_Drawing);
    QVERIFY(button.styleSheet().startsWith(QLatin1String("QToolButton:!hover{background:#5097b5;")));
    // Together with the prefix above, the length pins the sheet without repeating it. Any edit
    // that adds or removes a character, even a space, changes this number.
    QCOMPARE(button.styleSheet().size(), 340);
}

void MainWindowInterfaceTest::closesMessageBoxesOnly()
{
    // Neither box has the window as parent, so the shell has to find them by some way other than
    // its own children. One box keeps the default buttons and the other has two, as closing must
    // not depend on the button set.
    QMessageBox first(QMessageBox::Warning, QStringLiteral("One"), QStringLiteral("First"));
    QMessageBox second(QMessageBox::Information, QStringLiteral("Two"), QStringLiteral("Second"),
                       QMessageBox::Ok | QMessageBox::Cancel);
    QDialog tool;
    tool.setModal(false);
    // The element type is spelled out because the three addresses have different pointer types and
    // couldn't be deduced as one list.
    for (QDialog *dialog : std::initializer_list<QDialog *>{&first, &second, &tool}) {
        // Rejected is 0, which is also the result of a new dialog. Starting from -1 makes a real
        // rejection visible, and for the plain dialog it proves that nothing touched it.
        dialog->setResult(-1);
        dialog->show();
        // Waits until the window system has shown the dialog, so the later visibility checks start
        // from a dialog that is really open.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }

    window->automaticallyCloseQMessageBox();

    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
    QCOMPARE(first.result(), int(QDialog::Rejected));
    QCOMPARE(second.result(), int(QDialog::Rejected));
    QVERIFY(tool.isVisible());
    QCOMPARE(tool.result(), -1);
}

// The case with nothing to close: the call has to return normally and leave the other dialog open.
void MainWindowInterfaceTest::closingWithoutMessageBoxes()
{
    QDialog tool;
    tool.show();
    window->automaticallyCloseQMessageBox();
    QVERIFY(tool.isVisible());
}

void MainWindowInterfaceTest::disablesToolPanels()
{
    Ui_MainWindowCameraControls *form = window->form();
    window->enableToolPanels(false);
    QVERIFY(!window->toolMenu()->isEnabled());
    QVERIFY(!window->capture()->isEnabled());
    QVERIFY(!window->capture()->boxWidget->isEnabled());
    QVERIFY(!form->horizontalWidget->isEnabled());
    // Nothing else changes.
    QVERIFY(form->frame_2->isEnabled());
    // A widget counts as enabled only if its ancestors are too. These checks therefore rule out
    // disabling the panels by switching off the whole window or a shared parent.
    QVERIFY(form->sideViewWidget->isEnabled());
    QVERIFY(window->isEnabled());

    // The way back must restore every panel switched off above, or the tools would stay locked
    // after the first use.
    window->enableToolPanels(true);
    QVERIFY(window->toolMenu()->isEnabled());
    QVERIFY(window->capture()->isEnabled());
    QVERIFY(window->capture()->boxWidget->isEnabled());
    QVERIFY(form->horizontalWidget->isEnabled());
}

void MainWindowInterfaceTest::dxfCameraRequestOpensCameraSettings()
{
    // Created on the heap so that it can be destroyed in the middle of the test while the window
    // lives on.
    auto *dxf = new DxfWindowStandIn;
    window->connectCameraControlsRequest(dxf);
    emit dxf->cameraControlsClicked();
    // The count is read straight after the emit, without running the event loop, so the slot has
    // to be called directly and not queued.
    QCOMPARE(callsNamed(window->calls, QStringLiteral("openCameraSettings")).size(), 1);
    // A second request shows that the connection stays in place after its first use, and that one
    // signal still gives one call.
    emit dxf->cameraControlsClicked();
    QCOMPARE(callsNamed(window->calls, QStringLiteral("openCameraSettings")).size(), 2);
    QVERIFY(window->calls.first().contains(QLatin1String("CameraLayer::openCameraSettings")));
    // The connection ends with the DXF window.
    delete dxf;
    // Two entries in the whole log: destroying the sender triggers no further operation.
    QCOMPARE(window->calls.size(), 2);
}

void MainWindowInterfaceTest::fullScreenFit()
{
    QCOMPARE(window->currentZoomMode(), 2);
    window->scheduleFullScreenFit();
    // Still the old mode right after the call, because the change is scheduled and needs the event
    // loop, which hasn't run yet.
    QCOMPARE(window->currentZoomMode(), 2);
    // Runs the event loop and polls until the mode is 3, failing after 10 seconds. A plain
    // comparison here would fail, as nothing would process the pending work.
    QTRY_COMPARE_WITH_TIMEOUT(window->currentZoomMode(), 3, 10000);
}

// Supplies main() with an application object, which the widgets need before the first window is
// built. The include after it brings in the generated code for the Q_OBJECT classes defined in
// this source file.
QTEST_MAIN(MainWindowInterfaceTest)
#include "tst_mainwindowinterface.moc"
