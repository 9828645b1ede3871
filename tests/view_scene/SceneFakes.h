/*
 * Stands in for what the view library calls upwards, so that a test can drive a real scene and
 * view and then read back what reached the layers above. Items, scene and host append short texts
 * to their own calls list; tests compare these lists literally, so the wording and the order of
 * the texts matter. Items also enter one process-wide set when built and leave it when destroyed,
 * which shows deletion without touching a freed object. The services answer from plain fields that
 * a test sets before it triggers the request.
 */
#pragma once

// Stand-ins for the layers above the view library: measurement items, the measurement
// scene (logging every virtual call), the main window and the installed services.

#include "View/AnnotationItemInterface.h"
#include "View/ClaheSceneInterface.h"
#include "View/ColorCountingItemInterface.h"
#include "View/ColorCountingWindow.h"
#include "View/NumberedItemInterface.h"
#include "View/PictureWindowHost.h"
#include "View/RectangleOverlayInterface.h"
#include "View/SceneItemInterface.h"
#include "View/SceneServices.h"
#include "View/VeridanSceneHandler.h"

#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QSet>

#include <functional>

// Every fake item alive, so that tests see what was deleted.
inline QSet<const void *> &liveItems()
{
    // One set for the whole program, built on first use. It holds bare addresses that are compared
    // and not dereferenced, so asking about an item that was already deleted is fine.
    static QSet<const void *> items;
    return items;
}

class FakeItem : public QGraphicsItemGroup, public SceneItemInterface
{
public:
    // Parts are given in item coordinates. The group stays at the origin, so they equal scene
    // coordinates as long as nothing moves the item. The red pen is the colour that restyling
    // tests expect on untouched items.
    FakeItem(int tool, const QString &itemName, const QList<QRectF> &parts = {})
        : tool(tool), name(itemName), pen(Qt::red)
    {
        liveItems().insert(this);
        for (const QRectF &part : parts)
            addPart(part);
    }
    ~FakeItem() override { liveItems().remove(this); }

    void addPart(const QRectF &part)
    {
        // addToGroup makes the group the child's parent, so deleting the item deletes its parts as
        // well.
        auto *child = new QGraphicsRectItem(part);
        child->setBrush(Qt::blue);
        addToGroup(child);
    }

    int toolId() const override { return tool; }
    QString getName() override { return name; }
    void setSelected() override { calls << QStringLiteral("setSelected"); }
    void setDeselected() override { calls << QStringLiteral("setDeselected"); }
    QPen itemPen() const override { return pen; }
    void setItemColor(const QPen &newPen) override { pen = newPen; }
    void setLabelBrush(const QBrush &) override {}
    void setItemFont(const QFont &) override {}
    void mousePress(const QPointF &) override { calls << QStringLiteral("press"); }
    void mouseMove(const QPointF &) override { calls << QStringLiteral("move"); }
    void mouseRelease(const QPointF &) override { calls << QStringLiteral("release"); }

    int tool;
    QString name;
    QPen pen;
    QStringList calls;
};

// FakeItem has to stay the first base: liveItems holds the FakeItem address, and tests look it up
// with a FakeLine pointer.
class FakeLine : public FakeItem, public NumberedItemInterface
{
public:
    FakeLine(int number, const QRectF &part)
        : FakeItem(5, QStringLiteral("Line %1").arg(number), {part}), number(number)
    {
    }
    void decrementIndex() override { name = QStringLiteral("Line %1").arg(--number); }
    int number;
};

class FakeAnnotation : public FakeItem, public AnnotationItemInterface
{
public:
    FakeAnnotation(const QString &label, const QRectF &part)
        : FakeItem(9, QStringLiteral("Annotation 1"), {part}), text(label)
    {
    }
    void getAnnotationText(QString &out) override { out = text; }
    void setAnnotationText(const QString &in) override { text = in; }
    QString text;
};

// Marks are text items "A1", "A2", ... side by side, 100 apart.
class FakeColorCount : public FakeItem
    , public ColorCountingItemInterface
{
public:
    // With origin (100, 600) the second mark, "A2", sits at (200, 600). The wide spacing lets a
    // test click one mark without touching its neighbour.
    FakeColorCount(int markCount, const QPointF &origin) : FakeItem(18, QStringLiteral("Count 1"))
    {
        for (int i = 0; i < markCount; ++i) {
            auto *mark = new QGraphicsTextItem(QStringLiteral("A%1").arg(i + 1));
            mark->setPos(origin + QPointF(100 * i, 0));
            addToGroup(mark);
        }
    }
    // Gives the marks in the order they were added, which relabelMarks uses as their numbering.
    QList<QGraphicsTextItem *> marks() const
    {
        QList<QGraphicsTextItem *> found;
        for (QGraphicsItem *child : childItems())
            if (auto *mark = qgraphicsitem_cast<QGraphicsTextItem *>(child))
                found << mark;
        return found;
    }
    // Runs while the mark is still in the group, which must contain it. The labels after it move
    // down by one: for the second of three, index 1, the third mark at i = 2 becomes "A2". True
    // means it was the sole mark, so nothing would remain of the item.
    bool relabelMarks(QGraphicsTextItem *mark) override
    {
        const QList<QGraphicsTextItem *> all = marks();
        const int index = all.indexOf(mark);
        for (int i = index + 1; i < all.size(); ++i)
            all.at(i)->setPlainText(QStringLiteral("A%1").arg(i));
        return all.size() == 1;
    }
};

