/*
 * Has an installed LibreOffice convert a file, then splits the converted text into lines that
 * csvFields() can take apart.
 */
#include "LibreOfficeRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace TestSupport {

QStringList libreOfficeRows(const QString &file, const QString &filter, const QString &workFolder)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {};
    const QString outFolder = workFolder + QStringLiteral("/out");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + workFolder + QStringLiteral("/profile"),
                          QStringLiteral("--headless")};
    if (file.endsWith(QLatin1String(".csv")))
        arguments << QStringLiteral("--infilter=CSV:59,34,76,1");
    arguments << QStringLiteral("--convert-to") << filter << QStringLiteral("--outdir") << outFolder << file;
    process.start(soffice, arguments);
    process.waitForFinished(120000);
    const QString base = QFileInfo(file).completeBaseName();
    QString converted;
    // The result is found by base name, since its extension depends on the filter: table.xlsx
    // matches table.csv.
    for (const QFileInfo &info : QDir(outFolder).entryInfoList(QDir::Files)) {
        if (info.completeBaseName() == base)
            converted = info.filePath();
    }
    QFile result(converted);
    if (converted.isEmpty() || !result.open(QIODevice::ReadOnly))
        return {};
    QStringList rows = QString::fromUtf8(result.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    // The final line break leaves an empty last string; empty rows further up are kept.
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

QStringList csvFields(const QString &line)
{
    // Starts with one field, so an empty line gives one empty field and a trailing comma adds
    // another.
    QStringList fields{QString()};
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Tested before the single quote below, or a doubled quote would just close and reopen the
        // field. "Cap ""A""" becomes Cap "A": the first quote opens, each pair adds one quote, the
        // last closes.
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
            fields.last() += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields.append(QString());
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

} // namespace TestSupport
