#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/JoinOffer.h"
#include "QuorvelKit/Platform/JoinOfferKey.h"
#include "QuorvelKit/Platform/SyncFolder.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quorvel {

// The join offers and joined markers of the sync folder's pairing folder, as
// one writer (this program on this computer) sees them:
//
//   pairing/<offer id>~<writer>.qoffer   an offer (JoinOfferKey has its form)
//   pairing/<offer id>~<writer>.qjoined  the writer joined through the offer:
//                                        a SealedFile sealed with the account key
//
// The computer that shows a code writes the offer; the computer that enters
// it opens the offer, writes its joined marker (it holds the account key then,
// and only the account's computers can make such a marker) and takes the key.
// The first sees the marker and turns its offer into a used one. Each writes
// only its own files and removes only its own: offers once expired, joined
// markers once the offer they answer has surely expired.
//
// Everything goes through descriptors that never follow a link (SyncFolder).
// Safe to use from any thread; each call reads the folder afresh.
class JoinOffers {
public:
    static const QString offerExtension;  // ".qoffer"
    static const QString joinedExtension; // ".qjoined"
    // Offers opened in one look-up, newest first: each costs one scrypt.
    static constexpr int mostOffersTried = 32;

    JoinOffers(SyncFolder folder, QString writer);

    const SyncFolder& folder() const { return m_folder; }
    const QString& writer() const { return m_writer; }

    // Makes the sync folder and its pairing folder when missing (SyncFolder::prepare);
    // false when they cannot be used. Pairing needs them; the stores do not
    // need the pairing folder.
    bool prepare() const;

    // --- The computer that shows a code ---

    // A code and the offer it opens, as written by make().
    struct Made {
        QString code; // never logged
        JoinOffer offer;
        std::shared_ptr<const JoinOfferKey> key;
    };
    // Writes an open offer of `accountKey` under a new code, working for
    // JoinOffer::lifetimeSeconds from `now`. Absent when the folder cannot be
    // written. Throws Error when the system cannot supply randomness or memory.
    std::optional<Made> make(const QByteArray& accountKey, Date now) const;
    // Whether a computer other than this writer has left a joined marker for
    // the offer that opens under `seal` (the account's key).
    bool isJoined(const QString& offerID, const CloudSeal& seal) const;
    // Turns the offer into a used one that holds no key, so that its code,
    // entered again, is told it was used. False when it cannot be written.
    bool retire(const Made& made) const;
    // Removes the offer; true when it is gone.
    bool withdraw(const QString& offerID) const;
    // Removes what this writer left and no longer needs: its offers past
    // their expiry, its open offers a computer joined through (`seal`: the
    // account key held now, when there is one; their code is not known here,
    // so they cannot be retired), and its joined markers older than an offer's
    // lifetime.
    void sweep(const std::optional<CloudSeal>& seal, Date now) const;

    // --- The computer that enters a code ---

    struct Found {
        enum class Outcome {
            none,    // no offer in the folder opens with the code
            used,    // a computer has joined through it already
            expired, // by the offer's own times
            open,    // it works: `offer` holds the key
        };
        Outcome outcome = Outcome::none;
        std::optional<JoinOffer> offer;
    };
    // The offer that `code` (as written, PairingCode::normalized) opens, at `now`.
    Found find(const QString& code, Date now) const;
    // Marks the offer as used by this writer: a joined marker sealed with the
    // offer's account key. False when it cannot be written.
    bool markJoined(const JoinOffer& offer, Date now) const;

    // The names in the pairing folder (sorted), to tell when something arrived.
    QStringList fileNames() const;

private:
    struct OfferFile {
        QString name;
        QByteArray bytes;
        JoinOfferKey::Clear clear;
    };
    QList<OfferFile> offerFiles() const;
    bool hasJoinedMarker(const QString& offerID, const CloudSeal& seal, bool othersOnly) const;

    SyncFolder m_folder;
    QString m_writer;
};

} // namespace quorvel
