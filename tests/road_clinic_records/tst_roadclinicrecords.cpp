// Records a clinic keeps, through the real window as a user makes them, over a real encrypted
// database in a temporary home: a birth date of 31-02 refused in the dialog itself; two
// patients, "Öberg, Åsa" and "Жуков, Иван", found by "öb" and "жу"; four pictures and notes
// for Öberg; her report as PDF, read back with pdftotext page by page; two backups on one
// day; a patient delete and an examination delete that fail on a read-only database folder,
// each with a message and a log line naming the file and the reason, and nothing lost; with
// a second patient opened, her delete refused and a third backup of the current database;
// the program started again with the folder unwritable and the database opened read-only,
// where the examination page's commands that write are off or refuse, saying why, and the
// file is unchanged; then the newest backup restored on a second installation (the test
// itself run again as a child program in a fresh home, with the key file brought along),
// where the same patients and pictures open.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "ReportFixtures.h"
#include "RoadDriver.h"
#include "TestSupport.h"

#include "App/Logger.h"
#include "App/StartUp.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/TransferConnection.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZNotes.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Capillaroscopy/Examination/TextEditNotes.h"
#include "App/DEZFingerWidgets.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <sys/ioctl.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace DatabaseTest;

namespace {

constexpr int stripWait = 30000;
const QString databaseName = QStringLiteral("Records");
const QString obergId = QStringLiteral("SE-19700101");
const QString zhukovId = QStringLiteral("RU-19800202");
const QString notesText = QStringLiteral("Subtle dilation of the loops on R4; the fifth finger is fine.");
const QDateTime firstPicture(QDate(2026, 12, 16), QTime(10, 12, 0));
// Öberg's second examination, a minute no real first examination falls on.
const QDateTime secondExamination(QDate(2026, 12, 16), QTime(10, 30, 0));
// The child run of this test that plays the second installation.
const char restoreVariable[] = "VERIDAN_RESTORE_BACKUP";
const char keyVariable[] = "VERIDAN_RESTORE_KEY";
const char fingerprintVariable[] = "VERIDAN_RESTORE_FINGERPRINT";

using TestSupport::mainStore;

// The visible line edits of a dialog in the order a user reads them: row by row, left to right.
QList<QLineEdit *> editsInReadingOrder(QWidget *dialog)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        if (edit->isVisible())
            edits << edit;
    }
    std::sort(edits.begin(), edits.end(), [dialog](const QLineEdit *a, const QLineEdit *b) {
        const QPoint pa = a->mapTo(dialog, QPoint(0, 0));
        const QPoint pb = b->mapTo(dialog, QPoint(0, 0));
        return pa.y() / 10 != pb.y() / 10 ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return edits;
}

// Types text as a keyboard with those letters does: one key event per character, carrying it
// as its text (QTest's key names cover ASCII only).
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces each field's text as a user does (select all, type), then presses the button.
void fillAndPress(QWidget *dialog, const QStringList &texts, const QString &buttonText = QStringLiteral("OK"))
{
    const QList<QLineEdit *> edits = editsInReadingOrder(dialog);
    for (int i = 0; i < texts.size() && i < edits.size(); ++i) {
        if (texts.at(i).isNull())
            continue;
        QTest::mouseClick(edits.at(i), Qt::LeftButton);
        QTest::keyClick(edits.at(i), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edits.at(i), Qt::Key_Backspace);
        typeInto(edits.at(i), texts.at(i));
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && RoadDriver::visibleText(button->text()) == buttonText) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
}

QString logText()
{
    QFile log(QString::fromStdString(Logger::getInstance().logFilePath()));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Rows of a one-column statement, read as the program reads the file: its own encrypted
// connection with the stored key, read-only.
QStringList databaseRows(const QString &file, const QString &statement)
{
    TransferConnection connection(QStringLiteral("records check"), file, databaseName, TransferConnection::ReadOnly);
    if (!connection.isOpen())
        return {QStringLiteral("<not open: %1>").arg(connection.errorText())};
    QStringList rows;
    QSqlQuery query(connection.database());
    if (!query.exec(statement))
        return {QStringLiteral("<failed: %1>").arg(statement)};
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

// The patients and the pictures of a database file: the patients' rows as text, and each
// file's name with a hash of its bytes.
QString fingerprint(const QString &file)
{
    const QStringList patients = databaseRows(
        file, QStringLiteral("SELECT name || '|' || lastname || '|' || idNumber || '|' || birthDate FROM cases ORDER BY idNumber"));
    const QStringList files = databaseRows(
        file, QStringLiteral("SELECT filename || '|' || hex(data) FROM files WHERE filename LIKE '%.jpg' ORDER BY filename"));
    QStringList pictures;
    for (const QString &row : files) {
        const int bar = row.indexOf(QLatin1Char('|'));
        pictures << row.left(bar) + QLatin1Char('|')
                        + QString::fromLatin1(QCryptographicHash::hash(row.mid(bar + 1).toLatin1(), QCryptographicHash::Sha256)
                                                  .toHex());
    }
    return patients.join(QLatin1Char(';')) + QStringLiteral(" # ") + pictures.join(QLatin1Char(';'));
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

// The folder made unchangeable for the rest of the scope: neither files nor entries can be
// added or removed in it. Root passes plain permissions, so it gets the immutable flag.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : path(path)
    {
        if (geteuid() != 0) {
            ok = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        ok = setImmutable(true);
    }
    ~ReadOnlyFolder()
    {
        if (geteuid() != 0)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else if (ok)
            setImmutable(false);
    }
    bool isReadOnly() const { return ok; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path;
    bool ok = false;
};

} // namespace

class RoadClinicRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clinicRecords();
    // Run only as the child program of clinicRecords, in a fresh home.
    void restoredOnSecondInstallation();

private:
    bool startModule(RoadDriver &driver);
    bool openPatientManager();
    bool openPatient(const QString &id);
    QStringList listedIds() const;
    bool search(const QString &text);
    QStringList stripNames() const;
    static QWidget *copyPanel();
    QString databaseFile() const { return databaseFolder + databaseName + QStringLiteral(".dbb2"); }
    MainWindowCameraControls *window() const { return road->window(); }
    DEZManipulator *module() const { return window()->examinationModule(); }

    QString databaseFolder;
    int shots = 0;
    QStringList opened;
    std::unique_ptr<RoadDriver> road;
};

void RoadClinicRecordsTest::initTestCase()
{
    registerSqlCipherDriver();
    installFontSubstitutions();
    // The report takes its logos from the working folder, as in an installation.
    QVERIFY(ReportFixtures::useWorkingFolderWithLogo(QDir::homePath()));
    QFile::remove(QStringLiteral("Capillaroscopy.png"));
    QVERIFY(QFile::copy(QStringLiteral(VERIDAN_REPORT_LOGOS "/Capillaroscopy.png"), QStringLiteral("Capillaroscopy.png")));
}

void RoadClinicRecordsTest::clinicRecords()
{
    if (qEnvironmentVariableIsSet(restoreVariable))
        QSKIP("the second installation runs its own part only");
    useKey(testKey());
    databaseFolder = QDir::home().filePath(QStringLiteral("records/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    {
        auto s = mainStore();
        s->setValue(QStringLiteral("Capillaroscopy/databaseDir"), databaseFolder);
        // No backup reminder on this first day: the backups of the road are the user's own.
        s->setValue(QStringLiteral("database/") + databaseName, DatabaseBackup::dayNumber(DatabaseBackup::today()));
    }

    road = std::make_unique<RoadDriver>(QStringLiteral("road_clinic_records"));
    QVERIFY2(road->start(), road->why());
    window()->setCaptureClock([this] { return firstPicture.addSecs(shots++); });
    QVERIFY2(startModule(*road), road->why());
    road->screenshot(QStringLiteral("module"));

    // A birth date of 31-02 is refused in the dialog, which keeps every field; 01-01 is taken.
    bool refusedInDialog = false;
    QStringList keptFields;
    road->onNextDialog(QStringLiteral("Add Patient"), [&](QWidget *dialog) {
        road->answerNext(QStringLiteral("31-02-1970 is not a date."), QStringLiteral("OK"));
        fillAndPress(dialog, {QStringLiteral("Åsa"), QStringLiteral("Öberg"), obergId, QStringLiteral("31"),
                              QStringLiteral("02"), QStringLiteral("1970")});
        refusedInDialog = dialog->isVisible();
        for (const QLineEdit *edit : editsInReadingOrder(dialog))
            keptFields << edit->text();
        road->screenshot(QStringLiteral("date-refused"), dialog);
        fillAndPress(dialog, {QString(), QString(), QString(), QStringLiteral("01"), QStringLiteral("01"), QString()});
    });
    QVERIFY2(road->clickButton(QStringLiteral("New Patient"), window()->patientManager()), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QVERIFY(refusedInDialog);
    QCOMPARE(keptFields.mid(0, 6), (QStringList{QStringLiteral("Åsa"), QStringLiteral("Öberg"), obergId, QStringLiteral("31"),
                                                QStringLiteral("02"), QStringLiteral("1970")}));
    QTRY_COMPARE(module()->dataViewer()->getIdNumber(), obergId);
    QCOMPARE(databaseRows(databaseFile(), QStringLiteral("SELECT birthDate FROM cases WHERE idNumber = '%1'").arg(obergId)),
             QStringList{QStringLiteral("01-01-1970")});

    // The second patient, in Cyrillic.
    QVERIFY2(openPatientManager(), road->why());
    road->onNextDialog(QStringLiteral("Add Patient"), [](QWidget *dialog) {
        fillAndPress(dialog, {QStringLiteral("Иван"), QStringLiteral("Жуков"), zhukovId, QStringLiteral("02"),
                              QStringLiteral("02"), QStringLiteral("1980")});
    });
    QVERIFY2(road->clickButton(QStringLiteral("New Patient"), window()->patientManager()), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_COMPARE(module()->dataViewer()->getIdNumber(), zhukovId);
    QCOMPARE(databaseRows(databaseFile(), QStringLiteral("SELECT lastname FROM cases ORDER BY idNumber")),
             (QStringList{QStringLiteral("Жуков"), QStringLiteral("Öberg")}));

    // The search by surname ignores case in every script.
    QVERIFY2(openPatientManager(), road->why());
    QVERIFY(search(QStringLiteral("öb")));
    QCOMPARE(listedIds(), QStringList{obergId});
    road->screenshot(QStringLiteral("search-ob"), window()->patientManager());
    QVERIFY(search(QStringLiteral("жу")));
    QCOMPARE(listedIds(), QStringList{zhukovId});
    road->screenshot(QStringLiteral("search-zhu"), window()->patientManager());
    QVERIFY(search(QString()));

    // Öberg: four pictures, on R5 and R4, and the notes.
    QVERIFY2(openPatient(obergId), road->why());
    QVERIFY2(road->waitForLiveVideo(), road->why());
    const QList<QPair<QString, QString>> positions{{"R5", "A"}, {"R5", "B"}, {"R4", "A"}, {"R4", "B"}};
    for (const auto &position : positions) {
        QVERIFY2(road->clickButton(QStringLiteral("Finger ") + position.first), road->why());
        QVERIFY2(road->clickButton(QStringLiteral("Zaruzave Position ") + position.second), road->why());
        QVERIFY2(road->pressKey(Qt::Key_F11), road->why());
        const QString name = QStringLiteral("ÅÖ %1-%2").arg(position.first, position.second);
        QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(name).size(), 1, stripWait);
    }
    QCOMPARE(databaseRows(databaseFile(), QStringLiteral("SELECT count(*) FROM files f JOIN cases c ON f.caseId = c.id "
                                                         "WHERE c.idNumber = '%1' AND f.filename LIKE '%.jpg'")
                                              .arg(obergId)),
             QStringList{QStringLiteral("4")});
    DEZNotes *notes = module()->notesPanel();
    QTRY_VERIFY(notes->isVisible());
    TextEditNotes *freeNotes = notes->findChildren<TextEditNotes *>().value(3);
    QVERIFY(freeNotes);
    QTest::mouseClick(freeNotes->viewport(), Qt::LeftButton);
    QVERIFY2(road->typeText(notesText), road->why());
    QTRY_COMPARE_WITH_TIMEOUT(databaseRows(databaseFile(), QStringLiteral("SELECT count(*) FROM report WHERE '%1' IN (data, anamnesis, status, actions)")
                                                               .arg(notesText)),
                              QStringList{QStringLiteral("1")}, 10000);
    road->screenshot(QStringLiteral("pictures-and-notes"));

    // The report with the four pictures, as PDF: the form on two pages, one page per picture.
    const QString pdf = road->outputFolder() + QStringLiteral("/report.pdf");
    QFile::remove(pdf);
    DEZReportAttributes *report = module()->reportWindow();
    report->setFileOpener(std::make_unique<ReportFixtures::RecordingOpener>(&opened));
    QVERIFY2(road->clickButton(QStringLiteral("Create Report")), road->why());
    QTRY_VERIFY(report->isVisible());
    for (const auto &position : positions) {
        QVERIFY2(road->clickButton(QStringLiteral("Finger ") + position.first), road->why());
        const QString shown = QStringLiteral("ÅÖ %1-%2").arg(position.first, position.second);
        QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(shown).size(), 1, stripWait);
        const QString name = stripNames().filter(shown).value(0);
        QVERIFY2(road->clickListItem(name, module()->sidePanel()->picturesWidget), road->why());
    }
    road->screenshot(QStringLiteral("report"), report);
    QAction *save = nullptr;
    for (QAction *action : report->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("Save As PDF"))
            save = action;
    }
    QVERIFY(save);
    road->answerFileDialog(pdf);
    save->trigger();
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(opened, QStringList{pdf});
    const int pages = ReportFixtures::pdfPages(pdf);
    QVERIFY2(pages >= 6, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
        const QString n = QString::number(page);
        const QString text = ReportFixtures::run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                                               pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Öberg")) && text.contains(obergId), qPrintable(n + QLatin1Char(':') + text));
    }
    const QString whole = ReportFixtures::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(whole.contains(QStringLiteral("Subtle")), qPrintable(whole));
    QVERIFY(report->close());

    // Two backups on one day from the examination panel, both kept and both whole.
    const QString backups = DatabaseBackup::backupFolder(databaseFile());
    for (int backup = 1; backup <= 2; ++backup) {
        road->answerNext(QStringLiteral("is now exported to"), QStringLiteral("OK"));
        road->leaveOpenNext(QStringLiteral("Patient Manager"));
        QVERIFY2(road->clickButton(QStringLiteral("Backup Database")), road->why());
        QWidget *panel = nullptr;
        QTRY_VERIFY((panel = copyPanel()) != nullptr);
        road->screenshot(QStringLiteral("backup-%1").arg(backup), panel);
        QVERIFY2(road->clickButton(QStringLiteral("Copy")), road->why());
        QVERIFY2(road->answersUsed(30000), road->why());
        QTRY_COMPARE(DatabaseBackup::copiesOf(databaseFile()).size(), backup);
        QVERIFY2(openPatient(obergId), road->why());
    }
    const QStringList copies = DatabaseBackup::copiesOf(databaseFile());
    for (const QString &copy : copies)
        QCOMPARE(fingerprint(copy), fingerprint(databaseFile()));
    QVERIFY(QFileInfo::exists(DatabaseBackup::keyNoticeFile(databaseFile())));
    QVERIFY(QDir(backups).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")).isEmpty());

    // A delete the database folder refuses: a message to the user, a line in the log, and
    // nothing deleted.
    {
        ReadOnlyFolder readOnly(databaseFolder);
        QVERIFY(readOnly.isReadOnly());
        QVERIFY2(openPatientManager(), road->why());
        road->answerNext(QStringLiteral("Are you sure to delete selected patient information permanently"),
                         QStringLiteral("OK"));
        road->answerNext(QStringLiteral("Could not delete patient"), QStringLiteral("OK"));
        QVERIFY2(road->clickTableCell(zhukovId, window()->patientManager()), road->why());
        QVERIFY2(road->clickButton(QStringLiteral("Delete Patient"), window()->patientManager()), road->why());
        QVERIFY2(road->answersUsed(), road->why());
    }
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("ERROR: Deleting patient")), 10000);
    const QString logLine = logText().section(QStringLiteral("ERROR: Deleting patient"), 1).section(QLatin1Char('\n'), 0, 0);
    // The file and the database's own reason, in the log and in the message.
    QVERIFY2(logLine.contains(databaseFile()) && logLine.contains(QStringLiteral("cannot be deleted (")), qPrintable(logLine));
    const QString patientMessage = road->answeredDialogs().last();
    QVERIFY2(patientMessage.contains(databaseFile()) && patientMessage.contains(logLine.section(QStringLiteral(" failed: "), 1)),
             qPrintable(patientMessage));
    QCOMPARE(databaseRows(databaseFile(), QStringLiteral("SELECT count(*) FROM cases")), QStringList{QStringLiteral("2")});

    // An examination delete the read-only folder refuses: Öberg gets a second examination, and
    // the first, with her four pictures, is deleted from the list's context menu.
    const QString beforeDelete = fingerprint(databaseFile());
    QVERIFY2(openPatient(obergId), road->why());
    QListWidget *examinations = module()->sidePanel()->examinationsList;
    QTRY_COMPARE(examinations->count(), 1);
    const QString firstExamination = examinations->item(0)->text();
    window()->capillaroscopyDatabase()->setClock([] { return secondExamination; });
    QVERIFY2(road->clickButton(QStringLiteral("New Examination")), road->why());
    QTRY_COMPARE(examinations->count(), 2);
    QVERIFY2(road->clickListItem(firstExamination, examinations), road->why());
    QTRY_COMPARE(module()->dataViewer()->getCurrentExamination(), firstExamination);
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("ÅÖ R5")).size(), 2, stripWait);
    QString deleteMessage;
    const int unexpectedBefore = road->unexpectedDialogs().size();
    {
        ReadOnlyFolder readOnly(databaseFolder);
        QVERIFY(readOnly.isReadOnly());
        road->answerNext(QStringLiteral("Are you sure to delete current examination (") + firstExamination,
                         QStringLiteral("OK"));
        road->onNextDialog(QStringLiteral("The examination could not be deleted."), [&](QWidget *box) {
            deleteMessage = qobject_cast<QMessageBox *>(box) ? static_cast<QMessageBox *>(box)->text() : QString();
            road->screenshot(QStringLiteral("examination-delete-refused"), box);
            static_cast<QMessageBox *>(box)->accept();
        });
        road->choosePopupEntry(QStringLiteral("Delete"));
        QVERIFY2(road->rightClickListItem(firstExamination, examinations), road->why());
        QVERIFY2(road->answersUsed(), road->why());
    }
    QVERIFY2(road->unexpectedDialogs().size() == unexpectedBefore,
             qPrintable(road->unexpectedDialogs().mid(unexpectedBefore).join(QLatin1Char('\n'))));
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("ERROR: Deleting examination")), 10000);
    const QString examinationLine =
        logText().section(QStringLiteral("ERROR: Deleting examination"), 1).section(QLatin1Char('\n'), 0, 0);
    // The log and the message both name the file and the database's reason.
    QVERIFY2(examinationLine.contains(firstExamination) && examinationLine.contains(databaseFile()),
             qPrintable(examinationLine));
    const QString reason = examinationLine.section(QStringLiteral(" failed: "), 1);
    QVERIFY2(!reason.trimmed().isEmpty(), qPrintable(examinationLine));
    QVERIFY2(deleteMessage.contains(databaseFile()) && deleteMessage.contains(reason), qPrintable(deleteMessage));
    // Nothing lost: both examinations listed, the first still shown with its pictures, its rows whole.
    QCOMPARE(examinations->count(), 2);
    QCOMPARE(examinations->item(1)->text(), firstExamination);
    QTRY_COMPARE(module()->dataViewer()->getCurrentExamination(), firstExamination);
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("ÅÖ R5")).size(), 2, stripWait);
    road->screenshot(QStringLiteral("examination-kept"));
    QCOMPARE(databaseRows(databaseFile(), QStringLiteral("SELECT count(*) FROM examinations e JOIN cases c ON e.caseId = c.id "
                                                         "WHERE c.idNumber = '%1'")
                                              .arg(obergId)),
             QStringList{QStringLiteral("2")});
    QCOMPARE(databaseRows(databaseFile(), QStringLiteral("SELECT count(*) FROM files WHERE examinationDate = '%1' "
                                                         "AND filename LIKE '%.jpg'")
                                              .arg(firstExamination)),
             QStringList{QStringLiteral("4")});
    QCOMPARE(fingerprint(databaseFile()), beforeDelete);

    // With a second patient opened the patient commands act on her and on the current
    // database: her delete is refused while she is open, and the backup button copies the file.
    QVERIFY2(openPatient(zhukovId), road->why());
    QVERIFY2(openPatientManager(), road->why());
    road->answerNext(QStringLiteral("Cannot delete a case that is open!"), QStringLiteral("OK"));
    QVERIFY2(road->clickTableCell(zhukovId, window()->patientManager()), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Delete Patient"), window()->patientManager()), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QCOMPARE(databaseRows(databaseFile(), QStringLiteral("SELECT count(*) FROM cases")), QStringList{QStringLiteral("2")});
    QVERIFY2(openPatient(zhukovId), road->why());
    road->answerNext(QStringLiteral("is now exported to"), QStringLiteral("OK"));
    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    QVERIFY2(road->clickButton(QStringLiteral("Backup Database")), road->why());
    QWidget *panel = nullptr;
    QTRY_VERIFY((panel = copyPanel()) != nullptr);
    QStringList fields;
    for (const QLineEdit *field : panel->findChildren<QLineEdit *>()) {
        if (field->isVisible())
            fields << field->text();
    }
    QVERIFY2(fields.contains(QFileInfo(databaseFile()).fileName()) && fields.filter(backups).size() == 1,
             qPrintable(fields.join(QLatin1Char('|'))));
    QVERIFY2(road->clickButton(QStringLiteral("Copy")), road->why());
    QVERIFY2(road->answersUsed(30000), road->why());
    QTRY_COMPARE(DatabaseBackup::copiesOf(databaseFile()).size(), 3);
    QCOMPARE(fingerprint(DatabaseBackup::copiesOf(databaseFile()).last()), fingerprint(databaseFile()));
    QVERIFY2(openPatient(obergId), road->why());
    const QString expected = fingerprint(databaseFile());

    // The database opened read-only, its folder unwritable at the start: the examination
    // page's commands that write are off with the Patient Manager's reason as their tool
    // tip, or refuse with it, and the file does not change by one byte.
    const QByteArray fileBefore = fileHash(databaseFile());
    {
        ReadOnlyFolder readOnly(databaseFolder);
        QVERIFY(readOnly.isReadOnly());
        QVERIFY2(road->restart(), road->why());
        QVERIFY2(road->waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road->why());
        road->answerNext(QStringLiteral("cannot be changed there"), QStringLiteral("Open Read-Only"));
        road->leaveOpenNext(QStringLiteral("Patient Manager"));
        QVERIFY2(road->triggerMenu(QStringLiteral("Database/Capillary Module")), road->why());
        QVERIFY2(road->answersUsed(), road->why());
        QTRY_VERIFY(window()->patientManager() && window()->patientManager()->isVisible());
        QVERIFY2(window()->patientManager()->windowTitle().endsWith(QStringLiteral("(read-only)")),
                 qPrintable(window()->patientManager()->windowTitle()));
        QVERIFY2(openPatient(obergId), road->why());
        const QString reason = DEZCaseGUI::readOnlyReason();
        QCOMPARE(reason, QStringLiteral("The database is open read-only: its folder cannot be written."));
        NVCGUI *side = module()->sidePanel();
        QListWidget *list = side->examinationsList;
        QTRY_COMPARE(list->count(), 2);
        QVERIFY2(road->clickListItem(firstExamination, list), road->why());
        QTRY_COMPARE(module()->dataViewer()->getCurrentExamination(), firstExamination);
        QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("ÅÖ R5")).size(), 2, stripWait);
        road->screenshot(QStringLiteral("read-only-examination"));

        // Off, saying why: new examination, new patient, sound recording.
        for (QWidget *button : {static_cast<QWidget *>(side->newButton), static_cast<QWidget *>(side->newPatientButton),
                                static_cast<QWidget *>(side->recordAudioButton)}) {
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->toolTip(), reason);
        }
        // The notes: their fields and Sign.
        DEZNotes *readOnlyNotes = module()->notesPanel();
        QTRY_VERIFY(readOnlyNotes->isVisible());
        const QList<TextEditNotes *> fields = readOnlyNotes->findChildren<TextEditNotes *>();
        QVERIFY(fields.size() >= 4);
        for (const TextEditNotes *field : fields) {
            QVERIFY(!field->isEnabled());
            QCOMPARE(field->toolTip(), reason);
        }
        const QPushButton *sign = nullptr;
        for (const QPushButton *button : readOnlyNotes->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Sign"))
                sign = button;
        }
        QVERIFY(sign && !sign->isEnabled() && sign->toolTip() == reason);
        QVERIFY(fields.value(3)->toPlainText().contains(notesText));

        // A snapshot (F11) and the current finger's follow-up flag refuse with the reason.
        QVERIFY2(road->waitForLiveVideo(), road->why());
        road->answerNext(reason, QStringLiteral("OK"));
        QVERIFY2(road->pressKey(Qt::Key_F11), road->why());
        QVERIFY2(road->answersUsed(), road->why());
        QCOMPARE(stripNames().filter(QStringLiteral("ÅÖ R5")).size(), 2);
        DEZFingerWidgets *fingers = window()->examinationFingerBox();
        QVERIFY(fingers);
        QPushButton *flag = fingers->fingers[DEZFingerWidgets::fingerIndex(QStringLiteral("R5"))].followUpFlag;
        QVERIFY(flag && flag->isEnabled());
        const bool flagBefore = flag->isChecked();
        road->answerNext(reason, QStringLiteral("OK"));
        QTest::mouseClick(flag, Qt::LeftButton);
        QVERIFY2(road->answersUsed(), road->why());
        QCOMPARE(flag->isChecked(), flagBefore);

        // The picture strip's menu: rename, counting and delete off with the reason; the
        // Delete key refuses with it.
        const QString picture = stripNames().filter(QStringLiteral("ÅÖ R5-A")).value(0);
        QVERIFY(!picture.isEmpty());
        QStringList stripEntries;
        road->inspectNextPopup([&](QMenu *menu) {
            road->screenshot(QStringLiteral("read-only-strip-menu"), menu);
            for (const QAction *action : menu->actions()) {
                if (!action->isEnabled() && action->toolTip() == reason)
                    stripEntries << RoadDriver::visibleText(action->text());
            }
        });
        QVERIFY2(road->rightClickListItem(picture, side->picturesWidget), road->why());
        QVERIFY2(road->answersUsed(), road->why());
        QVERIFY2(stripEntries.contains(QStringLiteral("Delete")) && stripEntries.size() >= 2,
                 qPrintable(stripEntries.join(QLatin1Char('|'))));
        QVERIFY2(road->clickListItem(picture, side->picturesWidget), road->why());
        road->answerNext(reason, QStringLiteral("OK"));
        QTest::keyClick(side->picturesWidget, Qt::Key_Delete);
        QVERIFY2(road->answersUsed(), road->why());
        QCOMPARE(stripNames().filter(QStringLiteral("ÅÖ R5")).size(), 2);

        // The examination list's menu: Delete off with the reason.
        QStringList listEntries;
        road->inspectNextPopup([&](QMenu *menu) {
            for (const QAction *action : menu->actions()) {
                if (!action->isEnabled() && action->toolTip() == reason)
                    listEntries << RoadDriver::visibleText(action->text());
            }
        });
        QVERIFY2(road->rightClickListItem(firstExamination, list), road->why());
        QVERIFY2(road->answersUsed(), road->why());
        QCOMPARE(listEntries, QStringList{QStringLiteral("Delete")});

        // The pattern table opens with its cells read-only.
        QVERIFY2(road->clickButton(QStringLiteral("Capillaroscopic Pattern Examination Table")), road->why());
        QTRY_VERIFY(module()->patternTable()->isVisible());
        const QList<QLineEdit *> cells = module()->patternTable()->findChildren<QLineEdit *>();
        QVERIFY(!cells.isEmpty());
        for (const QLineEdit *cell : cells)
            QVERIFY(cell->isReadOnly());
        road->screenshot(QStringLiteral("read-only-pattern-table"), module()->patternTable());
        module()->closeSummary();
        QVERIFY2(road->unexpectedDialogs().isEmpty(), qPrintable(road->unexpectedDialogs().join(QLatin1Char('\n'))));
        QVERIFY2(road->quit(), road->why());
    }
    QCOMPARE(fileHash(databaseFile()), fileBefore);
    QCOMPARE(fingerprint(databaseFile()), expected);

    // The newest backup on a second installation, as the README and the notice in the
    // backup folder tell: the key file brought along, the copy put in the database folder
    // under the database's name.
    TestSupport::ChildProgram second(QDir::home().filePath(QStringLiteral("second installation")));
    second.setProgram(QCoreApplication::applicationFilePath(), QDir::homePath());
    second.setVariable(QString::fromLatin1(restoreVariable), copies.last());
    second.setVariable(QString::fromLatin1(keyVariable), DatabaseKey::filePath());
    second.setVariable(QString::fromLatin1(fingerprintVariable), expected);
    const QString childLog = QDir::home().filePath(QStringLiteral("second-installation.txt"));
    const int exitCode = second.run({QStringLiteral("restoredOnSecondInstallation"), QStringLiteral("-o"),
                                     childLog + QStringLiteral(",txt")},
                                    240000);
    QFile childOutput(childLog);
    QVERIFY(childOutput.open(QIODevice::ReadOnly));
    const QString childText = QString::fromUtf8(childOutput.readAll());
    QVERIFY2(exitCode == 0 && childText.contains(QStringLiteral("PASS   : RoadClinicRecordsTest::restoredOnSecondInstallation")),
             qPrintable(childText.right(3000)));
}

