/*
 * Lists the gradient presets, gives their display titles and holds the colour stops of each one,
 * with the list and the titles taken from the enum's traits.
 */
#include "QuorvelKit/Capture/CanvasGradientPreset.h"


namespace quorvel {

QList<CanvasGradientPreset> allCanvasGradientPresets()
{
    return allCases<CanvasGradientPreset>();
}

QString localizedTitle(CanvasGradientPreset preset)
{
    return displayName(preset);
}

// Callers must not assume two stops: transparent returns one, and a value outside the enum falls
// past the switch to an empty list.
QList<AnnotationColor> colors(CanvasGradientPreset preset)
{
    switch (preset) {
    case CanvasGradientPreset::sunset: return {{1.0, 0.35, 0.37, 1}, {0.98, 0.65, 0.28, 1}};
    case CanvasGradientPreset::ocean: return {{0.05, 0.45, 0.95, 1}, {0.12, 0.85, 0.95, 1}};
    case CanvasGradientPreset::midnight: return {{0.08, 0.08, 0.22, 1}, {0.25, 0.15, 0.45, 1}};
    case CanvasGradientPreset::cyberpunk: return {{0.92, 0.1, 0.55, 1}, {0.45, 0.1, 0.95, 1}};
    case CanvasGradientPreset::slate: return {{0.22, 0.25, 0.3, 1}, {0.12, 0.14, 0.18, 1}};
    case CanvasGradientPreset::cleanWhite: return {{0.96, 0.96, 0.98, 1}, {0.9, 0.91, 0.94, 1}};
    case CanvasGradientPreset::darkGlass: return {{0.12, 0.12, 0.14, 1}, {0.05, 0.05, 0.07, 1}};
    case CanvasGradientPreset::transparent: return {{0, 0, 0, 0}};
    }
    return {};
}

} // namespace quorvel
