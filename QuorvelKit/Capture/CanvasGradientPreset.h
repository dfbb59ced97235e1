#pragma once

#include "QuorvelKit/Capture/AnnotationColor.h"

#include <QList>
#include <QString>

namespace quorvel {

// The background frames of the screenshot beautifier, in menu order.
enum class CanvasGradientPreset { sunset, ocean, midnight, cyberpunk, slate, cleanWhite, darkGlass, transparent };

QList<CanvasGradientPreset> allCanvasGradientPresets();
QString localizedTitle(CanvasGradientPreset preset);
// The gradient's stops, first to last; `transparent` has a single clear stop.
QList<AnnotationColor> colors(CanvasGradientPreset preset);

} // namespace quorvel
