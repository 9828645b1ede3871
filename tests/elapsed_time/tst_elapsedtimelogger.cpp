// The scope timer: one log line at the end of its scope, with the caller's source and line,
// and a duration that cannot go negative when the time of day wraps.
#include "App/ElapsedTimeLogger.h"
#include "App/Logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

namespace {

// The lines of this run's log file that contain text.
QStringList logLinesWith(const QString &text)
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(text))
            found.append(line);
    }
    return found;
}

// A distinct operation name per case, so lines of other cases never match.
QString uniqueOperation(const QString &what)
{
    return what + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The N of "... is N ms" in line, or -1.
qint64 loggedMilliseconds(const QString &line)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(" is (-?\\d+) ms$")).match(line);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

class ElapsedTimeLoggerTest : public QObject
{
    Q_OBJECT

private slots:
    void messageText_data();
    void messageText();
    void logsOnceAtTheEndOfItsScope();
    void startJustBeforeMidnightLogsASmallNonNegativeTime();
    void measuresTheTimeItLived();
};

void ElapsedTimeLoggerTest::messageText_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("expected");

    QTest::newRow("picture write") << "saveImageWithoutMeasurements.jpg" << qint64(12)
                                   << "Time taken to saveImageWithoutMeasurements.jpg is 12 ms";
    QTest::newRow("same millisecond") << "Save File to Database" << qint64(0)
                                      << "Time taken to Save File to Database is 0 ms";
    QTest::newRow("placeholder text in the operation stays as it is")
        << "load %1 images thread" << qint64(7) << "Time taken to load %1 images thread is 7 ms";
}

void ElapsedTimeLoggerTest::messageText()
{
    QFETCH(QString, operation);
    QFETCH(qint64, ms);
    QFETCH(QString, expected);
    QCOMPARE(ElapsedTimeLogger::message(operation, ms), expected);
}

void ElapsedTimeLoggerTest::logsOnceAtTheEndOfItsScope()
{
    const QString operation = uniqueOperation(QStringLiteral("Backup database"));
    int line = 0;
    {
        line = __LINE__ + 1;
        ElapsedTimeLogger timer(QTime::currentTime(), operation, "ElapsedTimeLoggerTest::scope", line);
        QTest::qWait(50);
        QVERIFY(logLinesWith(operation).isEmpty()); // nothing before the scope ends
    }
    QTRY_COMPARE_WITH_TIMEOUT(logLinesWith(operation).size(), 1, 10000);
    const QString logged = logLinesWith(operation).first();
    QVERIFY2(logged.contains(QStringLiteral("[ElapsedTimeLoggerTest::scope:%1] Time taken to %2 is ")
                                 .arg(line).arg(operation)),
             qPrintable(logged));
    QVERIFY(loggedMilliseconds(logged) >= 0);
}

void ElapsedTimeLoggerTest::startJustBeforeMidnightLogsASmallNonNegativeTime()
{
    const QString operation = uniqueOperation(QStringLiteral("midnight"));
    {
        ElapsedTimeLogger timer(QTime(23, 59, 59, 999), operation, "ElapsedTimeLoggerTest::midnight", __LINE__);
    }
    QTRY_COMPARE_WITH_TIMEOUT(logLinesWith(operation).size(), 1, 10000);
    const qint64 ms = loggedMilliseconds(logLinesWith(operation).first());
    QVERIFY2(ms >= 0 && ms < 5000, qPrintable(logLinesWith(operation).first()));
}

void ElapsedTimeLoggerTest::measuresTheTimeItLived()
{
    const QString operation = uniqueOperation(QStringLiteral("wait"));
    QElapsedTimer outside;
    outside.start();
    {
        ElapsedTimeLogger timer(QTime::currentTime(), operation, "ElapsedTimeLoggerTest::wait", __LINE__);
        QTest::qWait(120);
    }
    const qint64 upperBound = outside.elapsed();
    QTRY_COMPARE_WITH_TIMEOUT(logLinesWith(operation).size(), 1, 10000);
    const qint64 ms = loggedMilliseconds(logLinesWith(operation).first());
    // The timer lived at least the wait and no longer than the scope around it.
    QVERIFY2(ms >= 120 && ms <= upperBound, qPrintable(QString::number(ms)));
}

QTEST_GUILESS_MAIN(ElapsedTimeLoggerTest)
#include "tst_elapsedtimelogger.moc"
