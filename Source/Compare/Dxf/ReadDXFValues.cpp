#include "Compare/Dxf/ReadDXFValues.h"

#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"

#include <QFont>
#include <QGraphicsEllipseItem>

#include <algorithm>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcDxfImport, "veridan.dxf.import", QtWarningMsg)

namespace {

constexpr double pi = 3.14159265358979;
constexpr int smallestTextPixels = 1;
constexpr int largestTextPixels = 2000;

bool isWholeQuarterTurn(double degrees)
{
    const double quarters = degrees / 90.0;
    return std::abs(quarters - std::round(quarters)) < 1e-9;
}

// Sixteenths of a degree as the toolkit takes them; whole turns beyond int do not matter.
int sixteenths(double degrees)
{
    return int(std::clamp(degrees * 16, -1e9, 1e9));
}

} // namespace

ReadDXFValues::ReadDXFValues(DXFSceneHandler *handler, bool measuring)
    : measuring(measuring),
      minX(std::numeric_limits<float>::max()),
      minY(std::numeric_limits<float>::max()),
      maxX(-std::numeric_limits<float>::max()),
      maxY(-std::numeric_limits<float>::max()),
      handler(handler)
{
    if (measuring && handler)
        setOffset(QPointF(0, 0));
}

QRectF ReadDXFValues::drawingBounds() const
{
    return QRectF(QPointF(double(minX), double(minY)), QPointF(double(maxX), double(maxY)));
}

void ReadDXFValues::setOffset(QPointF offset)
{
    handler->offsetX = offset.x();
    handler->offsetY = offset.y();
}

void ReadDXFValues::addFrame(double x, double y, double width, double height)
{
    minX = 0;
    minY = 0;
    maxX = float(width);
    maxY = float(height);
    widen(x, y);
    widen(x + width, y);
    widen(x, y + height);
    widen(x + width, y + height);
}

bool ReadDXFValues::skipped() const
{
    return attributes.getColor() == 0;
}

void ReadDXFValues::widen(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    minX = std::min(minX, float(x));
    minY = std::min(minY, float(y));
    maxX = std::max(maxX, float(x));
    maxY = std::max(maxY, float(y));
}

void ReadDXFValues::widen(const QRectF &rect)
{
    widen(rect.left(), rect.top());
    widen(rect.right(), rect.bottom());
}

QRectF ReadDXFValues::ellipseRect(double cx, double cy, double mx, double my, double ratio,
                                  double *rotation)
{
    double halfMajor = std::trunc(std::hypot(mx, my));
    double halfMinor = std::trunc(std::hypot(mx, my) * std::abs(ratio));
    double degrees = std::atan2(my, mx) * 180.0 / pi;
    // An axis along x or y needs no turn: the rectangle takes its width and height.
    if (isWholeQuarterTurn(degrees)) {
        if (std::abs(std::lround(degrees / 90.0)) % 2 == 1)
            std::swap(halfMajor, halfMinor);
        degrees = 0;
    }
    if (rotation)
        *rotation = degrees;
    return QRectF(cx - halfMajor, cy - halfMinor, 2 * halfMajor, 2 * halfMinor);
}

void ReadDXFValues::addLayer(const DL_LayerData &data)
{
    qCDebug(lcDxfImport) << "LAYER:" << data.name.c_str() << " flags:" << data.flags
                         << "layer on->" << data.off;
}

void ReadDXFValues::addPoint(const DL_PointData &data)
{
    if (skipped() || measuring)
        return;
    handler->addDXFPoint(data.x, data.y, attributes.getColor());
}

void ReadDXFValues::addLine(const DL_LineData &data)
{
    if (skipped())
        return;
    if (!measuring) {
        handler->addLineItem(data.x1, data.y1, data.x2, data.y2, attributes.getColor());
        return;
    }
    // Tiny strokes (marks, hatching remnants) must not decide the fit.
    if (std::hypot(data.x2 - data.x1, data.y2 - data.y1) < 1.0)
        return;
    widen(data.x1, data.y1);
    widen(data.x2, data.y2);
}

void ReadDXFValues::addArc(const DL_ArcData &data)
{
    if (skipped())
        return;
    if (!measuring) {
        handler->addArcItem(data.cx, data.cy, data.radius, data.angle1, data.angle2,
                            attributes.getColor());
        return;
    }
    if (!std::isfinite(data.radius) || !std::isfinite(data.angle1) || !std::isfinite(data.angle2))
        return;
    QGraphicsEllipseItem arc(data.cx - data.radius, data.cy - data.radius, 2 * data.radius,
                             2 * data.radius);
    arc.setStartAngle(sixteenths(data.angle1));
    arc.setSpanAngle(sixteenths(data.angle2 - data.angle1));
    widen(arc.boundingRect());
}

