#pragma once

#include "App/VeridanCustom.h"
#include "ModalDialogs.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include <memory>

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

// Builds and shows the window as a start does, on a work folder in the test's home, with
// the start's message boxes answered; null when the window never shows.
template <class Window>
std::unique_ptr<Window> startWindow()
{
    const QString workFolder = QDir::home().filePath(QStringLiteral("work/"));
    QDir().mkpath(workFolder);
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue("VeridanMainWindow/folder", workFolder);
    TestSupport::MessageBoxWatcher startMessages;
    auto window = std::make_unique<Window>();
    window->readSettings();
    window->initializeVeridanSoftware();
    window->finishStartUp();
    window->resize(1400, 900);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}
