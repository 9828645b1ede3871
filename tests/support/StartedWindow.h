#pragma once

// A main window whose delayed second start-up half has run, as it has by the time a user
// can reach the module: left to its timer, it fires at a random point of a slow test and
// puts the inspection layout back in the middle of a module start or an open case.
template <class Window>
class StartedWindow : public Window
{
public:
    void finishStartUp()
    {
        this->loadTimer->stop();
        this->windowsDidLoad();
    }
};
