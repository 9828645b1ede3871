/*
 * Holds what labelled measurement items share: a number, the calibration from pixels to real
 * units, the label and the cross markers. A pixel distance goes through toUnits, then scaleUnit
 * picks a readable unit and rounds, and valueLabelHtml writes the result. The number of decimals
 * comes from decimalsSetting, which answers from the innermost DecimalsSnapshot of the thread, or
 * from the settings when there is none. crossLines, crossPoints and crossCount describe the same
 * markers and have to change together.
 */
#include "Measurements/Items/VeridanItemsGroup.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString micrometre = QStringLiteral("\u00B5m");
const QString millimetre = QStringLiteral("mm");
const QString inch = QStringLiteral("inch");
const QString mil = QStringLiteral("mil");

} // namespace

VeridanItemsGroup::VeridanItemsGroup(QPen pen, QFont font, QBrush brush, int index,
                                     QGraphicsScene *scene)
    : VeridanMeasurementsSegment(pen, font, brush, scene)
    , index(index)
{
}

VeridanItemsGroup::~VeridanItemsGroup()
{
    Logger::getInstance().Log("VeridanItemsGroup::~VeridanItemsGroup",
                              "VeridanItemsGroup::~VeridanItemsGroup", __LINE__);
}

bool VeridanItemsGroup::isLabelVisible()
{
    // Qt reports a child of a hidden item as not visible, so this also turns false after undo().
    return label && label->isVisible();
}

void VeridanItemsGroup::hideLabel()
{
    if (label)
        label->hide();
}

// The item is hidden, not deleted, so redo() brings it back with its geometry. A label hidden
// through hideLabel() stays hidden then, because Qt remembers an explicit hide.
void VeridanItemsGroup::undo()
{
    hide();
    undone = true;
}

void VeridanItemsGroup::redo()
{
    show();
    undone = false;
}

bool VeridanItemsGroup::isUndone()
{
    return undone;
}

// Stores the two values without rewriting the label; a subclass that already shows a value has to
// refresh its text itself.
void VeridanItemsGroup::setCalibration(QString unit, double unitsPerPixel)
{
    this->unit = unit;
    this->unitsPerPixel = unitsPerPixel;
}

void VeridanItemsGroup::setIndex(int index)
{
    this->index = index;
}

void VeridanItemsGroup::decrementIndex()
{
    --index;
}

namespace {

// Points at the value inside the innermost live snapshot of this thread, null without one.
// Snapshots nest like a stack: each remembers the outer pointer and puts it back, so they must be
// destroyed in reverse order and on the thread that made them.
thread_local const int *decimalsSnapshot = nullptr;

int readDecimalsSetting()
{
    return readSettingValue(QStringLiteral("Measurements"), QStringLiteral("NumberOfDecimals")).toInt();
}

} // namespace

int VeridanItemsGroup::decimalsSetting()
{
    // Read on every use, outside a snapshot: the Preferences dialog may change it at any time.
    return decimalsSnapshot ? *decimalsSnapshot : readDecimalsSetting();
}

VeridanItemsGroup::DecimalsSnapshot::DecimalsSnapshot()
    : previous(decimalsSnapshot)
    // Inside another snapshot the value is that one's: no second read.
    , value(decimalsSnapshot ? *decimalsSnapshot : readDecimalsSetting())
{
    // Publishes the address of a member, so the snapshot must stay where it is while it lives;
    // copying is disabled for that reason.
    decimalsSnapshot = &value;
}

VeridanItemsGroup::DecimalsSnapshot::DecimalsSnapshot(int decimals)
    : previous(decimalsSnapshot)
    , value(decimals)
{
    decimalsSnapshot = &value;
}

VeridanItemsGroup::DecimalsSnapshot::~DecimalsSnapshot()
{
    decimalsSnapshot = previous;
}

int VeridanItemsGroup::automaticDecimals(double value, const QString &unit)
{
    // A value on the limit still gets the extra decimal: 12.3456 mm and exactly 15 mm get 3, while
    // 12.3456 µm is above 10 and gets 2.
    const double limit = (unit == micrometre || unit == mil) ? 10.0 : 15.0;
    if (value > limit)
        return 2;
    if (value > 1.0)
        return 3;
    return 4;
}

double VeridanItemsGroup::roundToDecimals(double value, int decimals)
{
    // Going through text yields the double nearest to the printed decimal, so 'f' rounding here
    // and the later label text agree.
    return QString::number(value, 'f', decimals).toDouble();
}

