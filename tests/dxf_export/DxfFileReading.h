/*
 * Gives the export tests a small DXF reader of their own and a sample drawing. readEntities()
 * takes the file as pairs of lines, a group code and its value, and gathers those of the ENTITIES
 * section into one DxfEntity per code 0; buildRoundTripDrawing() fills a handler with the items to
 * export.
 */
#pragma once

#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"

#include <QFile>
#include <QMultiMap>
#include <QStringList>

// One entity of a DXF file as its group pairs, read without dxflib.
struct DxfEntity
{
    QString type;
    // A multi-map, because a polyline repeats codes 10 and 20 for each vertex. value() then gives
    // the one inserted last.
    QMultiMap<int, QString> values;

    // A code that is absent gives an empty string here and 0 from real().
    QString value(int code) const { return values.value(code); }
    double real(int code) const { return values.value(code).toDouble(); }
};

// The entities of the ENTITIES section, in the order of the file.
inline QList<DxfEntity> readEntities(const QString &path, QStringList *sections = nullptr)
{
    QFile file(path);
    QList<DxfEntity> entities;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entities;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool inEntities = false;
    QString section;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines.at(i).trimmed().toInt();
        const QString value = lines.at(i + 1).trimmed();
        if (code == 2 && section == QLatin1String("SECTION")) {
            if (sections)
                sections->append(value);
            inEntities = value == QLatin1String("ENTITIES");
        }
        // Remembers a code 0 value for the next pair only, so a code 2 counts as a section name
        // just when it directly follows SECTION.
        section = code == 0 ? value : QString();
        if (code == 0 && value == QLatin1String("ENDSEC"))
            inEntities = false;
        if (!inEntities)
            continue;
        // The pair that names the section also gets here; with no entity begun yet, it is dropped.
        if (code == 0 && value != QLatin1String("SECTION"))
            entities.append(DxfEntity{value, {}});
        else if (!entities.isEmpty())
            entities.last().values.insert(code, value);
    }
    return entities;
}

// The drawing the round-trip tests write: one entity of each kind the writer knows,
// moved as a whole and shown at twice the size.
inline void buildRoundTripDrawing(DXFSceneHandler &handler)
{
    handler.addLineItem(0, 0, 100, 0, 1);
    handler.addCircleItem(50, 50, 40, 3);
    handler.startDXFFreeLine(5);
    handler.renderDXFFreeLine(0, 100, true);
    handler.renderDXFFreeLine(40, 100, false);
    handler.renderDXFFreeLine(40, 140, false);
    handler.finishDXFFreeLine(true);
    handler.startDXFFreeLine(6);
    handler.renderDXFFreeLine(60, 100, true);
    handler.renderDXFFreeLine(100, 100, false);
    handler.renderDXFFreeLine(100, 140, false);
    handler.finishDXFFreeLine(false);
    handler.addEllipseItem(120, 0, 40, 20, 2);
    handler.addDXFPoint(150, 150, 4);
    handler.addArcItem(200, 50, 25, 0, 90, 1);
    QFont font(QStringLiteral("Standard"));
    font.setPixelSize(10);
    handler.addTextItem(10, 200, QStringLiteral("A\nB"), font, 50, 0, 1);
    handler.moveItem(QPointF(30, 20));
    handler.applyScale(2);
}
