#pragma once

#include "Video/Recording/AudioBackend.h"
#include "Video/Recording/AudioFormat.h"

#include <QAudio>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class AudioInfo;
class QIODevice;
class QTemporaryFile;
class QTimer;

// Records sound from a microphone and hands it over as a whole WAV file in memory, for at
// most three minutes. The capture goes into a temporary file of the system's temporary
// folder, never into the caller's folder.
class AudioInput : public QWidget
{
    Q_OBJECT

public:
    // backend: the sound system; null takes Qt Multimedia's (none when it cannot be loaded).
    explicit AudioInput(const QString &folder, QWidget *parent = nullptr,
                        std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioInput() override;

    // Chooses a device and starts the inputs; false when there is none or the user cancels.
    bool initializeAudio();

    // The 44-byte header and the samples of rawPath as wavPath: 0 done, -2 raw file not
    // readable, -3 WAV file not writable (the raw file is kept). The raw file is removed
    // after a successful conversion.
    static int convertRawToWav(const char *rawPath, const char *wavPath, int sampleRate, int channels = 1,
                               int bitsPerSample = 16);

    // The clock of the proposed file name; the local time unless replaced.
    void setClock(std::function<QDateTime()> clock);
    void setLevel(double value);

    bool isRecording() const { return recording; }
    AudioFormat recordingFormat() const { return format; }
    // The automatic stop, a child single shot armed by startRecording.
    QTimer *automaticStopTimer() const { return autoStop; }

    static constexpr int maximumRecordingMs = 180000;

signals:
    void recordingDone(QString fileName, QByteArray data);

public slots:
    void pressedRecordig();
    void showCanvas();
    // false (nothing started) when the capture file cannot be opened.
    bool startRecording();
    // Returns at once when no recording runs.
    void stopRecording();
    void refreshDisplay();
    void notified();
    void readMore();
    void stateChanged(QAudio::State state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool acceptsFormat(const AudioFormat &candidate) const;
    void reportNoDevice();

    std::unique_ptr<AudioBackend> backend;
    bool recording = false;
    bool canvas = false;
    QString folder;
    AudioInfo *levelMeter = nullptr;
    AudioFormat format;
    std::unique_ptr<AudioSource> recordingInput;
    std::unique_ptr<AudioSource> meterInput;
    QIODevice *pulledDevice = nullptr;
    QByteArray buffer;
    double level = 0;
    AudioDevice device;
    std::unique_ptr<QTemporaryFile> rawFile;
    QTimer *autoStop = nullptr;
    std::function<QDateTime()> clock;
};
