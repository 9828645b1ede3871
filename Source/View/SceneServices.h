#pragma once

#include <QList>
#include <QString>

class ColorCountingWindow;
class QBrush;
class QFont;
class QGraphicsItem;
class QGraphicsScene;
class QPen;
class QWidget;
class SceneItemInterface;

// Services of the layers above the view library that the picture scenes and views use.
// The measurement layer installs one implementation at start-up; tests install fakes.
// Without one, the scenes skip what needs it (no rename dialog, no markers, no window).
class SceneServices
{
public:
    virtual ~SceneServices() = default;

    // The modal "Annotation" dialog: true and the edited text on OK, false (text untouched)
    // on Cancel.
    virtual bool askAnnotationText(QString &text) = 0;

    // The three process-wide nearest-point marker items. Scenes remove them from themselves
    // but never delete them.
    virtual QList<QGraphicsItem *> highlightMarkers() = 0;

    // A new colour-counting window; view is the picture view that counts.
    virtual ColorCountingWindow *createColorCountingWindow(QWidget *view) = 0;

    // The overlay items, each adding itself to scene; the scene owns what it gets. Null
    // where the kind is not available.
    virtual SceneItemInterface *createRulerOverlay(const QPen &pen, const QFont &font,
                                                   const QBrush &brush, QGraphicsScene *scene) = 0;
    virtual SceneItemInterface *createRectangleOverlay(const QPen &pen, const QFont &font,
                                                       const QBrush &brush, QGraphicsScene *scene) = 0;
    virtual SceneItemInterface *createGaugeOverlay(const QPen &pen, const QFont &font,
                                                   const QBrush &brush, QGraphicsScene *scene) = 0;
    // The draggable calibration line; index is the item's number.
    virtual SceneItemInterface *createAdjustableLine(const QPen &pen, const QFont &font,
                                                     const QBrush &brush, int index,
                                                     QGraphicsScene *scene) = 0;

    // The installed services, or null. install() does not take ownership; the services
    // must outlive every picture scene (a scene's destructor still asks for the markers).
    static SceneServices *current();
    static void install(SceneServices *services);
};
