/*
 * Carries out the examination operations on the database, with case, examination and finger taken
 * from the state inherited from DEZDataController. openCase picks the patient and the first listed
 * examination; openExamination or setExamination then loads the signed state that storing,
 * deleting, renaming and note writing test. Finger flags follow the files: storing writes a flag,
 * deleting may drop it, and a new examination takes over open follow-ups. getFiles and getAllFiles
 * write into the temporary folder, which is emptied at construction, before each write-out and at
 * destruction.
 */
#include "Capillaroscopy/Examination/DEZDataViewer.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZStoredFileNames.h"
#include "Imaging/PictureLimits.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const firstFinger = "R5";
const int followUp = 1;
const int followUpDue = 4;

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

} // namespace

using DEZStoredFileNames::extensionOf;
using DEZStoredFileNames::sideTextName;

DEZDataViewer::DEZDataViewer(DEZDatabase *database, const QString &tempFolder)
    : DEZDataController(database, tempFolder)
{
    // Removes what an earlier run may have left in the folder, for instance after a crash that
    // skipped the destructor.
    cleanFiles();
}

DEZDataViewer::~DEZDataViewer()
{
    qDebug() << "DEZDataViewer::~DEZDataViewer";
    // Decrypted files do not outlive the examination.
    cleanFiles();
}

// The folder lies beside the database file: /data/cases.db gives /data/Videos. Without a database
// the empty result makes videoInVideosFolder reject every path.
QString DEZDataViewer::videosFolder() const
{
    if (!database)
        return QString();
    return QDir(QFileInfo(database->currentFilePath()).absolutePath()).filePath(QStringLiteral("Videos"));
}

void DEZDataViewer::openCase(int id)
{
    const QStringList patient = database->getPatientInfo(id);
    firstName = patient.value(0);
    lastName = patient.value(1);
    idNumber = patient.value(2);
    birthDate = patient.value(3);
    examinations = database->getPatientCases(id);
    if (examinations.isEmpty() && !isReadOnly()) {
        // The examination list is never empty: a patient without one gets one now (a
        // database open read-only takes none; its list stays empty).
        database->addExamination(id);
        examinations = database->getPatientCases(id);
    }
    // The signed state and the finger are not set here; openExamination supplies both. With an
    // empty list the current examination becomes an empty text.
    currentExamination = examinations.value(0);
    caseId = id;
    // Names, ID numbers and birth dates stay out of the log.
    log(QStringLiteral("DEZDataViewer::openCase case %1, examination %2").arg(caseId).arg(currentExamination),
        "DEZDataViewer::openCase", __LINE__);
}

// Starts at finger R5 again, unlike setExamination, which keeps the finger that was chosen.
void DEZDataViewer::openExamination(const QString &examinationDate)
{
    currentExamination = examinationDate;
    currentFinger = QLatin1String(firstFinger);
    examinationSigned = database->getSigned(caseId, examinationDate);
}

void DEZDataViewer::newExamination()
{
    if (isReadOnly())
        return;
    const QString previous = currentExamination;
    database->addExamination(caseId);
    examinations = database->getPatientCases(caseId);
    currentExamination = examinations.value(0);
    currentFinger = QLatin1String(firstFinger);
    // Within the same minute the database hands back the existing examination: nothing to carry.
    if (!previous.isEmpty() && currentExamination != previous)
        carryFollowUpFlags(previous);
}

// A finger marked (1) or due (4) in the previous examination is due in the new one; the
// previous one keeps a due finger as followed up only where it holds files.
void DEZDataViewer::carryFollowUpFlags(const QString &previous)
{
    // If L2 is 1, it stays 1 in the previous examination and becomes 4 in the new one. If L3 is 4
    // and has two files, its old flag is set to 1; if R1 is 4 and has no files, its old flag is
    // deleted; both become 4 in the new examination. Other values are not carried over.
    for (int n = 1; n <= 5; ++n) {
        for (const QChar hand : {QLatin1Char('L'), QLatin1Char('R')}) {
            const QString finger = hand + QString::number(n);
            const int flag = database->getFlag(caseId, previous, finger);
            if (flag == followUp) {
                database->writeFlags(caseId, currentExamination, finger, followUpDue);
            } else if (flag == followUpDue) {
                if (database->getFileCount(caseId, previous, finger) > 0) {
                    if (hand == QLatin1Char('R'))
                        qDebug() << "Right Has Image and followed Up";
                    database->writeFlags(caseId, previous, finger, followUp);
                } else {
                    if (hand == QLatin1Char('R'))
                        qDebug() << "Has no image delete flag at temp";
                    database->deleteFlag(caseId, previous, finger);
                }
                database->writeFlags(caseId, currentExamination, finger, followUpDue);
            }
        }
    }
}

