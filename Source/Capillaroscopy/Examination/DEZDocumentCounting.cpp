/*
 * Moves the six category counts of one picture into the table cells of a finger and position, and
 * takes them out again. Each public call first turns its source, the settings store or a passed
 * list, into one text per category and hands these to writeCounts or clearCountsEqualTo. Both find
 * the cells through targetCells and do nothing unless the form has the count layout and the finger
 * belongs to a hand. Counts are compared as text, without conversion back to numbers.
 */
#include "Capillaroscopy/Examination/DEZDocument.h"

#include "App/CapillaroscopyBox.h"
#include "App/VeridanCustom.h"
#include "App/VeridanMessageBox.h"
#include "Capillaroscopy/Examination/PatternTableLayout.h"

#include <QDebug>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>

using namespace PatternTableLayout;

namespace {

// The counts of the picture on screen, as the counting panel stored them; an absent key
// gives an empty text.
QStringList currentPictureCounts()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QStringList counts;
    for (int category = 0; category < categoryCount; ++category)
        counts << store->value(QStringLiteral("Capillary/id%1").arg(category)).toString();
    return counts;
}

// One text per category; a missing value gives an empty text.
QStringList countTexts(const QList<int> &values)
{
    QStringList counts;
    for (int category = 0; category < categoryCount; ++category)
        counts << (category < values.size() ? QString::number(values.at(category)) : QString());
    return counts;
}

// A zero counts as free here, so replacing it needs no question, although clearCountsEqualTo
// compares it like any other count.
bool isOccupied(const QLineEdit *cell)
{
    return !cell->text().isEmpty() && cell->text() != QLatin1String("0");
}

} // namespace

QStringList DEZDocument::targetCells(const QString &finger, const QString &position)
{
    QStringList names;
    if (handOf(finger) == Hand::None)
        return names;
    // Rows start at 1 while the count lists start at 0: the count at index 0 (key id0) belongs to
    // row 1, the one at index 5 to row 6.
    for (int row = 1; row <= categoryCount; ++row)
        names << cellName(finger, position, row);
    return names;
}

void DEZDocument::setCapillaryValues(const QString &finger, const QString &position)
{
    qDebug() << "DEZDocument::setCapillaryValues";
    writeCounts(finger, position, currentPictureCounts());
}

void DEZDocument::setCapillaryValues(const QString &finger, const QString &position, const QList<int> &values)
{
    qDebug() << "DEZDocument::setCapillaryValues";
    qDebug() << "vector->" << values.size();
    writeCounts(finger, position, countTexts(values));
}

bool DEZDocument::checkCapillaryValues(const QString &finger, const QString &position)
{
    qDebug() << "DEZDocument::checkCapillaryValues";
    return clearCountsEqualTo(finger, position, currentPictureCounts());
}

bool DEZDocument::checkCapillaryValues(const QString &finger, const QString &position, const QList<int> &values)
{
    qDebug() << "DEZDocument::checkCapillaryValues";
    return clearCountsEqualTo(finger, position, countTexts(values));
}

bool DEZDocument::clearCountsEqualTo(const QString &finger, const QString &position, const QStringList &counts)
{
    const QStringList names = targetCells(finger, position);
    if (!hasCountLayout() || names.isEmpty())
        return false;
    // Cells are collected first and cleared only after all have matched. With counts 3, 0, 1, 0,
    // 0, 2 and a last cell reading 5, the loop returns false at index 5 and the first five cells
    // keep their text.
    QList<QLineEdit *> cells;
    for (int index = 0; index < names.size(); ++index) {
        QLineEdit *target = cell(names.at(index));
        // An empty cell is a mismatch even when its count is empty too, so counts absent from the
        // settings clear nothing.
        if (!target || target->text().isEmpty() || target->text() != counts.value(index))
            return false;
        cells << target;
    }
    for (QLineEdit *target : cells)
        target->clear();
    return true;
}

void DEZDocument::writeCounts(const QString &finger, const QString &position, const QStringList &counts)
{
    const QStringList names = targetCells(finger, position);
    if (!hasCountLayout() || names.isEmpty())
        return;
    // One filled cell is enough to ask, and the question comes once, before the first write, so
    // refusing it leaves all six cells as they were.
    bool occupied = false;
    for (const QString &name : names) {
        if (const QLineEdit *target = cell(name))
            occupied = occupied || isOccupied(target);
    }
    if (occupied && !askBeforeOverwrite(handOf(finger) == Hand::Right))
        return;
    for (int index = 0; index < names.size(); ++index) {
        // An empty count empties its cell, so no old number stays beside the new ones; a cell the
        // form lacks is skipped.
        if (QLineEdit *target = cell(names.at(index)))
            target->setText(counts.value(index));
    }
}

bool DEZDocument::askBeforeOverwrite(bool rightHand)
{
    const QString title = tr("VERIDAN Capillary Data");
    const QString text = tr("Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new "
                            "data from current picture ?");
    // Only the right hand's question may be silenced; the left hand always asks.
    if (rightHand) {
        VeridanMessageBox box;
        box.setTitleAndText(title, text);
        box.setMinimumSize(900, 300);
        return box.exec() == QMessageBox::Ok;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    CapillaroscopyBox::style(box, QIcon(), 90);
    box.setMinimumSize(900, 300);
    return box.exec() == QMessageBox::Ok;
}
