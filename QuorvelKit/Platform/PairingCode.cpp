/*
 * Makes pairing codes and checks typed ones against the same rules. generate() draws the secret
 * letters, adds the letters checkOf() derives from them and writes the result through grouped().
 * normalized() goes the other way: it reduces typed text to plain letters, recomputes the check
 * and returns the same grouped form, so both sides end up with an identical string.
 */
#include "QuorvelKit/Platform/PairingCode.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CloudSeal.h"

#include <QCryptographicHash>

#include <cstring>

namespace quorvel {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr int groupLetters = 5;

// The two check letters of the secret letters: the first ten bits of their hash.
QByteArray checkOf(const QByteArray& secret)
{
    // The prefix is part of what is hashed, so computers pairing with each other must share it
    // exactly, or each refuses the other's codes.
    const QByteArray hash = QCryptographicHash::hash("quorvel-pairing-check:" + secret, QCryptographicHash::Sha256);
    // The casts keep bytes above 0x7F from turning negative where char is signed. Hash bytes 0xAB
    // 0xC0 give 684 | 3 = 687, which splits into 21 and 15: "VP".
    const unsigned bits = (static_cast<unsigned char>(hash.at(0)) << 2) | (static_cast<unsigned char>(hash.at(1)) >> 6);
    QByteArray out;
    out.append(alphabet[(bits >> 5) & 0x1F]);
    out.append(alphabet[bits & 0x1F]);
    return out;
}

QString grouped(const QByteArray& letters)
{
    QString out;
    for (qsizetype i = 0; i < letters.size(); i += groupLetters) {
        if (!out.isEmpty())
            out.append(QLatin1Char('-'));
        out.append(QString::fromLatin1(letters.mid(i, groupLetters)));
    }
    return out;
}

[[noreturn]] void invalid()
{
    throw PairingCodeError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code is not valid. Check it and try again.")));
}

} // namespace

QString PairingCode::generate()
{
    // 256 is a multiple of 32: five bits of a random byte are uniform.
    const QByteArray random = CloudSeal::randomBytes(secretLetters);
    QByteArray secret;
    for (const char c : random)
        secret.append(alphabet[static_cast<unsigned char>(c) & 0x1F]);
    return grouped(secret + checkOf(secret));
}

QString PairingCode::normalized(const QString& text)
{
    QByteArray typedLetters;
    for (const QChar ch : text) {
        if (ch.isSpace() || ch == QLatin1Char('-'))
            continue;
        const char16_t upper = ch.toUpper().unicode();
        // Anything outside ASCII becomes '?', which is not in the alphabet and so is refused
        // below.
        char c = upper < 128 ? static_cast<char>(upper) : '?';
        if (c == '0')
            c = 'O';
        else if (c == '1')
            c = 'I';
        else if (c == '8')
            c = 'B';
        // strchr also finds the terminating zero of the alphabet, so a zero character has to be
        // ruled out first.
        if (c == '\0' || !std::strchr(alphabet, c))
            invalid();
        typedLetters.append(c);
        if (typedLetters.size() > letters)
            invalid();
    }
    if (typedLetters.size() != letters)
        invalid();
    const QByteArray secret = typedLetters.left(secretLetters);
    // The check is computed after 0, 1 and 8 were replaced, so a code typed with those digits
    // still matches.
    if (typedLetters.mid(secretLetters) != checkOf(secret))
        invalid();
    return grouped(typedLetters);
}

} // namespace quorvel
