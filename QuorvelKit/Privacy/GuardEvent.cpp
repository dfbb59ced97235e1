/*
 * Turns one record of a guarded device going into or out of use into display text, and into JSON
 * and back. The title and the detail both branch on isActive, so a processName on a deactivation
 * would be stored but not shown by detail(). The writer and the reader use the same five keys and
 * must change together.
 */
#include "QuorvelKit/Privacy/GuardEvent.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCoreApplication>

namespace quorvel {

QString GuardEvent::title() const
{
    return isActive ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Activated"), {label(device)})
                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Deactivated"), {label(device)});
}

QString GuardEvent::detail() const
{
    if (!isActive)
        return QStringLiteral("No longer in use");
    if (!processName)
        return QStringLiteral("Could not identify which app is using it");
    return QStringLiteral("Triggered by ") + *processName;
}

QString GuardEvent::relativeTimeAgo(Date now) const
{
    return Format::relativeTimeAgo(timestamp, now);
}

QJsonObject GuardEvent::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("timestamp", timestamp)
        .put("device", device)
        .put("isActive", isActive)
        .put("processName", processName)
        .take();
}

GuardEvent GuardEvent::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values are listed in the order the struct declares its members, so the two orders have
    // to stay the same.
    return {r.required<QUuid>("id"), r.required<Date>("timestamp"), r.required<GuardedDevice>("device"),
            r.required<bool>("isActive"), r.optional<QString>("processName")};
}

} // namespace quorvel
