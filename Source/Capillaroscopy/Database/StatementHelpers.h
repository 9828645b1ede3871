#pragma once

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A text as a statement value: Qt binds a null QString as SQL NULL, but an empty field the
// user left is an empty text, and lookups by equality must find it again.
inline QVariant boundText(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Traces a failed statement and hands back the operation's failure value.
template<typename Result>
Result traceFailure(const QSqlQuery &query, const char *trace, Result failureValue)
{
    qDebug() << trace << query.lastError().text();
    return failureValue;
}
