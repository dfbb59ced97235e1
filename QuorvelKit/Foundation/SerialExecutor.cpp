#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QMetaObject>

namespace quorvel {

SerialExecutor::SerialExecutor(const QString& label, QThread::Priority priority) : m_label(label)
{
    m_thread = new QThread;
    m_thread->setObjectName(label);
    m_context = new QObject;
    m_context->setObjectName(label);
    m_context->moveToThread(m_thread);
    m_thread->start(priority);
}

SerialExecutor::~SerialExecutor()
{
    // Delete the context on its own thread after the queued work, then stop the loop.
    QObject* context = m_context;
    QThread* thread = m_thread;
    QMetaObject::invokeMethod(context, [context, thread] {
        delete context;
        thread->quit();
    }, Qt::QueuedConnection);
    thread->wait();
    delete thread;
}

void SerialExecutor::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_context, std::move(work), Qt::QueuedConnection);
}

} // namespace quorvel
