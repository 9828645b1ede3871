#pragma once

#include "App/ExaminationController.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class DEZDataController;
class DEZDocument;
class ImageCommentsWidget;
class ImageGallery;
class ManageDEZDatabases;
class NVCGUI;
class QAction;
class QListWidgetItem;
class QTimer;

// The examination module of the open patient: ties the side panel, its picture strip, the
// pattern table window and the comment pop-up to the data interface, stores what the main
// window captures into the current examination and finger, and keeps the lists in step.
// The report operations are the concrete controller's.
class DEZController : public QWidget, public ExaminationController
{
    Q_OBJECT

public:
    DEZController(QWidget *parent, const QString &tempFolder);
    ~DEZController() override;

    // The folder of the module's decrypted files (see DEZTempFolder.h).
    static QString createTempfolderPath(const QString &name);

    // Set once, right after construction; not owned.
    void setDataController(DEZDataController *controller);
    DEZDataController *dataController() const { return data; }
    NVCGUI *sidePanel() const { return panel; }
    DEZDocument *patternTable() const { return summary; }
    ImageCommentsWidget *commentsPopup() const { return imageProperties; }
    ManageDEZDatabases *databaseManager() const { return manager; }
    ImageGallery *imageGallery() const { return gallery.get(); }
    // The gallery's page; the main window shows it in its central stack.
    QWidget *galleryWidget() const;
    // The notes panel; the concrete controller makes and owns it, the main window docks it.
    QWidget *notesWidget() const { return notes; }
    void setNotesWidget(QWidget *widget) { notes = widget; }

    int getCurrentCaseId() const;
    QString getCurrentExamination() const;
    // Hands the signed state to the picture strip and locks sound recording with it.
    void getSigned();
    void getFiles();
    void getFlags();
    void refreshFingerImageFlags();

    // The report's patient and notes table from the examination's notes and fields.
    void writeToReport();
    // The current examination's pattern table as a workbook at path (a case export's sheet).
    void exportExcelFile(const QString &path);
    void readSummary();
    void saveSummary();

    // The finger buttons in their order on the hands, right little finger first.
    static const QStringList &fingerList();
    // The finger ("R5" … "L5") and nailfold position ("A" … "D") a picture name carries after
    // its two initials and a space, read by code points; false for any other name.
    static bool fingerAndPosition(const QString &name, QString &finger, QString &position);
    // The counts of the six categories (names in categories) in the measurement rows of a
    // picture's text entries; false when no row holds one. Stops at the first missing row
    // and at maxTableRows.
    static bool countsFromPicture(const QHash<QString, QString> &entries, const QStringList &categories,
                                  QList<int> &counts);
    // The counts stored in the picture file of the current picture folder.
    bool checkCount(QList<int> &counts, const QString &file);
    // After a store: the counting panel's counts into the table of the current finger and
    // position, as "Capillaroscopy/AutoRegisterCountingData" says (absent: only non-zero counts).
    void updateSummaryData();
    // Hovers over fingers without a flag since a history was last shown.
    int hoverMisses() const { return hoverMissCount; }

    virtual void openCase(int caseId);
    // The main window closed the case: no patient is current, so none is refused to the
    // Database Manager or the Patient Manager any more.
    virtual void closeCase();
    // The main window calls it before it takes the controller down.
    virtual void moduleClosing() {}
    // A new examination locks NEW for lockIntervalMs and until the minute of its date has
    // passed, so two examinations never share a date text.
    static constexpr int lockIntervalMs = 55000;
    bool isNewExaminationLocked() const { return newExaminationLocked; }
    // Examinations added by NEW since this controller was built.
    bool addedSinceStart(const QString &examination) const { return addedExaminations.contains(examination); }
    // Seams for tests: the clock of the lock and its interval.
    void setClock(std::function<QDateTime()> clock);
    void setLockInterval(int ms);
    QTimer *newExaminationTimer() const { return lockTimer; }

    virtual QString moduleName();
    // The module's help set (see HelpLauncher); showHelp opens its first page.
    virtual QString helpFileName();
    void showHelp();
    bool isExaminationSigned() const override;
    // The Patient Manager's text while the database is open read-only, else empty.
    QString readOnlyReason() const override;
    virtual QString pictureNamePrefix() const;
    virtual void refreshFiles();
    virtual QString currentPictureFolder() const;
    void refreshThumbnails() override;
    virtual QString getTextData(const QString &fileName);
    virtual QString getImageData(const QString &fileName);
    virtual void doubleClickedOnOtherFile(const QString &path);

    virtual void setReportExamination(int caseId, const QString &examinationDate, QWidget *patternTable) = 0;
    virtual void writeSummaryToReport(const QList<QStringList> &rows, const QString &text) = 0;
    virtual void setReportTable(const QStringList &values, const QStringList &titles) = 0;
    virtual void writePrintedNameToReport(const QString &name) = 0;
    virtual void addImageToReport(const QPixmap &picture, const QString &fileName, const QString &finger, int flag,
                                  const QString &text) = 0;
    virtual bool isReportVisible() = 0;
    virtual void refreshDatabaseNames() = 0;

    // What the main window's capture and recording code needs.
    QString fileNameStem() const override { return pictureNamePrefix(); }
    QString examinationFolder() const override { return currentPictureFolder(); }
    void removeFolderThumbnail(const QString &path) override;
    QWidget *widget() override { return this; }

    // The picture facts that go into the report with a picture; null for a picture this
    // program did not save. Reads at most maxTableRows measurement rows.
    static QString imageInfoToString(const QImage &picture);
    static constexpr int maxTableRows = 10000;

