#include "MainWindow/VeridanMainWindow.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/CameraCaptureBox.h"
#include "MainWindow/FullVersionMenu.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QMenuBar>
#include <QSettings>
#include <QTreeView>

VeridanMainWindow::VeridanMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , currentModule(QStringLiteral("Veridan"))
    , ui(std::make_unique<Ui_MainWindowCameraControls>())
{
    ui->setupUi(this);

    // Stays in the File menu until the language command restarts the program.
    actionRestart = new QAction(tr("Restart"), this);
    actionRestart->setObjectName(QStringLiteral("actionRestart"));
    ui->menuFile->insertAction(ui->actionClose, actionRestart);
    connect(actionRestart, &QAction::triggered, this, &VeridanMainWindow::restartProgram);

    folderTree = ui->folderView;
    createToolPanels();
    createStateWidgets();
    updateMeasurementToolButton();
}

VeridanMainWindow::~VeridanMainWindow() = default;

bool VeridanMainWindow::initializeVeridanSoftware()
{
    restoreSavedGeometry();
    applyTableColumnWidths();
    return true;
}

void VeridanMainWindow::generateSourcePath()
{
    folderModel = new QFileSystemModel(this);
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel->setRootPath(QString());
    folderTree->setModel(folderModel);
    for (int column = 1; column < folderModel->columnCount(); ++column)
        folderTree->hideColumn(column);
    folderTree->setDragEnabled(true);
    folderTree->setContextMenuPolicy(Qt::CustomContextMenu);

    const QString root = readSettingValue(QStringLiteral("VeridanMainWindow"), QStringLiteral("root"));
    if (!root.isEmpty())
        folderTree->setCurrentIndex(folderModel->index(root));
    if (!sourceFolder.isEmpty())
        folderTree->setCurrentIndex(folderModel->index(sourceFolder));
}

void VeridanMainWindow::restartProgram()
{
    saveProgState();
    QCoreApplication::exit(10);
}

void VeridanMainWindow::closeEvent(QCloseEvent *event)
{
    Logger::getInstance().Log("CLOSE EVENT TRIGGERED!", "VeridanMainWindow::closeEvent", __LINE__);
    saveProgState();
    event->accept();
}
