#pragma once

#include <QString>

// The folder into which stored examination files are written out so that they open as
// ordinary files: "<cache folder>/<name>/", made when missing and kept at mode 0700, since
// it holds decrypted patient data. Empty (and logged) when the name is no plain folder
// name, the folder cannot be made, is a symbolic link or belongs to another user.
QString createTempfolderPath(const QString &name);
