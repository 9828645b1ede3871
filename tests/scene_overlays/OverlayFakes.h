/*
 * Provides recording doubles for testing scene overlays without the real items, services or main
 * window. A scene asks the installed services for an overlay, and the services build a
 * FakeOverlay, add it to that scene and remember it in order of creation. The overlay then writes
 * down the calls it receives, and a global set tells which overlays are still alive. The host
 * answers the scene's questions about camera and magnification from public fields, which a test
 * may change between two paints. Items belong to the scene they were added to, so the remembered
 * pointers can outlive them and must then serve as addresses alone.
 */
#pragma once

// Stand-ins for what the overlays reach above the view library: overlay items made through
// the services hook (recording what the scene asks of them), the services, and the main
// window's side of the host interface.

#include "View/AdjustableLineInterface.h"
#include "View/CalibratedItemInterface.h"
#include "View/PictureWindowHost.h"
#include "View/PlacedOverlayInterface.h"
#include "View/RectangleOverlayInterface.h"
#include "View/RulerOverlayInterface.h"
#include "View/SceneItemInterface.h"
#include "View/SceneServices.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QSet>

// Every fake overlay alive, so that tests see what was deleted.
inline QSet<const void *> &liveOverlays()
{
    // A static inside an inline function is one object for the whole program, even if several
    // sources include this header. The entries are addresses for comparison and are not followed.
    static QSet<const void *> overlays;
    return overlays;
}

// One class takes on all overlay interfaces, so the same fake can stand for ruler, rectangle,
// gauge or calibration handle. With several bases, an interface pointer to an object may differ
// from its FakeOverlay address, so look it up in liveOverlays by a FakeOverlay pointer.
class FakeOverlay : public QGraphicsItemGroup,
                    public SceneItemInterface,
                    public CalibratedItemInterface,
                    public RulerOverlayInterface,
                    public PlacedOverlayInterface,
                    public RectangleOverlayInterface,
                    public AdjustableLineInterface
{
public:
    FakeOverlay(int tool, const QPen &pen, const QFont &font, const QBrush &brush, int index)
        : tool(tool), pen(pen), font(font), brush(brush), index(index)
    {
        liveOverlays().insert(this);
    }
    // Runs whoever deletes the item, be it the scene, a delete method or the test, so the set
    // stays correct in all these cases.
    ~FakeOverlay() override { liveOverlays().remove(this); }

    int toolId() const override { return tool; }
    QString getName() override { return QStringLiteral("Overlay"); }
    void setSelected() override {}
    void setDeselected() override {}
    QPen itemPen() const override { return pen; }
    void setItemColor(const QPen &newPen) override
    {
        pen = newPen;
        calls << QStringLiteral("setItemColor");
    }
    void setLabelBrush(const QBrush &) override {}
    void setItemFont(const QFont &) override {}
    void mousePress(const QPointF &) override {}
    void mouseMove(const QPointF &) override {}
    void mouseRelease(const QPointF &) override {}

    // Recorded with the arguments in the text, for example "setCalibration(mm,0.01)", so that one
    // string list checks calls, values and order together.
    void setCalibration(QString unit, double unitsPerPixel) override
    {
        calls << QStringLiteral("setCalibration(%1,%2)").arg(unit).arg(unitsPerPixel);
    }
    void renderScene() override { calls << QStringLiteral("renderScene()"); }
    // Written with its four coordinates to tell it from the overload without arguments, which
    // records "renderScene()".
    void renderScene(double x1, double y1, double x2, double y2) override
    {
        calls << QStringLiteral("renderScene(%1,%2,%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void resetStoredPosition() override {}
    // Answers with the preset flag, whatever the point, and keeps the point so that a test can
    // check what the scene passed on. Being const, it needs testedPoints to be mutable.
    bool labelContains(const QPointF &point) const override
    {
        testedPoints << point;
        return inside;
    }
    double verticalPosition() const override { return position; }

    int tool;
    QPen pen;
    QFont font;
    QBrush brush;
    int index;
    QStringList calls;
    bool inside = false;
    double position = 0;
    mutable QList<QPointF> testedPoints;
};

// Must stay alive while it is installed. Assigning a fresh object over it empties the list of
// items made.
class FakeOverlayServices : public SceneServices
{
public:
    bool askAnnotationText(QString &) override { return false; }
    QList<QGraphicsItem *> highlightMarkers() override { return {}; }
    ColorCountingWindow *createColorCountingWindow(QWidget *) override { return nullptr; }
    SceneItemInterface *createRulerOverlay(const QPen &pen, const QFont &font, const QBrush &brush,
                                           QGraphicsScene *scene) override
    {
        return make(20, pen, font, brush, 0, scene);
    }
    SceneItemInterface *createRectangleOverlay(const QPen &pen, const QFont &font,
                                               const QBrush &brush, QGraphicsScene *scene) override
    {
        return make(17, pen, font, brush, 0, scene);
    }
    SceneItemInterface *createGaugeOverlay(const QPen &pen, const QFont &font, const QBrush &brush,
                                           QGraphicsScene *scene) override
    {
        return make(0, pen, font, brush, 0, scene);
    }
    // The one factory that passes on an index given by the scene; the other three use 0.
    SceneItemInterface *createAdjustableLine(const QPen &pen, const QFont &font,
                                             const QBrush &brush, int index,
                                             QGraphicsScene *scene) override
    {
        return make(3, pen, font, brush, index, scene);
    }

    // Items made, by tool id, in order.
    QList<FakeOverlay *> made;

private:
    // addItem hands the item to the scene, which from then on deletes it. The list made keeps a
    // plain pointer and does not take part in ownership.
    FakeOverlay *make(int tool, const QPen &pen, const QFont &font, const QBrush &brush, int index,
                      QGraphicsScene *scene)
    {
        auto *item = new FakeOverlay(tool, pen, font, brush, index);
        scene->addItem(item);
        made << item;
        return item;
    }
};

// A QObject so that it can own the scene created with it: deleting the host deletes the scene too.
class OverlayHost : public QObject, public PictureWindowHost
{
public:
    bool isFullScreenView() const override { return false; }
    void showZoomMenu() override {}
    void resetRectangle() override {}
    void fullScreenView() override {}
    void captureImageClicked() override {}
    void handleCameraKey(QKeyEvent *, bool) override {}
    void resultImageStacking(const QImage &) override {}

    QString currentDeviceName() const override { return device; }
    QString currentMagnificationName() const override { return magnification; }
    QString zoomMagnificationText() const override { return zoomText; }
    bool isViscaCameraConnected() const override { return visca; }
    bool isFramedCameraConnected() const override { return framed; }

    // A name that does not count as the maker's camera, so the grid is centred on the middle of
    // the scene unless a test changes it.
    QString device = QStringLiteral("Synthetic Camera");
    QString magnification;
    QString zoomText;
    bool visca = false;
    bool framed = false;
};
