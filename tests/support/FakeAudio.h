/*
 * Stands in for the audio system: the backend answers from a FakeSound that the test fills in, and
 * notes there each source it creates. The test then fetches that source through recordingSource()
 * and pushes samples into the device the recorder passed to start(). The FakeSound is held by
 * reference throughout, so it must outlive the backend and its sources.
 */
#pragma once

#include "Video/Recording/AudioBackend.h"

#include <QBuffer>
#include <QList>

#include <memory>

// A scripted sound system for the microphone recorder: listed devices, format answers, and
// sources a test pushes samples into.
namespace TestSupport {

struct FakeSound;

class FakeSource : public AudioSource
{
public:
    FakeSource(FakeSound &sound, const AudioDevice &device)
        : sound(sound)
        , device(device)
    {
    }
    void start(QIODevice *target) override
    {
        sink = target;
        pulled.close();
    }
    // In this mode the caller reads from the returned buffer; sink is null, so push() does not
    // reach it.
    QIODevice *start() override
    {
        sink = nullptr;
        pulled.open(QIODevice::ReadWrite);
        return &pulled;
    }
    void stop() override
    {
        sink = nullptr;
        pulled.close();
    }
    int bytesReady() const override { return 0; }
    qint64 elapsedUSecs() const override { return 0; }
    qint64 processedUSecs() const override { return 0; }
    QObject *notifier() override { return nullptr; }

    void push(const QByteArray &pcm)
    {
        // Samples pushed before start(target) or after stop() are dropped.
        if (sink)
            sink->write(pcm);
    }

    FakeSound &sound;
    AudioDevice device;
    QIODevice *sink = nullptr;
    QBuffer pulled;
};

// What the scripted sound system offers and what the recorder made of it.
struct FakeSound
{
    QList<AudioDevice> devices;
    bool formatSupported = true;
    AudioFormat nearest;
    // Entries stay after a source is destroyed, so use one only while its owner still holds it.
    QList<FakeSource *> sources; // owned by the recorder

    // The first source created, even after later ones; null when there is none yet.
    FakeSource *recordingSource() const { return sources.value(0); }
};

class FakeBackend : public AudioBackend
{
public:
    explicit FakeBackend(FakeSound &sound) : sound(sound) {}
    QList<AudioDevice> inputDevices() override { return sound.devices; }
    // The first listed device, or a default-constructed one when the list is empty.
    AudioDevice defaultInput() override { return sound.devices.value(0); }
    bool isFormatSupported(const AudioDevice &, const AudioFormat &) override { return sound.formatSupported; }
    AudioFormat nearestFormat(const AudioDevice &, const AudioFormat &) override { return sound.nearest; }
    std::unique_ptr<AudioSource> createInput(const AudioDevice &device, const AudioFormat &, QObject *) override
    {
        auto source = std::make_unique<FakeSource>(sound, device);
        // Noted before the return hands ownership to the caller.
        sound.sources.append(source.get());
        return source;
    }

private:
    FakeSound &sound;
};

inline AudioDevice named(const QString &name, int index)
{
    return AudioDevice{name, index, false};
}

} // namespace TestSupport
