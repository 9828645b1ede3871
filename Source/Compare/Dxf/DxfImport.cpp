#include "Compare/Dxf/DxfImport.h"

#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfFileCheck.h"
#include "Compare/Dxf/DxfLineFolder.h"
#include "Compare/Dxf/ReadDXFValues.h"

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <istream>
#include <limits>
#include <streambuf>

namespace {

// Lets dxflib read the checked bytes without a second copy or a second open of the file,
// after a first comment naming dxflib's version. dxflib reads MTEXT angles by the version
// such a comment names and leaves it unset otherwise (angles then turn out at random,
// degrees one run and radians the next); with the comment, files without one of their
// own are read as this dxflib writes them. A file's own comment still overrides it.
class ByteBuffer : public std::streambuf
{
public:
    explicit ByteBuffer(const QByteArray &bytes)
        : bytes(bytes)
    {
        char *begin = const_cast<char *>(versionComment);
        setg(begin, begin, begin + sizeof(versionComment) - 1);
    }

protected:
    int_type underflow() override
    {
        if (!onBytes && !bytes.isEmpty()) {
            onBytes = true;
            char *begin = const_cast<char *>(bytes.constData());
            setg(begin, begin, begin + bytes.size());
            return traits_type::to_int_type(*gptr());
        }
        return traits_type::eof();
    }

private:
    static constexpr char versionComment[] = "999\ndxflib " DL_VERSION "\n";
    const QByteArray &bytes;
    bool onBytes = false;
};

bool readPass(const QByteArray &bytes, ReadDXFValues &reader)
{
    ByteBuffer buffer(bytes);
    std::istream stream(&buffer);
    DL_Dxf dxf;
    const bool read = dxf.in(stream, &reader);
    reader.finishPass();
    return read;
}

} // namespace

double fitDrawing(QRectF &drawingRect, const QRectF &pictureRect)
{
    if (!(drawingRect.width() > 0)) {
        drawingRect = pictureRect;
        return 1.0;
    }
    double scale = pictureRect.width() / drawingRect.width();
    if (drawingRect.height() > 0)
        scale = std::min(scale, pictureRect.height() / drawingRect.height());
    return scale;
}

// Both passes over bytes that passed the check.
static DxfImportResult readChecked(const QByteArray &checked, DXFSceneHandler *handler,
                                   const QRectF &pictureRect)
{
    DxfImportResult result;
    const DxfLineFolder::Result folded = DxfLineFolder::fold(checked);
    if (!folded.error.isEmpty()) {
        result.error = folded.error;
        return result;
    }
    for (const QString &note : folded.notes)
        qCInfo(lcDxfImport).noquote() << note;
    const QByteArray &bytes = folded.bytes;
    try {
        ReadDXFValues measure(handler, true);
        if (!readPass(bytes, measure)) {
            result.error = QStringLiteral("the DXF reader could not read the file");
            return result;
        }
        result.drawingRect = measure.drawingBounds();
        result.scale = fitDrawing(result.drawingRect, pictureRect);
        const QRectF &d = result.drawingRect;
        ReadDXFValues draw(handler, false);
        draw.setOffset(QPointF(pictureRect.width() / 2 - (d.width() / 2 + d.x()),
                               pictureRect.height() / 2 - (d.height() / 2 + d.y())));
        if (!readPass(bytes, draw))
            result.error = QStringLiteral("the DXF reader could not read the file");
    } catch (const std::exception &e) {
        result.error = QStringLiteral("the DXF reader failed: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    return result;
}

DxfImportResult importDxfBytes(const QByteArray &bytes, DXFSceneHandler *handler,
                               const QRectF &pictureRect)
{
    const QString problem = DxfFileCheck::check(bytes);
    if (!problem.isEmpty()) {
        DxfImportResult refused;
        refused.error = problem;
        return refused;
    }
    return readChecked(bytes, handler, pictureRect);
}

DxfImportResult importDxf(const QString &path, DXFSceneHandler *handler,
                          const QRectF &pictureRect)
{
    QByteArray bytes;
    DxfImportResult result;
    result.error = DxfFileCheck::readFile(path, bytes);
    if (!result.ok())
        return result;
    return readChecked(bytes, handler, pictureRect);
}
