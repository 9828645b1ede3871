#pragma once

#include <memory>

class MainWindowCameraControls;
class QSplashScreen;

// The steps of a start that come after the application object exists, shared by the
// program's entry point and the road tests, so that a test drives the window a user gets.
namespace ProgramStart {

// The program's font, font substitutions and style.
void setUpApplication();

// Asks for the language on a first run and installs its catalogues. False when the user
// cancelled the first-run question: the program then ends.
bool chooseLanguage();

// Builds the main window, reads the settings, starts the devices and shows it maximised,
// with the splash's messages when there is a splash; the deferred start is scheduled.
std::unique_ptr<MainWindowCameraControls> openMainWindow(QSplashScreen *splash);

} // namespace ProgramStart
