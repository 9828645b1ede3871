#pragma once

#include <QString>
#include <QStringList>

// The names of the pattern examination table's line edits. Count layout: a cell per
// finger, nailfold position and category row 1 to 6; right-hand cells are finger +
// position + row ("R4C1"), left-hand cells carry the right-hand finger of the same digit
// and "_3" ("R4C1_3" is L4 C row 1), so no cell name holds an "L". Descriptive layout:
// row + "_Text" and row + "_" + finger.
namespace PatternTableLayout {

constexpr int categoryCount = 6;

// Normal, Tortuous, Enlarged, Giant, Hemorrhage, Avascular: the title edits of rows 1 to 6.
const QStringList &categoryTitles();
// The title edit of row 1 to 6 of a hand's block ("Normal_3" on the left).
QString titleEdit(int row, bool leftHand);
// R5, R4, R3, R2 and L5, L4, L3, L2: the finger boxes left to right.
const QStringList &rightFingers();
const QStringList &leftFingers();
const QStringList &positions();

// Right when the finger text holds an "R", else left when it holds an "L".
enum class Hand { None, Right, Left };
Hand handOf(const QString &finger);
// The count cell of finger, position and row; empty for a finger of no hand.
QString cellName(const QString &finger, const QString &position, int row);
// "R5_A": a column heading of the exports.
QString heading(const QString &finger, const QString &position);

// density1, density2, background1, background2, morphology1 … morphology5.
const QStringList &descriptiveRows();
// R5, R4, R3, R2, L2, L3, L4, L5.
const QStringList &descriptiveFingers();

} // namespace PatternTableLayout
