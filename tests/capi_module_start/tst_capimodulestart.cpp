// The capillaroscopy module in the whole window: started over a real encrypted database
// in a temporary folder, a patient opened through the Patient Manager, live video from the
// synthetic camera, a snapshot stored into the examination, and the module closed again.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "ModalDialogs.h"
#include "CountingShutter.h"
#include "TestSupport.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Compare/ImageComparisonWidget.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DEZSettings.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/ImageGallery.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace DatabaseTest;
using TestSupport::MessageBoxWatcher;

namespace {

// The capture clock returns this moment, which makes the snapshot's file name predictable: it ends
// in "05-03-2024 14.22.33.jpg".
const QDateTime fixedTime(QDate(2024, 3, 5), QTime(14, 22, 33));

using TestSupport::mainStore;

QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Opens up inherited state for the checks and overrides two virtual functions to count their
// calls. Apart from the folder question, the window behaves as its base class does.
class ModuleWindow : public MainWindowCameraControls
{
public:
    int folderQuestions = 0;
    int patientManagerCalls = 0;

    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    bool caseOpen() const { return capiCaseOpen; }
    QString module() const { return currentModule; }
    VeridanVideoHandler *controller() const { return captureController; }
    VeridanLiveScene *live() const { return liveScene; }
    VeridanSettings *preferences()
    {
        // The dialogs are created on demand, so this call must come before the pointer is read.
        // The window keeps ownership; a caller that wants to outlast a rebuild of the dialog needs
        // a QPointer.
        ensurePreferenceDialogs();
        return preferencesDialog.get();
    }
    void fitPicture() { zoomFit(); }
    bool startUpDone() const { return !loadTimer->isActive(); }

    void caseManagerFunc() override
    {
        // Counting comes on top of the base call, so the Patient Manager still gets its normal
        // handling.
        ++patientManagerCalls;
        MainWindowCameraControls::caseManagerFunc();
    }

protected:
    QString chooseWorkFolder(const QString &, const QString &) override
    {
        ++folderQuestions;
        // An empty path stands for a cancelled choice. It also keeps a real folder dialog from
        // blocking the test.
        return QString();
    }
};

} // namespace

class CapiModuleStartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void patientExaminationAndSnapshot();
    void defaultTitlesAndOverlayColour_data();
    void defaultTitlesAndOverlayColour();
    void unwritableFolderAndThreeCancels();
    void secondCaseClosesTheFirst();
    void preferencesChanges();

private:
    void makeWindow(const QByteArray &devices = QByteArray());
    // Opens patient 12345 through the Patient Manager's own open.
    void openPatient();

    QString databaseFolder;
    int caseId = -1;
    std::unique_ptr<ModuleWindow> window;
    // CountingShutter gets this counter's address. Nothing sets it back between tests, so the
    // check for exactly 1 relies on no earlier test having taken a picture.
    int plays = 0;
};

void CapiModuleStartTest::initTestCase()
{
    // The driver and key are set up once, before init() opens the first encrypted database.
    registerSqlCipherDriver();
    useKey(testKey());
}

void CapiModuleStartTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("databases/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Cases"));
    // Backed up today: the module start offers no copy.
    mainStore()->setValue(QStringLiteral("database/Cases"), DatabaseBackup::dayNumber(DatabaseBackup::today()));
    // This database object lives only until init() returns, so it is gone before a test builds its
    // window over the same file.
    std::unique_ptr<TestDatabase> t = openTestDatabase();
    QVERIFY(t);
    // The four values are first name, last name, patient number and birth date, as the side panel
    // later shows them. The returned id is what openPatient() searches for.
    caseId = t->database->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                                   QStringLiteral("02-07-1961")});
    for (int minute : {0, 1}) {
        // The examination takes its title from the clock, so the two passes give 10.00 and 10.01.
        // Different minutes keep the titles apart and let the list order be checked.
        t->setClock(QDateTime(QDate(2024, 3, 5), QTime(10, minute)));
        QVERIFY(!t->database->addExamination(caseId).isEmpty());
    }
}

