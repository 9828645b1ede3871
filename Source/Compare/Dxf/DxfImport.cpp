/*
 * Turns DXF bytes into scene items in stages: check, prepass, reading with dxflib into a
 * DxfDrawing, placing over the picture, drawing through the handler. importDxf() and
 * importDxfBytes() run the whole chain and differ in where the bytes come from. When the stages
 * are called one by one, readDxfDrawing() needs bytes that passed DxfFileCheck, and placeDrawing()
 * must come before drawEntities(), since it may rescale the entities. Failures are passed on as
 * text, and the whole chain draws nothing after one.
 */
#include "Compare/Dxf/DxfImport.h"

#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfFileCheck.h"
#include "Compare/Dxf/DxfPrepass.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/ReadDXFValues.h"

#include <dxflib/dl_dxf.h>

#include <QFont>

#include <algorithm>
#include <cmath>
#include <istream>
#include <streambuf>

namespace {

constexpr int smallestTextPixels = 1;
constexpr int largestTextPixels = 2000;
constexpr int loggedLines = 200;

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
        // setg() wants pointers to non-const characters; this buffer is only read from, so the
        // constant is not written to. The size less one leaves out the closing NUL.
        char *begin = const_cast<char *>(versionComment);
        setg(begin, begin, begin + sizeof(versionComment) - 1);
    }

    // How much of the bytes was read, 0 to 1.
    double done() const
    {
        // The read pointer lies in the bytes only after the switch; while the comment is being
        // read the answer is 0.
        if (!onBytes || bytes.isEmpty())
            return 0;
        return double(gptr() - bytes.constData()) / double(bytes.size());
    }

protected:
    // Called by the stream when the current characters are used up. The first call moves on from
    // the comment to the bytes, the next one reports the end; with empty bytes the end comes at
    // once.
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
    // A reference, so the array given to the constructor must live as long as the buffer.
    const QByteArray &bytes;
    bool onBytes = false;
};

// Millimetres per unit of a calibrated picture, else 0.
double millimetresPerPictureUnit(const DxfPictureCalibration &calibration)
{
    // Written as a negation so that NaN is refused too; a test for <= 0 would let it through.
    if (!(calibration.pixelSize > 0) || !std::isfinite(calibration.pixelSize))
        return 0;
    if (calibration.unit == QLatin1String("mm"))
        return 1.0;
    if (calibration.unit == QStringLiteral("\u00b5m"))
        return 0.001;
    if (calibration.unit == QLatin1String("inch"))
        return 25.4;
    // A mil is a thousandth of an inch: 25.4 / 1000.
    if (calibration.unit == QLatin1String("mil"))
        return 0.0254;
    return 0;
}

void drawEntity(const DxfDrawing::Entity &e, DXFSceneHandler *handler)
{
    using Kind = DxfDrawing::Kind;
    switch (e.kind) {
    case Kind::Point:
        handler->addDXFPoint(e.p1.x(), e.p1.y(), e.color);
        break;
    case Kind::Line:
        handler->addLineItem(e.p1.x(), e.p1.y(), e.p2.x(), e.p2.y(), e.color);
        break;
    case Kind::Circle:
        // Circles are handed over with their diameter, arcs below with their radius.
        handler->addCircleItem(e.p1.x(), e.p1.y(), 2 * e.radius, e.color);
        break;
    case Kind::Arc:
        handler->addArcItem(e.p1.x(), e.p1.y(), e.radius, e.startAngle, e.endAngle, e.color);
        break;
    case Kind::Ellipse: {
        double rotation = 0;
        // ellipseRect() takes the major axis as a vector from the centre and the minor axis as a
        // ratio: a radius of 4 turned by 90 degrees with a minor of 2 gives about (0, 4) and 0.5.
        // A radius of 0 must not reach the division.
        const double turn = e.rotation * M_PI / 180.0;
        const QRectF rect = ReadDXFValues::ellipseRect(
            e.p1.x(), e.p1.y(), e.radius * std::cos(turn), e.radius * std::sin(turn),
            e.radius > 0 ? e.minor / e.radius : 0, &rotation);
        QDXFGraphicsEllipseItem *ellipse =
            handler->addEllipseItem(rect.x(), rect.y(), rect.width(), rect.height(), e.color);
        if (ellipse && rotation != 0) {
            // An item turns about its own origin by default, which would swing the ellipse away
            // from its place; the origin goes to the centre first.
            ellipse->setTransformOriginPoint(ellipse->rect().center());
            ellipse->setRotation(rotation);
        }
        break;
    }
    case Kind::Polyline:
        handler->startDXFFreeLine(e.color);
        for (int i = 0; i < e.points.size(); ++i)
            handler->renderDXFFreeLine(e.points.at(i).x(), e.points.at(i).y(), i == 0);
        handler->finishDXFFreeLine(e.closed);
        break;
    case Kind::Text: {
        QFont font(e.style);
        // Cut to whole pixels and then held between 1 and 2000: 12.9 gives 12, while 0.7 and a
        // height that is not finite give 1. QFont refuses pixel sizes of 0 or less, and clamping
        // before the cast keeps the value within int.
        const double height = std::isfinite(e.height) ? std::trunc(e.height) : 0;
        font.setPixelSize(int(std::clamp(height, double(smallestTextPixels),
                                         double(largestTextPixels))));
        const double width = std::isfinite(e.width) ? std::trunc(e.width) : 0;
        // Reduced to less than one turn before the cast, so a huge angle still fits an int: 725.8
        // becomes 725 and then 5.
        const double degrees = std::isfinite(e.rotation) ? std::trunc(e.rotation) : 0;
        handler->addTextItem(e.p1.x(), e.p1.y(), e.text, font, int(std::clamp(width, 0.0, 1e9)),
                             int(std::fmod(degrees, 360.0)), e.color);
        break;
    }
    }
}

