/*
 * Holds what the measurement items have in common: pen, font and brush, the selected look, names,
 * snapping and label placement. The snap marker's three parts and the temporary line exist once
 * for all items, so showing the marker for one item moves it away from another. A snap test runs
 * from snapToSegment or snapToOwnSegment into nearestOnSegment, and its outcome reaches the marker
 * and snappedToPoint through markSnapPoint or clearSnapPoint. itemChange keeps placement up to
 * date, which itemPointOf and scenePointOf need. The style setters store the new value first and
 * then let reapplySelection carry it to the children.
 */
#include "Measurements/Items/VeridanMeasurementsSegment.h"

#include "App/Logger.h"
#include "Measurements/Items/FamilyEllipseItem.h"
#include "Measurements/Items/FamilyLineItem.h"
#include "Measurements/Items/ItemSceneServices.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>
#include <cmath>

int VeridanMeasurementsSegment::snapMarkerSize = 15;
int VeridanMeasurementsSegment::labelBackgroundAlpha = 70;
// Stand-by picture size until an item is built with a scene; keepLabelInScene reads it just for
// labels that are in no scene.
int VeridanMeasurementsSegment::sceneWidth = 1920;
int VeridanMeasurementsSegment::sceneHeight = 1080;
bool VeridanMeasurementsSegment::snappedToPoint = false;
bool VeridanMeasurementsSegment::axisLockHeld = false;
int VeridanMeasurementsSegment::lineHiddenTicks = 0;

namespace {

// The address of each of these pointers goes to the item made for it, so that the item's
// destructor can reset the pointer to null. The accessors rely on this: a pointer that is not null
// must refer to a living item.
QGraphicsEllipseItem *markerCircle = nullptr;
QGraphicsLineItem *markerHLine = nullptr;
QGraphicsLineItem *markerVLine = nullptr;
QGraphicsLineItem *sharedTemporaryLine = nullptr;

// At exit only the family items that no scene has deleted remain; they leave
// their scene first so that the scene does not delete them a second time.
template <typename Item>
void deleteSurvivor(Item *&item)
{
    if (!item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item; // the destructor clears the pointer
    item = nullptr;
}

// Qt runs this routine while the application object is being destroyed. Pointers already null,
// because the item was never made or a scene deleted it, are passed over.
void deleteFamilyItems()
{
    deleteSurvivor(markerCircle);
    deleteSurvivor(markerHLine);
    deleteSurvivor(markerVLine);
    deleteSurvivor(sharedTemporaryLine);
}

void registerExitCleanup()
{
    static bool registered = false;
    // One registration covers all four pointers, including those filled later, because the routine
    // reads them when it runs. Without the flag the routine would be added again for each shared
    // item made.
    if (!registered) {
        qAddPostRoutine(deleteFamilyItems);
        registered = true;
    }
}

// The slot comes in by reference so that the address handed to the item is that of the static
// pointer itself. Taken by value, it would be the address of a parameter that is gone after the
// return.
QGraphicsLineItem *familyLine(QGraphicsLineItem *&slot)
{
    if (!slot) {
        registerExitCleanup();
        slot = new FamilyLineItem(&slot);
        slot->setZValue(1200);
    }
    return slot;
}

// qgraphicsitem_cast compares type numbers, so a child whose class reports a type() of its own is
// not matched and keeps its pen. The kinds listed here must agree with those in setShapePen.
bool isStyledShape(QGraphicsItem *child)
{
    return qgraphicsitem_cast<QGraphicsEllipseItem *>(child)
        || qgraphicsitem_cast<QGraphicsLineItem *>(child)
        || qgraphicsitem_cast<QGraphicsPathItem *>(child)
        || qgraphicsitem_cast<QGraphicsRectItem *>(child);
}

// Each concrete kind is tried in turn because QAbstractGraphicsShapeItem has no type number of its
// own for the cast to match, and the line item does not derive from it.
void setShapePen(QGraphicsItem *child, const QPen &pen)
{
    if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(child))
        ellipse->setPen(pen);
    else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(child))
        line->setPen(pen);
    else if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(child))
        path->setPen(pen);
    else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(child))
        rect->setPen(pen);
}

} // namespace

