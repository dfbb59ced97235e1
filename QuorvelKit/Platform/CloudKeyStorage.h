#pragma once

#include <QByteArray>
#include <QString>

namespace quorvel {

// Where this machine keeps the cloud account key. The key never goes into a
// log or the settings file, and into the sync folder only sealed inside a join
// offer, under a key derived from a one-time pairing code (JoinOfferKey).
class CloudKeyStorage {
public:
    enum class Status {
        found,
        notFound,    // the storage works and holds no key
        noBackend,   // this kind of storage does not exist on this machine
        unavailable, // it exists but did not answer (locked, refused, timed out, damaged)
    };
    struct ReadResult {
        Status status = Status::notFound;
        QByteArray key;
        QString reason; // for logs and the settings screen; never holds the key
        bool damaged = false; // unavailable because what is stored is not a key
    };

    virtual ~CloudKeyStorage() = default;
    virtual ReadResult read() = 0;
    virtual bool write(const QByteArray& key) = 0;
    virtual void erase() = 0;
    // A cheap token that changes when another program stores a key, so a running
    // program can pick up a key that the other program joined with. Empty when
    // the storage cannot tell.
    virtual QString changeToken() const = 0;
};

} // namespace quorvel
