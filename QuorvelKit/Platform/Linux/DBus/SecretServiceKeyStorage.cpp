#include "QuorvelKit/Platform/Linux/DBus/SecretServiceKeyStorage.h"

#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"
#include "dbus/BusDaemonProxy.h"
#include "dbus/SecretServiceProxy.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDeadlineTimer>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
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

// Runs `work` on the keychain thread, given the object that parents its jobs.
// Posted under the lock stopKeychainThread holds while it ends the thread: Qt
// wakes the thread's loop after queueing the call, and a thread ended and its
// context deleted in between would leave the call a deleted receiver and the
// wake a freed loop.
void postToKeychainThread(std::function<void(QObject*)> work)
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
    QObject* context = k.context;
    QMetaObject::invokeMethod(context, [context, work = std::move(work)] { work(context); }, Qt::QueuedConnection);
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
    postToKeychainThread([shared, makeJob = std::move(makeJob)](QObject* context) {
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

// Answers by which the bus or a name's owner says that no Secret Service
// serves there: no owner and nothing to start, a start that failed, or an
// owner that does not implement the service.
bool meansNoSecretService(const QDBusError& error)
{
    if (!error.isValid())
        return false;
    const QString name = error.name();
    static const QStringList absent{
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
        QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
    };
    return absent.contains(name) || name.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
}

// The key library stores in KWallet on KDE desktops: a KWallet daemon that is
// running or can be started is a keyring that may hold the secret.
bool kwalletOnBus(const QDBusConnection& bus, int timeoutMs)
{
    BusDaemonProxy daemon(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), bus);
    daemon.setTimeout(timeoutMs);
    const QStringList names{QStringLiteral("org.kde.kwalletd6"), QStringLiteral("org.kde.kwalletd5"),
                            QStringLiteral("org.kde.kwalletd")};
    QDBusPendingReply<QStringList> activatable = daemon.ListActivatableNames();
    activatable.waitForFinished();
    // A bus that does not answer this tells nothing: count the daemon as there.
    if (activatable.isError())
        return true;
    const QStringList startable = activatable.value();
    for (const QString& name : names) {
        if (startable.contains(name))
            return true;
        QDBusPendingReply<bool> owned = daemon.NameHasOwner(name);
        owned.waitForFinished();
        if (owned.isError() || owned.value())
            return true;
    }
    return false;
}

// Whether a job failed because no keyring is there at all, rather than one
// that is there and did not serve (locked, refused, busy). The key library
// reports both alike, so the session bus is asked: the Secret Service is
// asked for its collections (no secret, no prompt), and only an answer that
// it does not exist or cannot serve, with no KWallet daemon on the bus
// either, counts as absent. Silence or any other refusal counts as present,
// since a keyring that is there may well hold the secret.
bool keyringAbsent(int timeoutMs)
{
    // The bus the environment names now, on a connection of this call's own:
    // the call may come from any thread.
    static std::atomic<quint64> probes{0};
    const QString connectionName = QStringLiteral("quorvel-keyring-probe-%1").arg(++probes);
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QDBusConnection bus = address.isEmpty() ? QDBusConnection::sessionBus()
                                            : QDBusConnection::connectToBus(QString::fromUtf8(address), connectionName);
    const auto closeProbe = qScopeGuard([&] {
        if (!address.isEmpty())
            QDBusConnection::disconnectFromBus(connectionName);
    });
    if (!bus.isConnected())
        return true; // no session bus: nothing on it serves
    // Read on any thread: its signature is worked out once, before the first read.
    registerDBusType<QList<QDBusObjectPath>>();
    // A proxy of this probe's own: its last error is the read's.
    SecretServiceProxy service(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"), bus);
    service.setTimeout(timeoutMs);
    (void)service.collections();
    return meansNoSecretService(service.lastError()) && !kwalletOnBus(bus, timeoutMs);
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
    // Asked first: with no keyring on the bus the key library is never
    // started, and with it neither its thread nor the threads and libraries
    // of the desktop's D-Bus layer it talks through.
    if (keyringAbsent(m_timeoutMs))
        return {Status::noBackend, {}, QStringLiteral("No Secret Service runs on the session bus.")};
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
            return {Status::unavailable, {}, QStringLiteral("The Secret Service holds a damaged entry."), true};
        return {Status::found, key, {}};
    }
    case QKeychain::EntryNotFound:
        return {Status::notFound, {}, {}};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {Status::noBackend, {}, job->errorString};
    case QKeychain::OtherError:
        // How the key library reports a Secret Service missing from the bus.
        if (keyringAbsent(m_timeoutMs))
            return {Status::noBackend, {}, QStringLiteral("No Secret Service runs on the session bus.")};
        return {Status::unavailable, {}, job->errorString};
    default:
        return {Status::unavailable, {}, job->errorString};
    }
}

bool SecretServiceKeyStorage::write(const QByteArray& key)
{
    if (keyringAbsent(m_timeoutMs))
        return false;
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
    if (keyringAbsent(m_timeoutMs))
        return;
    runJob(
        [item = m_item] {
            auto* erase = new QKeychain::DeletePasswordJob(item.service);
            erase->setKey(item.key);
            return erase;
        },
        m_timeoutMs);
}

} // namespace quorvel
