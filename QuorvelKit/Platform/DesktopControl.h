#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One application window group the desktop can hide (iconify) and show again.
struct DesktopAppWindow {
    QString bundleIdentifier; // the application's desktop-file id
    QString localizedName;    // its name, else the id
    qint32 processIdentifier = 0;

    bool operator==(const DesktopAppWindow&) const = default;
};

// What presentation mode changes on the desktop: icons, wallpaper, banners
// and application windows. Each operation does what this desktop allows and
// answers absent (or false) when this desktop has no such thing or the change
// failed: it never claims a change it did not make. Every command and call
// has a deadline. Main thread.
class DesktopControl {
public:
    virtual ~DesktopControl() = default;

    // Whether the desktop shows icons; absent when it has no such setting.
    virtual std::optional<bool> desktopIconsVisible() = 0;
    virtual bool setDesktopIconsVisible(bool visible) = 0;

    // The wallpaper of each screen (or setting) by key; absent when the
    // desktop's wallpaper cannot be read.
    virtual std::optional<QMap<QString, QString>> currentWallpapers() = 0;
    // Puts the image file on every screen.
    virtual bool applyWallpaper(const QString& imageFile) = 0;
    // Puts each saved wallpaper back on the screen of its key that is still there.
    virtual bool restoreWallpapers(const QMap<QString, QString>& saved) = 0;

    // Stops notification banners. Answers what resuming needs (empty when
    // banners were already off, so there is nothing to resume); absent when
    // this desktop cannot pause them.
    virtual std::optional<QString> pauseNotifications() = 0;
    virtual bool resumeNotifications(const QString& token) = 0;

    // The running applications among `bundleIdentifiers` whose windows show;
    // absent when windows cannot be hidden here.
    virtual std::optional<QList<DesktopAppWindow>> visibleApplications(const QStringList& bundleIdentifiers) = 0;
    virtual bool hideApplication(const DesktopAppWindow& application) = 0;
    // Shows the hidden windows of every running application among `bundleIdentifiers`.
    virtual bool unhideApplications(const QStringList& bundleIdentifiers) = 0;
};

} // namespace quorvel
