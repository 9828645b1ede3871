/*
 * Passes XML from a QXmlStreamReader to a QXmlStreamWriter token by token, so children can go into
 * a part without building a tree of it. insertChildren drives this: it waits for the parent, runs
 * the callback at the chosen place and hands the tokens around it to copyToken, which copyElement
 * uses likewise for a single subtree. Nothing is kept between calls; the reader's position and the
 * writer's open elements are the state they work on.
 */
#include "Platform/Xlsx/XlsxXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace XlsxXml {

const QString mainNamespace = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString relationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString packageRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString contentTypesNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString drawingNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing");
const QString drawingMainNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");

bool hasDoctype(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return true;
        case QXmlStreamReader::StartElement:
            return false; // a document type can only come before the root
        default:
            break;
        }
    }
    // Also reached for empty or malformed input, because atEnd() turns true after an error; false
    // therefore does not mean the part is well-formed.
    return false;
}

void copyToken(const QXmlStreamReader &reader, QXmlStreamWriter &writer)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartDocument:
        // The version is empty when the part has no XML declaration, and then none is added.
        if (!reader.documentVersion().isEmpty()) {
            if (reader.isStandaloneDocument())
                writer.writeStartDocument(reader.documentVersion().toString(), true);
            else
                writer.writeStartDocument(reader.documentVersion().toString());
        }
        break;
    case QXmlStreamReader::StartElement: {
        writer.writeStartElement(reader.qualifiedName().toString());
        const QXmlStreamNamespaceDeclarations declarations = reader.namespaceDeclarations();
        // The reader keeps namespace declarations out of attributes(), so without this loop the
        // copied prefixes would be unbound. The prefix "r" becomes the attribute "xmlns:r", the
        // default namespace plain "xmlns".
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            const QString name = declaration.prefix().isEmpty()
                                     ? QStringLiteral("xmlns")
                                     : QStringLiteral("xmlns:") + declaration.prefix().toString();
            writer.writeAttribute(name, declaration.namespaceUri().toString());
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        break;
    }
    case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (reader.isCDATA())
            writer.writeCDATA(reader.text().toString());
        else
            writer.writeCharacters(reader.text().toString());
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(reader.text().toString());
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                          reader.processingInstructionData().toString());
        break;
    default:
        break;
    }
}

// Counts open elements: <a><b/></a> gives the depths 1, 2, 1, 0, since an empty element also
// arrives as a start and an end. On a read error it stops with the elements opened so far still
// open in the writer.
void copyElement(QXmlStreamReader &reader, QXmlStreamWriter &writer)
{
    int depth = 0;
    do {
        copyToken(reader, writer);
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
        if (depth == 0)
            return;
        reader.readNext();
    } while (!reader.hasError() && !reader.atEnd());
}

QString prefixOf(QStringView qualifiedName)
{
    const int colon = int(qualifiedName.indexOf(QLatin1Char(':')));
    return colon < 0 ? QString() : qualifiedName.left(colon + 1).toString();
}

QByteArray insertChildren(const QByteArray &xml, const QString &parent, Placement placement,
                          const ChildWriter &write)
{
    QByteArray result;
    QXmlStreamReader reader(xml);
    QXmlStreamWriter writer(&result);
    QString parentName;
    bool written = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Discards what was already written, so a caller cannot get half a part.
        if (reader.hasError())
            return QByteArray();
        const bool opensParent = !written && parentName.isEmpty() && reader.isStartElement()
                                 && reader.name() == parent;
        if (opensParent)
            parentName = reader.qualifiedName().toString();
        // opensParent delays the write by one token, so the parent's start tag is copied first. In
        // <x:s><x:c/></x:s>, First writes before x:c and Last before </x:s>; in an empty parent
        // both write before the end tag. Last takes the first end tag with the parent's name, so
        // the parent must not contain an element of its own name.
        if (!written && !opensParent && !parentName.isEmpty()
            && (placement == Placement::First || (reader.isEndElement() && reader.qualifiedName() == parentName))) {
            write(writer, prefixOf(parentName));
            written = true;
        }
        copyToken(reader, writer);
    }
    return written ? result : QByteArray();
}

QString withoutForbiddenCharacters(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        // A character above U+FFFF is two units in a QString and is kept as a pair. A lone half
        // falls through to the range test, which leaves out 0xD800 to 0xDFFF and so drops it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c);
            clean.append(text.at(++i));
            continue;
        }
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD
                             || (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD);
        if (allowed)
            clean.append(c);
    }
    return clean;
}

} // namespace XlsxXml
