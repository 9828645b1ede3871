/*
 * Gates a recording's hand-over with a running number and three flags: begin resets them, waitOver
 * and fileClosed each set one, and whichever call completes the set returns true.
 */
#include "MainWindow/RecordingHandOver.h"

int RecordingHandOver::begin(bool fileOpen)
{
    ++current;
    pending = true;
    waitDone = false;
    closed = !fileOpen;
    return current;
}

bool RecordingHandOver::waitOver(int recording)
{
    if (recording != current)
        return false;
    waitDone = true;
    return takeWhenReady();
}

bool RecordingHandOver::fileClosed(int recording)
{
    if (recording != current)
        return false;
    closed = true;
    return takeWhenReady();
}

bool RecordingHandOver::takeWhenReady()
{
    if (!pending || !waitDone || !closed)
        return false;
    pending = false;
    return true;
}
