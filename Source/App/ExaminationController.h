#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// What the main window's picture and recording writers need of the examination of the open
// patient case: its naming, its folder, the signed state and its file records. The
// capillaroscopy examination controller implements it; tests put a recording fake in its place.
class ExaminationController
{
public:
    // The largest file the database layer stores as one value (SQLite's length limit).
    static constexpr qint64 maxStoredFileBytes = 1000000000;

    virtual ~ExaminationController() = default;

    // A signed examination may not change.
    virtual bool isExaminationSigned() const = 0;
    // Why nothing may be written to the examination's database at all (it is open read-only);
    // empty while writes are allowed. Said to the user instead of capturing or recording.
    virtual QString readOnlyReason() const { return QString(); }
    // The file-name stem of the open examination (recordings and snapshots start with it).
    virtual QString fileNameStem() const = 0;
    // The folder of the current examination; it ends with "/", names are appended directly.
    virtual QString examinationFolder() const = 0;
    // Registers the file at imagePath under fileName in the current finger of the examination.
    virtual void saveFile(const QString &fileName, const QString &imagePath, bool updateSummary) = 0;
    // True once the bytes are stored; false when they were refused (the examination is
    // signed, or the database could not take them).
    virtual bool saveFile(const QString &fileName, const QByteArray &data) = 0;
    // Deletes a stored file of the open examination; true on success.
    virtual bool deleteFile(const QString &fileName) = 0;
    // Drops the examination gallery's thumbnail of path.
    virtual void removeFolderThumbnail(const QString &path) = 0;
    // The side panel's picture list loads the examination's folder again (a new sort order).
    virtual void refreshThumbnails() {}
    // The settings group of the current capillaroscopy database, under which "databaseDir"
    // holds its folder; empty while none is current.
    virtual QString databaseSettingsGroup() const { return QString(); }
    // The examination page: it goes into the side view, and the finger capture box reaches
    // its slots changePosition(QString) and setFingerFolder(QString). Null when there is none.
    virtual QWidget *widget() = 0;
};
