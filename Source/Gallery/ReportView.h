#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

class QGraphicsPixmapItem;
class QGraphicsSimpleTextItem;

// One picture slot of a report page: an invitation while empty, else the picture with
// its caption underneath (and, in capillaroscopy reports, a follow-up flag). A click on
// a filled slot takes the picture out again.
class ReportView : public QGraphicsView
{
    Q_OBJECT

public:
    ReportView(int index, double scale, int baseWidth, int baseHeight);
    ~ReportView() override;

    // The capillaroscopy report's form: caption at picture width / 20 + 1 points and the
    // flag text of flag (0 to 4). False when the slot already holds a picture.
    bool addPixmap(const QPixmap &picture, const QString &title, const QString &linkText, int flag,
                   const QString &unused);
    // The measurement report's form: caption at picture height / 20 + 1 points. False
    // when the slot is filled or the slot or picture has no width.
    bool addPixmap(const QPixmap &picture, const QString &title);
    bool addTextFile(const QString &text);
    bool addImageProperties(const QString &text);

    bool isImage() const;
    QPixmap getImage() const;
    QString getTitle() const;
    QString getTextFile() const;
    QString getImageProperties() const;
    // The flag text followed by "\n"; empty for an empty slot.
    QString getFlag() const;
    QString getLinkText() const { return linkText; }
    int slotIndex() const { return index; }
    QGraphicsSimpleTextItem *caption() const { return captionItem; }

    void removeImage();
    void preparePrint();
    void restorePrint();

    // For pages that draw the picture themselves: the picture as the slot shows it, where
    // it sits in the viewport, and keeping it out of the slot's own painting meanwhile.
    QPixmap shownPicture() const;
    QRectF shownPictureArea() const;
    void setShownPictureHidden(bool hidden);

signals:
    void mouseReleased(int pictureId, const QString &prefix, const QPoint &position);
    void mouseReleased(const QString &linkText);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool placePicture(const QPixmap &picture, const QString &title, int pointSize);
    void newScene();
    void fitCaption();
    void setPlaceholder(int pointSize);
    void applyMaximumSize();

    // Width of the copy a slot shows: sharp at four times the slot's base width.
    static constexpr int shownWidth = 640;

    int index;
    QPixmap original;
    QGraphicsScene *scene = nullptr;
    QGraphicsSimpleTextItem *captionItem = nullptr;
    QGraphicsPixmapItem *pixmapItem = nullptr;
    bool hasImage = false;
    QStringList flagTexts;
    double scale;
    double baseWidth;
    double baseHeight;
    QString title;
    QString textFile;
    QString imageProperties;
    QString flagText;
    QString linkText;
    int pictureId = 0;
    QString prefix;
    QPoint pressPosition;
};
