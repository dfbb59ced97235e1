#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>
#include <QString>
#include <array>

namespace quorvel {

// The five machine metrics shown as dashboard cards, kept as history series and
// used as keys of the widget history file. The stored string (rawValue) is also
// the kind's id; it never changes meaning once written.
enum class MetricKind { cpu, memory, disk, network, battery };

template <>
struct EnumTraits<MetricKind> {
    static constexpr std::array<EnumCase<MetricKind>, 5> cases{{
        {MetricKind::cpu, "cpu", QT_TRANSLATE_NOOP("Quorvel", "CPU")},
        {MetricKind::memory, "memory", QT_TRANSLATE_NOOP("Quorvel", "Memory")},
        // The disk card is titled "Storage"; its stored string stays "disk".
        {MetricKind::disk, "disk", QT_TRANSLATE_NOOP("Quorvel", "Storage")},
        {MetricKind::network, "network", QT_TRANSLATE_NOOP("Quorvel", "Network")},
        {MetricKind::battery, "battery", QT_TRANSLATE_NOOP("Quorvel", "Battery")},
    }};
};

// The kind's identity: its stored string.
inline QString id(MetricKind kind) { return rawValue(kind); }

// Symbol name that stands for the metric on cards and in menus (mapped to an
// icon by the symbol table of the view library).
QString systemImage(MetricKind kind);

// Kinds hash by their stored string, so a hash is stable across builds.
inline size_t qHash(MetricKind kind, size_t seed = 0) noexcept { return ::qHash(rawValue(kind), seed); }

} // namespace quorvel
