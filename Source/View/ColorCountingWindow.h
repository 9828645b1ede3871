#pragma once

#include "View/SegmentationValues.h"

#include <QDialog>

// The colour-based counting window as the picture view sees it. The items library
// derives the real window from it; the view creates it through SceneServices, relays its
// pickObjectColor() and feeds it the values its scene derives from a picked colour.
class ColorCountingWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ColorCountingWindow(QWidget *parent = nullptr) : QDialog(parent) {}

    // Reloads the window's values and shows it.
    virtual void openDialog() = 0;

public slots:
    virtual void updateColorBasedCountingValues(const SegmentationValues &values) = 0;

signals:
    // The user asks to pick the object colour on the picture.
    void pickObjectColor();
};
