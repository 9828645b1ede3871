#pragma once

#include "Platform/Capture/SyntheticDeviceList.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Synthetic capture devices for tests and demonstrations, described by the
// environment variable VERIDAN_SYNTHETIC_DEVICES:
//
//   Unset or empty: no synthetic devices. Otherwise devices are separated by ";" and
//   the fields of a device by ","; each field is key=value, except that a first field
//   without "=" is the device name. "\;", "\," and "\\" stand for the characters
//   themselves; spaces around keys and values are dropped. The variable is read at
//   every listing; a device that is set up keeps its description until it is closed.
//
//   name        any UTF-8 text                                default "Synthetic Camera"
//   formats     FOURCC:WxH[/WxH...] groups joined by "+" (V4L2 codes: MJPG, YUYV, BGR3,
//               NV12, YU12, YV12, GREY, UYVY, YVYU, BGR4, XR24, ...); a stepwise group
//               is FOURCC:WxH-WxH:SWxSH (a step of 0 offers only the two ends)
//                                                             default MJPG:1280x720+YUYV:1280x720
//   size, fourcc  the format at open                          default first group, first size
//   fps         1-240                                         default 30
//   inputs      Name:type joined by "+", type camera, composite, svideo or tuner
//                                                             default Camera:camera
//   still       frame numbers after which the snapshot button is pressed, joined by
//               "/"; "still=" alone gives a button that is never pressed
//                                                             default no button
//   freeze      N: nothing after the N-th frame of each set-up (the stream stays up);
//               0: never delivers                             default off
//   disconnect  N: after frame N the device is gone (dequeue fails as ENODEV); while the
//               variable is unchanged it is no longer listed and cannot be set up
//                                                             default off
//   pad         bytes added to every row of packed formats    default 0
//   short       K: every K-th buffer arrives half-length      default off
//   corrupt     K: every K-th MJPEG frame is garbage          default off
//   controls    uvc: a webcam's controls (brightness, contrast, saturation, hue, gamma,
//               sharpness, gain with auto, backlight, white-balance temperature with auto,
//               exposure with the exposure-auto menu, focus with auto, zoom, power-line
//               frequency); none: no controls                default uvc
//               A device with a composite, svideo or tuner input offers the 18 analog
//               standards. Brightness off its default shifts the picture by the difference.
//
//   refuse      WxH joined by "/": sizes the device lists but does not take; asked for
//               one, it keeps the size it has                default none
//
//   Other keys (read by the camera-library and capture-card simulations) are kept per
//   device and ignored here. A bad value drops the device; the listing then prints
//   "SETUP: synthetic device N ignored: <reason>", N counting the devices from 0.
//
//   Capture-card keys (Platform/CaptureCard/SyntheticCaptureCardSource.h):
//   card        pro, eco, usb, or a family number (3 and above: unknown families): the
//               device is also a capture-card channel                       default none
//   product     product name in the channel information                    default the name
//   cardformats formats the channel offers, in order, joined by "+": NV12, I420, RGB
//               ("RGB "), BGR ("BGR "), YUY2, BGRA, or any other four-character code
//                                                                           default NV12+YUY2
//   signal      locked, locking, unsupported or none; a locked input has the device's
//               size at open and its fps                                    default locked
//   A bad value of these keys leaves the device out of the channel list only, with the
//   line "SETUP: synthetic card channel N ignored: <reason>" at each listing.
//
// Example: Synthetic Camera;USB Capture HDMI+,formats=YUYV:1920x1080/1280x720,fps=60;
//          Venolux,formats=MJPG:2000x1500,fps=22,still=30
//
// Frame n (from 1 in each set-up): mid-grey; W/8 x H/8 corner blocks, red top-left, green
// top-right, blue bottom-left, white bottom-right; n as 32 bits (most significant first,
// white = 1, each W/32 wide) in a 16-row strip across the middle; a white bar moving 8
// pixels a frame; n as digits. Frames are encoded in the current FOURCC (MJPEG at quality 85).
//
// The registry is the process's one view of these devices: every capture back end finds
// its synthetic devices here, and tests read what each device went through.
class SyntheticDeviceRegistry
{
public:
    static constexpr const char *variableName = "VERIDAN_SYNTHETIC_DEVICES";

    // What one synthetic device went through since the variable took its current value.
    struct Statistics
    {
        int setUps = 0;
        int frames = 0;             // frames delivered, all set-ups together
        int framesThisSetUp = 0;
        int presses = 0;            // snapshot-button presses
        std::string selectedInput;  // name of the input chosen last
        int frameTime100ns = 0;     // frame time asked for last, 0 when never
        uint64_t standard = 0;      // analog standard set last (v4l2_std_id), 0 when never
    };

    static SyntheticDeviceRegistry &instance();

    // The variable's present text.
    static std::string variableText();

    // The devices of the present variable that still exist, in its order; refused
    // entries are reported in problems when given.
    std::vector<SyntheticDevice> availableDevices(std::vector<SyntheticDeviceList::Problem> *problems = nullptr);
    // The first available device with this name.
    std::optional<SyntheticDevice> findByName(const std::string &name);

    Statistics statistics(int position);
    void resetStatistics();

    // Called by the synthetic devices; variableKey is the text they were made from.
    void noteSetUp(const std::string &variableKey, int position);
    void noteFrame(const std::string &variableKey, int position);
    void notePress(const std::string &variableKey, int position);
    void noteInput(const std::string &variableKey, int position, const std::string &input);
    void noteFrameTime(const std::string &variableKey, int position, int frameTime100ns);
    void markGone(const std::string &variableKey, int position);
    void noteStandard(const std::string &variableKey, int position, uint64_t standard);

    // Control values the device was given, kept while the variable is unchanged;
    // false when the control was never set.
    bool controlValue(const std::string &variableKey, int position, uint32_t id, int32_t &value);
    void setControlValue(const std::string &variableKey, int position, uint32_t id, int32_t value);

private:
    SyntheticDeviceRegistry() = default;
    // Forgets everything that belonged to an earlier value of the variable.
    void followVariable(const std::string &text);
    Statistics *statisticsFor(const std::string &variableKey, int position);

    std::mutex mutex;
    std::string stateKey;
    std::map<int, Statistics> deviceStatistics;
    std::set<int> goneDevices;
    std::map<int, std::map<uint32_t, int32_t>> controlValues;
};
