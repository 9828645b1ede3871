// The start of one examination's road through the real window, as a new user takes it,
// over a real encrypted database in a temporary home: the module started and patient 12345
// opened in the Patient Manager, pictures from the synthetic camera for R5 and (after Page
// Up) R4, a sound from the side panel, R4 marked for follow-up; then the database file is
// read with the sqlcipher tool.
#include "CountingShutter.h"
#include "DatabaseTestSupport.h"
#include "FakeAudio.h"
#include "ModalDialogs.h"
#include "ReportFixtures.h"
#include "TestSupport.h"

#include "App/DEZFingerWidgets.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZNotes.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/DEZRecord.h"
#include "Capillaroscopy/Examination/DEZRecordView.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Capillaroscopy/Examination/TextEditNotes.h"
#include "Gallery/ReportView.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace DatabaseTest;
using TestSupport::MessageBoxWatcher;

namespace {

const QDateTime firstExamination(QDate(2026, 12, 16), QTime(10, 0));
const QDateTime firstPicture(QDate(2026, 12, 16), QTime(10, 12, 0));
const QString firstDate = QStringLiteral("16-12-2026      10.00");
const QString green = QStringLiteral("background-color:#00ff00");
// The strip's thumbnails come from its loader thread, slow under the sanitizers.
constexpr int stripWait = 30000;

std::unique_ptr<QSettings> store()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

class RoadWindow : public MainWindowCameraControls
{
public:
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    bool caseOpen() const { return capiCaseOpen; }
    VeridanVideoHandler *controller() const { return captureController; }
    VeridanLiveScene *live() const { return liveScene; }
    bool startUpDone() const { return !loadTimer->isActive(); }
    int mode() const { return viewMode; }

protected:
    QString chooseWorkFolder(const QString &, const QString &) override { return QString(); }
};

} // namespace

class CapiExaminationRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void examinationRoad();

private:
    // The steps of the road, in order.
    void startAndOpenPatient();
    void picturesAndSound();
    void followUpR4();
    void checkDatabase();

    void clickFinger(const QString &name);
    void clickStripItem(const QString &name);
    void pressKey(Qt::Key key);
    // Names in the strip of the current finger, in strip order.
    QStringList stripNames() const;
    QStringList picturesOf(const QStringList &names) const;
    QString checkedFinger() const;
    QString cipherValue(const QString &statement) const;

    DEZFingerWidgets *fingers() const { return window->examinationFingerBox(); }
    DEZManipulator *module() const { return window->examinationModule(); }
    NVCGUI *panel() const { return module()->sidePanel(); }
    const DEZFingerWidgets::Finger &finger(const QString &name) const
    {
        return fingers()->fingers[DEZFingerWidgets::fingerIndex(name)];
    }

    QString databaseFolder;
    int caseId = -1;
    int shots = 0;
    int plays = 0;
    TestSupport::FakeSound sound;
    std::unique_ptr<RoadWindow> window;
};

void CapiExaminationRoadTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    installFontSubstitutions();
    // The report takes its logos from the working folder, as in an installation.
    QVERIFY(ReportFixtures::useWorkingFolderWithLogo(QDir::homePath()));
    QFile::remove(QStringLiteral("Capillaroscopy.png"));
    QVERIFY(QFile::copy(QStringLiteral(VERIDAN_REPORT_LOGOS "/Capillaroscopy.png"), QStringLiteral("Capillaroscopy.png")));
}

void CapiExaminationRoadTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("databases/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Road"));
    store()->setValue(QStringLiteral("database/Road"), DatabaseBackup::dayNumber(DatabaseBackup::today()));
    std::unique_ptr<TestDatabase> t = openTestDatabase();
    QVERIFY(t);
    caseId = t->database->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                                   QStringLiteral("02-07-1961")});
    t->setClock(firstExamination);
    QCOMPARE(t->database->addExamination(caseId), firstDate);
    sound.devices = {TestSupport::named(QStringLiteral("Fake microphone"), 1)};
}

void CapiExaminationRoadTest::cleanup()
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(databaseFolder).removeRecursively();
}

void CapiExaminationRoadTest::examinationRoad()
{
    startAndOpenPatient();
    if (QTest::currentTestFailed())
        return;
    picturesAndSound();
    if (QTest::currentTestFailed())
        return;
    followUpR4();
    if (QTest::currentTestFailed())
        return;
    checkDatabase();
}

