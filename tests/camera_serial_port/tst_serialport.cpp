// The termios link and the port layer above it, on pseudo-terminals: read and write
// deadlines, the abort flag, a vanished peer, exclusive holding, refused paths, the
// flush after configuring, the device map, the sweep and the camera-port opening.

#include "Camera/CameraLink.h"
#include "Camera/SerialPort.h"
#include "Platform/Serial/PosixSerialLink.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "App/Logger.h"

#include "CameraSimulator.h"
#include "FakeSerialLink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// The lower tests run a real PosixSerialLink against a pseudo-terminal whose far end is a PtyPair
// or a CameraSimulator, and measure results, errors and elapsed time. SerialPort and CameraLink
// are then tested above it, partly on the simulator and partly on a FakeSerialLine that records
// opens, settings, waits and closes in one list. Port numbers reach device paths through the
// static SerialDeviceMap, which is shared by the tests and therefore cleared after each one. In
// the pty tests a link is opened, configured and given its time-outs before bytes are exchanged.
int openDescriptors()
{
    // Listing the folder takes a descriptor of its own, so a single count means little; only two
    // counts taken the same way can be compared.
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

// A pty pair of the test's own: the master side plays the far end.
struct PtyPair
{
    int master = -1;
    QString slave;

    // The slave can be opened only after grantpt() and unlockpt(), so both come before its name is
    // handed out. O_NOCTTY keeps the terminal from becoming the controlling one of the test
    // process.
    PtyPair()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ::grantpt(master);
        ::unlockpt(master);
        char name[128] = {};
        ::ptsname_r(master, name, sizeof name);
        slave = QString::fromLatin1(name);
    }
    ~PtyPair() { closeMaster(); }
    // Setting master to -1 makes a second call do nothing. A test may thus hang up early, and the
    // destructor will not close a descriptor number that has since been given to something else.
    void closeMaster()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    // A short write fails the test, but QCOMPARE returns only from send(), so the calling test
    // still runs on.
    void send(const QByteArray &bytes) { QCOMPARE(::write(master, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size())); }
};

QString logText()
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class SerialPortTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, also after a failed one. Without it a path registered for
    // port 12 would change the default /dev/ttyUSB11 that other tests expect.
    void cleanup() { SerialDeviceMap::clear(); }

    void readReturnsAtCountIntervalOrTotal_data();
    void readReturnsAtCountIntervalOrTotal();
    void readAtOnceTakesWhatIsQueued();
    void writeGivesUpAtItsDeadline();
    void abortFlagEndsAWaitQuickly();
    void vanishedPeerReadsAsInputOutputError();
    void configureSetsTheLineAndDropsOldBytes();
    void reopensAfterCloseWhileAnotherFdHoldsTheTty();
    void portHeldByAnotherFdIsBusyAndLogged();
    void regularFileIsRefusedWithoutLeakingItsFd();
    void deviceMapPrefersRegisteredEntries();
    void serialPortOpensAndClosesOnce();
    void sweepOpensEachPortAndWaitsTwice();
    void cameraLinkOpensWithTheCameraSettings();
};

// Each row gives the bytes sent, the count asked for, the count expected and the time window in
// milliseconds. The lower bound proves that the read waited, the upper one that it ended for the
// right reason.
void SerialPortTest::readReturnsAtCountIntervalOrTotal_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("all bytes at once") << QByteArray("abcd") << 4 << 4 << 0 << 100;
    // Two of eight bytes come, then silence. The ceiling of 400 ms lies well below the 1150 ms of
    // the next row, so only the interval limit can have ended this read.
    QTest::newRow("interval after the last byte") << QByteArray("ab") << 8 << 2 << 90 << 400;
    // No byte arrives to start the interval, so the total limit ends the read. The result is 0,
    // not -1: a time-out is not an error.
    QTest::newRow("total when nothing comes") << QByteArray() << 4 << 0 << 1150 << 1600;
}

void SerialPortTest::readReturnsAtCountIntervalOrTotal()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, asked);
    QFETCH(int, expected);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    PtyPair pty;
    PosixSerialLink link;
    QVERIFY2(link.open(pty.slave), qPrintable(link.errorString()));
    QVERIFY(link.configure(SerialLineSettings()));
    link.setTimeouts(CameraLink::cameraTimeouts());
    // Sent only after configure(), which throws away whatever is queued at that moment.
    if (!sent.isEmpty())
        pty.send(sent);
    unsigned char buffer[16] = {};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link.read(buffer, asked), expected);
    QVERIFY2(clock.elapsed() >= minMs && clock.elapsed() <= maxMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), expected), sent);
}

