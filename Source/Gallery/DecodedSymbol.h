#pragma once

#include <QByteArray>
#include <QPoint>
#include <QVector>

// One code found in a picture: its symbology's name ("DataMatrix", "EAN-13", "QR-Code"
// ...), its text as UTF-8 and its outline in picture coordinates.
struct DecodedSymbol
{
    QByteArray type;
    QByteArray data;
    QVector<QPoint> location;
};
