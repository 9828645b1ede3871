// The built-in field-of-view tables: layout, the reference rows they pass through, their
// shape (finite, positive, strictly decreasing in zoom, a stronger lens smaller) and the
// bounds-checked lookup.

#include "Camera/FieldOfViewTables.h"

#include <QtTest>

#include <cmath>

using namespace FieldOfViewTables;

// Lets a Group travel through the QVariant behind addColumn and QFETCH. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FieldOfViewTables::Group)

namespace {

// A missing entry becomes NaN, which fails the equality, order and finiteness checks below instead
// of needing a test of its own at each call.
double entry(Group group, int lens, int index)
{
    const std::optional<double> value = lookup({group, lens}, index);
    return value ? *value : std::nan("");
}

// In these two groups lens 5 holds 0.0 for positions 10 to 19 (index 0 to 9). The shape tests ask
// here first, because a zero would break both the positive and the decreasing rule.
bool isZeroRow(Group group, int lens, int index)
{
    return (group == K70StandardLenses || group == K70sWD500) && lens == 5 && index < 10;
}

} // namespace

class FovTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void referenceRows_data();
    void referenceRows();
    void verbatimTables();
    void decreasingAndPositive();
    void strongerLensSmaller_data();
    void strongerLensSmaller();
    void lookupBounds();
};

// The groups lie back to back in one value array: each offset must equal the sum of tables times
// entries before it. P75, for example, takes up 8 * 341 = 2728 values.
void FovTablesTest::layout()
{
    int next = 0;
    for (int group = 0; group < GroupCount; ++group) {
        QCOMPARE(layouts[group].offset, next);
        next += layouts[group].tables * layouts[group].entries;
    }
    // The literal pins the total, so a change that keeps the layouts consistent with each other
    // but drops or adds values still shows.
    QCOMPARE(next, 11432);
    QCOMPARE(valueCount, 11432);
    QCOMPARE(layouts[P70Standard].entries, 291);
    QCOMPARE(layouts[P75].tables, 8);
    QCOMPARE(layouts[P75].entries, 341);
    QCOMPARE(layouts[M48].entries, 35);
    QCOMPARE(layouts[HLZK].entries, 271);
    QCOMPARE(layouts[HLZP].entries, 251);
    // Lens 0 is absent from this group; the no-lens values have groups of their own,
    // K70StandardAt225 and K70StandardAt176.
    QCOMPARE(layouts[K70StandardLenses].firstLens, 1);
}