// Leaves currentExamination and the examination list as they are, so the caller has to choose
// another examination after a successful delete.
bool DEZDataViewer::deleteCurrentExamination()
{
    if (examinationSigned || isReadOnly())
        return false;
    return database->deleteExamination(caseId, currentExamination);
}

void DEZDataViewer::setExamination(const QString &examinationDate)
{
    currentExamination = examinationDate;
    // Another examination may be signed: what is stored next is checked against it.
    examinationSigned = database->getSigned(caseId, examinationDate);
}

// Turns the database's answer into a StoreResult and writes a flag entry for the finger that now
// has a file. 1 and 4 are written back unchanged; another value, such as 2, becomes 0. A failed
// store leaves the flag untouched.
int DEZDataViewer::storeResult(bool stored)
{
    if (!stored)
        return StoreFailed;
    const int flag = database->getFlag(caseId, currentExamination, currentFinger);
    database->writeFlags(caseId, currentExamination, currentFinger,
                         flag == followUp || flag == followUpDue ? flag : 0);
    return Stored;
}

int DEZDataViewer::saveFileWithData(const QString &fileName, const QByteArray &data)
{
    // Read-only is tested before signed, so an examination that is both reports
    // StoreRefusedReadOnly (4), not StoreRefusedSigned (2).
    if (isReadOnly())
        return StoreRefusedReadOnly;
    if (examinationSigned)
        return StoreRefusedSigned;
    return storeResult(database->writeFileToDatabase(caseId, {fileName, currentExamination, currentFinger}, data));
}

int DEZDataViewer::saveFileFromPath(const QString &fileName, const QString &filePath)
{
    if (isReadOnly())
        return StoreRefusedReadOnly;
    if (examinationSigned)
        return StoreRefusedSigned;
    return storeResult(
        database->writeFileToDatabase(caseId, {fileName, currentExamination, currentFinger}, filePath));
}

// Runs after the row is gone, so a count of 0 means the finger's last file was deleted. A finger
// due for follow-up (4) keeps its flag even without files, because carryFollowUpFlags reads it
// when the next examination is made.
void DEZDataViewer::dropFlagWithoutFiles()
{
    if (database->getFileCount(caseId, currentExamination, currentFinger) == 0
        && database->getFlag(caseId, currentExamination, currentFinger) != followUpDue)
        database->deleteFlag(caseId, currentExamination, currentFinger);
}

int DEZDataViewer::deleteFile(const QString &fileName)
{
    if (isReadOnly())
        return DeleteRefusedReadOnly;
    if (examinationSigned)
        return DeleteRefusedSigned;
    // Each branch returns before the flag is touched if its delete fails. An extension not named
    // here is treated as a picture: .jpg gives 5, while .tif gives 6.
    const QString extension = extensionOf(fileName);
    int result = DeletedPicture;
    if (extension == QLatin1String(".avi")) {
        if (!deleteVideoEntry(fileName))
            return DeleteFailed;
        result = DeletedVideo;
    } else if (extension == QLatin1String(".wav")) {
        if (!database->deleteFile(caseId, currentExamination, fileName))
            return DeleteFailed;
        result = DeletedSound;
    } else {
        // A picture may be named with its folder; the row holds the bare name.
        if (!database->deleteFile(caseId, currentExamination, QFileInfo(fileName).fileName()))
            return DeleteFailed;
        result = extension == QLatin1String(".tif") ? DeletedTiff : DeletedPicture;
    }
    dropFlagWithoutFiles();
    return result;
}

