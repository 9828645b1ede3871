#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/RulerOverlayInterface.h"

class QSettings;

// The calibrated cross-hair ruler (tool id 20): a horizontal and a vertical scale crossing
// at the centre of the picture, ticked at a simple number of units, numbered along the
// right half with the unit at its end. A drag moves it; the offset is kept in the group
// "Ruler" and restored on the next drawing when "position_ruler" says so.
class VeridanRulerOverlay : public VeridanItemsGroup, public RulerOverlayInterface
{
    Q_OBJECT

public:
    VeridanRulerOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~VeridanRulerOverlay() override;

    // Builds the whole ruler again for the scene's size and the item's calibration.
    void renderScene() override;

    // Not drawn with the mouse.
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF) override {}
    QList<MeasurementRow> getData() override { return {}; }
    // The ruler never shows a selection style.
    void setSelected() override {}

    // Ticks from start, count steps of step: numbered every second tick and ended by the
    // unit when labelled (the horizontal scale).
    void drawLabelledTicks(QPointF start, QPointF step, int count, bool labelled);
    // Ticks across a vertical scale, without numbers.
    void drawTicks(QPointF start, QPointF step, int count);

    // The step between ticks in pixels for a scene width, a division count and units per
    // pixel; 0 when the factor gives no usable scale.
    static double tickStep(int width, int divisions, double unitsPerPixel);

private:
    QGraphicsLineItem *addLine(QPointF from, QPointF to);
    QGraphicsTextItem *addText(QPointF position, const QString &text);
    void restorePosition(QSettings &store);

    QPointF centre;
    QPointF lastPoint;
};