// Row names give the position or step, the index column the place in the table: "P70 0 at 100"
// reads index 90, "M48 no lens step 18" index 17. Many rows sit at a table's first or last entry,
// where a shifted offset would show up.
void FovTablesTest::referenceRows_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<int>("lens");
    QTest::addColumn<int>("index"); // position - 10, or step - 1
    QTest::addColumn<double>("mm");
    auto row = [](const char *name, Group group, int lens, int index, double mm) {
        QTest::newRow(name) << group << lens << index << mm;
    };
    row("P70 0 at 10", P70Standard, 0, 0, 267.863);
    row("P70 0 at 100", P70Standard, 0, 90, 27.5425);
    row("P70 0 at 300", P70Standard, 0, 290, 9.32766);
    row("P70 5 at 10", P70Standard, 5, 0, 71.9201);
    row("P70 5 at 300", P70Standard, 5, 290, 3.40617);
    row("P70s WD500 0 at 10", P70sWD500, 0, 0, 582.562);
    row("P70s WD500 0 at 300", P70sWD500, 0, 290, 20.4285);
    row("K70 225 at 10", K70StandardAt225, 0, 0, 290.066);
    row("K70 225 at 100", K70StandardAt225, 0, 90, 34.1159);
    row("K70 225 at 300", K70StandardAt225, 0, 290, 9.9);
    row("K70 176 at 10", K70StandardAt176, 0, 0, 238.865);
    row("K70 176 at 100", K70StandardAt176, 0, 90, 29.9953);
    row("K70 176 at 300", K70StandardAt176, 0, 290, 9.9999);
    row("K70 1 at 10", K70StandardLenses, 1, 0, 237.678);
    row("K70 1 at 300", K70StandardLenses, 1, 290, 8.15838);
    row("K70 5 at 100", K70StandardLenses, 5, 90, 10.6863);
    // Last of the ten zero entries; index 10 is the first that has to be positive.
    row("K70 5 at 19", K70StandardLenses, 5, 9, 0.0);
    row("K70s WD500 0 at 10", K70sWD500, 0, 0, 704.128);
    row("K70s WD500 0 at 300", K70sWD500, 0, 290, 22.522);
    row("K70s WD500 5 at 10", K70sWD500, 5, 0, 0.0);
    row("K70s WD500 5 at 19", K70sWD500, 5, 9, 0.0);
    row("M48 no lens step 1", M48, 0, 0, 229.8);
    row("M48 no lens step 18", M48, 0, 17, 66.1891);
    row("M48 no lens step 35", M48, 0, 34, 20.2283);
    row("M48 +10 step 1", M48, 4, 0, 24.8933);
    row("M48 +10 step 35", M48, 4, 34, 2.45318);
    row("P75 0 at 10", P75, 0, 0, 298.323);
    row("P75 0 at 350", P75, 0, 340, 8.466);
    row("P75 7 at 350", P75, 7, 340, 0.746961);
    row("HLZ-K at 10", HLZK, 0, 0, 81.2147);
    row("HLZ-K at 280", HLZK, 0, 270, 3.19069);
    row("HLZ-KX at 10", HLZKX, 0, 0, 54.8023);
    row("HLZ-KX at 350", HLZKX, 0, 340, 1.69242885);
    row("HLZ-P at 10", HLZP, 0, 0, 82.3309);
    row("HLZ-P at 260", HLZP, 0, 250, 2.97905);
    row("HLZ-PX at 10", HLZPX, 0, 0, 54.80820535);
    row("HLZ-PX at 350", HLZPX, 0, 340, 1.683718264);
}

// QCOMPARE treats nearly equal doubles as equal, hence the plain == here. On failure 17
// significant digits are printed, enough to tell any two doubles apart.
void FovTablesTest::referenceRows()
{
    QFETCH(Group, group);
    QFETCH(int, lens);
    QFETCH(int, index);
    QFETCH(double, mm);
    // Exactly the printed figure, not only close to it.
    QVERIFY2(entry(group, lens, index) == mm, qPrintable(QString::number(entry(group, lens, index), 'g', 17)));
}

void FovTablesTest::verbatimTables()
{
    const double k50[] = {216.0, 109.2, 73.1, 55.0, 44.1, 36.7, 30.8, 27.45, 24.4, 21.9};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(entry(K50, 0, i), k50[i]);
    const double k50Lenses[] = {17.8, 15.1, 13.1, 10.229326, 7.7};
    const double wd1000Lenses[] = {18, 15, 11, 7.3, 3};
    // Both lens groups are read as a single table, lens 0, with the five values along the index.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(entry(K50Lenses, 0, i), k50Lenses[i]);
        QCOMPARE(entry(K70sWD1000Lenses, 0, i), wd1000Lenses[i]);
    }
    QCOMPARE(entry(K70sWD1000, 0, 0), 1609.0);
    QCOMPARE(entry(K70sWD1000, 0, 7), 209.5);
    QCOMPARE(entry(K70sWD1000, 0, 29), 50.0);
}

void FovTablesTest::decreasingAndPositive()
{
    for (int group = 0; group < GroupCount; ++group) {
        // Left out of the zoom order check; verbatimTables() compares five values of each.
        if (group == K50Lenses || group == K70sWD1000Lenses)
            continue;
        const GroupLayout &layout = layouts[group];
        for (int lens = layout.firstLens; lens < layout.firstLens + layout.tables; ++lens) {
            // Starts afresh for each table, since the first entry of the next lens may well be
            // larger than the last of this one. Infinity lets any finite first value pass.
            double previous = INFINITY;
            for (int i = 0; i < layout.entries; ++i) {
                const double value = entry(Group(group), lens, i);
                // Zero entries are checked for being exactly zero and leave previous alone, so the
                // first real value after them is still compared with infinity.
                if (isZeroRow(Group(group), lens, i)) {
                    QCOMPARE(value, 0.0);
                    continue;
                }
                const QString where = QStringLiteral("group %1 lens %2 entry %3").arg(group).arg(lens).arg(i);
                QVERIFY2(std::isfinite(value) && value > 0, qPrintable(where));
                QVERIFY2(value < previous, qPrintable(where));
                previous = value;
            }
        }
    }
}

