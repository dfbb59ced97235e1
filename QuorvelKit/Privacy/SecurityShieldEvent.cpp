/*
 * Gives the shield's log entries, network states and check modes their displayed text, and log
 * entries their JSON form too. The functions keep no state of their own; wording goes through the
 * kit's localization at the time of each call, so a stored entry's title and detail stay as they
 * were written while the labels here follow the current language.
 */
#include "QuorvelKit/Privacy/SecurityShieldEvent.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCoreApplication>

namespace quorvel {

QString SecurityShieldEvent::formattedTime() const
{
    // Converted to local time before the time of day is taken; the other order would show the hour
    // of another zone.
    return kit::locale().toString(timestamp.toDateTime().toLocalTime().time(), QLocale::ShortFormat);
}

QString SecurityShieldEvent::relativeTimeAgo(Date now) const
{
    return Format::relativeTimeAgo(timestamp, now);
}

QJsonObject SecurityShieldEvent::toJson() const
{
    // The keys must stay the same as those fromJson() asks for, or entries written here could not
    // be read back.
    return json::ObjectWriter()
        .put("id", id)
        .put("timestamp", timestamp)
        .put("title", title)
        .put("detail", detail)
        .put("icon", icon)
        .put("isShieldEngagement", isShieldEngagement)
        .take();
}

SecurityShieldEvent SecurityShieldEvent::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Filled by position, in the order the struct declares its members. Title, detail and icon are
    // all strings, so swapping two of them would still compile.
    return {r.required<QUuid>("id"),       r.required<Date>("timestamp"), r.required<QString>("title"),
            r.required<QString>("detail"), r.required<QString>("icon"),   r.required<bool>("isShieldEngagement")};
}

QString NetworkTrustState::displayName() const
{
    switch (kind) {
    case Kind::trusted:
        // The macro only marks the text for translation; kit::tr looks it up at run time and is
        // given the name for the placeholder.
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trusted Network (%@)"), {name});
    case Kind::untrustedPublic:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Untrusted Public Wi-Fi (%@)"), {name});
    case Kind::ethernet:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Wired Connection (%@)"), {name});
    case Kind::disconnected:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disconnected"));
}

QString shortLabel(ShieldCheckMode mode)
{
    switch (mode) {
    case ShieldCheckMode::onNetworkChange:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "⚡ Network Change"));
    case ShieldCheckMode::periodic15s:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "15s"));
    case ShieldCheckMode::periodic30s:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "30s"));
    case ShieldCheckMode::periodic60s:
        // The last mode leaves the switch for the return below, so the function has a result on
        // every path. With no default label, compilers that check enum switches can point out a
        // newly added mode.
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1m"));
}

QString descriptionText(ShieldCheckMode mode)
{
    switch (mode) {
    case ShieldCheckMode::onNetworkChange:
        return kit::tr(QT_TRANSLATE_NOOP(
            "Quorvel", "⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network."));
    case ShieldCheckMode::periodic15s:
        return kit::tr(
            QT_TRANSLATE_NOOP("Quorvel", "15s: Regularly inspects security every 15 seconds in the background."));
    case ShieldCheckMode::periodic30s:
        return kit::tr(
            QT_TRANSLATE_NOOP("Quorvel", "30s: Regularly inspects security every 30 seconds in the background."));
    case ShieldCheckMode::periodic60s:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1m: Regularly inspects security every 1 minute in the background."));
}

std::optional<int> intervalSeconds(ShieldCheckMode mode)
{
    switch (mode) {
    case ShieldCheckMode::onNetworkChange:
        // No value rather than 0, so a caller has to treat this mode apart and cannot take it for
        // a timer with no delay.
        return std::nullopt;
    case ShieldCheckMode::periodic15s:
        return 15;
    case ShieldCheckMode::periodic30s:
        return 30;
    case ShieldCheckMode::periodic60s:
        break;
    }
    return 60;
}

} // namespace quorvel
