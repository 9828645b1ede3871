// Start-up time and memory of the release program against a bare Qt window.
//
// Not a Google Benchmark loop: the program is started N times through its start-up test
// seam (VERIDAN_TEST_PROBE with "exit=0@0": it quits at the event loop's first turn, the
// main window shown and live video of one synthetic camera, 1280 x 720 MJPEG at 30 fps,
// started), and the bare window program as many times, alternately, with the same display
// and environment. Every start gets a fresh home holding only the language choice, as a
// user's second start would (a first start asks for the language and waits for the user).
// Wall time is from the spawn to the end of the process; peak memory is the child's
// maximum resident set. The medians are printed with their ratios against the limits
// (program at most 1.5x the bare window's time, at most 120 MiB); with scripts/bench's
// --benchmark_out=<file> they are also written there in Google Benchmark's JSON form, so
// that the summary lists them.
//
// The display is an Xvfb server of its own when Xvfb is installed, else the platform the
// caller has (offscreen under scripts/bench). Smoke mode starts each program once.
#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run
{
    double seconds = 0;
    double peakMiB = 0;
    int exitCode = -1;
};

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry)
        variables.emplace_back(*entry);
    return variables;
}

void setVariable(std::vector<std::string> &variables, const std::string &name, const std::string &value)
{
    const std::string prefix = name + '=';
    variables.erase(std::remove_if(variables.begin(), variables.end(),
                                   [&](const std::string &entry) { return entry.rfind(prefix, 0) == 0; }),
                    variables.end());
    variables.push_back(prefix + value);
}

