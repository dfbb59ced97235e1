// Linked into every test program of the ThreadSanitizer build only (scripts/tsan).
//
// Qt comes from the system and is not built with ThreadSanitizer, so the tool
// cannot see the locks inside Qt that order one thread's work before another's:
// a call queued to an object's thread, a signal queued to a receiver, a
// future's results and its end, a thread's event loop before the thread is
// joined. Without them every hand-over through Qt would be reported as a race
// between our code on either side. This file tells the tool about these
// orderings at the places where our code enters Qt: each Qt function below is
// defined again in the program under its own symbol (the program's definition
// comes before the library's), marks the ordering Qt gives on a stand-in
// address and calls the library's function. The only ordering it adds beyond
// Qt's is between queued signals to different threads (they share one
// address); a race between two of our own accesses that Qt does not order is
// still reported. It also starts QProcess children with fork() (see clone()
// at the end), which the tool can follow.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QException>
#include <QFutureInterfaceBase>
#include <QObject>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <utility>

extern "C" void AnnotateIgnoreReadsBegin(const char* file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char* file, int line);

namespace {

template <typename Function>
Function qtFunction(const char* symbol)
{
    void* address = dlsym(RTLD_NEXT, symbol);
    if (!address) {
        std::fprintf(stderr, "ThreadSanitizerQtOrder: Qt has no %s\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Function>(address);
}

void acquire(const void* address)
{
    __tsan_acquire(const_cast<void*>(address));
}

void release(const void* address)
{
    __tsan_release(const_cast<void*>(address));
}

// Every queued signal may reach a receiver on another thread; the receiver
// is not known where the signal is emitted, so queued signals share one address.
char queuedSignals;

// The future's shared state, which all copies of a QFuture, QPromise and
// QFutureInterface point at (the handle's only member after its vtable).
const void* sharedState(const QFutureInterfaceBase* future)
{
    static_assert(sizeof(QFutureInterfaceBase) == 2 * sizeof(void*));
    // The handle may be read here before the section orders it (a task's
    // promise read first on the pool's thread); Qt reads it the same way.
    const void* state = nullptr;
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    std::memcpy(&state, reinterpret_cast<const char*>(future) + sizeof(void*), sizeof state);
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    return state;
}

// Qt takes the future's lock in each of these calls: the tool sees each one
// as a critical section on the shared state, so results, the end and the
// last owner's clean-up are ordered after what came before them.
class FutureSection {
public:
    explicit FutureSection(const QFutureInterfaceBase* future) : m_state(sharedState(future))
    {
        if (m_state) {
            acquire(m_state);
            // Before Qt acts: a waiter may wake inside the call (a result, the end).
            release(m_state);
        }
    }
    ~FutureSection()
    {
        if (m_state) {
            acquire(m_state); // what another thread did while this call waited
            release(m_state);
        }
    }
    FutureSection(const FutureSection&) = delete;
    FutureSection& operator=(const FutureSection&) = delete;

private:
    const void* m_state;
};

// Delivery of an event to `receiver` on its thread: everything posted to it,
// and for queued calls every queued signal, came before.
bool eventDelivered(void** data)
{
    const auto* receiver = static_cast<const QObject*>(data[0]);
    const auto* event = static_cast<const QEvent*>(data[1]);
    acquire(receiver);
    // Qt built the event itself after the poster's mark; only its type is read here.
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    const bool queuedCall = event->type() == QEvent::MetaCall;
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    if (queuedCall)
        acquire(&queuedSignals);
    return false; // the event goes on to its receiver
}

[[maybe_unused]] const bool eventHookInstalled
    = QInternal::registerCallback(QInternal::EventNotifyCallback, &eventDelivered);

} // namespace

// Defines `Wrapper` as the program's own `Symbol` (a member of
// QFutureInterfaceBase taking `self` first) inside one future section.
#define QUORVEL_FUTURE_CALL(Return, Wrapper, Symbol, Parameters, Arguments)                       \
    Return Wrapper Parameters __asm__(Symbol);                                                    \
    Return Wrapper Parameters                                                                     \
    {                                                                                             \
        static const auto next = qtFunction<Return(*) Parameters>(Symbol);                      \
        FutureSection section(self);                                                             \
        return next Arguments;                                                                    \
    }

using Base = QFutureInterfaceBase;
using Continuation = std::function<void(const QFutureInterfaceBase&)>;

// The side that produces: start, results, end, failure, cancelling, continuations.
QUORVEL_FUTURE_CALL(void, reportStarted, "_ZN20QFutureInterfaceBase13reportStartedEv", (Base* self), (self))
QUORVEL_FUTURE_CALL(void, reportFinished, "_ZN20QFutureInterfaceBase14reportFinishedEv", (Base* self), (self))
QUORVEL_FUTURE_CALL(void, reportCanceled, "_ZN20QFutureInterfaceBase14reportCanceledEv", (Base* self), (self))
QUORVEL_FUTURE_CALL(void, reportResultsReady, "_ZN20QFutureInterfaceBase18reportResultsReadyEii",
                    (Base* self, int begin, int end), (self, begin, end))
QUORVEL_FUTURE_CALL(void, reportExceptionPtr,
                    "_ZN20QFutureInterfaceBase15reportExceptionENSt15__exception_ptr13exception_ptrE",
                    (Base* self, std::exception_ptr error), (self, std::move(error)))
QUORVEL_FUTURE_CALL(void, reportQException, "_ZN20QFutureInterfaceBase15reportExceptionERK10QException",
                    (Base* self, const QException& error), (self, error))
QUORVEL_FUTURE_CALL(void, cancel, "_ZN20QFutureInterfaceBase6cancelEv", (Base* self), (self))
QUORVEL_FUTURE_CALL(void, cancelWithMode, "_ZN20QFutureInterfaceBase6cancelENS_10CancelModeE",
                    (Base* self, int mode), (self, mode))
QUORVEL_FUTURE_CALL(void, setContinuation, "_ZN20QFutureInterfaceBase15setContinuationESt8functionIFvRKS_EE",
                    (Base* self, Continuation continuation), (self, std::move(continuation)))
QUORVEL_FUTURE_CALL(void, setContinuationWithData,
                    "_ZN20QFutureInterfaceBase15setContinuationESt8functionIFvRKS_EEP27QFutureInterfaceBasePrivate",
                    (Base* self, Continuation continuation, void* data), (self, std::move(continuation), data))
QUORVEL_FUTURE_CALL(void, runContinuation, "_ZNK20QFutureInterfaceBase15runContinuationEv", (const Base* self),
                    (self))
QUORVEL_FUTURE_CALL(void, cleanContinuation, "_ZN20QFutureInterfaceBase17cleanContinuationEv", (Base* self),
                    (self))

// The side that waits and reads.
QUORVEL_FUTURE_CALL(void, waitForFinished, "_ZN20QFutureInterfaceBase15waitForFinishedEv", (Base* self), (self))
QUORVEL_FUTURE_CALL(void, waitForResult, "_ZN20QFutureInterfaceBase13waitForResultEi", (Base* self, int index),
                    (self, index))
QUORVEL_FUTURE_CALL(bool, waitForNextResult, "_ZN20QFutureInterfaceBase17waitForNextResultEv", (Base* self),
                    (self))
QUORVEL_FUTURE_CALL(bool, isCanceled, "_ZNK20QFutureInterfaceBase10isCanceledEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(bool, isFinished, "_ZNK20QFutureInterfaceBase10isFinishedEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(bool, isStarted, "_ZNK20QFutureInterfaceBase9isStartedEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(bool, isRunning, "_ZNK20QFutureInterfaceBase9isRunningEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(bool, queryState, "_ZNK20QFutureInterfaceBase10queryStateENS_5StateE",
                    (const Base* self, Base::State state), (self, state))
QUORVEL_FUTURE_CALL(int, loadState, "_ZNK20QFutureInterfaceBase9loadStateEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(bool, isResultReadyAt, "_ZNK20QFutureInterfaceBase15isResultReadyAtEi",
                    (const Base* self, int index), (self, index))
QUORVEL_FUTURE_CALL(int, resultCount, "_ZNK20QFutureInterfaceBase11resultCountEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(bool, hasException, "_ZNK20QFutureInterfaceBase12hasExceptionEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(void, rethrowPossibleException, "_ZN20QFutureInterfaceBase24rethrowPossibleExceptionEv",
                    (Base* self), (self))

// Owners coming and going: the last one frees the shared state.
QUORVEL_FUTURE_CALL(bool, refT, "_ZNK20QFutureInterfaceBase4refTEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(bool, derefT, "_ZNK20QFutureInterfaceBase6derefTEv", (const Base* self), (self))
QUORVEL_FUTURE_CALL(Base&, assign, "_ZN20QFutureInterfaceBaseaSERKS_", (Base * self, const Base& other),
                    (self, (FutureSection(&other), other)))

// A copy joins the owners; the new handle holds nothing yet.
#define QUORVEL_FUTURE_COPY(Wrapper, Symbol)                                                      \
    void Wrapper(Base* self, const Base& other) __asm__(Symbol);                                  \
    void Wrapper(Base* self, const Base& other)                                                   \
    {                                                                                             \
        static const auto next = qtFunction<void (*)(Base*, const Base&)>(Symbol);              \
        FutureSection section(&other);                                                           \
        next(self, other);                                                                        \
    }
QUORVEL_FUTURE_COPY(copyConstruct1, "_ZN20QFutureInterfaceBaseC1ERKS_")
QUORVEL_FUTURE_COPY(copyConstruct2, "_ZN20QFutureInterfaceBaseC2ERKS_")

// The destructor may free the shared state: the section ends before it runs.
// Qt frees its own state there once its own count says this was the last
// owner, which the tool cannot follow; what Qt does inside is not checked.
#define QUORVEL_FUTURE_DESTRUCTOR(Wrapper, Symbol)                                                \
    void Wrapper(Base* self) __asm__(Symbol);                                                     \
    void Wrapper(Base* self)                                                                      \
    {                                                                                             \
        static const auto next = qtFunction<void (*)(Base*)>(Symbol);                           \
        if (const void* state = sharedState(self)) {                                             \
            acquire(state);                                                                       \
            release(state);                                                                       \
        }                                                                                         \
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);                                             \
        next(self);                                                                               \
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);                                               \
    }
QUORVEL_FUTURE_DESTRUCTOR(destroy1, "_ZN20QFutureInterfaceBaseD1Ev")
QUORVEL_FUTURE_DESTRUCTOR(destroy2, "_ZN20QFutureInterfaceBaseD2Ev")

// The place a call's return value goes: the first of the arguments, which Qt
// built after the poster's mark.
void* qtBuiltValue(void** arguments)
{
    if (!arguments)
        return nullptr;
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    void* value = arguments[0];
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    return value;
}

// A queued call's slot object is held by the caller until Qt has posted it
// and by the event that carries it until the call is done; whichever lets go
// last deletes it, after a count kept inside Qt. The wrapper orders that end
// after both, and what the call returns (a blocking call) before the caller reads it.
class OrderedSlot final : public QtPrivate::QSlotObjectBase {
public:
    explicit OrderedSlot(QtPrivate::QSlotObjectBase* slot) : QSlotObjectBase(&impl), m_slot(slot) {}

private:
    static void impl(int which, QSlotObjectBase* base, QObject* receiver, void** arguments, bool* result)
    {
        auto* self = static_cast<OrderedSlot*>(base);
        switch (which) {
        case Call:
            self->m_slot->call(receiver, arguments);
            release(self);
            if (void* returned = qtBuiltValue(arguments))
                release(returned);
            break;
        case Compare:
            *result = self->m_slot->compare(arguments);
            break;
        case Destroy:
            acquire(self);
            self->m_slot->destroyIfLastRef();
            delete self;
            break;
        }
    }

    QtPrivate::QSlotObjectBase* const m_slot;
};

// Queued calls and posted events: ordered before their delivery to the receiver.
bool invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, void* ret) __asm__(
    "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
bool invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, void* ret)
{
    static const auto next = qtFunction<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    auto* ordered = new OrderedSlot(slot);
    release(ordered);
    release(object);
    const bool invoked = next(object, ordered, type, ret);
    if (ret)
        acquire(ret);
    return invoked;
}

void postEvent(QObject* receiver, QEvent* event, int priority) __asm__("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
void postEvent(QObject* receiver, QEvent* event, int priority)
{
    static const auto next = qtFunction<void (*)(QObject*, QEvent*, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    release(receiver);
    next(receiver, event, priority);
}

void deleteLater(QObject* self) __asm__("_ZN7QObject11deleteLaterEv");
void deleteLater(QObject* self)
{
    static const auto next = qtFunction<void (*)(QObject*)>("_ZN7QObject11deleteLaterEv");
    release(self);
    next(self);
}

// Signals: a queued connection copies the arguments and posts them.
void activate(QObject* sender, const QMetaObject* meta, int index, void** arguments) __asm__(
    "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
void activate(QObject* sender, const QMetaObject* meta, int index, void** arguments)
{
    static const auto next
        = qtFunction<void (*)(QObject*, const QMetaObject*, int, void**)>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    release(&queuedSignals);
    next(sender, meta, index, arguments);
}

void activateByIndex(QObject* sender, int index, void** arguments) __asm__("_ZN11QMetaObject8activateEP7QObjectiPPv");
void activateByIndex(QObject* sender, int index, void** arguments)
{
    static const auto next = qtFunction<void (*)(QObject*, int, void**)>("_ZN11QMetaObject8activateEP7QObjectiPPv");
    release(&queuedSignals);
    next(sender, index, arguments);
}

void activateByOffset(QObject* sender, int offset, int index, void** arguments) __asm__(
    "_ZN11QMetaObject8activateEP7QObjectiiPPv");
void activateByOffset(QObject* sender, int offset, int index, void** arguments)
{
    static const auto next = qtFunction<void (*)(QObject*, int, int, void**)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    release(&queuedSignals);
    next(sender, offset, index, arguments);
}

// A thread's event loop ends before the thread is found finished by wait().
int threadExec(QThread* self) __asm__("_ZN7QThread4execEv");
int threadExec(QThread* self)
{
    static const auto next = qtFunction<int (*)(QThread*)>("_ZN7QThread4execEv");
    const int code = next(self);
    release(self);
    return code;
}

bool threadWait(QThread* self, QDeadlineTimer deadline) __asm__("_ZN7QThread4waitE14QDeadlineTimer");
bool threadWait(QThread* self, QDeadlineTimer deadline)
{
    static const auto next = qtFunction<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool finished = next(self, deadline);
    if (finished)
        acquire(self);
    return finished;
}

// Work handed to the thread pool as a function runs on one of its threads
// after the caller's mark on the function's own copy.
struct OrderedWork {
    std::function<void()> work;
    void operator()()
    {
        acquire(this);
        work();
    }
};

std::function<void()> orderedWork(std::function<void()> work)
{
    std::function<void()> ordered = OrderedWork{std::move(work)};
    // Kept outside the function object (it is larger than its inline room),
    // so the address stays as Qt moves the function around.
    release(ordered.target<OrderedWork>());
    return ordered;
}

void poolStart(QThreadPool* self, std::function<void()> work, int priority) __asm__(
    "_ZN11QThreadPool5startESt8functionIFvvEEi");
void poolStart(QThreadPool* self, std::function<void()> work, int priority)
{
    static const auto next
        = qtFunction<void (*)(QThreadPool*, std::function<void()>, int)>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    next(self, orderedWork(std::move(work)), priority);
}

bool poolTryStart(QThreadPool* self, std::function<void()> work) __asm__("_ZN11QThreadPool8tryStartESt8functionIFvvEE");
bool poolTryStart(QThreadPool* self, std::function<void()> work)
{
    static const auto next
        = qtFunction<bool (*)(QThreadPool*, std::function<void()>)>("_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    return next(self, orderedWork(std::move(work)));
}

// A runnable handed to the thread pool runs on one of its threads after the
// caller's mark on the runnable. Of the runnables, the one whose start on the
// pool thread is marked here is QtConcurrent's thread engine (map, filter,
// reduce), which a pool thread may run long after it was made for an earlier
// engine (a new thread would have been ordered by its creation); the others
// are ordered by their futures (see above).
void runnableStart(QThreadPool* self, QRunnable* runnable, int priority) __asm__("_ZN11QThreadPool5startEP9QRunnablei");
void runnableStart(QThreadPool* self, QRunnable* runnable, int priority)
{
    static const auto next = qtFunction<void (*)(QThreadPool*, QRunnable*, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    release(runnable);
    next(self, runnable, priority);
}

bool runnableTryStart(QThreadPool* self, QRunnable* runnable) __asm__("_ZN11QThreadPool8tryStartEP9QRunnable");
bool runnableTryStart(QThreadPool* self, QRunnable* runnable)
{
    static const auto next = qtFunction<bool (*)(QThreadPool*, QRunnable*)>("_ZN11QThreadPool8tryStartEP9QRunnable");
    release(runnable);
    return next(self, runnable);
}

void runnableStartReserved(QThreadPool* self, QRunnable* runnable) __asm__(
    "_ZN11QThreadPool21startOnReservedThreadEP9QRunnable");
void runnableStartReserved(QThreadPool* self, QRunnable* runnable)
{
    static const auto next
        = qtFunction<void (*)(QThreadPool*, QRunnable*)>("_ZN11QThreadPool21startOnReservedThreadEP9QRunnable");
    release(runnable);
    next(self, runnable);
}

// The engine is the runnable itself (its only base).
void threadEngineRun(QRunnable* self) __asm__("_ZN12QtConcurrent16ThreadEngineBase3runEv");
void threadEngineRun(QRunnable* self)
{
    static const auto next = qtFunction<void (*)(QRunnable*)>("_ZN12QtConcurrent16ThreadEngineBase3runEv");
    acquire(self);
    next(self);
}

// QProcess starts its children with clone(CLONE_VM | CLONE_VFORK): until it
// executes the program, the child runs on the parent's memory and thread
// state, so the C library calls it makes, which the tool intercepts, change
// the tool's record of the parent's thread, and the parent's later locks and
// hand-overs go unseen. Here such a child is started with fork(), which the
// tool knows how to follow; the process descriptor CLONE_PIDFD would give is
// opened afterwards. Any other clone() goes on unchanged.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    static const auto next = qtFunction<int (*)(int (*)(void*), void*, int, void*, ...)>("clone");
    va_list rest;
    va_start(rest, argument);
    auto* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    const int vforkFlags = CLONE_VM | CLONE_VFORK;
    if ((flags & vforkFlags) != vforkFlags || (flags & ~(vforkFlags | CLONE_PIDFD | CSIGNAL)) != 0)
        return next(function, stack, flags, argument, parentTid, tls, childTid);
    const pid_t pid = fork();
    if (pid == 0)
        _exit(function(argument));
    if (pid > 0 && (flags & CLONE_PIDFD)) {
        const long descriptor = syscall(SYS_pidfd_open, pid, 0);
        if (descriptor < 0) {
            std::fprintf(stderr, "ThreadSanitizerQtOrder: no process descriptor for a started child\n");
            std::abort();
        }
        *reinterpret_cast<int*>(parentTid) = static_cast<int>(descriptor);
    }
    return pid;
}

// A wait on a condition gives the mutex up inside Qt and takes it again before
// it returns. QMutex's own lock and unlock are marked in Qt's headers (our
// code); the unlock and lock inside the wait are not, so they are marked here:
// without them the waiter seems to hold the mutex all along, and the thread
// that wakes it seems to take a held mutex.
namespace {

// Whether the code at `address` is the program's (built with the tool), not
// Qt's: Qt's own locks are not marked, so its waits are left as they are.
bool calledFromProgram(void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return false;
    return std::strstr(info.dli_fname, "/libQt6") == nullptr;
}

template <typename Wait>
bool waitMarked(QMutex* mutex, bool marked, Wait wait)
{
    if (marked) {
        __tsan_mutex_pre_unlock(mutex, 0);
        __tsan_mutex_post_unlock(mutex, 0);
    }
    const bool woken = wait();
    if (marked) {
        __tsan_mutex_pre_lock(mutex, 0);
        __tsan_mutex_post_lock(mutex, 0, 0);
    }
    return woken;
}

} // namespace

bool conditionWaitUntil(QWaitCondition* self, QMutex* mutex, QDeadlineTimer deadline) __asm__(
    "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
bool conditionWaitUntil(QWaitCondition* self, QMutex* mutex, QDeadlineTimer deadline)
{
    static const auto next = qtFunction<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return waitMarked(mutex, calledFromProgram(__builtin_return_address(0)),
                      [&] { return next(self, mutex, deadline); });
}

bool conditionWaitFor(QWaitCondition* self, QMutex* mutex, unsigned long time) __asm__(
    "_ZN14QWaitCondition4waitEP6QMutexm");
bool conditionWaitFor(QWaitCondition* self, QMutex* mutex, unsigned long time)
{
    static const auto next =
        qtFunction<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    return waitMarked(mutex, calledFromProgram(__builtin_return_address(0)),
                      [&] { return next(self, mutex, time); });
}
