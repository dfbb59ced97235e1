#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QByteArray>
#include <QString>

namespace quorvel {

// A join offer: what the computer that shows a pairing code puts into the
// sync folder for the computer that enters it, the account key sealed under a
// key derived from the code (JoinOfferKey). It works for `lifetimeSeconds`
// from when it was written, and once: when a computer has joined through it,
// its writer turns it into a used offer that holds no key, so a replay of the
// code is told it was used, until the offer expires and is taken away.
struct JoinOffer {
    static constexpr double lifetimeSeconds = 600;

    enum class State { open, used };

    QString offerID; // 32 lower-case hexadecimal digits, random
    QString writer;  // the writer id of the computer that wrote it
    State state = State::open;
    Date writtenAt;
    Date expiresAt;
    QByteArray accountKey; // open offers only; never shown or logged

    // Whether the offer no longer works at `now` by its own times, whatever
    // the files' clocks say.
    bool isExpiredAt(Date now) const { return !(now < expiresAt); }

    bool operator==(const JoinOffer&) const = default;
};

} // namespace quorvel
