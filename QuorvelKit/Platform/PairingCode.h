#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QByteArray>
#include <QString>

namespace quorvel {

class PairingCodeError : public Error {
public:
    using Error::Error;
};

// The account key as text a person can copy to another machine: Base32
// (RFC 4648 alphabet) of the 32 key bytes followed by two check bytes (the
// start of their SHA-256), in groups of five letters joined by '-'
// ("ABCDE-FGHIJ-..."; 55 letters). Reading ignores case, spaces and dashes and
// takes 0, 1 and 8 for the letters O, I and B they are mistaken for; a typo
// fails the check instead of giving a wrong key.
class PairingCode {
public:
    static QString encode(const QByteArray& accountKey);
    // Throws PairingCodeError when the text is not a valid code.
    static QByteArray decode(const QString& text);
};

} // namespace quorvel
