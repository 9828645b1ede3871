// Finger marks of the examination controller over the real data interface and an encrypted
// database: follow-up flags set and taken back, a follow-up carried into a new examination
// and its history pop-up, the hover rules, and moving between fingers.
#include "DatabaseTestSupport.h"
#include "ModalDialogs.h"
#include "RecordingController.h"

#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/DEZRecord.h"
#include "Capillaroscopy/Examination/DEZRecordScene.h"
#include "Capillaroscopy/Examination/DEZRecordView.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using FlagMap = std::map<QString, int>;
// The alias is needed because the comma in std::map<QString, int> would split the macro's argument
// in two.
Q_DECLARE_METATYPE(FlagMap)

using namespace DatabaseTest;

namespace {

const QString r3 = QStringLiteral("R3");

// Gives real JPEG bytes, not just a matching file name, so that code which decodes stored pictures
// has something it can read; the colours do not matter to the checks.
QByteArray jpeg(Qt::GlobalColor colour)
{
    QImage picture(96, 72, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return bytes;
}

// The last value getFingerFollowFlags reported for finger; -1 when it never did.
int lastFollowFlag(const QSignalSpy &spy, const QString &finger)
{
    // Searches from the end, since a finger may be reported several times and only the latest
    // value counts. -1 is distinct from the flags used here, 0, 1, 4 and 1000.
    for (int i = spy.size() - 1; i >= 0; --i) {
        if (spy.at(i).at(0).toString() == finger)
            return spy.at(i).at(1).toInt();
    }
    return -1;
}

} // namespace

class CapiFlagsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followUpMenu_data();
    void followUpMenu();
    void panelMenuWorksOnTheFlagFinger();
    void followUpIsCarriedIntoANewExamination();
    void hoversWithoutAFlagHideTheHistory();
    void oldestExaminationHasNoHistory();
    void moveFinger_data();
    void moveFinger();
    void choosingAFingerListsItsFiles();
    void noFingerLeavesShowAllImagesOnly();

private:
    DEZDatabase *db() const { return t->database.get(); }
    QString newest() const { return db()->getPatientCases(caseId).value(0); }
    void store(const QString &examination, const QString &finger, const QString &name, const QByteArray &data);
    // A new examination after the newest one had R3 followed up; the history holds the
    // examinations at minutes 08 (two pictures, a sound) and 07 (one picture, a video, a text).
    void addExaminationAfterFollowUp();
    QStringList historyTexts() const;

    QString databaseFolder;
    QString temp;
    int caseId = -1;
    QStringList examinations; // newest first: 14.09, 14.08, 14.07
    // Declared in the order they depend on one another: the viewer uses the database, the
    // controller the viewer. Destruction runs the other way round, as cleanup does by hand.
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<DEZDataViewer> viewer;
    std::unique_ptr<RecordingController> controller;
    int run = 0;
};

void CapiFlagsTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    // Registered under the name as it is spelled in a signal's signature, without a space, so that
    // Qt can find the type by name.
    qRegisterMetaType<FlagMap>("std::map<QString,int>");
}

void CapiFlagsTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("flags-%1/").arg(++run));
    QVERIFY(QDir().mkpath(databaseFolder + QStringLiteral("Videos")));
    useDatabase(databaseFolder, QStringLiteral("Flags"));
    t = openTestDatabase();
    QVERIFY(t);
    caseId = db()->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                            QStringLiteral("02-07-1961")});
    for (int minute = 7; minute <= 9; ++minute) {
        // The test clock sets the examinations one minute apart, 14:07 to 14:09. getPatientCases
        // lists the newest first, so index 0 is 14:09 and index 2 is 14:07.
        t->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, minute)));
        QVERIFY(!db()->addExamination(caseId).isEmpty());
    }
    examinations = db()->getPatientCases(caseId);
    QCOMPARE(examinations.size(), 3);
    temp = DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy"));
    viewer = std::make_unique<DEZDataViewer>(db(), temp);
    // Viewer and controller get the same temporary folder. The viewer is attached before openCase,
    // after which the newest examination has to be the viewer's current one.
    controller = std::make_unique<RecordingController>(nullptr, temp);
    controller->setDataController(viewer.get());
    controller->openCase(caseId);
    QCOMPARE(viewer->getCurrentExamination(), examinations.at(0));
}

