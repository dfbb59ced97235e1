/*
 * Defines the origins of a keep-awake session, the string that stands for each, and a hash that
 * lets an origin be a key in Qt's hash containers.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>

#include <array>

namespace quorvel {

// Who started the running keep-awake session; `manual` while none runs.
enum class KeepAwakeSessionSource { manual, untilTime, untilAppQuits, autoTrigger };

template <>
struct EnumTraits<KeepAwakeSessionSource> {
    static constexpr std::array<EnumCase<KeepAwakeSessionSource>, 4> cases{{
        {KeepAwakeSessionSource::manual, "manual"},
        {KeepAwakeSessionSource::untilTime, "untilTime"},
        {KeepAwakeSessionSource::untilAppQuits, "untilAppQuits"},
        {KeepAwakeSessionSource::autoTrigger, "autoTrigger"},
    }};
};

// Hashes the raw string, so the result changes if a case's string does.
inline size_t qHash(KeepAwakeSessionSource source, size_t seed = 0) noexcept { return ::qHash(rawValue(source), seed); }

} // namespace quorvel
