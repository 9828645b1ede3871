#include "Compare/Dxf/UndoRecord.h"

bool UndoRecord::operator==(const UndoRecord &other) const
{
    // The geometry counts: two reshapes of one item are two steps.
    return action == other.action && items == other.items && positions == other.positions
           && scales == other.scales && pens == other.pens && text == other.text
           && font == other.font && geometryKind == other.geometryKind
           && geometry == other.geometry;
}