void logDrawing(const DxfDrawing &drawing, const QStringList &notes)
{
    int lines = 0;
    for (const QString &line : notes + drawing.log) {
        if (++lines > loggedLines) {
            qCInfo(lcDxfImport) << "..." << (notes.size() + drawing.log.size() - loggedLines)
                                << "more";
            break;
        }
        qCInfo(lcDxfImport).noquote() << line;
    }
    // What was left out reaches the log whatever its level: the user was told the count.
    for (auto it = drawing.notShown.cbegin(); it != drawing.notShown.cend(); ++it)
        qCWarning(lcDxfImport).noquote() << QStringLiteral("not shown: %1 %2").arg(it.value()).arg(it.key());
}

} // namespace

double fitDrawing(QRectF &drawingRect, const QRectF &pictureRect)
{
    // A drawing without width cannot give a scale, so it takes over the picture's rectangle at
    // scale 1; drawingRect is changed for the caller.
    if (!(drawingRect.width() > 0)) {
        drawingRect = pictureRect;
        return 1.0;
    }
    // The smaller ratio makes both sides fit: 100 by 50 in a picture of 800 by 600 gives 8 and 12,
    // so 8. A flat drawing of height 0 is fitted by its width alone.
    double scale = pictureRect.width() / drawingRect.width();
    if (drawingRect.height() > 0)
        scale = std::min(scale, pictureRect.height() / drawingRect.height());
    return scale;
}

DxfDrawing readDxfDrawing(const QByteArray &checked, QString *error, bool *cancelled,
                          const std::function<bool(double)> &progress)
{
    // error is written only on failure and tested near the end, so it must come in empty.
    DxfDrawing drawing;
    *cancelled = false;
    const DxfPrepass::Result prepared = DxfPrepass::run(checked);
    if (!prepared.error.isEmpty()) {
        *error = prepared.error;
        return drawing;
    }
    try {
        ByteBuffer buffer(prepared.bytes);
        std::istream stream(&buffer);
        ReadDXFValues reader(drawing, &prepared.inventory);
        if (progress)
            reader.setProgressCheck([&] { return progress(buffer.done()); });
        DL_Dxf dxf;
        if (!dxf.in(stream, &reader))
            *error = QStringLiteral("the DXF reader could not read the file");
        reader.finishPass();
    } catch (const ReadDXFValues::Cancelled &) {
        *cancelled = true;
        // A cancelled read leaves error empty, so callers that pass a progress function have to
        // look at cancelled as well. The half-filled drawing is dropped.
        return DxfDrawing();
    } catch (const std::exception &e) {
        *error = QStringLiteral("the DXF reader failed: %1").arg(QString::fromLocal8Bit(e.what()));
        return DxfDrawing();
    }
    logDrawing(drawing, prepared.notes);
    // An error from the reader takes precedence over the empty drawing. The drawing is returned in
    // either case, so error decides whether it may be used.
    if (error->isEmpty() && drawing.entities.isEmpty()) {
        *error = drawing.total() > 0
            ? QStringLiteral("none of the entities can be shown: %1").arg(drawing.notShownText())
            : QStringLiteral("the file holds no entity to show");
    }
    return drawing;
}