void CapiModuleStartTest::cleanup()
{
    // The order matters: the window goes first, then the objects it left to deleteLater(), which
    // no event loop would collect here, and only then the database folder they may still use.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(databaseFolder).removeRecursively();
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

void CapiModuleStartTest::makeWindow(const QByteArray &devices)
{
    // The device list is settled before the window is constructed. With no devices the variable is
    // removed, not set to an empty text.
    if (devices.isEmpty())
        qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    else
        qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
    // The work folder must be in the store before readSettings() runs, and it is created so that
    // the start finds it.
    mainStore()->setValue("VeridanMainWindow/folder", QDir::home().filePath(QStringLiteral("work/")));
    QDir().mkpath(QDir::home().filePath(QStringLiteral("work")));
    MessageBoxWatcher startMessages;
    window = std::make_unique<ModuleWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    // Clock and shutter are replaced after the start-up calls and before a test can take a
    // picture.
    window->setCaptureClock([] { return fixedTime; });
    window->setShutterSound(std::make_unique<TestSupport::CountingShutter>(&plays));
}

void CapiModuleStartTest::openPatient()
{
    // The module must already be running, since the Patient Manager is checked to be gone once it
    // is closed. A failed check returns from this helper only, so the caller still has to test
    // caseOpen().
    DEZCaseGUI *patients = window->patientManager();
    QVERIFY(patients);
    const QSqlQueryModel *model = window->capillaroscopyDatabase()->currentPatientModel();
    QVERIFY(model);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Column 0 of the patient model holds the case id, and openCase() takes the index of that
        // same cell.
        if (model->index(row, 0).data().toInt() == caseId) {
            patients->openCase(model->index(row, 0));
            return;
        }
    }
    QFAIL("patient 12345 is not listed");
}

