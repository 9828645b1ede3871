// The shutter sound's player, for ShutterSoundEffect.
#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QUrl>

// The module's entry points, looked up by name (QtMultimediaModule).
extern "C" {

Q_DECL_EXPORT bool veridanHasAudioOutput()
{
    return !QAudioDeviceInfo::defaultOutputDevice().isNull();
}

// A sound effect of source; its play() slot plays it, and the caller owns it.
Q_DECL_EXPORT QObject *veridanCreateSoundEffect(const QString &source)
{
    auto *effect = new QSoundEffect;
    effect->setSource(QUrl(source));
    return effect;
}

} // extern "C"
