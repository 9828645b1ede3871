// camprobe --link PATH --visca [--port N] [--zoom Z]
//
// Talks to a serial zoom camera (or the simulator) on PATH as port COM<N> (default 1):
// prints the camera type, the zoom, then sets the zoom (default 25, in tenths of the
// factor) and prints what the camera reads back.
#include "Camera/CameraControl.h"
#include "Platform/Serial/SerialDeviceMap.h"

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
        {QStringLiteral("zoom"), QStringLiteral("Zoom to set, in tenths."), QStringLiteral("z"), QStringLiteral("25")},
    });
    parser.process(app);

    const int port = parser.value(QStringLiteral("port")).toInt();
    if (port < 1)
        return fail("--port wants a number from 1");
    if (parser.isSet(QStringLiteral("link")))
        SerialDeviceMap::registerPort(port, parser.value(QStringLiteral("link")));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    if (parser.isSet(QStringLiteral("visca")))
        return probeVisca(port, parser.value(QStringLiteral("zoom")).toInt());
    parser.showHelp(2);
}
