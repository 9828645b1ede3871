#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>

class QGraphicsItem;

// Outline paths travel in the geometry variant.
Q_DECLARE_METATYPE(QPainterPath)

// One step of the DXF drawing's history: enough of the items' state to put them back.
struct UndoRecord
{
    // What applying the step does.
    enum Action { Hide = 0, Show = 1, RestoreState = 2, RestoreGeometry = 3 };
    // What geometry holds.
    enum GeometryKind { Line = 0, Rect = 1, Path = 2, NoGeometry = 3 };

    QVector<QPointF> positions;      // in the order of items
    QVector<double> scales;          // in the order of items
    QVector<QPen> pens;              // in the order of items
    int action = Hide;
    QVariant geometry;               // the shape of the first item
    int geometryKind = NoGeometry;
    QList<QGraphicsItem *> items;    // not owned
    QString text;                    // of a text item
    QFont font;                      // of a text item

    bool operator==(const UndoRecord &other) const;
    bool operator!=(const UndoRecord &other) const { return !(*this == other); }
};
