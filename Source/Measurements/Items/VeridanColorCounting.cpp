/*
 * Keeps the numbered marks of one counting category as text children of the item, so the child
 * list is the store of the marks and its order gives their numbers. finishRendering first drops
 * the marks that undo has hidden and then adds a new one, while undo and redo only switch
 * visibility. getCounting looks at visible marks and feeds both the table row and the undo state.
 * grabbedMark points at one of these children, so it has to be cleared when that mark goes away.
 */
#include "Measurements/Items/VeridanColorCounting.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QGraphicsTextItem>
#include <QVariant>

namespace {

void trace(const char *text, int line)
{
    Logger::getInstance().Log(text, "VeridanColorCounting", line);
}

// The letter of a category without a name: its capital by index, as the scene names it.
QString letterOf(const QString &categoryName, int categoryIndex)
{
    if (!categoryName.isEmpty())
        return categoryName.left(1);
    // The index is clamped to the six categories: 2 gives C, and 7 gives F.
    return QString(QChar('A' + qBound(0, categoryIndex, 5)));
}

} // namespace

VeridanColorCounting::VeridanColorCounting(QPen pen, QFont font, QString categoryName,
                                           int categoryIndex, QGraphicsScene *scene)
    : VeridanCountingSegment(pen, font, categoryBrush(categoryIndex), scene)
    , categoryIndex(categoryIndex)
    , letter(letterOf(categoryName, categoryIndex))
    , categoryName(categoryName)
{
    itemToolId = COUNT_ACTION;
    name = QStringLiteral("Count");
    // With the switch off, startCount stays 0. With a stored start of 10 the first mark is
    // numbered 11, while getCounting still reports 1.
    if (QVariant(readSettingValue(QStringLiteral("CapValues"), QStringLiteral("Switch"))).toBool())
        startCount = readSettingValue(QStringLiteral("CapValues"),
                                      QStringLiteral("CapillaryObject") + QString::number(categoryIndex))
                         .toInt();
    trace("VeridanColorCounting::VeridanColorCounting", __LINE__);
}

VeridanColorCounting::~VeridanColorCounting()
{
    trace("VeridanColorCounting::~VeridanColorCounting", __LINE__);
}

const QList<QBrush> &VeridanColorCounting::countCategoryBrushes()
{
    // Built once, on the first call. The upper bound 5 in categoryBrush and letterOf relies on six
    // entries here.
    static const QList<QBrush> brushes = {
        QBrush(QColor(255, 0, 0), Qt::SolidPattern),   QBrush(QColor(0, 0, 255), Qt::SolidPattern),
        QBrush(QColor(0, 255, 0), Qt::SolidPattern),   QBrush(QColor(170, 0, 0), Qt::SolidPattern),
        QBrush(QColor(255, 0, 255), Qt::SolidPattern), QBrush(QColor(0, 255, 255), Qt::SolidPattern)};
    return brushes;
}

// Static, because the constructor calls it for the base's brush before the object is built.
// Clamping keeps at() within the list.
QBrush VeridanColorCounting::categoryBrush(int categoryIndex)
{
    return countCategoryBrushes().at(qBound(0, categoryIndex, 5));
}

void VeridanColorCounting::finishRendering(QPointF point)
{
    // A new mark ends the redo history.
    clearInternalsUndos();
    auto *mark = new QGraphicsTextItem(this);
    mark->setFont(font);
    mark->setPos(point);
    // The new mark is already a child and counts itself: with two marks present and startCount 0
    // it becomes number 3. Hidden marks must be gone by now, or they would push the number up.
    mark->setHtml(labelHtml(letter + QString::number(childItems().size() + startCount)));
    show();
}

void VeridanColorCounting::mousePress(QPointF point)
{
    grabbedMark = nullptr;
    for (QGraphicsTextItem *mark : marks()) {
        // contains() expects the mark's own coordinates. Where marks overlap, the first in child
        // order is taken.
        if (mark->contains(mark->mapFromScene(point))) {
            grabbedMark = mark;
            break;
        }
    }
    lastPoint = point;
}

