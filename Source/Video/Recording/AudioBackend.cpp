/*
 * Looks up the factory in the Qt Multimedia module by name and gives the caller ownership of the
 * result.
 */
#include "Video/Recording/AudioBackend.h"

#include "App/QtMultimediaModule.h"

std::unique_ptr<AudioBackend> createQtAudioBackend()
{
    using Create = AudioBackend *(*)();
    const auto create = QtMultimediaModule::entry<Create>("veridanCreateAudioBackend");
    return std::unique_ptr<AudioBackend>(create ? create() : nullptr);
}
