#include "Gallery/FocusStackingWidget.h"

FocusStackingWidget::FocusStackingWidget(QWidget *parent) : QWidget(parent) {}

void FocusStackingWidget::addImage(const QString &folder, const QString &name)
{
    paths.append(folder + name);
}

void FocusStackingWidget::removeImages()
{
    paths.clear();
}
