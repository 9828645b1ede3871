// Linked into every test of the ThreadSanitizer build. Qt is not instrumented, so the
// sanitizer sees neither its mutexes, nor its wait conditions, nor its pool's hand-offs,
// and takes every access they order for a race. The calls our code makes into Qt for
// these are wrapped here: each forwards to Qt's own and tells the sanitizer what it
// ordered (a lock acquires, an unlock releases, a wait releases and re-acquires its
// mutex, a wake releases what the woken thread acquires, a pool task acquires what its
// start released, a wait for a future acquires what its task released at its end, a call
// queued with QMetaObject::invokeMethod acquires on its receiving thread what the posting
// thread released, a wait for a thread acquires what the thread did up to its end, a
// disconnection acquires what the sender's emissions did, the last copy of a future's
// results or of a picture's pixels acquires what the other copies did; QtConcurrent's
// engines run on one worker each, see QThreadPool::tryStart). Calls inside one Qt library are left as they are; calls from one Qt library into
// another (QtConcurrent into QtCore) come here too.
// The program itself is linked with this file in the ThreadSanitizer build as well.
#include <QCoreApplication>
#include <QEvent>
#include <QFutureInterfaceBase>
#include <QImage>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMutex>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QThreadStorage>
#include <QVariant>
#include <QWaitCondition>
#include <QtConcurrent/qtconcurrentthreadengine.h>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <functional>

