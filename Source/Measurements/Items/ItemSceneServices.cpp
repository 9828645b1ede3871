#include "Measurements/Items/ItemSceneServices.h"

#include "Measurements/Items/VeridanMeasurementsSegment.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>

ItemSceneServices::~ItemSceneServices()
{
    if (SceneServices::current() == this)
        SceneServices::install(nullptr);
}

bool ItemSceneServices::askAnnotationText(QString &)
{
    return false;
}

QList<QGraphicsItem *> ItemSceneServices::highlightMarkers()
{
    // The accessors remake a marker item that a scene has deleted.
    return { VeridanMeasurementsSegment::snapMarkerCircle(),
             VeridanMeasurementsSegment::snapMarkerVLine(),
             VeridanMeasurementsSegment::snapMarkerHLine() };
}

ColorCountingWindow *ItemSceneServices::createColorCountingWindow(QWidget *)
{
    return nullptr;
}

void ItemSceneServices::installIfMissing()
{
    static ItemSceneServices services;
    if (!SceneServices::current())
        SceneServices::install(&services);
}
