#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QGraphicsScene;

// Paints a scene with its items and overlays into a picture, as a picture saved with its
// measurements shows it: the part the scene does not cover stays black, and a graticule
// picture, when given, lies over it unscaled at the top-left corner.
class MeasuredPictureRenderer
{
public:
    // target: where the scene goes in the picture (the view's scene rectangle).
    static void render(QGraphicsScene &scene, const QRectF &target, QImage &picture,
                       const QString &graticulePath = QString());
    // A picture of size in the format the savers write (RGB, 8 bits a channel), rendered.
    static QImage renderToRgb888(QGraphicsScene &scene, const QRectF &target, const QSize &size,
                                 const QString &graticulePath = QString());
};
