#include "QuorvelKit/Platform/Linux/SecretServiceKeyStorage.h"

#include "QuorvelKit/Platform/CloudSeal.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {
namespace {

// QtKeychain hands every job to one queue object that lives on the thread that
// first used it and reports back there. Jobs started from several threads race
// on that object (a job finished and deleted on one thread is still
// disconnected from on another), so every job is made, run and deleted on one
// thread of our own, and callers wait for its outcome.
struct KeychainThread {
    QMutex mutex;
    QThread* thread = nullptr;
    QObject* context = nullptr; // lives on `thread`; parent of every job
};

KeychainThread& keychainThread()
{
    static KeychainThread instance;
    return instance;
}

// Ends the thread before the application goes; a job that never answered goes
// with its parent.
void stopKeychainThread()
{
    KeychainThread& k = keychainThread();
    QMutexLocker locker(&k.mutex);
    if (!k.thread)
        return;
    k.thread->quit();
    k.thread->wait();
    delete k.context;
    delete k.thread;
    k.context = nullptr;
    k.thread = nullptr;
}

QObject* keychainContext()
{
    KeychainThread& k = keychainThread();
    QMutexLocker locker(&k.mutex);
    if (!k.thread) {
        k.thread = new QThread;
        k.thread->setObjectName(QStringLiteral("quorvel-keychain"));
        k.context = new QObject;
        k.context->moveToThread(k.thread);
        k.thread->start();
        qAddPostRoutine(stopKeychainThread);
    }
    return k.context;
}

struct JobOutcome {
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QByteArray data;
};

// Runs the job `makeJob` makes on the keychain thread and waits at most
// `timeoutMs` for its end. Nothing on time-out; the job then deletes itself
// whenever it finishes.
std::optional<JobOutcome> runJob(std::function<QKeychain::Job*()> makeJob, int timeoutMs)
{
    struct Shared {
        QMutex mutex;
        QWaitCondition finished;
        std::optional<JobOutcome> outcome;
    };
    auto shared = std::make_shared<Shared>();
    QObject* context = keychainContext();
    QMetaObject::invokeMethod(context, [shared, context, makeJob = std::move(makeJob)] {
        QKeychain::Job* job = makeJob();
        job->setParent(context);
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, job, [shared, job] {
            JobOutcome outcome{job->error(), job->errorString(), {}};
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
                outcome.data = read->binaryData();
            {
                QMutexLocker locker(&shared->mutex);
                shared->outcome = std::move(outcome);
            }
            shared->finished.wakeAll();
            job->deleteLater();
        });
        job->start();
    });
    QMutexLocker locker(&shared->mutex);
    const QDeadlineTimer deadline(timeoutMs);
    while (!shared->outcome) {
        if (!shared->finished.wait(&shared->mutex, deadline))
            break;
    }
    return shared->outcome;
}

} // namespace

SecretServiceKeyStorage::Item SecretServiceKeyStorage::accountKeyItem()
{
    return {QStringLiteral("Quorvel cloud account"), QStringLiteral("account-key"), CloudSeal::accountKeyBytes,
            CloudSeal::accountKeyBytes};
}

SecretServiceKeyStorage::SecretServiceKeyStorage(int timeoutMs)
    : SecretServiceKeyStorage(accountKeyItem(), timeoutMs)
{
}

SecretServiceKeyStorage::SecretServiceKeyStorage(Item item, int timeoutMs)
    : m_item(std::move(item))
    , m_timeoutMs(timeoutMs)
{
}

CloudKeyStorage::ReadResult SecretServiceKeyStorage::read()
{
    const std::optional<JobOutcome> job = runJob(
        [item = m_item] {
            auto* read = new QKeychain::ReadPasswordJob(item.service);
            read->setKey(item.key);
            return read;
        },
        m_timeoutMs);
    if (!job)
        return {Status::unavailable, {}, QStringLiteral("The Secret Service did not answer in time.")};
    switch (job->error) {
    case QKeychain::NoError: {
        const QByteArray& key = job->data;
        if (key.size() < m_item.minimumBytes || key.size() > m_item.maximumBytes)
            return {Status::unavailable, {}, QStringLiteral("The Secret Service holds a damaged entry.")};
        return {Status::found, key, {}};
    }
    case QKeychain::EntryNotFound:
        return {Status::notFound, {}, {}};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {Status::noBackend, {}, job->errorString};
    default:
        return {Status::unavailable, {}, job->errorString};
    }
}

bool SecretServiceKeyStorage::write(const QByteArray& key)
{
    const std::optional<JobOutcome> job = runJob(
        [item = m_item, key] {
            auto* write = new QKeychain::WritePasswordJob(item.service);
            write->setKey(item.key);
            write->setBinaryData(key);
            return write;
        },
        m_timeoutMs);
    return job && job->error == QKeychain::NoError;
}

void SecretServiceKeyStorage::erase()
{
    runJob(
        [item = m_item] {
            auto* erase = new QKeychain::DeletePasswordJob(item.service);
            erase->setKey(item.key);
            return erase;
        },
        m_timeoutMs);
}

} // namespace quorvel
