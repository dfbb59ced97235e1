/*
 * Lists the subjects an insight can have and ties each to a raw text, which the JSON layer writes
 * and reads in place of a number. The same text feeds the hash, so categories can serve as hash
 * keys.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>
#include <array>

namespace quorvel {

// What an insight is about.
enum class InsightCategory {
    thermalCPU,
    memoryPressure,
    hungProcess,
    spotlightDaemon,
    iCloudStall,
    batteryDrain,
    frozenQueue,
    allOptimal,
};

// The entries carry no title, unlike those of enumerations with a display name.
template <>
struct EnumTraits<InsightCategory> {
    static constexpr std::array<EnumCase<InsightCategory>, 8> cases{{
        {InsightCategory::thermalCPU, "thermalCPU"},
        {InsightCategory::memoryPressure, "memoryPressure"},
        {InsightCategory::hungProcess, "hungProcess"},
        {InsightCategory::spotlightDaemon, "spotlightDaemon"},
        {InsightCategory::iCloudStall, "iCloudStall"},
        {InsightCategory::batteryDrain, "batteryDrain"},
        {InsightCategory::frozenQueue, "frozenQueue"},
        {InsightCategory::allOptimal, "allOptimal"},
    }};
};

inline size_t qHash(InsightCategory category, size_t seed = 0) noexcept { return ::qHash(rawValue(category), seed); }

} // namespace quorvel
