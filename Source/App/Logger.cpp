#include "App/Logger.h"

#include "App/ProgramFolders.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

Logger &Logger::getInstance()
{
    // Never destroyed, so a late caller (a thread still running at exit) finds it valid.
    // Its writer ends at exit at the latest, where the destructor of a static would have run.
    static Logger *const instance = [] {
        auto *logger = new Logger;
        std::atexit([] { getInstance().shutDown(); });
        return logger;
    }();
    return *instance;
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
    // One file per run would grow without end: a month of runs stays, at most 100 files
    // with this run's own.
    ProgramFolders::pruneLogs(folder, QDateTime::currentDateTime(), 30, 99);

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
    shutDown();
}

void Logger::shutDown()
{
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (shutDownDone)
            return;
        shutDownDone = true;
        running = false;
        ending = std::move(writer);
        wake.notify_all();
    }
    // The writer drains the queue before it ends.
    if (ending.joinable())
        ending.join();
}

// After the shut-down, under the lock: the caller's own line, straight to the file.
void Logger::appendNow(const std::string &line)
{
    std::FILE *file = std::fopen(filePath.c_str(), "a");
    if (!file)
        return;
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

namespace {

// The stamp has whole seconds: it is formatted once per second and thread, not per line
// (formatting the local time costs more than the rest of a line). It is kept in plain
// characters: a thread_local with a destructor is gone before the objects destroyed after
// it at thread or program exit write their last lines.
QByteArray currentStamp()
{
    thread_local std::time_t formattedSecond = -1;
    thread_local char stamp[32];
    thread_local int stampLength = 0;
    const std::time_t now = std::time(nullptr);
    if (now != formattedSecond) {
        formattedSecond = now;
        const QByteArray text = QDateTime::fromSecsSinceEpoch(qint64(now))
                                    .toString(QStringLiteral("yyyy:MM:dd::hh:mm:ss"))
                                    .toUtf8();
        stampLength = std::min(int(text.size()), int(sizeof stamp));
        std::memcpy(stamp, text.constData(), size_t(stampLength));
    }
    return QByteArray::fromRawData(stamp, stampLength);
}

} // namespace

std::string Logger::FormatLine(const std::string &message, const char *source, int line)
{
    const QByteArray stamp = currentStamp();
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
    std::string text = FormatLine(message, source, line);
    std::lock_guard<std::mutex> lock(mutex);
    if (shutDownDone) {
        appendNow(text);
        return;
    }
    queue.push_back(std::move(text));
    // A writer that has just written looks again by itself within lingerTime; only a sleeping
    // one is woken, so the lines of a burst cost their callers no wake-up of another thread.
    // Woken under the lock: the writer cannot miss it between its look and its sleep.
    if (writerAsleep) {
        writerAsleep = false;
        wake.notify_one();
    }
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
    std::deque<std::string> batch;
    const auto ready = [this] { return !queue.empty() || !running; };
    while (running || !queue.empty()) {
        if (!wake.wait_for(lock, lingerTime, ready)) {
            writerAsleep = true;
            wake.wait(lock, ready);
        }
        batch.swap(queue);
        lock.unlock();
        if (file) {
            for (const std::string &line : batch) {
                std::fputs(line.c_str(), file);
                std::fputc('\n', file);
            }
            // Whole lines reach the file once per batch, never half a line.
            std::fflush(file);
        }
        batch.clear();
        lock.lock();
    }
    lock.unlock();
    if (file)
        std::fclose(file);
}
