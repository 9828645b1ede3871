// The DXF writer of the scene handler: the visible drawing as a DXF R2000 file at true
// scale: picture pixels times the calibration, in millimetres (unitless pixels on an
// uncalibrated picture), the origin at the picture's lower left corner with y up, which
// is where the import puts the drawing's own coordinates.
#include "Compare/Dxf/DXFSceneHandler.h"

#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsRectItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"
#include "Compare/Dxf/QGraphicsPointItem.h"
#include "Measurements/Items/ArcGraphicsItem.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QVector>

#include <dxflib/dl_dxf.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <memory>
#include <string>

namespace {

// Converts the text angle from degrees to the radians of the MTEXT entity.
constexpr double pi = 3.14159265358979;

// dxflib formats numbers with the C library: for the writer's duration they use ".",
// whatever the user's locale says.
class ClassicNumbers
{
public:
    ClassicNumbers()
        : saved(std::setlocale(LC_NUMERIC, nullptr)),
          savedGlobal(std::locale::global(std::locale::classic()))
    {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ClassicNumbers()
    {
        // Setting a named global C++ locale also sets the C library's locale, so LC_NUMERIC is
        // restored after it; the other way round its saved value could be overwritten.
        std::locale::global(savedGlobal);
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
    // A copy would restore the locales a second time, at the end of its own life.
    ClassicNumbers(const ClassicNumbers &) = delete;
    ClassicNumbers &operator=(const ClassicNumbers &) = delete;

private:
    // The declaration order matters: members are initialised in it, and the C locale's name must
    // be read before std::locale::global changes the locale. It is kept as a string because a
    // later setlocale call may overwrite the buffer it returned.
    std::string saved;
    std::locale savedGlobal;
};

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// Writes drawing items one by one as DXF entities: write picks the method by the item's type, and
// that method maps the geometry into file coordinates and passes it to dxflib. The dxflib objects
// and the arc table are held by reference and must outlive the writer; the transform is a copy.
class EntityWriter
{
public:
    using ArcTable = QMap<int, DXFSceneHandler::ArcRecord>;

    EntityWriter(DL_Dxf &dxf, DL_WriterA &writer, const QTransform &toDrawingFile, const ArcTable &arcs)
        : dxf(dxf), writer(writer), view(toDrawingFile), arcs(arcs)
    {
    }

    void write(QGraphicsItem *item);

private:
    DL_Dxf &dxf;
    DL_WriterA &writer;
    QTransform view;
    const ArcTable &arcs;
    DL_Attributes attributes = plainAttributes();

    static DL_Attributes plainAttributes()
    {
        // Layer "0" with the line type taken from the layer. The colour 0 is only a start value:
        // each entity gets its attributes through coloured, which sets the number first.
        DL_Attributes plain("0", 0, -1, -1, "BYLAYER");
        plain.setLinetypeScale(0.0);
        return plain;
    }

    // Changes the one shared attributes object and returns a reference to it, so the result holds
    // only until the next call.
    const DL_Attributes &coloured(const QPen &pen)
    {
        attributes.setColor(DXFSceneHandler::exportColorIndex(pen.color()));
        return attributes;
    }
    // Item coordinates to the file: through the item's place in the drawing, then to the
    // picture and its calibration.
    QTransform toFile(const QGraphicsItem *item) const { return item->sceneTransform() * view; }

    void writeLine(QGraphicsLineItem *line);
    void writeArc(ArcGraphicsItem *arc);
    void writeEllipse(QDXFGraphicsEllipseItem *ellipse);
    void writeCircle(QGraphicsEllipseItem *circle);
    void writePoint(QGraphicsPointItem *point);
    void writeText(QDXFGraphicsTextItem *text);
    void writeOutline(const QPolygonF &points, bool closed, const QPen &pen);
};

void EntityWriter::write(QGraphicsItem *item)
{
    // qgraphicsitem_cast compares the item's type() number, while the dynamic_casts below follow
    // the class hierarchy.
    if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
        writeLine(line);
    // The order of this chain matters: an item that is both a QDXFGraphicsEllipseItem and a
    // QGraphicsEllipseItem has to be written as an ellipse, since writeCircle reads only the
    // width.
    if (auto *arc = dynamic_cast<ArcGraphicsItem *>(item))
        writeArc(arc);
    else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item))
        writeEllipse(ellipse);
    else if (auto *circle = dynamic_cast<QGraphicsEllipseItem *>(item))
        writeCircle(circle);
    if (auto *point = dynamic_cast<QGraphicsPointItem *>(item))
        writePoint(point);
    if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
        // Measurement labels are left out of the file, and exportDXF leaves their fonts out of the
        // style table by the same test.
        if (!text->isMeasurementLabel)
            writeText(text);
        return;
    }
    if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item)) {
        // The path is mapped as a whole, then each of its elements gives one vertex, in path
        // order.
        const QPainterPath path = toFile(outline).map(outline->outlinePath());
        QPolygonF points;
        for (int i = 0; i < path.elementCount(); ++i)
            points.append(path.elementAt(i));
        writeOutline(points, outline->isClosed(), outline->pen());
    }
    // A polygon made from a rectangle has five points, the last equal to the first; writeOutline
    // drops the repeated one. Mapping corners instead of a rectangle keeps a rotated item rotated.
    if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(item))
        writeOutline(toFile(rect).map(QPolygonF(rect->rect())), true, rect->pen());
}

