/*
 * Draws an arrow as three child lines: the shaft and two head strokes at its first point. While it
 * is being drawn and while an end is dragged, points go through setArrowLine, which keeps the head
 * in step with the shaft. Finishing places the label at the far end and may ask for its text.
 * Afterwards mousePress picks what was grabbed, and mouseMove acts on that dragMode. The lines
 * live in item coordinates and lastPointer in scene coordinates, which differ once the whole item
 * has been moved.
 */
#include "Measurements/Items/VeridanLineAnnotation.h"

#include "App/Logger.h"
#include "Measurements/Items/AnnotationTextDialog.h"
#include "Measurements/Items/SegmentGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QPointer>

#include <cmath>

namespace {

void trace(const char *text, int line)
{
    Logger::getInstance().Log(text, "VeridanLineAnnotation", line);
}

QPointF singlePrecision(double x, double y)
{
    // Rounds to float and widens again; the free ends of the head strokes pass through here, while
    // their common point stays exact.
    return QPointF(static_cast<float>(x), static_cast<float>(y));
}

} // namespace

VeridanLineAnnotation::VeridanLineAnnotation(QPen pen, QFont font, QBrush brush, bool withText,
                                             QGraphicsScene *scene)
    : VeridanAnnotation(pen, font, brush, scene)
    , withText(withText)
{
    itemToolId = LINETEXT_ACTION;
    const auto makeLine = [this]() {
        auto *stroke = new QGraphicsLineItem(this);
        stroke->setPen(this->pen);
        return stroke;
    };
    line = makeLine();
    firstHead = makeLine();
    secondHead = makeLine();
}

VeridanLineAnnotation::~VeridanLineAnnotation()
{
    trace("VeridanLineAnnotation::~VeridanLineAnnotation", __LINE__);
}

void VeridanLineAnnotation::initiateRendering(QPointF point)
{
    trace("VeridanLineAnnotation::initiateRendering", __LINE__);
    line->setLine(QLineF(point, point));
}

void VeridanLineAnnotation::renderScene(QPointF point)
{
    setArrowLine(line->line().p1(), point);
}

void VeridanLineAnnotation::setArrowLine(QPointF a, QPointF b)
{
    line->setLine(QLineF(a, b));
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const float length = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    // Written as a negation so that a NaN length ends here too. It also keeps a zero length out of
    // the division below.
    if (!(length > 15)) {
        firstHead->hide();
        secondHead->hide();
        return;
    }
    // Two 35-unit strokes at 15° either side of the line, pointing at a.
    const double k = 35 / length;
    // Cosine and sine of 15°. For a at (0, 0) and b at (100, 0), k is 0.35 and the strokes end
    // near (33.8, -9.1) and (33.8, 9.1).
    const double c = 0.96592582628;
    const double s = 0.2588190451;
    firstHead->setLine(QLineF(a, singlePrecision(a.x() + k * (dx * c + dy * s),
                                                 a.y() + k * (dy * c - dx * s))));
    secondHead->setLine(QLineF(a, singlePrecision(a.x() + k * (dx * c - dy * s),
                                                  a.y() + k * (dx * s + dy * c))));
    firstHead->show();
    secondHead->show();
}

void VeridanLineAnnotation::finishRendering(QPointF)
{
    trace("VeridanLineAnnotation::finishRendering", __LINE__);
    const QPointF end = line->line().p2();
    // A click without a move has been through initiateRendering alone, which does not touch the
    // heads; drawing the zero-length line hides them.
    if (line->line().p1() == end)
        renderScene(end);
    label->setPos(end);
    if (withText) {
        // The dialog runs its own event loop, in which the scene may delete this item.
        const QPointer<VeridanLineAnnotation> alive(this);
        bool accepted = false;
        const QString text = askAnnotationText(QString(), &accepted);
        // Once the item is gone no member may be used, so this leaves before the label is touched.
        if (!alive)
            return;
        if (accepted)
            setAnnotationText(text);
    } else {
        label->hide();
    }
    trace("VeridanLineAnnotation::finishRendering end", __LINE__);
}

void VeridanLineAnnotation::mousePress(QPointF point)
{
    // Hit tests need item coordinates, and the label's test needs its own. The label is tried
    // first, so it can still be grabbed where it covers an end of the line.
    const QPointF q = mapFromScene(point);
    const QLineF current = line->line();
    if (label->contains(label->mapFromParent(q))) {
        dragMode = LabelDrag;
        lastPointer = point;
    } else if (SegmentGeometry::withinGrab(current.p2(), q)) {
        // The text end first: it is the end the user grabs to rearrange.
        dragMode = EndDrag;
    } else if (SegmentGeometry::withinGrab(current.p1(), q)) {
        dragMode = StartDrag;
    } else {
        dragMode = WholeDrag;
        lastPointer = point;
    }
}

void VeridanLineAnnotation::mouseMove(QPointF point)
{
    const QPointF q = mapFromScene(point);
    const QLineF current = line->line();
    switch (dragMode) {
    case LabelDrag:
        // The scene step is applied unchanged in the item's coordinates, which fits as long as the
        // item is neither rotated nor scaled.
        label->moveBy(point.x() - lastPointer.x(), point.y() - lastPointer.y());
        break;
    case StartDrag:
        // The opposite end stays put, and so does the label, which moves alone or with the whole
        // item.
        setArrowLine(q, current.p2());
        break;
    case EndDrag:
        setArrowLine(current.p1(), q);
        break;
    case WholeDrag:
        moveBy(static_cast<float>(point.x() - lastPointer.x()),
               static_cast<float>(point.y() - lastPointer.y()));
        break;
    default:
        break;
    }
    lastPointer = point;
}

// The moves have already put everything in place. dragMode keeps its value until the next press
// chooses again.
void VeridanLineAnnotation::mouseRelease(QPointF)
{
}

QLineF VeridanLineAnnotation::arrowLine() const
{
    return line->line();
}

QLineF VeridanLineAnnotation::firstHeadStroke() const
{
    return firstHead->line();
}

QLineF VeridanLineAnnotation::secondHeadStroke() const
{
    return secondHead->line();
}

bool VeridanLineAnnotation::areHeadStrokesVisible() const
{
    return firstHead->isVisible() && secondHead->isVisible();
}

QList<QGraphicsLineItem *> VeridanLineAnnotation::childLines() const
{
    return {line, firstHead, secondHead};
}
