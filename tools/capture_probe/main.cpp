// capture_probe --list
// capture_probe --device N [--size WxH] [--subtype mjpg|yuy2|nv12|rgb24] [--frames K] --out f.png
//
// Lists the capture devices as the program sees them, or sets one up and saves its
// K-th frame (upright, red-green-blue) as a picture.

#include "Video/CaptureDevices/DirectShowCapture.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

namespace {

// Matches names whatever their case, so "MJPG" also gives 0. An unknown name gives -1, which main
// refuses before it opens a device.
int subtypeNumber(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("mjpg"))
        return 0;
    if (lower == QLatin1String("nv12"))
        return 1;
    if (lower == QLatin1String("rgb24"))
        return 3;
    if (lower == QLatin1String("yuy2"))
        return 2;
    return -1;
}

// Gives back the exit code 1, so that main can report and leave in a single return statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "capture_probe: %s\n", qPrintable(message));
    return 1;
}

// The frame grabber's way: poll every millisecond, collect each new frame.
unsigned char *waitForFrames(DirectShowCapture &layer, int device, int frames)
{
    // Holds the pointer from the latest GetPixels call. It would stay null for a count of 0, which
    // main rules out by refusing --frames below 1.
    unsigned char *pixels = nullptr;
    for (int frame = 0; frame < frames; ++frame) {
        // The timer starts afresh for each frame, so the 5 second limit applies to one frame and
        // not to the whole run: --frames 10 may wait nearly 50 seconds and still succeed.
        QElapsedTimer timer;
        timer.start();
        while (!layer.hasNewFrame(device)) {
            // A device that is no longer open ends the wait at once instead of using up the 5
            // seconds. Both cases return null, which main reports as no frame.
            if (timer.elapsed() > 5000 || !layer.isCaptureDeviceOpen(device))
                return nullptr;
            QThread::msleep(1);
        }
        // Frames before the K-th are collected as well, but their pointers are overwritten; only
        // the last one reaches the caller.
        pixels = layer.GetPixels(device, true, true);
    }
    return pixels;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists capture devices and saves a frame of one."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the capture devices."));
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Device index."), QStringLiteral("N"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Frame size."), QStringLiteral("WxH"));
    const QCommandLineOption subtype(QStringLiteral("subtype"), QStringLiteral("mjpg, yuy2, nv12 or rgb24."),
                                     QStringLiteral("name"), QStringLiteral("mjpg"));
    const QCommandLineOption frames(QStringLiteral("frames"), QStringLiteral("Frame to save."), QStringLiteral("K"),
                                    QStringLiteral("1"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Picture file."), QStringLiteral("file"));
    parser.addOptions({list, device, size, subtype, frames, out});
    parser.process(application);

    DirectShowCapture &layer = DirectShowCapture::instance();
    // The listing runs without --list too, because its count is the bound for --device below.
    const int count = layer.listCaptureDevices(!parser.isSet(list));
    if (parser.isSet(list))
        return 0;
    if (!parser.isSet(device) || !parser.isSet(out))
        return fail(QStringLiteral("--device and --out are needed (or --list)"));

    bool ok = false;
    const int index = parser.value(device).toInt(&ok);
    // A value that is no number clears ok. With 2 devices listed, 0 and 1 pass and 2 is refused.
    if (!ok || index < 0 || index >= count)
        return fail(QStringLiteral("no device %1 (%2 listed)").arg(parser.value(device)).arg(count));
    const int frameCount = parser.value(frames).toInt(&ok);
    if (!ok || frameCount < 1 || frameCount > 100000)
        return fail(QStringLiteral("bad --frames"));
    const int subtypeValue = subtypeNumber(parser.value(subtype));
    if (subtypeValue < 0)
        return fail(QStringLiteral("bad --subtype"));

    // These settings are made before either of the open calls below.
    layer.setFreezeReconnect(index, true, 200);
    layer.setCaptureSubtype(subtypeValue);
    layer.setUseCallback(true);
    bool opened = false;
    if (parser.isSet(size)) {
        // The anchors refuse anything around the two numbers, and five digits at most keep toInt
        // within range: "640x480" passes, "640 x 480" does not.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(parser.value(size));
        if (!match.hasMatch())
            return fail(QStringLiteral("bad --size"));
        opened = layer.openCaptureDevice(index, match.captured(1).toInt(), match.captured(2).toInt());
    } else {
        opened = layer.openCaptureDevice(index);
    }
    if (!opened)
        return fail(QStringLiteral("device %1 could not be set up").arg(index));

    // The size is read back from the layer because --size may be absent, and the picture below
    // needs the dimensions of the buffer.
    const int width = layer.captureWidth(index);
    const int height = layer.captureHeight(index);
    unsigned char *pixels = waitForFrames(layer, index, frameCount);
    if (!pixels)
        return fail(QStringLiteral("no frame from device %1").arg(index));
    // QImage wraps the buffer without copying it. The row length is given because QImage otherwise
    // expects rows padded to 4 bytes: at width 642 a packed row has 1926 bytes, a padded one 1928.
    const QImage frame(pixels, width, height, width * 3, QImage::Format_RGB888);
    const bool saved = frame.save(parser.value(out));
    // Closing waits until the picture is saved, as the image still points at pixels obtained from
    // the layer. It comes before the check so that a failed save closes the device too.
    layer.closeCaptureDevice(index);
    if (!saved)
        return fail(QStringLiteral("could not write %1").arg(parser.value(out)));
    std::printf("capture_probe: saved frame %d of device %d, %dx%d, to %s\n", frameCount, index, width, height,
                qPrintable(parser.value(out)));
    return 0;
}
