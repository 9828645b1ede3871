#pragma once

#include "Gallery/PicturesWidget.h"

class QAction;

// The picture strip of the capillaroscopy side panel: the files of the current examination
// and finger, pictures first. While the shown examination is signed, its files can be
// neither changed nor deleted; while its database is open read-only, the menu's commands
// that change the database are off and say why. Comment files go to the examination
// controller.
class DEZPicturesWidget : public PicturesWidget
{
    Q_OBJECT

public:
    DEZPicturesWidget();
    ~DEZPicturesWidget() override;

    void setSigned(bool isSigned);
    bool isSigned() const { return examinationSigned; }
    // Why nothing may change (the database is open read-only); empty when it may.
    void setReadOnlyReason(const QString &reason) { readOnlyReason = reason; }
    QAction *addCountingAction() const { return addCounting; }
    QAction *exportFilesAction() const { return exportAction; }

    void loadThumbnails(const QMap<QString, QImage> &thumbnails) override;
    void addToRightClickMenu(QMenu *menu, bool hasInfoFile, bool isMediaFile, bool isPicture,
                             bool hasObjects) override;
    void openTXTFile(QString path) override;
    void deleteSelectedFiles() override;

signals:
    void openTxtFile(QString path, bool isComment);
    void clickedOnAddSummaryData();
    void exportFile(QString source, QString destination);

public slots:
    void exportFiles();

protected:
    // The export's target folder; empty when the user cancels.
    virtual QString chooseExportFolder(const QString &startFolder);

private:
    bool examinationSigned = false;
    QString readOnlyReason;
    QAction *addCounting = nullptr;
    QAction *exportAction = nullptr;
};
