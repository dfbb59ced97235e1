/*
 * Defines a four-step severity scale with raw texts for storage, a numeric rank and a full set of
 * comparisons. The comparisons all come down to rank(), so the order of the steps decides every
 * result.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>
#include <array>

namespace quorvel {

// How serious an insight is, ordered by rank (declaration order).
enum class InsightSeverity { optimal, info, warning, critical };

template <>
struct EnumTraits<InsightSeverity> {
    // Listed in the same order as the enumerators, which rank() counts from 0 to 3.
    static constexpr std::array<EnumCase<InsightSeverity>, 4> cases{{
        {InsightSeverity::optimal, "optimal"},
        {InsightSeverity::info, "info"},
        {InsightSeverity::warning, "warning"},
        {InsightSeverity::critical, "critical"},
    }};
};

// 0 (optimal) to 3 (critical).
constexpr int rank(InsightSeverity severity) { return caseIndex(severity); }

// The only operator that looks at ranks: warning < critical compares 2 with 3.
constexpr bool operator<(InsightSeverity a, InsightSeverity b) { return rank(a) < rank(b); }
constexpr bool operator>(InsightSeverity a, InsightSeverity b) { return b < a; }
constexpr bool operator<=(InsightSeverity a, InsightSeverity b) { return !(b < a); }
constexpr bool operator>=(InsightSeverity a, InsightSeverity b) { return !(a < b); }

inline size_t qHash(InsightSeverity severity, size_t seed = 0) noexcept { return ::qHash(rawValue(severity), seed); }

} // namespace quorvel
