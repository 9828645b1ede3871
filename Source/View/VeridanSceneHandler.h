#pragma once

#include "View/SegmentationValues.h"

#include <QGraphicsScene>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QTransform>
#include <QVector>

class ConcentricGroup; // defined by the measurement scene
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;
class QGraphicsTextItem;
class QKeyEvent;
class QPainter;
class QPen;
class QTimer;
class SceneItemInterface;
struct MeasurementSettings;

// The base of every picture scene (the live scene and the still-picture measurement scene).
// It keeps the scene's measurement items, the selection and the item that receives mouse
// strokes, picks items under a press (with a "Select" chooser where different items overlap),
// offers the item menus, drags the grid, handles Ctrl and Delete, shows short centred messages
// and restyles the selected items. The virtual operations the main window and the picture view
// call on whichever scene is current are empty here; the measurement scene implements them.
//
// Measurement items are groups implementing SceneItemInterface; the scene owns every item in
// measurementItems(). Overlays (ruler, rectangle, gauge, calibration lines) are never in it.
//
// Overlays: the grid with its size label, the crosshair and the magnification caption are
// painted over picture and items on every repaint; the ruler, rectangle, gauge, calibration
// lines and scale bar are items the scene makes (the item kinds through SceneServices) and
// keeps only in its own members, so every deletion goes through its delete operations.
class VeridanSceneHandler : public QGraphicsScene
{
    Q_OBJECT

public:
    // The drawing tool id when no item is being drawn.
    static constexpr int noDrawingTool = 10000;

    // parent: the main window (a PictureWindowHost where it is one); sceneData is not owned.
    VeridanSceneHandler(QObject *parent, MeasurementSettings *sceneData);
    ~VeridanSceneHandler() override;

    // The virtual operations the main window and the picture view call.
    virtual void updateMeasurements() {}
    virtual void mousePress(QGraphicsSceneMouseEvent *event);
    virtual void mouseMove(QGraphicsSceneMouseEvent *event);
    virtual void mouseRelease(QGraphicsSceneMouseEvent *event);
    virtual void highlightNearestPoint(QGraphicsSceneMouseEvent *) {}
    // Called just before an item is deleted, so that no group keeps a pointer to it.
    virtual void updateConcentricCircles(SceneItemInterface *) {}
    // True when it moved a concentric group instead of the current item.
    virtual bool moveConcentricCircles(QPointF) { return false; }
    virtual void colorBasedCounting(const SegmentationValues &, int) {}
    virtual void resetMultipleLineCounter() {}
    virtual void setBackgroundVisibility(bool) {}
    virtual void deleteImageInfo() {}
    virtual void calibrate(double, QString) {}
    virtual void undo() {}
    virtual void redo() {}
    virtual void imageInfo() {}
    virtual void calculateCalibration() {}
    virtual void calibrateValues() {}
    virtual void horizontalFlip(bool) {} // top-bottom mirror of the background
    virtual void verticalFlip(bool) {}   // left-right mirror of the background
    virtual void blackAndWhite(bool) {}
    virtual void storeBackground() {}
    virtual void changeBrightnessAndContrast(int, int) {}
    virtual void setSceneOption(qint32) {} // no caller yet
    virtual void updateCategoryList(QStringList);
    virtual void deleteScene() = 0;
    virtual void updateTable() {}

    // The zoom at which the picture fits its view (screen pixels per picture pixel): the
    // labels of items made from now on are readable at it.
    void setFittingZoom(double zoom) { fittingZoom = zoom; }
    double labelZoom() const { return fittingZoom; }
    // The item font of the settings, enlarged where the fitting zoom would shrink it
    // below a readable height.
    QFont labelFont() const;

    void clearSelectedItems();
    void clearAllItems();
    void setCurrentRow(int row);
    int currentRow() const { return tableRow; }

    const QList<SceneItemInterface *> &measurementItems() const { return itemList; }
    const QList<SceneItemInterface *> &selectedMeasurements() const { return selection; }
    SceneItemInterface *currentItem() const { return current; }
    int drawingToolId() const { return drawingTool; }

    // A short centred message ("Image Saved!") for 1200 ms; dropped while one is shown.
    void showImageSavedText(const QString &text);

    // Restyling of the selected items. Virtual, like the overlay operations below, so a
    // window's tests can watch the calls a scene receives.
    virtual void updateFont(const QFont &font);
    virtual void updateFontColor(const QBrush &brush);
    virtual void updateItemColor(const QColor &colour);
    virtual void updateItemThickness(float width);

