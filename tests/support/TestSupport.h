#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Shared helpers of the test executables.
namespace TestSupport {

// The main settings store file of the current (temporary) home.
QString mainStoreFile();
// Folder where tests leave pictures and files for a person to look at.
QString outputFolder();
// "Measurements/NumberOfDecimals" of the main store: n = decimals + 1, 0 automatic;
// a negative n removes the key.
void setNumberOfDecimals(int n);

// How many times slower than a plain build instrumented code runs where a figure depends
// on it (ThreadSanitizer's build): a floor of such a figure is divided by this.
constexpr int sanitizerSlowdown()
{
#if defined(__SANITIZE_THREAD__)
    return 5;
#else
    return 1;
#endif
}

// The built program, started as a child process with a home of its own.
class ChildProgram
{
public:
    // home: a folder that becomes HOME with its XDG tree under it.
    explicit ChildProgram(const QString &home);

    QProcessEnvironment environment() const { return env; }
    void setVariable(const QString &name, const QString &value) { env.insert(name, value); }
    QString home() const { return homeFolder; }
    QString configFolder() const { return homeFolder + QStringLiteral("/config"); }
    QString dataFolder() const { return homeFolder + QStringLiteral("/data"); }
    QString runtimeFolder() const { return homeFolder + QStringLiteral("/runtime"); }
    QString documentsFolder() const { return homeFolder + QStringLiteral("/Documents"); }

    // Another program than the built one (an installed copy), started in that folder.
    void setProgram(const QString &path, const QString &workingFolder);

    // Runs the program to its end; returns its exit code, or -1 on a crash or time-out.
    int run(const QStringList &arguments = {}, int timeoutMs = 30000);
    QString standardError() const { return errors; }

    static QString programPath();

private:
    QString homeFolder;
    QProcessEnvironment env;
    QString errors;
    QString program;
    QString workingDirectory;
};

// A row that, run by root, mounts a read-only folder runs again in a child of the test
// executable with a mount namespace of its own, so that no mount reaches the machine.
// True in root's test process, which then only judges the child's result; false in that
// child and for any other user, where the row itself runs.
bool mustRunRowInMountNamespace();
struct ChildRowResult
{
    bool unavailable = false;  // no unshare, or the machine refuses the namespace
    bool passed = false;
    QByteArray output;
};
// Runs "function:tag" (or the function alone) of this executable in that child.
ChildRowResult runRowInMountNamespace(const QString &function, const QString &tag, int timeoutMs);

} // namespace TestSupport

// The first line of such a row. In root's test process it runs the row in the child, skips
// where the machine cannot, fails with the child's output, and ends the row there.
#define VERIDAN_RUN_ROW_IN_MOUNT_NAMESPACE(timeoutMs)                                                            \
    do {                                                                                                         \
        if (TestSupport::mustRunRowInMountNamespace()) {                                                         \
            const TestSupport::ChildRowResult child = TestSupport::runRowInMountNamespace(                       \
                QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()), \
                timeoutMs);                                                                                      \
            if (child.unavailable)                                                                               \
                QSKIP(child.output.constData());                                                                 \
            QVERIFY2(child.passed, child.output.constData());                                                    \
            return;                                                                                              \
        }                                                                                                        \
    } while (false)