// Step 1: the module started from its action, patient 12345 chosen and opened in the
// Patient Manager.
void CapiExaminationRoadTest::startAndOpenPatient()
{
    store()->setValue("VeridanMainWindow/folder", QDir::home().filePath(QStringLiteral("work/")));
    QDir().mkpath(QDir::home().filePath(QStringLiteral("work")));
    {
        MessageBoxWatcher startMessages;
        window = std::make_unique<RoadWindow>();
        window->readSettings();
        window->initializeVeridanSoftware();
    }
    window->setCaptureClock([this] { return firstPicture.addSecs(shots++); });
    window->setShutterSound(std::make_unique<TestSupport::CountingShutter>(&plays));
    window->resize(1600, 1000);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(window->startUpDone(), 10000);

    window->form()->actionCapillary->trigger();
    DEZCaseGUI *patients = window->patientManager();
    QVERIFY(patients && patients->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(patients));
    module()->sidePanel()->setAudioBackendFactory([this] { return std::make_unique<TestSupport::FakeBackend>(sound); });

    auto *table = patients->findChild<QTableView *>(QStringLiteral("tableView"));
    auto *open = patients->findChild<QPushButton *>(QStringLiteral("openButton"));
    QVERIFY(table && open);
    QModelIndex patient;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QModelIndex index = table->model()->index(row, column);
            if (index.data().toString() == QLatin1String("12345"))
                patient = index;
        }
    }
    QVERIFY(patient.isValid());
    table->scrollTo(patient);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(patient).center());
    QTest::mouseClick(open, Qt::LeftButton);

    QVERIFY(window->caseOpen());
    QVERIFY(!patients->isVisible());
    QCOMPARE(panel()->nameLabel->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(module()->dataViewer()->getCurrentExamination(), firstDate);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Step 2: live video; R5 at position A, one picture; Page Up to R4, position C, two
// pictures; a sound from the side panel's Record Audio.
void CapiExaminationRoadTest::picturesAndSound()
{
    QVERIFY(QTest::qWaitFor([this] {
        return window->controller() && window->controller()->getFrameWidth() >= 10
               && !window->live()->livePixmap().isNull();
    }, 30000));
    QCOMPARE(window->mode(), 0);

    clickFinger(QStringLiteral("R5"));
    QTest::mouseClick(fingers()->positionButtons[0], Qt::LeftButton);
    pressKey(Qt::Key_F11);
    QTRY_COMPARE_WITH_TIMEOUT(picturesOf(stripNames()), QStringList{QStringLiteral("AB R5-A 16-12-2026 10.12.00.jpg")}, stripWait);

    pressKey(Qt::Key_PageUp);
    QCOMPARE(checkedFinger(), QStringLiteral("R4"));
    QCOMPARE(module()->dataViewer()->getCurrentFinger(), QStringLiteral("R4"));
    QTest::mouseClick(fingers()->positionButtons[2], Qt::LeftButton);
    pressKey(Qt::Key_F11);
    pressKey(Qt::Key_F11);
    QTRY_COMPARE_WITH_TIMEOUT(picturesOf(stripNames()),
                              (QStringList{QStringLiteral("AB R4-C 16-12-2026 10.12.01.jpg"),
                                           QStringLiteral("AB R4-C 16-12-2026 10.12.02.jpg")}),
                              stripWait);
    QCOMPARE(plays, 3);

    TestSupport::onModal<QInputDialog>([](QInputDialog *dialog) { dialog->accept(); });
    QTest::mouseClick(panel()->recordAudioButton, Qt::LeftButton);
    QTRY_VERIFY(sound.recordingSource());
    sound.recordingSource()->push(QByteArray(8820, '\x10'));
    QTest::mouseClick(panel()->recordAudioButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral(".wav")).size(), 1, stripWait);
}

// Step 3: the R4 follow-up mark clicked; both fingers with pictures show their content mark.
void CapiExaminationRoadTest::followUpR4()
{
    QPushButton *flag = finger(QStringLiteral("R4")).followUpFlag;
    QVERIFY(flag->isEnabled());
    QTest::mouseClick(flag, Qt::LeftButton);
    QTRY_COMPARE(flag->styleSheet(), QStringLiteral("background-color:#439bff"));
    QVERIFY(flag->isChecked());
    QCOMPARE(finger(QStringLiteral("R5")).contentMark->styleSheet(), green);
    QCOMPARE(finger(QStringLiteral("R4")).contentMark->styleSheet(), green);
    QVERIFY(finger(QStringLiteral("R3")).contentMark->styleSheet() != green);
}

void CapiExaminationRoadTest::checkDatabase()
{
    window.reset();
    const QString exam = QStringLiteral("examinationDate = '%1'").arg(firstDate);
    QCOMPARE(cipherValue("SELECT count(*) FROM files WHERE " + exam + " AND filename LIKE '%.jpg';"),
             QStringLiteral("3"));
    QCOMPARE(cipherValue("SELECT count(*) FROM files WHERE " + exam + " AND filename LIKE '%.wav';"),
             QStringLiteral("1"));
    QCOMPARE(cipherValue("SELECT flag FROM flags WHERE " + exam + " AND finger = 'R4';"), QStringLiteral("1"));
}

// ---- helpers

void CapiExaminationRoadTest::clickFinger(const QString &name)
{
    QTest::mouseClick(finger(name).fingerButton, Qt::LeftButton);
    QCOMPARE(checkedFinger(), name);
    QTRY_COMPARE(module()->dataViewer()->getCurrentFinger(), name);
}

void CapiExaminationRoadTest::clickStripItem(const QString &name)
{
    QListWidget *strip = panel()->picturesWidget;
    QList<QListWidgetItem *> items;
    QTRY_VERIFY_WITH_TIMEOUT(!(items = strip->findItems(name, Qt::MatchExactly)).isEmpty(), stripWait);
    strip->scrollToItem(items.at(0));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier, strip->visualItemRect(items.at(0)).center());
}

void CapiExaminationRoadTest::pressKey(Qt::Key key)
{
    QTest::keyClick(window.get(), key);
}

QStringList CapiExaminationRoadTest::stripNames() const
{
    QStringList names;
    const QListWidget *strip = panel()->picturesWidget;
    for (int i = 0; i < strip->count(); ++i)
        names << strip->item(i)->text();
    return names;
}

// Sorted: the strip shows the newest first.
QStringList CapiExaminationRoadTest::picturesOf(const QStringList &names) const
{
    QStringList pictures = names.filter(QStringLiteral(".jpg"));
    pictures.sort();
    return pictures;
}

QString CapiExaminationRoadTest::checkedFinger() const
{
    for (const DEZFingerWidgets::Finger &f : fingers()->fingers) {
        if (f.fingerButton->isChecked())
            return f.name;
    }
    return QString();
}

QString CapiExaminationRoadTest::cipherValue(const QString &statement) const
{
    return QString::fromUtf8(cipherQuery(databaseFolder + QStringLiteral("Road.dbb2"), statement)).trimmed();
}

QTEST_MAIN(CapiExaminationRoadTest)
#include "tst_capiexaminationroad.moc"
