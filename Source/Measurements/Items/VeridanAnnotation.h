#pragma once

#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "View/AnnotationItemInterface.h"

class QGraphicsTextItem;

// Base of the annotations: a text label in the item colour, no calibration, no value,
// no index and no rows; undo hides the whole item.
class VeridanAnnotation : public VeridanMeasurementsSegment, public AnnotationItemInterface
{
public:
    VeridanAnnotation(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~VeridanAnnotation() override;

    bool isLabelVisible() override { return false; }
    QList<MeasurementRow> getData() override { return {}; }
    void undo() override;
    void redo() override;
    bool isUndone() override { return undone; }

    // The text as typed; the label shows it literally, a line break for a newline.
    void setAnnotationText(const QString &text) override;
    void getAnnotationText(QString &text) override;
    virtual void ignorePoint(QPointF) {}
    virtual QColor annotationColor();

    QGraphicsTextItem *labelItem() const { return label; }

protected:
    QGraphicsTextItem *label;

private:
    QString text;
};
