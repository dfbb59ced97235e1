#include "QuorvelKit/Foundation/ProcessSafetyClassifier.h"

#include <unistd.h>

namespace quorvel {
namespace {

// The kernel keeps process names (comm) to 15 bytes; a name of exactly that
// length may be the truncated form of a longer listed name.
constexpr qsizetype commNameLength = 15;

constexpr qint32 kernelThreadDaemonPid = 2;

QSet<QString> makeSet(std::initializer_list<const char*> names)
{
    QSet<QString> set;
    for (const char* name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

// Truncated (comm) forms of the names longer than the kernel keeps.
QSet<QString> truncatedForms(const QSet<QString>& names)
{
    QSet<QString> set;
    for (const QString& name : names)
        if (name.size() > commNameLength)
            set.insert(name.left(commNameLength));
    return set;
}

bool matches(const QString& key, const QSet<QString>& names, const QSet<QString>& truncated)
{
    return names.contains(key) || (key.size() == commNameLength && truncated.contains(key));
}

const QSet<QString>& truncatedCritical()
{
    static const QSet<QString> set = truncatedForms(ProcessSafetyClassifier::criticalProcessNames());
    return set;
}

const QSet<QString>& truncatedCaution()
{
    static const QSet<QString> set = truncatedForms(ProcessSafetyClassifier::cautionProcessNames());
    return set;
}

} // namespace

const QSet<QString>& ProcessSafetyClassifier::criticalProcessNames()
{
    static const QSet<QString> names = makeSet({
        // Core daemons of the other desktop platform the program also knows.
        "kernel_task", "launchd", "windowserver", "loginwindow", "opendirectoryd", "securityd", "diskarbitrationd",
        "coreaudiod", "powerd", "hidd", "cfprefsd", "bluetoothd", "airportd", "syslogd", "fseventsd", "mds",
        "systemuiserver", "dock",
        // This program.
        "quorvel",
        // Init, the service managers and the kernel-thread daemon.
        "init", "systemd", "systemd-logind", "kthreadd",
        // Display servers, compositors and window managers.
        "xorg", "xwayland", "gnome-shell", "kwin_wayland", "kwin_x11", "mutter", "sway", "weston", "hyprland",
        "wayfire", "labwc", "river", "xfwm4", "marco", "muffin", "openbox", "i3", "cinnamon", "budgie-wm",
        // Display and session managers.
        "gdm", "gdm-session-worker", "gdm-wayland-session", "gdm-x-session", "sddm", "sddm-helper", "lightdm",
        "gnome-session-binary", "gnome-session-ctl", "ksmserver", "lxsession", "lxqt-session", "xfce4-session",
        "mate-session", "cinnamon-session",
        // Shells and panels.
        "plasmashell", "xfce4-panel", "lxpanel", "lxqt-panel", "mate-panel", "budgie-panel", "gnome-panel",
        // Audio servers and their session manager.
        "pipewire", "pipewire-pulse", "wireplumber", "pulseaudio",
        // Message bus.
        "dbus-daemon", "dbus-broker", "dbus-broker-launch",
        // Desktop portals (backends are matched by prefix as well).
        "xdg-desktop-portal", "xdg-desktop-portal-gnome", "xdg-desktop-portal-gtk", "xdg-desktop-portal-kde",
        "xdg-desktop-portal-wlr", "xdg-desktop-portal-hyprland", "xdg-desktop-portal-xapp",
    });
    return names;
}

const QSet<QString>& ProcessSafetyClassifier::cautionProcessNames()
{
    static const QSet<QString> names = makeSet({
        "mds_stores", "mdworker", "mdworker_shared", "distnoted", "softwareupdated", "trustd", "syncdefaultsd",
        "cloudd", "nsurlsessiond", "containermanagerd",
        // Indexing.
        "tracker-miner-fs-3", "localsearch-3", "baloo_file", "baloo_file_extractor",
        // Updates.
        "packagekitd", "fwupd", "snapd", "unattended-upgrade",
        // Trust and secrets.
        "polkitd", "gnome-keyring-daemon", "kwalletd5", "kwalletd6",
        // Networking.
        "networkmanager", "wpa_supplicant", "iwd", "systemd-resolved", "systemd-networkd", "avahi-daemon",
    });
    return names;
}

ProcessSafetyLevel ProcessSafetyClassifier::classify(qint32 pid, const QString& name,
                                                     const std::optional<QString>& bundleIdentifier,
                                                     bool isSystemUid, std::optional<qint32> parentPid)
{
    if (pid <= 1)
        return ProcessSafetyLevel::systemCritical;
    if (pid == static_cast<qint32>(::getpid()))
        return ProcessSafetyLevel::systemCritical;
    // Kernel threads cannot be stopped from user space, and freezing one (were it
    // possible) would hang the machine.
    if (pid == kernelThreadDaemonPid || parentPid == kernelThreadDaemonPid)
        return ProcessSafetyLevel::systemCritical;

    const QString key = name.toLower().trimmed();
    const QString bundle = bundleIdentifier ? bundleIdentifier->toLower() : QString();

    if (matches(key, criticalProcessNames(), truncatedCritical()))
        return ProcessSafetyLevel::systemCritical;
    if (key.startsWith(QLatin1String("xdg-desktop-portal")))
        return ProcessSafetyLevel::systemCritical;
    if (bundle.contains(QLatin1String("com.apple.windowserver")) || bundle.contains(QLatin1String("com.apple.dock")))
        return ProcessSafetyLevel::systemCritical;
    if (matches(key, cautionProcessNames(), truncatedCaution()))
        return ProcessSafetyLevel::caution;
    if (key.startsWith(QLatin1String("mdworker")))
        return ProcessSafetyLevel::caution;
    if (isSystemUid && pid < 100)
        return ProcessSafetyLevel::systemCritical;
    return ProcessSafetyLevel::safe;
}

bool ProcessSafetyClassifier::isActionPermitted(ProcessSafetyLevel level, const QString& /*action*/)
{
    return level != ProcessSafetyLevel::systemCritical;
}

} // namespace quorvel
