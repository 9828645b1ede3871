// One examination's road through the real window, built as the program builds it and driven
// by the road driver as a new user takes it, over a real encrypted database in a temporary
// home: the module started from the Database menu and patient 12345 opened in the Patient
// Manager, pictures from the synthetic camera for R5 and R4, a sound from the
// side panel, R4 marked for follow-up, counts saved into the pattern table, the notes typed
// and signed, a new examination that carries R4's follow-up with its history pop-up, and
// the report of the first examination written as PDF; then the PDF and the database file
// are read with the command-line tools.
#include "CountingShutter.h"
#include "DatabaseTestSupport.h"
#include "FakeAudio.h"
#include "MainStore.h"
#include "ModalDialogs.h"
#include "ReportFixtures.h"
#include "RoadDriver.h"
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
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace DatabaseTest;

namespace {

const QDateTime firstExamination(QDate(2026, 12, 16), QTime(10, 0));
const QDateTime secondExamination(QDate(2026, 12, 16), QTime(11, 30));
const QDateTime firstPicture(QDate(2026, 12, 16), QTime(10, 12, 0));
const QString firstDate = QStringLiteral("16-12-2026      10.00");
const QString secondDate = QStringLiteral("16-12-2026      11.30");
const QString green = QStringLiteral("background-color:#00ff00");
// The strip's thumbnails come from its loader thread, slow under the sanitizers.
constexpr int stripWait = 30000;

const QStringList noteTexts{QStringLiteral("Raynaud since 2019"), QStringLiteral("Dilated loops on R4"),
                            QStringLiteral("Control in six months"), QStringLiteral("Left hand first")};

using TestSupport::mainStore;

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
    void countsIntoThePatternTable();
    void notesAndSign();
    void newExaminationCarriesTheFollowUp();
    void reportAsPdf();
    void checkPdf();
    void checkDatabase();

    void clickFinger(const QString &name);
    void clickStripItem(const QString &name);
    void pressKey(Qt::Key key);
    // Names in the strip of the current finger, in strip order.
    QStringList stripNames() const;
    QStringList picturesOf(const QStringList &names) const;
    QString checkedFinger() const;
    QString cipherValue(const QString &statement) const;

    MainWindowCameraControls *window() const { return road->window(); }
    DEZFingerWidgets *fingers() const { return window()->examinationFingerBox(); }
    DEZManipulator *module() const { return window()->examinationModule(); }
    NVCGUI *panel() const { return module()->sidePanel(); }
    const DEZFingerWidgets::Finger &finger(const QString &name) const
    {
        return fingers()->fingers[DEZFingerWidgets::fingerIndex(name)];
    }

    QString databaseFolder;
    QString pdf;
    int caseId = -1;
    int shots = 0;
    int plays = 0;
    QStringList opened;
    TestSupport::FakeSound sound;
    std::unique_ptr<RoadDriver> road;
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
    mainStore()->setValue(QStringLiteral("database/Road"), DatabaseBackup::dayNumber(DatabaseBackup::today()));
    std::unique_ptr<TestDatabase> t = openTestDatabase();
    QVERIFY(t);
    caseId = t->database->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                                   QStringLiteral("02-07-1961")});
    t->setClock(firstExamination);
    QCOMPARE(t->database->addExamination(caseId), firstDate);
    sound.devices = {TestSupport::named(QStringLiteral("Fake microphone"), 1)};
    pdf = TestSupport::outputFolder() + QStringLiteral("/examination_road.pdf");
    QFile::remove(pdf);
}

void CapiExaminationRoadTest::cleanup()
{
    road.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(databaseFolder).removeRecursively();
}

