#pragma once

#include "Compare/Dxf/QDXFPolygonItem.h"

#include <QFont>

class QDXFGraphicsTextItem;

// An outline that shows its calibrated length, the rubber band included.
class QDXFCalibratedPolygon : public QDXFPolygonItem
{
public:
    using QDXFPolygonItem::QDXFPolygonItem;

    void updateLengthLabel() override;
    void previewSegment(QPointF point) override;
    void addOutlinePoint(QPointF point) override;
    // Makes the "FL" label at point and starts the outline there.
    virtual void startCalibratedOutline(QPointF point, bool backgroundVisible, bool textVisible,
                                        const QPen &labelPen, const QFont &labelFont);

    // Shows or hides the length text; returns whether it is shown now.
    bool toggleLengthText();
    QString lengthText() const;

    QDXFGraphicsTextItem *label = nullptr; // child item
};
