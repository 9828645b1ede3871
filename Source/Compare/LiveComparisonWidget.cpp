#include "Compare/LiveComparisonWidget.h"

LiveComparisonWidget::LiveComparisonWidget(QWidget *parent)
    : QWidget(parent)
{
}

void LiveComparisonWidget::panningLiveView(double, double)
{
}
