// The concrete examination controller over a real database: its notes panel and report
// window, notes saved into the examination they were written for, the signed state taken
// at once, and the Database Manager reached through the menu signal.
#include "DatabaseTestSupport.h"
#include "ModalDialogs.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZNotes.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"
#include "Capillaroscopy/Examination/DEZReportTextEdit.h"
#include "Capillaroscopy/Examination/ImageGallery.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace DatabaseTest;

class CapiControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notesPanelAndReportWindow();
    void savedSignatureLocksAtOnce();
    void pendingNotesGoToTheirExamination();
    void databaseManagerThroughTheMenuSignal();
    void galleryFollowsTheExaminations();
    void galleryExaminationChoice_data();
    void galleryExaminationChoice();

private:
    DEZDatabase *db() const { return t->database.get(); }
    QStringList notesOf(const QString &examination);

    QString databaseFolder;
    int caseId = -1;
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<DEZManipulator> controller;
};

void CapiControllerTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void CapiControllerTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("cases/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Cases"));
    t = openTestDatabase();
    QVERIFY(t);
    caseId = db()->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                            QStringLiteral("02-07-1961")});
    for (int minute : {0, 1}) {
        t->setClock(QDateTime(QDate(2024, 3, 5), QTime(10, minute)));
        QVERIFY(!db()->addExamination(caseId).isEmpty());
    }
    controller = std::make_unique<DEZManipulator>(nullptr, db(),
                                                  DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy")));
    controller->openCase(caseId);
}

void CapiControllerTest::cleanup()
{
    controller.reset();
    t.reset();
    QDir(databaseFolder).removeRecursively();
}

QStringList CapiControllerTest::notesOf(const QString &examination)
{
    QStringList texts;
    QList<bool> signedMarks;
    db()->getNotes(caseId, examination, texts, signedMarks);
    return texts;
}

void CapiControllerTest::notesPanelAndReportWindow()
{
    QCOMPARE(controller->notesWidget(), static_cast<QWidget *>(controller->notesPanel()));
    QVERIFY(controller->notesPanel()->isHidden());
    QCOMPARE(controller->notesPanel()->notesExamination(), QStringLiteral("05-03-2024      10.01"));
    QVERIFY(!controller->isReportVisible());
    controller->createReportTriggered();
    QVERIFY(controller->isReportVisible());
    QVERIFY(controller->reportWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void CapiControllerTest::savedSignatureLocksAtOnce()
{
    QVERIFY(!controller->isExaminationSigned());
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        for (int i = 1; i <= 4; ++i)
            store->setValue(QStringLiteral("Enabled Notes/Enable_Notes%1").arg(i), true);
    }
    controller->saveNote({QStringLiteral("free notes"), QStringLiteral("Raynaud since 2019"), QStringLiteral("stable"),
                          QStringLiteral("control"), QStringLiteral("Dr. Lind")},
                         {true});
    QVERIFY(controller->isExaminationSigned());
    QCOMPARE(notesOf(QStringLiteral("05-03-2024      10.01")).value(1), QStringLiteral("Raynaud since 2019"));
    QVERIFY(controller->reportWindow()->tableEditor()->toPlainText().contains(QStringLiteral("Raynaud since 2019")));
}

void CapiControllerTest::pendingNotesGoToTheirExamination()
{
    const QList<QTextEdit *> fields = controller->notesPanel()->findChildren<QTextEdit *>();
    QVERIFY(!fields.isEmpty());
    // Typed into the newest examination; another one is chosen before the save is due.
    fields.first()->setPlainText(QStringLiteral("written for 10.01"));
    controller->selectedExaminationIndex(1);
    QCOMPARE(controller->getCurrentExamination(), QStringLiteral("05-03-2024      10.00"));
    QVERIFY(notesOf(QStringLiteral("05-03-2024      10.01")).contains(QStringLiteral("written for 10.01")));
    QVERIFY(!notesOf(QStringLiteral("05-03-2024      10.00")).contains(QStringLiteral("written for 10.01")));
}

void CapiControllerTest::databaseManagerThroughTheMenuSignal()
{
    TestSupport::MessageBoxWatcher boxes;
    emit controller->databaseManagerClicked();
    QPointer<ManageDEZDatabases> manager = controller->databaseManager();
    QVERIFY(manager);
    emit controller->databaseManagerClicked();
    QCOMPARE(controller->databaseManager(), manager.data());

    QSignalSpy names(controller.get(), &DEZManipulator::databaseNames);
    manager->close();
    QCOMPARE(names.size(), 1);
    QVERIFY(!controller->databaseManager());
    QTRY_VERIFY(manager.isNull());
}

void CapiControllerTest::galleryFollowsTheExaminations()
{
    ImageGallery *gallery = controller->imageGallery();
    QVERIFY(gallery);
    auto *choice = gallery->findChild<QComboBox *>(QStringLiteral("examinationBox"));
    QVERIFY(choice);
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->currentText(), QStringLiteral("05-03-2024      10.01"));

    controller->selectedExaminationIndex(1);
    QCOMPARE(choice->currentText(), QStringLiteral("05-03-2024      10.00"));

    QSignalSpy shown(controller.get(), &DEZController::showGallery);
    controller->openGallery();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
}

void CapiControllerTest::galleryExaminationChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("older examination") << "05-03-2024      10.00" << "05-03-2024      10.00";
    QTest::newRow("no such examination") << "05-03-2024" << "05-03-2024      10.01";
}

void CapiControllerTest::galleryExaminationChoice()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    emit controller->imageGallery()->changeExamination(chosen);
    QCOMPARE(controller->getCurrentExamination(), expected);
    QCOMPARE(controller->sidePanel()->examinationsList->currentItem()->text(), expected);
}

QTEST_MAIN(CapiControllerTest)
#include "tst_capicontroller.moc"
