#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

// A DXF drawing as the import shows it: the entities of the model space in file order,
// blocks already inserted, colours resolved to colour numbers 1 to 255, bulges and
// elliptical arcs turned into points, texts decoded, all in the drawing's units. It holds
// no item and no widget, so the reading can run on a worker thread.
class DxfDrawing
{
public:
    // The entity kinds of each block (by its name as the file writes it, empty for the
    // model space) and how many of each.
    using Inventory = QHash<QByteArray, QMap<QString, int>>;

    enum class Kind { Point, Line, Circle, Arc, Ellipse, Polyline, Text };

    struct Entity
    {
        Kind kind = Kind::Line;
        int color = 7;
        QPointF p1;            // point, line start, centre of circle, arc and ellipse, text position
        QPointF p2;            // line end
        double radius = 0;     // circle and arc; an ellipse's half major axis
        double minor = 0;      // an ellipse's half minor axis
        double startAngle = 0; // arc, degrees counter-clockwise
        double endAngle = 0;
        double rotation = 0;   // ellipse major axis and text, degrees
        QVector<QPointF> points; // polyline
        bool closed = false;
        QString text;          // plain text, lines broken by '\n'
        QString style;
        double height = 0;
        double width = 0;
    };

    QVector<Entity> entities;
    QMap<QString, int> notShown; // left-out entity kinds and how many of each
    int units = 0;               // $INSUNITS, 0 when the file names none
    QStringList log;             // what was left out or changed, one line each

    // Every entity the drawing holds: those shown and those left out.
    int total() const;
    // "12 of 140 entities not shown: 10 TEXT, 2 SPLINE", or empty when all are shown.
    QString notShownText() const;

    // The rectangle the fit uses. Lines shorter than one unit (marks, hatching remnants)
    // do not count, unless the whole drawing is made of them.
    QRectF fitBounds() const;
    // Multiplies every coordinate and size by factor.
    void scale(double factor);

    // Millimetres per drawing unit of $INSUNITS (mm, cm, m, inch, foot, µm), else 0.
    static double millimetresPerUnit(int units);

    // The points of a circular arc from startAngle counter-clockwise to endAngle, no more
    // than maxStep degrees apart, both ends included.
    static QVector<QPointF> arcPoints(QPointF centre, double radius, double startAngle,
                                      double endAngle, double maxStep = 2.0);
    // The sweep from start to end counter-clockwise, in (0, 360].
    static double sweep(double startAngle, double endAngle);
    // The entity placed by transform (a block's insertion); entities that the transform
    // does not keep round become polylines.
    static Entity transformed(const Entity &entity, const QTransform &transform);
};
