#pragma once

#include "ListedCameraSimulator.h"

#include "Camera/CameraControls.h"
#include "Camera/Sleeper.h"

#include <QSignalSpy>
#include <QTest>
#include <QVector>

#include <memory>

// Records the fixed waits instead of paying them.
class RecordingSleeper : public Sleeper
{
public:
    bool sleep(int ms, const std::atomic_bool *) override
    {
        waits.append(ms);
        return true;
    }
    QVector<int> waits;
};

// A camera control object connected to a simulated camera of the model, with its waits
// recorded. ready() is false when the set-up did not find the camera in time.
struct ConnectedCamera
{
    ListedCameraSimulator simulator;
    std::unique_ptr<CameraControls> controls;
    std::shared_ptr<RecordingSleeper> sleeper = std::make_shared<RecordingSleeper>();

    explicit ConnectedCamera(const QString &model, QAbstractButton *lensCorrectionButton = nullptr)
        : ConnectedCamera(model, CameraSimulator::Motion::Realistic, lensCorrectionButton)
    {
    }
    ConnectedCamera(const QString &model, CameraSimulator::Motion motion,
                    QAbstractButton *lensCorrectionButton = nullptr)
        : simulator(model, motion), controls(std::make_unique<CameraControls>(lensCorrectionButton))
    {
        controls->sleeper = sleeper;
    }

    bool ready(int timeoutMs = 15000)
    {
        QSignalSpy updated(controls.get(), &CameraControls::cameraControlsUpdated);
        if (!QTest::qWaitFor([&]() { return updated.count() > 0; }, timeoutMs))
            return false;
        return controls->cameraReady();
    }

    CameraSimulator &camera() { return simulator.camera; }
};
