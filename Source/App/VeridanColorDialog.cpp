/*
 * Sets up Qt's colour dialog for embedding and swallows the key presses that reach it.
 */
#include "App/VeridanColorDialog.h"

#include <QDebug>
#include <QKeyEvent>

VeridanColorDialog::VeridanColorDialog()
    : QColorDialog(nullptr)
{
    qDebug() << "VeridanColorDialog::VeridanColorDialog";
    setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
}

VeridanColorDialog::~VeridanColorDialog()
{
    qDebug() << "VeridanColorDialog::~VeridanColorDialog";
}

void VeridanColorDialog::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "VeridanColorDialog::keyPressEvent";
    // Without the base class call, Escape does not reject the panel; accepting keeps the key from
    // its parent.
    event->accept();
}