void ReadDXFValues::addCircle(const DL_CircleData &data)
{
    if (skipped())
        return;
    if (measuring) {
        widen(data.cx - data.radius, data.cy - data.radius);
        widen(data.cx + data.radius, data.cy + data.radius);
        return;
    }
    handler->addCircleItem(data.cx, data.cy, 2 * data.radius, attributes.getColor());
}

void ReadDXFValues::addEllipse(const DL_EllipseData &data)
{
    if (skipped())
        return;
    double rotation = 0;
    const QRectF rect = ellipseRect(data.cx, data.cy, data.mx, data.my, data.ratio, &rotation);
    if (measuring) {
        QTransform turn;
        turn.translate(data.cx, data.cy).rotate(rotation).translate(-data.cx, -data.cy);
        widen(turn.mapRect(rect));
        return;
    }
    QDXFGraphicsEllipseItem *ellipse = handler->addEllipseItem(
        rect.x(), rect.y(), rect.width(), rect.height(), attributes.getColor());
    if (ellipse && rotation != 0) {
        ellipse->setTransformOriginPoint(ellipse->rect().center());
        ellipse->setRotation(rotation);
    }
}

void ReadDXFValues::addPolyline(const DL_PolylineData &data)
{
    polylineSkipped = skipped();
    if (polylineSkipped || measuring)
        return;
    finishPolyline();
    polylineClosed = (data.flags & 1) != 0;
    expectedVertices = int(std::min<unsigned>(data.number, unsigned(std::numeric_limits<int>::max())));
    receivedVertices = 0;
    polylineOpen = true;
    handler->startDXFFreeLine(attributes.getColor());
}

void ReadDXFValues::addVertex(const DL_VertexData &data)
{
    if (polylineSkipped || skipped())
        return;
    if (measuring) {
        widen(data.x, data.y);
        return;
    }
    handler->renderDXFFreeLine(data.x, data.y, receivedVertices == 0);
    ++receivedVertices;
    qCDebug(lcDxfImport) << "ReadDXFValues::addVertex" << data.x << " x " << data.y;
    if (polylineOpen && receivedVertices == expectedVertices) {
        qCDebug(lcDxfImport) << "ReadDXFValues::addVertex" << "Finish";
        finishPolyline();
    }
}

void ReadDXFValues::endSequence()
{
    finishPolyline();
}

void ReadDXFValues::finishPass()
{
    finishPolyline();
}

void ReadDXFValues::finishPolyline()
{
    if (!polylineOpen || measuring)
        return;
    polylineOpen = false;
    handler->finishDXFFreeLine(polylineClosed);
}

void ReadDXFValues::addMTextChunk(const std::string &text)
{
    mtextChunks += text;
}

void ReadDXFValues::addMText(const DL_MTextData &data)
{
    std::string whole;
    whole.swap(mtextChunks);
    if (skipped() || measuring)
        return;
    whole += data.text;
    QFont font(QString::fromStdString(data.style));
    const double height = std::isfinite(data.height) ? std::trunc(data.height) : 0;
    font.setPixelSize(int(std::clamp(height, double(smallestTextPixels),
                                     double(largestTextPixels))));
    const double width = std::isfinite(data.width) ? std::trunc(data.width) : 0;
    const double degrees = std::isfinite(data.angle) ? std::trunc(data.angle * 180.0 / pi) : 0;
    // "\P" is MTEXT's paragraph break.
    QString text = QString::fromStdString(whole);
    text.replace(QLatin1String("\\P"), QLatin1String("\n"));
    handler->addTextItem(data.ipx, data.ipy, text, font,
                         int(std::clamp(width, 0.0, 1e9)), int(std::fmod(degrees, 360.0)),
                         attributes.getColor());
}

void ReadDXFValues::addText(const DL_TextData &)
{
    qCDebug(lcDxfImport) << "ReadDXFValues::addText";
}

void ReadDXFValues::addDimAlign(const DL_DimensionData &data, const DL_DimAlignedData &)
{
    qCDebug(lcDxfImport) << "ReadDXFValues::addDimAlign" << data.dimScale << data.dpx << data.dpy
                         << data.mpx << data.mpy;
}