VeridanMeasurementsSegment::VeridanMeasurementsSegment(QPen pen, QFont font, QBrush brush,
                                                       QGraphicsScene *scene)
{
    Logger::getInstance().Log("VeridanMeasurementsSegment::VeridanMeasurementsSegment",
                              "VeridanMeasurementsSegment::VeridanMeasurementsSegment", __LINE__);
    if (scene) {
        scene->addItem(this);
        // The size is truncated to whole units, so a width of 800.6 is kept as 800.
        sceneWidth = static_cast<int>(scene->sceneRect().width());
        sceneHeight = static_cast<int>(scene->sceneRect().height());
    }
    this->pen = pen;
    this->font = font;
    this->brush = brush;
    // A cosmetic pen keeps its width on screen at any zoom of the view. The flag goes on the
    // member; the plain name pen still means the parameter.
    this->pen.setCosmetic(true);
    // Position changes reach itemChange, which keeps the placement for hover snapping.
    setFlag(ItemSendsGeometryChanges);
    restyleSnapMarker(pen);
    ItemSceneServices::installIfMissing();
}

VeridanMeasurementsSegment::~VeridanMeasurementsSegment()
{
    Logger::getInstance().Log("VeridanMeasurementsSegment::~VeridanMeasurementsSegment",
                              "VeridanMeasurementsSegment::~VeridanMeasurementsSegment", __LINE__);
}

// The marker takes over the line style of the newest item, while its width and colours are fixed.
// The circle goes back to cyan even if markSnapPoint had turned it red; snappedToPoint is not
// touched.
void VeridanMeasurementsSegment::restyleSnapMarker(const QPen &itemPen)
{
    QPen markerPen(itemPen);
    markerPen.setWidth(2);
    markerPen.setColor(QColor(133, 240, 247, 255));
    snapMarkerCircle()->setPen(markerPen);
    // The circle already has its own copy of the pen, so this change of colour affects just the
    // two cross lines.
    markerPen.setColor(QColor(255, 255, 255, 255));
    snapMarkerHLine()->setPen(markerPen);
    snapMarkerVLine()->setPen(markerPen);
}

QGraphicsEllipseItem *VeridanMeasurementsSegment::snapMarkerCircle()
{
    if (!markerCircle) {
        registerExitCleanup();
        markerCircle = new FamilyEllipseItem(&markerCircle);
        markerCircle->setZValue(1200);
    }
    return markerCircle;
}

QGraphicsLineItem *VeridanMeasurementsSegment::snapMarkerHLine()
{
    return familyLine(markerHLine);
}

QGraphicsLineItem *VeridanMeasurementsSegment::snapMarkerVLine()
{
    return familyLine(markerVLine);
}

QGraphicsLineItem *VeridanMeasurementsSegment::temporaryLine()
{
    return familyLine(sharedTemporaryLine);
}

void VeridanMeasurementsSegment::hideLabel()
{
}

// The empty editing defaults let a caller send presses and moves to an item without asking whether
// its class supports them.
void VeridanMeasurementsSegment::mousePress(QPointF)
{
}

void VeridanMeasurementsSegment::mouseMove(QPointF)
{
}

void VeridanMeasurementsSegment::mouseRelease(QPointF)
{
}

void VeridanMeasurementsSegment::setCenter(QPointF)
{
}

// False means that nothing was snapped and the point is unchanged; the marker is left as it is.
bool VeridanMeasurementsSegment::checkNearestPoint(QPointF &)
{
    return false;
}

bool VeridanMeasurementsSegment::isComplete()
{
    return true;
}

// Reaches direct children only. Text items get the font, the four shape kinds get the pen, and
// other children are left alone.
void VeridanMeasurementsSegment::styleChildren(const QPen &linePen)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            text->setFont(font);
        else if (isStyledShape(child))
            setShapePen(child, linePen);
    }
}

