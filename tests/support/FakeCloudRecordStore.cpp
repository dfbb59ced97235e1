/*
 * Answers a request in two steps. The request method takes its injected outcome from
 * injectedFailure() while its caller waits, then gives finishLater() a closure that throws that
 * failure or works on the hashes in memory. finishLater() runs the closure at once, after the
 * latency, or not at all while hanging, and passes what it throws on through the future.
 * saveRecord() emits nothing; recordChanged comes from receiveRemoteSave() and catchUp(), which
 * match records against the saved subscriptions.
 */
#include "tests/support/FakeCloudRecordStore.h"

#include <QPromise>
#include <QTimer>

namespace quorvel {

using Code = CloudRecordError::Code;

FakeCloudRecordStore::FakeCloudRecordStore(QObject* parent)
    : CloudRecordStore(parent)
{
}

FakeCloudRecordStore::~FakeCloudRecordStore() = default;

QString FakeCloudRecordStore::unavailableReason() const
{
    return m_signedIn ? QString() : QStringLiteral("signed out");
}

// Looks at the sources in a fixed order: signed out, queue, next, always. The first that applies
// decides, and a signed-out request uses up no queued entry. With a queue of {absent, X} and
// m_failAlways set to Y, three requests give success, X, Y.
std::optional<CloudRecordError> FakeCloudRecordStore::injectedFailure()
{
    if (!m_signedIn)
        return CloudRecordError(Code::notAuthenticated, unavailableReason());
    if (!m_failQueue.isEmpty()) {
        // Tests whether the entry holds a code, not the code's value. An absent entry returns here
        // too, so it shields its request from m_failNext and m_failAlways.
        if (const auto code = m_failQueue.takeFirst())
            return CloudRecordError(*code, QStringLiteral("injected failure %1").arg(static_cast<int>(*code)));
        return std::nullopt;
    }
    if (m_failNext) {
        // Reading the code also empties m_failNext, so it hits one request.
        const Code code = *std::exchange(m_failNext, std::nullopt);
        return CloudRecordError(code, QStringLiteral("injected failure %1").arg(static_cast<int>(code)));
    }
    if (m_failAlways)
        return CloudRecordError(*m_failAlways, QStringLiteral("injected failure %1").arg(static_cast<int>(*m_failAlways)));
    return std::nullopt;
}

template <typename T>
QFuture<T> FakeCloudRecordStore::finishLater(std::function<T()> work)
{
    // Shared because a QPromise can't be copied, while the closure given to the timer and the list
    // of held requests both need a hold on it.
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    if (m_hanging) {
        // The work is dropped unrun, so a held save changes no record. Turning hanging off later
        // does not finish requests already held.
        m_held.append(promise);
        return future;
    }
    auto finish = [promise, work = std::move(work)] {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
            } else {
                promise->addResult(work());
            }
        } catch (...) {
            // Carries the closure's error to the future; uncaught, it would leave this function
            // and the promise would stay unfinished.
            promise->setException(std::current_exception());
        }
        promise->finish();
    };
    // Without latency the future is already finished when the caller gets it, and signals from
    // catchUp() have already gone out. With latency, `this` as the timer's context cancels the
    // call if the store is destroyed first, which matters because the closures use the store.
    if (m_latencyMs <= 0)
        finish();
    else
        QTimer::singleShot(m_latencyMs, this, finish);
    return future;
}

QFuture<void> FakeCloudRecordStore::saveRecord(const CloudRecord& record)
{
    // Taken now, not in the closure, so queued failures follow the order of the requests and a
    // later setSignedIn() leaves this one alone.
    auto failure = injectedFailure();
    return finishLater<void>([this, record, failure] {
        if (failure)
            throw *failure;
        CloudRecord stored = record;
        // The clock is read when the work runs, after any latency, and replaces the date the
        // caller passed.
        stored.modificationDate = m_clock();
        m_records.insert(record.recordName, stored);
        m_saved.append(stored);
    });
}