void EntityWriter::writeLine(QGraphicsLineItem *line)
{
    // The transform includes the item's position, so a line shifted by moveItem is written where
    // it now stands.
    const QTransform t = toFile(line);
    const QPointF a = t.map(line->line().p1());
    const QPointF b = t.map(line->line().p2());
    dxf.writeLine(writer, DL_LineData(a.x(), a.y(), 0, b.x(), b.y(), 0), coloured(line->pen()));
}

void EntityWriter::writeArc(ArcGraphicsItem *arc)
{
    // An id that is not in the table gives a default record, with zeros throughout.
    const DXFSceneHandler::ArcRecord record = arcs.value(arc->arcId);
    const QTransform t = toFile(arc);
    const QPointF centre = t.map(QPointF(record.centreX, record.centreY));
    // The radius is measured between the mapped centre and a mapped point on the circle, so it
    // takes on the scale: radius 5 at a total scale of 0.1 becomes 0.5.
    const double radius = length(t.map(QPointF(record.centreX + record.radius, record.centreY))
                                 - centre);
    dxf.writeArc(writer,
                 DL_ArcData(centre.x(), centre.y(), 0, radius, record.startAngle,
                            record.endAngle),
                 coloured(arc->currentArcPen()));
}

void EntityWriter::writeEllipse(QDXFGraphicsEllipseItem *ellipse)
{
    const QTransform t = toFile(ellipse);
    const QRectF r = ellipse->rect();
    const QPointF centre = t.map(r.center());
    // DXF describes an ellipse by its longer half axis and a ratio of at most 1, so the longer
    // side has to be found first. With equal sides the vertical one is used.
    const bool wide = r.width() > r.height();
    // The centre is subtracted because DXF wants the axis end point relative to the centre.
    const QPointF major = t.map(r.center() + (wide ? QPointF(r.width() / 2, 0)
                                                   : QPointF(0, r.height() / 2)))
                          - centre;
    const QPointF minor = t.map(r.center() + (wide ? QPointF(0, r.height() / 2)
                                                   : QPointF(r.width() / 2, 0)))
                          - centre;
    // A 40 by 20 rectangle at scale 0.5 has half axes of 10 and 5, so the ratio is 0.5. An ellipse
    // without extent gets 1.0 instead of a division by zero.
    const double ratio = length(major) > 0 ? length(minor) / length(major) : 1.0;
    dxf.writeEllipse(writer,
                     DL_EllipseData(centre.x(), centre.y(), 0, major.x(), major.y(), 0, ratio,
                                    0, 2 * M_PI),
                     coloured(ellipse->pen()));
}

