#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QString>

namespace quorvel {

class PairingCodeError : public Error {
public:
    using Error::Error;
};

// A pairing code: the one-time secret a person reads off one computer and
// types on another to join it to the account. It is not the account key: it
// opens the join offer the showing computer put into the sync folder (see
// JoinOffers), which holds the key sealed under a key derived from the code,
// and which that computer takes back once a computer joined or after ten
// minutes.
//
// Fifteen letters of the RFC 4648 Base32 alphabet in groups of five joined by
// '-' ("ABCDE-FGHIJ-KLMNP"): thirteen random letters, then two check letters
// (the start of the SHA-256 of the thirteen), so a typo is told at once
// instead of opening nothing. Reading ignores case, spaces and dashes and
// takes 0, 1 and 8 for the letters O, I and B they are mistaken for.
//
// How much guessing the thirteen letters (65 bits) stand: a copy of the sync
// folder lets anyone guess offline against the offer, each guess one scrypt
// with N = 2^15, r = 8 (32 MiB of memory; JoinOfferKey). A top graphics card
// manages some 10^4 of those a second; grant an attacker 10^4 cards, so 10^8
// guesses a second. In the ten minutes an offer is there that is 6 * 10^10
// (about 2^36) guesses: a chance of 2^36 / 2^65 = 2^-29, one in five hundred
// million. Even a copy kept and attacked for a whole year (3 * 10^15, about
// 2^51.5 guesses) is broken with a chance below 2^-13.
class PairingCode {
public:
    static constexpr int secretLetters = 13;
    static constexpr int checkLetters = 2;
    static constexpr int letters = secretLetters + checkLetters;

    // A new random code in its written form.
    static QString generate();
    // The code as written ("ABCDE-FGHIJ-KLMNP") from text as typed. Throws
    // PairingCodeError when it is not a code (a typo, a cut, other letters).
    static QString normalized(const QString& text);
};

} // namespace quorvel
