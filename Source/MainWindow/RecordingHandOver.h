#pragma once

// When a finished recording may be handed on: after the wait that follows its stop and
// after its recorder has closed the file, whichever comes later, and once per recording.
class RecordingHandOver
{
public:
    // A recording ended; returns its number. fileOpen false: no recorder holds a file.
    int begin(bool fileOpen);
    // The wait or the file of recording number `recording` is over. True when the hand-over
    // is due now; never twice for one recording, never for an older one.
    bool waitOver(int recording);
    bool fileClosed(int recording);
    bool isPending() const { return pending; }

private:
    bool takeWhenReady();

    int current = 0;
    bool pending = false;
    bool waitDone = false;
    bool closed = false;
};
