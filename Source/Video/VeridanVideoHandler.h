#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class ContrastAdjustmentVideo;
class QAbstractButton;
class VeridanFrameGrabber;

// The capture controller: the main window's one object for live video. It owns the frame
// grabber and the live-video adjustment window, relays the grabber's signals and builds the
// lens-undistortion maps.
class VeridanVideoHandler : public QObject
{
    Q_OBJECT

public:
    VeridanVideoHandler();
    // Takes ownership of grabber (tests hand in one of their own).
    explicit VeridanVideoHandler(VeridanFrameGrabber *grabber);
    ~VeridanVideoHandler() override;

    void initCamera(int device);
    void initCamera(int device, int width, int height);
    void stopCameraThread();
    void killVideoCapture();

    virtual int getFrameWidth() const;
    virtual int getFrameHeight() const;
    void setFrameWidth(int width);
    void setFrameHeight(int height);
    bool hasSelectableResolution() const;
    bool isThreadStarted() const;
    void setCameraAutoReconnect(bool on);
    void showDeviceProperties(int parentWindow);
    void videoPin();
    bool updateLensCorrection(bool on);

    void addPresetConnections(const QList<QAbstractButton *> &buttons);
    bool isSavedInPreset() const;
    void toggleAutoExposure();
    void updateCameraParameters();
    void updateContrast(int value);
    void updateHorizontalFlip(int state);
    void updateVerticalFlip(int state);

    int frameRate = 30;

    VeridanFrameGrabber *frameGrabber() const { return grabber; }
    // Frames handed to the receivers of updateVideoSignal.
    quint64 framesDelivered() const { return deliveredFrames; }
    ContrastAdjustmentVideo *adjustment() const { return adjustmentWindow; }

public slots:
    virtual void showAdjustment(const QString &text);
    virtual void updateDeviceSettings(const QString &moduleName);
    virtual void updateFlip(const QString &moduleName);
    virtual void newAdjustment();
    virtual void removeAdjustment();
    virtual void resetAdjustment();

signals:
    void cameraClosingFailure();
    void startCapture();
    void stopThreadSignal();
    // On this object's thread: the newest frame at getFrameWidth() x getFrameHeight(), RGB,
    // valid until the receivers returned.
    void updateVideoSignal(uchar *image);
    void snapImage();
    void cameraSignalFailed();
    void deleteCaptureController();
    void resolutionChanged();
    void checkPlay();

public slots:
    void startTracking();
    void stopTracking();
    void terminateCamera();
    void stopThread();
    void notifyMainWindow(uchar *image);
    void notifyMainWindow();
    void changeResolution();

private:
    void connectGrabber();
    // Takes the grabber's newest published frame and hands it to the receivers.
    void deliverNewestFrame();
    // False once stopCameraThread ended the grabber or left it to itself: the calls a
    // window still makes before it removes this controller then do nothing.
    bool hasLiveGrabber() const { return grabber && !abandoned; }

    int deviceIndex = 0;
    ContrastAdjustmentVideo *adjustmentWindow = nullptr;
    VeridanFrameGrabber *grabber = nullptr;
    // The grabber's run loop outlived its deadline: it is disconnected and left to itself.
    bool abandoned = false;
    std::vector<uchar> shownFrame;
    quint64 deliveredFrames = 0;
};
