/*
 * Maps a graph style to the name of the symbol that pickers show for it, with one fixed name per
 * enumerator.
 */
#include "QuorvelKit/Foundation/GraphStyle.h"

namespace quorvel {

QString systemImage(GraphStyle style)
{
    switch (style) {
    case GraphStyle::bar: return QStringLiteral("chart.bar.fill");
    case GraphStyle::batteryIcon: return QStringLiteral("battery.75percent");
    case GraphStyle::ring: return QStringLiteral("circle.circle");
    case GraphStyle::dottedRing: return QStringLiteral("circle.dotted");
    case GraphStyle::gaugeArc: return QStringLiteral("gauge.with.dots.needle.67percent");
    case GraphStyle::radialSegments: return QStringLiteral("dial.high.fill");
    case GraphStyle::liquidWave: return QStringLiteral("drop.circle.fill");
    case GraphStyle::ledMatrix: return QStringLiteral("waveform.path.ecg.rectangle.fill");
    case GraphStyle::areaSpectrum: return QStringLiteral("chart.xyaxis.line");
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so
    // compilers can warn about an unhandled enumerator.
    return {};
}

} // namespace quorvel
