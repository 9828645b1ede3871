#pragma once

class QString;

// Whether a file can be created in folder (trailing "/" optional; backslashes are taken
// as "/"). Probes with a uniquely named temporary file and removes only that file, so
// nothing of the user's is touched. A missing folder gives false.
bool isFolderWritable(const QString &folder);
