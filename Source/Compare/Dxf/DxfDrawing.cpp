/*
 * Does the geometry of an imported drawing: the rectangle for the fit, scaling, arc sampling and
 * placing an entity through a transform. Angles are kept in degrees and become radians only for
 * the trigonometric calls. The arc bounds and the arc points both build on sweep(), so they agree
 * on which way round an arc runs. scale() changes the stored entities in place, while
 * transformed() works on a copy and may hand back another kind than it was given.
 */
#include "Compare/Dxf/DxfDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double radiansPerDegree = pi / 180.0;

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    return centre + radius * QPointF(std::cos(degrees * radiansPerDegree),
                                     std::sin(degrees * radiansPerDegree));
}

// Starts inverted, with the minimum at the largest double and the maximum at the lowest, so the
// first finite point sets all four sides and empty() holds until then. rect() means something only
// when empty() is false.
class Bounds
{
public:
    void add(QPointF point)
    {
        // A point with one bad coordinate is dropped whole; a single infinite value would
        // otherwise stretch the rectangle without end.
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            return;
        minX = std::min(minX, point.x());
        minY = std::min(minY, point.y());
        maxX = std::max(maxX, point.x());
        maxY = std::max(maxY, point.y());
    }
    void add(const QRectF &rect)
    {
        add(rect.topLeft());
        add(rect.bottomRight());
    }
    bool empty() const { return minX > maxX; }
    QRectF rect() const { return QRectF(QPointF(minX, minY), QPointF(maxX, maxY)); }

private:
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();
};

// The arc's ends and the points where it crosses an axis of its circle.
QRectF arcBounds(QPointF centre, double radius, double start, double end)
{
    Bounds bounds;
    const double span = DxfDrawing::sweep(start, end);
    bounds.add(onCircle(centre, radius, start));
    bounds.add(onCircle(centre, radius, start + span));
    // An axis counts when the way to it from start is shorter than the span. From 350 to 100 the
    // span is 110: the axes at 0 and 90 lie 10 and 100 along and count, those at 180 and 270 lie
    // 190 and 280 along and do not. A way of 360 means the arc starts on that axis.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double along = DxfDrawing::sweep(start, 90.0 * quarter);
        if (along < span || along == 360.0)
            bounds.add(onCircle(centre, radius, 90.0 * quarter));
    }
    return bounds.rect();
}