namespace {

// Qt's own definition of a function this file replaces.
template <typename Function>
Function qtDefinition(const char *mangledName)
{
    void *symbol = dlsym(RTLD_NEXT, mangledName);
    if (!symbol)
        qFatal("ThreadSanitizer support: Qt has no %s", mangledName);
    return reinterpret_cast<Function>(symbol);
}

void acquire(const void *object)
{
    __tsan_acquire(const_cast<void *>(object));
}

void release(const void *object)
{
    __tsan_release(const_cast<void *>(object));
}

// A pool task that first acquires what its start released.
class OrderedTask : public QRunnable
{
public:
    explicit OrderedTask(QRunnable *task) : task(task) { release(this); }
    // A task the pool drops unrun goes as it would have gone.
    ~OrderedTask() override
    {
        if (task && task->autoDelete())
            delete task;
    }
    // A task the pool did not take stays its caller's.
    void disown() { task = nullptr; }
    void run() override
    {
        acquire(this);
        QRunnable *const ran = task;
        task = nullptr;
        // Read before run(), as the pool does: a task may delete itself in run() (a
        // QtConcurrent engine does, at its end).
        const bool owned = ran->autoDelete();
        ran->run();
        if (owned)
            delete ran;
    }

private:
    QRunnable *task;
};

// A call posted to another thread's event queue: it runs the posted call after acquiring
// what the posting thread released. Qt counts references to it as to the call it wraps.
class OrderedSlot : public QtPrivate::QSlotObjectBase
{
public:
    explicit OrderedSlot(QtPrivate::QSlotObjectBase *call) : QSlotObjectBase(&impl), call(call) { release(this); }

private:
    static void impl(int which, QSlotObjectBase *self, QObject *receiver, void **arguments, bool *result)
    {
        auto *ordered = static_cast<OrderedSlot *>(self);
        switch (which) {
        case Destroy:  // also when the receiver went before the call ran
            acquire(ordered);
            ordered->call->destroyIfLastRef();
            delete ordered;
            break;
        case Call:
            acquire(ordered);
            ordered->call->call(receiver, arguments);
            // What the call did comes before its end, wherever that is.
            release(ordered);
            break;
        case Compare:
            *result = false;
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase *call;
};

// What a thread released for the calls it posted by name to an object; the object's thread
// acquires it when such a call is delivered.
const void *postedCalls(const QObject *receiver)
{
    return reinterpret_cast<const char *>(receiver) + 1;
}

// What a sender's emissions released at their end, for a disconnection of the sender.
const void *emissions(const QObject *sender)
{
    return reinterpret_cast<const char *>(sender) + 2;
}

// Qt hands every event to this before its receiver, on the receiver's thread.
bool beforeEvent(void **data)
{
    const auto *receiver = static_cast<const QObject *>(data[0]);
    const auto *event = static_cast<const QEvent *>(data[1]);
    if (receiver && event && event->type() == QEvent::MetaCall)
        acquire(postedCalls(receiver));
    return false;  // delivered as usual
}

// Before any thread starts; Qt reads its callback list without a lock.
const bool eventHookRegistered = QInternal::registerCallback(QInternal::EventNotifyCallback, beforeEvent);

// The QThread whose end was released (see QThread::start below).
const char *const endMarkProperty = "_q_veridanThreadEndMark";

// Held by a started QThread on its own thread: Qt deletes it there once the thread has
// emitted finished and handled every connection of it (a queued one reads the thread
// object), just before it marks the thread ended and wakes its waiters.
class ThreadEndMark
{
public:
    explicit ThreadEndMark(const QThread *thread) : thread(thread) {}
    ~ThreadEndMark() { release(thread); }

private:
    const QThread *thread;
};

QThreadStorage<ThreadEndMark *> &threadEndMarks()
{
    static auto *const marks = new QThreadStorage<ThreadEndMark *>;
    return *marks;
}

} // namespace

bool QMetaObject::invokeMethod(QObject *object, const char *member, Qt::ConnectionType type,
                               QGenericReturnArgument ret, QGenericArgument val0, QGenericArgument val1,
                               QGenericArgument val2, QGenericArgument val3, QGenericArgument val4,
                               QGenericArgument val5, QGenericArgument val6, QGenericArgument val7,
                               QGenericArgument val8, QGenericArgument val9)
{
    static const auto qt = qtDefinition<bool (*)(QObject *, const char *, Qt::ConnectionType, QGenericReturnArgument,
                                                 QGenericArgument, QGenericArgument, QGenericArgument,
                                                 QGenericArgument, QGenericArgument, QGenericArgument,
                                                 QGenericArgument, QGenericArgument, QGenericArgument,
                                                 QGenericArgument)>(
        "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    (void)eventHookRegistered;
    if (object)
        release(postedCalls(object));
    return qt(object, member, type, ret, val0, val1, val2, val3, val4, val5, val6, val7, val8, val9);
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    static const auto qt = qtDefinition<bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    const bool queued = type == Qt::QueuedConnection
                        || (type == Qt::AutoConnection && object && object->thread() != QThread::currentThread());
    if (!queued || !slot)
        return qt(object, slot, type, ret);
    return qt(object, new OrderedSlot(slot), type, ret);
}

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qt = qtDefinition<void (*)(QBasicMutex *)>("_ZN11QBasicMutex12lockInternalEv");
    qt(this);
    acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qt = qtDefinition<bool (*)(QBasicMutex *, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = qt(this, timeout);
    if (locked)
        acquire(this);
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    static const auto qt = qtDefinition<void (*)(QBasicMutex *)>("_ZN11QBasicMutex14unlockInternalEv");
    release(this);
    qt(this);
}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qt = qtDefinition<void (*)(QMutex *)>("_ZN6QMutex4lockEv");
    qt(this);
    acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qt = qtDefinition<bool (*)(QMutex *, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = qt(this, timeout);
    if (locked)
        acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto qt = qtDefinition<void (*)(QMutex *)>("_ZN6QMutex6unlockEv");
    release(this);
    qt(this);
}

bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    static const auto qt = qtDefinition<bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    release(lockedMutex);
    const bool woken = qt(this, lockedMutex, deadline);
    acquire(lockedMutex);
    acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    static const auto qt = qtDefinition<bool (*)(QWaitCondition *, QMutex *, unsigned long)>(
        "_ZN14QWaitCondition4waitEP6QMutexm");
    release(lockedMutex);
    const bool woken = qt(this, lockedMutex, time);
    acquire(lockedMutex);
    acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    static const auto qt = qtDefinition<void (*)(QWaitCondition *)>("_ZN14QWaitCondition7wakeOneEv");
    release(this);
    qt(this);
}

void QWaitCondition::wakeAll()
{
    static const auto qt = qtDefinition<void (*)(QWaitCondition *)>("_ZN14QWaitCondition7wakeAllEv");
    release(this);
    qt(this);
}

// A thread's end is released on the thread after it reported finished, for every QThread
// our code starts, whatever its run(); a wait, or a look that finds it ended, acquires it.
void QThread::start(Priority priority)
{
    static const auto qt = qtDefinition<void (*)(QThread *, Priority)>("_ZN7QThread5startENS_8PriorityE");
    if (!property(endMarkProperty).isValid()) {
        setProperty(endMarkProperty, true);
        connect(this, &QThread::started, this, [this] { threadEndMarks().setLocalData(new ThreadEndMark(this)); },
                Qt::DirectConnection);
    }
    qt(this, priority);
}

bool QThread::isFinished() const
{
    static const auto qt = qtDefinition<bool (*)(const QThread *)>("_ZNK7QThread10isFinishedEv");
    const bool finished = qt(this);
    if (finished)
        acquire(this);
    return finished;
}

bool QThread::isRunning() const
{
    static const auto qt = qtDefinition<bool (*)(const QThread *)>("_ZNK7QThread9isRunningEv");
    const bool running = qt(this);
    if (!running)
        acquire(this);
    return running;
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto qt = qtDefinition<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = qt(this, deadline);
    if (ended)
        acquire(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static const auto qt = qtDefinition<bool (*)(QThread *, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = qt(this, time);
    if (ended)
        acquire(this);
    return ended;
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    static const auto qt = qtDefinition<void (*)(QThreadPool *, QRunnable *, int)>(
        "_ZN11QThreadPool5startEP9QRunnablei");
    qt(this, new OrderedTask(runnable), priority);
}

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    start(QRunnable::create(std::move(functionToRun)), priority);
}

// QtConcurrent's engines ask for their further workers this way. They hand work between
// their workers and end on their own atomics, inside QtConcurrent, which the sanitizer
// cannot see; so a further worker of an engine is refused, as a busy pool would, and each
// engine runs on the one thread that started it, with its start and its end (the future's
// result, or the return of a blocking call) ordered as any pool task or future.
bool QThreadPool::tryStart(QRunnable *runnable)
{
    static const auto qt = qtDefinition<bool (*)(QThreadPool *, QRunnable *)>("_ZN11QThreadPool8tryStartEP9QRunnable");
    if (dynamic_cast<QtConcurrent::ThreadEngineBase *>(runnable))
        return false;
    auto *ordered = new OrderedTask(runnable);
    if (qt(this, ordered))
        return true;
    ordered->disown();
    delete ordered;
    return false;
}

void QSemaphore::release(int n)
{
    static const auto qt = qtDefinition<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7releaseEi");
    ::release(this);
    qt(this, n);
}

void QSemaphore::acquire(int n)
{
    static const auto qt = qtDefinition<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7acquireEi");
    qt(this, n);
    ::acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto qt = qtDefinition<bool (*)(QSemaphore *, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = qt(this, n);
    if (acquired)
        ::acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto qt = qtDefinition<bool (*)(QSemaphore *, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = qt(this, n, timeout);
    if (acquired)
        ::acquire(this);
    return acquired;
}

// A task's end releases what a wait for its future acquires (both sides share the mutex).
void QFutureInterfaceBase::reportFinished()
{
    static const auto qt = qtDefinition<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    release(mutex());
    qt(this);
}

// The copies of a future share its results; the copy that lets go of them last frees them,
// after what every other copy did with them (Qt counts the copies on its own atomics).
bool QFutureInterfaceBase::derefT() const
{
    static const auto qt = qtDefinition<bool (*)(const QFutureInterfaceBase *)>("_ZNK20QFutureInterfaceBase6derefTEv");
    const void *results = reinterpret_cast<const char *>(mutex()) + 1;
    release(results);
    const bool others = qt(this);
    if (!others)
        acquire(results);
    return others;
}

void QFutureInterfaceBase::waitForFinished()
{
    static const auto qt = qtDefinition<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    qt(this);
    acquire(mutex());
}

// A connection made releases what an emission of its sender acquires: the emitting thread
// then reads the slot object Qt keeps for the connection (Qt orders both by its own lock).
// Released before Qt's call: an emission on another thread may find the connection at once.
QMetaObject::Connection QObject::connectImpl(const QObject *sender, void **signal, const QObject *receiver,
                                             void **slotPointer, QtPrivate::QSlotObjectBase *slot,
                                             Qt::ConnectionType type, const int *types,
                                             const QMetaObject *senderMetaObject)
{
    static const auto qt = qtDefinition<QMetaObject::Connection (*)(
        const QObject *, void **, const QObject *, void **, QtPrivate::QSlotObjectBase *, Qt::ConnectionType,
        const int *, const QMetaObject *)>(
        "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject");
    release(sender);
    return qt(sender, signal, receiver, slotPointer, slot, type, types, senderMetaObject);
}

void QMetaObject::activate(QObject *sender, const QMetaObject *metaObject, int localSignalIndex, void **arguments)
{
    static const auto qt = qtDefinition<void (*)(QObject *, const QMetaObject *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    acquire(sender);
    qt(sender, metaObject, localSignalIndex, arguments);
    release(emissions(sender));
}

// A disconnection frees the slot objects of the connections it ends once no emission is
// in progress (Qt counts those on its own atomics): it acquires what the sender's emissions
// did with them.
bool QObject::disconnect(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    static const auto qt = qtDefinition<bool (*)(const QObject *, const char *, const QObject *, const char *)>(
        "_ZN7QObject10disconnectEPKS_PKcS1_S3_");
    if (sender)
        acquire(emissions(sender));
    return qt(sender, signal, receiver, method);
}

bool QObject::disconnect(const QObject *sender, const QMetaMethod &signal, const QObject *receiver,
                         const QMetaMethod &method)
{
    static const auto qt = qtDefinition<bool (*)(const QObject *, const QMetaMethod &, const QObject *,
                                                 const QMetaMethod &)>("_ZN7QObject10disconnectEPKS_RK11QMetaMethodS1_S4_");
    if (sender)
        acquire(emissions(sender));
    return qt(sender, signal, receiver, method);
}

bool QObject::disconnectImpl(const QObject *sender, void **signal, const QObject *receiver, void **slot,
                             const QMetaObject *senderMetaObject)
{
    static const auto qt = qtDefinition<bool (*)(const QObject *, void **, const QObject *, void **,
                                                 const QMetaObject *)>(
        "_ZN7QObject14disconnectImplEPKS_PPvS1_S3_PK11QMetaObject");
    if (sender)
        acquire(emissions(sender));
    return qt(sender, signal, receiver, slot, senderMetaObject);
}

// The copies of a picture share its pixels; the copy that lets go of them last frees them,
// after what every other copy did with them (Qt counts the copies on its own atomics, each
// count ordered both ways). The build links our calls of these through here (--wrap).
namespace {

void letGoOfPixels(const QImage *image)
{
    if (image->isNull())
        return;
    const uchar *pixels = image->constBits();
    release(pixels);
    acquire(pixels);
}

} // namespace

extern "C" {
void __real__ZN6QImageD1Ev(QImage *image);
QImage &__real__ZN6QImageaSERKS_(QImage *image, const QImage &other);

void __wrap__ZN6QImageD1Ev(QImage *image)
{
    letGoOfPixels(image);
    __real__ZN6QImageD1Ev(image);
}

QImage &__wrap__ZN6QImageaSERKS_(QImage *image, const QImage &other)
{
    letGoOfPixels(image);
    return __real__ZN6QImageaSERKS_(image, other);
}
}
