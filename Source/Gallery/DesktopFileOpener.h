#pragma once

#include "Gallery/FileOpener.h"

// Opens a file through the desktop's URL handler (xdg-open), never through a shell.
class DesktopFileOpener : public FileOpener
{
public:
    bool open(const QString &path) override;
};
