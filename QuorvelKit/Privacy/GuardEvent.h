#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Privacy/GuardedDevice.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// One start or end of use of a guarded device, as the guard's log keeps it.
struct GuardEvent {
    QUuid id;
    Date timestamp;
    GuardedDevice device = GuardedDevice::camera;
    bool isActive = false; // true: use began (an activation)
    // The program named as the user; only ever set on activations. Outside
    // text: shown as plain text.
    std::optional<QString> processName;

    bool operator==(const GuardEvent&) const = default;

    // "Camera Activated" / "Microphone Deactivated", localized.
    QString title() const;
    // "No longer in use", "Could not identify which app is using it" or
    // "Triggered by <name>" (not localized).
    QString detail() const;
    // The age of the event in abbreviated units ("5 min. ago").
    QString relativeTimeAgo(Date now) const;
    QString relativeTimeAgo() const { return relativeTimeAgo(Date::now()); }

    QJsonObject toJson() const;
    static GuardEvent fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