void VeridanMeasurementsSegment::setSelected()
{
    Logger::getInstance().Log("VeridanMeasurementsSegment::setSelected",
                              "VeridanMeasurementsSegment::setSelected", __LINE__);
    // Without children there is nothing to style, and selectionState keeps its old value too, so
    // the item does not count as selected.
    if (childItems().isEmpty())
        return;
    // Dots go onto a copy: the stored pen must keep its own style, because setDeselected restores
    // the children from it.
    QPen dotted(pen);
    dotted.setStyle(Qt::DotLine);
    styleChildren(dotted);
    selectionState = 1;
}

void VeridanMeasurementsSegment::setDeselected()
{
    Logger::getInstance().Log("VeridanMeasurementsSegment::setDeselected",
                              "VeridanMeasurementsSegment::setDeselected", __LINE__);
    if (childItems().isEmpty())
        return;
    styleChildren(pen);
    selectionState = 0;
    Logger::getInstance().Log("VeridanMeasurementsSegment::setDeselected",
                              "VeridanMeasurementsSegment::setDeselected", __LINE__);
}

// Runs the styling for the current state again, so that a changed pen or font reaches the children
// while a selected item stays dotted. The setters must therefore store their value before calling
// it.
void VeridanMeasurementsSegment::reapplySelection()
{
    if (selectionState == 1)
        setSelected();
    else
        setDeselected();
}

void VeridanMeasurementsSegment::setItemBrush(QBrush brush)
{
    this->brush = brush;
    reapplySelection();
}

void VeridanMeasurementsSegment::setItemColor(QPen pen)
{
    Logger::getInstance().Log("VeridanMeasurementsSegment::setItemColor",
                              "VeridanMeasurementsSegment::setItemColor", __LINE__);
    this->pen = pen;
    reapplySelection();
}

void VeridanMeasurementsSegment::setItemFont(QFont font)
{
    this->font = font;
    reapplySelection();
}

// The item's colour is that of the brush, which labelFrame also uses for the text, and not that of
// the pen.
QColor VeridanMeasurementsSegment::itemColor()
{
    return brush.color();
}

void VeridanMeasurementsSegment::undo()
{
}

void VeridanMeasurementsSegment::redo()
{
}

bool VeridanMeasurementsSegment::isUndone()
{
    return false;
}

void VeridanMeasurementsSegment::clearInternalsUndos()
{
}

QString VeridanMeasurementsSegment::getName()
{
    // The fallback is stored, not just returned, so later readers of name see it as well.
    if (name.isEmpty())
        name = QStringLiteral("Untitled");
    return name;
}

// Ids 24 to 27 have no enum entry and share the names of the simple line, freeform, circle and
// rectangle tools. An unknown id gives a readable text, not an empty string, so callers cannot
// test for emptiness.
QString VeridanMeasurementsSegment::toolActionName(int id)
{
    switch (id) {
    case GAUGE_ACTION: return QStringLiteral("GAUGE_ACTION");
    case IDLE_ACTION: return QStringLiteral("IDLE_ACTION");
    case CALIBRATE_ACTION: return QStringLiteral("CALIBRATE_ACTION");
    case SIMPLE_LINE_ACTION:
    case 24: return QStringLiteral("SIMPLE_LINE_ACTION");
    case LINE_ACTION: return QStringLiteral("LINE_ACTION");
    case CIRCLE_ACTION:
    case 26: return QStringLiteral("CIRCLE_ACTION");
    case CIRCLE3P_ACTION: return QStringLiteral("CIRCLE3P_ACTION");
    case CIRCLEBR_ACTION: return QStringLiteral("CIRCLEBR_ACTION");
    case ANGLE_ACTION: return QStringLiteral("ANGLE_ACTION");
    case ANGLE2L_ACTION: return QStringLiteral("ANGLE2L_ACTION");
    case ANGLE3P_ACTION: return QStringLiteral("ANGLE3P_ACTION");
    case CURVE_ACTION: return QStringLiteral("CURVE_ACTION");
    case FREEFORM_ACTION:
    case 25: return QStringLiteral("FREEFORM_ACTION");
    case POLYGON_ACTION: return QStringLiteral("POLYGON_ACTION");
    case FREELINE_ACTION: return QStringLiteral("FREELINE_ACTION");
    case RECTANGLE_ACTION:
    case 27: return QStringLiteral("RECTANGLE_ACTION");
    case COUNT_ACTION: return QStringLiteral("COUNT_ACTION");
    case LINETEXT_ACTION: return QStringLiteral("LINETEXT_ACTION");
    case RULER_ACTION: return QStringLiteral("RULER_ACTION");
    case NO_ACTION: return QStringLiteral("NO_ACTION");
    case NOCHANGE_ACTION: return QStringLiteral("NOCHANGE_ACTION");
    case PAN_ACTION: return QStringLiteral("PAN_ACTION");
    case MULTIPLE_LINE_ACTION: return QStringLiteral("MULTIPLE_LINE_ACTION");
    default: return QStringLiteral("NO ACTIONS WITH THAT ID");
    }
}

