#pragma once

#include "QuorvelKit/Platform/CloudRecordStore.h"

namespace quorvel {

// The record store of a program that must not use shared records (the widget
// program): never signed in, every request fails with notAuthenticated, and
// nothing is ever reported.
class NullCloudRecordStore : public CloudRecordStore {
    Q_OBJECT
public:
    using CloudRecordStore::CloudRecordStore;

    bool isSignedIn() const override { return false; }
    QString unavailableReason() const override;
    QFuture<void> saveRecord(const CloudRecord& record) override;
    QFuture<CloudRecord> fetchRecord(const QString& recordName) override;
    QFuture<void> deleteRecord(const QString& recordName) override;
    QFuture<CloudSubscription> fetchSubscription(const QString& subscriptionID) override;
    QFuture<void> saveSubscription(const CloudSubscription& subscription) override;
    QFuture<Date> catchUp(Date since) override;

private:
    CloudRecordError error() const;
};

} // namespace quorvel
