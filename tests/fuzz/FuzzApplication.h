#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What every harness sets up once: the offscreen platform, no log output but fatal
// messages, and the application object of the kind its reader needs.
template <class Application>
void startFuzzApplication(const char *name)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            qFatal("%s", qPrintable(message));
    });
    static int argc = 1;
    static QByteArray programName(name);
    static char *argv[] = {programName.data(), nullptr};
    static Application app(argc, argv);
}