void EntityWriter::writeCircle(QGraphicsEllipseItem *circle)
{
    const QTransform t = toFile(circle);
    const QRectF r = circle->rect();
    const QPointF centre = t.map(r.center());
    // Measured along the width alone, which is enough because addCircleItem gives width and height
    // the same diameter.
    const double radius = length(t.map(r.center() + QPointF(r.width() / 2, 0)) - centre);
    dxf.writeCircle(writer, DL_CircleData(centre.x(), centre.y(), 0, radius),
                    coloured(circle->pen()));
}

void EntityWriter::writePoint(QGraphicsPointItem *point)
{
    const QPointF at = toFile(point).map(point->point());
    dxf.writePoint(writer, DL_PointData(at.x(), at.y(), 0), coloured(point->pen()));
}

void EntityWriter::writeText(QDXFGraphicsTextItem *text)
{
    const QTransform t = toFile(text);
    const QPointF at = t.map(text->position());
    // Subtracting the mapped origin removes the translation and leaves the length of one unit: a
    // 20 pixel font at scale 0.1 is written 2 high.
    const double scale = length(t.map(QPointF(1, 0)) - t.map(QPointF(0, 0)));
    // pixelSize() is -1 for a font set in points; QFontInfo then supplies the size actually used.
    const int pixels = text->font().pixelSize() > 0 ? text->font().pixelSize()
                                                    : QFontInfo(text->font()).pixelSize();
    // sceneBoundingRect already includes the item's transform, so only view is applied here; using
    // t would count that transform twice.
    const double width = view.mapRect(text->sceneBoundingRect()).width();
    const DL_Attributes &colour = coloured(text->pen());
    QString content = text->text();
    // The pair goes first; replacing the line feeds alone would leave the carriage returns in the
    // text.
    content.replace(QLatin1String("\r\n"), QLatin1String("\\P"));
    content.replace(QLatin1Char('\n'), QLatin1String("\\P"));
    // The content repeats the entity's colour, so red text begins with \C1; and addTextItem
    // removes that code again when its number matches the item's colour.
    content = QStringLiteral("\\C%1;").arg(colour.getColor()) + content;
    // dxfText runs after the \P and \C codes are in place; they are ASCII and pass through it
    // unchanged.
    dxf.writeMText(writer,
                   DL_MTextData(at.x(), at.y(), 0, 0, 0, 0, pixels * scale, width, 1, 1, 1, 1.0,
                                DXFSceneHandler::dxfText(content), DXFSceneHandler::dxfText(text->font().family()),
                                text->angle * pi / 180.0),
                   colour);
}

void EntityWriter::writeOutline(const QPolygonF &points, bool closed, const QPen &pen)
{
    QPolygonF vertices = points;
    // A closed outline ends where it starts; the closed flag says so once.
    if (closed && vertices.size() > 1 && vertices.first() == vertices.last())
        vertices.removeLast();
    // The vertex count in the header has to match the vertices written below, so it is taken after
    // the repeated end point is gone: a rectangle counts 4.
    dxf.writePolyline(writer, DL_PolylineData(vertices.size(), 0, 0, closed ? 1 : 0, 0.0),
                      coloured(pen));
    for (const QPointF &p : qAsConst(vertices))
        dxf.writeVertex(writer, DL_VertexData(p.x(), p.y(), 0, 0));
    dxf.writePolylineEnd(writer);
}

