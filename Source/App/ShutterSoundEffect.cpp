/*
 * Plays a sound through functions looked up in the multimedia module, making the sound object at
 * the first play and reusing it afterwards.
 */
#include "App/ShutterSoundEffect.h"

#include "App/Logger.h"
#include "App/QtMultimediaModule.h"

#include <QMetaObject>
#include <QObject>

ShutterSoundEffect::ShutterSoundEffect(const QString &source)
    : source(source)
{
}

ShutterSoundEffect::~ShutterSoundEffect() = default;

void ShutterSoundEffect::play()
{
    if (!outputChecked) {
        // Set before the lookup, so a failed attempt is final: later plays skip this block, find
        // effect null and return without logging again.
        outputChecked = true;
        const auto hasOutput = QtMultimediaModule::entry<bool (*)()>("veridanHasAudioOutput");
        const auto create = QtMultimediaModule::entry<QObject *(*)(const QString &)>("veridanCreateSoundEffect");
        if (!hasOutput || !create || !hasOutput()) {
            Logger::getInstance().Log("No audio output: the shutter sound is off", "ShutterSoundEffect::play",
                                      __LINE__);
            return;
        }
        effect.reset(create(source));
    }
    // Loading and playing run in the effect's own time; a sound still loading plays once loaded.
    if (effect)
        QMetaObject::invokeMethod(effect.get(), "play");
}
