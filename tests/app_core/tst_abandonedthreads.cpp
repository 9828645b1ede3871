// The end of the program waits for the threads it gave up joining: a thread that still runs
// is reported, and one that ended and deleted itself (as an abandoned grabber does, from its
// finished signal) counts as ended. Run under ThreadSanitizer, the self-deletion also shows
// that a thread's end orders everything Qt does with the thread object while it finishes.
#include "App/AbandonedThreads.h"

#include <QPointer>
#include <QSemaphore>
#include <QTest>

namespace {

class GatedThread : public QThread
{
    Q_OBJECT

public:
    ~GatedThread() override { wait(); }

    QSemaphore gate;
    int passes = 0;

protected:
    void run() override
    {
        gate.acquire();
        ++passes;
    }
};

} // namespace

class AbandonedThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void selfDeletingThreadIsWaitedFor();
};

void AbandonedThreadsTest::selfDeletingThreadIsWaitedFor()
{
    auto *thread = new GatedThread;
    QPointer<GatedThread> alive(thread);
    thread->start();
    // Given up while it runs, as a grabber stuck in its device is.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    AbandonedThreads::add(thread);

    QVERIFY(!AbandonedThreads::waitForAll(std::chrono::milliseconds(50)));

    thread->gate.release();
    QVERIFY(AbandonedThreads::waitForAll(std::chrono::seconds(30)));
    QCOMPARE(thread->passes, 1);
    QTRY_VERIFY(alive.isNull());
    QVERIFY(AbandonedThreads::waitForAll(std::chrono::milliseconds(0)));
}

QTEST_GUILESS_MAIN(AbandonedThreadsTest)
#include "tst_abandonedthreads.moc"
