/*
 * Builds the notification texts of a relayed alert and converts the alert to and from its JSON
 * form. The title and detail are used as received; neither is derived from the kind.
 */
#include "QuorvelKit/Foundation/EcosystemSecurityAlertEvent.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QString EcosystemSecurityAlertEvent::notificationTitle() const
{
    // A device named Laptop with the title Low Space gives "Laptop: Low Space".
    return sourceDeviceName + QStringLiteral(": ") + title;
}

QString EcosystemSecurityAlertEvent::notificationBody() const
{
    return detail;
}

QJsonObject EcosystemSecurityAlertEvent::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("sourceDeviceID", sourceDeviceID)
        .put("sourceDeviceName", sourceDeviceName)
        .put("kind", kind)
        .put("title", title)
        .put("detail", detail)
        .put("timestamp", timestamp)
        .take();
}

EcosystemSecurityAlertEvent EcosystemSecurityAlertEvent::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Braced initialization fills members by position and evaluates left to right. Five of them
    // are strings, so a swapped pair would compile and silently mix up the texts.
    return {r.required<QString>("id"),
            r.required<QString>("sourceDeviceID"),
            r.required<QString>("sourceDeviceName"),
            r.required<EcosystemSecurityAlertKind>("kind"),
            r.required<QString>("title"),
            r.required<QString>("detail"),
            r.required<Date>("timestamp")};
}

} // namespace quorvel
