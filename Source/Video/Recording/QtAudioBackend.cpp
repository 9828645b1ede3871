/*
 * Puts Qt Multimedia's audio input behind the AudioBackend interface. Listing the devices or
 * asking for the default one hands out AudioDevice records whose index points into a list the
 * backend keeps. The format queries and createInput turn that index back into the Qt device, so a
 * record must come from the same backend object. A created source forwards its calls to a
 * QAudioInput of its own.
 */
#include "Video/Recording/AudioBackend.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>

namespace {

class QtAudioSource : public AudioSource
{
public:
    QtAudioSource(const QAudioDeviceInfo &device, const QAudioFormat &format, QObject *parent)
        : input(new QAudioInput(device, format, parent))
    {
    }
    ~QtAudioSource() override
    {
        input->stop();
        // Deleting a QObject takes it off its parent, so a parent that is still alive will not
        // delete the input again.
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
        // Replaces the list, so indexes handed out earlier must not be used after this call.
        devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
        QList<AudioDevice> listed;
        for (int i = 0; i < devices.size(); ++i)
            listed.append(AudioDevice{devices[i].deviceName(), i, devices[i].isNull()});
        return listed;
    }

    AudioDevice defaultInput() override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        // Appended, so indexes already handed out keep their meaning: after a listing of three
        // devices the default gets index 3.
        devices.append(device);
        return AudioDevice{device.deviceName(), int(devices.size() - 1), device.isNull()};
    }

    bool isFormatSupported(const AudioDevice &device, const QAudioFormat &format) override
    {
        return info(device).isFormatSupported(format);
    }

    QAudioFormat nearestFormat(const AudioDevice &device, const QAudioFormat &format) override
    {
        return info(device).nearestFormat(format);
    }

    std::unique_ptr<AudioSource> createInput(const AudioDevice &device, const QAudioFormat &format,
                                             QObject *parent) override
    {
        return std::make_unique<QtAudioSource>(info(device), format, parent);
    }

private:
    QAudioDeviceInfo info(const AudioDevice &device) const
    {
        // An index outside the list yields a null device.
        return device.index >= 0 && device.index < devices.size() ? devices[device.index] : QAudioDeviceInfo();
    }

    QList<QAudioDeviceInfo> devices;
};

} // namespace

std::unique_ptr<AudioBackend> createQtAudioBackend()
{
    return std::make_unique<QtAudioBackend>();
}
