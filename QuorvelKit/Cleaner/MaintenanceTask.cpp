/*
 * Gives each maintenance task its fixed facts, namely wording, symbol name, need for authorization
 * and availability, and builds the record of a finished run. Nothing here runs a task. The
 * functions keep no state: each picks its answer from the kind alone, and texts are translated at
 * the call, so a change of language shows the next time they are asked.
 */
#include "QuorvelKit/Cleaner/MaintenanceTask.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

QString maintenanceTask::title(MaintenanceTaskKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added later without a case. The snapshot kind breaks out to the return below, which also
    // gives every path a value.
    switch (kind) {
    case MaintenanceTaskKind::rebuildLaunchServices: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rebuild Application Databases"));
    case MaintenanceTaskKind::resetSpotlightIndex: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset Search Index"));
    case MaintenanceTaskKind::purgeFontCaches: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rebuild Font Caches"));
    case MaintenanceTaskKind::flushDNSCache: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Flush DNS Cache"));
    case MaintenanceTaskKind::thinTimeMachineSnapshots: break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Thin Backup Snapshots"));
}

QString maintenanceTask::subtitle(MaintenanceTaskKind kind)
{
    switch (kind) {
    case MaintenanceTaskKind::rebuildLaunchServices:
        // The adjacent literals join into one source string, which is the key for the translation.
        // Changing a word or a space in it detaches the existing translations.
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rebuilds your application and file-type databases, fixing duplicate \"Open With\" "
                                                    "entries and wrong file icons."));
    case MaintenanceTaskKind::resetSpotlightIndex:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may "
                                                    "be incomplete for a while."));
    case MaintenanceTaskKind::purgeFontCaches:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erases your font caches and rebuilds them (fc-cache -r), fixing missing or "
                                                    "garbled fonts."));
    case MaintenanceTaskKind::flushDNSCache:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clears the resolver's cached lookups so hostname changes take effect "
                                                    "immediately."));
    case MaintenanceTaskKind::thinTimeMachineSnapshots: break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Local backup snapshots belong to the system here; they are left alone."));
}

QString maintenanceTask::icon(MaintenanceTaskKind kind)
{
    switch (kind) {
    case MaintenanceTaskKind::rebuildLaunchServices: return QStringLiteral("square.grid.2x2");
    case MaintenanceTaskKind::resetSpotlightIndex: return QStringLiteral("magnifyingglass.circle.fill");
    case MaintenanceTaskKind::purgeFontCaches: return QStringLiteral("textformat.characters");
    case MaintenanceTaskKind::flushDNSCache: return QStringLiteral("network");
    case MaintenanceTaskKind::thinTimeMachineSnapshots: break;
    }
    return QStringLiteral("clock.arrow.circlepath");
}

bool maintenanceTask::requiresAdmin(MaintenanceTaskKind kind)
{
    // A kind added later answers false here until it is named.
    return kind == MaintenanceTaskKind::flushDNSCache;
}

bool maintenanceTask::isOffered(MaintenanceTaskKind kind)
{
    // This test works by exclusion, so a kind added later counts as offered at once.
    return kind != MaintenanceTaskKind::thinTimeMachineSnapshots;
}

QString maintenanceTask::unavailableMessage()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available on this system"));
}

QString maintenanceTask::notAuthorizedMessage()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not authorized"));
}

MaintenanceTaskOutcome MaintenanceTaskOutcome::make(MaintenanceTaskKind kind, bool succeeded, QString message, Date finishedAt,
                                                    bool unavailable)
{
    // The values are given by position and must follow the order of the struct's fields. Since
    // equality compares the id too, two outcomes made from the same arguments are not equal.
    return MaintenanceTaskOutcome{QUuid::createUuid(), kind, succeeded, std::move(message), finishedAt, unavailable};
}

} // namespace quorvel
