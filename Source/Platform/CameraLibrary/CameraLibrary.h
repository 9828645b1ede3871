#pragma once

#include <stdexcept>
#include <string>

// Our camera layer for the cameras of the camera-library back end: a grabber that opens a
// camera by name, streams it through a frame filter into a frame sink of RGB24 buffers, and
// offers the camera's properties as a tree of items, elements and interfaces. It runs over the
// capture layer's devices (V4L2 nodes and the synthetic devices).
namespace CameraLib {

// A failed call on a camera, with an errno-like code (ERANGE, EINVAL, ENODEV, EIO).
class Error : public std::runtime_error
{
public:
    Error(int code, const std::string &what) : std::runtime_error(what), errorCode(code) {}
    int code() const { return errorCode; }

private:
    int errorCode;
};

// Start and end of the layer's use, counted; the layer is usable while the count is positive.
bool InitLibrary();
void ExitLibrary();
int libraryUseCount();

} // namespace CameraLib
