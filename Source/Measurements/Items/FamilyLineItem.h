#pragma once

#include <QGraphicsLineItem>

// A line shared by the whole item family (a snap-marker stroke or the temporary
// line). Scenes may delete it while it is in them; the destructor then clears the
// global pointer that refers to it, so the next use makes a new one.
class FamilyLineItem : public QGraphicsLineItem
{
public:
    explicit FamilyLineItem(QGraphicsLineItem **slot);
    ~FamilyLineItem() override;

private:
    QGraphicsLineItem **slot;
};
