#pragma once

#include "QuorvelKit/Platform/DesktopControl.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationWindows.h"
#include "QuorvelKit/Platform/ProcessNaming.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quorvel {

class LinuxDBusClient;

// Presentation mode's changes on the Linux desktops that allow them, chosen
// by $XDG_CURRENT_DESKTOP:
//  - wallpaper: GSettings of GNOME (and the desktops built on it), Cinnamon
//    and MATE; Plasma through org.kde.PlasmaShell's desktop scripts, one
//    wallpaper per screen;
//  - banners: GNOME's and Cinnamon's notification settings, Xfce's
//    do-not-disturb, else org.freedesktop.Notifications' Inhibit (Plasma);
//  - desktop icons: MATE's and Xfce's settings, or Nautilus' where it still
//    draws the desktop; elsewhere there is no setting;
//  - applications: their X11 windows, iconified through the window manager
//    (windows of Wayland-only programs cannot be hidden).
// Tools run by argument vector with a deadline; nothing goes through a shell.
// The desktop-icon calls only run tools, so they may also run off the main
// thread (the quick toggles read and switch icons on a worker).
class LinuxDesktopControl final : public DesktopControl {
public:
    static constexpr double toolTimeoutSeconds = 3.0;
    static constexpr int busTimeoutMs = 3000;

    struct Options {
        QString currentDesktop;                    // $XDG_CURRENT_DESKTOP
        QString gsettingsTool = QStringLiteral("/usr/bin/gsettings");
        QString xfconfTool = QStringLiteral("/usr/bin/xfconf-query");
        std::function<ProcessNaming(qint32 pid)> namer; // names a window's process
    };

    // Speaks on `dbus`'s session bus; the calls block the calling thread.
    LinuxDesktopControl(LinuxDBusClient& dbus, std::unique_ptr<XcbApplicationWindows> windows, Options options);
    ~LinuxDesktopControl() override;

    std::optional<bool> desktopIconsVisible() override;
    bool setDesktopIconsVisible(bool visible) override;
    std::optional<QMap<QString, QString>> currentWallpapers() override;
    bool applyWallpaper(const QString& imageFile) override;
    bool restoreWallpapers(const QMap<QString, QString>& saved) override;
    std::optional<QString> pauseNotifications() override;
    bool resumeNotifications(const QString& token) override;
    std::optional<QList<DesktopAppWindow>> visibleApplications(const QStringList& bundleIdentifiers) override;
    bool hideApplication(const DesktopAppWindow& application) override;
    bool unhideApplications(const QStringList& bundleIdentifiers) override;

    // A text as a GVariant string literal ('it\'s').
    static QString gvariantString(const QString& text);
    // The string a GVariant literal holds; absent when it is none.
    static std::optional<QString> parseGVariantString(const QString& literal);

private:
    bool isDesktop(const char* name) const;
    std::optional<QString> gsettingsGet(const QString& schema, const QString& key);
    bool gsettingsSet(const QString& schema, const QString& key, const QString& value);
    std::optional<QString> xfconfGet(const QString& channel, const QString& property);
    bool xfconfSet(const QString& channel, const QString& property, const QString& type, const QString& value);
    std::optional<QString> plasmaScript(const QString& script);
    std::optional<QString> run(const QString& tool, const QStringList& arguments);

    QDBusConnection m_session;
    std::unique_ptr<XcbApplicationWindows> m_windows;
    Options m_options;
};

} // namespace quorvel
