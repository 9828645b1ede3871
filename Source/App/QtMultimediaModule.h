#pragma once

#include <QtGlobal>

// The program's parts of Qt Multimedia (the microphone's sound input, the shutter sound)
// are a module of their own, libveridan_qtmultimedia.so beside the program, loaded with
// their first use: a start then loads neither Qt Multimedia nor the sound server's
// libraries. Any thread may ask; the module stays loaded for the rest of the run.
namespace QtMultimediaModule {

// The address of the module's entry point name; null when the module or the entry point
// is missing (said once in the log).
QFunctionPointer resolve(const char *name);

template <typename Function>
Function entry(const char *name)
{
    return reinterpret_cast<Function>(resolve(name));
}

} // namespace QtMultimediaModule
