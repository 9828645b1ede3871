#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Our own pictures (resources, shipped files), read with the format their suffix names.
// A read without a named format asks every image plugin of the toolkit whether it knows
// the file, which loads them all and their libraries (TIFF, WebP, MNG, SVG...); named,
// only the one format is touched, and the plugins wait until a user opens a picture.
namespace ResourcePicture {

QImage image(const QString &path);
QPixmap pixmap(const QString &path);

} // namespace ResourcePicture
