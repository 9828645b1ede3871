/*
 * Runs both suites in turn within one process and returns the sum of their failure counts as exit
 * code.
 */
#include <QCoreApplication>
#include <QStandardPaths>

int runDenoiserTests(int argc, char **argv);
int runDenoiseUtilitiesTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    int failures = 0;
    failures += runDenoiseUtilitiesTests(argc, argv);
    failures += runDenoiserTests(argc, argv);
    return failures;
}