// Moves by the step since the previous event, so lastPoint advances even when no mark is grabbed.
// A release leaves grabbedMark set; the next press resets it.
void VeridanColorCounting::mouseMove(QPointF point)
{
    if (grabbedMark)
        grabbedMark->moveBy(point.x() - lastPoint.x(), point.y() - lastPoint.y());
    lastPoint = point;
}

QList<MeasurementRow> VeridanColorCounting::getData()
{
    trace("VeridanColorCounting::getData", __LINE__);
    MeasurementRow row;
    row.tool = categoryName;
    row.parameter = VeridanMeasurementsSegment::tr("Objects");
    row.value = getCounting();
    row.unit = VeridanMeasurementsSegment::tr("pcs");
    return {row};
}

void VeridanColorCounting::undo()
{
    trace("VeridanColorCounting::undo", __LINE__);
    const QList<QGraphicsTextItem *> all = marks();
    for (int i = all.size() - 1; i >= 0; --i) {
        // Asked relative to this item, so a mark's own state is read even while the whole item is
        // hidden.
        if (all.at(i)->isVisibleTo(this)) {
            all.at(i)->hide();
            break;
        }
    }
    undone = true;
    if (getCounting() == 0)
        hide();
}

void VeridanColorCounting::redo()
{
    trace("VeridanColorCounting::redo", __LINE__);
    show();
    // undo hides from the end, so the first hidden mark is the one undone last: after two undos on
    // four marks, the third comes back first.
    for (QGraphicsTextItem *mark : marks()) {
        if (!mark->isVisibleTo(this)) {
            mark->show();
            break;
        }
    }
    undone = getCounting() < marks().size();
}

bool VeridanColorCounting::isUndone()
{
    return undone;
}

void VeridanColorCounting::clearInternalsUndos()
{
    trace("VeridanColorCounting::clearInternalsUndos", __LINE__);
    // marks() returns a separate list, so deleting a child does not disturb the loop.
    for (QGraphicsTextItem *mark : marks()) {
        if (!mark->isVisibleTo(this)) {
            if (mark == grabbedMark)
                grabbedMark = nullptr;
            delete mark;
        }
    }
    undone = getCounting() == 0;
    trace("VeridanColorCounting::clearInternalsUndos end", __LINE__);
}

// Renumbers around a mark that is still in the list and does not delete it. Without the first of
// a1, a2, a3, index 1 becomes a1 and index 2 becomes a2. The result is true when the list holds a
// single mark, hidden ones included.
bool VeridanColorCounting::relabelMarks(QGraphicsTextItem *removed)
{
    const QList<QGraphicsTextItem *> all = marks();
    const int at = all.indexOf(removed);
    if (at >= 0) {
        // The numbers the marks after it have once it is gone.
        for (int i = at + 1; i < all.size(); ++i)
            all.at(i)->setHtml(labelHtml(letter + QString::number(i + startCount)));
    }
    if (removed == grabbedMark)
        grabbedMark = nullptr;
    return all.size() == 1;
}

int VeridanColorCounting::getCounting() const
{
    trace("VeridanColorCounting::getCounting", __LINE__);
    int count = 0;
    for (QGraphicsTextItem *mark : marks()) {
        if (mark->isVisibleTo(this))
            ++count;
    }
    return count;
}

void VeridanColorCounting::updateWithNewLetter(QString newLetter)
{
    trace("VeridanColorCounting::updateWithNewLetter", __LINE__);
    letter = newLetter;
    // Replaces just the first character, so a12 becomes b12; this relies on a prefix of exactly
    // one character.
    for (QGraphicsTextItem *mark : marks())
        mark->setHtml(labelHtml(letter + mark->toPlainText().mid(1)));
    trace("VeridanColorCounting::updateWithNewLetter end", __LINE__);
}

QStringList VeridanColorCounting::markTexts() const
{
    QStringList texts;
    for (QGraphicsTextItem *mark : marks())
        texts.append(mark->toPlainText());
    return texts;
}

// The cast gives null for other child types, which drop out. Hidden marks stay in, as redo and
// clearInternalsUndos need them.
QList<QGraphicsTextItem *> VeridanColorCounting::marks() const
{
    QList<QGraphicsTextItem *> found;
    for (QGraphicsItem *child : childItems()) {
        if (auto *mark = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            found.append(mark);
    }
    return found;
}
