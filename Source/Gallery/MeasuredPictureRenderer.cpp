/*
 * Paints a scene into a picture on a black ground, then lays an optional graticule image over it,
 * unscaled from the top left corner.
 */
#include "Gallery/MeasuredPictureRenderer.h"
#include "Imaging/PictureLimits.h"

#include <QGraphicsScene>
#include <QImageReader>
#include <QPainter>

void MeasuredPictureRenderer::render(QGraphicsScene &scene, const QRectF &target, QImage &picture,
                                     const QString &graticulePath)
{
    if (picture.isNull())
        return;
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without two valid rectangles the scene is left out and the picture stays black, yet the
    // graticule is still drawn.
    if (target.isValid() && scene.sceneRect().isValid())
        scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
    if (!graticulePath.isEmpty()) {
        const QImage graticule = PictureLimits::read(graticulePath);
        if (!graticule.isNull())
            painter.drawImage(QPointF(0, 0), graticule);
    }
}

QImage MeasuredPictureRenderer::renderToRgb888(QGraphicsScene &scene, const QRectF &target,
                                               const QSize &size, const QString &graticulePath)
{
    // An empty size gives a null image, which render leaves alone and the caller receives.
    QImage picture(size, QImage::Format_RGB888);
    render(scene, target, picture, graticulePath);
    return picture;
}
