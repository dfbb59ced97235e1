/*
 * Converts one display entry to and from JSON under matching keys, with every field required on
 * reading because the struct has no way to mark one as absent.
 */
#include "QuorvelKit/Sync/RemoteDisplayInfo.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject RemoteDisplayInfo::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("isBuiltIn", isBuiltIn)
        .put("brightness", brightness)
        .put("supportsHardwareDDC", supportsHardwareDDC)
        .take();
}

RemoteDisplayInfo RemoteDisplayInfo::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    RemoteDisplayInfo info;
    info.id = r.required<quint32>("id");
    info.name = r.required<QString>("name");
    info.isBuiltIn = r.required<bool>("isBuiltIn");
    // Carried as a fraction in both directions, so 75 percent travels as 0.75.
    info.brightness = r.required<double>("brightness");
    info.supportsHardwareDDC = r.required<bool>("supportsHardwareDDC");
    return info;
}

} // namespace quorvel
