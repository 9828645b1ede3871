/*
 * Finds entries in one flat array of numbers shared by the table groups, using a layout per group
 * that gives its offset, first lens, table count and entries per table. An index is checked
 * against that layout before the array is read. Groups indexed by position start at position 10,
 * so position 25 is entry 15; the search by offset goes the reverse way and accepts the start of a
 * table only.
 */
#include "Camera/FieldOfViewTables.h"

namespace FieldOfViewTables {

namespace {

bool isPositionGroup(Group group)
{
    switch (group) {
    case K70sWD1000: case K70sWD1000Lenses: case K50: case K50Lenses: case M48:
        return false;
    default:
        return group >= 0 && group < GroupCount;
    }
}

} // namespace

std::optional<double> lookup(Table table, int index)
{
    if (table.group < 0 || table.group >= GroupCount)
        return std::nullopt;
    const GroupLayout &layout = layouts[table.group];
    const int number = table.lens - layout.firstLens;
    if (number < 0 || number >= layout.tables || index < 0 || index >= layout.entries)
        return std::nullopt;
    return values[layout.offset + number * layout.entries + index];
}

std::optional<double> atPosition(Table table, int position)
{
    if (!isPositionGroup(table.group))
        return std::nullopt;
    return lookup(table, position - 10);
}

std::optional<Table> tableStartingAt(long offset)
{
    for (int group = 0; group < GroupCount; ++group) {
        const GroupLayout &layout = layouts[group];
        const long relative = offset - layout.offset;
        // The range test comes first, so a group without entries never reaches the remainder.
        if (relative < 0 || relative >= long(layout.tables) * layout.entries || relative % layout.entries != 0)
            continue;
        return Table {Group(group), layout.firstLens + int(relative / layout.entries)};
    }
    return std::nullopt;
}

} // namespace FieldOfViewTables
