/*
 * Reads a translation catalogue in one forward pass over its XML and returns its messages in file
 * order. The context name is remembered from its own element and copied into each message that
 * follows it. Messages read before an XML error are still returned, so the caller has to look at
 * error as well as the list. On success error is left untouched.
 */
#include "CatalogueFile.h"

#include <QFile>
#include <QXmlStreamReader>

QString CatalogueMessage::shown() const
{
    QString text = source;
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // The cut comes after the escaping, so each line break takes two of the 80 characters.
    return QStringLiteral("[%1] \"%2\"").arg(context, text.left(80));
}

QList<CatalogueMessage> readCatalogue(const QString &path, QString *error)
{
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context")) {
            // Keeps a context without a name from inheriting the previous one's.
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            CatalogueMessage message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    bool plural = false;
                    QString text;
                    // Reads token by token because the element holds either plain text or
                    // numerusform children.
                    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                        if (xml.isCharacters())
                            text += xml.text();
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                            plural = true;
                            message.translations << xml.readElementText();
                        }
                        // After an XML error no end tag would ever arrive, so this ends the loop.
                        if (xml.atEnd())
                            break;
                    }
                    // Whitespace between plural forms also lands in text and is dropped here; an
                    // empty translation still gives one empty entry.
                    if (!plural)
                        message.translations << text;
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

