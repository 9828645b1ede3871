// The work-folder tree's commands: choosing the work folder, narrowing and widening the
// tree, and creating, renaming and deleting folders.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CustomDialog.h"
#include "App/VeridanCustom.h"
#include "App/VeridanGridDialog.h"
#include "App/VeridanMessageBox.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

// Joins a folder and a name with one "/".
QString childPath(const QString &parent, const QString &name)
{
    if (parent.endsWith(QLatin1Char('/')))
        return parent + name;
    return parent + QLatin1Char('/') + name;
}

} // namespace

void VeridanMainWindow::rebuildFolderTree()
{
    QFileSystemModel *previous = folderModel;
    folderModel = new QFileSystemModel(this);
    folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel->setRootPath(QString());
    folderTree->setModel(folderModel);
    delete previous;
    rootIndex = QPersistentModelIndex();
    for (int column = 1; column < folderModel->columnCount(); ++column)
        folderTree->hideColumn(column);
    folderTree->setDragEnabled(true);
    // The view's own actions (added by the second start-up stage) form its context menu.
    folderTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    folderTree->show();

    // The model lists folders as it reads them: siblings of the root shown alone that
    // arrive later are hidden as well.
    connect(folderModel, &QFileSystemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!rootIndex.isValid() || parent != rootIndex.parent())
                    return;
                for (int row = first; row <= last; ++row)
                    folderTree->setRowHidden(row, parent, row != rootIndex.row());
            });
    // The model reads the folders on the way down to the work folder one by one and sorts
    // them as they come, which moves the work folder down: it is scrolled into view again
    // after each change above it, until the user scrolls the tree.
    struct Reveal
    {
        bool active = true;
        bool pending = false;
    };
    const auto reveal = std::make_shared<Reveal>();
    const auto revealLater = [this, reveal] {
        if (!reveal->active || reveal->pending)
            return;
        reveal->pending = true;
        QTimer::singleShot(0, folderModel, [this, reveal] {
            reveal->pending = false;
            const QModelIndex current = folderTree->currentIndex();
            if (!reveal->active || !current.isValid())
                return;
            folderTree->scrollTo(current, QAbstractItemView::PositionAtTop);
            // A deep folder is indented past a narrow tree: its name is brought in as well.
            const QRect shown = folderTree->visualRect(current);
            if (shown.left() < 0 || shown.left() + folderTree->indentation() > folderTree->viewport()->width()) {
                QScrollBar *across = folderTree->horizontalScrollBar();
                across->setValue(across->value() + shown.left() - folderTree->indentation());
            }
        });
    };
    const auto aboveCurrent = [this](const QString &path) {
        const QModelIndex current = folderTree->currentIndex();
        if (!current.isValid())
            return false;
        const QString selected = QDir::cleanPath(folderModel->filePath(current));
        QString ancestor = QDir::cleanPath(path);
        if (!ancestor.endsWith(QLatin1Char('/')))
            ancestor += QLatin1Char('/');
        return selected.startsWith(ancestor);
    };
    connect(folderModel, &QFileSystemModel::directoryLoaded, folderModel,
            [aboveCurrent, revealLater](const QString &loaded) {
                if (aboveCurrent(loaded))
                    revealLater();
            });
    connect(folderModel, &QFileSystemModel::rowsInserted, folderModel,
            [this, aboveCurrent, revealLater](const QModelIndex &parent) {
                if (aboveCurrent(folderModel->filePath(parent)))
                    revealLater();
            });
    connect(folderModel, &QFileSystemModel::layoutChanged, folderModel, revealLater);
    connect(folderTree->verticalScrollBar(), &QScrollBar::actionTriggered, folderModel,
            [reveal] { reveal->active = false; });
}

QString VeridanMainWindow::selectedTreeFolder() const
{
    if (!folderTree || !folderModel || !folderTree->currentIndex().isValid())
        return QString();
    return folderModel->filePath(folderTree->currentIndex());
}

void VeridanMainWindow::setDirectoryRoot()
{
    qDebug() << "VeridanMainWindow::setDirectoryRoot";
    setRootOnly(folderTree->currentIndex());
}

void VeridanMainWindow::setHomeDirectoryRoot()
{
    qDebug() << "VeridanMainWindow::setHomeDirectoryRoot";
    folderTree->reset();
    rebuildFolderTree();
    setRootOnly(folderTree->currentIndex());
    setSourcePath(QDir::cleanPath(sourceFolder));
}

