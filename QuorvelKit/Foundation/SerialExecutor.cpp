#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTimer>

#include <atomic>
#include <memory>

#include <pthread.h>

namespace quorvel {
namespace {

// Names itself before its event loop runs, over the name Qt derives from the
// object name (which Linux would cut to "com.quorvel.xxx").
class SerialExecutorThread final : public QThread {
public:
    explicit SerialExecutorThread(QByteArray name) : m_name(std::move(name)) {}

protected:
    void run() override
    {
        pthread_setname_np(pthread_self(), m_name.constData());
        exec();
    }

private:
    const QByteArray m_name;
};

QByteArray serialExecutorCut(QByteArray name)
{
    if (name.size() <= SerialExecutor::maxThreadNameBytes)
        return name;
    // Never cut inside a UTF-8 sequence.
    qsizetype end = SerialExecutor::maxThreadNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.left(end);
}

} // namespace

SerialExecutor::SerialExecutor(const QString& label, QThread::Priority priority)
    : SerialExecutor(label, threadNameFor(label).constData(), priority)
{
}

SerialExecutor::SerialExecutor(const QString& label, const char* threadName, QThread::Priority priority)
    : m_label(label), m_threadName(serialExecutorCut(QByteArray(threadName))), m_priority(priority)
{
    m_thread = new SerialExecutorThread(m_threadName);
    m_thread->setObjectName(label);
    m_context = new QObject;
    m_context->setObjectName(label);
    m_context->moveToThread(m_thread);
}

void SerialExecutor::runThreadLocked() const
{
    // A thread told to end is let finish before it starts again: its loop
    // ends after the handler that told it, and work posted meanwhile waits
    // in the queue for the next loop.
    if (m_ending) {
        m_thread->wait();
        m_ending = false;
    }
    if (!m_thread->isRunning()) {
        m_thread->start(m_priority);
    }
}

void SerialExecutor::endThreadWhenIdle(int idleMs)
{
    const std::lock_guard lock(m_lock);
    m_idleMs = idleMs;
    m_keepsThread = m_contextAsked;
}

QObject* SerialExecutor::context() const
{
    const std::lock_guard lock(m_lock);
    m_contextAsked = true;
    m_keepsThread = true;
    runThreadLocked();
    return m_context;
}

void SerialExecutor::workDone()
{
    int idleMs = 0;
    quint64 generation = 0;
    {
        const std::lock_guard lock(m_lock);
        if (--m_pending > 0 || m_keepsThread)
            return;
        idleMs = m_idleMs;
        generation = ++m_idleSince;
    }
    // A timer of its own each time: an object kept on the thread would hold
    // state of the first system thread (Qt's per-thread binding status) into
    // the next one.
    QTimer::singleShot(idleMs, m_context, [this, generation] { endThreadIfIdle(generation); });
}

void SerialExecutor::endThreadIfIdle(quint64 generation)
{
    const std::lock_guard lock(m_lock);
    // Only the wait armed by the newest work ends the thread.
    if (generation != m_idleSince || m_pending > 0 || m_keepsThread || m_ending)
        return;
    m_ending = true;
    m_thread->quit();
}

SerialExecutor::~SerialExecutor()
{
    QObject* context = m_context;
    QThread* thread = m_thread;
    auto contextGone = std::make_shared<std::atomic_bool>(false);
    {
        // No idle end from here on; one under way is let finish.
        const std::lock_guard lock(m_lock);
        m_keepsThread = true;
        if (m_ending) {
            m_thread->wait();
            m_ending = false;
        }
        if (!m_thread->isRunning()) {
            // Never used, or its thread ended idle: nothing is queued and no thread runs.
            delete m_context;
            delete m_thread;
            return;
        }
        // Delete the context on its own thread after the queued work, then stop
        // the loop. Posted under the lock, which the thread takes before it
        // stops: Qt wakes the thread's loop after queueing the call, and a
        // thread that handled the call and ended first would have freed the
        // loop that wake goes to.
        QMetaObject::invokeMethod(context, [this, context, thread, contextGone] {
            delete context;
            contextGone->store(true);
            const std::lock_guard postDone(m_lock);
            thread->quit();
        }, Qt::QueuedConnection);
    }
    // Once the application object has gone (the end of main, while the global
    // thread pool finishes a task that held the last owner), Qt delivers no
    // more events, this one included: the loop is then stopped from here.
    constexpr int applicationCheckMs = 100;
    while (!thread->wait(QDeadlineTimer(applicationCheckMs))) {
        if (!QCoreApplication::instance()) {
            thread->quit();
            thread->wait();
            break;
        }
    }
    if (!contextGone->load())
        delete context;
    delete thread;
}

QByteArray SerialExecutor::threadNameFor(const QString& label)
{
    static const QString commonStart = QStringLiteral("com.quorvel.");
    const QString rest = label.startsWith(commonStart) && label.size() > commonStart.size()
        ? label.mid(commonStart.size())
        : label;
    return serialExecutorCut(rest.toUtf8());
}

void SerialExecutor::post(std::function<void()> work)
{
    // Posted under the lock: an idle thread is let go under it too, so it
    // never ends between the queueing of this work and the wake of its loop.
    const std::lock_guard lock(m_lock);
    ++m_pending;
    runThreadLocked();
    QMetaObject::invokeMethod(m_context, [this, work = std::move(work)] {
        work();
        workDone();
    }, Qt::QueuedConnection);
}

} // namespace quorvel
