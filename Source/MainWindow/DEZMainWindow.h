#pragma once

#include "App/ShutterSound.h"
#include "App/VeridanCopyWidget.h"
#include "MainWindow/VeridanMainWindow.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class QDateTime;
class DEZCaseGUI;
class DEZDatabase;
class DEZFingerWidgets;
class DEZManipulator;
class VeridanCopyWidget;
class ReportAttributes;
class ExaminationController;
class VeridanSceneHandler;

// The capillaroscopy layer of the main window: it starts the module (database, Patient
// Manager, examination controller and capillaroscopy preferences), opens patient cases in
// the examination page, rebuilds the module when the database or its folder changes, and
// closes it.
class DEZMainWindow : public VeridanMainWindow
{
    // The window has one meta-object, the shell's; the layers' texts share its
    // translation context, and lupdate files them under it too.
    Q_DECLARE_TR_FUNCTIONS(VeridanMainWindow)

public:
    explicit DEZMainWindow(QWidget *parent = nullptr);
    ~DEZMainWindow() override;

    void setCurrentModule(const QString &module) override;
    void resultImageStacking(const QImage &image) override;
    void saveImageClicked() override;
    void captureImageClicked() override;
    void saveOverlayImage(const QImage &image) override;
    void saveOverlayImageAs(const QImage &image, const QString &extension) override;
    void disableDEZ() override;
    void checkDatabase() override;
    void writeFileToDatabase(const QString &fileName, const QString &imagePath, bool updateSummary) override;
    bool writeFileToDatabase(const QString &fileName, const QByteArray &data) override;
    bool deleteFileDatabase(const QString &fileName) override;
    void renameFileDatabase(const QString &oldName, const QString &newName) override;
    bool backupDatabase(const QString &path, bool onlyWhenDue) override;
    bool silentDatabaseBackup(const QString &path) override;
    bool saveImageWithMeasurements(const QString &path, const QString &format, bool replace) override;
    bool saveImageWithoutMeasurements(const QString &path, bool replace) override;
    void showExaminationLayout(int caseId) override;
    void callCapiInititialisation() override;
    void reinitialiseSettings() override;
    void changeFinger(const QString &finger) override;
    void exportMeasurementsTable() override;
    void updateAllDatabases() override;
    void changeCapillaryDatabase(const QString &database) override;
    void flagHovered(int flag, const QString &finger) override;
    void disableFingerFlags(const QString &finger) override;
    void flagLabels() override;
    void moveCapiFinger(int step, bool forward) override;
    void updateDatabase() override;
    void closeCapiDatabase() override;
    void notesButtonClicked() override;
    void selectfinger() override;
    void fingerRightShortcutFunc() override;
    void fingerLeftShortcutFunc() override;
    void initCapilaryModule() override;
    void refreshCapilaryModule() override;
    void openCapiModule(int mode) override;
    void addCaseForDatabase() override;
    void openDatabaseManager() override;
    QWidget *examinationGallery() const override;
    // The current database's folder while the module runs.
    QString liveMeasurementsFolder() const override;
    void moduleClosed() override;
    void deleteACase(int caseId) override;
    void newCaseClicked() override;
    void caseManagerFunc() override;
    void closingDatabaseWidget() override;
    void copiedDatabase() override;
    void refreshFolder() override;
    void applyCapillaroscopySettings(const QList<bool> &settings) override;
    void countToggled(bool checked) override;
    void saveAudio(const QString &fileName, const QByteArray &data) override;
    void saveVideoAs(const QString &iconName) override;
    void saveAudioAs(const QString &iconName) override;
    void recordingDone(const QString &tempPath, const QString &fileName) override;
    // With the capillaroscopy module in front, its own help.
    void veridanHelpClicked() override;

    // ---- Module start, refresh and close (DEZMainWindow.cpp) -------------------------------
public:
    // Builds the module; nothing while a case is open.
    void initializeCapillary();
    // The current database's name; "VeridanData" (then stored) when none is set.
    QString getCurrentDatabase();
    DEZDatabase *capillaroscopyDatabase() const { return capiDatabase.get(); }
    DEZCaseGUI *patientManager() const { return caseManager.get(); }
    DEZManipulator *examinationModule() const { return capiModule.get(); }
    VeridanCopyWidget *databaseCopyPanel() const { return copyWidget.get(); }

protected:
    std::unique_ptr<VeridanCopyWidget> copyWidget;
    std::unique_ptr<DEZDatabase> capiDatabase;
    std::unique_ptr<DEZCaseGUI> caseManager;
    std::unique_ptr<DEZManipulator> capiModule;
    // Folder of the current database as stored (ends with "/").
    QString databaseDirectory;
    // The patient that a rebuild opens again, by case id (-1: none); the model of the old
    // Patient Manager is gone by then, so its index could not be used.
    int selectedPatientCase = -1;

private:
    // Starts the module when it is not running; true when it runs.
    bool ensureModuleStarted();
    void askFirstDatabase();
    void checkDatabaseFolder(const QString &name);
    void storeDatabaseFolder(const QString &name, const QString &folder);
    void writeDefaultTitles();
    void migrateOverlayColour();
    void selectPredefined200x();
    void updateVideoForModule();
    void buildPatientManager();
    void dropExaminationModule();
    void buildExaminationModule();
    void connectCaseSignals();
    void disconnectCaseSignals();
    void buildCapillaroscopyPreferences();
    // The copy panel offering today's copy of the database at path (DEZMainWindowBackups.cpp).
    void offerCopy(const QString &path, const QString &text, bool bringBack);
    // After the panel's copy or close: the key notice beside a copy made, or the backup
    // folder made for the offer removed again when nothing was copied into it.
    void settleOfferedCopy();
    QString offeredCopyOf;
    bool offeredFolderWasThere = true;
    // PreferencesButton and ContrastButton beside the examination panel, side menu hidden.
    void showModuleToolButtons();
    // ---- end of module start, refresh and close --------------------------------------------

