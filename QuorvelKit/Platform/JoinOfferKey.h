#pragma once

#include "QuorvelKit/Platform/JoinOffer.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel {

// The key a pairing code seals its join offer under, and the offer's file.
//
// The key is scrypt (memory-hard, so guessing codes against a copied offer
// costs memory as well as time) of the code as written, with a random salt
// per offer: N = 2^15, r = 8, p = 1, 32 MiB and about a tenth of a second on
// a laptop. PairingCode says what guessing this stands.
//
// The file is one compact JSON object whose clear members say what it is,
// whose it is, whether it still holds a key and when it was written and
// expires; every one of them is bound into the seal as associated data:
//
//   {"fmt":1,"kind":"joinOffer","offer":O,"writer":W,"state":"open"|"used",
//    "writtenAt":T,"expiresAt":T,"kdf":"scrypt","n":32768,"r":8,"p":1,
//    "salt":..,"nonce":..,"box":..}
//
// The box (ChaCha20-Poly1305) holds the 32-byte account key of an open offer
// and nothing for a used one. Only these scrypt parameters are read: a file
// planted with others never makes this computer spend more memory or time.
class JoinOfferKey {
public:
    static constexpr quint64 costN = quint64(1) << 15;
    static constexpr quint32 blockSize = 8;
    static constexpr quint32 parallelism = 1;
    static constexpr int saltBytes = 16;
    static constexpr qint64 maxFileBytes = 4096;

    // What anyone can read of an offer file, checked only against the seal by open().
    struct Clear {
        QString offerID;
        QString writer;
        JoinOffer::State state = JoinOffer::State::open;
        Date writtenAt;
        Date expiresAt;
        QByteArray salt;
    };
    // Absent unless the bytes are an offer file as this program writes them.
    static std::optional<Clear> readClear(const QByteArray& fileBytes);

    // The key of `code` (as written) for a new offer: a new salt. Throws Error
    // when the system cannot supply randomness or the memory.
    static JoinOfferKey make(const QString& code);
    // The key of `code` for the offer whose salt is `salt`. Throws Error as make().
    static JoinOfferKey derive(const QString& code, const QByteArray& salt);

    JoinOfferKey(JoinOfferKey&&) = default;
    JoinOfferKey& operator=(JoinOfferKey&&) = default;
    JoinOfferKey(const JoinOfferKey&) = delete;
    JoinOfferKey& operator=(const JoinOfferKey&) = delete;
    ~JoinOfferKey();

    const QByteArray& salt() const { return m_salt; }

    // The offer's file. Throws Error when sealing fails.
    QByteArray seal(const JoinOffer& offer) const;
    // The offer in `fileBytes`; absent unless it is an offer file sealed under
    // this key (this code and this salt), unchanged.
    std::optional<JoinOffer> open(const QByteArray& fileBytes) const;

private:
    JoinOfferKey(QByteArray salt, QByteArray key);

    QByteArray m_salt;
    QByteArray m_key;
};

} // namespace quorvel
