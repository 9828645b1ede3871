#pragma once

#include "App/ShutterSound.h"

#include <QString>

#include <memory>

class QObject;

// The shutter sound through Qt Multimedia's QSoundEffect, in the module QtMultimediaModule
// loads. The sound effect is made at the first play and only when the machine has a
// default audio output; without one (or without the module) nothing is played, so the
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
    std::unique_ptr<QObject> effect;
};
