#pragma once

#include <QHash>
#include <QString>

struct MeasurementSettings;
class PictureMetadataHost;
class QAction;
class QActionGroup;
class QImage;
class QImageWriter;
class QLabel;
class QMenu;
class QTableWidget;
class QTextStream;

// The picture metadata block: a saved picture's calibration and measurement table as
// named text entries of the image file, and the plain-text side file beside a picture.
// Shared by every writer and reader of pictures.
class PictureMetadataBlock
{
public:
    using Entries = QHash<QString, QString>;

    // The window's widgets and state the block reads and changes; none is owned.
    struct Window
    {
        QTableWidget *table = nullptr;
        MeasurementSettings *sceneData = nullptr;
        QActionGroup *magnifications = nullptr;
        QMenu *magnificationMenu = nullptr;
        QLabel *pixelSizeLabel = nullptr;
        QLabel *magnificationLabel = nullptr;
        QAction *actionInfo = nullptr;
        PictureMetadataHost *host = nullptr;
    };

    // What the header entries record of the picture being written.
    struct Header
    {
        QString device;
        int width = 0;
        int height = 0;
        QString screenMagnification;
    };

    static constexpr int maxRows = 100000;
    static constexpr int maxLineLength = 64 * 1024;

    explicit PictureMetadataBlock(const Window &window);

    void saveTable(QImageWriter *writer, const Header &header);
    // Only the eight header entries, for a picture that carries no table.
    void saveHeader(QImageWriter *writer, const Header &header);
    void readTxtToTable(const QImage &image, const QString &path);
    // The same from the entries already read of the picture at path.
    void readTxtToTable(const Entries &entries, const QString &path);
    int testReadBytesArraysToTable(const Entries &entries);
    void readBytearraysToTable(QTextStream &stream);
    void putMeasurementInTable(const QByteArray &bytes);
    void setImageCalibration(const QImage &image, const QString &path, QString &currentMagName);
    void setImageCalibration(const Entries &entries, const QString &path, QString &currentMagName);
    void setTextImageCalibration(const QString &path, QString &currentMagName);
    void clearTable();
    // The information toggle; viewMode 0 is live video.
    void imageInfoClicked(int viewMode);

    // The block of a picture: our own bounded reader for PNG files, the image's text
    // entries otherwise (also for images that have no file).
    static Entries readEntries(const QImage &image, const QString &path);
    // Loads a picture file and its block in one pass (PictureFileCheck::load): a null
    // picture when the file is refused.
    static QImage loadPicture(const QString &path, Entries &entries);
    // The "key: value" entries of a JPEG's comment markers; false when bytes is no JPEG.
    // stripped receives the file without them.
    static bool readJpegComments(const QByteArray &bytes, Entries &entries, QByteArray *stripped);
    static bool hasBlock(const Entries &entries);
    // Rows the per-cell reader creates: "rowCount" when it is a non-negative integer,
    // capped at one more than the highest row that has a cell key, and at maxRows.
    static int rowCount(const Entries &entries);
    static QString imageInfoText(const QString &path);
    static QString imageInfoText(const Entries &entries);
    // The picture's folder, its complete base name and ".txt".
    static QString sideFilePath(const QString &picture);
    static QString cellKey(int row, int column);

private:
    QString magnificationText() const;
    void mergeCountingRows();
    void writeCells(QImageWriter *writer);
    void setUncalibrated();
    void lockMagnifications(bool locked);
    void checkMagnification(const QString &name, QString &currentMagName);
    void applyCalibration(double calibration, const QString &unit);
    void setCurrentRow(int row);
    void resizeRows(bool singleLines);
    int placeRow(int row, const QStringList &cells, bool separator);

    Window window;
};
