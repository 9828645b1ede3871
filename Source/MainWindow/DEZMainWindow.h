#pragma once

#include "MainWindow/VeridanMainWindow.h"

// The capillaroscopy layer of the main window.
class DEZMainWindow : public VeridanMainWindow
{
    Q_OBJECT

public:
    explicit DEZMainWindow(QWidget *parent = nullptr);

public slots:
    void setCurrentModule(const QString &module);
};
