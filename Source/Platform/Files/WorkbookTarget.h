#pragma once

#include <QString>

// Whether a workbook may be written under a name. Files are replaced by renaming a
// complete temporary file over them, so what counts is the folder, not the old file;
// and without mandatory locks, a workbook counts as open while LibreOffice's lock file
// ".~lock.<name>#" lies beside it.
namespace WorkbookTarget {

bool isOpenInSpreadsheet(const QString &path);
// The folder exists and is writable, the name is no folder, the file is not open.
bool mayReplace(const QString &path);

} // namespace WorkbookTarget