QFuture<CloudRecord> FakeCloudRecordStore::fetchRecord(const QString& recordName)
{
    auto failure = injectedFailure();
    return finishLater<CloudRecord>([this, recordName, failure] {
        if (failure)
            throw *failure;
        const auto it = m_records.constFind(recordName);
        if (it == m_records.cend())
            throw CloudRecordError(Code::unknownItem, QStringLiteral("no record %1").arg(recordName));
        return *it;
    });
}

QFuture<void> FakeCloudRecordStore::deleteRecord(const QString& recordName)
{
    auto failure = injectedFailure();
    return finishLater<void>([this, recordName, failure] {
        if (failure)
            throw *failure;
        // Deleting an absent name fails and stays out of m_deleted.
        if (m_records.remove(recordName) == 0)
            throw CloudRecordError(Code::unknownItem, QStringLiteral("no record %1").arg(recordName));
        m_deleted.append(recordName);
    });
}

QFuture<CloudSubscription> FakeCloudRecordStore::fetchSubscription(const QString& subscriptionID)
{
    auto failure = injectedFailure();
    return finishLater<CloudSubscription>([this, subscriptionID, failure] {
        if (failure)
            throw *failure;
        const auto it = m_subscriptions.constFind(subscriptionID);
        if (it == m_subscriptions.cend())
            throw CloudRecordError(Code::unknownItem, QStringLiteral("no subscription %1").arg(subscriptionID));
        return *it;
    });
}

QFuture<void> FakeCloudRecordStore::saveSubscription(const CloudSubscription& subscription)
{
    auto failure = injectedFailure();
    return finishLater<void>([this, subscription, failure] {
        if (failure)
            throw *failure;
        m_subscriptions.insert(subscription.subscriptionID, subscription);
    });
}

QFuture<Date> FakeCloudRecordStore::catchUp(Date since)
{
    auto failure = injectedFailure();
    return finishLater<Date>([this, since, failure] {
        if (failure)
            throw *failure;
        Date newest = since;
        for (const CloudRecord& record : std::as_const(m_records)) {
            // Strictly newer, so passing the returned date back in does not repeat a record.
            // Records with no lastModifiedBy, such as a local save that left it empty, are
            // skipped: with since 10, records at 10 and 12 and an unattributed one at 15, only 12
            // is considered and returned.
            if (!(record.modificationDate > since) || record.lastModifiedBy.isEmpty())
                continue;
            for (const CloudSubscription& s : std::as_const(m_subscriptions)) {
                if (s.recordType == record.recordType && s.firesOnCreation)
                    emit recordChanged({s.subscriptionID, record.recordType, record.recordName,
                                        CloudRecordNotification::Reason::recordCreated, record.modificationDate});
            }
            // Advances even when no subscription matched the record.
            newest = std::max(newest, record.modificationDate);
        }
        return newest;
    });
}

void FakeCloudRecordStore::receiveRemoteSave(const CloudRecord& record)
{
    // Must be asked before the insert below, after which the name is always present.
    const bool created = !m_records.contains(record.recordName);
    CloudRecord stored = record;
    // catchUp() passes over records without a modifier, so a remote one needs a name here.
    if (stored.lastModifiedBy.isEmpty())
        stored.lastModifiedBy = QStringLiteral("remote");
    if (stored.modificationDate == Date())
        stored.modificationDate = m_clock();
    m_records.insert(record.recordName, stored);
    for (const CloudSubscription& s : std::as_const(m_subscriptions)) {
        if (s.recordType != record.recordType || !(created ? s.firesOnCreation : s.firesOnUpdate))
            continue;
        emit recordChanged({s.subscriptionID, record.recordType, record.recordName,
                            created ? CloudRecordNotification::Reason::recordCreated
                                    : CloudRecordNotification::Reason::recordUpdated,
                            stored.modificationDate});
    }
}

} // namespace quorvel
