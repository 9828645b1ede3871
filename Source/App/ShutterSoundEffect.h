#pragma once

#include "App/ShutterSound.h"

#include <QString>

#include <memory>

class QSoundEffect;

// The shutter sound through QSoundEffect. The sound effect is made at the first play and
// only when the machine has a default audio output; without one nothing is played, so the
// program runs the same with no sound card and no sound server.
class ShutterSoundEffect : public ShutterSound
{
public:
    explicit ShutterSoundEffect(const QString &source = QStringLiteral("qrc:/Tessal/sounds/shutter_photo.wav"));
    ~ShutterSoundEffect() override;

    void play() override;

    // Whether a sound effect was made (false until the first play, and without an output).
    bool hasOutput() const { return effect != nullptr; }

private:
    QString source;
    bool outputChecked = false;
    std::unique_ptr<QSoundEffect> effect;
};
