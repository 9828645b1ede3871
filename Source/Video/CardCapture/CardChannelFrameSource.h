#pragma once

#include "Video/PixelBuffer.h"
#include "Video/Sources/FrameSource.h"

#include <QString>

#include <atomic>
#include <mutex>

class MagewellVideoCapture;

// A capture-card channel as the frame grabber's source, through the grabber's card object:
// it captures at any size asked for (the card scales), applies the picture settings itself
// and is read from the grabber's thread.
class CardChannelFrameSource : public FrameSource
{
public:
    // deviceName: the channel's name in the capture layer's list.
    CardChannelFrameSource(MagewellVideoCapture &card, QString deviceName);
    ~CardChannelFrameSource() override;

    // The card scales to the size asked for and names no formats of its own.
    std::vector<Format> formats() override { return {}; }
    // Starts the card's capture at the size asked for (a size is needed).
    bool open(const Format &wanted) override;
    Format format() const override { return taken; }
    bool start(FrameSourceSink &sink) override;
    void stop() override { sink = nullptr; }
    void close() override;
    // The card's settings are the picture settings.
    std::vector<Control> controls() override { return {}; }
    bool setControl(uint32_t, int32_t) override { return false; }
    bool control(uint32_t, int32_t &) override { return false; }

    std::chrono::milliseconds read() override;
    // The card's capture ends with the reading.
    void endReading() override;
    // Each setting that changed goes to the card; contrast and brightness also when it starts.
    bool setPicture(const Picture &picture) override;
    bool offersSizeChoice() const override { return true; }

private:
    MagewellVideoCapture &card;
    QString deviceName;
    // The card's capture calls (start, stop, frame) take turns.
    std::mutex cardLock;
    Format taken;
    bool opened = false;
    Picture applied;
    std::atomic<FrameSourceSink *> sink{nullptr};
    PixelBuffer frame;  // reading thread only
};
