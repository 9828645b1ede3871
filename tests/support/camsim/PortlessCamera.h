#pragma once

#include "Camera/Control.h"
#include "Platform/Serial/ISerialPortEnumerator.h"

#include <memory>

// A port list with no port on it.
class NoSerialPorts : public ISerialPortEnumerator
{
public:
    QVector<SerialPortEntry> availablePorts() const override { return {}; }
};

// A facade that reports a camera of the given type without any port behind it: a camera
// control's set-up runs in full, every reading fails and nothing is sent.
class PortlessCamera : public Control
{
public:
    explicit PortlessCamera(int type = 1) : Control(std::make_unique<NoSerialPorts>(), SerialAccess()), type(type) {}
    void checkPorts(std::atomic_bool *) override
    {
        cameraFound = true;
        cameraType = type;
    }

private:
    int type;
};
