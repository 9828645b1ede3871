#pragma once

#include <QByteArray>
#include <QString>

// The document information of a PDF file (what pdfinfo and a reader's properties show):
// Qt's PDF writer sets the title and creator but has no author. An incremental update is
// appended with a complete information dictionary, so the bytes written before stay as
// they are and every reader takes the new dictionary.
namespace PdfDocumentInfo {

struct Info
{
    QString title;
    QString author;
    QString creator;
};

// The PDF with the update appended; empty when pdf has no trailer this can follow.
QByteArray withInfo(const QByteArray &pdf, const Info &info);

} // namespace PdfDocumentInfo
