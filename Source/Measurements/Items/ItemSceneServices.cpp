/*
 * Connects the scenes' service interface to the concrete items and dialogs of this family.
 * installIfMissing registers one static object when no services are installed, and the destructor
 * takes it out again. The factory methods hand their arguments to a constructor and return a new
 * object to which this class keeps no pointer.
 */
#include "Measurements/Items/ItemSceneServices.h"

#include "Measurements/Items/AnnotationTextDialog.h"
#include "Measurements/Items/ColorBasedSegmentationDialog.h"
#include "Measurements/Items/VeridanAdjustableLine.h"
#include "Measurements/Items/VeridanGaugeItem.h"
#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "Measurements/Items/VeridanRectangleOverlay.h"
#include "Measurements/Items/VeridanRulerOverlay.h"

#include "View/VeridanViewHandler.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>

ItemSceneServices::~ItemSceneServices()
{
    // Other services may have been installed in the meantime, and those stay. Without the reset
    // the installed pointer would outlive this object.
    if (SceneServices::current() == this)
        SceneServices::install(nullptr);
}

bool ItemSceneServices::askAnnotationText(QString &text)
{
    bool accepted = false;
    // The leading :: selects the free function; without it the name would find this method. text
    // is overwritten even when the dialog is not accepted, so callers have to go by the returned
    // flag.
    text = ::askAnnotationText(text, &accepted);
    return accepted;
}

QList<QGraphicsItem *> ItemSceneServices::highlightMarkers()
{
    // The accessors remake a marker item that a scene has deleted.
    return { VeridanMeasurementsSegment::snapMarkerCircle(),
             VeridanMeasurementsSegment::snapMarkerVLine(),
             VeridanMeasurementsSegment::snapMarkerHLine() };
}

// qobject_cast gives null for a view that is not a VeridanViewHandler, and the window is then
// constructed with that null.
ColorCountingWindow *ItemSceneServices::createColorCountingWindow(QWidget *view)
{
    // The window is parentless: the view owns and deletes it.
    return new ColorBasedSegmentationDialog(qobject_cast<VeridanViewHandler *>(view));
}

SceneItemInterface *ItemSceneServices::createRulerOverlay(const QPen &pen, const QFont &font,
                                                         const QBrush &brush, QGraphicsScene *scene)
{
    return new VeridanRulerOverlay(pen, font, brush, scene);
}

SceneItemInterface *ItemSceneServices::createRectangleOverlay(const QPen &pen, const QFont &font,
                                                             const QBrush &brush,
                                                             QGraphicsScene *scene)
{
    return new VeridanRectangleOverlay(pen, font, brush, scene);
}

SceneItemInterface *ItemSceneServices::createGaugeOverlay(const QPen &pen, const QFont &font,
                                                         const QBrush &brush, QGraphicsScene *scene)
{
    return new VeridanGaugeItem(pen, font, brush, scene);
}

SceneItemInterface *ItemSceneServices::createAdjustableLine(const QPen &pen, const QFont &font,
                                                           const QBrush &brush, int index,
                                                           QGraphicsScene *scene)
{
    return new VeridanAdjustableLine(pen, font, brush, index, scene);
}

void ItemSceneServices::installIfMissing()
{
    // Built on the first call and destroyed at program exit, where its destructor unregisters it.
    static ItemSceneServices services;
    if (!SceneServices::current())
        SceneServices::install(&services);
}