// Every text style an MTEXT names is defined; "Standard" is the drawing's default.
void writeTables(DL_Dxf &dxf, DL_WriterA &w, const QStringList &fontFamilies)
{
    w.sectionTables();
    dxf.writeVPort(w);
    w.tableLinetypes(1);
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    w.tableEnd();
    w.tableLayers(1);
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 2, 0, 100, "CONTINUOUS"));
    w.tableEnd();
    // The count covers "Standard" and one style for each family. exportDXF keeps "Standard" out of
    // the list, so it is not defined twice.
    w.tableStyle(1 + fontFamilies.size());
    dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    for (const QString &family : fontFamilies) {
        // Converted as writeText converts the font family, so the style name and the name in the
        // MTEXT match.
        const std::string name = DXFSceneHandler::dxfText(family);
        dxf.writeStyle(w, DL_StyleData(name, 0, 0.0, 1.0, 0.0, 0, 2.5, name, ""));
    }
    w.tableEnd();
    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    dxf.writeDimStyle(w, 2.5, 0.625, 0.625, 0.625, 2.5);
    // dxflib leaves the block record table open after this call, so tableEnd has to follow.
    dxf.writeBlockRecord(w);
    w.tableEnd();
    w.sectionEnd();
}

void writeBlocks(DL_Dxf &dxf, DL_WriterA &w)
{
    w.sectionBlocks();
    // The layout blocks are written empty; the drawing's items go into the entities section.
    for (const char *name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(w, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, name);
    }
    w.sectionEnd();
}

// The writer says nothing of a failed write; a complete file ends with its EOF group.
bool endsComplete(const QString &path)
{
    QFile file(path);
    // The size check keeps the seek below from going before the start of a very short file.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return false;
    file.seek(file.size() - 4);
    return file.read(4) == "EOF\n";
}

// The file as pairs of group code and value lines.
struct Tag
{
    QByteArray code; // trimmed
    QByteArray value;
};

// Splits the file into pairs of lines. Codes are trimmed, but values lose only a trailing carriage
// return, since their spaces may be part of the text. A last line without a partner is dropped,
// such as the empty piece after the final line feed.
QVector<Tag> tagsOf(const QByteArray &bytes)
{
    QVector<Tag> tags;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i + 1 < lines.size(); i += 2)
        tags.append({lines[i].trimmed(), lines[i + 1].endsWith('\r') ? lines[i + 1].chopped(1) : lines[i + 1]});
    return tags;
}

QByteArray bytesOf(const QVector<Tag> &tags)
{
    QByteArray bytes;
    for (const Tag &tag : tags) {
        // Short codes are padded to three characters, so "0" becomes "  0"; longer ones stay as
        // they are.
        bytes += tag.code.rightJustified(3, ' ');
        bytes += '\n';
        bytes += tag.value;
        bytes += '\n';
    }
    return bytes;
}

