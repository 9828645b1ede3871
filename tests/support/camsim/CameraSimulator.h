#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// A serial zoom camera on a pseudo-terminal, for tests and for trying the program
// without a camera. It is written from the camera protocols' own rules and shares no
// code with the drivers, so a driver mistake fails a test instead of being mirrored.
//
// It holds the pty's slave side open itself (so a client's close never hangs up the
// master), sets it raw and answers only while the client has put the line at the
// protocol's speed with 8 data bits, no parity and one stop bit. A thread of its own
// polls the master with a short time-out, so stop() returns within 100 ms.
//
// VISCA mode: header 8x (x 1..7) or 88, end FF; split packets are reassembled; a packet
// is at most 16 bytes, a longer one gives 90 60 01 FF and a resync. Address set,
// broadcast interface clear (relayed), interface clear (cancels pending commands and
// stops their motion), commands on two sockets (ACK, then the Completion when the
// command's motion has ended; 90 60 03 FF when both are busy), cancel, inquiries, the
// version and the refine inquiry of the chosen model, 16 memories. Bad parameters give
// 90 60 02 FF. In standby (power off) motion commands are refused with 90 6y 41 FF.
//
// Motion is that of a block camera: the zoom (0 to 4000h optical, on to 7AC0h digital)
// and the focus (1000h far to F000h near) move at a speed, so a move takes time in
// proportion to its distance, the whole optical range the travel time (3 s by default,
// Motion::Fast: none). Position inquiries read where the lens is on its way. Zoom drives
// 07 00/02/03/2p/3p and focus drives 08 00/02/03/2p/3p (p 0 to 7, 7 the fastest, the
// standard speed half of that) complete at once and move on until a stop or the end;
// direct zoom and focus, memory recall, one-push AF (18 01) and the lens initialisation
// complete when the lens arrives. Focus drives and direct focus need manual focus.
//
// M48 mode (model "M48"): 38400 8N1, frames 02 4A dir L payload sum 03 with L 5 to 7;
// bytes before an STX and frames with a bad length, checksum or ETX get no answer.
// Registers are keyed by the five address bytes: a read gets 02 4A 00 07 a0..a4 lo hi
// sum 03, a write stores its data and gets its own frame back. Zoom writes of 1200, 22
// and 0 drive towards tele or wide, or stop, over the travel time.
class CameraSimulator
{
public:
    // Faults a test or the command line switches on.
    struct Faults
    {
        int latencyMs = 0;           // before every reply
        int chunkSize = 0;           // replies written in pieces of this many bytes ...
        int chunkGapMs = 0;          // ... this far apart
        bool silent = false;
        int silentAfterPackets = -1; // answers this many packets, then stays silent
        QByteArray errorFor;         // packets whose body starts so get an error reply
        QByteArray garbage;          // written before every reply
        bool endlessAcks = false;    // acknowledges over and over instead of answering
        bool shortReplies = false;   // replies lose their last byte before the end
        bool noticeAtStart = false;  // 90 38 FF before the first reply
        int motionMs = 0;            // a command keeps its socket busy at least this
                                     // long: a slow camera, a late Completion
        bool strayCompletions = false; // a Completion of the other socket after each ACK
        // M48 mode only.
        bool wrongChecksum = false;  // replies carry a checksum one off
        bool missingEtx = false;     // replies end without ETX
        bool endlessBusy = false;    // 02 40 frames over and over instead of answering
    };

    struct LogEntry
    {
        double milliseconds = 0;     // since start()
        bool fromClient = false;
        QByteArray bytes;
        QString note;
    };

    // How the lens moves: as a real camera's (the travel time below) or at once, for
    // tests that are not about timing.
    enum class Motion { Realistic, Fast };
    static constexpr int realisticTravelMs = 3000;

    // The VISCA models by name: P70, K50, K70, P75, HLZ-P, HLZ-K, HLZ-PX, HLZ-KX.
    static QStringList viscaModels();
    static QString framedModel() { return QStringLiteral("M48"); }

    explicit CameraSimulator(const QString &model = QStringLiteral("P70"), Motion motion = Motion::Realistic);
    ~CameraSimulator();

    // Sets model id and refine byte from the model's name, or M48 mode; false for an
    // unknown name.
    bool setModel(const QString &model);
    bool isFramed() const;
    // M48 registers by their five address bytes (0 when never written).
    int registerValue(const QByteArray &address) const;
    void setRegisterValue(const QByteArray &address, int value);
    // The white-balance reading; 499 stands for "no camera".
    void setWhiteBalance(int value);
    void setModelId(int modelId);
    // -1: the camera has no refine inquiry.
    void setRefineByte(int refine);

    // Opens the pty and starts answering; linkPath, when given, becomes a symbolic link
    // to the slave device (an existing link there is replaced).
    bool start(const QString &linkPath = QString());
    void stop();
    bool isRunning() const;
    // The link path when one was asked for, else the slave device.
    QString devicePath() const;
    QString errorString() const;

    Faults faults() const;
    void setFaults(const Faults &faults);

    void setMotion(Motion motion);
    // The time of a zoom over the whole optical range (and of a focus over its range);
    // 0 moves at once.
    void setTravelTime(int ms);
    int travelTime() const;
    // Standby: the camera's power is off (also by the power command 04 00 03).
    void setStandby(bool standby);
    bool isStandby() const;
    // True while the zoom or the focus is still on its way.
    bool isMoving() const;

    // Every packet in and every write out, in order.
    QVector<LogEntry> log() const;
    void clearLog();
    // Also appends each entry to this file as it happens.
    void setLogFile(const QString &path);
    static QString formatEntry(const LogEntry &entry);

    int packetsReceived() const;
    int zoomPosition() const;
    int focusPosition() const;
    bool autoFocus() const;
    void setZoomPosition(int position);

    CameraSimulator(const CameraSimulator &) = delete;
    CameraSimulator &operator=(const CameraSimulator &) = delete;

    class Engine;

private:
    std::unique_ptr<Engine> engine;
};
