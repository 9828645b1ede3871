#pragma once

#include "View/SceneServices.h"

// The item family's side of the picture scenes' services: it hands the scenes the
// three snap-marker items. The annotation dialog and the colour-counting window
// belong to item kinds not built yet; until then they answer like Cancel and
// "no window", which the scenes already handle.
class ItemSceneServices : public SceneServices
{
public:
    ~ItemSceneServices() override;

    bool askAnnotationText(QString &text) override;
    QList<QGraphicsItem *> highlightMarkers() override;
    ColorCountingWindow *createColorCountingWindow(QWidget *view) override;

    // Installs the family's services unless other services are installed already.
    static void installIfMissing();
};
