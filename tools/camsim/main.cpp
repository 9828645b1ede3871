// A simulated serial zoom camera on a pseudo-terminal, for trying the program and the
// probes without a camera: camsim --visca P70 --link /tmp/com3 [faults] [--log FILE],
// or camsim --m48 [--wb N] .... Runs until interrupted.
#include "CameraSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {

// Turns an option's hex text into bytes. QByteArray::fromHex skips characters that are not hex
// digits, so "90 38 FF" and "9038FF" both give three bytes. An option that was not given yields an
// empty array.
QByteArray hexOption(const QCommandLineParser &parser, const QString &name)
{
    return QByteArray::fromHex(parser.value(name).toLatin1());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated serial zoom camera on a pty"));
    parser.addHelpOption();
    // A default given here is returned by value() but does not make isSet() true. Options without
    // a default return an empty string, which toInt() turns into 0; where 0 would be a meaningful
    // setting, the code below asks isSet() first.
    parser.addOptions({
        {QStringLiteral("visca"), QStringLiteral("VISCA model: ") + CameraSimulator::viscaModels().join(QStringLiteral(", ")),
         QStringLiteral("model"), QStringLiteral("P70")},
        {QStringLiteral("m48"), QStringLiteral("The M48 camera with its framed 38400-baud protocol.")},
        {QStringLiteral("wb"), QStringLiteral("M48 white-balance reading (499: no camera)."), QStringLiteral("n"), QStringLiteral("498")},
        {QStringLiteral("link"), QStringLiteral("Symbolic link to the camera's device."), QStringLiteral("path")},
        {QStringLiteral("log"), QStringLiteral("Log every packet in and out to this file."), QStringLiteral("file")},
        {QStringLiteral("model-id"), QStringLiteral("Model id (hex) in the version reply."), QStringLiteral("hex")},
        {QStringLiteral("refine"), QStringLiteral("Refine byte; -1 for none."), QStringLiteral("n")},
        {QStringLiteral("latency"), QStringLiteral("Delay before each reply."), QStringLiteral("ms")},
        {QStringLiteral("chunk"), QStringLiteral("Write replies in pieces of n bytes."), QStringLiteral("n")},
        {QStringLiteral("chunk-gap"), QStringLiteral("Gap between pieces."), QStringLiteral("ms")},
        {QStringLiteral("silent"), QStringLiteral("Never answer.")},
        {QStringLiteral("silent-after"), QStringLiteral("Answer n packets, then nothing."), QStringLiteral("n")},
        {QStringLiteral("error-for"), QStringLiteral("Error reply to packets whose body starts with these bytes."), QStringLiteral("hex")},
        {QStringLiteral("garbage"), QStringLiteral("Bytes written before every reply."), QStringLiteral("hex")},
        {QStringLiteral("endless-acks"), QStringLiteral("Acknowledge for ever instead of answering.")},
        {QStringLiteral("short"), QStringLiteral("Replies lose a byte.")},
        {QStringLiteral("notice"), QStringLiteral("Send 90 38 FF before the first reply.")},
        {QStringLiteral("motion"), QStringLiteral("A command keeps its socket busy at least this long."), QStringLiteral("ms")},
        {QStringLiteral("travel"), QStringLiteral("Time of a zoom over the whole range (default 3000, 0 at once)."), QStringLiteral("ms"), QStringLiteral("3000")},
        {QStringLiteral("stray-completions"), QStringLiteral("A Completion of the other socket after each ACK.")},
        {QStringLiteral("standby"), QStringLiteral("Start in standby (power off).")},
        {QStringLiteral("bad-checksum"), QStringLiteral("M48: replies carry a wrong checksum.")},
        {QStringLiteral("no-etx"), QStringLiteral("M48: replies end without ETX.")},
        {QStringLiteral("endless-busy"), QStringLiteral("M48: 02 40 frames for ever instead of answering.")},
    });
    parser.process(app);

    CameraSimulator camera;
    const bool framed = parser.isSet(QStringLiteral("m48"));
    // --m48 wins when both are given. The choice cannot rest on the value of --visca, which is P70
    // even when the option is absent.
    const QString model = framed ? CameraSimulator::framedModel() : parser.value(QStringLiteral("visca"));
    // An unknown name ends the program with code 2 before start() is reached, so no link is asked
    // for.
    if (!camera.setModel(model)) {
        std::fprintf(stderr, "camsim: unknown model %s\n", qPrintable(model));
        return 2;
    }
    // Applies to the framed camera alone; without --wb the option's default of 498 is set.
    if (framed)
        camera.setWhiteBalance(parser.value(QStringLiteral("wb")).toInt());
    // Read as hexadecimal, so "20" means 32. Without the option the call is skipped, as the empty
    // text would otherwise set the id to 0.
    if (parser.isSet(QStringLiteral("model-id")))
        camera.setModelId(parser.value(QStringLiteral("model-id")).toInt(nullptr, 16));
    // The check tells an absent option from a given 0; -1 is passed on as it stands and means no
    // refine byte.
    if (parser.isSet(QStringLiteral("refine")))
        camera.setRefineByte(parser.value(QStringLiteral("refine")).toInt());

    // Gathers the faults in one structure that is handed over in a single call before the camera
    // starts. Numeric options that are absent become 0 here.
    CameraSimulator::Faults faults;
    faults.latencyMs = parser.value(QStringLiteral("latency")).toInt();
    faults.chunkSize = parser.value(QStringLiteral("chunk")).toInt();
    faults.chunkGapMs = parser.value(QStringLiteral("chunk-gap")).toInt();
    faults.silent = parser.isSet(QStringLiteral("silent"));
    // Needs the check because 0 is a real setting: answer no packets at all. An absent option
    // keeps the structure's own default.
    if (parser.isSet(QStringLiteral("silent-after")))
        faults.silentAfterPackets = parser.value(QStringLiteral("silent-after")).toInt();
    faults.errorFor = hexOption(parser, QStringLiteral("error-for"));
    faults.garbage = hexOption(parser, QStringLiteral("garbage"));
    faults.endlessAcks = parser.isSet(QStringLiteral("endless-acks"));
    faults.shortReplies = parser.isSet(QStringLiteral("short"));
    faults.noticeAtStart = parser.isSet(QStringLiteral("notice"));
    faults.motionMs = parser.value(QStringLiteral("motion")).toInt();
    faults.wrongChecksum = parser.isSet(QStringLiteral("bad-checksum"));
    faults.missingEtx = parser.isSet(QStringLiteral("no-etx"));
    faults.endlessBusy = parser.isSet(QStringLiteral("endless-busy"));
    faults.strayCompletions = parser.isSet(QStringLiteral("stray-completions"));
    camera.setFaults(faults);
    // Set without asking isSet(), since the parser supplies 3000 when the option is absent and a
    // given 0 means an immediate move.
    camera.setTravelTime(parser.value(QStringLiteral("travel")).toInt());
    camera.setStandby(parser.isSet(QStringLiteral("standby")));
    if (parser.isSet(QStringLiteral("log")))
        camera.setLogFile(parser.value(QStringLiteral("log")));

    // Wait for the end in sigwait, so the simulator's thread never sees the signals.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // SIGHUP arrives when the terminal is closed, so that also ends in the orderly stop below.
    sigaddset(&endSignals, SIGHUP);
    // Must come before start(): a new thread inherits the signal mask of the thread that creates
    // it. A signal that arrives between here and sigwait stays pending and is picked up there, so
    // an early Ctrl+C is not lost.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    // Without --link an empty path is passed. On failure the simulator's own error text is printed
    // and the exit code is 1.
    if (!camera.start(parser.value(QStringLiteral("link")))) {
        std::fprintf(stderr, "camsim: %s\n", qPrintable(camera.errorString()));
        return 1;
    }
    // Printed after start() has succeeded, so whoever reads this line can open the device it
    // names.
    std::printf("camsim: %s on %s\n", qPrintable(model),
                qPrintable(camera.devicePath()));
    // Output to a pipe or file is buffered in blocks, and the main thread sleeps next; without the
    // flush a script waiting for this line would not see it.
    std::fflush(stdout);
    int received = 0;
    // Blocks the main thread until one of the three signals arrives. The Qt event loop is not run
    // here, so nothing in this thread may rely on timers or queued signals. The signal number is
    // stored because sigwait demands a place for it; all three end the program alike.
    sigwait(&endSignals, &received);
    // Reached on Ctrl+C too, because the blocked signal is consumed by sigwait instead of killing
    // the process, so the simulator is stopped before main() returns 0.
    camera.stop();
    return 0;
}