void CapiExaminationRoadTest::examinationRoad()
{
    using T = CapiExaminationRoadTest;
    // Each step builds on the one before: the road ends at the first failing step.
    const QList<void (T::*)()> steps{&T::startAndOpenPatient, &T::picturesAndSound, &T::followUpR4,
                                      &T::countsIntoThePatternTable, &T::notesAndSign,
                                      &T::newExaminationCarriesTheFollowUp, &T::reportAsPdf, &T::checkPdf,
                                      &T::checkDatabase};
    for (void (T::*step)() : steps) {
        (this->*step)();
        if (QTest::currentTestFailed())
            return;
    }
}

// Step 1: the module started from the Database menu, patient 12345 chosen and opened in
// the Patient Manager.
void CapiExaminationRoadTest::startAndOpenPatient()
{
    road = std::make_unique<RoadDriver>(QStringLiteral("capi_examination_road"));
    QVERIFY2(road->start(), road->why());
    window()->setCaptureClock([this] { return firstPicture.addSecs(shots++); });
    window()->setShutterSound(std::make_unique<TestSupport::CountingShutter>(&plays));
    road->screenshot(QStringLiteral("started"));

    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    QVERIFY2(road->waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road->why());
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Capillary Module")), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    DEZCaseGUI *patients = window()->patientManager();
    QVERIFY(patients && patients->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(patients));
    module()->sidePanel()->setAudioBackendFactory([this] { return std::make_unique<TestSupport::FakeBackend>(sound); });
    road->screenshot(QStringLiteral("patient-manager"));

    QVERIFY2(road->clickTableCell(QStringLiteral("12345")), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Open Patient")), road->why());

    QTRY_COMPARE(module()->getCurrentCaseId(), caseId);
    QVERIFY(!patients->isVisible());
    QCOMPARE(panel()->nameLabel->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(module()->dataViewer()->getCurrentExamination(), firstDate);
    road->screenshot(QStringLiteral("patient-open"));
}

// Step 2: live video; R5 at position A, one picture; Page Up to R4, position C, two
// pictures; a sound from the side panel's Record Audio.
void CapiExaminationRoadTest::picturesAndSound()
{
    QVERIFY2(road->waitForLiveVideo(), road->why());

    clickFinger(QStringLiteral("R5"));
    QVERIFY2(road->clickButton(QStringLiteral("Zaruzave Position A")), road->why());
    pressKey(Qt::Key_F11);
    QTRY_COMPARE_WITH_TIMEOUT(picturesOf(stripNames()), QStringList{QStringLiteral("AB R5-A 16-12-2026 10.12.00.jpg")}, stripWait);

    pressKey(Qt::Key_PageUp);
    QCOMPARE(checkedFinger(), QStringLiteral("R4"));
    QCOMPARE(module()->dataViewer()->getCurrentFinger(), QStringLiteral("R4"));
    QVERIFY2(road->clickButton(QStringLiteral("Zaruzave Position C")), road->why());
    pressKey(Qt::Key_F11);
    pressKey(Qt::Key_F11);
    QTRY_COMPARE_WITH_TIMEOUT(picturesOf(stripNames()),
                              (QStringList{QStringLiteral("AB R4-C 16-12-2026 10.12.01.jpg"),
                                           QStringLiteral("AB R4-C 16-12-2026 10.12.02.jpg")}),
                              stripWait);
    QCOMPARE(plays, 3);
    road->screenshot(QStringLiteral("pictures-R4"));

    road->answerNext(QStringLiteral("Choose Audio Input"), QStringLiteral("OK"));
    QVERIFY2(road->clickButton(QStringLiteral("Record Audio")), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_VERIFY(sound.recordingSource());
    sound.recordingSource()->push(QByteArray(8820, '\x10'));
    QVERIFY2(road->clickButton(QStringLiteral("Stop Recording")), road->why());
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral(".wav")).size(), 1, stripWait);
    road->screenshot(QStringLiteral("sound"));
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

// Step 4: counts of two categories on the first R4 picture, as the counting panel writes
// them; F10 saves the picture with its measurements and the counts into R4C1 … R4C6; the
// other R4 picture's counts are asked for before they replace them.
void CapiExaminationRoadTest::countsIntoThePatternTable()
{
    const QString counted = QStringLiteral("AB R4-C 16-12-2026 10.12.01.jpg");
    clickStripItem(counted);
    QTRY_VERIFY(road->pictureView() && road->pictureView()->objectName() == QLatin1String("imageView"));
    {
        auto settings = mainStore();
        const QList<int> counts{12, 0, 0, 3, 0, 0};
        for (int i = 0; i < counts.size(); ++i)
            settings->setValue(QStringLiteral("Capillary/id%1").arg(i), counts.at(i));
    }
    pressKey(Qt::Key_F10);
    QTRY_COMPARE_WITH_TIMEOUT(picturesOf(stripNames()).filter(QStringLiteral("_measured")).size(), 1, stripWait);

    DEZDocument *table = module()->patternTable();
    QStringList cells;
    for (const QString &name : DEZDocument::targetCells(QStringLiteral("R4"), QStringLiteral("C"))) {
        auto *cell = table->findChild<QLineEdit *>(name);
        QVERIFY2(cell, qPrintable(name));
        cells << cell->text();
    }
    QCOMPARE(cells, (QStringList{"12", "0", "0", "3", "0", "0"}));
    road->screenshot(QStringLiteral("counted-R4-C"));

    // The other snapshot holds no counts of its own: in the gallery the panel's are offered
    // for it, and the table asks before it replaces what R4 C holds.
    const QString other = QStringLiteral("AB R4-C 16-12-2026 10.12.02.jpg");
    QVERIFY2(road->clickButton(QStringLiteral("Show Gallery")), road->why());
    QWidget *gallery = module()->galleryWidget();
    QTRY_VERIFY(gallery->isVisible());
    QCOMPARE(window()->windowTitle(), QStringLiteral("Examination Image Gallery"));
    auto *pictures = gallery->findChild<QListWidget *>(QStringLiteral("capiImages"));
    QVERIFY(pictures);
    QTRY_VERIFY_WITH_TIMEOUT(!pictures->findItems(other, Qt::MatchExactly).isEmpty(), stripWait);
    road->screenshot(QStringLiteral("gallery"));
    QVERIFY2(road->clickListItem(other, pictures), road->why());
    road->choosePopupEntry(QStringLiteral("Add Counting to Exam. Table"));
    road->answerNext(QStringLiteral("Do you want to overwrite the Capillaroscopic Patterns Examination Table with "
                                    "the new data from current picture ?"),
                     QStringLiteral("Cancel"));
    QVERIFY2(road->rightClickListItem(other, pictures), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QCOMPARE(road->answeredDialogs().last().section(QLatin1Char('|'), 0, 0), QStringLiteral("VERIDAN Capillary Data"));
    QCOMPARE(table->findChild<QLineEdit *>(QStringLiteral("R4C1"))->text(), QStringLiteral("12"));
    QVERIFY2(road->clickButton(QStringLiteral("Exit Gallery")), road->why());
    QTRY_VERIFY(!gallery->isVisible());
    QCOMPARE(window()->windowTitle(), QStringLiteral("VERIDAN"));
}

// Step 5: the four note fields typed, saved once; the examination signed; a picture is then
// refused and sound recording is off.
void CapiExaminationRoadTest::notesAndSign()
{
    // Choosing the examination has shown the notes already.
    DEZNotes *notes = module()->notesPanel();
    QVERIFY(notes->isVisible());
    QSignalSpy saved(notes, &DEZNotes::saveNote);
    const QList<TextEditNotes *> fields = notes->findChildren<TextEditNotes *>();
    QCOMPARE(fields.size(), noteTexts.size());
    for (int i = 0; i < fields.size(); ++i) {
        fields.at(i)->setFocus();
        QTest::keyClicks(fields.at(i), noteTexts.at(i));
    }
    QTRY_COMPARE(saved.count(), 1);

    road->answerNext(QStringLiteral("Are you sure to sign and lock the examination?"), QStringLiteral("OK"));
    QVERIFY2(road->clickButton(QStringLiteral("Sign"), notes), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QCOMPARE(road->answeredDialogs().last(),
             QStringLiteral("Sign Examination|Are you sure to sign and lock the examination?"));
    QTRY_VERIFY(module()->isExaminationSigned());
    QTRY_VERIFY(!panel()->recordAudioButton->isEnabled());
    // Signed: neither the notes nor the pattern table take a change.
    for (const TextEditNotes *field : fields)
        QVERIFY(!field->isEnabled());
    for (const QLineEdit *cell : module()->patternTable()->findChildren<QLineEdit *>())
        QVERIFY(cell->isReadOnly());
    road->screenshot(QStringLiteral("signed"));

    const int before = stripNames().size();
    road->answerNext(QStringLiteral("Current examination is signed, therefore it cannot be changed!"),
                     QStringLiteral("OK"));
    pressKey(Qt::Key_F11);
    QVERIFY2(road->answersUsed(), road->why());
    QCOMPARE(stripNames().size(), before);
}

// Step 6: NEW adds an examination whose R4 carries the follow-up (flag 4, cyan); hovering
// it shows the history pop-up with one row of R4's pictures.
void CapiExaminationRoadTest::newExaminationCarriesTheFollowUp()
{
    window()->capillaroscopyDatabase()->setClock([] { return secondExamination; });
    QTRY_VERIFY(!module()->isNewExaminationLocked());
    QVERIFY2(road->clickButton(QStringLiteral("New Examination")), road->why());
    QTRY_COMPARE(module()->dataViewer()->getCurrentExamination(), secondDate);
    QCOMPARE(panel()->examinationsList->item(0)->text(), secondDate);

    QPushButton *flag = finger(QStringLiteral("R4")).followUpFlag;
    QTRY_COMPARE(flag->styleSheet(), QStringLiteral("background-color:cyan"));
    QVERIFY(flag->isChecked());

    QTest::mouseMove(flag);
    DEZRecord *history = panel()->historyPopup;
    QTRY_VERIFY(history->isVisible());
    // One row, the first examination's: its two snapshots and the picture F10 saved.
    QCOMPARE(history->recordView()->pictureCount(), 3);
    QCOMPARE(history->size(), QSize(3 * 110 + 12, 1 * 90 + 19));
    road->screenshot(QStringLiteral("history"), history);
    history->hide();
}

// Step 7: the first examination again; REPORT; three pictures clicked into it; Save As PDF.
void CapiExaminationRoadTest::reportAsPdf()
{
    QVERIFY2(road->clickListItem(firstDate, panel()->examinationsList->parentWidget()), road->why());
    QTRY_COMPARE(module()->dataViewer()->getCurrentExamination(), firstDate);

    DEZReportAttributes *report = module()->reportWindow();
    report->setFileOpener(std::make_unique<ReportFixtures::RecordingOpener>(&opened));
    QVERIFY2(road->clickButton(QStringLiteral("Create Report")), road->why());
    QTRY_VERIFY(report->isVisible());

    clickFinger(QStringLiteral("R5"));
    clickStripItem(QStringLiteral("AB R5-A 16-12-2026 10.12.00.jpg"));
    clickFinger(QStringLiteral("R4"));
    clickStripItem(QStringLiteral("AB R4-C 16-12-2026 10.12.01.jpg"));
    clickStripItem(QStringLiteral("AB R4-C 16-12-2026 10.12.02.jpg"));
    int filled = 0;
    for (const ReportView *slot : report->findChildren<ReportView *>())
        filled += slot->isImage() ? 1 : 0;
    QCOMPARE(filled, 3);

    QAction *save = nullptr;
    for (QAction *action : report->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("Save As PDF"))
            save = action;
    }
    QVERIFY(save);
    road->screenshot(QStringLiteral("report"), report);
    road->answerFileDialog(pdf);
    save->trigger();
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(opened, QStringList{pdf});
}

// The form on two pages (the examination data on the second), then one page per picture.
void CapiExaminationRoadTest::checkPdf()
{
    QCOMPARE(ReportFixtures::pdfPages(pdf), 5);
    const auto page = [this](int number) {
        const QString n = QString::number(number);
        return ReportFixtures::run(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf,
                                    QStringLiteral("-")});
    };
    const QString form = page(1);
    for (const QString &part : {QStringLiteral("Anna Berg"), QStringLiteral("12345")})
        QVERIFY2(form.contains(part), qPrintable(part));
    // Only status and the free notes are switched into the report by default.
    QVERIFY(form.contains(noteTexts.at(1)));
    QVERIFY(form.contains(noteTexts.at(3)));
    QVERIFY(!form.contains(noteTexts.at(0)));
    QVERIFY(!form.contains(noteTexts.at(2)));

    const QString data = page(2);
    QVERIFY(data.contains(QStringLiteral("Examination Data")));
    QVERIFY2(data.contains(QRegularExpression(QStringLiteral("Capillary\\s+12\\s"))), qPrintable(data));
    QVERIFY2(data.contains(QRegularExpression(QStringLiteral("Hemorrhage\\s+3\\s"))), qPrintable(data));

    const QStringList pictures{QStringLiteral("AB R5-A 16-12-2026 10.12.00.jpg"),
                               QStringLiteral("AB R4-C 16-12-2026 10.12.01.jpg"),
                               QStringLiteral("AB R4-C 16-12-2026 10.12.02.jpg")};
    for (int i = 0; i < pictures.size(); ++i)
        QVERIFY2(page(3 + i).contains(pictures.at(i)), qPrintable(pictures.at(i)));
}

void CapiExaminationRoadTest::checkDatabase()
{
    QVERIFY2(road->quit(), road->why());
    const QString exam = QStringLiteral("examinationDate = '%1'").arg(firstDate);
    // The three snapshots and the picture F10 saved with its measurements.
    QCOMPARE(cipherValue("SELECT count(*) FROM files WHERE " + exam + " AND filename LIKE '%.jpg';"),
             QStringLiteral("4"));
    QCOMPARE(cipherValue("SELECT count(*) FROM files WHERE " + exam + " AND filename LIKE '%measured.jpg';"),
             QStringLiteral("1"));
    QCOMPARE(cipherValue("SELECT count(*) FROM files WHERE " + exam + " AND filename LIKE '%.wav';"),
             QStringLiteral("1"));
    QCOMPARE(cipherValue("SELECT flag FROM flags WHERE " + exam + " AND finger = 'R4';"), QStringLiteral("1"));
    QCOMPARE(cipherValue("SELECT signed FROM report WHERE " + exam + ";"), QStringLiteral("1"));
    QCOMPARE(cipherValue("SELECT count(*) FROM summary WHERE " + exam + " AND CAST(data AS TEXT) LIKE '%R4C1%';"),
             QStringLiteral("1"));
}

// ---- helpers

void CapiExaminationRoadTest::clickFinger(const QString &name)
{
    QVERIFY2(road->clickButton(QStringLiteral("Finger ") + name), road->why());
    QCOMPARE(checkedFinger(), name);
    QTRY_COMPARE(module()->dataViewer()->getCurrentFinger(), name);
}

void CapiExaminationRoadTest::clickStripItem(const QString &name)
{
    QListWidget *strip = panel()->picturesWidget;
    QTRY_VERIFY_WITH_TIMEOUT(!strip->findItems(name, Qt::MatchExactly).isEmpty(), stripWait);
    QVERIFY2(road->clickListItem(name, strip->parentWidget()), road->why());
}

void CapiExaminationRoadTest::pressKey(Qt::Key key)
{
    QVERIFY2(road->pressKey(key), road->why());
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
