#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Sends the process's standard output into a file while it lives.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        file.open();
        saved = dup(STDOUT_FILENO);
        dup2(file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }

    // Puts standard output back and returns what was written meanwhile.
    QString finish()
    {
        restore();
        return written();
    }

    // What was written so far, while the capture goes on.
    QString written()
    {
        std::fflush(stdout);
        QFile text(file.fileName());
        text.open(QIODevice::ReadOnly);
        return QString::fromUtf8(text.readAll());
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved = -1;
};
