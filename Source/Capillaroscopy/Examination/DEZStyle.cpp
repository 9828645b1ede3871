/*
 * Builds the style sheets of the capillaroscopy buttons as plain strings and shows the message
 * about a signed examination with one of them. The sheets give different colours to states that
 * can hold at once: where two rules match, the later one in the string wins, so their order
 * decides the look. No state is kept here; a caller gets a new string and sets it on its own
 * widget.
 */
#include "Capillaroscopy/Examination/DEZStyle.h"

#include <QIcon>
#include <QMessageBox>
#include <QWidget>

namespace DEZStyle {

namespace {

// White text is kept for the blue state only: on the light greys of the hovered, pressed
// and checked states it could hardly be read (1.8:1); black reads at 10:1 there.
QString rounded(const char *widget, const char *active)
{
    // %1 is the widget class and %2 the extra state: rounded("QPushButton", "pressed") ends in a
    // rule for "QPushButton:pressed".
    return QStringLiteral("%1:!hover{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; color:white; } "
                          "%1:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; color:black; } "
                          "%1:%2{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3; color:black; } ")
        .arg(QLatin1String(widget), QLatin1String(active));
}

} // namespace

QString checkStyle()
{
    // A checked button under the mouse matches both hover and checked; checked comes last, so it
    // stays #b3b3b3.
    return QStringLiteral(
        "QToolButton:!checked{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; color:white; } "
        "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; color:black; }  "
        "QToolButton:checked{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3; color:black; } ");
}

QString pressStyle()
{
    return QStringLiteral(
        "QToolButton:!hover{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; color:white; } "
        "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; color:black; }  "
        "QToolButton:pressed{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3; color:black; } ");
}

QString recordingStyle()
{
    // The background follows hover and press, the picture follows checked alone, so the two change
    // independently.
    return QStringLiteral(
        "QToolButton:!hover{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; } "
        "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; }  "
        "QToolButton:pressed{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3;} "
        "QToolButton:checked{ image: url(:/Tessal/images/color icons/Stop2.png);} "
        "QToolButton:!checked{ image: url(:/Tessal/images/transparent icons/Microphone_1W.png);}");
}

QString roundedToolButtons()
{
    return rounded("QToolButton", "pressed") + rounded("QToolButton", "checked");
}

QString roundedPushButtons()
{
    return rounded("QPushButton", "pressed") + QStringLiteral("QPushButton{ min-width:70px; min-height:25px; }");
}

void showSignedMessage(const QString &text, const QWidget *iconSource, bool pushButtonLook)
{
    QMessageBox box;
    box.setModal(true);
    if (iconSource)
        box.setWindowIcon(iconSource->windowIcon());
    box.setText(text);
    // The box's own buttons are push buttons, which the QToolButton sheet does not match.
    box.setStyleSheet(pushButtonLook ? roundedPushButtons() : roundedToolButtons());
    box.exec();
}

} // namespace DEZStyle
