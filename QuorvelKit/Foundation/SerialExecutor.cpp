#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>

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

void SerialExecutor::startOnce() const
{
    std::call_once(m_started, [this] {
        m_thread->start(m_priority);
        m_running.store(true);
    });
}

QObject* SerialExecutor::context() const
{
    startOnce();
    return m_context;
}

SerialExecutor::~SerialExecutor()
{
    if (!m_running.load()) {
        // Never used: nothing was queued and no thread runs.
        delete m_context;
        delete m_thread;
        return;
    }
    // Delete the context on its own thread after the queued work, then stop the loop.
    QObject* context = m_context;
    QThread* thread = m_thread;
    auto contextGone = std::make_shared<std::atomic_bool>(false);
    QMetaObject::invokeMethod(context, [context, thread, contextGone] {
        delete context;
        contextGone->store(true);
        thread->quit();
    }, Qt::QueuedConnection);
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
    startOnce();
    QMetaObject::invokeMethod(m_context, std::move(work), Qt::QueuedConnection);
}

} // namespace quorvel