DxfImportResult placeDrawing(DxfDrawing &drawing, const QRectF &pictureRect,
                             const DxfPictureCalibration &calibration)
{
    DxfImportResult result;
    result.notShown = drawing.notShownText();
    const double drawingUnit = DxfDrawing::millimetresPerUnit(drawing.units);
    const double pictureUnit = millimetresPerPictureUnit(calibration);
    // With both units known the drawing keeps its real size. An inch drawing on a picture in mm
    // with 0.5 mm per pixel is multiplied by 25.4 and gets scale 2, so one inch covers 50.8
    // pixels.
    if (drawingUnit > 0 && pictureUnit > 0) {
        drawing.scale(drawingUnit / pictureUnit);
        // Has to follow the scaling, as the rectangle is wanted in the picture's unit.
        result.drawingRect = drawing.fitBounds();
        result.scale = 1.0 / calibration.pixelSize;
        result.trueSize = true;
        qCInfo(lcDxfImport).noquote()
            << QStringLiteral("one drawing unit is %1 %2").arg(drawingUnit / pictureUnit).arg(calibration.unit);
        // Shrinks a rectangle without width to its corner; the size of -1 from an empty drawing
        // would otherwise shift the offset by half a unit.
        if (!(result.drawingRect.width() > 0))
            result.drawingRect = QRectF(result.drawingRect.topLeft(), QSizeF(0, 0));
    } else {
        result.drawingRect = drawing.fitBounds();
        result.scale = fitDrawing(result.drawingRect, pictureRect);
    }
    const QRectF &d = result.drawingRect;
    // Moves the drawing's centre to half the picture's size, with the scale left out: a drawing
    // from x 10 to 30 has its centre at 20, and in a picture 100 wide the offset is 30.
    result.offset = QPointF(pictureRect.width() / 2 - (d.width() / 2 + d.x()),
                            pictureRect.height() / 2 - (d.height() / 2 + d.y()));
    return result;
}

void drawEntities(const DxfDrawing &drawing, int from, int to, DXFSceneHandler *handler)
{
    // The range runs from from up to but not including to, and is cut to the entities there are,
    // so a caller can draw in batches such as 0 to 500 and 500 to 1000.
    to = std::min(to, int(drawing.entities.size()));
    for (int i = std::max(from, 0); i < to; ++i)
        drawEntity(drawing.entities.at(i), handler);
}

// Reading, placing and drawing over bytes that passed the check.
static DxfImportResult readChecked(const QByteArray &checked, DXFSceneHandler *handler,
                                   const QRectF &pictureRect,
                                   const DxfPictureCalibration &calibration)
{
    QString error;
    bool cancelled = false;
    DxfDrawing drawing = readDxfDrawing(checked, &error, &cancelled);
    if (!error.isEmpty()) {
        DxfImportResult refused;
        refused.error = error;
        return refused;
    }
    DxfImportResult result = placeDrawing(drawing, pictureRect, calibration);
    // The offsets are handed over before the first item is made. The scale is not applied here; it
    // goes back to the caller in the result.
    handler->offsetX = result.offset.x();
    handler->offsetY = result.offset.y();
    drawEntities(drawing, 0, int(drawing.entities.size()), handler);
    return result;
}

DxfImportResult importDxfBytes(const QByteArray &bytes, DXFSceneHandler *handler,
                               const QRectF &pictureRect,
                               const DxfPictureCalibration &calibration)
{
    const QString problem = DxfFileCheck::check(bytes);
    if (!problem.isEmpty()) {
        DxfImportResult refused;
        refused.error = problem;
        return refused;
    }
    return readChecked(bytes, handler, pictureRect, calibration);
}

DxfImportResult importDxf(const QString &path, DXFSceneHandler *handler,
                          const QRectF &pictureRect, const DxfPictureCalibration &calibration)
{
    QByteArray bytes;
    DxfImportResult result;
    // readFile() has already run the check, so the bytes go straight to readChecked();
    // importDxfBytes() would check them a second time.
    result.error = DxfFileCheck::readFile(path, bytes);
    if (!result.ok())
        return result;
    return readChecked(bytes, handler, pictureRect, calibration);
}
