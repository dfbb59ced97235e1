#pragma once

#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/JoinOffers.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class CloudKeyStorage;

// The user's cloud account on this machine: the 32-byte account key that every
// one of the user's machines shares and that seals every file of the sync
// folder. The first machine makes the key; the others join through a one-time
// pairing code, which opens a join offer of the key in the sync folder
// (AccountPairing). The key itself is never shown, printed or logged.
// "Removing a device" is making a new key here and joining the remaining
// machines to it.
//
// Lives on the main thread. Both programs of a machine share the key through the
// same storage; a lock file keeps them from making two different keys at once.
class CloudAccount : public QObject {
    Q_OBJECT
public:
    // Loads the key; when the storage holds none and `createWhenMissing` is set,
    // makes and stores a new one (this is the account's first machine).
    CloudAccount(CloudKeyStorage& storage, QString lockFilePath, bool createWhenMissing = true,
                 QObject* parent = nullptr);
    ~CloudAccount() override;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static CloudAccount& shared();

    bool hasKey() const { return m_seal.has_value(); }
    const std::optional<CloudSeal>& seal() const { return m_seal; }
    // Why there is no key (localized); empty while there is one.
    QString unavailableReason() const { return m_unavailableReason; }
    QString fingerprint() const;

    // What writes a join offer of the key held now (JoinOffers::make), to run
    // on any thread: it holds its own copy of the key. Empty without key.
    std::function<std::optional<JoinOffers::Made>(Date now)> joinOfferMaker(const JoinOffers& offers) const;
    // Replaces the key by a new one. Throws Error when it cannot be stored.
    void createNewKey();
    // Takes the key of an open join offer. Throws Error when the offer holds
    // no key or the key cannot be stored; the old key stays then.
    void join(const JoinOffer& offer);
    // Picks up a key that the other program stored meanwhile; true when the key changed.
    bool reloadIfChanged();

signals:
    // The key was replaced: files sealed under the old key no longer open.
    void keyChanged();

private:
    void adopt(const QByteArray& key);
    void store(const QByteArray& key);

    CloudKeyStorage& m_storage;
    QString m_lockFilePath;
    QByteArray m_key;
    std::optional<CloudSeal> m_seal;
    QString m_unavailableReason;
    QString m_changeToken;
};

} // namespace quorvel
