#pragma once

#include <QHashFunctions>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// The kernel's memory-pressure levels. The underlying values ARE the raw values
// (1, 2, 4), so the built-in comparisons order the levels by raw value.
enum class MemoryPressure : int { normal = 1, warning = 2, critical = 4 };

constexpr int rawValue(MemoryPressure level) noexcept { return static_cast<int>(level); }

// Exactly 1, 2 and 4; anything else is absent.
constexpr std::optional<MemoryPressure> memoryPressureFromRaw(qint64 raw) noexcept
{
    switch (raw) {
    case 1: return MemoryPressure::normal;
    case 2: return MemoryPressure::warning;
    case 4: return MemoryPressure::critical;
    default: return std::nullopt;
    }
}

inline size_t qHash(MemoryPressure level, size_t seed = 0) noexcept { return ::qHash(rawValue(level), seed); }

} // namespace quorvel
