#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CaptureControls;
class DirectShowDevice;

// The process's capture-device layer: lists the video capture devices, sets one up
// with a requested subtype, size and frame rate, hands out each new frame, restarts a
// device that stops delivering, and reports presses of the camera's snapshot button.
// Devices are V4L2 capture nodes and the synthetic devices of VERIDAN_SYNTHETIC_DEVICES
// (listed first; the variable's format is documented in
// Platform/Capture/SyntheticDeviceRegistry.h). Log lines go to standard output.
//
// Devices are addressed by their index 0-19 in the listing. Device names are UTF-8
// (read them with QString::fromUtf8). Frames are width x height x 3 bytes, rows
// bottom-up in blue, green, red order unless GetPixels is asked to swap and flip.
//
// Several threads use the one layer (each frame grabber's own thread, the GUI thread
// setting up the next grabber): the calls on one device slot take their turn, so a slot
// is never torn down while another call is inside it.
class DirectShowCapture
{
public:
    static constexpr int maxDevices = 20;
    static constexpr int nameRowBytes = 255;
    static constexpr int maxNameBytes = 253;

    // The capture subtypes; the first 19 in the order of the format search.
    enum MediaSubtype {
        RGB24, RGB32, RGB555, RGB565, YUY2, YVYU, YUYV, IYUV, UYVY, YV12, YVU9, Y411, Y41P, Y211, AYUV,
        Y800, Y8, GREY, MJPG, NV12
    };
    static constexpr int searchTableSize = 19;

    // Video-processing and camera-control property numbers of the device settings.
    enum VideoProperty {
        PropBrightness, PropContrast, PropHue, PropSaturation, PropSharpness, PropGamma, PropColorEnable,
        PropWhiteBalance, PropBacklightCompensation, PropGain
    };
    enum CameraProperty { PropPan, PropTilt, PropRoll, PropZoom, PropExposure, PropIris, PropFocus };

    // The one layer of the process, made on first use.
    static DirectShowCapture &instance();

    DirectShowCapture();
    ~DirectShowCapture();
    DirectShowCapture(const DirectShowCapture &) = delete;
    DirectShowCapture &operator=(const DirectShowCapture &) = delete;

    int listCaptureDevices(bool silent = false);
    // Row index of the name table; null outside 0-19.
    const char *captureDeviceName(int index) const;

    void setUseCallback(bool use);
    void setCaptureSubtype(int type);
    void setPreferredFrameRate(int index, int framesPerSecond);
    void setFreezeReconnect(int index, bool reconnect, int missedPolls);

    bool openCaptureDevice(int index);
    bool openCaptureDevice(int index, int width, int height);
    // Set-up through a physical input: 0 composite, 1 S-Video, 2 tuner, 3 USB, 4 IEEE 1394.
    bool openCaptureDevice(int index, int width, int height, int connection);
    bool openCaptureDeviceOnInput(int index, int connection);

    bool hasNewFrame(int index);
    // Waits up to timeoutMs for a frame the next hasNewFrame will see; at once when one is
    // pending, the device is not set up or delivery is buffered.
    void waitForNewFrame(int index, int timeoutMs);
    unsigned char *GetPixels(int index, bool swapRedBlue = true, bool flipVertically = false);
    // Copies into the caller's buffer of width x height x 3 bytes; false when nothing was copied.
    bool GetPixels(int index, unsigned char *destination, bool swapRedBlue, bool flipVertically);
    // The same copy, made only while the slot holds the set-up numbered setup at width x
    // height; false, with nothing copied, otherwise or when no frame came within the wait.
    // A caller that keeps frames beyond the call reads them from its own buffer this way:
    // the slot's buffers go with the set-up, whoever closes it.
    bool copyPixels(int index, std::uint64_t setup, unsigned char *destination, int width, int height,
                    bool swapRedBlue, bool flipVertically);

    int captureWidth(int index) const;
    int captureHeight(int index) const;
    int captureFrameBytes(int index) const;
    bool isCaptureDeviceOpen(int index) const;
    bool isStillPinConnected(int index) const;
    bool takeStillPinFired(int index);
    bool offersHdSizes() const { return hdSizesOffered; }

    // The device's own settings page, "Device Properties": window-modal over the stored
    // parent window (a WId, 0 for none), opened on the GUI thread without blocking, with
    // a handle of its own so that a device stopped meanwhile leaves it usable. Closing it
    // clears the stored parent. A device that is not set up opens nothing.
    void setPropertyPageParent(std::intptr_t window);
    std::intptr_t propertyPageParentWindow() const;
    void showPropertyPage(int index);

