/*
 * Derives the names of the table's line edits from hand, finger, position and row, and holds the
 * fixed lists that go with them. Each list is a function-local static built at its first call, so
 * the returned references stay valid afterwards. cellName relies on handOf to choose between the
 * two naming schemes.
 */
#include "Capillaroscopy/Examination/PatternTableLayout.h"

namespace PatternTableLayout {

// The order fixes the row numbers, as titleEdit takes entry row - 1. PatternTableForm::loadInto
// also recognises a count-layout table by an edit named "Normal".
const QStringList &categoryTitles()
{
    static const QStringList titles{QStringLiteral("Normal"), QStringLiteral("Tortuous"),
                                    QStringLiteral("Enlarged"), QStringLiteral("Giant"),
                                    QStringLiteral("Hemorrhage"), QStringLiteral("Avascular")};
    return titles;
}

QString titleEdit(int row, bool leftHand)
{
    // value() gives an empty string outside rows 1 to 6, which then gets no suffix. Row 4 on the
    // left reads entry 3 and gives "Giant_3".
    const QString title = categoryTitles().value(row - 1);
    return leftHand && !title.isEmpty() ? title + QStringLiteral("_3") : title;
}

const QStringList &rightFingers()
{
    static const QStringList fingers{QStringLiteral("R5"), QStringLiteral("R4"), QStringLiteral("R3"),
                                     QStringLiteral("R2")};
    return fingers;
}

const QStringList &leftFingers()
{
    static const QStringList fingers{QStringLiteral("L5"), QStringLiteral("L4"), QStringLiteral("L3"),
                                     QStringLiteral("L2")};
    return fingers;
}

const QStringList &positions()
{
    static const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D")};
    return letters;
}

// The test is case-sensitive; text with neither letter, empty text included, gives None.
Hand handOf(const QString &finger)
{
    if (finger.contains(QLatin1Char('R')))
        return Hand::Right;
    if (finger.contains(QLatin1Char('L')))
        return Hand::Left;
    return Hand::None;
}

QString cellName(const QString &finger, const QString &position, int row)
{
    switch (handOf(finger)) {
    case Hand::Right:
        return finger + position + QString::number(row);
    case Hand::Left:
        // The copy is needed because replace() changes its string in place. "L2", "D" and 6 give
        // "R2D6_3"; the row is not range-checked.
        return QString(finger).replace(QLatin1Char('L'), QLatin1Char('R')) + position + QString::number(row)
            + QStringLiteral("_3");
    case Hand::None:
        break;
    }
    return QString();
}

QString heading(const QString &finger, const QString &position)
{
    return finger + QLatin1Char('_') + position;
}

const QStringList &descriptiveRows()
{
    static const QStringList rows{QStringLiteral("density1"),    QStringLiteral("density2"),
                                  QStringLiteral("background1"), QStringLiteral("background2"),
                                  QStringLiteral("morphology1"), QStringLiteral("morphology2"),
                                  QStringLiteral("morphology3"), QStringLiteral("morphology4"),
                                  QStringLiteral("morphology5")};
    return rows;
}

// The left hand runs from L2 to L5 here, the reverse of leftFingers().
const QStringList &descriptiveFingers()
{
    static const QStringList fingers{QStringLiteral("R5"), QStringLiteral("R4"), QStringLiteral("R3"),
                                     QStringLiteral("R2"), QStringLiteral("L2"), QStringLiteral("L3"),
                                     QStringLiteral("L4"), QStringLiteral("L5")};
    return fingers;
}

} // namespace PatternTableLayout
