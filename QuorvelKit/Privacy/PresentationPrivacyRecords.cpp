/*
 * Converts the presentation preferences, the hidden-application entries and the mode's state to
 * JSON and back, which is the form the engine keeps in settings. Each writer and its reader name
 * the same keys, so renaming one means changing both, and data stored under the old key would no
 * longer be found. When decoding fails, the engine falls back to standard preferences or an
 * inactive state.
 */
#include "QuorvelKit/Privacy/PresentationPrivacyRecords.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject PresentationPrivacyPreferences::toJson() const
{
    return json::ObjectWriter()
        .put("hideDesktopIcons", hideDesktopIcons)
        .put("applyNeutralWallpaper", applyNeutralWallpaper)
        .put("pauseNotifications", pauseNotifications)
        .put("hideCommunicationApps", hideCommunicationApps)
        .put("customCommunicationBundleIDs", QList<QString>(customCommunicationBundleIDs))
        .take();
}

PresentationPrivacyPreferences PresentationPrivacyPreferences::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values are given by position, and the first four are all bool, so swapping two of them
    // would still compile while exchanging the user's choices.
    return {r.required<bool>("hideDesktopIcons"), r.required<bool>("applyNeutralWallpaper"),
            r.required<bool>("pauseNotifications"), r.required<bool>("hideCommunicationApps"),
            QStringList(r.required<QList<QString>>("customCommunicationBundleIDs"))};
}

QJsonObject HiddenAppInfo::toJson() const
{
    return json::ObjectWriter()
        .put("bundleIdentifier", bundleIdentifier)
        .put("localizedName", localizedName)
        .put("processIdentifier", processIdentifier)
        .take();
}

HiddenAppInfo HiddenAppInfo::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // Also by position: identifier first, then name, both strings, in the same order the engine
    // uses when it builds an entry.
    return {r.required<QString>("bundleIdentifier"), r.required<QString>("localizedName"),
            r.required<qint32>("processIdentifier")};
}

QJsonObject PresentationPrivacyState::toJson() const
{
    json::ObjectWriter writer;
    writer.put("isActive", isActive)
        .put("savedDesktopWasVisible", savedDesktopWasVisible)
        .put("savedWallpapers", savedWallpapers)
        .put("isNeutralWallpaperApplied", isNeutralWallpaperApplied)
        .put("hiddenApps", hiddenApps)
        .put("isNotificationsPaused", isNotificationsPaused)
        .put("activatedAt", activatedAt)
        .put("didHideDesktopIcons", didHideDesktopIcons);
    // An empty token is left out; the reader gives an empty string for the absent key, so the
    // state survives the round trip unchanged.
    if (!notificationsResumeToken.isEmpty())
        writer.put("notificationsResumeToken", notificationsResumeToken);
    return writer.take();
}

PresentationPrivacyState PresentationPrivacyState::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    PresentationPrivacyState state;
    state.isActive = r.required<bool>("isActive");
    state.savedDesktopWasVisible = r.required<bool>("savedDesktopWasVisible");
    state.savedWallpapers = r.required<QMap<QString, QString>>("savedWallpapers");
    state.isNeutralWallpaperApplied = r.required<bool>("isNeutralWallpaperApplied");
    state.hiddenApps = r.required<QList<HiddenAppInfo>>("hiddenApps");
    state.isNotificationsPaused = r.required<bool>("isNotificationsPaused");
    state.activatedAt = r.optional<Date>("activatedAt");
    // A state without this key reads as false, and disengaging then leaves the desktop icons as
    // they are.
    state.didHideDesktopIcons = r.value<bool>("didHideDesktopIcons", false);
    state.notificationsResumeToken = r.value<QString>("notificationsResumeToken", QString());
    return state;
}

} // namespace quorvel