QPointF VeridanMeasurementsSegment::projectPointOnLine(double x1, double y1, double x2, double y2,
                                                       double px, double py)
{
    // Coincident points give 0/0: NaN, which callers treat as "no snap".
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // t is the position along the line, 0 at the first point and 1 at the second, and it is not
    // limited to that range. For (0, 0) to (10, 0) and the point (4, 3), t is 40 / 100 = 0.4 and
    // the result is (4, 0).
    const double t = ((py - y1) * dy + (px - x1) * dx) / (dy * dy + dx * dx);
    return QPointF(x1 + t * dx, y1 + t * dy);
}

void VeridanMeasurementsSegment::showNearestPointMarker(bool show, double x, double y)
{
    QGraphicsEllipseItem *circle = snapMarkerCircle();
    QGraphicsLineItem *hLine = snapMarkerHLine();
    QGraphicsLineItem *vLine = snapMarkerVLine();
    // The geometry is set before the parts become visible. When hiding, x and y are ignored and
    // the old geometry stays. With a size of 15 the circle is 30 units across and the cross lines
    // span it.
    if (show) {
        const double s = snapMarkerSize;
        hLine->setLine(x - s, y, x + s, y);
        vLine->setLine(x, y - s, x, y + s);
        circle->setRect(x - s, y - s, 2 * s, 2 * s);
    }
    // Hover asks every item under the cursor: most answers hide a marker already hidden.
    if (!show && !circle->isVisible() && !hLine->isVisible() && !vLine->isVisible())
        return;
    circle->setVisible(show);
    hLine->setVisible(show);
    vLine->setVisible(show);
}

// Clamps the label's origin, not its whole extent. In a scene from 0 to 800, an x of -12 becomes 0
// and an x of 900 becomes 800.
void VeridanMeasurementsSegment::keepLabelInScene(QGraphicsTextItem *label)
{
    if (!label)
        return;
    // A label in a scene keeps to that scene: the globals hold the size of
    // whichever scene made the last item, which may be another picture.
    QRectF bounds(0, 0, sceneWidth, sceneHeight);
    if (QGraphicsScene *scene = label->scene()) {
        const QRectF rect = scene->sceneRect();
        bounds = QRectF(rect.left(), rect.top(), static_cast<int>(rect.width()),
                        static_cast<int>(rect.height()));
    }
    // The position in the item differs from the scene position once the item was
    // dragged: clamp where the label is seen, then map back.
    QGraphicsItem *parent = label->parentItem();
    const QPointF position = parent ? parent->mapToScene(label->pos()) : label->pos();
    // Written as !(v > left) so that a NaN position lands on the edge as well.
    const double x = !(position.x() > bounds.left()) ? bounds.left()
                                                       : std::min(position.x(), bounds.right());
    const double y = !(position.y() > bounds.top()) ? bounds.top()
                                                      : std::min(position.y(), bounds.bottom());
    const QPointF clamped(x, y);
    QPointF back = parent ? parent->mapFromScene(clamped) : clamped;
    // A parent that cannot be inverted maps to NaN: leave the label where it is seen.
    if (!std::isfinite(back.x()) || !std::isfinite(back.y()))
        back = label->pos();
    label->setPos(back);
}

