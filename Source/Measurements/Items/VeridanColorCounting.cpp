#include "Measurements/Items/VeridanColorCounting.h"

#include "App/VeridanCustom.h"

#include <QGraphicsTextItem>
#include <QVariant>

VeridanColorCounting::VeridanColorCounting(QPen pen, QFont font, QString categoryName,
                                           int categoryIndex, QGraphicsScene *scene)
    : VeridanCountingSegment(pen, font, categoryBrush(categoryIndex), scene)
    , categoryIndex(categoryIndex)
    , letter(categoryName.left(1))
    , categoryName(categoryName)
{
    itemToolId = COUNT_ACTION;
    name = QStringLiteral("Count");
    if (QVariant(readSettingValue(QStringLiteral("CapValues"), QStringLiteral("Switch"))).toBool())
        startCount = readSettingValue(QStringLiteral("CapValues"),
                                      QStringLiteral("CapillaryObject") + QString::number(categoryIndex))
                         .toInt();
}

QBrush VeridanColorCounting::categoryBrush(int categoryIndex)
{
    static const QColor colours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0),
                                     QColor(170, 0, 0), QColor(255, 0, 255), QColor(0, 255, 255)};
    return QBrush(colours[qBound(0, categoryIndex, 5)], Qt::SolidPattern);
}

void VeridanColorCounting::finishRendering(QPointF point)
{
    clearInternalsUndos();
    auto *mark = new QGraphicsTextItem(this);
    mark->setFont(font);
    mark->setPos(point);
    mark->setHtml(markHtml(letter + QString::number(childItems().size() + startCount)));
    show();
}

QList<MeasurementRow> VeridanColorCounting::getData()
{
    MeasurementRow row;
    row.tool = categoryName;
    row.parameter = tr("Objects");
    row.value = getCounting();
    row.unit = tr("pcs");
    return {row};
}

void VeridanColorCounting::undo()
{
    const QList<QGraphicsTextItem *> all = marks();
    for (int i = all.size() - 1; i >= 0; --i) {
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
    show();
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
    for (QGraphicsTextItem *mark : marks()) {
        if (!mark->isVisibleTo(this))
            delete mark;
    }
    undone = getCounting() == 0;
}

bool VeridanColorCounting::relabelMarks(QGraphicsTextItem *removed)
{
    const QList<QGraphicsTextItem *> all = marks();
    const int at = all.indexOf(removed);
    if (at >= 0) {
        for (int i = at + 1; i < all.size(); ++i)
            all.at(i)->setHtml(markHtml(letter + QString::number(i + startCount)));
    }
    return all.size() == 1;
}

int VeridanColorCounting::getCounting() const
{
    int count = 0;
    for (QGraphicsTextItem *mark : marks()) {
        if (mark->isVisibleTo(this))
            ++count;
    }
    return count;
}

void VeridanColorCounting::updateWithNewLetter(QString newLetter)
{
    letter = newLetter;
    for (QGraphicsTextItem *mark : marks())
        mark->setHtml(markHtml(letter + mark->toPlainText().mid(1)));
}

QStringList VeridanColorCounting::markTexts() const
{
    QStringList texts;
    for (QGraphicsTextItem *mark : marks())
        texts.append(mark->toPlainText());
    return texts;
}

QList<QGraphicsTextItem *> VeridanColorCounting::marks() const
{
    QList<QGraphicsTextItem *> found;
    for (QGraphicsItem *child : childItems()) {
        if (auto *mark = qgraphicsitem_cast<QGraphicsTextItem *>(child))
            found.append(mark);
    }
    return found;
}

QString VeridanColorCounting::markHtml(const QString &text) const
{
    return QStringLiteral("<div style='background-color: rgba(231,231,231,")
        + QString::number(labelBackgroundAlpha) + QStringLiteral(");color:") + brush.color().name()
        + QStringLiteral("'>") + text.toHtmlEscaped() + QStringLiteral("</div>");
}
