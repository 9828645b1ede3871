#pragma once

#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// GDAL's ogr2ogr as an independent reader of our DXF files: each entity as a CSV row of
// its subclasses, its text and its geometry as well-known text.
namespace OgrCsv {

// Rows of CSV fields; quoted fields may hold commas, quotes and line breaks.
inline QList<QStringList> parse(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows.append(row << field);
    return rows;
}

inline QList<QStringList> rowsOf(const QList<QStringList> &rows, const QString &subClass)
{
    QList<QStringList> found;
    for (const QStringList &row : rows) {
        if (row.value(0).contains(subClass))
            found.append(row);
    }
    return found;
}

inline QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
}

// The entities of the file without the header row; error says why when there are none.
inline QList<QStringList> entities(const QString &path, QString *error)
{
    QProcess process;
    process.start(program(), {QStringLiteral("-f"), QStringLiteral("CSV"), QStringLiteral("/vsistdout/"),
                              path, QStringLiteral("-dialect"), QStringLiteral("sqlite"),
                              QStringLiteral("-sql"),
                              QStringLiteral("select SubClasses, Text, ST_AsText(geometry) from entities")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    QList<QStringList> rows = parse(QString::fromUtf8(process.readAllStandardOutput()));
    if (!rows.isEmpty())
        rows.removeFirst();
    return rows;
}

} // namespace OgrCsv
