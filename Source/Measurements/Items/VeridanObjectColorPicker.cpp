/*
 * Follows the pointer with a circle and, at release, reduces the picture pixels under its square
 * to one mean colour. Press and move both end in placeCircle, which creates the circle once and
 * afterwards only moves it. The release maps the square to the scene, removes the circle and hands
 * the square to averageColor. Only a successful average sets picked, after which moves and
 * releases change nothing.
 */
#include "Measurements/Items/VeridanObjectColorPicker.h"

#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPixmap>

#include <cmath>

namespace {

constexpr double circleSize = 40.0;

QRectF squareAround(QPointF point)
{
    // Half the size is taken off each way to centre the square: point (100, 50) gives left 80, top
    // 30.
    return QRectF(point.x() - circleSize / 2, point.y() - circleSize / 2, circleSize, circleSize);
}

} // namespace

VeridanObjectColorPicker::VeridanObjectColorPicker(QPen pen, QFont font, QBrush brush,
                                                   QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 1, scene)
    , pickedScene(scene)
{
    itemToolId = 30;
    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    hideLabel();
}

VeridanObjectColorPicker::~VeridanObjectColorPicker()
{
    qDebug() << "VeridanObjectColorPicker::~VeridanObjectColorPicker";
    delete label;
    label = nullptr;
    delete circle;
}

void VeridanObjectColorPicker::initiateRendering(QPointF point)
{
    if (!circle)
        placeCircle(point);
}

void VeridanObjectColorPicker::renderScene(QPointF point)
{
    if (!picked)
        placeCircle(point);
}

void VeridanObjectColorPicker::placeCircle(QPointF point)
{
    if (circle) {
        circle->setRect(squareAround(point));
        return;
    }
    circle = new QGraphicsEllipseItem(squareAround(point), this);
    circle->setPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine));
}

void VeridanObjectColorPicker::finishRendering(QPointF)
{
    if (picked || !circle)
        return;
    // Must be read before the circle is deleted, and in scene coordinates, which averageColor
    // expects.
    const QRectF square = mapToScene(circle->rect()).boundingRect();
    delete circle;
    // The null lets a failed pick start again with a new circle, and keeps the destructor from
    // deleting this one twice.
    circle = nullptr;
    QColor average;
    if (!averageColor(square, average))
        return; // off the picture: no colour, and the scene counts nothing
    pickedColor = average;
    qDebug() << "Picked Color (HSV):" << "Hue:" << pickedColor.hue() << "Saturation:"
             << pickedColor.saturation() << "Value:" << pickedColor.value();
    picked = true;
}

QGraphicsPixmapItem *VeridanObjectColorPicker::pictureItem() const
{
    if (!pickedScene)
        return nullptr;
    // Ascending order lists the bottom of the stack first, so the first pixmap found is the lowest
    // one.
    const QList<QGraphicsItem *> items = pickedScene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
            return picture;
    }
    return nullptr;
}

bool VeridanObjectColorPicker::averageColor(const QRectF &r, QColor &average) const
{
    QGraphicsPixmapItem *picture = pictureItem();
    if (!picture || picture->pixmap().isNull())
        return false;
    // The square in picture pixels; a flipped picture maps through its item transform.
    const QRectF inPicture = picture->mapFromScene(r).boundingRect().translated(-picture->offset());
    // Floor, unlike a plain cast, also rounds down left of the picture: -0.5 becomes -1, not 0.
    const QRect pixels(int(std::floor(inPicture.left())), int(std::floor(inPicture.top())),
                       int(inPicture.width()), int(inPicture.height()));
    // A square hanging over the edge is averaged over its inner part only. The empty check below
    // also keeps count from being zero.
    const QRect sampled = pixels.intersected(picture->pixmap().rect());
    if (sampled.isEmpty())
        return false;

    // RGB32 stores one QRgb per pixel, which the cast of the scan line relies on. Cutting out the
    // square first avoids converting the whole picture.
    const QImage image = picture->pixmap().copy(sampled).toImage().convertToFormat(QImage::Format_RGB32);
    long long red = 0;
    long long green = 0;
    long long blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
        }
    }
    const long long count = static_cast<long long>(image.width()) * image.height();
    average = QColor(int(red / count), int(green / count), int(blue / count));
    return true;
}
