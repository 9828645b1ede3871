#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

class QXmlStreamReader;
class QXmlStreamWriter;

// XML helpers of the workbook layer. Parts are copied token by token, with the names
// and namespace declarations exactly as they were written, so a rewritten part changes
// only where the layer means to change it.
namespace XlsxXml {

// Namespaces the layer writes.
extern const QString mainNamespace;
extern const QString relationshipsNamespace;
extern const QString packageRelationshipsNamespace;
extern const QString contentTypesNamespace;
extern const QString drawingNamespace;
extern const QString drawingMainNamespace;

// True when the part declares a document type: refused, so no entity is ever expanded.
bool hasDoctype(const QByteArray &xml);

// Writes the token the reader stands on (start document, element start or end, text,
// comment, processing instruction) to the writer.
void copyToken(const QXmlStreamReader &reader, QXmlStreamWriter &writer);
// Copies the element the reader stands on, with everything in it; the reader ends on
// its end element.
void copyElement(QXmlStreamReader &reader, QXmlStreamWriter &writer);

// The prefix of a qualified name, with its colon ("x:" of "x:sheets"), or "".
QString prefixOf(QStringView qualifiedName);

// Writes further children into the first element whose local name is parent, after its
// last child or before its first; write gets the writer and the parent's prefix, so the
// children share its namespace. An empty result means the part is not well-formed or
// has no such element.
using ChildWriter = std::function<void(QXmlStreamWriter &, const QString &prefix)>;
enum class Placement { Last, First };
QByteArray insertChildren(const QByteArray &xml, const QString &parent, Placement placement,
                          const ChildWriter &write);

// Text without the characters XML 1.0 does not allow.
QString withoutForbiddenCharacters(const QString &text);

} // namespace XlsxXml
