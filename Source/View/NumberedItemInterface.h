#pragma once

// A measurement item numbered within its tool ("Line 3"). When an earlier item of the
// same tool is deleted through the item menu, the scene closes the gap with decrementIndex.
class NumberedItemInterface
{
public:
    virtual ~NumberedItemInterface() = default;
    // The item's number drops by one and its label is rebuilt.
    virtual void decrementIndex() = 0;
};
