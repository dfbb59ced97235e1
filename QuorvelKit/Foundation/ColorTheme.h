/*
 * Defines the card colour schemes and the table that gives each a stored key and an English title.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

namespace quorvel {

// Colour scheme of a dashboard card.
enum class ColorTheme { system, ocean, frost, forest, bloom };

template <>
struct EnumTraits<ColorTheme> {
    // Key and title are independent: system is keyed "system" but titled "Default", so a title can
    // be reworded without touching the key. Keep the size equal to the number of rows.
    static constexpr std::array<EnumCase<ColorTheme>, 5> cases{{
        {ColorTheme::system, "system", QT_TRANSLATE_NOOP("Quorvel", "Default")},
        {ColorTheme::ocean, "ocean", QT_TRANSLATE_NOOP("Quorvel", "Ocean")},
        {ColorTheme::frost, "frost", QT_TRANSLATE_NOOP("Quorvel", "Frost")},
        {ColorTheme::forest, "forest", QT_TRANSLATE_NOOP("Quorvel", "Forest")},
        {ColorTheme::bloom, "bloom", QT_TRANSLATE_NOOP("Quorvel", "Bloom")},
    }};
};

} // namespace quorvel
