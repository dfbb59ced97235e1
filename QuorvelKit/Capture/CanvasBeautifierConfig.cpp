/*
 * Writes the frame settings to a JSON object and reads them back under the same five keys, so a
 * key renamed on one side only would make saved settings unreadable.
 */
#include "QuorvelKit/Capture/CanvasBeautifierConfig.h"

#include "QuorvelKit/Foundation/FiniteJson.h"

namespace quorvel {

QJsonObject CanvasBeautifierConfig::toJson() const
{
    return json::ObjectWriter()
        .put("preset", preset)
        .put("padding", padding)
        .put("cornerRadius", cornerRadius)
        .put("hasShadow", hasShadow)
        .put("shadowRadius", shadowRadius)
        .take();
}

CanvasBeautifierConfig CanvasBeautifierConfig::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    // Required reads overwrite the defaults; a new member not read here would silently keep its
    // default.
    CanvasBeautifierConfig config;
    config.preset = reader.required<CanvasGradientPreset>("preset");
    config.padding = json::requiredFinite(reader, "padding");
    config.cornerRadius = json::requiredFinite(reader, "cornerRadius");
    config.hasShadow = reader.required<bool>("hasShadow");
    config.shadowRadius = json::requiredFinite(reader, "shadowRadius");
    return config;
}

} // namespace quorvel
