/*
 * Builds numbered and plain grey RGB frames, feeds them to a receiver from a worker thread, and
 * counts the mouse calls a live scene passes to its tool handling. A producer must outlive its
 * thread, so its destructor joins. The scene overrides record first and then forward, so behaviour
 * stays that of the live scene.
 */
#include "LiveViewFixtures.h"

#include "View/MeasurementSettings.h"

#include <chrono>

namespace LiveViewTest {

std::vector<uchar> gradientFrame(int width, int height, int number)
{
    std::vector<uchar> frame(size_t(width) * height * 3);
    uchar *p = frame.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            *p++ = uchar(x);
            *p++ = uchar(y);
            *p++ = uchar(number);
        }
    }
    return frame;
}

std::vector<uchar> greyFrame(int width, int height, int value)
{
    return std::vector<uchar>(size_t(width) * height * 3, uchar(value));
}

QImage frameImage(const std::vector<uchar> &frame, int width, int height)
{
    // The rows are packed, so the stride is given as width * 3; without it QImage would assume
    // rows padded to 4 bytes. The copy is needed because this constructor only borrows the
    // vector's memory.
    return QImage(frame.data(), width, height, width * 3, QImage::Format_RGB888).copy();
}

FrameProducer::FrameProducer(int w, int h, Receiver r) : width(w), height(h), receiver(std::move(r))
{
}

FrameProducer::~FrameProducer()
{
    join();
}

void FrameProducer::start(int frames)
{
    thread = std::thread([this, frames] {
        // The buffer is reused like the grabber's.
        std::vector<uchar> buffer;
        for (int number = 1; number <= frames; ++number) {
            buffer = gradientFrame(width, height, number);
            receiver(buffer.data(), width, height);
            last = number;
            std::this_thread::sleep_for(std::chrono::milliseconds(5)); // frame pacing only
        }
    });
}

void FrameProducer::join()
{
    if (thread.joinable())
        thread.join();
}

void TestLiveScene::mousePress(QGraphicsSceneMouseEvent *event)
{
    ++presses;
    // Read before forwarding, so it shows the mode the base handler starts with.
    modeAtPress = sceneData->activeTool;
    VeridanLiveScene::mousePress(event);
}

void TestLiveScene::mouseMove(QGraphicsSceneMouseEvent *event)
{
    ++moves;
    VeridanLiveScene::mouseMove(event);
}

void TestLiveScene::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    ++releases;
    VeridanLiveScene::mouseRelease(event);
}

void TestLiveScene::adopt(FakeItem *item, bool selected)
{
    addItem(item);
    itemList.append(item);
    if (selected) {
        selection.append(item);
        item->setSelected();
    }
}

} // namespace LiveViewTest
