#include "App/ElapsedTimeLogger.h"

#include "App/Logger.h"

ElapsedTimeLogger::ElapsedTimeLogger(const QTime &start, const QString &operation,
                                     const char *source, int line)
    : start(start), operation(operation), source(source), line(line)
{
    timer.start();
}

ElapsedTimeLogger::~ElapsedTimeLogger()
{
    Logger::getInstance().Log(message(operation, timer.elapsed()), source, line);
}

QString ElapsedTimeLogger::message(const QString &operation, qint64 elapsedMs)
{
    // One multi-argument arg(): a "%1" inside the operation text is not filled in again.
    return QStringLiteral("Time taken to %1 is %2 ms").arg(operation, QString::number(elapsedMs));
}
