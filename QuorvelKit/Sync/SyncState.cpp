/*
 * Reduces a set of facts to one level with one reason, and puts that level into words for the
 * screens. The checks in of() run from what stops everything down to what blocks a single file,
 * and the first match returns, so later problems stay unreported until the earlier one is gone.
 */
#include "QuorvelKit/Sync/SyncState.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

SyncState SyncState::of(const Facts& facts)
{
    if (!facts.hasAccountKey)
        return {Level::off, facts.accountProblem};
    // Both stores are searched for stopping trouble before any lesser trouble counts: with a minor
    // key-value trouble and a record trouble that stops sync, the result is off with the record's
    // description, not partial.
    for (const std::optional<SyncFolderTrouble>& trouble : {facts.keyValueTrouble, facts.recordTrouble}) {
        if (trouble && trouble->stopsSync())
            return {Level::off, trouble->description()};
    }
    if (!facts.keyValuesSignedIn)
        return {Level::off, facts.keyValuesProblem};
    for (const std::optional<SyncFolderTrouble>& trouble : {facts.keyValueTrouble, facts.recordTrouble}) {
        if (trouble)
            return {Level::partial, trouble->description()};
    }
    return {};
}

QString SyncState::title() const
{
    switch (level) {
    case Level::working:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Working"));
    case Level::partial:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Partly working"));
    case Level::off:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Off"));
}

QString SyncState::sentence() const
{
    switch (level) {
    case Level::working:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync is working."));
    case Level::partial:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync works in part. %@"), {reason});
    case Level::off:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync is off. %@"), {reason});
}

} // namespace quorvel
