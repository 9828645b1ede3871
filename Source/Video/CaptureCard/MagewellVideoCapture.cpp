/*
 * Captures live video from a card channel chosen by product name and delivers frames as RGB with 3
 * bytes per pixel in the caller's buffer. StartCapturing ends an earlier run, looks the channel
 * up, settles on a pixel format and starts the CMWCapture object. GetFrame then takes the newest
 * slot of that object's ring, and ProcessFrame converts and adjusts it by the width, height and
 * format StartCapturing stored. The capturing flag gates GetFrame: it is set last on starting and
 * cleared first on stopping.
 */
#include "Video/CaptureCard/MagewellVideoCapture.h"

#include "Platform/CaptureCard/CaptureCardLibrary.h"
#include "Video/CaptureCard/CMWCapture.h"
#include "Video/LiveFrameProcessing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QMetaObject>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <thread>

using namespace CaptureCardLayer;

namespace {

// StartCapturing swaps this name for proProductName, because the device map is keyed by the
// product names in the channel info.
const QString proAlias = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
const QString proProductName = QStringLiteral("Pro Capture HDMI 4K");
constexpr int mappedChannels = 32;

QString fourccText(uint32_t fourcc)
{
    // Takes the lowest byte first, so 0x3231564E reads "NV12".
    QString text;
    for (int shift = 0; shift < 32; shift += 8)
        text += QChar(char((fourcc >> shift) & 0xff));
    return text;
}

// The bytes a frame of the format takes, 0 for formats outside the five.
int64_t frameBytes(uint32_t fourcc, int width, int height)
{
    // Widened before multiplying, so large sizes do not overflow an int.
    const int64_t pixels = int64_t(width) * height;
    switch (fourcc) {
    case MWFOURCC_RGB24:
    case MWFOURCC_BGR24:
        return pixels * 3;
    case MWFOURCC_YUY2:
        return pixels * 2;
    case MWFOURCC_NV12:
    case MWFOURCC_I420:
        // One brightness byte per pixel plus two colour bytes for each 2 x 2 block: 1920 x 1080
        // gives 2,073,600 * 3 / 2 = 3,110,400 bytes.
        return pixels * 3 / 2;
    default:
        return 0;
    }
}

} // namespace

MagewellVideoCapture::MagewellVideoCapture()
    : preferredFormats{MWFOURCC_NV12, MWFOURCC_I420, MWFOURCC_RGB24, MWFOURCC_BGR24, MWFOURCC_YUY2}
{
    MWCaptureInitInstance();
}

MagewellVideoCapture::~MagewellVideoCapture()
{
    // The capture object has to go while the SDK instance still exists, so this comes before
    // MWCaptureExitInstance.
    MagewellVideoCapture::StopCapturing();
    MWCaptureExitInstance();
}

void MagewellVideoCapture::RefreshDevices()
{
    MWRefreshDevice();
    devices = 0;
    deviceMap.clear();  // a channel that went away must not keep an index another one now has
    const int channels = MWGetChannelCount();
    for (int index = 0; index < channels; ++index) {
        MWCAP_CHANNEL_INFO info;
        if (MWGetChannelInfoByIndex(index, &info) != MW_SUCCEEDED)
            continue;
        // The length is bounded by the field size, so a name that fills the field without a
        // terminating zero is not read past its end.
        const QString name = QString::fromUtf8(info.szProductName, int(qstrnlen(info.szProductName, productNameBytes)));
        // Stores the SDK's channel index, not the running count, as the two differ once a channel
        // was skipped. Channels with the same product name share one entry, and the later index
        // wins.
        deviceMap[name] = index;
        qDebug() << "camera: " << name << "device_number: " << index;
        // Breaks when the 32nd channel has been stored.
        if (++devices > mappedChannels - 1) {
            cardPrint("too many capture, just list %d", mappedChannels);
            break;
        }
    }
}

int MagewellVideoCapture::GetDeviceIndex(const QString &productName)
{
    // Scans anew on each lookup, so the index fits the channels present now.
    RefreshDevices();
    const auto found = deviceMap.find(productName);
    return found != deviceMap.end() ? found->second : -1;
}

// On failure capturing stays false, so GetFrame delivers nothing. If no format matches or the
// start fails, the capture object remains until the next StopCapturing.
bool MagewellVideoCapture::StartCapturing(const QString &deviceName, int newWidth, int newHeight)
{
    qDebug() << "MagewellVideoCapture::StartCapturing";
    StopCapturing();
    qDebug() << "MagewellVideoCapture::StartCapturing" << "STOPPED CAPTURE";
    qDebug() << "Getting device name by Index:" << deviceName;
    const QString productName = deviceName == proAlias ? proProductName : deviceName;
    const int index = GetDeviceIndex(productName);
    if (index < 0)
        return false;
    qDebug() << "CAP INDEX: " << index;

    capture = CMWCapture::mw_capture_factory(index);
    if (!capture) {
        qDebug() << "g_p_mw_capture IS null";
        return false;
    }
    const std::vector<uint32_t> supported = capture->get_color_formats();
    qDebug() << " Size of SUPPORTED FORMATS: " << supported.size();
    currentFormat = 0;
    // The outer loop runs over the preferences, so their order decides and not the card's: with
    // YUY2 and NV12 offered, NV12 is taken. Zero stands for no match.
    for (uint32_t preferred : preferredFormats) {
        for (uint32_t offered : supported) {
            if (preferred == offered) {
                qDebug() << " received requested format : " << fourccText(preferred);
                currentFormat = preferred;
                break;
            }
            qDebug() << "Requested format: " << fourccText(preferred) << " Supported-format: " << fourccText(offered);
        }
        // The break above leaves just the inner loop; without this one a later preference would
        // replace the choice.
        if (currentFormat != 0)
            break;
    }
    if (currentFormat == 0) {
        qDebug() << "_current_video_format == 0";
        return false;
    }

    // ProcessFrame interprets the slots by these values, so they must equal what the capture
    // object is given below.
    width = newWidth;
    height = newHeight;
    smallSlotReported = false;
    capture->set_color_format(currentFormat);
    capture->set_resolution(newWidth, newHeight);
    capture->set_mirror_and_reverse(false, false);
    if (!capture->start_capture(true, false)) {
        qDebug() << "Start capture failed";
        return false;
    }
    capturing = true;
    return true;
}