std::vector<char *> pointersOf(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with the environment, its standard output thrown away and its errors
// into errorFile, and waits for its end.
Run runOnce(const std::string &program, std::vector<std::string> variables, const std::string &errorFile)
{
    std::vector<std::string> arguments{program};
    std::vector<char *> argv = pointersOf(arguments);
    std::vector<char *> envp = pointersOf(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(failed));
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A fresh home with its XDG folders, the language stored and the probe's script.
std::vector<std::string> programEnvironment(const QString &home, const std::vector<std::string> &base)
{
    for (const char *sub : {"config/Veridan", "data", "cache", "runtime", "Documents", "Pictures"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(home + QStringLiteral("/config/Veridan/Veridan.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Language]\nSelect%20Language=0\n");
    QFile probe(home + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly))
        probe.write("exit=0@0\n");

    std::vector<std::string> variables = base;
    const std::string root = QFile::encodeName(home).toStdString();
    setVariable(variables, "HOME", root);
    setVariable(variables, "XDG_CONFIG_HOME", root + "/config");
    setVariable(variables, "XDG_DATA_HOME", root + "/data");
    setVariable(variables, "XDG_CACHE_HOME", root + "/cache");
    setVariable(variables, "XDG_RUNTIME_DIR", root + "/runtime");
    setVariable(variables, "XDG_DOCUMENTS_DIR", root + "/Documents");
    setVariable(variables, "XDG_PICTURES_DIR", root + "/Pictures");
    setVariable(variables, "VERIDAN_TEST_PROBE", root + "/probe");
    setVariable(variables, "VERIDAN_SYNTHETIC_DEVICES", "Synthetic Camera,formats=MJPG:1280x720,fps=30");
    return variables;
}

// An Xvfb server on display :number; stopped (and waited for) by the destructor.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(int number)
    {
        int pipeEnds[2];
        if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(pipeEnds) != 0)
            return;
        const std::string fd = std::to_string(pipeEnds[1]);
        std::vector<std::string> arguments{"/usr/bin/Xvfb", ':' + std::to_string(number), "-displayfd", fd, "-screen", "0", "1920x1080x24",
                                           "-nolisten", "tcp", "-noreset"};
        std::vector<char *> argv = pointersOf(arguments);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&server, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            server = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        char announced[16] = {};
        const ssize_t got = server ? read(pipeEnds[0], announced, sizeof announced - 1) : 0;
        close(pipeEnds[0]);
        if (got <= 0)
            return;
        const std::string numberText(announced, size_t(std::strcspn(announced, "\n")));
        if (acceptsConnections("/tmp/.X11-unix/X" + numberText))
            display = ':' + numberText;
    }
    ~VirtualDisplay()
    {
        if (server <= 0)
            return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    std::string name() const { return display; }

private:
    // The server has announced its display; its socket is tried until it answers (5 s).
    static bool acceptsConnections(const std::string &socketPath)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const bool connected =
                fd >= 0 && connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
            if (fd >= 0)
                close(fd);
            if (connected)
                return true;
            usleep(100000);
        }
        return false;
    }

    pid_t server = 0;
    std::string display;
};

// The last lines a failed start wrote to its error output.
void printTail(const std::string &path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    std::fprintf(stderr, "%s\n", text.right(2000).constData());
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

// The bare window started once on a fresh server: a display number that another server
// (of this machine's other sessions) answers under the same name fails here and the next is
// tried. The start is a warm-up too: its time is not counted.
std::unique_ptr<VirtualDisplay> workingDisplay(std::vector<std::string> &base)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        return nullptr;
    const int first = 100 + int(getpid() % 400);
    for (int number = first; number < first + 10; ++number) {
        auto display = std::make_unique<VirtualDisplay>(number);
        if (display->name().empty())
            continue;
        std::vector<std::string> variables = base;
        setVariable(variables, "DISPLAY", display->name());
        setVariable(variables, "QT_QPA_PLATFORM", "xcb");
        const QTemporaryDir home;
        const std::string errors = QFile::encodeName(home.filePath(QStringLiteral("errors.txt"))).toStdString();
        if (runOnce(VERIDAN_BARE_WINDOW, programEnvironment(home.path(), variables), errors).exitCode == 0) {
            base = variables;
            return display;
        }
    }
    return nullptr;
}

// The two figures as rows of Google Benchmark's JSON output.
void writeFigures(const std::string &path, double time, double bareTime, double memory)
{
    QFile out(QFile::decodeName(path.c_str()));
    if (!out.open(QIODevice::WriteOnly))
        return;
    const QString rows = QStringLiteral(
        "{\"benchmarks\": [\n"
        " {\"name\": \"startup_time\", \"run_type\": \"iteration\", \"real_time\": %1, \"time_unit\": \"ms\",\n"
        "  \"bare_window_ms\": %2, \"ratio\": %3, \"limit\": 1.5},\n"
        // The summary's "ours" column holds the figure: here MiB, not ms.
        " {\"name\": \"startup_peak_memory_mib\", \"run_type\": \"iteration\", \"real_time\": %4, \"time_unit\": \"ms\",\n"
        "  \"peer_limit_mib\": 120, \"ratio\": %5, \"limit\": 1}\n"
        "]}\n")
                             .arg(time * 1000.0)
                             .arg(bareTime * 1000.0)
                             .arg(time / bareTime)
                             .arg(memory)
                             .arg(memory / 120.0);
    out.write(rows.toUtf8());
}

int main(int argc, char **argv)
{
    std::string outputPath;
    const std::string outputOption = "--benchmark_out=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], outputOption.c_str(), outputOption.size()) == 0)
            outputPath = argv[i] + outputOption.size();
    }
    const int runs = BenchSupport::smokeMode() ? 1 : 9;
    std::vector<std::string> base = currentEnvironment();
    const std::unique_ptr<VirtualDisplay> display = workingDisplay(base);
    std::printf("display: %s\n", display ? ("Xvfb " + display->name()).c_str() : "the caller's platform");

    std::vector<double> programSeconds, programMiB, bareSeconds, bareMiB;
    for (int i = 0; i < runs; ++i) {
        const QTemporaryDir programHome;
        const QTemporaryDir bareHome;
        const std::string bareErrors = QFile::encodeName(bareHome.filePath(QStringLiteral("errors.txt"))).toStdString();
        const std::string programErrors =
            QFile::encodeName(programHome.filePath(QStringLiteral("errors.txt"))).toStdString();
        const Run bare = runOnce(VERIDAN_BARE_WINDOW, programEnvironment(bareHome.path(), base), bareErrors);
        const Run program = runOnce(VERIDAN_PROGRAM, programEnvironment(programHome.path(), base), programErrors);
        if (bare.exitCode != 0 || program.exitCode != 0) {
            std::fprintf(stderr, "run %d failed: bare window exit %d, program exit %d\n", i, bare.exitCode,
                         program.exitCode);
            printTail(bare.exitCode != 0 ? bareErrors : programErrors);
            return 1;
        }
        std::printf("run %d: program %.3f s %.1f MiB, bare window %.3f s %.1f MiB\n", i, program.seconds,
                    program.peakMiB, bare.seconds, bare.peakMiB);
        programSeconds.push_back(program.seconds);
        programMiB.push_back(program.peakMiB);
        bareSeconds.push_back(bare.seconds);
        bareMiB.push_back(bare.peakMiB);
    }
    const double time = medianOf(programSeconds);
    const double memory = medianOf(programMiB);
    const double bareTime = medianOf(bareSeconds);
    const double bareMemory = medianOf(bareMiB);
    std::printf("medians of %d: program %.3f s %.1f MiB, bare window %.3f s %.1f MiB\n", runs, time, memory,
                bareTime, bareMemory);
    std::printf("time_ratio %.2f (limit 1.5), memory_ratio %.2f, peak_memory_mib %.1f (limit 120)\n", time / bareTime,
                memory / bareMemory, memory);
    if (!outputPath.empty())
        writeFigures(outputPath, time, bareTime, memory);
    return 0;
}
