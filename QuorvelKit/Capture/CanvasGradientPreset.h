#pragma once

#include "QuorvelKit/Capture/AnnotationColor.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QString>

namespace quorvel {

// The background frames of the screenshot beautifier, in menu order.
// The stored value (and JSON form) is the English title, matched exactly.
enum class CanvasGradientPreset { sunset, ocean, midnight, cyberpunk, slate, cleanWhite, darkGlass, transparent };

template <>
struct EnumTraits<CanvasGradientPreset> {
    static constexpr std::array<EnumCase<CanvasGradientPreset>, 8> cases{{
        {CanvasGradientPreset::sunset, "Sunset Ember", QT_TRANSLATE_NOOP("Quorvel", "Sunset Ember")},
        {CanvasGradientPreset::ocean, "Deep Ocean", QT_TRANSLATE_NOOP("Quorvel", "Deep Ocean")},
        {CanvasGradientPreset::midnight, "Midnight Aurora", QT_TRANSLATE_NOOP("Quorvel", "Midnight Aurora")},
        {CanvasGradientPreset::cyberpunk, "Cyber Neon", QT_TRANSLATE_NOOP("Quorvel", "Cyber Neon")},
        {CanvasGradientPreset::slate, "Titanium Slate", QT_TRANSLATE_NOOP("Quorvel", "Titanium Slate")},
        {CanvasGradientPreset::cleanWhite, "Clean Studio", QT_TRANSLATE_NOOP("Quorvel", "Clean Studio")},
        {CanvasGradientPreset::darkGlass, "Dark Glass", QT_TRANSLATE_NOOP("Quorvel", "Dark Glass")},
        {CanvasGradientPreset::transparent, "Transparent", QT_TRANSLATE_NOOP("Quorvel", "Transparent")},
    }};
};

QList<CanvasGradientPreset> allCanvasGradientPresets();
QString localizedTitle(CanvasGradientPreset preset);
// The gradient's stops, first to last; `transparent` has a single clear stop.
QList<AnnotationColor> colors(CanvasGradientPreset preset);

} // namespace quorvel
