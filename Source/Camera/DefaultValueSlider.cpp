/*
 * Draws a slider with a fixed style sheet per orientation and, on top of it, a thin line at a
 * stored default value. The constructor fixes the size across the groove and leaves the length
 * free. Setting the default value moves that line alone: the slider's own value stays as it is and
 * a repaint is scheduled. Painting lets the base class draw first, then maps the default through
 * the slider's current range, so the line follows a changed range at the next paint.
 */
#include "Camera/DefaultValueSlider.h"

#include <QPainter>
#include <QStyle>

namespace {

const char *const horizontalStyle =
    "QSlider::groove:horizontal\n{\n    border:none;\n    height: 5px;\n}  \n\nQSlider::sub-page\n{\n"
    "    background: rgb(255,255,255);\n}\n\nQSlider::add-page \n{\n    background: rgb(0,0,0);\n}\n\n"
    "QSlider::handle\n{\n\tbackground:#5097b5;\n    border:2px solid #fafafa;\n\tborder-radius:0px;\n"
    "\twidth:10px;\n\theight:30px;\n\tmargin:-12 0;\n}\nQSlider::groove:horizontal:disabled\n{\n"
    "    border:none;\n    height: 5px;\n}  \n\nQSlider::sub-page:disabled\n{\n    background:lightGray;\n}\n\n"
    "QSlider::add-page:disabled \n{\n   background:lightGray;\n}\n\nQSlider::handle:disabled\n{\n"
    "\tbackground:lightGray;\n    border:0px solid #fafafa;\n\tborder-radius:0px;\n\twidth:10px;\n"
    "\theight:30px;\n\tmargin:-12 0;\n}";

// Unlike the horizontal sheet, this one also changes the handle's border colour while the slider
// has the focus.
const char *const verticalStyle =
    "QSlider::groove:vertical    {    border:none;    width: 5px;    }    QSlider::sub-page    {"
    "        background: rgb(255,255,255);    }    QSlider::add-page    {     background: rgb(10,10,10);"
    "    }    QSlider::handle    {     background:#5097b5;     border:2px solid #fafafa;     border-radius:0px;"
    "        height:10px;        width:30px;        margin:0 -12;    }    QSlider::groove:vertical:disabled"
    "    {     border:none;     width: 5px;    }    QSlider::sub-page:disabled    {      background:lightGray;"
    "    }    QSlider::add-page:disabled    {     background:lightGray;    }    QSlider::handle:disabled    {"
    "     background:lightGray;     border:0px solid #fafafa;     border-radius:0px;     height:10px;"
    "     width:30px;     margin:0 -12;    }    QSlider::handle:focus    {     background:#5097b5;"
    "     border:2px solid #7cfc00;     border-radius:0px;     height:10px;     width:30px;     margin:0 -12;}";

constexpr int noLimit = QWIDGETSIZE_MAX;

} // namespace

DefaultValueSlider::DefaultValueSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent), sliderOrientation(orientation)
{
    if (orientation == Qt::Horizontal) {
        // The 35 pixels across leave room for the handle, which is 30 long plus a 2 pixel border
        // at both ends.
        setMinimumSize(35, 35);
        setMaximumSize(noLimit, 35);
        setStyleSheet(QString::fromLatin1(horizontalStyle));
    } else {
        setMinimumSize(35, 40);
        setMaximumSize(35, noLimit);
        setStyleSheet(QString::fromLatin1(verticalStyle));
    }
    setPageStep(2048);
    setSingleStep(1);
}

void DefaultValueSlider::setDefaultValue(int value)
{
    defaultPosition = value;
    update();
}

// The mark spans the whole widget, not the groove less the handle, so it need not lie
// under the handle's centre at the default value.
void DefaultValueSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    QPainter painter(this);
    if (sliderOrientation == Qt::Horizontal) {
        const int x = QStyle::sliderPositionFromValue(minimum(), maximum(), defaultPosition, width(), false);
        painter.drawLine(x, 0, x, height());
    } else {
        // The last argument turns the scale over, because widget coordinates grow downwards while
        // the slider's maximum is at the top: with a range of 0 to 100, a height of 200 and a
        // default of 25, y is 150.
        const int y = QStyle::sliderPositionFromValue(minimum(), maximum(), defaultPosition, height(), true);
        painter.drawLine(0, y, width(), y);
    }
}
