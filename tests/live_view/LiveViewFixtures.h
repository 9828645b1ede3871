#pragma once

#include "Video/LiveView/VeridanLiveScene.h"
#include "View/PictureWindowHost.h"
#include "View/SceneItemInterface.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace LiveViewTest {

// An RGB frame whose red runs with x, green with y and blue carries the frame's number.
std::vector<uchar> gradientFrame(int width, int height, int number);
// A frame of one grey value.
std::vector<uchar> greyFrame(int width, int height, int value);
// The frame as a picture of its own (Format_RGB888).
QImage frameImage(const std::vector<uchar> &frame, int width, int height);

// Emits numbered gradient frames from a thread of its own, as the frame path does.
class FrameProducer
{
public:
    using Receiver = std::function<void(uchar *, int, int)>;
    FrameProducer(int width, int height, Receiver receiver);
    ~FrameProducer();
    void start(int frames);
    void join();
    int lastNumber() const { return last; }

private:
    int width;
    int height;
    Receiver receiver;
    std::thread thread;
    std::atomic<int> last{0};
};

// The main window as the scenes see it: counts what reaches it.
class HostFake : public QObject, public PictureWindowHost
{
public:
    bool isFullScreenView() const override { return fullScreen; }
    void showZoomMenu() override {}
    void resetRectangle() override {}
    void fullScreenView() override { ++fullScreenCalls; }
    void captureImageClicked() override { ++captureCalls; }
    void handleCameraKey(QKeyEvent *, bool pressed) override { cameraKeys.append(pressed); }
    void resultImageStacking(const QImage &image) override { stackedImages.append(image); }

    bool fullScreen = false;
    int fullScreenCalls = 0;
    int captureCalls = 0;
    QList<bool> cameraKeys;
    QList<QImage> stackedImages;
};

// A measurement item stand-in that remembers its selection state.
class FakeItem : public QGraphicsRectItem, public SceneItemInterface
{
public:
    FakeItem() : QGraphicsRectItem(0, 0, 20, 20) {}
    int toolId() const override { return 4; }
    QString getName() override { return QStringLiteral("Line"); }
    void setSelected() override { selected = true; }
    void setDeselected() override { selected = false; }
    QPen itemPen() const override { return pen(); }
    void setItemColor(const QPen &p) override { setPen(p); }
    void setLabelBrush(const QBrush &) override {}
    void setItemFont(const QFont &) override {}
    void mousePress(const QPointF &) override {}
    void mouseMove(const QPointF &) override {}
    void mouseRelease(const QPointF &) override {}
    bool selected = false;
};

// The live scene with its calls to the base's tool handling counted.
class TestLiveScene : public VeridanLiveScene
{
public:
    using VeridanLiveScene::VeridanLiveScene;

    void mousePress(QGraphicsSceneMouseEvent *event) override;
    void mouseMove(QGraphicsSceneMouseEvent *event) override;
    void mouseRelease(QGraphicsSceneMouseEvent *event) override;
    // Puts an item into the scene's list (and selection), as the measurement tools do.
    void adopt(FakeItem *item, bool selected);
    int baseCalls() const { return presses + moves + releases; }

    int presses = 0;
    int moves = 0;
    int releases = 0;
    int modeAtPress = -1;
};

} // namespace LiveViewTest
