/*
 * Defines the regions a window can be snapped into, together with the table that ties each one to
 * a stable name and a translatable title. The small functions at the end are what callers use to
 * get a zone's identifier, its title and its symbol.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>

#include <array>

namespace quorvel {

// A region of a screen's usable area that a window can be snapped into.
enum class SnapZone {
    leftHalf,
    rightHalf,
    topHalf,
    bottomHalf,
    topLeftQuarter,
    topRightQuarter,
    bottomLeftQuarter,
    bottomRightQuarter,
    leftThird,
    centerThird,
    rightThird,
    maximize,
};

// A new zone needs a row here, a larger array count and a case in systemImage. More rows than the
// count do not compile.
template <>
struct EnumTraits<SnapZone> {
    // QT_TRANSLATE_NOOP only marks the titles for the translation tools and leaves the English
    // text in the table, so translation has to happen on lookup.
    static constexpr std::array<EnumCase<SnapZone>, 12> cases{{
        {SnapZone::leftHalf, "leftHalf", QT_TRANSLATE_NOOP("Quorvel", "Left Half")},
        {SnapZone::rightHalf, "rightHalf", QT_TRANSLATE_NOOP("Quorvel", "Right Half")},
        {SnapZone::topHalf, "topHalf", QT_TRANSLATE_NOOP("Quorvel", "Top Half")},
        {SnapZone::bottomHalf, "bottomHalf", QT_TRANSLATE_NOOP("Quorvel", "Bottom Half")},
        {SnapZone::topLeftQuarter, "topLeftQuarter", QT_TRANSLATE_NOOP("Quorvel", "Top-Left Quarter")},
        {SnapZone::topRightQuarter, "topRightQuarter", QT_TRANSLATE_NOOP("Quorvel", "Top-Right Quarter")},
        {SnapZone::bottomLeftQuarter, "bottomLeftQuarter", QT_TRANSLATE_NOOP("Quorvel", "Bottom-Left Quarter")},
        {SnapZone::bottomRightQuarter, "bottomRightQuarter", QT_TRANSLATE_NOOP("Quorvel", "Bottom-Right Quarter")},
        {SnapZone::leftThird, "leftThird", QT_TRANSLATE_NOOP("Quorvel", "Left Third")},
        {SnapZone::centerThird, "centerThird", QT_TRANSLATE_NOOP("Quorvel", "Center Third")},
        {SnapZone::rightThird, "rightThird", QT_TRANSLATE_NOOP("Quorvel", "Right Third")},
        {SnapZone::maximize, "maximize", QT_TRANSLATE_NOOP("Quorvel", "Maximize")},
    }};
};

// Taken from the raw value rather than the title, whose text changes with the language.
inline QString id(SnapZone zone) { return rawValue(zone); }
// "Left Half", ... in the current language.
inline QString title(SnapZone zone) { return displayName(zone); }
// The symbol shown beside the zone (mapped to artwork by the symbol table).
QString systemImage(SnapZone zone);

} // namespace quorvel
