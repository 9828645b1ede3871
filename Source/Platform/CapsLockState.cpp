/*
 * Answers whether Caps Lock is in effect, from a replacement function when one is set and
 * otherwise from the X server. The connection is settled at the first query and the result kept,
 * even a null one. That query must therefore come after QGuiApplication is up, as the platform
 * name is not known before.
 */
#include "Platform/CapsLockState.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

std::function<bool()> &overrideAnswer()
{
    static std::function<bool()> answer;
    return answer;
}

// Our own connection to the display Qt shows its windows on, opened at first use and kept.
Display *display()
{
    static Display *connection = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return static_cast<Display *>(nullptr);
        return XOpenDisplay(nullptr);
    }();
    return connection;
}

bool queryX()
{
    Display *connection = display();
    if (!connection)
        return false;
    unsigned int indicators = 0;
    if (XkbGetIndicatorState(connection, XkbUseCoreKbd, &indicators) != Success)
        return false;
    const bool toggled = indicators & 1u; // Caps Lock is the first indicator
    char keys[32] = {};
    XQueryKeymap(connection, keys);
    const KeyCode code = XKeysymToKeycode(connection, XK_Caps_Lock);
    // The key map has one bit per key code: code 66 is bit 2 of byte 8. Code 0 means that no key
    // carries Caps Lock.
    const bool held = code != 0 && (keys[code / 8] & (1 << (code % 8)));
    return toggled && !held;
}

} // namespace

bool CapsLockState::isOn()
{
    if (overrideAnswer())
        return overrideAnswer()();
    return queryX();
}

void CapsLockState::setOverride(std::function<bool()> answer)
{
    overrideAnswer() = std::move(answer);
}
