/*
 * Keeps captions and pictures in one item group and lays them out on a grid of 110 by 90 units.
 * Each picture carries its file name and the text of the caption added last, so a row's caption
 * has to be added before its pictures. A press reads both values back from the item it hits and
 * emits them through openImage.
 */
#include "Capillaroscopy/Examination/DEZRecordScene.h"

#include <QDebug>
#include <QFont>
#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>

namespace {

enum ItemData { FileNameData = 0, ExaminationData = 1 };

} // namespace

DEZRecordScene::DEZRecordScene(QObject *parent)
    : QGraphicsScene(parent)
{
    qDebug() << "DEZRecordScene::DEZRecordScene";
    root = new QGraphicsItemGroup;
    addItem(root);
}

DEZRecordScene::~DEZRecordScene()
{
    qDebug() << "DEZRecordScene::~DEZRecordScene";
    delete root; // with every caption and picture in it
}

QPointF DEZRecordScene::calculateDistance(int column, int row)
{
    // Column 2 of row 1 lands at (220, 105), 12 units below that row's caption at y 93.
    const QPointF position(column * columnWidth, row * rowHeight + 15);
    qDebug() << "DEZRecordScene::calculateDistance" << "x:" << position.x() << "y:" << position.y();
    return position;
}

void DEZRecordScene::addPixmapItem(const QPixmap &picture, int column, int row, const QString &fileName)
{
    qDebug() << "DEZRecordScene::addPixmapItem";
    auto *item = new QGraphicsPixmapItem(picture);
    root->addToGroup(item);
    item->setPos(calculateDistance(column, row));
    item->setData(FileNameData, fileName);
    item->setData(ExaminationData, lastCaption ? lastCaption->text() : QString());
}

void DEZRecordScene::addTextItem(const QString &text, int row)
{
    qDebug() << "DEZRecordScene::addTextItem";
    auto *caption = new QGraphicsSimpleTextItem;
    root->addToGroup(caption);
    lastCaption = caption;
    caption->setFont(QFont(QStringLiteral("Verdana"), 7));
    caption->setPos(0, row * rowHeight + 3);
    caption->setText(text);
}

void DEZRecordScene::deleteItems()
{
    qDebug() << "DEZRecordScene::deleteItems";
    // Deleting the group deletes its children, the last caption among them, so that pointer must
    // be cleared and a new group made before anything is added again.
    delete root;
    lastCaption = nullptr;
    root = new QGraphicsItemGroup;
    addItem(root);
}

void DEZRecordScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF at = event->scenePos();
    qDebug() << "DEZRecordScene::mousePressEvent" << "x: " << at.x() << "y: " << at.y();
    QList<QGraphicsItem *> touched;
    const QList<QGraphicsItem *> candidates =
        items(QRectF(at - QPointF(5, 5), QSizeF(10, 10)), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : candidates) {
        // The group itself can be among the candidates; only its direct children count.
        if (item->parentItem() == root)
            touched.append(item);
    }
    if (touched.isEmpty())
        return;
    // The lowest of the touched items: the earliest added.
    const QGraphicsItem *chosen = touched.last();
    // Captions have no file name stored, so a press whose chosen item is a caption emits nothing.
    const QString fileName = chosen->data(FileNameData).toString();
    if (!fileName.isEmpty())
        emit openImage(fileName, chosen->data(ExaminationData).toString());
}