void CapiModuleStartTest::patientExaminationAndSnapshot()
{
    makeWindow("Synthetic Camera");
    window->resize(1600, 1000);
    window->show();
    // The start-up's last stage first: it sets the general layout up.
    QTRY_VERIFY_WITH_TIMEOUT(window->startUpDone(), 10000);
    window->form()->actionCapillary->trigger();

    QCOMPARE(window->module(), QStringLiteral("Capillaroscopy"));
    QVERIFY(!window->form()->actionCapillary->isEnabled());
    QVERIFY(window->patientManager() && window->patientManager()->isVisible());
    QVERIFY(qobject_cast<DEZSettings *>(window->preferences()));
    DEZManipulator *module = window->examinationModule();
    QVERIFY(module);
    // The path is kept now because the viewer is gone by the time the folder is checked for
    // leftovers.
    const QString tempFolder = module->dataViewer()->tempFolderPath();

    openPatient();
    QVERIFY(window->caseOpen());
    QVERIFY(!window->patientManager()->isVisible());
    NVCGUI *panel = module->sidePanel();
    QCOMPARE(panel->nameLabel->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(panel->patientIdLabel->text(), QStringLiteral("ID: 12345"));
    QCOMPARE(panel->birthDateLabel->text(), QStringLiteral("DOB: 02-07-1961"));
    // The newer examination is listed first, although it was added last, and the next check
    // expects it to be the one selected.
    QCOMPARE(rows(panel->examinationsList), (QStringList{"05-03-2024      10.01", "05-03-2024      10.00"}));
    QCOMPARE(module->dataViewer()->getCurrentExamination(), QStringLiteral("05-03-2024      10.01"));
    QCOMPARE(module->dataViewer()->getCurrentFinger(), QStringLiteral("R5"));
    QVERIFY(window->form()->actionClose_Case->isVisible());

    // The tests run from left to right, so the frame width is asked for only once a controller
    // exists. A picture must have reached the live scene too, or there would be nothing to
    // capture.
    QVERIFY(QTest::qWaitFor([this] {
        return window->controller() && window->controller()->getFrameWidth() >= 10
               && !window->live()->livePixmap().isNull();
    }, 30000));
    // The snapshot is triggered by the release of F11, so no key press is sent.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &release);
    const QString name = QStringLiteral("AB R5-A 05-03-2024 14.22.33.jpg");
    QCOMPARE(plays, 1);
    // The file and the shutter sound are checked at once, so both must be done when the key event
    // returns. The two picture lists are polled, as they may fill later from the event loop.
    QVERIFY(QFileInfo::exists(QDir(tempFolder).filePath(name)));
    QTRY_VERIFY(!panel->picturesWidget->findItems(name, Qt::MatchExactly).isEmpty());
    QVERIFY(window->form()->stackedWidget->indexOf(module->galleryWidget()) >= 0);
    auto *gallery = module->galleryWidget()->findChild<QListWidget *>(QStringLiteral("capiImages"));
    QVERIFY(gallery);
    QTRY_VERIFY(!gallery->findItems(name, Qt::MatchExactly).isEmpty());

    const QString dump = QString::fromUtf8(cipherDump(window->capillaroscopyDatabase()->currentFilePath()));
    bool stored = false;
    // One line has to hold the file name, the examination and the finger together. A row stored
    // under another examination would not pass, even if the name appeared in it.
    for (const QString &line : dump.split(QLatin1Char('\n')))
        stored = stored
                 || (line.startsWith(QLatin1String("INSERT INTO \"files\"")) && line.contains(name)
                     && line.contains(QLatin1String("'05-03-2024      10.01'")) && line.contains(QLatin1String("'R5'")));
    QVERIFY2(stored, "no files row of the examination and finger holds the snapshot");

    window->fitPicture();
    QTest::qWait(50);
    const QImage shot = window->grab().toImage();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(TestSupport::outputFolder() + QStringLiteral("/capi_examination.png")));

    // Closing must remove the module and the Patient Manager and empty the temporary folder. The
    // module name then differs from the one in use while it ran.
    window->moduleClosed();
    QVERIFY(!window->examinationModule());
    QVERIFY(!window->patientManager());
    QCOMPARE(window->module(), QStringLiteral("SemiCapillaroscopy"));
    QVERIFY(QDir(tempFolder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

void CapiModuleStartTest::defaultTitlesAndOverlayColour_data()
{
    QTest::addColumn<QString>("storedCategory");
    QTest::addColumn<QString>("expectedCategory");
    QTest::addColumn<QColor>("storedColour");
    QTest::addColumn<QColor>("expectedColour");
    // The bare word "Category" and the blue 0,178,255 are treated as old defaults and replaced.
    // The second row proves that a user's own title and colour survive.
    QTest::newRow("word Category, old blue") << QStringLiteral("Category") << QStringLiteral("Capillary")
                                             << QColor(0, 178, 255) << QColor(0, 106, 153);
    QTest::newRow("own names, own colour") << QStringLiteral("Loops") << QStringLiteral("Loops")
                                           << QColor(10, 20, 30) << QColor(10, 20, 30);
}

void CapiModuleStartTest::defaultTitlesAndOverlayColour()
{
    QFETCH(QString, storedCategory);
    QFETCH(QString, expectedCategory);
    QFETCH(QColor, storedColour);
    QFETCH(QColor, expectedColour);
    // The window is built first and the values are stored afterwards, so that
    // initializeCapillary() is the step that meets them. The inner block lets go of the store
    // before that call.
    makeWindow();
    {
        auto settings = mainStore();
        settings->setValue(QStringLiteral("Capillaroscopy/Category/0"), storedCategory);
        settings->setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), storedColour);
    }
    window->initializeCapillary();

    auto settings = mainStore();
    QCOMPARE(settings->value(QStringLiteral("Capillaroscopy/Category/0")).toString(), expectedCategory);
    // Title 5 is checked only where the default titles are filled in; with own names the test
    // makes no claim about it.
    if (expectedCategory == QLatin1String("Capillary"))
        QCOMPARE(settings->value(QStringLiteral("Capillaroscopy/Category/5")).toString(),
                 QStringLiteral("Disorganisation"));
    QCOMPARE(settings->value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(), expectedColour);
    // The test does not store these three keys itself, and their defaults are expected in both
    // rows.
    QCOMPARE(settings->value(QStringLiteral("Capillaroscopy/case/2")).toString(), QStringLiteral("ID Number"));
    QCOMPARE(settings->value(QStringLiteral("Capillaroscopy/notes/0")).toString(), QStringLiteral("Anamnesis"));
    QCOMPARE(settings->value(QStringLiteral("date/Select date")).toInt(), 0);
}

void CapiModuleStartTest::unwritableFolderAndThreeCancels()
{
    makeWindow();
    // This folder is not created here, so it cannot be written to. Both the general key and the
    // one for the database "Cases" point at it, and both must be moved.
    const QString missing = QDir::home().filePath(QStringLiteral("gone/"));
    {
        auto settings = mainStore();
        settings->setValue(QStringLiteral("Capillaroscopy/databaseDir"), missing);
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/Cases"), missing);
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The fallback folder has to exist, or the automatic choice would have nowhere to go.
    QDir().mkpath(documents);
    MessageBoxWatcher boxes;
    window->initializeCapillary();

    QCOMPARE(window->folderQuestions, 3);
    auto settings = mainStore();
    QCOMPARE(settings->value(QStringLiteral("Capillaroscopy/databaseDir")).toString(), documents + "/");
    QCOMPARE(settings->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/Cases")).toString(),
             documents + "/");
    // Three rounds show one message each and get an empty answer; the fourth message announces the
    // automatic choice. That makes 3 + 1 = 4.
    QCOMPARE(boxes.texts.size(), 4);
    QCOMPARE(boxes.texts.count(QStringLiteral("Cases is not writable. Choose a directory to create new database.")), 3);
    QVERIFY(boxes.texts.last().startsWith(QStringLiteral("Cases is not writable! Automatically selected")));
}

void CapiModuleStartTest::secondCaseClosesTheFirst()
{
    makeWindow();
    window->initCapilaryModule();
    DEZManipulator *module = window->examinationModule();
    QVERIFY(module);
    window->openCapiModule(caseId);
    // The second open happens while the first case is still open. If the first left its signal
    // connections behind, the single emit below would be counted twice.
    window->openCapiModule(caseId);
    QVERIFY(window->caseOpen());
    // The counter goes back to 0 because starting the module may already have called the Patient
    // Manager.
    window->patientManagerCalls = 0;
    emit module->databasepressed();
    QCOMPARE(window->patientManagerCalls, 1);
    // The gallery's comparison opens one window.
    QStringList pictures;
    for (const QString &name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        pictures << QDir::home().filePath(name);
        QVERIFY(picture.save(pictures.last()));
    }
    {
        MessageBoxWatcher boxes;
        emit module->compareImages(pictures);
        QCOMPARE(window->findChildren<ImageComparisonWidget *>().size(), 1);
        QVERIFY(window->findChild<ImageComparisonWidget *>()->isVisible());
        QVERIFY(boxes.texts.isEmpty());
    }

    window->closeCapiDatabase();
    QVERIFY(!window->caseOpen());
    // The database stays current when its case closes.
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(), QStringLiteral("Cases"));
    window->patientManagerCalls = 0;
    // The module outlives its case, but its signal must no longer reach the Patient Manager once
    // the case is closed.
    emit module->databasepressed();
    QCOMPARE(window->patientManagerCalls, 0);
}

void CapiModuleStartTest::preferencesChanges()
{
    makeWindow();
    window->initCapilaryModule();
    // A QPointer turns null when its object is deleted. A plain pointer could not tell a rebuilt
    // module from the old one if the address were used again.
    QPointer<DEZManipulator> first = window->examinationModule();
    {
        MessageBoxWatcher boxes;
        // With just the third flag set, the user is asked to restart and the running module stays
        // the same object.
        window->applyCapillaroscopySettings({false, false, true, false});
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Restart the software to apply all the settings!")});
    }
    QCOMPARE(window->examinationModule(), first.data());

    MessageBoxWatcher boxes;
    QPointer<VeridanSettings> oldDialog = window->preferences();
    // The first two flags rebuild the module instead. Right after the call only the closing has
    // happened; the new start needs the event loop, which QTRY_VERIFY runs while it waits for the
    // old dialog to go.
    window->applyCapillaroscopySettings({true, true, false, false});
    QCOMPARE(window->module(), QStringLiteral("SemiCapillaroscopy"));
    QTRY_VERIFY(oldDialog.isNull());
    QVERIFY(first.isNull());
    QVERIFY(window->examinationModule());
    QVERIFY(qobject_cast<DEZSettings *>(window->preferences()));
    QCOMPARE(window->module(), QStringLiteral("Capillaroscopy"));
    // A rebuild needs no restart of the software, so the message from the first case must not
    // appear.
    QVERIFY(boxes.texts.isEmpty());
}

QTEST_MAIN(CapiModuleStartTest)
#include "tst_capimodulestart.moc"
