#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/CloudRecord.h"
#include "QuorvelKit/Platform/CloudRecordError.h"
#include "QuorvelKit/Platform/SyncFolderTrouble.h"

#include <QFuture>
#include <QPromise>
#include <QObject>

namespace quorvel {

// The account's private record store, shared by the user's machines.
//
// Lives on the main thread. Every request is asynchronous: the future finishes
// with the result, or with a CloudRecordError; callers race it against their own
// time limits. Subscriptions report, through recordChanged on the main thread,
// every record of their type that another writer creates or updates; nothing
// wakes a program that is not running, so a program catches up at start with
// catchUp().
class CloudRecordStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static CloudRecordStore& shared();

    virtual bool isSignedIn() const = 0;
    virtual QString unavailableReason() const = 0;
    // What the store met in the folder at its last look or save that keeps
    // it from sharing (all, or one record); none while nothing does. A store
    // without a folder meets none.
    virtual std::optional<SyncFolderTrouble> folderTrouble() const { return std::nullopt; }

    // Saves the whole record (every field), replacing this writer's earlier copy.
    virtual QFuture<void> saveRecord(const CloudRecord& record) = 0;
    // The newest copy of the record with that name; unknownItem when there is none.
    virtual QFuture<CloudRecord> fetchRecord(const QString& recordName) = 0;
    // Deletes every writer's copy of the record; unknownItem when there was none.
    virtual QFuture<void> deleteRecord(const QString& recordName) = 0;

    // unknownItem until the subscription was saved in this program.
    virtual QFuture<CloudSubscription> fetchSubscription(const QString& subscriptionID) = 0;
    virtual QFuture<void> saveSubscription(const CloudSubscription& subscription) = 0;
    // Reports every record of a subscribed type that another writer saved after
    // `since`; the future gives the newest save time reported (or `since`). The
    // reports and the result come on the main thread: await it with the event
    // loop running, never by blocking the main thread.
    virtual QFuture<Date> catchUp(Date since) = 0;

signals:
    void recordChanged(const quorvel::CloudRecordNotification& notification);
    // folderTrouble() or isSignedIn() reads differently.
    void folderTroubleChanged();

protected:
    template <typename T>
    static QFuture<T> failedFuture(const CloudRecordError& error)
    {
        QPromise<T> promise;
        promise.start();
        promise.setException(std::make_exception_ptr(error));
        promise.finish();
        return promise.future();
    }
};

} // namespace quorvel
