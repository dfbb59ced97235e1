#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>

#include <array>
#include <optional>

namespace quorvel {

// Where a startup item comes from: the user's own autostart entries and
// service units, the desktop's autostart entries for every user, or the
// system's services.
enum class StartupItemScope { userAgent, systemAgent, systemDaemon };

template <>
struct EnumTraits<StartupItemScope> {
    static constexpr std::array<EnumCase<StartupItemScope>, 3> cases{{
        {StartupItemScope::userAgent, "User Agent", QT_TRANSLATE_NOOP("Quorvel", "User Agent")},
        {StartupItemScope::systemAgent, "Global Agent", QT_TRANSLATE_NOOP("Quorvel", "Global Agent")},
        {StartupItemScope::systemDaemon, "System Daemon", QT_TRANSLATE_NOOP("Quorvel", "System Daemon")},
    }};
};

inline size_t qHash(StartupItemScope scope, size_t seed = 0) noexcept
{
    return qHash(rawValue(scope), seed);
}

QString localizedTitle(StartupItemScope scope);
// Only the user's own items can be switched or removed.
bool isUserEditable(StartupItemScope scope);

// One program started at login or at boot: an autostart entry or a service
// unit. A snapshot of a scan: only isEnabled changes after it is made.
struct StartupLaunchItem {
    QString id;        // the entry's or unit file's path
    QString label;     // the entry's id ("nm-applet") or the unit's name ("sync.service")
    QString entryPath; // the file itself
    std::optional<QString> programPath;
    StartupItemScope scope = StartupItemScope::userAgent;
    QString ownerName;
    std::optional<QString> bundleIdentifier;
    bool runsAtLoad = false;
    bool keepsAlive = false;
    bool isEnabled = true;
    // A part of the desktop itself, or this program's own launch at login:
    // never switched or removed here.
    bool isDesktopProtected = false;

    // The path with the home folder shown as "~".
    QString displayPath(const QString& home) const;

    bool operator==(const StartupLaunchItem&) const = default;
};

} // namespace quorvel
