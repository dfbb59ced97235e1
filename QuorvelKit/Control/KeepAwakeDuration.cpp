/*
 * Gives each keep-awake duration a compact translated label and a length in seconds. Both switches
 * name every enumerator and have no default, so a compiler that warns about unhandled enum values
 * points at both when a case is added.
 */
#include "QuorvelKit/Control/KeepAwakeDuration.h"

namespace quorvel {

QString shortLabel(KeepAwakeDuration duration)
{
    switch (duration) {
    case KeepAwakeDuration::fifteenMinutes: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "15m"));
    case KeepAwakeDuration::thirtyMinutes: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "30m"));
    case KeepAwakeDuration::oneHour: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1h"));
    case KeepAwakeDuration::twoHours: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "2h"));
    case KeepAwakeDuration::fourHours: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "4h"));
    case KeepAwakeDuration::eightHours: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "8h"));
    case KeepAwakeDuration::indefinite: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "∞"));
    }
    // Reached only by a value outside the enumerators; the label is then empty.
    return {};
}

std::optional<double> timeInterval(KeepAwakeDuration duration)
{
    switch (duration) {
    case KeepAwakeDuration::fifteenMinutes: return 900;
    case KeepAwakeDuration::thirtyMinutes: return 1800;
    case KeepAwakeDuration::oneHour: return 3600;
    case KeepAwakeDuration::twoHours: return 7200;
    case KeepAwakeDuration::fourHours: return 14400;
    case KeepAwakeDuration::eightHours: return 28800;
    // Having no value means having no end, so test the optional before calculating with it.
    case KeepAwakeDuration::indefinite: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace quorvel
