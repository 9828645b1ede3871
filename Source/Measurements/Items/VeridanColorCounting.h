#pragma once

#include "Measurements/Items/VeridanCountingSegment.h"
#include "View/ColorCountingItemInterface.h"

class QGraphicsTextItem;

// Stand-in for the click-counting item of one category (tool id 18), to be replaced by
// its own issue: one numbered mark per click, one "Objects" row, marks undone and
// redone one at a time, new letters when the category names change.
class VeridanColorCounting : public VeridanCountingSegment, public ColorCountingItemInterface
{
public:
    VeridanColorCounting(QPen pen, QFont font, QString categoryName, int categoryIndex,
                         QGraphicsScene *scene);

    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override;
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

    static QBrush categoryBrush(int categoryIndex);

private:
    QList<QGraphicsTextItem *> marks() const;
    QString markHtml(const QString &text) const;

    int startCount = 0;
    int categoryIndex;
    QString letter;
    QString categoryName;
};
