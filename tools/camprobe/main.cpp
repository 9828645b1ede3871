// camprobe --link PATH --visca [--port N] [--zoom Z]
// camprobe --link PATH --m48 [--port N] [--zoom S]
// camprobe --all [--poll-shutter K]
// camprobe --list [--folder DIR]
//
// --visca and --m48 talk to a serial zoom camera (or the simulator) on PATH as port
// COM<N> (default 1): they print the camera type, the zoom, then set the zoom (tenths of
// the factor, default 25; M48 steps 1 to 35, default 5) and print what the camera reads
// back. --all runs the program's whole port check over the listed ports (see
// VERIDAN_SERIAL_PORTS) and prints "COMn type t"; --poll-shutter then reads the shutter
// K times, 200 ms apart, and prints each failure report. --list prints the serial ports
// as the program names them, with their device, vendor and product (--folder: the device
// folder looked in, /dev by default).
#include "Camera/CameraControl.h"
#include "Camera/Control.h"
#include "Camera/FramedCameraControl.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include <QElapsedTimer>
#include <QThread>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

int fail(const char *message)
{
    std::fprintf(stderr, "camprobe: %s\n", message);
    return 1;
}

int probeVisca(int port, int zoomToSet)
{
    ControlSoftware::CameraControl camera({port});
    if (!camera.openPort(port))
        return fail("no VISCA camera answered");
    std::printf("type %d\n", camera.cameraType());
    int zoom = 0;
    if (!camera.getZoomPosition(zoom))
        return fail("the zoom could not be read");
    std::printf("zoom %d\n", zoom);
    if (!camera.setZoomPosition(zoomToSet))
        return fail("the zoom could not be set");
    std::printf("set %d\n", zoomToSet);
    if (!camera.getZoomPosition(zoom))
        return fail("the zoom could not be read back");
    std::printf("zoom %d\n", zoom);
    return 0;
}

int probeFramed(int port, int stepToSet)
{
    FramedCameraControl camera({port});
    if (!camera.openPort(port))
        return fail("no M48 camera answered");
    std::printf("type 9\n");
    int step = 0;
    if (!camera.readZoom(step))
        return fail("the zoom could not be read");
    std::printf("zoom %d\n", step);
    int focus = 0;
    if (camera.readFocus(focus))
        std::printf("focus %d\n", focus);
    if (!camera.writeZoom(stepToSet))
        return fail("the zoom could not be set");
    std::printf("set %d\n", stepToSet);
    if (!camera.readZoom(step))
        return fail("the zoom could not be read back");
    std::printf("zoom %d\n", step);
    camera.disconnect();
    return 0;
}

int checkAllPorts(int shutterPolls)
{
    Control control;
    QElapsedTimer clock;
    clock.start();
    control.checkPorts();
    const double seconds = double(clock.elapsed()) / 1000.0;
    if (!control.cameraFound) {
        std::printf("no camera (%.2f s)\n", seconds);
        return 1;
    }
    std::printf("COM%d type %d (%.2f s)\n", control.currentPortNumber(), control.cameraType, seconds);
    int reports = 0;
    QObject::connect(&control, &Control::cameraSignalFailure, [&reports]() {
        std::printf("cameraSignalFailure (failure %d)\n", ++reports + 5);
    });
    for (int poll = 0; poll < shutterPolls; ++poll) {
        bool ok = false;
        const int shutter = control.getShutter(&ok);
        if (ok)
            std::printf("shutter %d\n", shutter);
        else
            std::printf("shutter failed (%d in a row)\n", control.failureCount());
        QThread::msleep(200);
    }
    return 0;
}

int listPorts(const QString &folder)
{
    const SerialPortEnumerator enumerator(folder);
    for (const SerialPortEntry &entry : enumerator.availablePorts())
        std::printf("%-8s %-16s %-20s vendor: %s  product: %s\n", qPrintable(entry.name),
                    qPrintable(entry.description), qPrintable(entry.devicePath),
                    qPrintable(entry.vendor.isEmpty() ? QStringLiteral("-") : entry.vendor),
                    qPrintable(entry.product.isEmpty() ? QStringLiteral("-") : entry.product));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Probe a serial zoom camera"));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("link"), QStringLiteral("Device of the camera."), QStringLiteral("path")},
        {QStringLiteral("port"), QStringLiteral("Port number COMn the device stands for."), QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("visca"), QStringLiteral("Probe a VISCA camera (types 1 to 8).")},
        {QStringLiteral("m48"), QStringLiteral("Probe an M48 camera (type 9).")},
        {QStringLiteral("all"), QStringLiteral("Run the port check over every listed port.")},
        {QStringLiteral("poll-shutter"), QStringLiteral("After --all, read the shutter this often."), QStringLiteral("k"), QStringLiteral("0")},
        {QStringLiteral("zoom"), QStringLiteral("Zoom to set: tenths (VISCA), step (M48)."), QStringLiteral("z")},
        {QStringLiteral("list"), QStringLiteral("List the serial ports with their vendor and product.")},
        {QStringLiteral("folder"), QStringLiteral("Device folder --list looks in."), QStringLiteral("dir"), QStringLiteral("/dev")},
    });
    parser.process(app);

    const int port = parser.value(QStringLiteral("port")).toInt();
    if (port < 1)
        return fail("--port wants a number from 1");
    if (parser.isSet(QStringLiteral("link")))
        SerialDeviceMap::registerPort(port, parser.value(QStringLiteral("link")));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const QString zoom = parser.value(QStringLiteral("zoom"));
    if (parser.isSet(QStringLiteral("visca")))
        return probeVisca(port, zoom.isEmpty() ? 25 : zoom.toInt());
    if (parser.isSet(QStringLiteral("m48")))
        return probeFramed(port, zoom.isEmpty() ? 5 : zoom.toInt());
    if (parser.isSet(QStringLiteral("list")))
        return listPorts(parser.value(QStringLiteral("folder")));
    if (parser.isSet(QStringLiteral("all")))
        return checkAllPorts(parser.value(QStringLiteral("poll-shutter")).toInt());
    parser.showHelp(2);
}
