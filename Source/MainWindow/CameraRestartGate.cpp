/*
 * Lets one camera restart run at a time: request() grants it, controllerCreated() marks the point
 * after which requests are kept, and finish() reports them.
 */
#include "MainWindow/CameraRestartGate.h"

bool CameraRestartGate::request()
{
    switch (phase) {
    case Idle:
        phase = Stopping;
        return true;
    case Stopping:
        return false;
    case Starting:
        rerunPending = true;
        return false;
    }
    return false;
}

void CameraRestartGate::controllerCreated()
{
    phase = Starting;
}

bool CameraRestartGate::finish()
{
    phase = Idle;
    const bool rerun = rerunPending;
    rerunPending = false;
    return rerun;
}