// dxflib writes the objects without their owners (and readers such as ezdxf's audit then
// have to repair them) and no code page or units: each object gets the dictionary that
// lists it as its owner (the root dictionary none), and the header says how the text is
// encoded and what a drawing unit is.
QByteArray completedFile(const QByteArray &written, int insertionUnits)
{
    QVector<Tag> tags = tagsOf(written);
    QVector<Tag> header{{"9", "$DWGCODEPAGE"}, {"3", "ANSI_1252"}, {"9", "$INSUNITS"},
                        {"70", QByteArray::number(insertionUnits)}, {"9", "$MEASUREMENT"},
                        {"70", insertionUnits == 0 ? "0" : "1"}};
    for (int i = 0; i + 1 < tags.size(); ++i) {
        if (tags[i].code == "9" && tags[i].value == "$ACADVER") {
            // Tag i is the variable's name and i + 1 its value, so the new variables start at i +
            // 2. Empty tags make the room and the copy fills them.
            tags.insert(i + 2, header.size(), Tag());
            std::copy(header.begin(), header.end(), tags.begin() + i + 2);
            break;
        }
    }
    int start = -1;
    for (int i = 1; i < tags.size(); ++i) {
        if (tags[i].code == "2" && tags[i].value == "OBJECTS" && tags[i - 1].value == "SECTION") {
            start = i + 1;
            break;
        }
    }
    // Without an OBJECTS section there are no owners to add, and only the header additions remain.
    if (start < 0)
        return bytesOf(tags);
    int end = start;
    // Stops at the section's ENDSEC, which is not part of any object and is copied with the
    // remaining tags at the end.
    while (end < tags.size() && !(tags[end].code == "0" && tags[end].value == "ENDSEC"))
        ++end;
    // Objects run from one 0 group to the next.
    QVector<QPair<int, int>> objects;
    // Each pair is a half-open range: first is the object's 0 group and last the 0 group of the
    // next object, or end.
    for (int i = start; i < end;) {
        int next = i + 1;
        while (next < end && tags[next].code != "0")
            ++next;
        objects.append({i, next});
        i = next;
    }
    // Maps an object's handle to that of the dictionary listing it: if dictionary C lists D,
    // owners[D] is C. The first dictionary to list a handle wins. This pass finishes before
    // anything is written, because a dictionary may come after the objects it lists.
    QHash<QByteArray, QByteArray> owners;
    for (const auto &[first, last] : objects) {
        if (tags[first].value != "DICTIONARY" && tags[first].value != "ACDBDICTIONARYWDFLT")
            continue;
        QByteArray handle;
        for (int i = first + 1; i < last; ++i) {
            if (tags[i].code == "5" && handle.isEmpty())
                handle = tags[i].value;
            else if ((tags[i].code == "350" || tags[i].code == "360") && !owners.contains(tags[i].value))
                owners.insert(tags[i].value, handle);
        }
    }
    QVector<Tag> result = tags.mid(0, start);
    for (const auto &[first, last] : objects) {
        int handleAt = -1;
        bool owned = false;
        // Looks only at the groups before the first 100 marker: a 330 further on belongs to the
        // object's data and does not name its owner.
        for (int i = first + 1; i < last && tags[i].code != "100"; ++i) {
            if (tags[i].code == "5" && handleAt < 0)
                handleAt = i;
            owned = owned || tags[i].code == "330";
        }
        for (int i = first; i < last; ++i) {
            result.append(tags[i]);
            // The owner goes directly behind the handle. A handle that no dictionary lists gets
            // "0", and an object that already names an owner is left as it is.
            if (i == handleAt && !owned)
                result.append({"330", owners.value(tags[i].value, "0")});
        }
    }
    result += tags.mid(end);
    return bytesOf(result);
}

} // namespace

std::string DXFSceneHandler::dxfText(const QString &text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    // UCS-4 joins surrogate pairs into one code, so a character beyond the basic plane becomes one
    // question mark and not two.
    const QVector<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        if (code < 0x80) {
            out += char(code);
        } else if (code <= 0xFFFF) {
            // Four hexadecimal digits padded with zeros: the micro sign, code B5, becomes \U+00B5.
            out += QStringLiteral("\\U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper().toStdString();
        } else {
            // Beyond the basic plane the escape cannot say it.
            out += '?';
        }
    }
    return out;
}

QTransform DXFSceneHandler::drawingFileTransform() const
{
    // The inverse of mapToDrawing: the drawing's place on the picture, in picture pixels,
    // y turned up from the picture's lower edge.
    QTransform toPicture = drawingView->transform();
    // Without a picture of at least one pixel each way, the view's own transform is used alone.
    if (pictureScene->sceneRect().width() >= 1 && pictureScene->sceneRect().height() >= 1) {
        // The part of the drawing visible in the viewport is stretched over the whole picture. If
        // the view shows x from 100 to 300 over a picture 1000 wide, x = 150 maps to (150 - 100) *
        // 5 = 250.
        const QRectF view = drawingView->mapToScene(drawingView->viewport()->geometry()).boundingRect();
        const QSizeF picture = pictureScene->sceneRect().size();
        if (view.width() > 0 && view.height() > 0)
            toPicture = QTransform::fromTranslate(-view.x(), -view.y())
                        * QTransform::fromScale(picture.width() / view.width(), picture.height() / view.height());
    }
    const double perPixel = millimetresPerPixel();
    // The calibration is multiplied on the right, so it acts last, on picture pixels.
    return perPixel > 0 ? toPicture * QTransform::fromScale(perPixel, perPixel) : toPicture;
}

