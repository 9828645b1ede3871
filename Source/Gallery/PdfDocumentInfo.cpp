/*
 * Appends an incremental update to a finished PDF held in memory. withInfo reads the last trailer
 * and startxref, then writes one new object, a cross-reference section with that single entry and
 * a new trailer behind the old bytes. The trailer's /Prev leads back to the previous section, so a
 * reader still finds the objects the update does not name.
 */
#include "Gallery/PdfDocumentInfo.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace PdfDocumentInfo {

namespace {

// A text string as UTF-16BE with its byte-order mark, in hex: any character, no escaping.
QByteArray textString(const QString &text)
{
    QByteArray bytes("\xfe\xff", 2);
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xff);
    }
    // "A" becomes <FEFF0041>.
    return '<' + bytes.toHex().toUpper() + '>';
}

} // namespace

QByteArray withInfo(const QByteArray &pdf, const Info &info)
{
    const int trailerAt = pdf.lastIndexOf("trailer");
    const int startAt = pdf.lastIndexOf("startxref");
    // A missing startxref gives -1, which lies below any trailer position found, so this one test
    // covers it too.
    if (trailerAt < 0 || startAt < trailerAt)
        return QByteArray();
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(trailer));
    const QRegularExpressionMatch root =
        QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(QString::fromLatin1(trailer));
    const QRegularExpressionMatch previous =
        QRegularExpression(QStringLiteral("^startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(startAt, 64)));
    if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch())
        return QByteArray();
    // /Size is one above the highest object number and so the first free one: /Size 12 makes this
    // object 12 and the new /Size 13.
    const QByteArray object = size.captured(1).toLatin1();
    // The writer's own creation date stays.
    const QRegularExpressionMatch created = QRegularExpression(QStringLiteral("/CreationDate\\s*(\\([^)]*\\))"))
                                                .match(QString::fromLatin1(pdf.left(trailerAt)));

    QByteArray result = pdf;
    if (!result.endsWith('\n'))
        result += '\n';
    const qint64 objectAt = result.size();
    result += object + " 0 obj\n<<\n/Title " + textString(info.title) + "\n/Author " + textString(info.author)
              + "\n/Creator " + textString(info.creator) + "\n/Producer "
              + textString(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    if (created.hasMatch())
        result += "\n/CreationDate " + created.captured(1).toLatin1();
    result += "\n>>\nendobj\n";
    const qint64 xrefAt = result.size();
    // A cross-reference entry must be exactly 20 bytes, so the offset is padded to ten digits and
    // a space precedes the newline.
    result += "xref\n" + object + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    result += "trailer\n<<\n/Size " + QByteArray::number(object.toLongLong() + 1) + "\n/Root "
              + root.captured(1).toLatin1() + "\n/Info " + object + " 0 R\n/Prev " + previous.captured(1).toLatin1()
              + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return result;
}

} // namespace PdfDocumentInfo