void SerialPortTest::readAtOnceTakesWhatIsQueued()
{
    PtyPair pty;
    PosixSerialLink link;
    QVERIFY(link.open(pty.slave));
    QVERIFY(link.configure(SerialLineSettings()));
    SerialTimeouts immediate;
    // This interval value turns waiting off: with an empty queue the read gives 0 straight away
    // instead of blocking.
    immediate.readInterval = SerialTimeouts::returnAtOnce;
    link.setTimeouts(immediate);
    unsigned char buffer[8];
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link.read(buffer, 8), 0);
    QVERIFY(clock.elapsed() < 50);
}

void SerialPortTest::writeGivesUpAtItsDeadline()
{
    PtyPair pty; // nobody reads the master, so the queue fills
    PosixSerialLink link;
    QVERIFY(link.open(pty.slave));
    QVERIFY(link.configure(SerialLineSettings()));
    SerialTimeouts timeouts;
    timeouts.writeConstant = 200;
    link.setTimeouts(timeouts);
    // 1 << 20 is 1048576 bytes, far more than the terminal queue takes while nobody reads, so the
    // write has to stall.
    const QByteArray lots(1 << 20, 'x');
    QElapsedTimer clock;
    clock.start();
    const int written = link.write(reinterpret_cast<const unsigned char *>(lots.constData()), lots.size());
    // Giving up at the deadline reports the part that was accepted, not -1, so the caller can tell
    // a slow line from a broken one.
    QVERIFY(written >= 0 && written < lots.size());
    QVERIFY2(clock.elapsed() >= 190 && clock.elapsed() < 800, qPrintable(QString::number(clock.elapsed())));
}

void SerialPortTest::abortFlagEndsAWaitQuickly()
{
    PtyPair pty;
    PosixSerialLink link;
    QVERIFY(link.open(pty.slave));
    QVERIFY(link.configure(SerialLineSettings()));
    SerialTimeouts unlimited; // no total, no interval: waits until the bytes come
    link.setTimeouts(unlimited);
    std::atomic_bool abort {false};
    link.setAbortFlag(&abort);

    std::atomic<qint64> setAt {0};
    QElapsedTimer clock;
    clock.start();
    // The 200 ms delay lets the read settle into its wait before the flag goes up. As no bytes are
    // sent and no limit is set, nothing else can end it.
    std::thread stopper([&] {
        while (clock.elapsed() < 200)
            std::this_thread::yield();
        // The time is stored before the flag is raised, so it is in place when the read returns.
        setAt = clock.elapsed();
        abort = true;
    });
    unsigned char buffer[4];
    const int got = link.read(buffer, 4);
    const qint64 endedAt = clock.elapsed();
    // Joined before any check: a failing QCOMPARE returns from the test, and destroying a thread
    // that is still joinable ends the whole process.
    stopper.join();
    QCOMPARE(got, 0); // an abort reads as a time-out
    QVERIFY2(endedAt - setAt < 150, qPrintable(QString::number(endedAt - setAt)));
}

void SerialPortTest::vanishedPeerReadsAsInputOutputError()
{
    PtyPair pty;
    PosixSerialLink link;
    QVERIFY(link.open(pty.slave));
    QVERIFY(link.configure(SerialLineSettings()));
    link.setTimeouts(CameraLink::cameraTimeouts());
    pty.closeMaster();
    unsigned char buffer[4];
    QElapsedTimer clock;
    clock.start();
    // A hang-up must read as -1, unlike the 0 of a time-out or an abort, and must show without
    // waiting for the total limit.
    QCOMPARE(link.read(buffer, 4), -1);
    QVERIFY(clock.elapsed() < 500);
    QVERIFY2(link.errorString().contains(qt_error_string(EIO)), qPrintable(link.errorString()));
    QCOMPARE(link.write(buffer, 1), -1);
}

