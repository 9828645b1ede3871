#pragma once

#include "Measurements/Items/VeridanCountingSegment.h"
#include "View/ColorCountingItemInterface.h"

#include <QList>

class QGraphicsTextItem;

// The click counts of one category (tool id 18): one numbered mark per click, in the
// category's colour, and one "Objects" row with the number of visible marks. Marks are
// undone and redone one at a time, dragged one at a time, renumbered when one is
// deleted and relettered when the category names change.
class VeridanColorCounting : public VeridanCountingSegment, public ColorCountingItemInterface
{
public:
    VeridanColorCounting(QPen pen, QFont font, QString categoryName, int categoryIndex,
                         QGraphicsScene *scene);
    ~VeridanColorCounting() override;

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF) override {}
    QList<MeasurementRow> getData() override;
    // The marks keep their category's colour.
    void setItemBrush(QBrush) override {}
    void undo() override;
    void redo() override;
    bool isUndone() override;
    void clearInternalsUndos() override;

    bool relabelMarks(QGraphicsTextItem *mark) override;

    int getCounting() const;
    int getCategoryIndex() const { return categoryIndex; }
    QString getCategoryName() const { return categoryName; }
    QString getLetter() const { return letter; }
    void setCategoryName(QString name) { categoryName = name; }
    void updateWithNewLetter(QString newLetter);
    // Plain texts of the marks in child order ("a1", "a2", ...), hidden ones included.
    QStringList markTexts() const;
    QList<QGraphicsTextItem *> marks() const;

    // The six category colours, solid: red, blue, green, dark red, magenta and cyan.
    static const QList<QBrush> &countCategoryBrushes();
    static QBrush categoryBrush(int categoryIndex);

private:
    QGraphicsTextItem *grabbedMark = nullptr;
    QPointF lastPoint;
    int startCount = 0;
    int categoryIndex;
    QString letter;
    QString categoryName;
};
