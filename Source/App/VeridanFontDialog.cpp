#include "App/VeridanFontDialog.h"

#include <QDebug>
#include <QKeyEvent>

VeridanFontDialog::VeridanFontDialog()
    : QFontDialog(nullptr)
{
    qDebug() << "VeridanFontDialog::VeridanFontDialog";
    // A desktop dialog cannot live inside a layout.
    setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
}

VeridanFontDialog::~VeridanFontDialog()
{
    qDebug() << "VeridanFontDialog::~VeridanFontDialog";
}

void VeridanFontDialog::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "VeridanFontDialog::keyPressEvent";
    if (event->key() == Qt::Key_Escape)
        emit closeParent();
    event->accept();
}

void VeridanFontDialog::done(int result)
{
    qDebug() << "VeridanFontDialog::done" << result;
    emit okParent();
}
