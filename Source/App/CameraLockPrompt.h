#pragma once

#include <QString>

// The prompts of the camera-controls lock: the login and the set-password loop.
namespace CameraLockPrompt {

// The login prompt; the typed text, with *accepted false when it was cancelled or closed.
// windowTitle and boxTitle name what the login opens.
QString askPassword(bool *accepted, const QString &windowTitle = QString(), const QString &boxTitle = QString());

// The set-password form until two equal entries without blanks come or the user
// cancels (*accepted false); mismatch is the caller's message for two different entries.
QString askNewPassword(const QString &mismatch, bool *accepted);

// The message of a failed login.
QString wrongPasswordText();

} // namespace CameraLockPrompt
