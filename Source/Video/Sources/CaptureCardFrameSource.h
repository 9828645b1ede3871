#pragma once

#include "Video/Sources/FrameSource.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class MagewellVideoCapture;

// A capture-card channel as a frame source: the card object captures at the input's size,
// a thread of this source takes its newest frames and watches the channel. Controls: the
// card's flip and mirror (V4L2_CID_VFLIP, V4L2_CID_HFLIP).
class CaptureCardFrameSource : public FrameSource
{
public:
    // deviceName: the name in the capture layer's list, mapped to the card's product name.
    CaptureCardFrameSource(MagewellVideoCapture &card, QString deviceName);
    ~CaptureCardFrameSource() override;

    std::vector<Format> formats() override;
    bool open(const Format &wanted) override;
    Format format() const override { return taken; }
    bool start(FrameSourceSink &sink) override;
    void stop() override;
    void close() override;
    std::vector<Control> controls() override;
    bool setControl(uint32_t id, int32_t value) override;
    bool control(uint32_t id, int32_t &value) override;

private:
    void run(FrameSourceSink *sink);
    bool channelPresent() const;

    MagewellVideoCapture &card;
    QString deviceName;
    Format taken;
    bool opened = false;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<bool> lost{false};
    int32_t flip = 0;
    int32_t mirror = 0;
};
