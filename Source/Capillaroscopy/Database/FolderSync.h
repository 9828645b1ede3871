#pragma once

class QString;

// Flushes a folder's entries to disk, so a file renamed into it survives a power cut.
void syncFolder(const QString &folder);
