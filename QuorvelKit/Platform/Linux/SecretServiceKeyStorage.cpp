#include "QuorvelKit/Platform/Linux/SecretServiceKeyStorage.h"

#include "QuorvelKit/Platform/CloudSeal.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace quorvel {
namespace {

// Runs one job to its end or to the deadline. Returns false on time-out; the
// job then deletes itself whenever it finishes.
bool runJob(QKeychain::Job* job, int timeoutMs)
{
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    }
    return finished;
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
    auto* job = new QKeychain::ReadPasswordJob(m_item.service);
    job->setInsecureFallback(false);
    job->setKey(m_item.key);
    if (!runJob(job, m_timeoutMs))
        return {Status::unavailable, {}, QStringLiteral("The Secret Service did not answer in time.")};
    std::unique_ptr<QKeychain::ReadPasswordJob> owner(job);
    switch (job->error()) {
    case QKeychain::NoError: {
        const QByteArray key = job->binaryData();
        if (key.size() < m_item.minimumBytes || key.size() > m_item.maximumBytes)
            return {Status::unavailable, {}, QStringLiteral("The Secret Service holds a damaged entry.")};
        return {Status::found, key, {}};
    }
    case QKeychain::EntryNotFound:
        return {Status::notFound, {}, {}};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {Status::noBackend, {}, job->errorString()};
    default:
        return {Status::unavailable, {}, job->errorString()};
    }
}

bool SecretServiceKeyStorage::write(const QByteArray& key)
{
    auto* job = new QKeychain::WritePasswordJob(m_item.service);
    job->setInsecureFallback(false);
    job->setKey(m_item.key);
    job->setBinaryData(key);
    if (!runJob(job, m_timeoutMs))
        return false;
    std::unique_ptr<QKeychain::WritePasswordJob> owner(job);
    return job->error() == QKeychain::NoError;
}

void SecretServiceKeyStorage::erase()
{
    auto* job = new QKeychain::DeletePasswordJob(m_item.service);
    job->setInsecureFallback(false);
    job->setKey(m_item.key);
    if (runJob(job, m_timeoutMs))
        delete job;
}

} // namespace quorvel
