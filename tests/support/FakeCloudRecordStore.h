#pragma once

#include "QuorvelKit/Platform/CloudRecordStore.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// The shared record store in memory, for tests of the subsystems that use it.
//
// Requests finish on the main thread after a latency the test sets (0: at
// once), or never while the store is set to hang, which is how a test shows a
// request running into its caller's time limit. Failures with any code can be
// injected. receiveRemoteSave() plays another device's save: the record is
// stored and the subscriptions on its type fire.
class FakeCloudRecordStore : public CloudRecordStore {
    Q_OBJECT
public:
    explicit FakeCloudRecordStore(QObject* parent = nullptr);
    ~FakeCloudRecordStore() override;

    bool isSignedIn() const override { return m_signedIn; }
    QString unavailableReason() const override;
    QFuture<void> saveRecord(const CloudRecord& record) override;
    QFuture<CloudRecord> fetchRecord(const QString& recordName) override;
    QFuture<void> deleteRecord(const QString& recordName) override;
    QFuture<CloudSubscription> fetchSubscription(const QString& subscriptionID) override;
    QFuture<void> saveSubscription(const CloudSubscription& subscription) override;
    QFuture<Date> catchUp(Date since) override;

    void setSignedIn(bool signedIn) { m_signedIn = signedIn; }
    void setLatencyMs(int ms) { m_latencyMs = ms; }
    void setHanging(bool hanging) { m_hanging = hanging; }
    // The next request fails with this code.
    void failNextRequest(CloudRecordError::Code code) { m_failNext = code; }
    // The next requests, in order: each fails with its code, or succeeds (absent).
    void failNextRequests(QList<std::optional<CloudRecordError::Code>> codes) { m_failQueue = std::move(codes); }
    // Every request fails with this code until cleared.
    void failEveryRequest(std::optional<CloudRecordError::Code> code) { m_failAlways = code; }
    void setClock(std::function<Date()> clock) { m_clock = std::move(clock); }

    void receiveRemoteSave(const CloudRecord& record);

    // What the store holds, by record name, and what this device asked of it.
    const QHash<QString, CloudRecord>& records() const { return m_records; }
    const QList<CloudRecord>& savedRecords() const { return m_saved; }
    const QStringList& deletedRecordNames() const { return m_deleted; }
    const QHash<QString, CloudSubscription>& subscriptions() const { return m_subscriptions; }

private:
    std::optional<CloudRecordError> injectedFailure();
    template <typename T>
    QFuture<T> finishLater(std::function<T()> work);

    bool m_signedIn = true;
    int m_latencyMs = 0;
    bool m_hanging = false;
    std::optional<CloudRecordError::Code> m_failNext;
    QList<std::optional<CloudRecordError::Code>> m_failQueue;
    std::optional<CloudRecordError::Code> m_failAlways;
    std::function<Date()> m_clock = [] { return Date::now(); };
    QHash<QString, CloudRecord> m_records;
    QList<CloudRecord> m_saved;
    QStringList m_deleted;
    QHash<QString, CloudSubscription> m_subscriptions;
    // Requests held by a hanging store; dropped (cancelled) with it.
    QList<std::shared_ptr<void>> m_held;
};

} // namespace quorvel
