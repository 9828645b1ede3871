#pragma once

// The overlay items on a scene of their own, with the main settings store emptied for
// each case.

#include "App/VeridanCustom.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSettings>

#include <memory>

inline std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

inline void clearMainStore()
{
    mainStore()->clear();
}

// The overlay pen the scenes give: a solid line of the overlay colour.
inline QPen overlayPen()
{
    return QPen(QBrush(QColor(0, 200, 0)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

inline QString plainText(const QGraphicsTextItem *text)
{
    return text ? text->toPlainText() : QString();
}
