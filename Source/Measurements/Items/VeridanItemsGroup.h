#pragma once

#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "View/CalibratedItemInterface.h"
#include "View/NumberedItemInterface.h"

#include <QList>
#include <QPointF>
#include <QString>

class QGraphicsLineItem;
class QGraphicsTextItem;

// Base of the measurement items that show a value label: the item's number among
// the items of its tool, the calibration, the value label and the click cross
// markers of the three-click tools.
class VeridanItemsGroup : public VeridanMeasurementsSegment,
                          public NumberedItemInterface,
                          public CalibratedItemInterface
{
public:
    VeridanItemsGroup(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanItemsGroup() override;

    bool isLabelVisible() override;
    void hideLabel() override;
    void undo() override;
    void redo() override;
    bool isUndone() override;

    // Also what the scenes call through CalibratedItemInterface.
    void setCalibration(QString unit, double unitsPerPixel) override;
    virtual void setIndex(int index);
    // Also what the scenes call through NumberedItemInterface.
    void decrementIndex() override;

    double toUnits(double pixels) const { return pixels * unitsPerPixel; }
    // Switches between mm and µm or inch and mil and rounds; dimension 1 is a
    // length, 2 an area.
    void scaleUnit(double value, int dimension, double &out, QString &outUnit) const;
    // Expresses a value of the item's unit in targetUnit of the same family.
    void convertToUnit(double value, int dimension, double &out, QString &targetUnit) const;
    static double roundToDecimals(double value, int decimals);

    // The setting "Measurements/NumberOfDecimals": decimals + 1, or 0 for automatic.
    static int decimalsSetting();

    // While one lives, decimalsSetting() on its thread answers the value read when it was
    // made: a table rebuild reads the setting once instead of once per value.
    class DecimalsSnapshot
    {
    public:
        DecimalsSnapshot();
        // A value read before, for work spread over many calls (a drag).
        explicit DecimalsSnapshot(int decimals);
        ~DecimalsSnapshot();
        DecimalsSnapshot(const DecimalsSnapshot &) = delete;
        DecimalsSnapshot &operator=(const DecimalsSnapshot &) = delete;

    private:
        const int *previous;
        int value;
    };
    // Automatic decimals for a value shown in unit.
    static int automaticDecimals(double value, const QString &unit);
    // A value already rounded by scaleUnit, written for a label.
    static QString valueText(double value);
    // "name=valueunit" in the label's HTML.
    QString valueLabelHtml(double value, const QString &valueUnit) const;

    void addCrossMarker(QPointF point);
    bool crossLinesFinished() const;
    void hideCrossMarkers();
    void clearCrossMarkers();

    int itemIndex() const { return index; }
    QString calibrationUnit() const { return unit; }
    double calibrationFactor() const { return unitsPerPixel; }
    QGraphicsTextItem *labelItem() const { return label; }

protected:
    // The label's text in the value-label frame. A label still showing this item's last
    // text in the same frame gets only its characters replaced, which spares parsing and
    // laying out new HTML on every pointer move.
    void writeLabelText(const QString &text);

    int index;
    int crossCount = 0;
    // Real units per pixel; 1 until the creator's setCalibration.
    double unitsPerPixel = 1.0;
    QString unit;
    QGraphicsTextItem *label = nullptr;
    QList<QGraphicsLineItem *> crossLines;
    QList<QPointF> crossPoints;

private:
    QString writtenLabelText;
    QString writtenLabelFrame;
};
