#pragma once

#include "View/SegmentationValues.h"

#include <QGraphicsView>
#include <QPoint>

#include <memory>

class ColorCountingWindow;
class ContrastAdjustment;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
class VeridanSceneHandler;

// The zoomable view of every picture window. It turns wheel turns into zoomWheel (the main
// window zooms), forwards flips, black and white, brightness/contrast and CLAHE to its scene,
// owns the picture's "Image Adjustment" dialog and the colour-counting window, and can carry
// a small zoom panel that scales the view by itself (wheel turns are then ignored).
class VeridanViewHandler : public QGraphicsView
{
    Q_OBJECT

public:
    explicit VeridanViewHandler(QGraphicsScene *scene);
    ~VeridanViewHandler() override;

    virtual void showColorPicker();
    virtual void removeColorPicker();
    virtual void colorBasedCounting(const SegmentationValues &values, int mode);
    virtual void flipHorizontal(bool on); // top and bottom exchange places
    virtual void flipVertical(bool on);   // left and right exchange places
    virtual void blackAndWhite(bool on);
    virtual void clahe(bool on);
    virtual void changeBrightnessAndContrast(int brightness, int contrast);
    virtual void showAdjustment();
    virtual void newAdjustment();
    virtual void removeAdjustment();
    virtual void resetAdjustment();

    void setClaheChecked(bool on);
    void hideAdjustment();
    void emitClaheCheckedChanged(bool on);
    void setThisScene(QGraphicsScene *scene);
    QPointF sceneCentre() const { return centre; }

    ContrastAdjustment *adjustment() const { return adjustmentWindow; }
    ColorCountingWindow *colorCountingWindow() const { return colorWindow.get(); }

    // The zoom panel: two buttons and a percent field at the top left of the view.
    void setupZoomButtons();
    void removeZoomButtons();
    bool hasZoomPanel() const { return zoomPanel != nullptr; }
    void setAxisScale(double sx, double sy);
    void updateZoom(double factor);
    void applyZoomMatrix();
    double zoomPercent() const { return percent; }

signals:
    void zoomWheel(QPoint pos, QPoint parentPos, int delta);
    void claheCheckedChanged(bool on);
    void changeZoom(double percent);
    void pickObjectColor();

public slots:
    void zoomIn();
    void zoomOut();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    VeridanSceneHandler *pictureScene() const;
    void stepZoom(double step);

    ContrastAdjustment *adjustmentWindow = nullptr;
    QToolButton *zoomOutButton = nullptr;
    QToolButton *zoomInButton = nullptr;
    QLineEdit *percentField = nullptr;
    QWidget *zoomPanel = nullptr;
    QHBoxLayout *panelLayout = nullptr;
    QPointF centre;
    std::unique_ptr<ColorCountingWindow> colorWindow;
    double percent = 100.0;
    double xScale = 1.0;
    double yScale = 1.0;
};