void CapiFlagsTest::cleanup()
{
    controller.reset();
    viewer.reset();
    t.reset();
    QDir(databaseFolder).removeRecursively();
}

// Writes to the database directly, past the controller, so files can be put into examinations that
// are not current. Flag 0 marks the finger as having files; a test that needs another flag must
// write it afterwards, or this call would replace it.
void CapiFlagsTest::store(const QString &examination, const QString &finger, const QString &name,
                          const QByteArray &data)
{
    QVERIFY(db()->writeFileToDatabase(caseId, {name, examination, finger}, data));
    QVERIFY(db()->writeFlags(caseId, examination, finger, 0));
}

void CapiFlagsTest::addExaminationAfterFollowUp()
{
    store(examinations.at(1), r3, QStringLiteral("AB R3-A one.jpg"), jpeg(Qt::darkRed));
    store(examinations.at(1), r3, QStringLiteral("A05032024_140810.wav"), QByteArray("RIFF sound"));
    store(examinations.at(1), r3, QStringLiteral("AB R3-B two.jpg"), jpeg(Qt::darkGreen));
    store(examinations.at(2), r3, QStringLiteral("AB R3-C three.jpg"), jpeg(Qt::darkBlue));
    // The bytes stored for the video are a path into the Videos folder, not film data.
    store(examinations.at(2), r3, QStringLiteral("20240305_140710.avi"), databaseFolder.toUtf8() + "Videos/v.avi");
    store(examinations.at(2), r3, QStringLiteral("AB R3-C three.txt"), QByteArray("side text"));
    controller->setFingerFolder(r3);
    emit controller->followupFlagMenuaction(QStringLiteral("Follow Up"));
    QCOMPARE(db()->getFlag(caseId, examinations.at(0), r3), 1);
    // Moved past 14:09 so that the examination added next is the newest.
    t->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 10)));
    controller->newExaminationTriggered();
    QCOMPARE(db()->getPatientCases(caseId).size(), 4);
}

