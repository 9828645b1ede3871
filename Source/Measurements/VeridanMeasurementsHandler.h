#pragma once

#include "Measurements/Items/MeasurementRow.h"
#include "View/ClaheSceneInterface.h"
#include "View/VeridanSceneHandler.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <memory>

class ConcentricGroup;
class MeasurementWindowHost;
class PictureWindowHost;
class QDialog;
class QGraphicsItemGroup;
class QGraphicsPixmapItem;
class QGraphicsSceneWheelEvent;
class QTableWidget;
class Ui_calibrationForm;
class VeridanCircleItem;
class VeridanItemsGroup;
class VeridanMeasurementsSegment;
class VeridanPixelCalibration;
class VeridanRectangleItem;

// The scene of the still picture in the main window. The tool id in the shared record
// sceneData turns presses, moves, releases, double clicks, keys and the wheel into
// measurement items; the scene keeps them in creation order, rebuilds the measurement
// table from them after every change, and undoes and redoes them.
class VeridanMeasurementsHandler : public VeridanSceneHandler, public ClaheSceneInterface
{
    Q_OBJECT

public:
    // mainWindow: a MeasurementWindowHost and PictureWindowHost where it is one.
    VeridanMeasurementsHandler(QObject *mainWindow, MeasurementSettings *settings);
    ~VeridanMeasurementsHandler() override;

    // Scene-base virtuals: snapping on hover, concentric-group bookkeeping.
    void highlightNearestPoint(QGraphicsSceneMouseEvent *event) override;
    void updateConcentricCircles(SceneItemInterface *item) override;
    bool moveConcentricCircles(QPointF newCentre) override;
    void resetMultipleLineCounter() override;
    void undo() override;
    void redo() override;
    void deleteScene() override;
    void updateTable() override;
    virtual void countClick(QGraphicsSceneMouseEvent *event);
    virtual void clearMeasure();

    // The number a new item of tool shows in its name.
    int nextIndex(int tool) const;
    VeridanMeasurementsSegment *lastVisibleItem() const;
    bool lastItemIncomplete(int tool) const;
    QPen itemPen() const;
    bool isCalibrationDialogOpen() const { return calibrationDialogOpen; }

    // Calibration by a line laid over a scale of known length: the line across the
    // middle of the picture, then the distance dialog until OK with a distance above zero
    // or Cancel. Cancel keeps the measurements; OK clears them, after the unsaved-work
    // question when there is unsaved work.
    void showCalibrationDialog();
    // The current calibration with the given unit, stored for the current magnification.
    void calibrate(double, QString unit) override;
    // Gives the current calibration to every labelled item and rebuilds the table.
    void calibrateValues() override;
    // The still picture as storeBackground kept it; its processed copy while contrast
    // processing is on.
    QImage fetchBackgroundImage() const { return useProcessed ? processedBackground : originalBackground; }
    // Keeps the picture of the background item (the bottom-most item) as the still picture,
    // shown unflipped.
    void storeBackground() override;

    // The picture shown under the items; none of these change an item. Each does nothing
    // on a scene without items.
    // Grey (on) or the stored picture again (off, which also unchecks "Enhance Contrast").
    void blackAndWhite(bool on) override;
    // Contrast enhancement of the picture shown; off does nothing.
    void clahe(bool on) override;
    // Brightness and contrast in percent, from the stored (or processed) picture each time.
    void changeBrightnessAndContrast(int brightness, int contrast) override;
    // Top and bottom, or left and right, change places; each call toggles.
    void horizontalFlip(bool) override;
    void verticalFlip(bool) override;
    // The information box in the picture's top right corner.
    void imageInfo() override;
    void deleteImageInfo() override;
    void removeImageInfo();
    // The light background behind value labels, stored as the user's choice.
    void setBackgroundVisibility(bool on) override;
    // The same from sceneData's labelBackground.
    void updateLabelBackground();
    // The next multiple-distance item gets a new group when the last tool was this group.
    void advanceMultipleLineId();
    void enableHighlightItems();
    void removeHighlightItems();
    void hideSnapMarker();
    void rightClickFullScreen(QGraphicsSceneMouseEvent *event);
    bool isPlainDrawingTool() const;

    // The item list.
    void addCurrentItem();
    void purgeItems();
    void delUndos();
    void deleteMeasurementsOfType(int tool);

    // The measurement table.
    void writeToTable(int row, double value, const QString &tool, const QString &parameter,
                      const QString &unit);
    virtual void updateCountingCategories();
    void renameCountingItem(const QString &name, int index);

    // One more counting mark of category at point.
    void drawCount(int category, QPointF point);
    // The centre of a finished circle near point, or point itself.
    QPointF concentricCentre(QPointF point);
    void addConcentricCircle();

