#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QtGlobal>

namespace quorvel {

// How a dashboard card draws its figure. The titles name the drawings, not the cases.
enum class GraphStyle { bar, batteryIcon, ring, dottedRing, gaugeArc, radialSegments, liquidWave, ledMatrix, areaSpectrum };

template <>
struct EnumTraits<GraphStyle> {
    static constexpr std::array<EnumCase<GraphStyle>, 9> cases{{
        {GraphStyle::bar, "bar", QT_TRANSLATE_NOOP("Quorvel", "Bar")},
        {GraphStyle::batteryIcon, "batteryIcon", QT_TRANSLATE_NOOP("Quorvel", "Battery Cell")},
        {GraphStyle::ring, "ring", QT_TRANSLATE_NOOP("Quorvel", "Ring")},
        {GraphStyle::dottedRing, "dottedRing", QT_TRANSLATE_NOOP("Quorvel", "Dotted Ring")},
        {GraphStyle::gaugeArc, "gaugeArc", QT_TRANSLATE_NOOP("Quorvel", "Gauge")},
        {GraphStyle::radialSegments, "radialSegments", QT_TRANSLATE_NOOP("Quorvel", "LED Arc")},
        {GraphStyle::liquidWave, "liquidWave", QT_TRANSLATE_NOOP("Quorvel", "Liquid Orb")},
        {GraphStyle::ledMatrix, "ledMatrix", QT_TRANSLATE_NOOP("Quorvel", "Telemetry EQ")},
        {GraphStyle::areaSpectrum, "areaSpectrum", QT_TRANSLATE_NOOP("Quorvel", "Live Area")},
    }};
};

// Symbol that illustrates the style in pickers.
QString systemImage(GraphStyle style);

} // namespace quorvel