void RoadClinicRecordsTest::restoredOnSecondInstallation()
{
    const QString backup = qEnvironmentVariable(restoreVariable);
    if (backup.isEmpty())
        QSKIP("runs as the second installation of clinicRecords");
    // What the user does by hand: the key file in place, the copy in the database folder.
    const QString keyFile = DatabaseKey::filePath();
    QVERIFY(QDir().mkpath(QFileInfo(keyFile).absolutePath()));
    QVERIFY(QFile::copy(qEnvironmentVariable(keyVariable), keyFile));
    databaseFolder = DEZDatabase::configuredDatabaseFolder();
    QCOMPARE(databaseFolder,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VeridanDatabase/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    QVERIFY(QFile::copy(backup, databaseFile()));
    // No backup reminder at this first start: the copy was made today.
    mainStore()->setValue(QStringLiteral("database/") + databaseName, DatabaseBackup::dayNumber(DatabaseBackup::today()));

    road = std::make_unique<RoadDriver>(QStringLiteral("road_clinic_records/second-installation"));
    QVERIFY2(road->start(), road->why());
    QVERIFY2(startModule(*road), road->why());
    QTRY_COMPARE(listedIds().size(), 2);
    QStringList ids = listedIds();
    ids.sort();
    QCOMPARE(ids, (QStringList{zhukovId, obergId}));
    road->screenshot(QStringLiteral("restored-patients"), window()->patientManager());
    QVERIFY2(openPatient(obergId), road->why());
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("ÅÖ R5")).size(), 2, stripWait);
    QVERIFY2(road->clickButton(QStringLiteral("Finger R4")), road->why());
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("ÅÖ R4")).size(), 2, stripWait);
    const QString picture = stripNames().filter(QStringLiteral("ÅÖ R4-B")).value(0);
    QVERIFY2(road->clickListItem(picture, module()->sidePanel()->picturesWidget), road->why());
    QTRY_VERIFY(road->pictureView() && road->pictureView()->objectName() == QLatin1String("imageView"));
    road->screenshot(QStringLiteral("restored-picture"));
    QCOMPARE(fingerprint(databaseFile()), qEnvironmentVariable(fingerprintVariable));
    QVERIFY2(road->quit(), road->why());
}

