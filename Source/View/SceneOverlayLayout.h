#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

// The arithmetic of the overlays laid over a picture scene: where the grid lines go, the
// texts of the grid label and the magnification caption, and the length and place of the
// scale bar. No widget, no settings: the scene feeds in what it reads.
class SceneOverlayLayout
{
public:
    // The grid centre in a width x height scene: the middle (integer division), or for the
    // maker's own cameras the middle less half a cell, then moved by offset and kept
    // inside the scene (below 0 becomes 1, beyond the edge one pixel inside it).
    static QPointF gridCentre(int width, int height, double spacing, bool makerCamera,
                              const QPointF &offset);
    // The distance between the grid lines a view draws when one scene unit is pixelsPerUnit
    // screen pixels: the spacing itself, or where its lines would be under 2 pixels apart,
    // the least multiple of it that keeps them 2 pixels apart (every n-th line, so the lines
    // shown are still lines of the grid). A scale that is not a number above 0 leaves the
    // spacing as it is.
    static double shownGridSpacing(double spacing, double pixelsPerUnit);
    // The grid through centre (inside the scene, as gridCentre gives it) as a view shows
    // the part visible of a width x height scene: the x of each vertical line (columns) and
    // the y of each horizontal line (rows), shownGridSpacing apart, inside both the scene and
    // visible, ascending (none for an empty visible). Both keep their capacity, so a
    // repaint allocates nothing.
    static void gridLines(int width, int height, double spacing, const QPointF &centre,
                          const QRectF &visible, double pixelsPerUnit, QVector<double> &columns,
                          QVector<double> &rows);
    // "Grid Size:" directly followed by the cell size in units and the unit.
    static QString gridSizeLabel(double calibration, double spacing, const QString &unit);

    // The caption's suffix for the stored lens attachment index.
    static QString lensSuffix(int lens);
    // The magnification name, and with a zoom camera also the lens and the zoom text.
    static QString captionText(const QString &magnification, bool zoomCamera,
                               const QString &lensSuffix, const QString &zoomText);

    // A scale bar of an even length near 400 pixels. Not valid for a calibration that is
    // not a positive number.
    struct ScaleBar
    {
        bool valid = false;
        QString number;
        QString unit;
        int length = 0; // pixels
    };
    static ScaleBar scaleBar(double calibration, const QString &unit, double sceneWidth);
    // The bar in the lower right corner, and its label's position above it.
    static QRectF scaleBarRect(double sceneWidth, double sceneHeight, int length);
    static QPointF scaleBarLabelPosition(int sceneWidth, int sceneHeight, int length);
    static QString scaleBarHtml(const ScaleBar &bar);
};
