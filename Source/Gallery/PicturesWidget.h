#pragma once

#include <QImage>
#include <QList>
#include <QListWidget>
#include <QMap>

#include <memory>

class FileOpener;
class FocusStackingWidget;
class ImageCommentsWidget;
class QAction;
class QFile;
class QMenu;
class VeridanPicturesLoader;

// The picture strip: every file of the work folder as an icon, pictures first. A click
// shows a picture, copies it to the clipboard and feeds a hosted focus-stacking panel;
// a double click opens other files with the desktop's application. Thumbnails come
// from a loader thread of the strip's own.
class PicturesWidget : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int clipboardMaxWidth = 1920;

    explicit PicturesWidget(bool reverseNameOrder = false);
    ~PicturesWidget() override;

    void getThumbnails(const QString &folder);
    QString getFolderPath() const { return folder; }
    QString getFileName() const;
    void removeThumbnail(const QString &path);
    void loadNextImage();
    void loadPreviousImage();
    void initFocusStacking();
    void removeFocusStacking();
    bool isFocusStackingActive() const { return focusStackingActive; }
    void addFocusStackingImage(const QString &folder, const QString &name);
    bool isExportFilesEnabled() const;
    void addImageToClipBoard(const QString &path);
    bool hasObjectsRow(const QString &path);

    // The menu a right click opens; item null is a click on empty space.
    std::unique_ptr<QMenu> createContextMenu(QListWidgetItem *item);
    // Replaces the desktop opener (not owned); null restores the desktop's.
    void setFileOpener(FileOpener *opener);
    VeridanPicturesLoader *thumbnailLoader() const { return loader; }
    FocusStackingWidget *focusStackingPanel() const { return focusStacking; }
    // The listing's picture test: case-sensitive, anywhere in the name.
    static bool namesPicture(const QString &name);
    // Whether the "Icons Sorted" preference lists the latest names first (the default).
    static bool iconsNewestFirst();
    // The clipboard's copy of a picture: at most 1920 wide, aspect kept.
    static QImage clipboardImage(const QString &path);

    virtual void loadThumbnails(const QMap<QString, QImage> &thumbnails);
    virtual void addToRightClickMenu(QMenu *menu, bool hasInfoFile, bool isMediaFile,
                                     bool isPicture, bool hasObjects);
    virtual void openTXTFile(QString path);
    virtual void deleteSelectedFiles();
    // Removes the file of the folder without asking (the capillaroscopy module's deletions).
    void deleteImageFile(const QString &name);
    // A name that stays in its folder: not empty, not "." or "..", no "/" or "\".
    static bool isPlainFileName(const QString &name);
    // The rename prompt's name completed with the old name's extension when it lacks one.
    static QString completedName(const QString &oldName, const QString &typed);

signals:
    void resultFocusStackedImage(QImage &image);
    void saveAsImageClicked();
    void saveVideoAs(QString name);
    void saveAudioAs(QString name);
    void setLoading(int percent);
    void deleteFile(QString name);
    void renameFile(QString oldName, QString newName);
    void selectImage(QString path);

public slots:
    void sendEmail();
    void showThumbnails();
    void thumbnailChanged(QListWidgetItem *item);
    void openTextFile();
    void openVideoFilesOrExcel(QListWidgetItem *item);
    void savePictureCopy();
    void deletePicture();
    void copyPicture();
    void cutPicture();
    void pastePicture();
    void renamePicture();
    void changeImageTextInfo(QString path, QString comment);
    void changeIcon(QListWidgetItem *item);
    void sendImageToExcel();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    void saveCopyFiles(bool cut);
    void pasteFiles();
    QString pasteTarget(const QString &source) const;
    bool renameOnDisk(const QString &oldName, const QString &newName);
    static QString nameWithExtension(const QString &oldName, const QString &newName);
    void showRenameFailure();
    bool confirmDeletion();
    void showError(const QString &title, const QString &text);

    FocusStackingWidget *focusStacking = nullptr;
    QAction *saveCopyAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *infoFileAction = nullptr;
    QAction *renameAction = nullptr;
    QAction *emailAction = nullptr;
    QAction *excelAction = nullptr;
    QString previousName;
    QString folder;
    bool focusStackingActive = false;
    VeridanPicturesLoader *loader = nullptr;
    bool reverseNameOrder = false;
    bool pasteAvailable = false;
    bool cutPending = false;
    QList<QFile *> copiedFiles;
    QListWidgetItem *shownItem = nullptr;
    ImageCommentsWidget *propertiesPopup = nullptr; // no parent: deleted by the strip
    QString renamedTo; // the file's new name once thumbnailChanged renamed it

private:
    void createActions();
    QAction *createAction(const char *caption, void (PicturesWidget::*slot)(), QObject *parent);
    void showPicture(QListWidgetItem *item);
    void stepToPicture(int step);
    void disconnectFocusStacking();

    std::unique_ptr<FileOpener> desktopOpener;
    FileOpener *opener = nullptr;
};
