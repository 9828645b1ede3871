#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

// One slot of a capture ring: a buffer the writer fills and the reader takes as it is.
struct CaptureFrameSlot
{
    std::unique_ptr<uint8_t[]> data;
    int64_t timeStamp = 0;  // milliseconds
    int size = 0;           // bytes of data
    int length = 0;         // bytes written (the audio callback's count)
};

// The ring between a capture thread (one writer) and the frame grabber (reader 1). The
// reader reads in order while it keeps up and skips to the newest slot when it falls
// more than half the ring behind; the writer never takes the slot a reader holds. The
// write count, the held marks and the reader positions are shared between the two
// threads: they are atomic, released by a commit or a reader move and acquired by the
// other side, so the slot data needs no lock.
class CaptureFrameRing
{
public:
    CaptureFrameRing() = default;
    ~CaptureFrameRing() { free(); }
    CaptureFrameRing(const CaptureFrameRing &) = delete;
    CaptureFrameRing &operator=(const CaptureFrameRing &) = delete;

    // count slots of size bytes each; false (and the slots made so far) when a buffer
    // cannot be had.
    bool allocate(int count, int size);
    void free();

    // The slot to write next, kept until commit_write; null while it is a reader's.
    CaptureFrameSlot *get_write_slot();
    void commit_write();
    CaptureFrameSlot *get_slot(int index);
    // Reader 1: releases the slot it held and takes the next one, or the newest.
    CaptureFrameSlot *read_newest();
    void reset_reader() { readers[0].position.store(-1, std::memory_order_release); }

    int slotCount() const { return count; }
    int slotSize() const { return size; }
    int64_t writeCount() const { return written.load(std::memory_order_acquire); }

private:
    struct Reader
    {
        std::atomic<bool> slotHeld{false};
        std::atomic<int64_t> position{-1};
    };

    std::unique_ptr<CaptureFrameSlot[]> ringSlots;
    int count = 0;
    int size = 0;
    bool writeSlotHeld = false;  // the writer's own
    std::atomic<int64_t> written{0};
    Reader readers[2];  // the second has no user
};
