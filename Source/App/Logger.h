#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class QString;

// Process-wide log-file writer. Callers only format and enqueue a line; a writer
// thread of its own appends the lines to this run's file, so no caller waits for the disk.
// The instance is never destroyed: a thread may still log while the program's statics go.
class Logger
{
public:
    static Logger &getInstance();

    // Writes what is queued and ends the writer thread (at the end of main, else at exit).
    // Lines logged afterwards are appended to the file by their caller.
    void shutDown();

    void Log(const std::string &message, const char *source, int line);
    void Log(const QString &message, const char *source, int line);
    void Log(const char *message, const char *source, int line);

    static std::string FormatLine(const std::string &message, const char *source, int line);

    std::string logFilePath() const { return filePath; }

    Logger(const Logger &) = delete;
    Logger &operator=(const Logger &) = delete;

private:
    Logger();
    ~Logger();

    void LoggerThread();
    void appendNow(const std::string &line);

    std::string filePath;
    std::deque<std::string> queue;
    std::mutex mutex;
    std::condition_variable wake;
    std::thread writer;
    bool running = false;
    bool shutDownDone = false;  // the writer was joined: callers write themselves
    bool writerAsleep = false;  // waiting without a time limit: the next line wakes it
    // How long the writer keeps looking for lines after a batch before it sleeps.
    static constexpr std::chrono::milliseconds lingerTime{2};
};
