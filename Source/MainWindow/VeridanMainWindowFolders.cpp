/*
 * Keeps the tree's selection, sourceFolder, the thumbnails, the stored setting and the watched
 * directory on one work folder. setSourcePath selects a path in the tree and then runs
 * getSourcePath, which reads the selection back and passes it on to the others. setRootOnly
 * narrows the tree to one folder, with rootIndex recording which.
 */
#include "MainWindow/VeridanMainWindow.h"

#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/SnapshotNaming.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QDebug>
#include <QFileSystemModel>
#include <QTreeView>

void VeridanMainWindow::getSourcePath()
{
    qDebug() << "VeridanMainWindow::getSourcePath";
    // No selection would make the file system's root the work folder.
    const QModelIndex current = folderTree && folderModel ? folderTree->currentIndex() : QModelIndex();
    // Leaving here keeps sourceFolder and the watched directory as the caller set them.
    if (destroying || capillaroscopyOpen || !current.isValid()) {
        qDebug() << "VeridanMainWindow::getSourcePath" << "end";
        return;
    }
    sourceFolder = SnapshotNaming::folderWithSeparator(folderModel->filePath(current));
    // Saves into this folder that an earlier run did not finish left hidden temporary files.
    SafeFileWriter::removeStaleTemporariesIn(sourceFolder);
    if (pictureStrip)
        pictureStrip->getThumbnails(sourceFolder);
    folderTree->scrollTo(current, QAbstractItemView::PositionAtTop);
    VeridanCustom::setSettingValue(QStringLiteral("VeridanMainWindow"), QStringLiteral("folder"), sourceFolder);
    folderTree->setToolTip(sourceFolder);
    watchOnly(sourceFolder);
    qDebug() << "VeridanMainWindow::getSourcePath" << "end";
}

void VeridanMainWindow::setSourcePath(const QString &path)
{
    qDebug() << "VeridanMainWindow::setSourcePath" << path;
    // An empty path or one the model cannot find changes nothing; newFolder counts on this when
    // the folder was not created.
    const QModelIndex index = folderModel && !path.isEmpty() ? folderModel->index(path) : QModelIndex();
    if (!index.isValid())
        return;
    qDebug() << "VeridanMainWindow::setSourcePath" << "VALID";
    folderTree->setCurrentIndex(index);
    // Set and watched here too, because getSourcePath returns early while capillaroscopyOpen is
    // set.
    sourceFolder = path;
    watchOnly(path);
    getSourcePath();
}

void VeridanMainWindow::setRootOnly(const QModelIndex &index)
{
    qDebug() << "VeridanMainWindow::setRootOnly";
    if (!folderTree || !folderModel)
        return;
    QModelIndex root = folderTree->currentIndex();
    // The old root's siblings are shown again while rootIndex still names them.
    if (rootIndex.isValid()) {
        const QModelIndex shownParent = rootIndex.parent();
        for (int row = 0; row < folderModel->rowCount(shownParent); ++row)
            folderTree->setRowHidden(row, shownParent, false);
    }
    if (index.isValid())
        root = index;
    rootIndex = root;
    if (root.isValid()) {
        const QModelIndex parent = root.parent();
        // The view starts at the parent, so that the folder itself stays visible as a row.
        folderTree->setRootIndex(parent);
        for (int row = 0; row < folderModel->rowCount(parent); ++row)
            folderTree->setRowHidden(row, parent, row != root.row());
    }
    qDebug() << "VeridanMainWindow::setRootOnly" << "END";
}

void VeridanMainWindow::watchOnly(const QString &folder)
{
    // Qt warns about removing an empty list of paths.
    const QStringList watched = folderWatcher.directories();
    if (!watched.isEmpty())
        folderWatcher.removePaths(watched);
    folderWatcher.addPath(folder);
}
