#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>
#include <array>

namespace quorvel {

// How dangerous it is to act on a process. Freeze and terminate refuse
// `systemCritical`; `caution` marks listed system services but permits actions.
enum class ProcessSafetyLevel { safe, caution, systemCritical };

template <>
struct EnumTraits<ProcessSafetyLevel> {
    static constexpr std::array<EnumCase<ProcessSafetyLevel>, 3> cases{{
        {ProcessSafetyLevel::safe, "safe"},
        {ProcessSafetyLevel::caution, "caution"},
        {ProcessSafetyLevel::systemCritical, "systemCritical"},
    }};
};

inline size_t qHash(ProcessSafetyLevel level, size_t seed = 0) noexcept { return ::qHash(rawValue(level), seed); }

} // namespace quorvel