// The row goes; the video file only when it lies in this database's "Videos" folder and no
// other row of the database names it, so one delete never destroys another's video.
bool DEZDataViewer::deleteVideoEntry(const QString &fileName)
{
    // The stored bytes are the path of the video, and they can be read only while the row exists.
    // The count of rows holding them is also taken now and includes this one: 1 means no other
    // entry names the video, 2 means one other does.
    const QByteArray stored = database->getFile(caseId, currentExamination, currentFinger, fileName);
    const int holders = stored.isEmpty() ? 0 : database->countFilesHolding(stored);
    if (!database->deleteFile(caseId, currentExamination, fileName))
        return false;
    if (stored.isEmpty())
        return true;
    const QString videoPath = videoInVideosFolder(QString::fromUtf8(stored));
    if (videoPath.isEmpty()) {
        log(QStringLiteral("The video of a deleted entry lies outside the videos folder and is kept"),
            "DEZDataViewer::deleteFile", __LINE__);
        return true;
    }
    if (holders != 1) {
        log(QStringLiteral("The video of a deleted entry is named by another entry and is kept"),
            "DEZDataViewer::deleteFile", __LINE__);
        return true;
    }
    // The entry is already deleted at this point, so a video that stays on disk is logged but does
    // not turn the result into a failure.
    if (!QFile::remove(videoPath))
        log(QStringLiteral("The video of a deleted entry could not be removed"), "DEZDataViewer::deleteFile",
            __LINE__);
    return true;
}

QString DEZDataViewer::videoInVideosFolder(const QString &storedPath) const
{
    // Canonical paths resolve links and "..", and are empty for a path that does not exist. The
    // video must lie directly in the folder: /data/Videos/a.avi passes, /data/Videos/old/a.avi
    // does not.
    const QString videoPath = QFileInfo(storedPath).canonicalFilePath();
    const QString videos = QFileInfo(videosFolder()).canonicalFilePath();
    const bool inVideos = !videoPath.isEmpty() && !videos.isEmpty() && QFileInfo(videoPath).absolutePath() == videos;
    return inVideos ? videoPath : QString();
}

bool DEZDataViewer::renameFile(const QString &oldName, const QString &newName)
{
    if (examinationSigned || isReadOnly())
        return false;
    return database->renameFile(caseId, currentExamination, oldName, newName);
}

void DEZDataViewer::getFiles()
{
    // Emptied first, so that files of the finger shown before do not mix with the current ones. A
    // file that writeTempFile leaves out does not stop the visit, as its result is not used.
    cleanFiles();
    database->visitFiles(caseId, currentExamination, currentFinger,
                         [this](const QString &name, const QByteArray &data) { writeTempFile(name, data); });
    qDebug() << "DEZDataViewer::getFiles" << "ENDED";
}

void DEZDataViewer::getAllFiles()
{
    cleanFiles();
    database->visitCaseFiles(caseId,
                             [this](const QString &name, const QByteArray &data) { writeTempFile(name, data); });
}

int DEZDataViewer::getCaseFileCount()
{
    int count = 0;
    for (const QString &examination : database->getPatientCases(caseId))
        count += database->getFileNames(caseId, examination).size();
    return count;
}

QStringList DEZDataViewer::getFlagFingerFileNames()
{
    return database->getFileNames(caseId, currentExamination, flagFinger);
}

QByteArray DEZDataViewer::getCurrentFingerFile(const QString &fileName)
{
    return database->getFile(caseId, currentExamination, currentFinger, fileName);
}

QByteArray DEZDataViewer::getHistoryFingerFile(const QString &examinationDate, const QString &fileName)
{
    // historyFinger is separate from currentFinger, so looking through older examinations does not
    // change where the next file is stored.
    return database->getFile(caseId, examinationDate, historyFinger, fileName);
}

bool DEZDataViewer::changeFileWithData(const QString &fileName, const QByteArray &data)
{
    if (examinationSigned || isReadOnly())
        return false;
    return database->changeDataOfFile(caseId, currentExamination, currentFinger, fileName, data);
}

