#pragma once

#include "QuorvelKit/Capture/CanvasGradientPreset.h"

#include <QJsonObject>
#include <QJsonValue>

namespace quorvel {

// The frame drawn around a screenshot: background, padding, rounded corners
// and a drop shadow. standard() leaves the picture unframed.
struct CanvasBeautifierConfig {
    CanvasGradientPreset preset = CanvasGradientPreset::transparent;
    double padding = 0;
    double cornerRadius = 0;
    bool hasShadow = false;
    double shadowRadius = 16;

    bool operator==(const CanvasBeautifierConfig&) const = default;

    static CanvasBeautifierConfig standard() { return {}; }

    // {"preset": "Midnight Aurora", "padding", "cornerRadius", "hasShadow",
    // "shadowRadius"}; all five are required, numbers must be finite.
    QJsonObject toJson() const;
    static CanvasBeautifierConfig fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
