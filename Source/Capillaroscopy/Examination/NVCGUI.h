#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class AudioBackend;
class AudioInput;
class DEZPicturesWidget;
class DEZRecord;
class ImageCommentsWidget;
class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;
class ZaruzaveButtons;

// The capillaroscopy side panel, 330 px wide: the database bar, the patient header, the
// examinations box, the tools row and the picture strip of the current finger. It relays
// the user's actions as its own signals and records sound from a microphone. The examination
// controller moves the main layout onto its own widget and reaches the controls directly.
class NVCGUI : public QWidget
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 330;

    NVCGUI(const QString &temporaryFolder, QWidget *parent = nullptr);
    ~NVCGUI() override;

    // Uncheck Show All Images and show the examination list again.
    void resetShowAllImages();
    void leaveShowAllImages();
    // The sound system the recorder is built on; null takes the machine's.
    void setAudioBackendFactory(std::function<std::unique_ptr<AudioBackend>()> factory);
    AudioInput *recorder() const { return audioRecorder; }
    // While reason is not empty (the database is open read-only) the commands that write to
    // the database are off with reason as their tool tip; empty restores them.
    void setReadOnlyReason(const QString &reason);

    // The controls, built by the panel and reached by the controller.
    QVBoxLayout *mainLayout = nullptr;
    QFrame *databaseBar = nullptr;
    QFrame *patientHeader = nullptr;
    QFrame *examinationsBox = nullptr;
    QFrame *toolsRow = nullptr;
    DEZPicturesWidget *picturesWidget = nullptr;
    ZaruzaveButtons *newButton = nullptr;
    ZaruzaveButtons *dataButton = nullptr;
    ZaruzaveButtons *reportButton = nullptr;
    ZaruzaveButtons *notesButton = nullptr;
    ZaruzaveButtons *showAllImagesButton = nullptr;
    ZaruzaveButtons *showGalleryButton = nullptr;
    ZaruzaveButtons *recordAudioButton = nullptr;
    ZaruzaveButtons *exportPatientButton = nullptr;
    ZaruzaveButtons *newPatientButton = nullptr;
    ZaruzaveButtons *patientManagerButton = nullptr;
    ZaruzaveButtons *backupButton = nullptr;
    ZaruzaveButtons *databaseManagerButton = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *birthDateLabel = nullptr;
    QLabel *patientIdLabel = nullptr;
    QLabel *titleLabel = nullptr;
    QListWidget *examinationsList = nullptr;
    DEZRecord *historyPopup = nullptr;
    ImageCommentsWidget *commentsPopup = nullptr;
    // The nailfold position "A" to "D"; kept for the controller.
    QString currentPosition;

signals:
    void createReportTriggered();
    void exportCaseTriggered();
    void newExaminationTriggered();
    void selectedExaminationIndex(int row);
    void saveAudioFile(QString fileName, QByteArray data);
    void txtFileChanged(QString fileName, QString text);
    void destroySignal();
    void picFolderItemClicked(QListWidgetItem *item);
    void databasebuttonpressed();
    void databaseplusbuttonpressed();
    void databaseupdatebuttonpressed();
    void followupMenu(QAction *action);
    void deleteExaminationClicked();
    void setFingerFolder(QString finger);
    void showSummary();
    void saveNote(QStringList texts, QList<bool> signedMarks);
    void iconDoubleClicked(QListWidgetItem *item);
    void imageClicked(QString fileName, QString examination);
    void showAllImagesFunc(bool show);

public slots:
    void showAudioR(bool show);
    void setfocusListWidget();
    void updateListWidget();
    void showAllImagesTriggered();
    void databasebuttonclicked();
    void databaseplusbuttonclicked();
    void databaseupdatebuttonclicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPictureStrip();
    void buildExaminationsBox();
    void buildPatientHeader();
    void buildToolsRow();
    void buildDatabaseBar();
    void connectControls();
    void selectFirstRow();
    void recordingFinished(const QString &fileName, const QByteArray &data);
    void returnToIdle();

    QString temporaryFolder;
    AudioInput *audioRecorder = nullptr;
    std::function<std::unique_ptr<AudioBackend>()> audioBackendFactory;
};