double DXFSceneHandler::millimetresPerPixel()
{
    const double factor = DxfCalibration::calibrationFactor;
    // Written as a negation so that NaN is caught along with zero and negative factors; isfinite
    // catches infinity.
    if (!(factor > 0) || !std::isfinite(factor))
        return 0;
    const QString &unit = DxfCalibration::unitText;
    if (unit == QLatin1String("mm"))
        return factor;
    // A factor of 250 micrometres per pixel gives 0.25 mm.
    if (unit == QStringLiteral("\u00b5m"))
        return factor / 1000.0;
    if (unit == QLatin1String("inch"))
        return factor * 25.4;
    if (unit == QLatin1String("mil"))
        return factor * 0.0254;
    // The unit has to match one of the texts above exactly, including its case; with any other the
    // export stays in pixels.
    return 0;
}

int DXFSceneHandler::exportColorIndex(const QColor &color)
{
    const int index = nearestColorIndex(color);
    // A very dark colour such as (10, 10, 10) is nearest to entry 0 and is therefore written as 7.
    return index == 0 ? 7 : index;
}

bool DXFSceneHandler::exportDXF(const QString &fileName, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // dxflib writes by name and reports no write error: it writes a scratch file that is
    // checked and then put in place by the safe writer.
    QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("veridan-dxf-XXXXXX.dxf")));
    if (!scratch.open())
        return fail(QStringLiteral("cannot create a temporary file: %1").arg(scratch.errorString()));
    // Opening created the file and fixed its name; it is closed so that dxflib can open it by that
    // name. The QTemporaryFile object still removes it on every way out.
    scratch.close();
    const QByteArray scratchName = QFile::encodeName(scratch.fileName());
    {
        // Declared first in this block and so destroyed last, after the writer. The block also
        // ends the writing before the file is checked below.
        ClassicNumbers numbers;
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> writer(dxf.out(scratchName.constData(), DL_Codes::AC1015));
        if (!writer || writer->openFailed())
            return fail(QStringLiteral("cannot write %1").arg(scratch.fileName()));
        // One list serves both loops below: the text styles must be known before the entities,
        // because the tables come earlier in the file.
        const QList<QGraphicsItem *> items = drawingScene->items(Qt::DescendingOrder);
        QStringList families;
        for (QGraphicsItem *item : items) {
            auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
            if (text && !text->isMeasurementLabel && item->isVisible() && isDrawn(item)
                && !families.contains(text->font().family()) && text->font().family() != QLatin1String("Standard"))
                families.append(text->font().family());
        }
        dxf.writeHeader(*writer);
        // writeHeader leaves the header section open, so it is closed here.
        writer->sectionEnd();
        writeTables(dxf, *writer, families);
        writeBlocks(dxf, *writer);
        writer->sectionEntities();
        EntityWriter entities(dxf, *writer, drawingFileTransform(), arcTable);
        for (QGraphicsItem *item : items) {
            // The font loop above uses the same visible and drawn tests, so the styles defined are
            // those of the texts written.
            if (item->isVisible() && isDrawn(item))
                entities.write(item);
        }
        writer->sectionEnd();
        // No application dictionary: an entry without its object is a broken reference.
        dxf.writeObjects(*writer);
        dxf.writeObjectsEnd(*writer);
        // This writes the end mark that endsComplete looks for, so it has to be the last output.
        writer->dxfEOF();
        writer->close();
    }
    if (!endsComplete(scratch.fileName()))
        return fail(QStringLiteral("the drawing could not be written completely (is the disk full?)"));
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return fail(written.errorString());
    QString writeError;
    // Unit code 4 stands for millimetres and 0 for no unit. The test matches the one in
    // drawingFileTransform, so the header agrees with the scale of the coordinates.
    const QByteArray complete = completedFile(written.readAll(), millimetresPerPixel() > 0 ? 4 : 0);
    if (!SafeFileWriter::writeFile(fileName, complete, &writeError))
        return fail(writeError);
    return true;
}
