#include "Video/CardCapture/MagewellVideoCapture.h"

#include "Platform/CaptureCard/CaptureCardLibrary.h"
#include "Video/CardCapture/CMWCapture.h"
#include "Video/LiveFrameProcessing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QMetaObject>

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

using namespace CaptureCardLayer;

namespace {

const QString proAlias = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
const QString proProductName = QStringLiteral("Pro Capture HDMI 4K");
constexpr int mappedChannels = 32;

QString fourccText(uint32_t fourcc)
{
    QString text;
    for (int shift = 0; shift < 32; shift += 8)
        text += QChar(char((fourcc >> shift) & 0xff));
    return text;
}

// The bytes a frame of the format takes, 0 for formats outside the five.
int64_t frameBytes(uint32_t fourcc, int width, int height)
{
    const int64_t pixels = int64_t(width) * height;
    switch (fourcc) {
    case MWFOURCC_RGB24:
    case MWFOURCC_BGR24:
        return pixels * 3;
    case MWFOURCC_YUY2:
        return pixels * 2;
    case MWFOURCC_NV12:
    case MWFOURCC_I420:
        return pixels * 3 / 2;
    default:
        return 0;
    }
}

// The reversals below read the frame in ascending order, which the prefetcher follows, and
// write the small block buffer from its end.

// count bytes in reverse order.
void reverseBytes(const uint8_t *source, uint8_t *target, size_t count)
{
    size_t i = 0;
#if CV_SIMD128
    for (; i + 16 <= count; i += 16) {
        const cv::v_uint16x8 words = cv::v_reverse(cv::v_reinterpret_as_u16(cv::v_load(source + i)));
        cv::v_store(target + count - i - 16, cv::v_reinterpret_as_u8((words << 8) | (words >> 8)));
    }
#endif
    for (; i < count; ++i)
        target[count - 1 - i] = source[i];
}

// count pairs of bytes (the U, V of NV12) in reverse order.
void reversePairs(const uint8_t *source, uint8_t *target, size_t count)
{
    size_t i = 0;
#if CV_SIMD128
    for (; i + 8 <= count; i += 8) {
        const cv::v_uint16x8 pairs = cv::v_reinterpret_as_u16(cv::v_load(source + 2 * i));
        cv::v_store(target + 2 * (count - i - 8), cv::v_reinterpret_as_u8(cv::v_reverse(pairs)));
    }
#endif
    for (; i < count; ++i)
        std::memcpy(target + 2 * (count - 1 - i), source + 2 * i, 2);
}

// count YUY2 groups (Y0 U Y1 V) in reverse order, the two Y of each swapped (Y0 is the low
// byte of a 32-bit lane).
void reverseYuy2(const uint8_t *source, uint8_t *target, size_t count)
{
    size_t i = 0;
#if CV_SIMD128
    const cv::v_uint32x4 chroma = cv::v_setall_u32(0xff00ff00u);
    const cv::v_uint32x4 low = cv::v_setall_u32(0xffu);
    for (; i + 4 <= count; i += 4) {
        const cv::v_uint32x4 groups = cv::v_reverse(cv::v_reinterpret_as_u32(cv::v_load(source + 4 * i)));
        const cv::v_uint32x4 swapped = (groups & chroma) | ((groups >> 16) & low) | ((groups & low) << 16);
        cv::v_store(target + 4 * (count - i - 4), cv::v_reinterpret_as_u8(swapped));
    }
#endif
    for (; i < count; ++i) {
        const uint8_t *group = source + 4 * i;
        uint8_t *out = target + 4 * (count - 1 - i);
        out[0] = group[2];
        out[1] = group[1];
        out[2] = group[0];
        out[3] = group[3];
    }
}

bool isYuv(uint32_t fourcc)
{
    return fourcc == MWFOURCC_NV12 || fourcc == MWFOURCC_I420 || fourcc == MWFOURCC_YUY2;
}

// Rows [first, first + rows) of the frame as RGB into block (rows x width, reused), mirrored
// when asked, which only the YUV formats are. The YUV formats need first and rows even, which
// whole frames of even height give.
//
// The YUV rows are mirrored before the conversion, into packed: OpenCV converts each pixel
// from its own Y and the U, V of its group of two (2 x 2 for NV12 and I420), so mirroring the
// groups whole (and the two Y of a YUY2 group) gives exactly the mirrored RGB rows, for 1.5 or
// 2 bytes moved a pixel instead of 3.
void convertRows(const uint8_t *source, uint32_t fourcc, int width, int height, int first, int rows, bool mirror,
                 std::vector<uint8_t> &packed, cv::Mat &block)
{
    uint8_t *frame = const_cast<uint8_t *>(source);
    const size_t pixels = size_t(width) * size_t(height);
    const size_t lumaBytes = size_t(rows) * width;
    switch (fourcc) {
    case MWFOURCC_RGB24:
        block = cv::Mat(rows, width, CV_8UC3, frame + size_t(first) * width * 3);
        break;
    case MWFOURCC_BGR24:
        cv::cvtColor(cv::Mat(rows, width, CV_8UC3, frame + size_t(first) * width * 3), block, cv::COLOR_BGR2RGB);
        break;
    case MWFOURCC_YUY2: {
        uint8_t *rowsStart = frame + size_t(first) * width * 2;
        if (mirror) {
            packed.resize(lumaBytes * 2);
            for (int row = 0; row < rows; ++row)
                reverseYuy2(rowsStart + size_t(row) * width * 2, packed.data() + size_t(row) * width * 2,
                            size_t(width / 2));
            rowsStart = packed.data();
        }
        cv::cvtColor(cv::Mat(rows, width, CV_8UC2, rowsStart), block, cv::COLOR_YUV2RGB_YUY2);
        break;
    }
    case MWFOURCC_NV12: {
        uint8_t *luma = frame + size_t(first) * width;
        uint8_t *chroma = frame + pixels + size_t(first / 2) * width;
        if (mirror) {
            packed.resize(lumaBytes + lumaBytes / 2);
            for (int row = 0; row < rows; ++row)
                reverseBytes(luma + size_t(row) * width, packed.data() + size_t(row) * width, size_t(width));
            for (int row = 0; row < rows / 2; ++row)
                reversePairs(chroma + size_t(row) * width, packed.data() + lumaBytes + size_t(row) * width,
                             size_t(width / 2));
            luma = packed.data();
            chroma = packed.data() + lumaBytes;
        }
        cv::cvtColorTwoPlane(cv::Mat(rows, width, CV_8UC1, luma), cv::Mat(rows / 2, width / 2, CV_8UC2, chroma),
                             block, cv::COLOR_YUV2RGB_NV12);
        break;
    }
    case MWFOURCC_I420: {
        // The block's Y, U and V rows packed as a small I420 picture of their own.
        const size_t chromaBytes = lumaBytes / 4;
        const size_t chromaOffset = size_t(first / 2) * (width / 2);
        packed.resize(lumaBytes + 2 * chromaBytes);
        const uint8_t *planes[3] = {frame + size_t(first) * width, frame + pixels + chromaOffset,
                                    frame + pixels + pixels / 4 + chromaOffset};
        uint8_t *packedPlanes[3] = {packed.data(), packed.data() + lumaBytes, packed.data() + lumaBytes + chromaBytes};
        const size_t planeRows[3] = {size_t(rows), size_t(rows / 2), size_t(rows / 2)};
        const size_t planeWidths[3] = {size_t(width), size_t(width / 2), size_t(width / 2)};
        for (int plane = 0; plane < 3; ++plane) {
            if (!mirror) {
                std::memcpy(packedPlanes[plane], planes[plane], planeRows[plane] * planeWidths[plane]);
                continue;
            }
            for (size_t row = 0; row < planeRows[plane]; ++row)
                reverseBytes(planes[plane] + row * planeWidths[plane], packedPlanes[plane] + row * planeWidths[plane],
                             planeWidths[plane]);
        }
        cv::cvtColor(cv::Mat(rows * 3 / 2, width, CV_8UC1, packed.data()), block, cv::COLOR_YUV2RGB_I420);
        break;
    }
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
        const QString name = QString::fromUtf8(info.szProductName, int(qstrnlen(info.szProductName, productNameBytes)));
        deviceMap[name] = index;
        qDebug() << "camera: " << name << "device_number: " << index;
        if (++devices > mappedChannels - 1) {
            cardPrint("too many capture, just list %d", mappedChannels);
            break;
        }
    }
}

int MagewellVideoCapture::GetDeviceIndex(const QString &productName)
{
    RefreshDevices();
    const auto found = deviceMap.find(productName);
    return found != deviceMap.end() ? found->second : -1;
}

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
    for (uint32_t preferred : preferredFormats) {
        for (uint32_t offered : supported) {
            if (preferred == offered) {
                qDebug() << " received requested format : " << fourccText(preferred);
                currentFormat = preferred;
                break;
            }
            qDebug() << "Requested format: " << fourccText(preferred) << " Supported-format: " << fourccText(offered);
        }
        if (currentFormat != 0)
            break;
    }
    if (currentFormat == 0) {
        qDebug() << "_current_video_format == 0";
        return false;
    }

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
    return ProcessFrame(slot->data.get(), slot->size, destination);
}

