#pragma once

#include <QWidget>

// Stand-in for the live comparison window, to be replaced by the comparison work: only the
// panning that the main window hands it while it is open.
class LiveComparisonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LiveComparisonWidget(QWidget *parent = nullptr);

    // Moves the reference view by (-dx, -dy).
    virtual void panningLiveView(double dx, double dy);
};
