/*
 * Maps a pressure level to its title, translated anew on each call.
 */
#include "QuorvelKit/Foundation/MemoryPressureDisplay.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

QString displayName(MemoryPressure level)
{
    switch (level) {
    // QT_TRANSLATE_NOOP only marks the literal for extraction; kit::tr receives it unchanged.
    case MemoryPressure::normal: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Normal"));
    case MemoryPressure::warning: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Warning"));
    case MemoryPressure::critical: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Critical"));
    }
    return {};
}

} // namespace quorvel
