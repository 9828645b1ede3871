#pragma once

#include "Platform/CaptureCard/CaptureCardRecords.h"

// Our capture-card layer: the calls the capture objects make, under the names they know them
// by. Channels come from CaptureCardSources: the synthetic channels of
// VERIDAN_SYNTHETIC_DEVICES and the inputs of capture cards that are V4L2 nodes. Results follow MW_RESULT (MW_SUCCEEDED = 0) unless noted.
namespace CaptureCardLayer {

// ---- instance
bool MWCaptureInitInstance();
void MWCaptureExitInstance();
// Reads the channel list again; the indices below refer to the latest refresh.
MW_RESULT MWRefreshDevice();
int MWGetChannelCount();
MW_RESULT MWGetChannelInfoByIndex(int index, MWCAP_CHANNEL_INFO *info);
// path: devicePathUnits UTF-16 units, zero-terminated.
MW_RESULT MWGetDevicePath(int index, char16_t *path);

// ---- channels
HCHANNEL MWOpenChannelByPath(const char16_t *path);  // null when no channel has the path
void MWCloseChannel(HCHANNEL channel);
MW_RESULT MWGetChannelInfo(HCHANNEL channel, MWCAP_CHANNEL_INFO *info);
MW_RESULT MWGetVideoSignalStatus(HCHANNEL channel, MWCAP_VIDEO_SIGNAL_STATUS *status);
MW_RESULT MWGetAudioSignalStatus(HCHANNEL channel, MWCAP_AUDIO_SIGNAL_STATUS *status);
// formats null: count receives the number of formats; else count holds the list's capacity
// and receives the number written.
MW_RESULT MWGetVideoCaptureSupportColorFormat(HCHANNEL channel, uint32_t *formats, int *count);
// Non-zero on success; formats as above.
int MWGetAudioCaptureSupportFormat(HCHANNEL channel, int input, MWCAP_AUDIO_CAPTURE_FORMAT *formats, int *count);

// ---- time and events
MWCAP_PTR MWCreateEvent();  // auto-reset; 0 when none can be made
void MWCloseEvent(MWCAP_PTR event);
void MWSetEvent(MWCAP_PTR event);
bool MWWaitEvent(MWCAP_PTR event, int timeoutMs);  // true when set within the time
MW_RESULT MWGetDeviceTime(HCHANNEL channel, int64_t *time);  // 100 ns units
HTIMER MWRegisterTimer(HCHANNEL channel, MWCAP_PTR event);   // 0 on failure
MW_RESULT MWScheduleTimer(HCHANNEL channel, HTIMER timer, int64_t dueTime);
MW_RESULT MWUnregisterTimer(HCHANNEL channel, HTIMER timer);
HNOTIFY MWRegisterNotify(HCHANNEL channel, MWCAP_PTR event, uint32_t mask);  // 0 on failure
MW_RESULT MWGetNotifyStatus(HCHANNEL channel, HNOTIFY notify, uint64_t *status);
MW_RESULT MWUnregisterNotify(HCHANNEL channel, HNOTIFY notify);

// ---- Pro capture
MW_RESULT MWStartVideoCapture(HCHANNEL channel, MWCAP_PTR captureEvent);
MW_RESULT MWStopVideoCapture(HCHANNEL channel);
MW_RESULT MWGetVideoBufferInfo(HCHANNEL channel, MWCAP_VIDEO_BUFFER_INFO *info);
MW_RESULT MWGetVideoFrameInfo(HCHANNEL channel, int frameIndex, MWCAP_VIDEO_FRAME_INFO *info);
MW_RESULT MWPinVideoBuffer(HCHANNEL channel, uint8_t *buffer, uint32_t size);
MW_RESULT MWUnpinVideoBuffer(HCHANNEL channel, uint8_t *buffer);
// Renders frame frameIndex (-1: the newest buffered) into buffer and sets the capture event.
MW_RESULT MWCaptureVideoFrameToVirtualAddressEx(HCHANNEL channel, int frameIndex, uint8_t *buffer, uint32_t size,
                                                uint32_t stride, bool bottomUp, MWCAP_PTR context,
                                                uint32_t fourcc, int cx, int cy,
                                                const MWCAP_VIDEO_PROCESS_ARGUMENTS &processing);
MW_RESULT MWGetVideoCaptureStatus(HCHANNEL channel, MWCAP_VIDEO_CAPTURE_STATUS *status);
MW_RESULT MWCloseImage(HCHANNEL channel, MWCAP_PTR image, int *counts);

// ---- Eco capture
MW_RESULT MWStartVideoEcoCapture(HCHANNEL channel, const MWCAP_VIDEO_ECO_CAPTURE_OPEN *open);
MW_RESULT MWCaptureSetVideoEcoFrame(HCHANNEL channel, const MWCAP_VIDEO_ECO_CAPTURE_FRAME *frame);
// pvFrame is null when no frame is waiting.
MW_RESULT MWGetVideoEcoCaptureStatus(HCHANNEL channel, MWCAP_VIDEO_ECO_CAPTURE_STATUS *status);
MW_RESULT MWStopVideoEcoCapture(HCHANNEL channel);

// ---- USB family
MW_RESULT MWGetVideoCaptureProcessSettings(HCHANNEL channel, MWCAP_VIDEO_PROCESS_SETTINGS *settings);
MW_RESULT MWSetVideoCaptureProcessSettings(HCHANNEL channel, const MWCAP_VIDEO_PROCESS_SETTINGS *settings);
// The callback runs on a thread of the layer until the capture is destroyed.
HUSBCAPTURE MWCreateVideoCapture(HCHANNEL channel, int width, int height, uint32_t fourcc, int frameDuration,
                                 VIDEO_CAPTURE_CALLBACK callback, void *context);
MW_RESULT MWDestoryVideoCapture(HUSBCAPTURE capture);
HUSBCAPTURE MWCreateAudioCapture(HCHANNEL channel, int input, int sampleRate, int bitsPerSample, int channels,
                                 AUDIO_CAPTURE_CALLBACK callback, void *context);
MW_RESULT MWDestoryAudioCapture(HUSBCAPTURE capture);

// ---- Pro and Eco audio
MW_RESULT MWStartAudioCapture(HCHANNEL channel);
MW_RESULT MWCaptureAudioFrame(HCHANNEL channel, MWCAP_AUDIO_CAPTURE_FRAME *frame);  // fails when none waits
MW_RESULT MWStopAudioCapture(HCHANNEL channel);

// The test tone's 32-bit word of a channel at an absolute sample index.
uint32_t testToneWord(int64_t sample, int channel);

} // namespace CaptureCardLayer