    // Colour-based counting. A run first removes the rectangles of the previous run (the
    // user's own rectangle drawings stay), then frames every object found in the still
    // picture with a rectangle item.
    void colorBasedCounting(const SegmentationValues &values, int mode) override;
    // Counts with the ranges around colour and hands them to the counting window.
    void countByPickedColor(QColor colour);
    // The ranges around a picked colour, hue in OpenCV's half-degree scale: hue ± 25,
    // saturation and value ± 30, clamped. Red wraps around 0/179 and one range cannot hold
    // both ends, so a red pick selects 0 to 25 only; a grey (no hue) selects every hue.
    static SegmentationValues pickedColorValues(const QColor &colour, int blobArea, int minObjectSize);
    int countedRectangleCount() const;

    // The table exports: a workbook, or a ";"-separated file when no workbook can be made.
    void exportExcelSheetAs();
    void exportAsExcelFile(QString fileName, bool quitWhenDone = false);
    void writeAsCSVFile(QString fileName);
    // fileName with a final ".xlsx" (any case) replaced by ".csv", or ".csv" appended.
    static QString csvFileName(const QString &fileName);

    QStringList categoryLetters;

signals:
    void mouseReleased();
    void scrollingUp();
    void scrollingDown();
    void moveScroll(QPointF shift);
    void fullScreenClick(QPointF screenPos);
    void calibrationDone();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

    MeasurementWindowHost *host() const;
    PictureWindowHost *pictureHost() const;
    VeridanMeasurementsSegment *currentSegment() const;
    // The item list as measurement items.
    QList<VeridanMeasurementsSegment *> segments() const;

    QImage originalBackground;
    QImage processedBackground;
    bool useProcessed = false;
    QDialog *calibrationDialog = nullptr;
    std::unique_ptr<Ui_calibrationForm> calibrationForm;
    bool calibrationDialogOpen = false;
    // The line of the calibration dialog, only while it runs (not an item of the list).
    VeridanPixelCalibration *pixelCalibrationLine = nullptr;
    std::atomic<bool> mousePressed{false};
    bool snapped = false;
    QPointF snapPoint;
    bool lineAdjusting = false;
    bool panning = false;
    QPointF lastPanScreenPos;
    QGraphicsItemGroup *infoGroup = nullptr;
    // The rectangles of the last colour-based count.
    QList<QPointer<VeridanRectangleItem>> countedRectangles;

private:
    static constexpr int noButton = noDrawingTool;

    // The bottom-most item when it is a picture.
    QGraphicsPixmapItem *backgroundItem() const;
    void flipBackground(QPointF shift, qreal scaleX, qreal scaleY);

    int multipleLineTool() const;
    // The Tool column of the measurement table, kept rows included.
    QStringList tableToolTexts() const;
    // Moves the multiple-distance group past the table's groups when a new chain starts.
    void startChainAfterKeptGroups();
    QPointF startPoint(QGraphicsSceneMouseEvent *event) const;
    bool snappedOntoPoint() const;
    void applyCurrentCalibration(VeridanMeasurementsSegment *item) const;
    void buildCalibrationDialog();
    void placeCalibrationLine();
    void fillCalibrationUnits();
    // The unsaved-work question of the main window; false when it was answered Cancel.
    bool measurementsMayBeCleared();
    void removeCalibrationLine();
    void finishCalibration(double factor, const QString &unit);
    void cancelCalibration();
    void makeCurrent(VeridanMeasurementsSegment *item);
    template <typename Item> Item *createItem(int index);
    template <typename Item> Item *createPathItem(int index);
    void pressByTool(QGraphicsSceneMouseEvent *event);
    void releaseByTool(QGraphicsSceneMouseEvent *event);
    void releaseThreePointCircle(QGraphicsSceneMouseEvent *event);
    void finishCurrent(QPointF point);
    void finishCurrentLine(QGraphicsSceneMouseEvent *event);
    void afterRelease();
    void escapePressed();
    bool actOnStandardKey(QKeyEvent *event);
    void startPanning(QGraphicsSceneMouseEvent *event);
    void destroyItem(SceneItemInterface *item);
    void removeFamilyItems();
    void deleteConcentricGroups();
    QString countingCategoryName(int category) const;
    static void fillRow(QTableWidget *table, int row, const MeasurementRow &data);
    void collectItemRows(VeridanMeasurementsSegment *item, QList<MeasurementRow> &rows,
                         QMap<int, QList<double>> &groups, QString &groupUnit);
    void collectRatioRows(int listIndex, QList<MeasurementRow> &rows);
    void collectStatisticsRows(const QMap<int, QList<double>> &groups, const QString &unit,
                               QList<MeasurementRow> &rows);
};
