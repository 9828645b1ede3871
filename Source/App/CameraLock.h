#pragma once

#include <QByteArray>
#include <QString>

// The camera-controls password lock, the one check every login prompt uses. The
// password is kept as a salted PBKDF2-HMAC-SHA256 verifier in "CameraControlsPassword";
// "CCCP" says whether the lock is on. The lock guards the interface only: whoever can
// edit the settings file can switch it off.
//
// Besides the user's password, every check accepts the installation's master password,
// a verifier an administrator stores in the machine-wide settings file (see
// masterStoreFile()); without one only the user's password opens the lock.
namespace CameraLock {

// True when entered is the stored password or the master password. A stored password
// of an earlier version (plain text) that matches is replaced by its verifier.
bool verify(const QString &entered);

// Stores the verifier of password (a fresh salt each time); the empty text is a password.
void store(const QString &password);

// A password is stored and "CCCP" is true.
bool isLockOn();

// The verifier text of password with a fresh random salt.
QString makeVerifier(const QString &password);

// True when verifier is a well-formed verifier of password. Malformed verifiers (bad
// numbers, base64 or lengths) never match and cost nothing to check.
bool matchesVerifier(const QString &verifier, const QString &password);

// PBKDF2-HMAC-SHA256 of the UTF-8 password.
QByteArray deriveKey(const QByteArray &password, const QByteArray &salt, int iterations, int length);

// The machine-wide settings file with the master verifier: "Veridan/Veridan.ini" in the
// first folder of XDG_CONFIG_DIRS, /etc/xdg when that is unset.
QString masterStoreFile();
// Writes the master verifier of password; false when the file cannot be written.
bool storeMasterPassword(const QString &password);

} // namespace CameraLock
