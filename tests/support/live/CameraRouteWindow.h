#pragma once

#include "MainWindow/MainWindowCameraControls.h"
#include "TestSupport.h"
#include "Video/VeridanVideoHandler.h"

#include <QTest>

// The main window with the camera's live route in reach: started on the synthetic camera,
// with a side window set as the shell sets it.
class CameraRouteWindow : public MainWindowCameraControls
{
public:
    VeridanVideoHandler *controller() const { return captureController; }
    void setDxfWindow(LiveSideWindow *window) { dxfWindow = window; }
    void setOverlayWindow(LiveSideWindow *window) { overlayWindow = window; }

    // Starts the camera; true once its first frame was delivered.
    bool startCamera()
    {
        readSettings();
        initializeVeridanSoftware();
        return QTest::qWaitFor([this] { return controller() && controller()->framesDelivered() > 0; },
                                30000 * TestSupport::sanitizerSlowdown());
    }
    // Waits until the controller delivered more than count frames past those delivered now.
    bool deliversMoreThan(quint64 count)
    {
        const quint64 delivered = controller()->framesDelivered();
        return QTest::qWaitFor([&] { return controller()->framesDelivered() > delivered + count; },
                                20000 * TestSupport::sanitizerSlowdown());
    }
};
