#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>

#include <array>

namespace quorvel {

// How several enabled automatic triggers combine: the first that holds, or
// only when all hold. The stored string is the English title.
enum class KeepAwakeTriggerMatchMode { any, all };

template <>
struct EnumTraits<KeepAwakeTriggerMatchMode> {
    static constexpr std::array<EnumCase<KeepAwakeTriggerMatchMode>, 2> cases{{
        {KeepAwakeTriggerMatchMode::any, "Any Rule", QT_TRANSLATE_NOOP("Quorvel", "Any Rule")},
        {KeepAwakeTriggerMatchMode::all, "All Rules", QT_TRANSLATE_NOOP("Quorvel", "All Rules")},
    }};
};

inline size_t qHash(KeepAwakeTriggerMatchMode mode, size_t seed = 0) noexcept { return ::qHash(rawValue(mode), seed); }

} // namespace quorvel
