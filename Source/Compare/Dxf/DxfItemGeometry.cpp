/*
 * Hit testing, scaling, resizing and bounds for the drawing's graphics items. An item's size on
 * screen comes from its stored geometry times its item scale; resizeBox() folds both into new
 * geometry at scale 1, while scaleAboutCentre() changes the scale alone.
 */
#include "Compare/Dxf/DxfItemGeometry.h"

#include "Compare/Dxf/DxfCalibration.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace DxfItemGeometry {

HandleHit nearestHandle(const QVector<QPointF> &handles, QPointF point)
{
    HandleHit hit;
    double nearest = 0;
    for (int i = 0; i < handles.size(); ++i) {
        const double distance = QLineF(handles.at(i), point).length();
        // The strict comparison keeps the first of equally near handles. With no handles the index
        // stays 0 and near stays false.
        if (i == 0 || distance < nearest) {
            nearest = distance;
            hit.handle = i;
        }
    }
    hit.near = !handles.isEmpty() && nearest < handleReach;
    return hit;
}

void rebase(QGraphicsItem *item)
{
    item->setScale(1);
    item->setPos(0, 0);
}

void scaleAboutCentre(QGraphicsItem *item, double scale)
{
    // setScale() works about the transform origin, which need not be the centre, so the drift is
    // measured and moved back.
    const QPointF before = item->mapToScene(item->boundingRect().center());
    item->setScale(scale);
    const QPointF after = item->mapToScene(item->boundingRect().center());
    item->moveBy(before.x() - after.x(), before.y() - after.y());
}

QRectF stretched(QRectF stored, QPointF corner, bool square)
{
    double width = corner.x() - stored.left();
    const double height = corner.y() - stored.top();
    // From (10, 10) to the corner (4, 30) the height is 20 and the width becomes -20, not -6.
    if (square)
        width = width > 0 ? std::abs(height) : -std::abs(height);
    stored.setWidth(width);
    stored.setHeight(height);
    return stored;
}

QString sizeText(const QRectF &stored, double itemScale)
{
    const double width = DxfCalibration::calibrated(std::abs(stored.width()), itemScale);
    const double height = DxfCalibration::calibrated(std::abs(stored.height()), itemScale);
    return QString::number(width, 'f', 2) + QStringLiteral(" x ")
           + QString::number(height, 'f', 2) + DxfCalibration::unitText;
}

bool resizeBox(QGraphicsItem *item, QRectF &stored, DxfPrompts::SizeForm form)
{
    double width = DxfCalibration::calibrated(std::abs(stored.width()), item->scale());
    double height = DxfCalibration::calibrated(std::abs(stored.height()), item->scale());
    if (!DxfPrompts::current()->getSize(form, &width, &height))
        return false;
    const double toDrawing = DxfCalibration::calibrationFactor * DxfCalibration::drawingScale;
    // Taken in scene coordinates before rebase() resets the position; afterwards those are the
    // item's own coordinates.
    const QPointF centre = item->sceneBoundingRect().center();
    stored = QRectF(0, 0, width / toDrawing, height / toDrawing);
    stored.moveCenter(centre);
    rebase(item);
    return true;
}

QRectF strokeBounds(const QRectF &bounds, const QPen &pen)
{
    if (pen.style() == Qt::NoPen || !(pen.widthF() > 0))
        return bounds;
    // Half a width times √2, about 0.71 widths. A miter limit of 2 raises it to hypot(0.5, 2),
    // about 2.06, so a pen 4 wide adds about 8.25 on each side.
    double reach = std::sqrt(0.5);
    // A miter cut at its limit ends limit widths along the edge, half a width off the line.
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
        reach = std::max(reach, std::hypot(0.5, pen.miterLimit()));
    const double margin = pen.widthF() * reach;
    return bounds.adjusted(-margin, -margin, margin, margin);
}

} // namespace DxfItemGeometry
