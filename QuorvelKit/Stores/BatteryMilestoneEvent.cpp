/*
 * Turns a battery milestone into an icon name and fixed English texts, and converts it to and from
 * JSON. The text methods choose by kind and share no state beyond the event's own fields.
 */
#include "QuorvelKit/Stores/BatteryMilestoneEvent.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QString BatteryMilestoneEvent::systemImageName() const
{
    switch (kind) {
    case BatteryMilestoneKind::targetReached: return QStringLiteral("bolt.badge.checkmark");
    case BatteryMilestoneKind::fullyCharged: return QStringLiteral("battery.100.bolt");
    case BatteryMilestoneKind::lowBattery: return QStringLiteral("battery.25");
    case BatteryMilestoneKind::criticallyLow: return QStringLiteral("exclamationmark.triangle.fill");
    }
    // Reached only when kind holds a value outside the listed ones. With no default case,
    // compilers can warn when a new kind is not handled here.
    return {};
}

QString BatteryMilestoneEvent::notificationTitle() const
{
    // Numbers are plain digits, never locale-formatted.
    switch (kind) {
    case BatteryMilestoneKind::targetReached:
        // Shows the threshold and not the current level: an event with threshold 80 and percentage
        // 81 says "reached 80%". The low-battery titles show the percentage instead.
        return QStringLiteral("\u26A1\uFE0F ") + deviceName + QStringLiteral(" reached ") + QString::number(threshold)
            + QStringLiteral("%");
    case BatteryMilestoneKind::fullyCharged:
        return QStringLiteral("\U0001F50B ") + deviceName + QStringLiteral(" is fully charged");
    case BatteryMilestoneKind::lowBattery:
        return QStringLiteral("\U0001FAAB ") + deviceName + QStringLiteral(" is low (") + QString::number(percentage)
            + QStringLiteral("%)");
    case BatteryMilestoneKind::criticallyLow:
        return QStringLiteral("\U0001F6A8 ") + deviceName + QStringLiteral(" is critically low (")
            + QString::number(percentage) + QStringLiteral("%)");
    }
    return {};
}

QString BatteryMilestoneEvent::notificationBody() const
{
    switch (kind) {
    case BatteryMilestoneKind::targetReached:
        return QStringLiteral("Ready to unplug \u2014 staying above ") + QString::number(threshold)
            + QStringLiteral("% is what wears a battery out fastest.");
    case BatteryMilestoneKind::fullyCharged:
        // The 100% is fixed text; the event's percentage is not consulted.
        return QStringLiteral("Charging finished at 100%. Unplug when convenient to limit time spent at full charge.");
    case BatteryMilestoneKind::lowBattery:
        return QStringLiteral("Battery dropped to ") + QString::number(percentage)
            + QStringLiteral("%. Connect a charger when you get a chance.");
    case BatteryMilestoneKind::criticallyLow:
        return QStringLiteral("Battery is at ") + QString::number(percentage)
            + QStringLiteral("% and will shut down soon. Connect a charger now.");
    }
    return {};
}

// A device named "Laptop" at 42 gives "Laptop · 42%", whatever the kind.
QString BatteryMilestoneEvent::shortSummary() const
{
    return deviceName + QStringLiteral(" \u00B7 ") + QString::number(percentage) + QStringLiteral("%");
}

// Writes threshold and deviceType each time, so fromJson uses its defaults only for input that
// lacks them.
QJsonObject BatteryMilestoneEvent::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("deviceID", deviceID)
        .put("deviceName", deviceName)
        .put("deviceType", deviceType)
        .put("kind", kind)
        .put("percentage", percentage)
        .put("threshold", threshold)
        .put("timestamp", timestamp)
        .take();
}

// The path is the position of this value in a larger document and goes into the error for an
// unknown kind.
BatteryMilestoneEvent BatteryMilestoneEvent::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    BatteryMilestoneEvent out;
    out.id = r.required<QString>("id");
    out.deviceID = r.required<QString>("deviceID");
    out.deviceName = r.required<QString>("deviceName");
    out.deviceType = r.value<QString>("deviceType", QStringLiteral("mac"));
    // Read as text first so the error can quote the unknown value.
    const QString kindText = r.required<QString>("kind");
    const auto parsedKind = fromRaw<BatteryMilestoneKind>(kindText);
    // json::fail must not return, because parsedKind is dereferenced right after.
    if (!parsedKind)
        json::fail(json::memberPath(path, QStringLiteral("kind")),
                   QStringLiteral("Unrecognized battery milestone kind \"%1\".").arg(kindText));
    out.kind = *parsedKind;
    out.percentage = r.required<qint64>("percentage");
    // Depends on percentage having been read just above: input with percentage 20 and no threshold
    // gets threshold 20.
    out.threshold = r.value<qint64>("threshold", out.percentage);
    out.timestamp = r.required<Date>("timestamp");
    return out;
}

} // namespace quorvel
