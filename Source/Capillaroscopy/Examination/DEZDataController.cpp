/*
 * Keeps the identity of the open case and the folder into which stored files are written out. The
 * folder's canonical path is recorded at construction, and cleanFiles compares the folder with it
 * before deleting anything. writeTempFile, called directly or through creatFilesFromNameAndData,
 * screens a name before it writes. writeNotesOf sends the current examination's notes to the
 * subclass's writeNotes and those of another date straight to the database.
 */
#include "Capillaroscopy/Examination/DEZDataController.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZDatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

DEZDataController::DEZDataController(DEZDatabase *database, const QString &tempFolder)
    : tempFolder(tempFolder), database(database)
{
    // canonicalFilePath is empty for a folder that does not exist, and cleanFiles then refuses, so
    // the folder has to exist before the object is built.
    if (!tempFolder.isEmpty())
        tempFolderIdentity = QFileInfo(tempFolder).canonicalFilePath();
}

DEZDataController::~DEZDataController()
{
    qDebug() << "DEZDataController::~DEZDataController";
}

bool DEZDataController::isReadOnly() const
{
    // Without a database the answer is false, so callers cannot take false as proof that a
    // database is there.
    return database && database->isReadOnly();
}

QString DEZDataController::databaseFailure() const
{
    return database ? database->lastFailure() : QString();
}

void DEZDataController::setCurrentFinger(const QString &finger)
{
    currentFinger = finger;
}

void DEZDataController::setFlagFinger(const QString &finger)
{
    flagFinger = finger;
}

void DEZDataController::setHistoryFinger(const QString &finger)
{
    historyFinger = finger;
}

// Resets the case state alone: the files in the temporary folder stay until cleanFiles is called.
void DEZDataController::closeCase()
{
    caseId = -1;
    firstName.clear();
    lastName.clear();
    idNumber.clear();
    birthDate.clear();
    examinations.clear();
    currentExamination.clear();
    examinationSigned = false;
    currentFinger.clear();
    flagFinger.clear();
    historyFinger.clear();
}

bool DEZDataController::cleanFiles()
{
    qDebug() << "DEZDataController::cleanFiles" << tempFolder;
    const QFileInfo folder(tempFolder);
    if (tempFolder.isEmpty() || tempFolderIdentity.isEmpty() || folder.isSymLink()
        || folder.canonicalFilePath() != tempFolderIdentity) {
        Logger::getInstance().Log(QStringLiteral("The temporary folder is not emptied: it is not the folder "
                                                 "the examination was given"),
                                  "DEZDataController::cleanFiles", __LINE__);
        return false;
    }
    QDir dir(tempFolder);
    bool allRemoved = true;
    // System lists broken links too; a link is removed itself, never what it points to.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // remove stands left of && so that one file that cannot be deleted does not keep the others
    // from being tried.
    for (const QString &name : names)
        allRemoved = QFile::remove(dir.filePath(name)) && allRemoved;
    return allRemoved;
}

bool DEZDataController::writeTempFile(const QString &name, const QByteArray &data)
{
    // Older databases keep the examination report as a stored file of this name.
    if (name == QLatin1String("report.txt"))
        return false;
    if (!DEZDatabase::isSafeFileName(name)) {
        Logger::getInstance().Log(QStringLiteral("A stored file whose name is no plain file name is not written out"),
                                  "DEZDataController::creatFilesFromNameAndData", __LINE__);
        return false;
    }
    const QString path = QDir(tempFolder).filePath(name);
    // A planted link must not redirect the write.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "error file open";
        Logger::getInstance().Log("error file open", "DEZDataController::creatFilesFromNameAndData", __LINE__);
        return false;
    }
    // A write that takes fewer bytes than it was given counts as failed.
    return file.write(data) == data.size();
}

void DEZDataController::creatFilesFromNameAndData(const QStringList &names, const QList<QByteArray> &data)
{
    qDebug() << "DEZDataController::creatFilesFromNameAndData" << names;
    if (tempFolder.isEmpty())
        return;
    const int count = qMin(names.size(), data.size());
    for (int i = 0; i < count; ++i)
        writeTempFile(names.at(i), data.at(i));
}

bool DEZDataController::writeNotesOf(const QString &examinationDate, const QStringList &texts,
                                     QList<bool> &signedMarks)
{
    if (isReadOnly())
        return false;
    // The current examination goes through the virtual writeNotes, so that a subclass can update
    // the signed state there; the direct database call below leaves examinationSigned alone.
    if (examinationDate.isEmpty() || examinationDate == currentExamination)
        return writeNotes(texts, signedMarks);
    // A signed examination keeps its notes, as the current one does.
    if (database->getSigned(caseId, examinationDate))
        return false;
    return database->writeNotes(caseId, examinationDate, texts, signedMarks);
}
