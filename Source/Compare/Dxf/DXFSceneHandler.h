#pragma once

#include "Compare/Dxf/DXFScene.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QTransform>

#include <string>

class ArcGraphicsItem;
class QCircleItem;
class QDXFGraphicsEllipseItem;
class QDXFGraphicsTextItem;
class QDXFPolygonItem;
class QGraphicsPointItem;
class QLineItem;

// The DXF scene the window works with: DXF entities become drawing items here, and
// screen colours and DXF colour numbers (the AutoCAD Color Index) translate both ways.
// Coordinates from outside are checked: an entity with a non-finite coordinate or size
// is not drawn.
class DXFSceneHandler : public DXFScene
{
    Q_OBJECT

public:
    // What the export reads back of an arc, by the arc item's id.
    struct ArcRecord
    {
        double centreX = 0;
        double centreY = 0;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
    };

    explicit DXFSceneHandler(QGraphicsScene *pictureScene, QObject *parent = nullptr);

    // Each returns the new item, or nullptr when the entity was refused.
    QLineItem *addLineItem(double x1, double y1, double x2, double y2, int color);
    QCircleItem *addCircleItem(double cx, double cy, double diameter, int color);
    // The arc gets the next id, and its record in the arc table under it.
    ArcGraphicsItem *addArcItem(double cx, double cy, double radius, double startAngle,
                                double endAngle, int color);
    QDXFGraphicsEllipseItem *addEllipseItem(double x, double y, double width, double height,
                                            int color);
    QGraphicsPointItem *addDXFPoint(double x, double y, int color);
    QDXFGraphicsTextItem *addTextItem(double x, double y, QString text, const QFont &font,
                                      int width, int angle, int color);

    void startDXFFreeLine(int color);
    void renderDXFFreeLine(double x, double y, bool first);
    void finishDXFFreeLine(bool closed);

    // Writes the visible drawing as a DXF R2000 file at true scale (see
    // drawingFileTransform). The file is replaced only once the whole drawing was
    // written; false, with the reason in error, when it was not.
    bool exportDXF(const QString &fileName, QString *error = nullptr);
    // Drawing coordinates to the file's: to the picture's pixels as the view shows the
    // drawing on the picture, with the origin at the picture's lower left corner and y up,
    // then times the calibration's millimetres per pixel (pixels on an uncalibrated picture).
    QTransform drawingFileTransform() const;
    // The calibration's millimetres per picture pixel, 0 for none or a unit of no length.
    static double millimetresPerPixel();
    // Text as DXF R2000 holds it: ASCII, every other character as its \U+XXXX escape.
    static std::string dxfText(const QString &text);

    // Traces the outlines in picture (automatic thresholds, or filter, lower and higher)
    // and adds one open outline item per contour; returns how many. An automatic run
    // stores the thresholds it chose.
    int addEdgeOutlines(const QImage &picture, bool automatic, int filter, int lower,
                        int higher);

    // Moves the whole drawing as one undo step.
    void moveItem(QPointF offset);

    // The colour of an index 0 to 255; others show as 255.
    static QColor colorOfIndex(int index);
    // The index 0 to 254 nearest to colour, the lowest on ties.
    static int nearestColorIndex(const QColor &color);
    static QPen colorIndexPen(int color);
    // The colour number written for a screen colour: never 0, which readers (ours too)
    // take as "the block's colour" and skip; black shows as 7 like white.
    static int exportColorIndex(const QColor &color);

    double offsetX = 0;
    double offsetY = 0;
    QDXFPolygonItem *currentFreeLine = nullptr;
    QMap<int, ArcRecord> arcTable;
    int nextArcId = 1;
};
