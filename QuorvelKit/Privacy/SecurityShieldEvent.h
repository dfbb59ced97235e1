#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

namespace quorvel {

// One entry of the network shield's log.
struct SecurityShieldEvent {
    QUuid id;
    Date timestamp;
    QString title;  // localized when the entry is made
    QString detail; // localized when the entry is made
    QString icon;   // symbol name
    bool isShieldEngagement = false;

    bool operator==(const SecurityShieldEvent&) const = default;

    // The time of day, short style, in the kit's locale.
    QString formattedTime() const;
    // The age of the entry in abbreviated units ("5 min. ago").
    QString relativeTimeAgo(Date now) const;
    QString relativeTimeAgo() const { return relativeTimeAgo(Date::now()); }

    QJsonObject toJson() const;
    static SecurityShieldEvent fromJson(const QJsonValue& value, const QString& path = {});
};

// What the current network is, as the shield sees it.
struct NetworkTrustState {
    enum class Kind { trusted, untrustedPublic, ethernet, disconnected };

    Kind kind = Kind::disconnected;
    QString name; // empty for disconnected

    static NetworkTrustState trusted(const QString& name) { return {Kind::trusted, name}; }
    static NetworkTrustState untrustedPublic(const QString& name) { return {Kind::untrustedPublic, name}; }
    static NetworkTrustState ethernet(const QString& name) { return {Kind::ethernet, name}; }
    static NetworkTrustState disconnected() { return {}; }

    bool operator==(const NetworkTrustState&) const = default;
    bool isUntrusted() const { return kind == Kind::untrustedPublic; }
    QString displayName() const;
};

// How often auto-guard looks at the network.
enum class ShieldCheckMode { onNetworkChange, periodic15s, periodic30s, periodic60s };

template <>
struct EnumTraits<ShieldCheckMode> {
    static constexpr std::array<EnumCase<ShieldCheckMode>, 4> cases{{
        {ShieldCheckMode::onNetworkChange, "networkChange",
         QT_TRANSLATE_NOOP("Quorvel", "On Network Change (Recommended - 0% CPU)")},
        {ShieldCheckMode::periodic15s, "15s", QT_TRANSLATE_NOOP("Quorvel", "Every 15 Seconds")},
        {ShieldCheckMode::periodic30s, "30s", QT_TRANSLATE_NOOP("Quorvel", "Every 30 Seconds")},
        {ShieldCheckMode::periodic60s, "60s", QT_TRANSLATE_NOOP("Quorvel", "Every 1 Minute")},
    }};
};

QString shortLabel(ShieldCheckMode mode);
QString descriptionText(ShieldCheckMode mode);
// Seconds between checks; none for the mode that follows network changes.
std::optional<int> intervalSeconds(ShieldCheckMode mode);

} // namespace quorvel
