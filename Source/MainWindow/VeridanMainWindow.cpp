#include "MainWindow/VeridanMainWindow.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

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
{
    setWindowTitle(QStringLiteral("VERIDAN "));

    QMenu *fileMenu = menuBar()->addMenu(tr("File"));
    actionRestart = fileMenu->addAction(tr("Restart"));
    actionRestart->setObjectName(QStringLiteral("actionRestart"));
    connect(actionRestart, &QAction::triggered, this, &VeridanMainWindow::restartProgram);

    auto *folderDock = new QDockWidget(tr("Work Folder"), this);
    folderDock->setObjectName(QStringLiteral("folderDock"));
    folderTree = new QTreeView(folderDock);
    folderTree->setObjectName(QStringLiteral("treeView"));
    folderDock->setWidget(folderTree);
    addDockWidget(Qt::LeftDockWidgetArea, folderDock);
    setCentralWidget(new QWidget(this));
    createStateWidgets();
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
