#pragma once

#include <QWidget>

class QGridLayout;
class QToolButton;

// The side tool menu beside the counting panel. For now it holds only the measurement
// button, which carries the same action as the form's MeasureDistanceButton.
class FullVersionMenu : public QWidget
{
public:
    explicit FullVersionMenu(QWidget *parent = nullptr);

    QGridLayout *upperGrid = nullptr;
    QToolButton *measurementButton = nullptr;
};
