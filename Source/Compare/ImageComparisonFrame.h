#pragma once

#include <QFrame>

class QGraphicsView;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

// One picture view of the "Compare Image" window: the view, a control bar floating over
// its top-left corner (zoom and rotation steps and fields, reset) and a title line. The
// view matrix is the zoom percent times the base scale (the scale that fits the picture),
// then the rotation. While the views are synchronised the frame reports its changes with
// syncActivated instead of applying them; the window applies them to every view.
class ImageComparisonFrame : public QFrame
{
    Q_OBJECT

public:
    ImageComparisonFrame(bool titleFlag, const QString &title, QWidget *parent = nullptr);
    ~ImageComparisonFrame() override;

    // Applies zoom and rotation (truncated) without reporting; only with a picture.
    void setViewParameters(double zoom, double rotation);
    void fitInView();
    // Pixel for pixel at the current zoom percent.
    void originalSize();
    void setSizeMode(bool fullSize);
    // Zoom 100 % and rotation 0, without a fit.
    void reset();
    void hideProxyWidgets(bool hide);
    void imageDropped();
    void clearView();
    void setTitle(const QString &name);
    // Applies the typed zoom and rotation; out-of-range or unreadable values give 100 % and 0.
    void editZoomAndRotate();

    bool isImageSet() const { return imageSet; }
    QGraphicsView *graphicsView() const { return view; }
    double zoom() const { return zoomPercent; }
    int rotationAngle() const { return rotation; }
    double scaleOfView() const { return baseScale; }
    QLineEdit *zoomField() const { return zoomEdit; }
    QLineEdit *rotationField() const { return rotationEdit; }
    QWidget *controlBar() const { return bar; }
    QToolButton *zoomInButton() const { return zoomInTool; }
    QToolButton *zoomOutButton() const { return zoomOutTool; }

signals:
    void stateChanged();
    void syncActivated(double zoom, double rotation);
    void syncZoom(bool in);

public slots:
    void resetView();
    void zoomIn();
    void zoomOut();
    void updateMatrix();
    void rotateLeft();
    void rotateRight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *makeButton(const char *icon);
    void applyMatrix();
    void showValues();

    double baseScale = 1.0;
    bool imageSet = false;
    double zoomPercent = 100.0;
    int rotation = 0;
    QToolButton *zoomOutTool = nullptr;
    QToolButton *zoomInTool = nullptr;
    QToolButton *resetTool = nullptr;
    QLineEdit *zoomEdit = nullptr;
    QWidget *bar = nullptr;
    QHBoxLayout *barLayout = nullptr;
    QToolButton *rotateLeftTool = nullptr;
    QToolButton *rotateRightTool = nullptr;
    QLineEdit *rotationEdit = nullptr;
    QGraphicsView *view = nullptr;
    QLabel *titleLabel = nullptr;
    QHBoxLayout *titleRow = nullptr;
    QHBoxLayout *viewRow = nullptr;
    QGridLayout *grid = nullptr;
};
