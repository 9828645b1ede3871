#pragma once

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class QListWidgetItem;
class QToolButton;

namespace Ui {
class capillaroscopygallery;
}

// The large view of an examination's pictures of one finger: 550 × 412 thumbnails under a
// header with the examination choice, the eight finger buttons, delete and exit. What
// concerns the database (deleting or renaming a stored file, comments, counting) goes to
// the examination controller through the signals; the gallery itself only reads, deletes
// and copies the picture files of its folder.
class ImageGallery : public QWidget
{
    Q_OBJECT

public:
    explicit ImageGallery(QWidget *parent = nullptr);
    ~ImageGallery() override; // waits for loadings still running

    // Lists and decodes folder's pictures off the GUI thread and shows them when done; a
    // later call wins over one still running. Any thread may call it.
    void loadImages(const QString &folder, const QString &examination);

    void addExaminations(const QStringList &examinations);
    void clearExaminations();
    void removeExamination(const QString &examination);
    void setCurrentExamination(const QString &examination);
    void checkFinger(const QString &finger);
    void updateFingerFlag(const QString &finger, bool flagged);
    void updateCurrentImage();
    // A signed examination is locked: delete, rename and comments refuse.
    void setSigned(bool isSigned);
    // Why nothing may change (the database is open read-only): delete and rename refuse with
    // it. Empty when changes may be made.
    void setReadOnlyReason(const QString &reason) { readOnlyReason = reason; }

    QWidget *widget() const;

    // Decoded pictures come at this size, aspect ratio ignored.
    static constexpr int iconWidth = 550;
    static constexpr int iconHeight = 412;
    // A picture file claiming more pixels than this is listed without decoding.
    static constexpr qint64 maxPicturePixels = 100LL * 1000 * 1000;

signals:
    void showGallery(bool show);
    void clickFinger(const QString &finger);
    void deleteFile(const QString &fileName);
    void renameFile(const QString &oldName, const QString &newName);
    void openTextFile(const QString &path);
    void clickedOnAddSummaryData(const QString &fileName);
    void selectImage(const QString &path);
    void compareImagesFiles(const QStringList &paths);
    void changeExamination(const QString &examination);

public slots:
    void closeGallery();
    void setFinger();
    void deleteItems();
    void sendEmail();
    void showContextMenu(const QPoint &position);
    void renamePicture();
    void savePictureCopy();

private:
    struct Loaded
    {
        quint64 generation = 0;
        QString folder;
        QString examination;
        QStringList names;
        QVector<QImage> pictures;
    };

    static Loaded listAndDecode(const QString &folder, const QString &examination, quint64 generation,
                                bool descending, const std::atomic<quint64> &latest);
    void showLoaded(const Loaded &loaded);
    void choose(QListWidgetItem *item);
    bool refusedWhileSigned();
    bool refusedReadOnly();
    QList<QToolButton *> fingerButtons() const;
    QToolButton *fingerButton(const QString &finger) const;
    QStringList selectedPaths() const;

    std::unique_ptr<Ui::capillaroscopygallery> ui;
    QString folder;
    QString currentName;
    bool examinationSigned = false;
    QString readOnlyReason;
    std::atomic<quint64> latestLoading{0};
    QMutex loadingsLock; // loadImages may run on any thread
    QList<QFuture<void>> loadings;
};
