#pragma once

#include "View/SceneServices.h"

// The item family's side of the picture scenes' services: it hands the scenes the
// three snap-marker items, makes their overlay items and the colour-counting window, and
// asks for annotation texts.
class ItemSceneServices : public SceneServices
{
public:
    ~ItemSceneServices() override;

    bool askAnnotationText(QString &text) override;
    QList<QGraphicsItem *> highlightMarkers() override;
    ColorCountingWindow *createColorCountingWindow(QWidget *view) override;
    SceneItemInterface *createRulerOverlay(const QPen &pen, const QFont &font, const QBrush &brush,
                                           QGraphicsScene *scene) override;
    SceneItemInterface *createRectangleOverlay(const QPen &pen, const QFont &font,
                                               const QBrush &brush, QGraphicsScene *scene) override;
    SceneItemInterface *createGaugeOverlay(const QPen &pen, const QFont &font, const QBrush &brush,
                                           QGraphicsScene *scene) override;
    SceneItemInterface *createAdjustableLine(const QPen &pen, const QFont &font,
                                             const QBrush &brush, int index,
                                             QGraphicsScene *scene) override;

    // Installs the family's services unless other services are installed already.
    static void installIfMissing();
};
