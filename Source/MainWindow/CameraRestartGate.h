#pragma once

// One camera restart at a time. The restart waits while processing events, so a second
// request can arrive in the middle of it. Before the new controller exists such a request
// is served by the restart under way (it reads the device index when it opens the
// device); once the controller exists the request is kept and runs when the restart ends.
class CameraRestartGate
{
public:
    // True when the caller may start a restart now; false when one is under way.
    bool request();
    // The new controller has been created for the restart under way.
    void controllerCreated();
    // The restart has ended; true when a request came in after the controller was made.
    bool finish();

    bool isBusy() const { return phase != Idle; }

private:
    enum Phase { Idle, Stopping, Starting };
    Phase phase = Idle;
    bool rerunPending = false;
};
