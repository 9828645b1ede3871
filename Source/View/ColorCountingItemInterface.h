#pragma once

class QGraphicsTextItem;

// A colour-counting item (tool id 18): one group of numbered marks.
class ColorCountingItemInterface
{
public:
    virtual ~ColorCountingItemInterface() = default;
    // Rewrites the labels of the marks after mark, as if mark were gone. True when mark is
    // the item's only mark, so that the scene deletes the whole item instead of the mark.
    virtual bool relabelMarks(QGraphicsTextItem *mark) = 0;
};
