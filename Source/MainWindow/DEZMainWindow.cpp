#include "MainWindow/DEZMainWindow.h"

DEZMainWindow::DEZMainWindow(QWidget *parent)
    : VeridanMainWindow(parent)
{
}

void DEZMainWindow::setCurrentModule(const QString &module)
{
    currentModule = module;
}