void SerialPortTest::configureSetsTheLineAndDropsOldBytes()
{
    PtyPair pty;
    // This descriptor opens the slave before the link does, so the old reply is already queued on
    // the terminal when the link arrives.
    int holder = ::open(QFile::encodeName(pty.slave).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(holder >= 0);
    pty.send("old reply"); // queued for whoever holds the tty next

    PosixSerialLink link;
    QVERIFY(link.open(pty.slave));
    SerialLineSettings settings;
    settings.baudRate = 38400;
    QVERIFY(link.configure(settings));
    termios line {};
    QCOMPARE(::tcgetattr(pty.master, &line), 0); // the slave's settings, seen from the master
    QCOMPARE(::cfgetospeed(&line), speed_t(B38400));
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    // No parity, one stop bit and no hardware flow control. With HUPCL off, closing the port does
    // not drop the modem control lines.
    QCOMPARE(line.c_cflag & (PARENB | CSTOPB | CRTSCTS | HUPCL), tcflag_t(0));
    QVERIFY(line.c_cflag & CLOCAL);
    // Software flow control would swallow the bytes 0x11 and 0x13, which binary packets may
    // contain.
    QCOMPARE(line.c_iflag & (IXON | IXOFF), tcflag_t(0));

    link.setTimeouts(CameraLink::cameraTimeouts());
    unsigned char buffer[16];
    pty.send("new");
    // Had configure() kept the queue, these three bytes would be "old" from "old reply" instead of
    // "new".
    QCOMPARE(link.read(buffer, 3), 3);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 3), QByteArray("new"));
    ::close(holder);

    settings.baudRate = 12345;
    // A rate without a matching termios constant is refused, not rounded to a near one.
    QVERIFY(!link.configure(settings));
}

void SerialPortTest::reopensAfterCloseWhileAnotherFdHoldsTheTty()
{
    CameraSimulator camera;
    QVERIFY(camera.start());
    PosixSerialLink link;
    // Each close() must give up the exclusive hold, or the next round would be turned away as
    // busy.
    for (int round = 0; round < 3; ++round) {
        QVERIFY2(link.open(camera.devicePath()), qPrintable(link.errorString()));
        link.close();
    }
}

