/*
 * A text field with a light background that leaves the Tab key to its surroundings and can be
 * squeezed to a single low line.
 */
#include "Capillaroscopy/Examination/TextEditNotes.h"

#include <QDebug>
#include <QKeyEvent>

TextEditNotes::TextEditNotes(QWidget *parent) : QTextEdit(parent)
{
    qDebug() << "TextEditNotes::TextEditNotes";
    setStyleSheet(QStringLiteral("background-color:#fafafa;color:black;"));
}

QSize TextEditNotes::minimumSizeHint() const
{
    qDebug() << "TextEditNotes::minimumSizeHint";
    return QSize(0, 25);
}

void TextEditNotes::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab) {
        // An ignored key event is passed on to the parent widget.
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