void FovTablesTest::strongerLensSmaller_data()
{
    QTest::addColumn<Group>("group");
    QTest::newRow("P70 standard") << P70Standard;
    QTest::newRow("P70s WD500") << P70sWD500;
    QTest::newRow("K70 standard") << K70StandardLenses;
    QTest::newRow("K70s WD500") << K70sWD500;
    QTest::newRow("M48") << M48;
    QTest::newRow("P75") << P75;
}

// Holds the position fixed and walks through the lenses, whose numbers rise with strength. For M48
// at step 1 the field shrinks from 229.8 without a lens to 24.8933 at lens 4.
void FovTablesTest::strongerLensSmaller()
{
    QFETCH(Group, group);
    const GroupLayout &layout = layouts[group];
    for (int i = 0; i < layout.entries; ++i) {
        // The K70's lens tables follow its no-lens table at 225 mm.
        double weaker = group == K70StandardLenses ? entry(K70StandardAt225, 0, i) : INFINITY;
        for (int lens = layout.firstLens; lens < layout.firstLens + layout.tables; ++lens) {
            const double value = entry(group, lens, i);
            // A zero entry is no measure of the lens, so it is neither compared nor taken over as
            // the next weaker value.
            if (isZeroRow(group, lens, i))
                continue;
            QVERIFY2(value < weaker, qPrintable(QStringLiteral("lens %1 entry %2").arg(lens).arg(i)));
            weaker = value;
        }
    }
}

// Each limit is tried from outside, and several from inside too: with 291 entries, index 290 is
// found and 291 is not.
void FovTablesTest::lookupBounds()
{
    QVERIFY(!lookup({P70Standard, 0}, -1));
    QVERIFY(!lookup({P70Standard, 0}, 291));
    QVERIFY(lookup({P70Standard, 0}, 290));
    QVERIFY(!lookup({P70Standard, 6}, 0));
    QVERIFY(!lookup({P70Standard, -1}, 0));
    QVERIFY(!lookup({K70StandardLenses, 0}, 0)); // its first lens is 1
    QVERIFY(lookup({K70StandardLenses, 5}, 290));
    // One past the last group and one before the first: the group must be checked before it is
    // used as an index into layouts.
    QVERIFY(!lookup({Group(GroupCount), 0}, 0));
    QVERIFY(!lookup({Group(-1), 0}, 0));
    // Positions start at 10, so the 251 entries of HLZP cover 10 to 260; position 260 is index
    // 250, the same value as in the reference rows.
    QVERIFY(!atPosition({HLZP, 0}, 9));
    QVERIFY(!atPosition({HLZP, 0}, 261));
    QCOMPARE(*atPosition({HLZP, 0}, 260), 2.97905);
    QVERIFY(!atPosition({K50, 0}, 10)); // indexed by factor, not position

    // The reverse direction: from a place in the value array back to group and lens, found only
    // where a table begins.
    const std::optional<Table> hlzk = tableStartingAt(layouts[HLZK].offset);
    QVERIFY(hlzk);
    QCOMPARE(int(hlzk->group), int(HLZK));
    // Three tables of 341 entries, 1023 values past the start of P75, lead to lens 3.
    const std::optional<Table> p75 = tableStartingAt(layouts[P75].offset + 3 * 341);
    QVERIFY(p75);
    QCOMPARE(p75->lens, 3);
    QVERIFY(!tableStartingAt(layouts[HLZK].offset + 1));
    QVERIFY(!tableStartingAt(-1));
    // One past the last value, where a further table would begin.
    QVERIFY(!tableStartingAt(valueCount));
}

QTEST_MAIN(FovTablesTest)
#include "tst_fov_tables.moc"
