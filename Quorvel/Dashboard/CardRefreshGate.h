#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/RefreshInterval.h"

#include <optional>

namespace quorvel {

// Which sample a card shows. The card is offered every new sample of its
// metric but replaces the one on screen only as often as its refresh interval
// allows:
//  - an absent sample changes nothing (the card keeps its last one);
//  - off: the first sample stays for good;
//  - followApp: every sample is shown;
//  - timed: a sample is shown when nothing is shown yet or at least the
//    interval has passed since the last timed replacement (exactly one interval
//    later counts); a held-back sample is dropped, not shown later.
// Only timed replacements move `lastUpdate`.
template <typename Sample>
struct CardRefreshGate {
    std::optional<Sample> displayed;
    Date lastUpdate = Date::distantPast();

    // Whether `displayed` changed.
    bool offer(const std::optional<Sample>& sample, RefreshInterval interval, Date now)
    {
        if (!sample)
            return false;
        switch (interval) {
        case RefreshInterval::off:
            if (displayed)
                return false;
            displayed = sample;
            return true;
        case RefreshInterval::followApp:
            displayed = sample;
            return true;
        default: {
            const double seconds = rawValue(interval);
            if (displayed && now.secondsSince(lastUpdate) < seconds)
                return false;
            displayed = sample;
            lastUpdate = now;
            return true;
        }
        }
    }
};

} // namespace quorvel
