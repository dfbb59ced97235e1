#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// What presentation mode does; every key is required when read.
struct PresentationPrivacyPreferences {
    bool hideDesktopIcons = true;
    bool applyNeutralWallpaper = true;
    bool pauseNotifications = true;
    bool hideCommunicationApps = true;
    QStringList customCommunicationBundleIDs; // hidden besides the built-in list

    bool operator==(const PresentationPrivacyPreferences&) const = default;

    static PresentationPrivacyPreferences standard() { return {}; }
    QJsonObject toJson() const;
    static PresentationPrivacyPreferences fromJson(const QJsonValue& value, const QString& path = {});
};

// One application the mode hid.
struct HiddenAppInfo {
    QString bundleIdentifier;
    QString localizedName; // its name, else the identifier
    qint32 processIdentifier = 0;

    bool operator==(const HiddenAppInfo&) const = default;
    QJsonObject toJson() const;
    static HiddenAppInfo fromJson(const QJsonValue& value, const QString& path = {});
};

// What the mode changed, saved before and after each step so that the next
// toggle restores exactly that, also after a quit or crash.
struct PresentationPrivacyState {
    bool isActive = false;
    bool savedDesktopWasVisible = true;
    QMap<QString, QString> savedWallpapers;
    bool isNeutralWallpaperApplied = false;
    QList<HiddenAppInfo> hiddenApps;
    bool isNotificationsPaused = false;
    std::optional<Date> activatedAt;
    // Optional members (absent in older records): whether the mode itself hid
    // the icons, and what resuming the banners needs.
    bool didHideDesktopIcons = false;
    QString notificationsResumeToken;

    bool operator==(const PresentationPrivacyState&) const = default;

    static PresentationPrivacyState inactive() { return {}; }
    QJsonObject toJson() const;
    static PresentationPrivacyState fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
