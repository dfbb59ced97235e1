#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QUuid>

#include <array>

namespace quorvel {

// The maintenance tasks, in the order the screen lists them; the raw values
// are the case names and never change. On this system they rebuild the
// desktop's application and file-type databases, erase the desktop search
// index, rebuild the font caches and flush the DNS resolver's cache. There
// is nothing to thin: local backup snapshots (btrfs, snapper) are the
// system's own and are never offered.
enum class MaintenanceTaskKind {
    rebuildLaunchServices, resetSpotlightIndex, purgeFontCaches, flushDNSCache, thinTimeMachineSnapshots
};

template <>
struct EnumTraits<MaintenanceTaskKind> {
    static constexpr std::array<EnumCase<MaintenanceTaskKind>, 5> cases{{
        {MaintenanceTaskKind::rebuildLaunchServices, "rebuildLaunchServices"},
        {MaintenanceTaskKind::resetSpotlightIndex, "resetSpotlightIndex"},
        {MaintenanceTaskKind::purgeFontCaches, "purgeFontCaches"},
        {MaintenanceTaskKind::flushDNSCache, "flushDNSCache"},
        {MaintenanceTaskKind::thinTimeMachineSnapshots, "thinTimeMachineSnapshots"},
    }};
};

namespace maintenanceTask {

// In the current language, at each call.
QString title(MaintenanceTaskKind kind);
QString subtitle(MaintenanceTaskKind kind);
// A symbol name, mapped to an icon by the screens.
QString icon(MaintenanceTaskKind kind);
// The system asks for an administrator's authorization (polkit) before the
// task runs: only the DNS flush.
bool requiresAdmin(MaintenanceTaskKind kind);
// Whether this system has the task at all; the snapshot thinning is listed
// but never run.
bool isOffered(MaintenanceTaskKind kind);
// What a task whose tool or service is missing says.
QString unavailableMessage();
// What a task the administrator's authorization was refused for says.
QString notAuthorizedMessage();

} // namespace maintenanceTask

// How one run ended. `succeeded` only when every step of the task did;
// `unavailable` when its tool or service is not on this system (never a
// success).
struct MaintenanceTaskOutcome {
    QUuid id;
    MaintenanceTaskKind kind = MaintenanceTaskKind::rebuildLaunchServices;
    bool succeeded = false;
    QString message;
    Date finishedAt;
    bool unavailable = false;

    // A new outcome with a new random id.
    static MaintenanceTaskOutcome make(MaintenanceTaskKind kind, bool succeeded, QString message, Date finishedAt,
                                       bool unavailable = false);
    bool operator==(const MaintenanceTaskOutcome&) const = default;
};

} // namespace quorvel
