#pragma once

#include <chrono>
#include <optional>

namespace quorvel {

// How often the telemetry engine samples: every second while the popover or
// the detached window is visible, every five seconds while only off-screen
// consumers (menu-bar title, keep-awake, alert rules) need data, and not at
// all while the machine or its screens sleep, the session is inactive or
// nothing needs data. The cases have no stored form.
enum class Cadence { foreground, background, suspended };

// Seconds between two passes; absent for `suspended`.
constexpr std::optional<double> interval(Cadence cadence)
{
    switch (cadence) {
    case Cadence::foreground:
        return 1.0;
    case Cadence::background:
        return 5.0;
    case Cadence::suspended:
        return std::nullopt;
    }
    return std::nullopt;
}

// How late a pass may come, in seconds, so the system can batch wake-ups.
constexpr double leeway(Cadence cadence)
{
    switch (cadence) {
    case Cadence::foreground:
        return 0.1;
    case Cadence::background:
        return 1.0;
    case Cadence::suspended:
        return 0.0;
    }
    return 0.0;
}

// The timer's own figures for a sampling cadence (none for `suspended`).
struct CadenceTiming {
    std::chrono::milliseconds interval;
    std::chrono::milliseconds leeway;
};

constexpr std::optional<CadenceTiming> timerTiming(Cadence cadence)
{
    const std::optional<double> seconds = interval(cadence);
    if (!seconds)
        return std::nullopt;
    const auto toMilliseconds = [](double value) {
        return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(value));
    };
    return CadenceTiming{toMilliseconds(*seconds), toMilliseconds(leeway(cadence))};
}

} // namespace quorvel
