// Stores the master password of the camera-controls lock, which opens every login
// prompt of the lock, in the machine-wide settings file (normally
// /etc/xdg/Veridan/Veridan.ini, which only an administrator can write). Only its salted
// verifier is written. The password is read twice from the terminal without echo, or
// one line from standard input when that is not a terminal.
#include "App/CameraLock.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

// Turns the terminal's echo off for as long as it lives.
class HiddenInput
{
public:
    HiddenInput()
    {
        if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios quiet = saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~HiddenInput()
    {
        if (active)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    }

private:
    termios saved {};
    bool active = false;
};

bool readLine(const char *prompt, std::string &line)
{
    std::cerr << prompt << std::flush;
    HiddenInput hidden;
    const bool ok = bool(std::getline(std::cin, line));
    std::cerr << '\n';
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool interactive = ::isatty(STDIN_FILENO);
    std::string first;
    if (!readLine("Master password: ", first))
        return 1;
    if (interactive) {
        std::string second;
        if (!readLine("Retype master password: ", second))
            return 1;
        if (first != second) {
            std::cerr << "The two entries differ; nothing was stored.\n";
            return 1;
        }
    }
    const QString file = CameraLock::masterStoreFile();
    if (!CameraLock::storeMasterPassword(QString::fromStdString(first))) {
        std::cerr << "Cannot write " << file.toStdString() << " (run as administrator?)\n";
        return 2;
    }
    std::cerr << "Master password stored in " << file.toStdString() << '\n';
    return 0;
}
