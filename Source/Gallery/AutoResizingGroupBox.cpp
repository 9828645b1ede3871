/*
 * Fits the box to its content whenever the layout asks, before QGroupBox handles the same event.
 */
#include "Gallery/AutoResizingGroupBox.h"

#include <QEvent>

AutoResizingGroupBox::AutoResizingGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

bool AutoResizingGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        resize(sizeHint());
    return QGroupBox::event(event);
}