QRectF ellipseBounds(const DxfDrawing::Entity &e)
{
    // The extent of a turned ellipse along an axis is the hypotenuse of what both half axes
    // contribute to it: 5 by 3 turned by 90 degrees gives a half width of 3 and a half height of
    // 5.
    const double turn = e.rotation * radiansPerDegree;
    const double halfWidth = std::hypot(e.radius * std::cos(turn), e.minor * std::sin(turn));
    const double halfHeight = std::hypot(e.radius * std::sin(turn), e.minor * std::cos(turn));
    return QRectF(e.p1.x() - halfWidth, e.p1.y() - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

void widen(Bounds &bounds, const DxfDrawing::Entity &e)
{
    using Kind = DxfDrawing::Kind;
    switch (e.kind) {
    case Kind::Line:
        bounds.add(e.p1);
        bounds.add(e.p2);
        break;
    case Kind::Circle:
        bounds.add(QRectF(e.p1.x() - e.radius, e.p1.y() - e.radius, 2 * e.radius, 2 * e.radius));
        break;
    case Kind::Arc:
        bounds.add(arcBounds(e.p1, e.radius, e.startAngle, e.endAngle));
        break;
    case Kind::Ellipse:
        bounds.add(ellipseBounds(e));
        break;
    case Kind::Polyline:
        for (const QPointF &point : e.points)
            bounds.add(point);
        break;
    // Points and texts do not widen the bounds, so a drawing made of nothing else counts as having
    // none.
    case Kind::Point:
    case Kind::Text:
        break;
    }
}

// Whether the transform keeps circles round: a turn, a mirror and one scale for both axes.
bool keepsCircles(const QTransform &t, double *scale)
{
    // a and b are the lengths that the unit x and y vectors get, and dot is zero while their
    // images stay perpendicular. The tolerances grow with the scale, so very small and very large
    // blocks are judged alike.
    const double a = std::hypot(t.m11(), t.m12());
    const double b = std::hypot(t.m21(), t.m22());
    *scale = a;
    const double dot = t.m11() * t.m21() + t.m12() * t.m22();
    return std::abs(a - b) <= 1e-12 * std::max(a, b) && std::abs(dot) <= 1e-12 * a * b;
}

// The result lies between -180 and 180, so it can be negative; sweep() copes with that because it
// works on the difference.
double angleOf(QPointF vector)
{
    return std::atan2(vector.y(), vector.x()) / radiansPerDegree;
}

} // namespace

int DxfDrawing::total() const
{
    int left = 0;
    for (int count : notShown)
        left += count;
    return int(entities.size()) + left;
}

QString DxfDrawing::notShownText() const
{
    QStringList kinds;
    int left = 0;
    QVector<QPair<int, QString>> byCount;
    // QMap runs in key order, so byCount starts sorted by name, and the stable sort keeps that
    // order among equal counts.
    for (auto it = notShown.cbegin(); it != notShown.cend(); ++it) {
        left += it.value();
        byCount.append({it.value(), it.key()});
    }
    if (left == 0)
        return QString();
    // The most frequent first, names in order on ties.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &kind : byCount)
        kinds.append(QStringLiteral("%1 %2").arg(kind.first).arg(kind.second));
    return QStringLiteral("%1 of %2 entities not shown: %3")
        .arg(left)
        .arg(total())
        .arg(kinds.join(QStringLiteral(", ")));
}

QRectF DxfDrawing::fitBounds() const
{
    Bounds strict;
    Bounds all;
    for (const Entity &e : entities) {
        widen(all, e);
        if (e.kind != Kind::Line || QLineF(e.p1, e.p2).length() >= 1.0)
            widen(strict, e);
    }
    // A drawing whose longer entities form a single vertical line has no width here and falls
    // through to the bounds of everything.
    if (!strict.empty() && strict.rect().width() > 0)
        return strict.rect();
    // The width of -1 tells callers that there is nothing to fit, as they test for a width above
    // 0.
    return all.empty() ? QRectF(0, 0, -1, -1) : all.rect();
}

void DxfDrawing::scale(double factor)
{
    for (Entity &e : entities) {
        e.p1 *= factor;
        e.p2 *= factor;
        e.radius *= factor;
        e.minor *= factor;
        e.height *= factor;
        e.width *= factor;
        for (QPointF &point : e.points)
            point *= factor;
    }
}

// A result of 0 means the unit is unknown, and callers must test for it before dividing or
// scaling.
double DxfDrawing::millimetresPerUnit(int units)
{
    switch (units) {
    case 1: return 25.4;     // inch
    case 2: return 304.8;    // foot
    case 4: return 1.0;      // millimetre
    case 5: return 10.0;     // centimetre
    case 6: return 1000.0;   // metre
    case 13: return 0.001;   // micrometre
    default: return 0.0;
    }
}

double DxfDrawing::sweep(double startAngle, double endAngle)
{
    // fmod keeps the sign of the difference: 350 to 10 gives -340 and then 20. Equal angles, or 0
    // to 360, give 0 and then 360, a full circle.
    double span = std::fmod(endAngle - startAngle, 360.0);
    if (span <= 0)
        span += 360.0;
    return span;
}

QVector<QPointF> DxfDrawing::arcPoints(QPointF centre, double radius, double startAngle,
                                       double endAngle, double maxStep)
{
    const double span = sweep(startAngle, endAngle);
    // Rounding up keeps each step within maxStep, which must be above 0: 5 degrees at 2 makes
    // three steps and four points. At least one step is taken, so both ends are there.
    const int steps = std::max(1, int(std::ceil(span / maxStep)));
    QVector<QPointF> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        points.append(onCircle(centre, radius, startAngle + span * i / steps));
    return points;
}

DxfDrawing::Entity DxfDrawing::transformed(const Entity &entity, const QTransform &t)
{
    Entity e = entity;
    double scale = 1;
    const bool round = keepsCircles(t, &scale);
    const bool mirrored = t.determinant() < 0;
    // The direction in which the x axis points after the transform; taking the difference of two
    // mapped points removes the translation.
    const double turn = angleOf(t.map(QPointF(1, 0)) - t.map(QPointF(0, 0)));
    switch (entity.kind) {
    case Kind::Point:
    case Kind::Line:
        e.p1 = t.map(entity.p1);
        e.p2 = t.map(entity.p2);
        break;
    case Kind::Polyline:
        for (QPointF &point : e.points)
            point = t.map(point);
        break;
    case Kind::Text:
        e.p1 = t.map(entity.p1);
        // Height follows the stretch of the y axis and width that of the x axis: with 2 in x and 3
        // in y, a height of 10 becomes 30 and a width of 10 becomes 20.
        e.height = entity.height * std::hypot(t.m21(), t.m22());
        e.width = entity.width * std::hypot(t.m11(), t.m12());
        e.rotation = entity.rotation + turn;
        break;
    case Kind::Circle:
    case Kind::Arc:
        if (!round) {
            e.kind = Kind::Polyline;
            e.closed = entity.kind == Kind::Circle;
            e.points = entity.kind == Kind::Circle
                ? arcPoints(entity.p1, entity.radius, 0, 360)
                : arcPoints(entity.p1, entity.radius, entity.startAngle, entity.endAngle);
            // A full circle's last point repeats its first, and the closed flag already joins
            // them: 181 points become 180.
            if (e.closed)
                e.points.removeLast();
            for (QPointF &point : e.points)
                point = t.map(point);
            break;
        }
        e.p1 = t.map(entity.p1);
        e.radius = entity.radius * scale;
        if (entity.kind == Kind::Arc) {
            // Both ends are mapped and measured round the new centre, so e.p1 must be set before.
            // Mirroring x turns an arc from 0 to 90 into ends at 180 and 90; swapped, it runs
            // counter-clockwise from 90 to 180 again.
            const double start = angleOf(t.map(onCircle(entity.p1, entity.radius, entity.startAngle)) - e.p1);
            const double end = angleOf(t.map(onCircle(entity.p1, entity.radius, entity.endAngle)) - e.p1);
            // A mirror runs the arc the other way round.
            e.startAngle = mirrored ? end : start;
            e.endAngle = mirrored ? start : end;
        }
        break;
    case Kind::Ellipse: {
        const QPointF major = t.map(onCircle(entity.p1, entity.radius, entity.rotation));
        e.p1 = t.map(entity.p1);
        if (round) {
            e.radius = entity.radius * scale;
            e.minor = entity.minor * scale;
            e.rotation = angleOf(major - e.p1);
            break;
        }
        // Any other transform: the ellipse through the turned and stretched outline.
        QVector<QPointF> outline;
        const double r = entity.rotation * radiansPerDegree;
        // Each point is turned by the ellipse's own rotation, moved to its centre and only then
        // mapped. The loop stops one step before the full turn, so the first point is not
        // repeated.
        for (int i = 0; i < 180; ++i) {
            const double a = 2 * pi * i / 180;
            const QPointF local(entity.radius * std::cos(a), entity.minor * std::sin(a));
            outline.append(t.map(entity.p1 + QPointF(local.x() * std::cos(r) - local.y() * std::sin(r),
                                                     local.x() * std::sin(r) + local.y() * std::cos(r))));
        }
        e.kind = Kind::Polyline;
        e.closed = true;
        e.points = outline;
        break;
    }
    }
    return e;
}