void SerialPortTest::portHeldByAnotherFdIsBusyAndLogged()
{
    CameraSimulator camera;
    QVERIFY(camera.start());
    const int other = ::open(QFile::encodeName(camera.devicePath()).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(other >= 0);
    // flock() belongs to the open file description, so this second opening conflicts with the link
    // although both are in one process. LOCK_NB makes a failure show at once instead of blocking.
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

    PosixSerialLink link;
    QVERIFY(!link.open(camera.devicePath()));
    QVERIFY2(link.errorString().contains(qt_error_string(EBUSY)), qPrintable(link.errorString()));
    QVERIFY(link.errorString().contains(QLatin1String("held by another program")));

    SerialDeviceMap::registerPort(7, camera.devicePath());
    CameraLink cameraLink;
    QVERIFY(!cameraLink.open(7, 9600));
    // Polled, since the message may reach the file a little after open() has returned.
    QTRY_VERIFY(logText().contains(QLatin1String("held by another program")));

    ::close(other);
    // Closing the other descriptor releases its lock, and the CameraLink that was refused can be
    // used again as it is.
    QVERIFY(cameraLink.open(7, 9600));
}

void SerialPortTest::regularFileIsRefusedWithoutLeakingItsFd()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("not-a-port"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const int before = openDescriptors();
    PosixSerialLink link;
    QVERIFY(!link.open(file));
    QVERIFY(!link.isOpen());
    // The path can be opened but is no terminal, so the link must close what it opened before it
    // reports failure.
    QCOMPARE(openDescriptors(), before);
    QVERIFY(!link.open(folder.filePath(QStringLiteral("missing"))));
    QVERIFY(link.errorString().contains(qt_error_string(ENOENT)));

    CameraSimulator camera;
    QVERIFY(camera.start());
    // The same link opens a real terminal after two refusals, so a failed open leaves no state
    // behind.
    QVERIFY(link.open(camera.devicePath()));
}

void SerialPortTest::deviceMapPrefersRegisteredEntries()
{
    QCOMPARE(SerialDeviceMap::devicePath(1), QStringLiteral("/dev/ttyUSB0"));
    // The default path counts from zero while ports count from one: port 12 gives /dev/ttyUSB11. A
    // registered path wins until it is unregistered.
    QCOMPARE(SerialDeviceMap::devicePath(12), QStringLiteral("/dev/ttyUSB11"));
    SerialDeviceMap::registerPort(12, QStringLiteral("/tmp/com12"));
    QCOMPARE(SerialDeviceMap::devicePath(12), QStringLiteral("/tmp/com12"));
    SerialDeviceMap::unregisterPort(12);
    QCOMPARE(SerialDeviceMap::devicePath(12), QStringLiteral("/dev/ttyUSB11"));
}

void SerialPortTest::serialPortOpensAndClosesOnce()
{
    CameraSimulator camera;
    QVERIFY(camera.start());
    SerialDeviceMap::registerPort(12, camera.devicePath());
    SerialPort port(9600, true);
    // Results are 0 for success and 1 for failure, and closing a port that is not open counts as
    // failure.
    QCOMPARE(port.close(), 1);
    QCOMPARE(port.open(12), 0);
    QVERIFY(port.isOpen());
    QCOMPARE(port.open(12), 0); // an open port is closed first, so it opens again
    QCOMPARE(port.close(), 0);
    QCOMPARE(port.close(), 1);
    QCOMPARE(port.open(13), 1); // /dev/ttyUSB12 does not exist here
    QVERIFY(!port.isOpen());
}

void SerialPortTest::sweepOpensEachPortAndWaitsTwice()
{
    FakeSerialLine line;
    line.failingPaths << QStringLiteral("/dev/ttyUSB4");
    SerialAccess access;
    access.linkFactory = line.factory();
    // The sleeper is given the same line, so its waits land in the event list between the opens
    // and closes and their order can be checked.
    auto sleeper = std::make_shared<RecordingSleeper>(&line);
    access.sleeper = sleeper;

    SerialPort::sweepPorts({}, 9600, true, access);
    // Both waits happen even when there is no port to open.
    QCOMPARE(sleeper->waits, QList<int>({50, 50}));
    QCOMPARE(line.opens, 0);

    line.events.clear();
    SerialPort::sweepPorts({3, 5, 12}, 38400, false, access);
    // Ports 3, 5 and 12 become ttyUSB2, ttyUSB4 and ttyUSB11. All are opened before the first wait
    // and closed only after it. The failing ttyUSB4 is neither configured nor closed, which leaves
    // two closes for three opens.
    QCOMPARE(line.events, QStringList({"open /dev/ttyUSB2", "configure 38400", "open /dev/ttyUSB4",
                                       "open /dev/ttyUSB11", "configure 38400", "sleep 50", "close",
                                       "close", "sleep 50"}));
    QCOMPARE(line.openLinks, 0);
}

void SerialPortTest::cameraLinkOpensWithTheCameraSettings()
{
    FakeSerialLine line;
    SerialAccess access;
    access.linkFactory = line.factory();
    auto sleeper = std::make_shared<RecordingSleeper>(&line);
    access.sleeper = sleeper;
    CameraLink link(access);
    // With nothing open there is nothing to clear, and the call says so by returning false.
    QVERIFY(!link.closeClearingQueues());
    QVERIFY(link.open(12, 9600));
    QCOMPARE(line.events, QStringList({"open /dev/ttyUSB11", "configure 9600", "sleep 20"}));
    QCOMPARE(link.sourceAddress, 0);
    QCOMPARE(link.broadcast, 0);
    QVERIFY(link.closeClearingQueues());
    QCOMPARE(line.openLinks, 0);

    line.failingPaths << QStringLiteral("/dev/ttyUSB2");
    QVERIFY(!link.open(3, 38400));
    QVERIFY(!link.isOpen());

    // Three attempts, then the write counts as failed.
    QVERIFY(link.open(12, 9600));
    line.writesFail = true;
    const unsigned char packet[] = {0x81, 0xFF};
    QVERIFY(!link.writePacket(packet, 2, CameraLink::WriteRule::ByteCount));
    line.writesFail = false;
    // A packet given up on does not close the link: the next one goes out as soon as writes work
    // again.
    QVERIFY(link.writePacket(packet, 2, CameraLink::WriteRule::CallSucceeded));
}

// No widgets are used here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serialport.moc"
