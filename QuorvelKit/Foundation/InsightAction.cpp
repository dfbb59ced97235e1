/*
 * Maps an insight action to the name of the symbol drawn on its button, with one fixed name per
 * enumerator.
 */
#include "QuorvelKit/Foundation/InsightAction.h"

namespace quorvel {

QString systemImage(InsightAction action)
{
    switch (action) {
    case InsightAction::freeze: return QStringLiteral("pause.fill");
    case InsightAction::resume: return QStringLiteral("play.fill");
    case InsightAction::terminate: return QStringLiteral("xmark.circle.fill");
    case InsightAction::purgeRAM: return QStringLiteral("trash.circle");
    case InsightAction::resumeAll: return QStringLiteral("play.circle.fill");
    case InsightAction::resuscitateICloud: return QStringLiteral("icloud.and.arrow.up.fill");
    }
    // Only a value outside the enumeration gets here, and it yields a null string.
    return {};
}

} // namespace quorvel