    static QString signedStoreText();
    static QString signedChangeText();

signals:
    void clickFinger(QString finger);
    void showGallery(bool show);
    void openImage(QImage picture);
    void loadMeasurement(QByteArray table);
    void removeThumbnail(QString path);
    void getFingerFlags(std::map<QString, int> flags);
    void getFingerFollowFlags(QString finger, int flag);
    // Emitted by the main window: a finger's follow-up mark hovered, a follow-up menu choice.
    void flagHovered(int flag, QString finger);
    void followupFlagMenuaction(QString text);
    void saveAsImageClicked();
    void setLoading(int percent);
    void saveAudioAs(QString name);
    void saveVideoAs(QString name);
    void txtFileSelected(QString path);
    void videoDoubleClicked(QString path);
    void imageSelected(QString path);
    void audiovideoSelected(QString path);
    void addGridToExportImages(QString source, QString destination);
    void databasepressed();
    void databasepluspressed();
    void databaseupdatepressed();
    void notesButtonPressed();
    void notesbuttontoggled(bool checked);
    void openingCaseAndExamination(int caseId, QString examinationDate);
    void updateNotes();
    void dateandtimewidgetclicked();
    void getFingermoved(int fromIndex, bool forward);
    void compareImages(QStringList files);
    // A picture of another nailfold position was chosen: that position is current now.
    void positionChosen(QString position);

public slots:
    // The next (forward) or previous finger of fingerList, wrapping at the ends.
    virtual void moveFinger(bool forward);
    void openGallery();
    bool deleteFile(const QString &fileName) override;
    virtual void renameFile(const QString &oldName, const QString &newName);
    void saveFile(const QString &fileName, const QString &filePath, bool updateSummary) override;
    bool saveFile(const QString &fileName, const QByteArray &data) override;
    void changePosition(const QString &position);
    virtual void txtFileChanged(const QString &path, const QString &text);
    void imageClicked(const QString &path);
    // A picture of an earlier examination chosen in the history strip.
    void imageClicked(const QString &fileName, const QString &examinationDate);
    void iconDoubleClicked(QListWidgetItem *item);
    void executeTXTfileInfo(const QString &name);
    void executeImagefileInfo(const QString &path);
    void selectImage(const QString &path, bool showInformation);
    void selectImage(const QString &path);
    void selectedExaminationIndex(int index);
    void setCurrentExamination(const QString &examination);
    void newExaminationTriggered();
    void warningNewToolButton();
    void enableNewToolButton();
    void deleteExaminationClicked();
    void provideContextMenu(const QPoint &position);
    void showAllImages(bool on);
    void setFingerFolder(const QString &finger);
    void followupMenu(const QString &text);
    void followupMenu(QAction *action);
    void mouseHoverEvent(int flag, const QString &finger);
    // A picture's counts into the table: its own measurement rows, else the counting panel's.
    void addSummaryData(const QString &file);
    void addSummaryData();
    // The counts of a deleted picture out of the table; the no-argument form takes the
    // strip's current picture.
    void removeSummaryData(const QString &file);
    void removeSummaryData();
    void showSummary();
    void closeSummary();
    void exportExcelSummary();
    void aviWavSelected(const QString &path);
    // The Database Manager, one at a time; closing it refreshes the lists of databases.
    void modifyDatabases();
    void closeManageDatabases();
    virtual void createReportTriggered() = 0;
    virtual void exportCaseTriggered() = 0;

protected:
    // Opens a file with the desktop's application; tests replace it.
    virtual bool openWithDesktop(const QString &path);
    void showMessage(const QString &text);
    QString tempFolder;

private:
    void connectSidePanel();
    void connectGallery();
    void connectFlagsAndSummary();
    void followUpFlagFinger(const QString &text);
    // Says why nothing is written and returns true while the database is open read-only.
    bool refusedReadOnly();
    // The text entries of a picture of the current finger: its file in the picture folder,
    // else its stored copy; none for videos, sounds and texts.
    QHash<QString, QString> pictureEntries(const QString &name);
    void removeCountsOf(const QString &name, const QHash<QString, QString> &entries);
    void showRenamedFileMessage();
    void afterStore();
    bool selectMediaOrText(const QString &path);
    // Puts a picture into the report with its stored text or, lacking one, its facts;
    // false, after saying why, for a picture this program did not save.
    bool addToReport(const QPixmap &picture, const QByteArray &storedText, const QString &fileName,
                     const QString &finger, int flag);
    void fillExaminationList();
    // The gallery's examination choice: only a text that is a row of the list counts.
    void galleryExaminationChosen(const QString &text);
    // Shows which examination a file of Show All Images belongs to, without opening it.
    void markExaminationRow(const QString &examination);
    void selectNewestExamination();
    // The row of that examination (row 0 when it is not listed) becomes current and is opened.
    void selectExamination(const QString &examination);
    void selectRow(int row);
    void lockTimeout();
    QString lockedMinute() const;

    DEZDataController *data = nullptr;
    std::unique_ptr<ImageGallery> gallery;
    NVCGUI *panel = nullptr;
    DEZDocument *summary = nullptr;
    ImageCommentsWidget *imageProperties = nullptr;
    ManageDEZDatabases *manager = nullptr;
    QWidget *notes = nullptr;
    QTimer *lockTimer = nullptr;
    bool newExaminationLocked = false;
    QString newExaminationMinute;
    QStringList addedExaminations;
    std::function<QDateTime()> clock;
    QString currentFinger; // the finger chosen last through setFingerFolder
    int hoverMissCount = 0;
};
