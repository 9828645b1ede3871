/*
 * Serves a synthetic device as a camera: it owns the stream it is given, while the shared
 * CameraSimulator builds its property tree and tells by name whether it is valid.
 */
#include "Platform/CameraLibrary/SimulatedCamera.h"

#include "Platform/CameraLibrary/CameraSimulator.h"
#include "Platform/Capture/CaptureStream.h"

namespace CameraLib {

SimulatedCamera::SimulatedCamera(const SyntheticDevice &description, std::unique_ptr<CaptureStream> stream)
    : name(description.name), captureStream(std::move(stream)),
      tree(CameraSimulator::instance().buildTree(description))
{
}

SimulatedCamera::~SimulatedCamera() = default;

bool SimulatedCamera::isValid() const
{
    return CameraSimulator::instance().isDeviceValid(name);
}

} // namespace CameraLib
