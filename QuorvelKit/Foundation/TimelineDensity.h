#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

namespace quorvel {

// How many bars a card's timeline shows.
enum class TimelineDensity { compact, medium, detailed };

template <>
struct EnumTraits<TimelineDensity> {
    static constexpr std::array<EnumCase<TimelineDensity>, 3> cases{{
        {TimelineDensity::compact, "compact", QT_TRANSLATE_NOOP("Quorvel", "Compact")},
        {TimelineDensity::medium, "medium", QT_TRANSLATE_NOOP("Quorvel", "Medium")},
        {TimelineDensity::detailed, "detailed", QT_TRANSLATE_NOOP("Quorvel", "Detailed")},
    }};
};

// Number of bars in the card's timeline.
int barCount(TimelineDensity density);

} // namespace quorvel
