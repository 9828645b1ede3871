#pragma once

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class CompareSceneHandler;
class CompareToolButton;
class LiveComparisonView;
class LiveViewPort;
class QAbstractScrollArea;
class QAction;
class QHBoxLayout;
class QProxyStyle;
class QTimer;
class QToolBar;
class QVBoxLayout;

// The "Compare Live" window: the main window's live view beside a reference picture. The
// window hosts the live view while it is open (placing, sizing and scrolling it, never
// feeding it) and hands it back when it closes. "Sync View" couples the two pictures'
// panning and zoom. References arrive by drops from the picture strip, which the main
// window answers with the strip's current file, or handed over directly.
class LiveComparisonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LiveComparisonWidget(QWidget *parent = nullptr);
    ~LiveComparisonWidget() override;

    void setToolbarActions(const QList<QAction *> &actions);
    // Hosts the live view; the program's live view is a VeridanViewHandler.
    void attachLiveImage(QAbstractScrollArea *liveView, int frameWidth, int frameHeight);
    void attachLiveImage(LiveViewPort *liveView, int frameWidth, int frameHeight);

    void changeScene(const QImage &picture);
    void changeScene();
    void setFilePath(const QString &path) { filePath = path; }
    QString getFilePath() const { return filePath; }

    // Moves the live view by (-dx, -dy); the reference too while synchronised.
    virtual void panningLiveView(double dx, double dy);

    // For the owner's and tests' eyes.
    LiveComparisonView *referenceView() const { return view; }
    CompareSceneHandler *referenceScene() const { return scene; }
    CompareToolButton *syncButton() const { return sync; }
    QToolBar *toolBar() const { return bar; }
    QImage currentReference() const { return current; }
    QImage shownReference() const { return shown; }
    QTimer *dropTimer() const { return drops; }

signals:
    void destroySignal();
    void spaceSignal();
    void hideDestSignal();
    void itemDroppedSignal();
    void captureImageWithMeasurements();
    void captureImageWithoutMeasurements();

public slots:
    void maximize();
    void itemDropped();
    void checkFlag();
    void hideShowDestFolder();
    void closeWindow();
    void clearView();
    void panningImageView(QPointF step);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // The box for a reference of another shape than the live picture; tests replace it.
    virtual void showFormatMessage(const QString &text);

private:
    QAbstractScrollArea *liveArea() const;
    QImage addImage(const QImage &picture);
    // A new empty reference scene in place of the old one.
    void replaceScene();
    void imageSceneConnections();
    void loadReference(const QImage &picture);
    void rebuildPictureRow();
    bool pointerOverReference(const QPoint &windowPosition) const;
    void releaseLiveView();

    QAction *exitAction = nullptr;
    QWidget *toolBarSpacer = nullptr;
    QWidget *topFiller = nullptr;
    QWidget *bottomFiller = nullptr;
    bool referenceSet = false;
    QImage current;
    int frameWidth = -1;
    int frameHeight = -1;
    double frameAspect = 0.0;
    QString filePath;
    QPointer<LiveViewPort> live;
    // The port made for a live view given as a scroll area.
    LiveViewPort *ownPort = nullptr;
    QHBoxLayout *pictureRow = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    LiveComparisonView *view = nullptr;
    CompareToolButton *sync = nullptr;
    QImage shown;
    CompareSceneHandler *scene = nullptr;
    QTimer *drops = nullptr;
    std::unique_ptr<QProxyStyle> windowStyle;
    QToolBar *bar = nullptr;
    bool liveReleased = false;
};
