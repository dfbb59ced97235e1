#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace quorvel {

// A file-valued field of a record. When saving, it names the file on this
// machine to carry; a fetched record's asset names a private copy of the
// content in the runtime folder (mode 0700), which the caller reads at once.
struct CloudAsset {
    QString filePath;
    bool operator==(const CloudAsset&) const = default;
};

// One record of the shared record store: a type, a name unique among the
// account's records, and fields. Field values are property-list values (see
// CloudValueCodec) or CloudAsset.
struct CloudRecord {
    QString recordType;
    QString recordName;
    QVariantMap fields;
    // Filled in by the store on fetch: when and by which writer the copy was saved.
    Date modificationDate;
    QString lastModifiedBy;

    bool operator==(const CloudRecord&) const = default;

    // Typed reads: absent when the field is missing or holds another kind of value.
    std::optional<QString> string(const QString& field) const;
    std::optional<qint64> integer(const QString& field) const;
    std::optional<QDateTime> date(const QString& field) const;
    std::optional<CloudAsset> asset(const QString& field) const;
};

// A standing request to hear of other writers' saves of one record type.
// Deletions are never reported.
struct CloudSubscription {
    QString subscriptionID;
    QString recordType;
    bool firesOnCreation = true;
    bool firesOnUpdate = true;
    bool operator==(const CloudSubscription&) const = default;
};

// What a subscription reports: which record another writer created or updated.
struct CloudRecordNotification {
    enum class Reason { recordCreated, recordUpdated };

    QString subscriptionID;
    QString recordType;
    QString recordName;
    Reason reason = Reason::recordCreated;
    Date modificationDate;
    bool operator==(const CloudRecordNotification&) const = default;
};

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::CloudAsset)
Q_DECLARE_METATYPE(quorvel::CloudRecordNotification)
