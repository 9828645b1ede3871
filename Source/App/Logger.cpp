#include "App/Logger.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QString>

#include <cstdio>

Logger &Logger::getInstance()
{
    // Destroyed at exit after main returns; the destructor drains the queue.
    static Logger instance;
    return instance;
}

Logger::Logger()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Logs/");
    QDir dir(folder);
    if (dir.exists())
        qDebug() << "Directory already exists";
    else if (dir.mkpath(QStringLiteral(".")))
        qDebug() << "Directory created successfully";
    else
        qDebug() << "Failed to create directory";

    const QString file = folder
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))
                         + QStringLiteral(".txt");
    filePath = file.toStdString();
    qDebug() << "Logger::Logger" << QString::fromStdString(filePath);

    running = true;
    writer = std::thread(&Logger::LoggerThread, this);
}

Logger::~Logger()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        running = false;
    }
    wake.notify_all();
    if (writer.joinable())
        writer.join();
}

std::string Logger::FormatLine(const std::string &message, const char *source, int line)
{
    const QByteArray stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy:MM:dd::hh:mm:ss")).toUtf8();
    std::string text;
    text.reserve(message.size() + 64);
    text += '[';
    text.append(stamp.constData(), size_t(stamp.size()));
    text += "] [";
    text += source ? source : "";
    text += ':';
    text += std::to_string(line);
    text += "] ";
    text += message;
    return text;
}

void Logger::Log(const std::string &message, const char *source, int line)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(FormatLine(message, source, line));
    }
    wake.notify_all();
}

void Logger::Log(const QString &message, const char *source, int line)
{
    Log(message.toStdString(), source, line);
}

void Logger::Log(const char *message, const char *source, int line)
{
    Log(std::string(message ? message : ""), source, line);
}

void Logger::LoggerThread()
{
    std::FILE *file = std::fopen(filePath.c_str(), "a");
    if (!file)
        qDebug() << "Logger::LoggerThread" << "ERROR: Cannot open the log_file: "
                 << QString::fromStdString(filePath);

    std::unique_lock<std::mutex> lock(mutex);
    while (running) {
        wake.wait(lock, [this] { return !queue.empty() || !running; });
        while (!queue.empty()) {
            const std::string line = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            if (file) {
                std::fputs(line.c_str(), file);
                std::fputc('\n', file);
                std::fflush(file);
            }
            lock.lock();
        }
    }
    lock.unlock();
    if (file)
        std::fclose(file);
}