QStringList CapiFlagsTest::historyTexts() const
{
    QStringList texts;
    // Ascending stacking order gives captions and pictures as they lie in the scene, bottom first.
    // Pictures get two leading spaces, which lets one flat list show which pictures come under
    // which examination.
    const QList<QGraphicsItem *> items =
        controller->sidePanel()->historyPopup->recordView()->recordScene()->items(Qt::AscendingOrder);
    for (const QGraphicsItem *item : items) {
        if (const auto *caption = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
            texts << caption->text();
        else if (dynamic_cast<const QGraphicsPixmapItem *>(item))
            texts << QStringLiteral("  ") + item->data(0).toString();
    }
    return texts;
}

// reported is the last value signalled, stored what the database holds. After an unfollow 0
// remains if the finger has files and 1000 if it has none; a reported -1 stands for no report.
void CapiFlagsTest::followUpMenu_data()
{
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("stored");
    QTest::newRow("follow up") << false << QStringList{"Follow Up"} << 1 << 1;
    QTest::newRow("unfollow without files") << false << QStringList{"Follow Up", "Unfollow"} << 1000 << 1000;
    QTest::newRow("unfollow with files") << true << QStringList{"Follow Up", "Unfollow"} << 0 << 0;
    // Matching is case-sensitive: nothing is written, nothing reported.
    QTest::newRow("other text") << false << QStringList{"follow up"} << -1 << 1000;
}

void CapiFlagsTest::followUpMenu()
{
    QFETCH(bool, withFiles);
    QFETCH(QStringList, choices);
    QFETCH(int, reported);
    QFETCH(int, stored);
    controller->setFingerFolder(r3);
    if (withFiles)
        controller->saveFile(QStringLiteral("AB R3-A 1.jpg"), jpeg(Qt::gray));
    // Made after the optional file is saved, so it records only the reports caused by the choices.
    QSignalSpy follow(controller.get(), &DEZController::getFingerFollowFlags);
    for (const QString &choice : choices)
        emit controller->followupFlagMenuaction(choice);
    QCOMPARE(lastFollowFlag(follow, r3), reported);
    QCOMPARE(db()->getFlag(caseId, examinations.at(0), r3), stored);
    QCOMPARE(db()->getFlag(caseId, examinations.at(0), QStringLiteral("R5")), 1000);
}

void CapiFlagsTest::panelMenuWorksOnTheFlagFinger()
{
    // The flag finger is set apart from the current finger: the panel's menu must mark L4, while
    // the signal used in followUpMenu marks the finger chosen with setFingerFolder.
    viewer->setFlagFinger(QStringLiteral("L4"));
    QAction followUp(QStringLiteral("Follow Up"));
    QSignalSpy follow(controller.get(), &DEZController::getFingerFollowFlags);
    controller->followupMenu(&followUp);
    QCOMPARE(db()->getFlag(caseId, examinations.at(0), QStringLiteral("L4")), 1);
    QCOMPARE(db()->getFlag(caseId, examinations.at(0), QStringLiteral("R5")), 1000);
    QCOMPARE(lastFollowFlag(follow, QStringLiteral("L4")), 1);
    // Ten finger keys in their order, "L1" and "R1" reported without a flag.
    QCOMPARE(follow.size(), 10);
    QCOMPARE(follow.at(0).at(0).toString(), QStringLiteral("L1"));
    QCOMPARE(follow.at(0).at(1).toInt(), 1000);
    QCOMPARE(follow.at(9).at(0).toString(), QStringLiteral("R5"));
}

void CapiFlagsTest::followUpIsCarriedIntoANewExamination()
{
    QSignalSpy follow(controller.get(), &DEZController::getFingerFollowFlags);
    addExaminationAfterFollowUp();
    const QString added = newest();
    QCOMPARE(viewer->getCurrentExamination(), added);
    // The 1 that R3 had in the 14:09 examination becomes 4 in the new one, and a hover with 4 is
    // what opens the history below.
    QCOMPARE(db()->getFlag(caseId, added, r3), 4);
    QCOMPARE(lastFollowFlag(follow, r3), 4);

    DEZRecord *history = controller->sidePanel()->historyPopup;
    emit controller->flagHovered(4, r3);
    QVERIFY(history->isVisible());
    QCOMPARE(viewer->getHistoryFinger(), r3);
    // The examination that only followed up holds no files and has no row; the sound, the
    // video and the text stay out.
    QCOMPARE(historyTexts(), (QStringList{examinations.at(1), "  AB R3-A one.jpg", "  AB R3-B two.jpg",
                                          examinations.at(2), "  AB R3-C three.jpg"}));
    QCOMPARE(history->recordView()->pictureCount(), 3);
    // Works out at 232 by 199. The factors match two pictures in the longer row and two
    // examinations below each other.
    QCOMPARE(history->size(), QSize(2 * 110 + 12, 2 * 90 + 19));
}

void CapiFlagsTest::hoversWithoutAFlagHideTheHistory()
{
    addExaminationAfterFollowUp();
    DEZRecord *history = controller->sidePanel()->historyPopup;
    // Three misses come first to show that a hover on a flag starts the count afresh. Without that
    // the 25 misses below would reach 28 and hide the history too early.
    for (int hover = 1; hover <= 3; ++hover)
        emit controller->flagHovered(1000, QStringLiteral("L2"));
    emit controller->flagHovered(4, r3);
    QCOMPARE(controller->hoverMisses(), 0);
    QVERIFY(history->isVisible());
    for (int hover = 1; hover <= 25; ++hover)
        emit controller->flagHovered(1000, QStringLiteral("L2"));
    QVERIFY(history->isVisible());
    // The 26th miss in a row is the one that hides it; 25 are let pass.
    emit controller->flagHovered(1000, QStringLiteral("L2"));
    QVERIFY(!history->isVisible());
    QCOMPARE(controller->hoverMisses(), 26);
}

void CapiFlagsTest::oldestExaminationHasNoHistory()
{
    store(examinations.at(2), r3, QStringLiteral("AB R3-A one.jpg"), jpeg(Qt::darkRed));
    // Written after store, which has set the flag to 0. The 4 on the oldest examination asks for a
    // history, but nothing lies before 14:07 to show.
    QVERIFY(db()->writeFlags(caseId, examinations.at(2), r3, 4));
    controller->selectedExaminationIndex(2);
    QCOMPARE(viewer->getCurrentExamination(), examinations.at(2));
    emit controller->flagHovered(4, r3);
    QVERIFY(!controller->sidePanel()->historyPopup->isVisible());
    QVERIFY(viewer->getHistoryFinger().isEmpty());
}

// reportedIndex is the finger left behind, not the one reached: L5 is 7 and wraps to R5, R4 is 1
// and goes to R3. A name outside the ring stays as it is and reports -1.
void CapiFlagsTest::moveFinger_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("reportedIndex");
    QTest::newRow("L5 forward wraps") << "L5" << true << "R5" << 7;
    QTest::newRow("R5 backward wraps") << "R5" << false << "L5" << 0;
    QTest::newRow("R4 forward") << "R4" << true << "R3" << 1;
    QTest::newRow("L2 backward") << "L2" << false << "R2" << 4;
    QTest::newRow("unknown finger") << "NA1" << true << "NA1" << -1;
}

