#pragma once

#include "Gallery/QdmtxData.h"

#include <QImage>
#include <QString>

// Finds and decodes the Data Matrix symbols of a picture through libdmtx, the region
// search bounded by timeoutMs. Each decoded symbol is outlined in red on the picture.
class QdmtxDecoder
{
public:
    int timeoutMs = 2000;

    // A picture that is not 32 bits a pixel is converted to Format_RGB32 first (in src).
    QdmtxData decode(QImage &src) const;
    // Loads the file first; an unreadable file gives an empty result.
    QdmtxData decode(const QString &fileName) const;
};