bool RoadClinicRecordsTest::startModule(RoadDriver &driver)
{
    if (!driver.waitForMenuEntry(QStringLiteral("Database/Capillary Module")))
        return false;
    // The first start of the module asks for the first database.
    driver.onNextDialog(QStringLiteral("Create Database"),
                        [](QWidget *dialog) { fillAndPress(dialog, {databaseName}); });
    driver.leaveOpenNext(QStringLiteral("Patient Manager"));
    if (!driver.triggerMenu(QStringLiteral("Database/Capillary Module")) || !driver.answersUsed())
        return false;
    return QTest::qWaitFor([this] { return window()->patientManager() && window()->patientManager()->isVisible(); }, 10000);
}

bool RoadClinicRecordsTest::openPatientManager()
{
    if (window()->patientManager() && window()->patientManager()->isVisible())
        return true;
    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    if (!road->triggerMenu(QStringLiteral("Database/Patient Manager")))
        return false;
    return QTest::qWaitFor([this] { return window()->patientManager()->isVisible(); }, 10000) && road->answersUsed();
}

bool RoadClinicRecordsTest::openPatient(const QString &id)
{
    if (!openPatientManager() || !road->clickTableCell(id) || !road->clickButton(QStringLiteral("Open Patient")))
        return false;
    return QTest::qWaitFor([this, id] { return module()->dataViewer()->getIdNumber() == id && module()->isVisible(); },
                           10000);
}

