#include "MainWindow/FullVersionMenu.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QToolButton>

FullVersionMenu::FullVersionMenu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FullVersionMenu"));
    setFixedWidth(65);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(231, 231, 231));
    setPalette(background);

    measurementButton = new QToolButton(this);
    measurementButton->setFixedSize(45, 45);
    measurementButton->setIconSize(QSize(35, 35));
    measurementButton->setCheckable(true);
    measurementButton->setToolTip(QCoreApplication::translate("FullVersionMenu", "Measurement Menu"));
    measurementButton->setStyleSheet(QStringLiteral(
        "QToolButton:!checked{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; } "
        "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; }  "
        "QToolButton:checked{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3;}"));

    upperGrid = new QGridLayout(this);
    upperGrid->setSpacing(4);
    upperGrid->addWidget(measurementButton, 0, 0);
    upperGrid->setRowStretch(1, 1);
}