    // Overlay flags and the item overlays' removal.
    bool isRulerEnabled() const { return rulerShown; }
    bool isCrossEnabled() const { return crossShown; }
    bool isGridEnabled() const { return gridShown; }
    bool isRectangleEnabled() const { return rectangleShown; }
    bool isGiantEnabled() const { return gaugeShown; }
    void showGrid() { gridShown = true; }
    void hideGrid() { gridShown = false; }
    void showCross() { crossShown = true; }
    void hideCross() { crossShown = false; }
    void showCameraMagnification() { captionShown = true; }
    void hideCameraMagnification() { captionShown = false; }
    // The item overlays. A create on a shown overlay only updates it; a delete on one not
    // shown does nothing.
    virtual void drawRuler();
    virtual void deleteRuler();
    // The rectangle and the gauge between two corners, in picture pixels.
    void createRectangle(double x1, double y1, double x2, double y2);
    void deleteRectangle();
    void createGiant(double x1, double y1, double x2, double y2);
    virtual void deleteGiant();
    // True without a rectangle, else whether the rectangle counts point as inside.
    bool pointInRectangle(const QPointF &point) const;
    // The calibration lines: a fixed vertical line through the middle and a draggable one.
    void addVerticalLine();
    void removeVerticalLine();
    // Where the draggable line is; half the scene height without the lines.
    double getVerticalLinePosition() const;
    // The scale bar in the lower right corner; callers remove the previous one first.
    void displayMeasurementLine();
    void removeMeasurementLine();
    // Recolours the overlays (not the calibration lines) and stores the colour.
    virtual void updateColorsForOverlayPatterns(const QColor &colour);

    // The grid centre offset and drag, shared by every picture scene of the process.
    static QPointF gridCenterOffset();
    static void setGridCenterOffset(const QPointF &offset);
    static bool isGridDragging();
    static void resetGridCenter();
    static void saveGridCenter(const QPointF &offset);
    static QPointF readGridCenter();
    // The caption's lens suffix from the setting "Camera Lens".
    static QString cameraLensSuffix();

signals:
    void updateColorBasedCountingValues(const SegmentationValues &color_segmentation_values);

public slots:
    void removeImageSavedText();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override = 0;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override = 0;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override = 0;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override = 0;
    // Grid, crosshair and caption over picture and items.
    void drawForeground(QPainter *painter, const QRectF &exposed) override;

    // Overlays.
    SceneItemInterface *ruler = nullptr;
    SceneItemInterface *rectangle = nullptr;
    SceneItemInterface *gauge = nullptr;
    QTimer *messageTimer = nullptr;
    bool ctrlHeld = false;
    bool rulerShown = false;
    bool crossShown = false;
    bool gridShown = false;
    bool rectangleShown = false;
    bool captionShown = false;
    bool gaugeShown = false;
    bool scaleBarShown = false;
    bool calibrationLinesShown = false;
    SceneItemInterface *current = nullptr;
    MeasurementSettings *sceneData = nullptr;
    QObject *mainWindow = nullptr;
    bool highlightMarkersShown = false;
    QGraphicsTextItem *messageItem = nullptr;
    QGraphicsLineItem *calibrationLine = nullptr;
    SceneItemInterface *calibrationHandle = nullptr;
    QGraphicsRectItem *scaleBar = nullptr;
    QGraphicsTextItem *scaleBarLabel = nullptr;
    QList<ConcentricGroup *> concentricGroups;
    int drawingTool = noDrawingTool;
    int tableRow = 0;
    QList<SceneItemInterface *> itemList;
    QList<SceneItemInterface *> selection;
    bool imageInformationShown = false;

    // The measurement item a hit belongs to: its parent item, or null.
    static SceneItemInterface *segmentOf(const QGraphicsItem *hit);
    // Overlay and calibration tools: never deleted through a menu or the Delete key.
    static bool isOverlayTool(int toolId);

private:
    double fittingZoom = 0.0;
    QList<QGraphicsItem *> hitList(const QPointF &scenePos, bool *anythingHit) const;
    void leftPress(QGraphicsSceneMouseEvent *event, QList<QGraphicsItem *> hits, int selectedBefore);
    void rightPress(QGraphicsSceneMouseEvent *event, const QList<QGraphicsItem *> &hits);
    bool namesDiffer(const QList<QGraphicsItem *> &hits) const;
    bool chooseFromSelectMenu(const QList<QGraphicsItem *> &hits, const QPointF &screenPos);
    void startGridDrag(QGraphicsSceneMouseEvent *event, int selectedBefore);
    void deleteColorCountMark(SceneItemInterface *target, const QList<QGraphicsItem *> &hits);
    void deleteThroughMenu(SceneItemInterface *target);
    void renameAnnotation(SceneItemInterface *target);
    void removeAndDelete(SceneItemInterface *item);
    void forgetOverlay(SceneItemInterface *overlay);
    // The overlay pen: the overlay colour at the record's pen width, square cap, bevel join.
    QPen overlayPen() const;
    void calibrateOverlay(SceneItemInterface *overlay) const;
    void paintGrid(QPainter *painter, const QPen &pen, const QRectF &exposed, int width, int height);
    void paintGridPixels(QPainter *painter, const QPen &pen, const QTransform &transform,
                         const QRectF &visible);
    void paintCrosshair(QPainter *painter, const QPen &pen, int width, int height) const;
    void paintCaption(QPainter *painter, int width) const;
    void removeHighlightMarkers();
    // A parentless menu of texts at screenPos; the index chosen, or -1 when dismissed.
    int runMenu(const QStringList &texts, const QPointF &screenPos);

    // Reused by every repaint, so that painting the grid allocates nothing.
    QVector<double> gridColumns;
    QVector<double> gridRows;
    QVector<QLineF> gridLines; // for a view that rotates or shears the scene
};