void VeridanMeasurementsSegment::markSnapPoint(QPointF point, bool definingPoint)
{
    QGraphicsEllipseItem *circle = snapMarkerCircle();
    // pen() returns a copy, so the changed pen has to be set again. Line style and width survive,
    // and the cross lines stay white in both cases.
    QPen markerPen = circle->pen();
    markerPen.setColor(definingPoint ? QColor(237, 71, 71, 255) : QColor(133, 240, 247, 255));
    circle->setPen(markerPen);
    snappedToPoint = definingPoint;
    showNearestPointMarker(true, point);
}

void VeridanMeasurementsSegment::clearSnapPoint()
{
    snappedToPoint = false;
    showNearestPointMarker(false, 0, 0);
}

bool VeridanMeasurementsSegment::nearestOnSegment(QPointF a, QPointF b, QPointF point, QPointF &foot)
{
    // A segment without length is never near.
    if (!SegmentGeometry::nearLine(a, b, point))
        return false;
    foot = projectPointOnLine(a.x(), a.y(), b.x(), b.y(), point.x(), point.y());
    const double u = QLineF(a, foot).length();
    const double v = QLineF(foot, b).length();
    // Truncated sums differ only when the foot lies beyond an end.
    if (static_cast<int>(QLineF(a, b).length()) != static_cast<int>(u + v))
        foot = u > v ? b : a;
    return true;
}

bool VeridanMeasurementsSegment::snapToSegment(QPointF a, QPointF b, QPointF &point)
{
    QPointF foot;
    if (!nearestOnSegment(a, b, point, foot)) {
        clearSnapPoint();
        return false;
    }
    // A foot that was moved to an end is a copy of that end, so the comparison holds and the
    // marker shows a defining point.
    markSnapPoint(foot, foot == a || foot == b);
    point = foot;
    return true;
}

bool VeridanMeasurementsSegment::snapToOwnSegment(QPointF a, QPointF b, QPointF &scenePoint)
{
    QPointF foot;
    // The search runs in item coordinates, where a and b are given. With the item moved by (50,
    // 0), a segment (0, 0) to (100, 0) and the scene point (90, 5), the item point is (40, 5), its
    // foot (40, 0) and the result (90, 0) in the scene.
    if (!nearestOnSegment(a, b, itemPointOf(scenePoint), foot)) {
        clearSnapPoint();
        return false;
    }
    scenePoint = scenePointOf(foot);
    // The marker needs the scene position, but the test for an end must use foot, since a and b
    // are item coordinates.
    markSnapPoint(scenePoint, foot == a || foot == b);
    return true;
}

// Must take the same branch as scenePointOf, or a point mapped there and back would not return to
// its place.
QPointF VeridanMeasurementsSegment::itemPointOf(QPointF scenePoint) const
{
    return placedByPositionOnly ? scenePoint - placement : mapFromScene(scenePoint);
}

QPointF VeridanMeasurementsSegment::scenePointOf(QPointF itemPoint) const
{
    return placedByPositionOnly ? itemPoint + placement : mapToScene(itemPoint);
}

// A subclass that overrides this must pass changes on to it, otherwise placement goes stale and
// snapping works at the item's former position.
QVariant VeridanMeasurementsSegment::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemPositionHasChanged:
        placement = value.toPointF();
        break;
    case ItemTransformHasChanged:
    case ItemRotationHasChanged:
    case ItemScaleHasChanged:
    case ItemTransformOriginPointHasChanged:
    case ItemParentHasChanged:
        // Nothing sets this back to true: after one such change the item uses Qt's full mapping
        // for the rest of its life, even if the rotation or scale is later undone.
        placedByPositionOnly = false;
        break;
    default:
        break;
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

QString VeridanMeasurementsSegment::labelHtml(const QString &text) const
{
    // Names may be user text (category names, annotations): escape them so that
    // a "<" or "&" shows as itself.
    return labelFrame(text.toHtmlEscaped());
}

// The HTML goes in unchanged, so the caller must have escaped any user text; labelHtml does that
// first. The colour is written as #rrggbb, which drops the brush's alpha.
QString VeridanMeasurementsSegment::labelFrame(const QString &html) const
{
    return QStringLiteral("<div style='background-color: rgba(231,231,231,")
        + QString::number(labelBackgroundAlpha) + QStringLiteral(");color:")
        + brush.color().name() + QStringLiteral("'>") + html + QStringLiteral("</div>");
}
