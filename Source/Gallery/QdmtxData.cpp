/*
 * Moves and releases a decode result through swap: a moved-from object ends with no entries, no
 * library image and no pixels, since its partner was new or just cleared. The QObject base takes
 * no part.
 */
#include "Gallery/QdmtxData.h"

#include <dmtx.h>

#include <utility>

QdmtxData::QdmtxData(QdmtxData &&other) noexcept
{
    swap(other);
}

QdmtxData &QdmtxData::operator=(QdmtxData &&other) noexcept
{
    if (this != &other) {
        clear();
        swap(other);
    }
    return *this;
}

QdmtxData::~QdmtxData()
{
    clear();
}

QString QdmtxData::messageAt(int index) const
{
    return index >= 0 && index < size() ? entries[size_t(index)].message : QString();
}

QRectF QdmtxData::regionAt(int index) const
{
    return index >= 0 && index < size() ? entries[size_t(index)].region : QRectF();
}

void QdmtxData::clear()
{
    entries.clear();
    // The library image goes first, while the pixels it points into still exist.
    if (libraryImage)
        dmtxImageDestroy(&libraryImage);
    libraryImage = nullptr;
    pixels = QImage();
}

void QdmtxData::swap(QdmtxData &other) noexcept
{
    std::swap(entries, other.entries);
    std::swap(libraryImage, other.libraryImage);
    std::swap(pixels, other.pixels);
}
