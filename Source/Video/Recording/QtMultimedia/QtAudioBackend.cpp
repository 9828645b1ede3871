// The sound input of Qt Multimedia behind the recorder's AudioBackend.
#include "Video/Recording/AudioBackend.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>

namespace {

// Copies the format field by field for requests that go to Qt; ourFormat is the way back. A field
// added to AudioFormat has to be added to both, or nearestFormat loses it.
QAudioFormat toolkitFormat(const AudioFormat &format)
{
    QAudioFormat converted;
    converted.setSampleRate(format.sampleRate());
    converted.setChannelCount(format.channelCount());
    converted.setSampleSize(format.sampleSize());
    converted.setCodec(format.codec());
    // Mapped by name, so the two enums may number the byte orders differently; anything but
    // BigEndian becomes LittleEndian.
    converted.setByteOrder(format.byteOrder() == AudioFormat::BigEndian ? QAudioFormat::BigEndian
                                                                        : QAudioFormat::LittleEndian);
    // Cast by number: the sample types of both enums must keep the same values, or the format
    // would arrive as another type.
    converted.setSampleType(QAudioFormat::SampleType(format.sampleType()));
    return converted;
}

AudioFormat ourFormat(const QAudioFormat &format)
{
    AudioFormat converted;
    converted.setSampleRate(format.sampleRate());
    converted.setChannelCount(format.channelCount());
    converted.setSampleSize(format.sampleSize());
    converted.setCodec(format.codec());
    converted.setByteOrder(format.byteOrder() == QAudioFormat::BigEndian ? AudioFormat::BigEndian
                                                                         : AudioFormat::LittleEndian);
    // The same numeric match is needed in this direction.
    converted.setSampleType(AudioFormat::SampleType(format.sampleType()));
    return converted;
}

class QtAudioSource : public AudioSource
{
public:
    QtAudioSource(const QAudioDeviceInfo &device, const AudioFormat &format, QObject *parent)
        : input(new QAudioInput(device, toolkitFormat(format), parent))
    {
    }
    ~QtAudioSource() override
    {
        input->stop();
        // QObject's destructor detaches the input from its parent, which then has nothing left to
        // delete.
        delete input;
    }

    void start(QIODevice *sink) override { input->start(sink); }
    QIODevice *start() override { return input->start(); }
    void stop() override { input->stop(); }
    int bytesReady() const override { return input->bytesReady(); }
    qint64 elapsedUSecs() const override { return input->elapsedUSecs(); }
    qint64 processedUSecs() const override { return input->processedUSecs(); }
    QObject *notifier() override { return input; }

private:
    QAudioInput *input;
};

class QtAudioBackend : public AudioBackend
{
public:
    QList<AudioDevice> inputDevices() override
    {
        // Starts the list afresh, so an AudioDevice from an earlier call may now name another
        // device or none.
        devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        QList<AudioDevice> listed;
        for (int i = 0; i < devices.size(); ++i)
            listed.append(AudioDevice{devices[i].deviceName(), i, devices[i].isNull()});
        return listed;
    }

    AudioDevice defaultInput() override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        // The default becomes an entry of its own even when the listing already holds it: with two
        // listed devices it gets index 2.
        devices.append(device);
        return AudioDevice{device.deviceName(), int(devices.size() - 1), device.isNull()};
    }

    bool isFormatSupported(const AudioDevice &device, const AudioFormat &format) override
    {
        return info(device).isFormatSupported(toolkitFormat(format));
    }

    AudioFormat nearestFormat(const AudioDevice &device, const AudioFormat &format) override
    {
        // The request is translated on the way out and the answer on the way back, so callers
        // never see Qt's format type.
        return ourFormat(info(device).nearestFormat(toolkitFormat(format)));
    }

    std::unique_ptr<AudioSource> createInput(const AudioDevice &device, const AudioFormat &format,
                                             QObject *parent) override
    {
        return std::make_unique<QtAudioSource>(info(device), format, parent);
    }

private:
    QAudioDeviceInfo info(const AudioDevice &device) const
    {
        // Both ends are checked, so -1 or an index past a list that has become shorter gives a
        // null device instead of a read outside the list.
        return device.index >= 0 && device.index < devices.size() ? devices[device.index] : QAudioDeviceInfo();
    }

    QList<QAudioDeviceInfo> devices;
};

} // namespace

// The module's entry points, looked up by name (QtMultimediaModule).
extern "C" {

Q_DECL_EXPORT AudioBackend *veridanCreateAudioBackend()
{
    // Ownership passes to the caller with the bare pointer; nothing here keeps or deletes the
    // backend.
    return new QtAudioBackend;
}

} // extern "C"
