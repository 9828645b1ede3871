#include "App/ShutterSoundEffect.h"

#include "App/Logger.h"

#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QUrl>

ShutterSoundEffect::ShutterSoundEffect(const QString &source)
    : source(source)
{
}

ShutterSoundEffect::~ShutterSoundEffect() = default;

void ShutterSoundEffect::play()
{
    if (!outputChecked) {
        outputChecked = true;
        if (QAudioDeviceInfo::defaultOutputDevice().isNull()) {
            Logger::getInstance().Log("No audio output: the shutter sound is off", "ShutterSoundEffect::play",
                                      __LINE__);
            return;
        }
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(source));
    }
    // Loading and playing run in the effect's own time; a sound still loading plays once loaded.
    if (effect)
        effect->play();
}
