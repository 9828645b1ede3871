#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QSize>

namespace BenchSupport {

// A camera picture of capillary loops on a skin-coloured gradient; seed shifts the colours
// so that pictures of a series differ.
inline QImage capillaryPicture(const QSize &size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(180 + seed, 70, 60));
    gradient.setColorAt(1, QColor(240, 160 - seed, 150));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(QColor(120, 20, 30), 9));
    for (int x = 40; x < size.width(); x += 90)
        painter.drawArc(x, size.height() / 3, 60, size.height() / 3, 0, 180 * 16);
    painter.end();
    return picture;
}

} // namespace BenchSupport
