#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QHashFunctions>
#include <QString>
#include <array>

namespace quorvel {

// An action offered with an insight; the system screens carry it out.
enum class InsightAction { freeze, resume, terminate, purgeRAM, resumeAll, resuscitateICloud };

template <>
struct EnumTraits<InsightAction> {
    static constexpr std::array<EnumCase<InsightAction>, 6> cases{{
        {InsightAction::freeze, "freeze", QT_TRANSLATE_NOOP("Quorvel", "Freeze")},
        {InsightAction::resume, "resume", QT_TRANSLATE_NOOP("Quorvel", "Resume")},
        {InsightAction::terminate, "terminate", QT_TRANSLATE_NOOP("Quorvel", "Terminate")},
        {InsightAction::purgeRAM, "purgeRAM", QT_TRANSLATE_NOOP("Quorvel", "Free Memory")},
        {InsightAction::resumeAll, "resumeAll", QT_TRANSLATE_NOOP("Quorvel", "Resume All")},
        {InsightAction::resuscitateICloud, "resuscitateICloud", QT_TRANSLATE_NOOP("Quorvel", "Resuscitate iCloud")},
    }};
};

// Localized button title, looked up anew on every read.
inline QString title(InsightAction action) { return displayName(action); }
// Symbol shown on the action's button.
QString systemImage(InsightAction action);

inline size_t qHash(InsightAction action, size_t seed = 0) noexcept { return ::qHash(rawValue(action), seed); }

} // namespace quorvel
