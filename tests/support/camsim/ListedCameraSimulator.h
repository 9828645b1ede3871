#pragma once

#include "CameraSimulator.h"

#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include <QTemporaryDir>

// A simulator of the model on a pty of its own, listed as COM3 through
// VERIDAN_SERIAL_PORTS for as long as the object lives. Its end stops the simulator and
// forgets the port, so the next test starts without a listed camera.
struct ListedCameraSimulator
{
    QTemporaryDir folder;
    CameraSimulator camera;

    explicit ListedCameraSimulator(const QString &model,
                                   CameraSimulator::Motion motion = CameraSimulator::Motion::Realistic)
        : camera(model, motion)
    {
        camera.start(folder.filePath(QStringLiteral("cam")));
        qputenv(SerialPortEnumerator::portsVariable, ("COM3=" + camera.devicePath()).toLocal8Bit());
    }
    ~ListedCameraSimulator()
    {
        camera.stop();
        qunsetenv(SerialPortEnumerator::portsVariable);
        SerialDeviceMap::clear();
    }
    ListedCameraSimulator(const ListedCameraSimulator &) = delete;
    ListedCameraSimulator &operator=(const ListedCameraSimulator &) = delete;
};