QString VeridanMainWindow::chooseWorkFolder(const QString &caption, const QString &folder)
{
    return CustomDialog::getExistingDirectory(this, caption, folder);
}

void VeridanMainWindow::selectFolderClicked()
{
    qDebug() << "VeridanMainWindow::selectFolderClicked";
    const QString chosen = chooseWorkFolder(tr("Select Folder"), VeridanCustom::getFolderLocation());
    if (chosen.isEmpty())
        return;
    setHomeDirectoryRoot();
    setSourcePath(chosen);
    VeridanCustom::setFolderLocation(chosen);
}

void VeridanMainWindow::newFolder()
{
    qDebug() << "VeridanMainWindow::newFolder";
    bool ok = false;
    const QString name = VeridanGridDialog::getText(tr("Create Folder"), tr("Directory name"), tr("New Folder"), &ok);
    if (!ok || name.isEmpty() || sourceFolder == QLatin1String("/"))
        return;
    if (!FolderOperations::isPlainFolderName(name)) {
        showWindowMessage(tr("A folder name cannot contain \"/\" or be \".\" or \"..\"."));
        return;
    }
    const QString parent = selectedTreeFolder();
    if (parent.isEmpty())
        return;
    // A failed creation is not reported: the new folder is then not found below.
    QDir(parent).mkdir(name);
    const QString created = childPath(parent, name);
    refreshFolderTree();
    setSourcePath(created);
}

void VeridanMainWindow::renameFolder()
{
    qDebug() << "VeridanMainWindow::renameFolder";
    const QString folder = selectedTreeFolder();
    if (folder.isEmpty())
        return;
    bool ok = false;
    const QString name = VeridanGridDialog::getText(tr("Rename Folder"), tr("Directory name"),
                                                    QFileInfo(folder).fileName(), &ok);
    if (!ok)
        return;
    if (!FolderOperations::isPlainFolderName(name)) {
        showWindowMessage(tr("A folder name cannot contain \"/\" or be \".\" or \"..\"."));
        return;
    }
    // An empty name names the parent folder itself, which exists.
    const QString target = folder.left(folder.lastIndexOf(QLatin1Char('/')) + 1) + name;
    if (QFileInfo(target).isDir())
        showWindowMessage(QLatin1Char('\'') + name + tr("' already exists. Choose a different folder name"));
    else if (!QDir().rename(folder, target))
        showWindowMessage(tr("Could not rename the folder."));
    refreshFolderTree();
    sourceFolder = target;
    setSourcePath(target.size() > 1 ? QDir::cleanPath(target) : target);
}

void VeridanMainWindow::deleteFolder()
{
    qDebug() << "VeridanMainWindow::deleteFolder";
    const QString folder = selectedTreeFolder();
    if (folder.isEmpty())
        return;
    const QString parent = QFileInfo(folder).absolutePath();
    if (FolderOperations::holdsUsersData(folder)) {
        showWindowMessage(tr("Could not remove the specified folder!"));
        return;
    }
    const QString question = tr("Are you sure you want to remove the folder '") + QFileInfo(folder).fileName()
                             + tr("' and all its contents?");
    if (!confirmDestructive(tr("Remove directory"), question))
        return;
    if (deleteDir(QDir(folder))) {
        showWindowMessage(tr("Could not remove the specified folder!"));
        return;
    }
    refreshFolderTree();
    sourceFolder = parent;
    setSourcePath(parent);
}

bool VeridanMainWindow::deleteDir(const QDir &dir)
{
    qDebug() << "VeridanMainWindow::deleteDir";
    return folderOperations.removeTree(dir.absolutePath());
}

bool VeridanMainWindow::copyDir(const QDir &destination, const QDir &source)
{
    qDebug() << "VeridanMainWindow::copyDir";
    return folderOperations.copyTree(destination.absolutePath(), source.absolutePath());
}

void VeridanMainWindow::refreshFolderTree()
{
    // The new model replaces the old one; a root shown alone stays the root.
    const QString root = rootIndex.isValid() ? folderModel->filePath(rootIndex) : QString();
    rebuildFolderTree();
    if (!root.isEmpty())
        setRootOnly(folderModel->index(root));
}

bool VeridanMainWindow::confirmDestructive(const QString &title, const QString &text)
{
    // Without a parent: the box's stay-on-top flags would make it a child of the window.
    VeridanMessageBox box;
    box.setDestructive(true);
    box.setIcon(QMessageBox::Warning);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    box.setTitleAndText(title, text);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}
