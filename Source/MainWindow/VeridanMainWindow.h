#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QFileSystemModel;
class QTreeView;

// The shell of the main window: the first of four layers. Each lower layer adds one
// area of work and implements the virtual slots declared above it.
class VeridanMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit VeridanMainWindow(QWidget *parent = nullptr);
    ~VeridanMainWindow() override;

    // Stored window state, read before the second start-up stage.
    void readSettings();
    // Second start-up stage; the result is not used by start-up.
    bool initializeVeridanSoftware();
    // Builds the work-folder tree from the stored root folder.
    void generateSourcePath();

    QString getCurrentModule() const { return currentModule; }

public slots:
    // Ends the event loop with the restart exit code 10.
    void restartProgram();
    virtual void terminateCamera() = 0;

protected:
    void closeEvent(QCloseEvent *event) override;

    QString currentModule;
    QString deviceName;
    QString sourceFolder;

    QAction *actionRestart = nullptr;
    QFileSystemModel *folderModel = nullptr;
    QTreeView *folderTree = nullptr;
};
