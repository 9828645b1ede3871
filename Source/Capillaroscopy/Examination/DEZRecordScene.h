#pragma once

#include <QGraphicsScene>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QGraphicsItemGroup;
class QGraphicsSimpleTextItem;

// The history pop-up's scene: one caption per earlier examination and a row of its
// pictures under it. A press on a picture asks for that picture of that examination.
class DEZRecordScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 90;
    static constexpr int columnWidth = 110;

    explicit DEZRecordScene(QObject *parent);
    ~DEZRecordScene() override;

    void addPixmapItem(const QPixmap &picture, int column, int row, const QString &fileName);
    void addTextItem(const QString &text, int row);
    void deleteItems();
    static QPointF calculateDistance(int column, int row);

signals:
    void openImage(QString fileName, QString examination);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QGraphicsItemGroup *root = nullptr;
    QGraphicsSimpleTextItem *lastCaption = nullptr;
};
