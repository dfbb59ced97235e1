#pragma once

#include "QuorvelKit/Platform/SyncFolderTrouble.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace quorvel {

// The key-value store the user's machines share: a small dictionary of
// property-list values (see CloudValueCodec for what a value may be) that every
// machine of the account reads and writes, last writer wins per key.
//
// Lives on the main thread. Reads come from memory and never block; writes are
// taken at once and stored in the background; synchronize() flushes them and
// looks for other machines' changes. Changes made by other writers arrive as
// externalChange with the keys whose values changed; this store's own writes
// never raise it.
class CloudKeyValueStore : public QObject {
    Q_OBJECT
public:
    enum class ChangeReason {
        serverChange,  // another machine or program changed the keys
        accountChange, // the account key changed; any key may read differently
    };
    Q_ENUM(ChangeReason)

    using QObject::QObject;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static CloudKeyValueStore& shared();

    // The value under the key; an invalid QVariant when absent.
    virtual QVariant object(const QString& key) const = 0;
    // Every key with its value, read as one snapshot.
    virtual QVariantMap dictionaryRepresentation() const = 0;
    // Stores the value; an invalid QVariant removes the key. False when the
    // value was refused: not a property-list value, larger than the cap, or the
    // store is not signed in. The outcome of the disk write shows in synchronize().
    virtual bool set(const QString& key, const QVariant& value) = 0;
    virtual bool remove(const QString& key) = 0;
    // Flushes pending writes and reads other writers' changes now. False when a
    // write failed since the last call, or the folder could not be read in time.
    virtual bool synchronize() = 0;

    // Whether the store can share values: the sync folder and the account key
    // are usable. Without that it holds nothing and refuses writes.
    virtual bool isSignedIn() const = 0;
    // Why it is not signed in (localized); empty while signed in.
    virtual QString unavailableReason() const = 0;
    // What the store met in the folder at its last look or write that keeps
    // it from sharing (all, or one file's content); none while nothing does.
    // A store without a folder meets none.
    virtual std::optional<SyncFolderTrouble> folderTrouble() const { return std::nullopt; }

    // Typed reads: absent when the key is missing or holds another kind of value.
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;
    std::optional<QVariantList> array(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<double> number(const QString& key) const;  // integers and floats
    std::optional<bool> boolean(const QString& key) const;

signals:
    void externalChange(quorvel::CloudKeyValueStore::ChangeReason reason, const QStringList& changedKeys);
    // folderTrouble() or isSignedIn() reads differently.
    void folderTroubleChanged();
};

} // namespace quorvel