void DEZDataViewer::getPictureWithText(const QString &fileName, QByteArray &text, QPixmap &picture)
{
    text = database->getFile(caseId, currentExamination, currentFinger, sideTextName(fileName));
    picture = QPixmap::fromImage(
        PictureLimits::readBounded(database->getFile(caseId, currentExamination, currentFinger, fileName)));
}

void DEZDataViewer::getFileLocation(const QString &fileName, QString &examinationDate, QString &finger)
{
    database->getImageInfo(caseId, examinationDate, finger, fileName);
}

void DEZDataViewer::getFingerFlags(std::map<QString, int> &flags)
{
    database->getFingerFlags(caseId, currentExamination, flags);
}

int DEZDataViewer::getCurrentFingerFlag()
{
    return database->getFlag(caseId, currentExamination, currentFinger);
}

int DEZDataViewer::getFlagFingerFlag()
{
    return database->getFlag(caseId, currentExamination, flagFinger);
}

int DEZDataViewer::getFlag(const QString &examinationDate, const QString &finger)
{
    return database->getFlag(caseId, examinationDate, finger);
}

void DEZDataViewer::writeFlagFingerFlag(int flag)
{
    if (isReadOnly())
        return;
    database->writeFlags(caseId, currentExamination, flagFinger, flag);
}

void DEZDataViewer::deleteFlagFingerFlag()
{
    if (isReadOnly())
        return;
    database->deleteFlag(caseId, currentExamination, flagFinger);
}

void DEZDataViewer::getNotesAndFields(QStringList &texts, QList<bool> &signedMarks, QStringList &titles,
                                      QStringList &fieldTexts)
{
    database->getNotes(caseId, currentExamination, texts, signedMarks);
    // The additional fields are read by case alone, without an examination date, while the notes
    // belong to the current examination.
    database->getAdditionalFields(caseId, titles, fieldTexts);
}

QByteArray DEZDataViewer::getSummary()
{
    log(QStringLiteral("DEZDataViewer::getSummary case %1, examination %2").arg(caseId).arg(currentExamination),
        "DEZDataViewer::getSummary", __LINE__);
    return database->getSummary(caseId, currentExamination);
}

void DEZDataViewer::saveSummary(const QByteArray &data)
{
    // The method returns nothing, so a caller that must know whether the table can be stored has
    // to ask isReadOnly first.
    if (isReadOnly())
        return;
    log(QStringLiteral("DEZDataViewer::saveSummary case %1, examination %2").arg(caseId).arg(currentExamination),
        "DEZDataViewer::saveSummary", __LINE__);
    database->writeSummary(caseId, currentExamination, data);
}

void DEZDataViewer::getNotes(QStringList &texts, QList<bool> &signedMarks)
{
    database->getNotes(caseId, currentExamination, texts, signedMarks);
}

bool DEZDataViewer::writeNotes(const QStringList &texts, QList<bool> &signedMarks)
{
    // Nothing unsigns an examination, and its notes stay as they were signed.
    if (examinationSigned || isReadOnly())
        return false;
    if (!database->writeNotes(caseId, currentExamination, texts, signedMarks))
        return false;
    // The first mark decides the signed state, and it is taken over only after the database
    // accepted the notes. Once it is true, saveFileWithData answers StoreRefusedSigned and
    // deleteFile refuses as well; an empty list of marks leaves the examination unsigned.
    examinationSigned = signedMarks.value(0, false);
    return true;
}

void DEZDataViewer::getThumbnails(const QString &examinationDate, const QString &finger, QStringList &names,
                                  QList<QByteArray> &thumbnails)
{
    database->getThumbnails(caseId, examinationDate, finger, names, thumbnails);
}

QString DEZDataViewer::moduleName()
{
    return QStringLiteral("Capillaroscopy");
}

void DEZDataViewer::getFingerImageStates(std::map<QString, int> &states)
{
    // Can be called without a database, in which case states stays as the caller passed it.
    if (database)
        database->getFingerImageStates(caseId, currentExamination, states);
}
