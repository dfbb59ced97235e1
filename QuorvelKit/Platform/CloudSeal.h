#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel {

// Sealing of everything the cloud layer puts into the sync folder, under the
// account key that all of the user's machines share.
//
// From the 32-byte account key, HKDF-SHA256 (salt "quorvel-cloud-v1") derives one
// subkey per kind of file, so a key-value file can never be passed off as a
// record or an asset. Each file is sealed with ChaCha20-Poly1305 under a fresh
// random 96-bit nonce; the caller's associated data (key or name, writer,
// sequence, time) is authenticated with it. A copy of a seal holds only the
// derived subkeys, never the account key itself.
//
// The key goes into the sync folder in one form only: inside a join offer,
// sealed under a key derived from a one-time pairing code (JoinOfferKey).
class CloudSeal {
public:
    static constexpr int accountKeyBytes = 32;
    static constexpr int nonceBytes = 12;
    static constexpr int tagBytes = 16;

    enum class Domain { keyValue, record, asset, joinMarker };

    // Throws Error when the key is not 32 bytes long.
    explicit CloudSeal(const QByteArray& accountKey);

    struct Box {
        QByteArray nonce;
        QByteArray ciphertext; // followed by the 16-byte tag
    };

    Box seal(Domain domain, const QByteArray& plaintext, const QByteArray& associatedData) const;
    // Absent when the box was sealed under another key, for other associated
    // data, or was changed in any way.
    std::optional<QByteArray> open(Domain domain, const QByteArray& nonce, const QByteArray& ciphertext,
                                   const QByteArray& associatedData) const;

    // A short, non-secret name of the account key (16 hex digits), the same on
    // every machine that holds the key; safe to show and to store.
    QString fingerprint() const { return m_fingerprint; }

    static QByteArray randomBytes(int count);

private:
    const QByteArray& subkey(Domain domain) const;

    QByteArray m_keyValueKey;
    QByteArray m_recordKey;
    QByteArray m_assetKey;
    QByteArray m_joinMarkerKey;
    QString m_fingerprint;
};

} // namespace quorvel
