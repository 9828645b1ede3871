#pragma once

#include <QList>
#include <QString>

class ColorCountingWindow;
class QGraphicsItem;
class QWidget;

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

    // The installed services, or null. install() does not take ownership; the services
    // must outlive every picture scene (a scene's destructor still asks for the markers).
    static SceneServices *current();
    static void install(SceneServices *services);
};
