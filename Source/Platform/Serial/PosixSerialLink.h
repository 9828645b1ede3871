#pragma once

#include "Platform/Serial/ISerialLink.h"

// ISerialLink over a POSIX tty. The port is held with flock (the rule, also for root)
// and TIOCEXCL; reads and writes poll in slices of at most 100 ms that watch the abort
// flag, so a stop request ends any wait quickly.
class PosixSerialLink : public ISerialLink
{
public:
    PosixSerialLink() = default;
    ~PosixSerialLink() override;

    bool open(const QString &devicePath) override;
    void close() override;
    bool isOpen() const override { return fd >= 0; }

    bool configure(const SerialLineSettings &settings) override;
    void setTimeouts(const SerialTimeouts &timeouts) override { limits = timeouts; }

    int read(unsigned char *buffer, int size) override;
    int write(const unsigned char *data, int size) override;

    void clearQueues() override;
    void setAbortFlag(const std::atomic_bool *flag) override { abortFlag = flag; }
    QString errorString() const override { return lastError; }

    static std::unique_ptr<ISerialLink> create();

    PosixSerialLink(const PosixSerialLink &) = delete;
    PosixSerialLink &operator=(const PosixSerialLink &) = delete;

private:
    bool aborted() const { return abortFlag && abortFlag->load(); }
    void fail(const QString &what, int error);

    int fd = -1;
    QString path;
    SerialTimeouts limits;
    const std::atomic_bool *abortFlag = nullptr;
    QString lastError;
};