// Typed into the Patient Manager's search field, which searches by surname.
bool RoadClinicRecordsTest::search(const QString &text)
{
    QLineEdit *field = window()->patientManager()->findChild<QLineEdit *>(QStringLiteral("searchField"));
    if (!field || !field->isVisible())
        return false;
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    typeInto(field, text);
    return field->text() == text;
}

// The ID numbers the Patient Manager's table lists, in its order.
QStringList RoadClinicRecordsTest::listedIds() const
{
    QStringList ids;
    const QTableView *table = window()->patientManager()->findChild<QTableView *>(QStringLiteral("tableView"));
    const QAbstractItemModel *model = table ? table->model() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row)
        ids << model->index(row, 3).data().toString();
    return ids;
}

QStringList RoadClinicRecordsTest::stripNames() const
{
    QStringList names;
    const QListWidget *strip = module()->sidePanel()->picturesWidget;
    for (int i = 0; i < strip->count(); ++i)
        names << strip->item(i)->text();
    return names;
}

// The copy panel the backup opens, once it is on screen.
QWidget *RoadClinicRecordsTest::copyPanel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("Backup Database File"))
            return widget;
    }
    return nullptr;
}

QTEST_MAIN(RoadClinicRecordsTest)
#include "tst_roadclinicrecords.moc"