void VeridanItemsGroup::scaleUnit(double value, int dimension, double &out, QString &outUnit) const
{
    // Zero is shown without a unit, so the unit string is emptied and no decimals are looked up.
    if (value == 0.0) {
        out = 0.0;
        outUnit = QString();
        return;
    }
    out = value;
    outUnit = unit;
    // Areas scale by the square of 1000. A length of 0.05 mm lies below 0.1 and becomes 50 µm; an
    // area of 0.005 in mm lies below 0.01 and becomes 5000. A value right on a threshold keeps its
    // unit, and with another dimension or an unknown unit the value is just rounded.
    const double factor = dimension == 2 ? 1000000.0 : 1000.0;
    const double small = dimension == 2 ? 0.01 : 0.1;
    const double large = dimension == 2 ? 10000.0 : 1000.0;
    if (dimension == 1 || dimension == 2) {
        if (unit.contains(millimetre)) {
            if (out < small) {
                outUnit = micrometre;
                out *= factor;
            }
        } else if (unit.contains(micrometre)) {
            if (out > large) {
                outUnit = millimetre;
                out /= factor;
            }
        } else if (unit.contains(inch)) {
            if (out < small) {
                outUnit = mil;
                out *= factor;
            }
        } else if (unit.contains(mil)) {
            if (out > large) {
                outUnit = inch;
                out /= factor;
            }
        }
    }
    const int setting = decimalsSetting();
    // Chosen after the switch, from the number the user will see: 0.05 mm would get 4 decimals,
    // but as 50 µm it gets 2. A setting of 3 means 2 decimals.
    const int decimals = setting != 0 ? setting - 1 : automaticDecimals(out, outUnit);
    out = roundToDecimals(out, decimals);
}

void VeridanItemsGroup::convertToUnit(double value, int dimension, double &out,
                                      QString &targetUnit) const
{
    if (value == 0.0) {
        out = 0.0;
        targetUnit = QString();
        return;
    }
    out = value;
    // Nothing to convert, and the value is handed back unrounded.
    if (targetUnit == unit)
        return;
    const double factor = dimension == 2 ? 1000000.0 : 1000.0;
    if ((unit.contains(millimetre) && targetUnit == micrometre)
        || (unit.contains(inch) && targetUnit == mil))
        out *= factor;
    else if ((unit.contains(mil) && targetUnit == inch)
             || (unit.contains(micrometre) && targetUnit == millimetre))
        out /= factor;
    const int setting = decimalsSetting();
    const int decimals = setting != 0 ? setting - 1 : automaticDecimals(out, targetUnit);
    out = roundToDecimals(out, decimals);
}

QString VeridanItemsGroup::valueText(double value)
{
    const int setting = decimalsSetting();
    if (setting != 0)
        return QString::number(value, 'f', setting - 1);
    // Six significant digits drop trailing zeros: 2.5 stays 2.5, where a setting of 4 would write
    // 2.500.
    return QString::number(value, 'g', 6);
}

void VeridanItemsGroup::writeLabelText(const QString &text)
{
    const QString frame = labelFrame(QString());
    // The label's own text is compared too, because a direct setHtml on the label leaves the
    // remembered strings out of date.
    const bool shownAsWritten = frame == writtenLabelFrame && !writtenLabelText.isEmpty()
        && label->toPlainText() == writtenLabelText;
    if (shownAsWritten && text == writtenLabelText)
        return;
    // A line break would start a new block in the document, so such text is built as fresh HTML,
    // and so is an empty one.
    if (shownAsWritten && !text.isEmpty() && !text.contains(QLatin1Char('\n'))) {
        // The characters take the frame's format; the block keeps its background.
        QTextCursor cursor(label->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    } else {
        label->setHtml(labelHtml(text));
        // Edits in place keep no undo history.
        label->document()->setUndoRedoEnabled(false);
    }
    writtenLabelText = text;
    writtenLabelFrame = frame;
}

QString VeridanItemsGroup::valueLabelHtml(double value, const QString &valueUnit) const
{
    return labelHtml(name + QLatin1Char('=') + valueText(value) + valueUnit);
}

void VeridanItemsGroup::addCrossMarker(QPointF point)
{
    for (int stroke = 0; stroke < 2; ++stroke) {
        auto *line = new QGraphicsLineItem(this);
        line->setPen(pen);
        crossLines.append(line);
    }
    // Marker n owns strokes 2n and 2n + 1, so the third marker uses 4 and 5. That holds as long as
    // crossLines had twice crossCount entries before the two were appended.
    crossLines.at(2 * crossCount)->setLine(point.x() - 10, point.y(), point.x() + 10, point.y());
    crossLines.at(2 * crossCount + 1)->setLine(point.x(), point.y() - 10, point.x(), point.y() + 10);
    ++crossCount;
    crossPoints.append(point);
}

bool VeridanItemsGroup::crossLinesFinished() const
{
    Logger::getInstance().Log(QStringLiteral("VeridanItemsGroup::crossLinesFinished ")
                                  + QString::number(crossCount),
                              "VeridanItemsGroup::crossLinesFinished", __LINE__);
    return crossCount == 3;
}

void VeridanItemsGroup::hideCrossMarkers()
{
    for (QGraphicsLineItem *line : qAsConst(crossLines))
        line->hide();
}

void VeridanItemsGroup::clearCrossMarkers()
{
    // Deleting a graphics item also removes it from its parent and scene. The lists and the count
    // are reset along with it, otherwise hideCrossMarkers would follow dead pointers and
    // addCrossMarker would index past the list.
    qDeleteAll(crossLines);
    crossLines.clear();
    crossPoints.clear();
    crossCount = 0;
}
