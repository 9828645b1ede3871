#pragma once

#include "Video/Recording/AudioFormat.h"

#include <QList>
#include <QString>

#include <memory>

class QIODevice;
class QObject;

// One sound input device as the microphone recorder sees it. A null or unnamed device
// (what Qt lists when there is no sound server and no card) counts as absent.
struct AudioDevice
{
    QString name;
    int index = -1; // the backend's own handle
    bool isNull = true;
};

// One running sound input: pushes into a device, or is pulled from the device it returns.
class AudioSource
{
public:
    virtual ~AudioSource() = default;
    virtual void start(QIODevice *sink) = 0;
    virtual QIODevice *start() = 0;
    virtual void stop() = 0;
    virtual int bytesReady() const = 0;
    virtual qint64 elapsedUSecs() const = 0;
    virtual qint64 processedUSecs() const = 0;
    // The QObject that emits stateChanged(QAudio::State) and notify(), or null.
    virtual QObject *notifier() = 0;
};

// What the microphone recorder needs of the sound system; the real one wraps Qt
// Multimedia, tests give scripted devices and sources.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    virtual QList<AudioDevice> inputDevices() = 0;
    virtual AudioDevice defaultInput() = 0;
    virtual bool isFormatSupported(const AudioDevice &device, const AudioFormat &format) = 0;
    virtual AudioFormat nearestFormat(const AudioDevice &device, const AudioFormat &format) = 0;
    virtual std::unique_ptr<AudioSource> createInput(const AudioDevice &device, const AudioFormat &format,
                                                     QObject *parent) = 0;
};

// The sound system of this machine through Qt Multimedia, loaded with the first recording
// (QtMultimediaModule); null when the module cannot be loaded.
std::unique_ptr<AudioBackend> createQtAudioBackend();
