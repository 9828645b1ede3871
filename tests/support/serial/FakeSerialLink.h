#pragma once

#include "Camera/Sleeper.h"
#include "Platform/Serial/ISerialLink.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <mutex>
#include <utility>

// What the fake links of one test share (the test owns it; it outlives the driver): the bytes the driver wrote, the replies it will
// read and an event list ("open PATH", "write 81 01 ...", "sleep 2000", "close") that
// shows the order of things. Reads never wait: an empty queue reads as a time-out.
// Links on several threads at once are serialised by the line's mutex.
class FakeSerialLine
{
public:
    // Called with every packet written; returns the bytes the "camera" answers.
    std::function<QByteArray(const QByteArray &written)> responder;
    // When set instead: called with the writing link's device and speed, and the answer
    // goes to that link alone (for drivers probing several ports at once).
    std::function<QByteArray(const QString &path, int baud, const QByteArray &written)> linkResponder;
    // Replies handed out one per write when there is no responder.
    std::deque<QByteArray> scriptedReplies;

    QByteArray input;           // bytes waiting to be read
    QList<QByteArray> writes;   // every write, in order
    QStringList events;
    QStringList failingPaths;   // opens of these paths fail
    int opens = 0;
    int closes = 0;
    int openLinks = 0;
    bool writesFail = false;
    QList<int> readConstants;   // the read constant of every time-out setting, in order
    QStringList configured;     // "PATH@BAUD" of every line setting, in order
    QList<std::pair<QString, QByteArray>> pathWrites; // every write with its link's device

    // Held by every link call and by the recording sleeper.
    mutable std::recursive_mutex mutex;

    QByteArray allWritten() const;
    // The writes whose bytes are not the interface clear 81 01 00 01 FF.
    QList<QByteArray> writesWithoutClears() const;
    void clear();

    SerialLinkFactory factory();
};

class FakeSerialLink : public ISerialLink
{
public:
    explicit FakeSerialLink(FakeSerialLine *line) : line(line) {}
    ~FakeSerialLink() override { close(); }

    bool open(const QString &devicePath) override;
    void close() override;
    bool isOpen() const override { return opened; }
    bool configure(const SerialLineSettings &settings) override;
    void setTimeouts(const SerialTimeouts &timeouts) override;
    int read(unsigned char *buffer, int size) override;
    int write(const unsigned char *data, int size) override;
    void clearQueues() override;
    void setAbortFlag(const std::atomic_bool *) override {}
    QString errorString() const override { return QStringLiteral("fake link refused"); }

private:
    FakeSerialLine *line;
    bool opened = false;
    QString path;
    int baud = 0;
    QByteArray ownInput; // the answers of the line's linkResponder
};

// Records the waits instead of paying them; with a line, also as "sleep N" events.
class RecordingSleeper : public Sleeper
{
public:
    explicit RecordingSleeper(FakeSerialLine *line = nullptr) : line(line) {}
    bool sleep(int ms, const std::atomic_bool *abortFlag) override;

    QList<int> waits;

private:
    std::mutex mutex;
    FakeSerialLine *line;
};

// "81 01 04 47 FF" from bytes, and back.
QByteArray hexBytes(const char *text);
QString hexText(const QByteArray &bytes);