bool MagewellVideoCapture::ProcessFrame(uint8_t *source, int sourceSize, uint8_t *destination)
{
    const auto start = std::chrono::steady_clock::now();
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
    const bool subsampled = isYuv(format);
    if (sourceSize < needed || (subsampled && (w % 2 != 0 || h % 2 != 0))) {
        if (!smallSlotReported)
            qDebug() << "MagewellVideoCapture::ProcessFrame slot of" << sourceSize << "bytes, the frame needs" << needed
                     << "at" << w << "x" << h;
        smallSlotReported = true;
        return false;
    }

    convertInRowBlocks(source, destination, format, w, h);

    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    qDebug() << "Time taken to process frame: " << elapsed.count() << " milliseconds";
    return true;
}

// Converts and adjusts the frame in blocks of rows, so each block's RGB rows are still in the
// cache when the contrast pass (with the mirror) writes them into the grabber's buffer; the
// flip takes the blocks from the bottom up. Each OpenCV thread keeps one block buffer.
void MagewellVideoCapture::convertInRowBlocks(const uint8_t *source, uint8_t *destination, uint32_t format,
                                              int w, int h)
{
    constexpr int rowsPerBlock = 16;
    const bool upsideDown = flip;
    const bool mirrored = mirror;
    const bool mirrorYuv = mirrored && isYuv(format);
    const int contrastValue = contrast;
    const int brightnessValue = brightness;
    const bool adjust = !LiveFrameProcessing::isIdentity(contrastValue, brightnessValue);
    const LiveFrameProcessing::ValueMap map =
        adjust ? LiveFrameProcessing::valueMap(contrastValue, brightnessValue) : LiveFrameProcessing::ValueMap();

    const int blocks = (h + rowsPerBlock - 1) / rowsPerBlock;
    const int stripes = std::max(1, std::min(cv::getNumThreads(), blocks));
    blockBuffers.resize(size_t(stripes));
    const size_t rowBytes = size_t(w) * 3;
    cv::parallel_for_(cv::Range(0, stripes), [&](const cv::Range &range) {
        for (int stripe = range.start; stripe < range.end; ++stripe) {
            BlockBuffers &buffers = blockBuffers[size_t(stripe)];
            buffers.rgb.resize(rowBytes * rowsPerBlock);
            for (int b = blocks * stripe / stripes; b < blocks * (stripe + 1) / stripes; ++b) {
                const int first = b * rowsPerBlock;
                const int rows = std::min(rowsPerBlock, h - first);
                cv::Mat block(rows, w, CV_8UC3, buffers.rgb.data());
                convertRows(source, format, w, h, upsideDown ? h - first - rows : first, rows, mirrorYuv, buffers.packed,
                            block);
                for (int row = 0; row < rows; ++row) {
                    const int from = upsideDown ? rows - 1 - row : row;
                    LiveFrameProcessing::mapRow(block.ptr<uchar>(from), destination + size_t(first + row) * rowBytes, w,
                                                adjust ? &map : nullptr, mirrored && !mirrorYuv);
                }
            }
        }
    });
}

// The grabber thread never touches a widget: the box is shown once, later, on the GUI thread.
void MagewellVideoCapture::reportInvalidFormat()
{
    qDebug() << "MagewellVideoCapture::ProcessFrame invalid video format" << fourccText(currentFormat);
    if (invalidFormatReported.exchange(true) || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("VERIDAN"),
                                        QString::fromUtf8(invalidFormatText), QMessageBox::Ok);
            box->setObjectName(QStringLiteral("invalidVideoFormatBox"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        },
        Qt::QueuedConnection);
}
