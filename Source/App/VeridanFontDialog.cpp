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

// Qt's dialog accepts itself on Return in its family and style lists; inside the
// program's dialogs Return ends nothing.
bool VeridanFontDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QFontDialog::eventFilter(watched, event);
}

void VeridanFontDialog::done(int result)
{
    qDebug() << "VeridanFontDialog::done" << result;
    emit okParent();
}