inline QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

class LoggingScene : public VeridanSceneHandler, public ClaheSceneInterface
{
public:
    LoggingScene(QObject *parent, MeasurementSettings *data) : VeridanSceneHandler(parent, data) {}

    // Takes the same object twice, since the interface is not itself a graphics item. Adding it to
    // the scene hands over ownership.
    void addMeasurement(SceneItemInterface *item, QGraphicsItem *graphics)
    {
        addItem(graphics);
        itemList.append(item);
    }
    // Fills the selection without a press or a setSelected call, so a test controls its exact
    // order.
    void select(SceneItemInterface *item) { selection.append(item); }
    // Puts the ruler in its own slot and not into itemList, so it can be hit and yet is no
    // measurement.
    void adoptRuler(FakeItem *item)
    {
        addItem(item);
        ruler = item;
        rulerShown = true;
    }
    void setCalibrationLinesShown(bool shown) { calibrationLinesShown = shown; }
    void setHighlightMarkersShown(bool shown) { highlightMarkersShown = shown; }
    QGraphicsTextItem *message() const { return messageItem; }

    void updateConcentricCircles(SceneItemInterface *) override
    {
        calls << QStringLiteral("updateConcentricCircles");
    }
    void horizontalFlip(bool on) override { calls << QStringLiteral("horizontalFlip(%1)").arg(flag(on)); }
    void verticalFlip(bool on) override { calls << QStringLiteral("verticalFlip(%1)").arg(flag(on)); }
    void blackAndWhite(bool on) override { calls << QStringLiteral("blackAndWhite(%1)").arg(flag(on)); }
    void clahe(bool on) override { calls << QStringLiteral("clahe(%1)").arg(flag(on)); }
    void changeBrightnessAndContrast(int b, int c) override
    {
        calls << QStringLiteral("changeBrightnessAndContrast(%1,%2)").arg(b).arg(c);
    }
    // The log keeps the mode alone; the segmentation values are dropped.
    void colorBasedCounting(const SegmentationValues &, int mode) override
    {
        calls << QStringLiteral("colorBasedCounting(%1)").arg(mode);
    }
    void resetMultipleLineCounter() override { calls << QStringLiteral("resetMultipleLineCounter"); }
    void updateTable() override { calls << QStringLiteral("updateTable"); }
    void deleteScene() override { calls << QStringLiteral("deleteScene"); }

    QStringList calls;

protected:
    // Events delivered by a view end in the same methods that the tests call directly.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override { mousePress(event); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override { mouseMove(event); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override { mouseRelease(event); }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) override {}
};

// Is a QObject so that it can be the scene's parent; deleting the host deletes the scene.
class FakeHost : public QObject, public PictureWindowHost
{
public:
    bool isFullScreenView() const override { return fullScreen; }
    void showZoomMenu() override { calls << QStringLiteral("showZoomMenu"); }
    void resetRectangle() override { calls << QStringLiteral("resetRectangle"); }
    void fullScreenView() override {}
    void captureImageClicked() override {}
    void handleCameraKey(QKeyEvent *, bool) override {}
    void resultImageStacking(const QImage &) override {}

    bool fullScreen = false;
    QStringList calls;
};

class FakeColorWindow : public ColorCountingWindow
{
public:
    explicit FakeColorWindow(QWidget *parent) : ColorCountingWindow(parent) {}
    void openDialog() override { ++opened; }
    void updateColorBasedCountingValues(const SegmentationValues &values) override
    {
        received = values;
    }
    int opened = 0;
    SegmentationValues received{};
};

class FakeServices : public SceneServices
{
public:
    // The hook runs before the answer is written. The text is replaced even when accept is false,
    // so a caller has to go by the return value.
    bool askAnnotationText(QString &text) override
    {
        // What the user does elsewhere while the modal dialog is open.
        if (whileAsking)
            whileAsking();
        text = reply;
        return accept;
    }
    QList<QGraphicsItem *> highlightMarkers() override { return markers; }
    ColorCountingWindow *createColorCountingWindow(QWidget *view) override
    {
        // The view becomes the parent and owner. The list keeps the pointer after the window is
        // deleted, so its size counts creations and older entries may dangle.
        auto *window = new FakeColorWindow(view);
        windows << window;
        return window;
    }
    SceneItemInterface *createRulerOverlay(const QPen &, const QFont &, const QBrush &,
                                           QGraphicsScene *) override
    {
        return nullptr;
    }
    SceneItemInterface *createRectangleOverlay(const QPen &, const QFont &, const QBrush &,
                                               QGraphicsScene *) override
    {
        return nullptr;
    }
    SceneItemInterface *createGaugeOverlay(const QPen &, const QFont &, const QBrush &,
                                           QGraphicsScene *) override
    {
        return nullptr;
    }
    SceneItemInterface *createAdjustableLine(const QPen &, const QFont &, const QBrush &, int,
                                             QGraphicsScene *) override
    {
        return nullptr;
    }
    QString reply;
    bool accept = true;
    std::function<void()> whileAsking;
    // Not owned here; a test that fills it keeps the markers alive and deletes them.
    QList<QGraphicsItem *> markers;
    QList<FakeColorWindow *> windows;
};
