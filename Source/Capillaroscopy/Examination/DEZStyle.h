#pragma once

#include <QString>

class QWidget;

// The look shared by the capillaroscopy side panel, its picture strip and their messages.
namespace DEZStyle {

// Tool buttons: blue, grey while hovered, darker grey while checked.
QString checkStyle();
// Tool buttons: blue, grey while hovered, darker grey while pressed.
QString pressStyle();
// The Record Audio button: a microphone while idle, a stop sign while recording.
QString recordingStyle();
// The rounded sheet in its tool-button and its push-button form.
QString roundedToolButtons();
QString roundedPushButtons();

// "Current examination is signed, therefore it cannot be changed", modal, without parent.
// pushButtonLook styles the box's own buttons; otherwise they keep the platform look.
void showSignedMessage(const QString &text, const QWidget *iconSource, bool pushButtonLook);

} // namespace DEZStyle