bool MagewellVideoCapture::StopCapturing()
{
    // Cleared before the ring and the capture object are touched, so a GetFrame call that sees it
    // returns at once. Without a capture object nothing else happens, which makes repeated calls
    // harmless.
    capturing = false;
    if (capture) {
        if (CaptureFrameRing *ring = capture->video_ring())
            ring->reset_reader();  // the capture thread is never held back by the reader
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        capture.reset();  // ends its threads and closes the channel
    }
    return true;
}

bool MagewellVideoCapture::GetFrame(unsigned char *destination)
{
    if (!capturing || !capture || !capture->video_ring())
        return false;
    CaptureFrameSlot *slot = capture->video_ring()->read_newest();
    if (!slot)
        return false;
    // The slot's memory is passed on without a copy. Whenever the result is false, destination has
    // not been written.
    return ProcessFrame(slot->data.get(), slot->size, destination);
}

bool MagewellVideoCapture::ProcessFrame(uint8_t *source, int sourceSize, uint8_t *destination)
{
    const auto start = std::chrono::steady_clock::now();
    // Copied once, so the size check and the conversion work with the same values.
    const int w = width;
    const int h = height;
    const uint32_t format = currentFormat;
    if (w <= 0 || h <= 0 || !source || !destination)
        return false;
    const int64_t needed = frameBytes(format, w, h);
    if (needed == 0) {
        reportInvalidFormat();
        return false;
    }
    // The YUV conversions take whole pixel pairs; the card's rows have no gaps only at even widths.
    const bool subsampled = format == MWFOURCC_NV12 || format == MWFOURCC_I420 || format == MWFOURCC_YUY2;
    // A shorter slot would make the conversion read past its end. The log line appears once per
    // start, not for each refused frame.
    if (sourceSize < needed || (subsampled && (w % 2 != 0 || h % 2 != 0))) {
        if (!smallSlotReported)
            qDebug() << "MagewellVideoCapture::ProcessFrame slot of" << sourceSize << "bytes, the frame needs" << needed
                     << "at" << w << "x" << h;
        smallSlotReported = true;
        return false;
    }

    converted.resize(size_t(w) * size_t(h) * 3);
    // Wraps the reused buffer; cvtColor writes into it without allocating, since size and type
    // already match.
    cv::Mat rgb(h, w, CV_8UC3, converted.data());
    switch (format) {
    case MWFOURCC_RGB24:
        // Already in the right order, so rgb just points to the slot and no pixels are copied.
        rgb = cv::Mat(h, w, CV_8UC3, source);
        break;
    case MWFOURCC_BGR24:
        cv::cvtColor(cv::Mat(h, w, CV_8UC3, source), rgb, cv::COLOR_BGR2RGB);
        break;
    case MWFOURCC_I420:
        // The planes lie below each other in one single-channel image: at height 1080 it has 1620
        // rows, 1080 of brightness and 540 of colour.
        cv::cvtColor(cv::Mat(h * 3 / 2, w, CV_8UC1, source), rgb, cv::COLOR_YUV2RGB_I420);
        break;
    case MWFOURCC_NV12:
        cv::cvtColor(cv::Mat(h * 3 / 2, w, CV_8UC1, source), rgb, cv::COLOR_YUV2RGB_NV12);
        break;
    case MWFOURCC_YUY2:
        cv::cvtColor(cv::Mat(h, w, CV_8UC2, source), rgb, cv::COLOR_YUV2RGB_YUY2);
        break;
    }

    // Flip rows in place; the mirror goes with contrast and brightness in one pass straight
    // into the grabber's buffer.
    if (flip)
        cv::flip(rgb, rgb, 0);
    // Wraps the caller's buffer without row padding, so it must hold w * h * 3 bytes, 6,220,800 at
    // 1920 x 1080.
    cv::Mat output(h, w, CV_8UC3, destination);
    LiveFrameProcessing::adjustFrame(rgb, output, contrast, brightness, mirror);

    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    qDebug() << "Time taken to process frame: " << elapsed.count() << " milliseconds";
    return true;
}

// The grabber thread never touches a widget: the box is shown once, later, on the GUI thread.
void MagewellVideoCapture::reportInvalidFormat()
{
    qDebug() << "MagewellVideoCapture::ProcessFrame invalid video format" << fourccText(currentFormat);
    // exchange returns the previous value, so even with several threads arriving together one
    // alone gets past it.
    if (invalidFormatReported.exchange(true) || !QCoreApplication::instance())
        return;
    // Queued to the application object, the lambda runs in that object's event loop while the
    // caller goes on. It captures nothing, so it does not need this capture to still exist by
    // then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("VERIDAN"),
                                        QString::fromUtf8(invalidFormatText), QMessageBox::Ok);
            box->setObjectName(QStringLiteral("invalidVideoFormatBox"));
            // The box has no parent and no pointer to it is kept, so closing it has to free it.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        },
        Qt::QueuedConnection);
}
