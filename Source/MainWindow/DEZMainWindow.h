#pragma once

#include "MainWindow/VeridanMainWindow.h"

// The capillaroscopy layer of the main window. Its operations do nothing until the
// capillaroscopy module is built; only the current module is kept already.
class DEZMainWindow : public VeridanMainWindow
{
public:
    explicit DEZMainWindow(QWidget *parent = nullptr);

    void setCurrentModule(const QString &module) override;
    void resultImageStacking(const QImage &image) override;
    void saveImageClicked() override;
    void captureImageClicked() override;
    void saveOverlayImage(const QImage &image) override;
    void disableDEZ() override;
    void checkDatabase() override;
    void writeFileToDatabase(const QString &fileName, const QString &imagePath, bool updateSummary) override;
    void writeFileToDatabase(const QString &fileName, const QByteArray &data) override;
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
};
