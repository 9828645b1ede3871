#pragma once

#include <QFrame>
#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

class QGraphicsColorizeEffect;
class QGraphicsOpacityEffect;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QGraphicsView;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// Two pictures laid over each other: a reference at the bottom, drawn through a tint,
// and an overlay on top, drawn through an opacity effect, that can be rotated, scaled and
// dragged. A tool strip floats over the view (zoom, rotation, fit) with extra buttons the
// full-screen owner shows and connects. Before any picture is given the items and effects
// are spare objects in no scene, so every operation can be called at any time.
class OverlayComparisonFrame : public QFrame
{
    Q_OBJECT

public:
    explicit OverlayComparisonFrame(QWidget *parent = nullptr);
    ~OverlayComparisonFrame() override;

    // which 1: the reference, in a new scene; 2: the overlay on the current reference,
    // fitted inside it keeping its aspect ratio.
    void setImage(const QPixmap &picture, int which);
    // size scaled to fit inside bounds keeping its aspect ratio, the other side rounded.
    static QSize fittedSize(const QSize &size, const QSize &bounds);
    // Both in a new scene, the overlay stretched to the reference's size.
    void setImages(const QPixmap &reference, const QPixmap &overlay);
    void clearScene();
    void clearOverlay();
    void clearReference();
    // Live refresh of the reference; a null picture is ignored.
    void updateReference(const QPixmap &picture);
    QImage referenceImage() const;

    void allowContrast(bool on);
    void allowTranslation(bool on);
    void setOverlayOpacity(int percent);
    void setOverlayRotation(int degrees);
    void setOverlayScale(int percent);

    void originalSize();
    void setSizeMode(bool originalSize);
    void captureBaseScale();
    void editZoomAndRotate();
    void setFullScreenButtonsVisible(bool on);
    void showImageSavedText();
    void removeImageSavedText();

    QToolButton *overlayDisplayButton = nullptr;
    QToolButton *liveSaveButton = nullptr;
    QToolButton *alignButton = nullptr;

    // For the owners' and tests' eyes.
    double zoom() const { return zoomPercent; }
    int rotationAngle() const { return rotationDegrees; }
    QGraphicsView *graphicsView() const { return view; }
    QGraphicsPixmapItem *reference() const { return referenceItem; }
    QGraphicsPixmapItem *overlay() const { return overlayItem; }
    QGraphicsOpacityEffect *overlayOpacity() const { return opacityEffect; }
    QGraphicsColorizeEffect *referenceTint() const { return colorizeEffect; }
    QLineEdit *zoomField() const { return zoomEdit; }
    QLineEdit *rotationField() const { return rotationEdit; }
    QToolButton *fitButton() const { return zoomFitButton; }
    QGraphicsTextItem *imageSavedText() const { return savedText; }

signals:
    void exitFullScreenClicked();

public slots:
    void resetView();
    void fitInView();
    void changeSettings();
    void updateMatrix();
    void zoomIn();
    void zoomOut();
    void zoomFit(bool fit);
    void rotateLeft();
    void rotateRight();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *makeButton(const char *icon, bool checkable);
    void showValues();
    // A new empty scene on the view; the old one goes with its items.
    void replaceScene();
    void useSpareReference();
    void useSpareOverlay();
    QGraphicsPixmapItem *addOverlayItem(const QPixmap &picture);
    void addReferenceItem(const QPixmap &picture);
    void restorePositions();
    // While a fit runs, scene changes wait for it to return.
    bool deferDuringFit(std::function<void()> change);
    void runDeferredChanges();

    bool originalSizeMode = false;
    double baseScale = 1.0;
    double zoomPercent = 100.0;
    int rotationDegrees = 0;
    QPointF referencePosition;
    QPointF overlayPosition;
    QToolButton *zoomOutButton = nullptr;
    QToolButton *zoomInButton = nullptr;
    QToolButton *homeButton = nullptr;
    QToolButton *exitFullScreenButton = nullptr;
    QToolButton *zoomFitButton = nullptr;
    QLineEdit *zoomEdit = nullptr;
    QWidget *toolStrip = nullptr;
    QHBoxLayout *toolStripLayout = nullptr;
    QToolButton *rotateLeftButton = nullptr;
    QToolButton *rotateRightButton = nullptr;
    QLineEdit *rotationEdit = nullptr;
    QGraphicsView *view = nullptr;
    QGraphicsScene *scene = nullptr;
    QGraphicsOpacityEffect *opacityEffect = nullptr;
    QGraphicsColorizeEffect *colorizeEffect = nullptr;
    QGraphicsTextItem *savedText = nullptr;
    QGraphicsPixmapItem *referenceItem = nullptr;
    QGraphicsPixmapItem *overlayItem = nullptr;
    QHBoxLayout *viewLayout = nullptr;
    QGridLayout *mainLayout = nullptr;

    // The spare items while no picture stands in their place; each carries its effect.
    std::unique_ptr<QGraphicsPixmapItem> spareReference;
    std::unique_ptr<QGraphicsPixmapItem> spareOverlay;
    bool fitting = false;
    std::vector<std::function<void()>> deferredChanges;
};