void CapiFlagsTest::moveFinger()
{
    QFETCH(QString, from);
    QFETCH(bool, forward);
    QFETCH(QString, to);
    QFETCH(int, reportedIndex);
    controller->setFingerFolder(from);
    QSignalSpy moved(controller.get(), &DEZController::getFingermoved);
    controller->moveFinger(forward);
    QCOMPARE(viewer->getCurrentFinger(), to);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), reportedIndex);
    QCOMPARE(moved.at(0).at(1).toBool(), forward);
    // Opens the store anew and reads the finger from there, so the check covers what was saved and
    // not just the viewer's memory.
    const std::unique_ptr<QSettings> settings(VeridanCustom::createMainStore());
    QCOMPARE(settings->value(QStringLiteral("currentFinger")).toString(), to);
}

void CapiFlagsTest::choosingAFingerListsItsFiles()
{
    store(examinations.at(0), QStringLiteral("L3"), QStringLiteral("AB L3-D 1.jpg"), jpeg(Qt::darkCyan));
    DEZPicturesWidget *strip = controller->sidePanel()->picturesWidget;
    // Nothing is copied out ahead of time: the folder is there but holds no files before a finger
    // is chosen.
    QVERIFY(QFile::exists(temp) && QDir(temp).entryList(QDir::Files).isEmpty());
    controller->setFingerFolder(QStringLiteral("L3"));
    QCOMPARE(viewer->getCurrentFinger(), QStringLiteral("L3"));
    // The strip may fill only while events are processed, so its count is polled instead of read
    // once.
    QTRY_COMPARE(strip->count(), 1);
    QCOMPARE(strip->item(0)->text(), QStringLiteral("AB L3-D 1.jpg"));
    controller->setFingerFolder(QStringLiteral("R2"));
    // R2 has no files, so nothing from L3 may be left in the folder once the choice returns.
    QVERIFY(QDir(temp).entryList(QDir::Files).isEmpty());
    QTRY_COMPARE(strip->count(), 0);
}

void CapiFlagsTest::noFingerLeavesShowAllImagesOnly()
{
    controller->setFingerFolder(QStringLiteral("L4"));
    NVCGUI *panel = controller->sidePanel();
    panel->showAllImagesButton->setChecked(true);
    // The button locks the examination list. Choosing NA then serves only to leave that mode: it
    // unlocks the list but is neither taken as the current finger nor stored.
    QVERIFY(!panel->examinationsList->isEnabled());
    controller->setFingerFolder(QStringLiteral("NA"));
    QVERIFY(!panel->showAllImagesButton->isChecked());
    QVERIFY(panel->examinationsList->isEnabled());
    QVERIFY(viewer->getCurrentFinger() != QLatin1String("NA"));
    const std::unique_ptr<QSettings> settings(VeridanCustom::createMainStore());
    QVERIFY(settings->value(QStringLiteral("currentFinger")).toString() != QLatin1String("NA"));

    // Without Show All Images it changes nothing at all.
    controller->setFingerFolder(QStringLiteral("L4"));
    controller->setFingerFolder(QStringLiteral("NA"));
    QCOMPARE(viewer->getCurrentFinger(), QStringLiteral("L4"));
}

QTEST_MAIN(CapiFlagsTest)
#include "tst_capiflags.moc"
