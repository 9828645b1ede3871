#pragma once

#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "View/AnnotationItemInterface.h"

class QGraphicsTextItem;

// Stand-in for the annotation base, to be replaced by its own issue: a text label, no
// value, no rows; undo hides the whole item.
class VeridanAnnotation : public VeridanMeasurementsSegment, public AnnotationItemInterface
{
public:
    VeridanAnnotation(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);

    bool isLabelVisible() override { return false; }
    QList<MeasurementRow> getData() override { return {}; }
    void undo() override;
    void redo() override;
    bool isUndone() override { return undone; }

    void getAnnotationText(QString &text) override;
    void setAnnotationText(const QString &text) override;

protected:
    QGraphicsTextItem *label;
};