    // ---- Saving with measurements (DEZMainWindowSavers.cpp) ----------------------------
public:
    // Paints the scene on display with its items and overlays into picture, over black,
    // and a shown graticule picture unscaled at the top-left corner.
    void renderSceneToImage(QImage &picture);

protected:
    // Why nothing may be written to the open case's database (it is open read-only); empty
    // while writes are allowed or no case is open.
    QString examinationReadOnlyReason() const;
    // The digital graticule picture ("Graticule/path") is shown over the image.
    bool graticuleShown = false;

private:
    QRectF pictureViewRect() const;
    QSize pictureOnDisplaySize() const;
    // What the header keys record of a picture of size.
    PictureMetadataBlock::Header pictureHeader(const QSize &size) const;
    bool examinationSigned() const;
    // Folder (ending with "/") and name without extension of a new "_measured" picture;
    // either is empty when there is nowhere to write.
    void measuredPictureLocation(const QDateTime &now, QString &folder, QString &name) const;
    bool handedPictureLocation(const QDateTime &now, QString &folder, QString &name);
    void setSaverOptions(QImageWriter &writer) const;
    // A write that failed is shown where "Image Saved!" would be.
    void showSaveFailure();
    // Shutter sound, focus-stacking hand-over, saveFlag and "Image Saved!" of a written file.
    void measuredPictureWritten(const QString &folder, const QString &fileName);
    // ---- end of saving with measurements ---------------------------------------------------

    // ---- Picture capture (DEZMainWindowCapture.cpp) -----------------------------------------
public:
    using CaptureClock = std::function<QDateTime()>;
    // Where a snapshot takes its date and time from (once per snapshot); the local clock by default.
    void setCaptureClock(CaptureClock clock);
    // Replaces the shutter sound (tests count plays); the default plays the embedded sound.
    void setShutterSound(std::unique_ptr<ShutterSound> sound);
    // The examination of the open patient case; not owned, null when none.
    void setExaminationController(ExaminationController *controller);
    // The finger capture box of the examination layout; made with the first layout.
    DEZFingerWidgets *examinationFingerBox() const { return fingerBox; }
    CameraCaptureBox *examinationCaptureBox() const override;

protected:
    // The shutter sound in use; the embedded sound unless one was set.
    ShutterSound &shutter();
    // The warning about an uncalibrated camera; the measurement layer gives it.
    virtual void checkUncalibratedCamera() {}
    void refreshExaminationPictures() override;
    // Writes picture with writer; the one place a snapshot reaches the disk.
    virtual bool writeSnapshotPicture(QImageWriter &writer, const QImage &picture);
    // After a written file only: its old thumbnail goes, and in an open case the file is
    // registered (its old record first when replace is set).
    void registerWrittenPicture(const QString &file, bool replace, bool updateSummary);
    // The measurement scene's picture (its processed copy while contrast processing is on).
    QImage stillPicture() const;
    // The scene on display: the measurement scene for a still picture, else the live scene.
    VeridanSceneHandler *captureScene() const;
    // The work folder (ends with "/").
    QString workFolder() const;

    ExaminationController *capiController = nullptr;
    DEZFingerWidgets *fingerBox = nullptr; // child of the window
    // Set while the examination capture layout is in place; closing the case clears it.
    bool examinationLayoutShown = false;

private:
    void showCaptureMessage(const QString &text);
    void connectFingerBox();
    // The time a picture taken now is named after: the set clock's, else the system's.
    QDateTime captureTime() const;

    CaptureClock captureClock;
    std::unique_ptr<ShutterSound> shutterSound;
    // ---- end of picture capture -------------------------------------------------------------

    // ---- Finger navigation and follow-up flags (DEZMainWindowFingers.cpp) -------------------
private:
    // "Are you sure you want to unfollow?"; true on Yes.
    bool confirmUnfollow();
    // ---- end of finger navigation -----------------------------------------------------------

    // ---- Measurement report (DEZMainWindowReport.cpp) ---------------------------------------
public:
    void simpleReport() override;
    // The report opened last; null before the first "Create Report".
    ReportAttributes *measurementReportWindow() const { return measurementReport.get(); }

protected:
    bool reportWindowShown() const override;
    void addReportImage(const QString &path, const QString &text) override;

private:
    std::unique_ptr<ReportAttributes> measurementReport;
    // ---- end of measurement report ----------------------------------------------------------

    // ---- Saving recordings and sound (DEZMainWindow.cpp) -------------------------------------
protected:
    // Where a sound recording goes when the work folder refused it; empty when cancelled.
    virtual QString chooseSoundFile(const QString &name);
    // The copy panel of recordings and sounds, made at its first use (a window of its own).
    VeridanCopyWidget &copyPanel();

private:
    QString databaseVideosFolder() const;
    // The folder of the strip's files: the examination's while a case is open, else the work folder.
    QString stripFileFolder() const;
    void reapplyMouseMode();

    std::unique_ptr<VeridanCopyWidget> fileCopyPanel;
    // ---- end of saving recordings and sound --------------------------------------------------
};