    // Single device properties of a set-up device by the property numbers above. The
    // get forms give the range, the default, the capability flags (3 with an auto
    // control, else 2) and the current value. The set forms write the value with flags
    // 2 (manual) or switch the auto control on with flags 1; useDefault writes the
    // default with flags 1. The fraction forms set a fraction 0-1 of the range.
    bool readVideoSetting(int index, long property, long &minimum, long &maximum, long &step, long &defaultValue,
                          long &flags, long &value);
    bool readCameraSetting(int index, long property, long &minimum, long &maximum, long &step,
                           long &defaultValue, long &flags, long &value);
    bool setVideoSetting(int index, long property, long value, long flags = 2, bool useDefault = false);
    bool writeCameraSetting(int index, long property, long value, long flags = 2, bool useDefault = false);
    bool setVideoSettingPercent(int index, long property, float fraction, long flags = 2);
    bool writeCameraSettingPercent(int index, long property, float fraction, long flags = 2);

    // The analog TV standard 0-17: NTSC M, PAL B, D, G, H, I, M, N, N combination, SECAM B,
    // D, G, H, K, K1, L, NTSC M Japan, NTSC 4.43.
    bool setAnalogStandard(int index, int standard);
    static uint64_t analogStandardBits(int standard);

    // Writes a text description of the set-up device (name, node, format, controls and
    // their values) to path, through a temporary file beside it. 0 or the errno.
    int saveGraphFile(int index, const std::string &path);

    void closeCaptureDevice(int index);
    bool reopenCaptureDevice(int index);
    // Each set-up of a slot has a number of its own (0: none; a freeze reconnect keeps it).
    // A caller that keeps the number closes only its own set-up, never one that another
    // caller made on the same slot since.
    std::uint64_t setupNumber(int index) const;
    void closeCaptureDevice(int index, std::uint64_t setup);

    // Rows of width x 3 bytes; swap exchanges the first and third byte of each pixel,
    // flip reverses the row order.
    static void copyFrame(const unsigned char *source, unsigned char *destination, int width, int height,
                          bool swapRedBlue, bool flipVertically);
    // The subtype's name for the log; MJPG and NV12 are "OTHER".
    static const char *getMediaSubtypeName(MediaSubtype subtype);
    // The V4L2 FOURCCs of the same layout, in the order they are tried.
    static std::vector<uint32_t> v4l2FourccsOf(MediaSubtype subtype);
    // The subtype a V4L2 FOURCC stands for; false when none does.
    static bool subtypeOfFourcc(uint32_t fourcc, MediaSubtype &subtype);
    // A name cut to at most 253 bytes without splitting a UTF-8 character.
    static std::string cutName(const std::string &name);

    // Less used operations.
    std::string captureDisplayName(int index) const;
    int displayNameIndex(const std::string &displayName) const;
    int deviceNameIndex(const char *nameRow);
    std::vector<std::string> captureDeviceNames();
    int countCaptureDevices() const;
    void setVerbose(bool on);
    void setComMultiThreaded(bool on);
    void setCaptureSubtypeByPosition(int position);

private:
    struct SettingCall;
    using SlotLock = std::unique_lock<std::recursive_mutex>;
    // The slot's turn; an empty lock outside 0-19.
    SlotLock lockSlot(int index) const;
    bool isSetUp(int index) const;
    bool collectInto(DirectShowDevice &record, unsigned char *destination, bool swapRedBlue, bool flipVertically);
    std::unique_ptr<CaptureControls> bindControls(int index) const;
    bool beginSetting(SettingCall &call);
    bool readSetting(int index, bool camera, long property, long &minimum, long &maximum, long &step,
                     long &defaultValue, long &flags, long &value);
    bool writeSetting(int index, bool camera, long property, long value, long flags, bool useDefault);
    bool writeSettingFraction(int index, bool camera, long property, float fraction, long flags);
    bool setupDeviceGraph(int index);
    bool buildGraph(int index, DirectShowDevice *record);
    bool negotiateFormat(DirectShowDevice *record);
    bool applySizeAndSubtype(DirectShowDevice *record, int width, int height, MediaSubtype subtype);
    bool findNearestCapability(DirectShowDevice *record, int width, int height, int &foundWidth, int &foundHeight,
                               MediaSubtype &foundSubtype);
    bool offersSize(DirectShowDevice *record, int width, int height);
    void routeCrossbarInput(DirectShowDevice *record, int physicalType);
    void selectPhysicalInput(int index, int connection);
    void comUseUp();
    void comUseDown();

    std::atomic<int> deviceCount{0};
    std::atomic<bool> callbackChoiceLocked{false};
    std::atomic<bool> useCallback{true};
    std::atomic<bool> hdSizesOffered{false};
    std::atomic<MediaSubtype> requestedSubtype{MJPG};
    std::atomic<std::uint64_t> setupsMade{0};
    // Recursive: a call may make others on its slot (a poll that reconnects closes and opens).
    mutable std::array<std::recursive_mutex, maxDevices> slotLocks;
    // Never empty while the layer lives: closing puts a fresh record in first.
    std::array<std::unique_ptr<DirectShowDevice>, maxDevices> devices;
};
