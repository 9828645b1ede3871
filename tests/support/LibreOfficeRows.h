#pragma once

#include <QString>
#include <QStringList>

namespace TestSupport {

// LibreOffice's reading of file (the first sheet of a workbook, or a ';'-separated CSV
// file) converted by "soffice --headless --convert-to filter", as its lines; empty when
// soffice is not installed or the conversion gives nothing. workFolder holds soffice's
// own profile and the converted file.
QStringList libreOfficeRows(const QString &file, const QString &filter, const QString &workFolder);

// The fields of one comma-separated line as LibreOffice writes it, quotes resolved.
QStringList csvFields(const QString &line);

} // namespace TestSupport
