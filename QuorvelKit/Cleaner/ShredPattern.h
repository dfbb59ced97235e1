#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvel {

// The overwrite patterns of the shredder. The stored values never change;
// they are also the titles' English keys.
enum class ShredPattern { quickSinglePass, dod5220, gutmann };

template <>
struct EnumTraits<ShredPattern> {
    static constexpr std::array<EnumCase<ShredPattern>, 3> cases{{
        {ShredPattern::quickSinglePass, "Quick (1-pass random)", QT_TRANSLATE_NOOP("Quorvel", "Quick (1-pass random)")},
        {ShredPattern::dod5220, "DoD 5220.22-M (3-pass)", QT_TRANSLATE_NOOP("Quorvel", "DoD 5220.22-M (3-pass)")},
        {ShredPattern::gutmann, "Gutmann (35-pass)", QT_TRANSLATE_NOOP("Quorvel", "Gutmann (35-pass)")},
    }};
};

// What one pass writes: the same few bytes over and over, or fresh random bytes.
struct ShredPassKind {
    enum class Kind { fixed, random };

    Kind kind = Kind::random;
    QByteArray pattern; // one or three bytes for a fixed pass, empty for a random one

    static ShredPassKind fixed(QByteArray bytes) { return {Kind::fixed, std::move(bytes)}; }
    static ShredPassKind random() { return {Kind::random, {}}; }
    bool isRandom() const { return kind == Kind::random; }
    bool operator==(const ShredPassKind&) const = default;
};

namespace shredding {

qint64 passCount(ShredPattern pattern);
// The kind of pass `index` (from 0); random beyond a pattern's own list.
ShredPassKind passKind(ShredPattern pattern, qint64 index);
// The 35 passes of the Gutmann pattern: four random, the 27 fixed three-byte
// patterns in their published order, four random. Built once, thread-safe.
const QList<ShredPassKind>& gutmannSequence();

// The caveat the shredder shows beside its patterns, for every pattern.
QString ssdCaveat();

} // namespace shredding

} // namespace quorvel
