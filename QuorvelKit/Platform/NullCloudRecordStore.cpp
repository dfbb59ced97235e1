/*
 * Each request ignores its argument and answers through failedFuture with the value error()
 * builds, so callers meet the same code and the same text whichever request they make.
 */
#include "QuorvelKit/Platform/NullCloudRecordStore.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

QString NullCloudRecordStore::unavailableReason() const
{
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools; the lookup is left to
    // kit::tr on each call.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Shared records are not used by this program."));
}

CloudRecordError NullCloudRecordStore::error() const
{
    return CloudRecordError(CloudRecordError::Code::notAuthenticated, unavailableReason());
}

QFuture<void> NullCloudRecordStore::saveRecord(const CloudRecord&)
{
    return failedFuture<void>(error());
}

QFuture<CloudRecord> NullCloudRecordStore::fetchRecord(const QString&)
{
    return failedFuture<CloudRecord>(error());
}

QFuture<void> NullCloudRecordStore::deleteRecord(const QString&)
{
    return failedFuture<void>(error());
}

QFuture<CloudSubscription> NullCloudRecordStore::fetchSubscription(const QString&)
{
    return failedFuture<CloudSubscription>(error());
}

QFuture<void> NullCloudRecordStore::saveSubscription(const CloudSubscription&)
{
    return failedFuture<void>(error());
}

QFuture<Date> NullCloudRecordStore::catchUp(Date)
{
    // Fails like the others instead of handing back the date it was given, so a caller can't take
    // this for a successful catch-up.
    return failedFuture<Date>(error());
}

} // namespace quorvel
