#pragma once

#include <QGraphicsView>
#include <QPointer>

class LiveViewPort;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// The reference view of the "Compare Live" window, with zoom controls of its own. Coupled
// ("Sync View") it follows the live view's zoom and drives it with its own. The wheel
// over it zooms the live view about the pointer.
class LiveComparisonView : public QGraphicsView
{
    Q_OBJECT

public:
    // The scales the live view may reach through the wheel, as in its own zoom steps.
    static constexpr double smallestScale = 0.0625;
    static constexpr double largestScale = 32.0;

    LiveComparisonView(QGraphicsScene *scene, LiveViewPort *liveView);

    void enableSync(bool on);
    // Undoes the coupling: the live view loses its zoom panel and its zoom signal.
    void releaseLiveView();
    void setLiveAxisScale(double sx, double sy);

    // For the owner's and tests' eyes.
    bool isSynced() const { return synced; }
    double zoomPercent() const { return percent; }
    QWidget *controlBar() const { return bar; }
    QLineEdit *zoomField() const { return field; }

public slots:
    void updateMatrix();
    void changeZoom(double percent);
    void zoomIn();
    void zoomOut();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void stepZoom(double step);

    bool synced = false;
    QToolButton *zoomOutButton = nullptr;
    QToolButton *zoomInButton = nullptr;
    QLineEdit *field = nullptr;
    QWidget *bar = nullptr;
    QHBoxLayout *barLayout = nullptr;
    QPointer<LiveViewPort> live;
    double percent = 100.0;
};
