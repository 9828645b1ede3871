#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One message of a Qt Linguist catalogue (.ts), as lupdate writes it.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or the plural forms

    QString key() const { return context + QChar(0x1f) + source + QChar(0x1f) + comment; }
    // "[context] \"source\"" for a failure message.
    QString shown() const;
};

// The messages of the catalogue at path; error is set when it cannot be read.
QList<CatalogueMessage> readCatalogue(const QString &path, QString *error);
