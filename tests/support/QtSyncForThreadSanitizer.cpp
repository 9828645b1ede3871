// Linked into every test of the ThreadSanitizer build. Qt is not instrumented, so the
// sanitizer sees neither its mutexes, nor its wait conditions, nor its pool's hand-offs,
// and takes every access they order for a race. The calls our code makes into Qt for
// these are wrapped here: each forwards to Qt's own and tells the sanitizer what it
// ordered (a lock acquires, an unlock releases, a wait releases and re-acquires its
// mutex, a wake releases what the woken thread acquires, a pool task acquires what its
// start released, a wait for a future acquires what its task released at its end, a call queued with QMetaObject::invokeMethod acquires on its receiving
// thread what the posting thread released). Calls inside Qt are left as they are.
#include <QFutureInterfaceBase>
#include <QMetaObject>
#include <QMutex>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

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
    void run() override
    {
        acquire(this);
        task->run();
        if (task->autoDelete())
            delete task;
        task = nullptr;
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

} // namespace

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

// A thread's end is released by ThreadEndMark (Platform/ThreadEndMark.h) in our run() functions.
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

// A task's end releases what a wait for its future acquires (both sides share the mutex).
void QFutureInterfaceBase::reportFinished()
{
    static const auto qt = qtDefinition<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    release(mutex());
    qt(this);
}

void QFutureInterfaceBase::waitForFinished()
{
    static const auto qt = qtDefinition<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    qt(this);
    acquire(mutex());
}

// A connection made releases what an emission of its sender acquires: the emitting thread
// then reads the slot object Qt keeps for the connection (Qt orders both by its own lock).
QMetaObject::Connection QObject::connectImpl(const QObject *sender, void **signal, const QObject *receiver,
                                             void **slotPointer, QtPrivate::QSlotObjectBase *slot,
                                             Qt::ConnectionType type, const int *types,
                                             const QMetaObject *senderMetaObject)
{
    static const auto qt = qtDefinition<QMetaObject::Connection (*)(
        const QObject *, void **, const QObject *, void **, QtPrivate::QSlotObjectBase *, Qt::ConnectionType,
        const int *, const QMetaObject *)>(
        "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject");
    QMetaObject::Connection connection = qt(sender, signal, receiver, slotPointer, slot, type, types, senderMetaObject);
    release(sender);
    return connection;
}

void QMetaObject::activate(QObject *sender, const QMetaObject *metaObject, int localSignalIndex, void **arguments)
{
    static const auto qt = qtDefinition<void (*)(QObject *, const QMetaObject *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    acquire(sender);
    qt(sender, metaObject, localSignalIndex, arguments);
}
