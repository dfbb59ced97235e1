#pragma once

#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelWidgets/Widgets/WidgetProvider.h"

#include <functional>

namespace quorvel {

// The battery widget's entry: when it was built and the live sample.
struct BatteryEntry final : WidgetEntry {
    TelemetrySnapshot snapshot;

    BatteryEntry(Date when, TelemetrySnapshot sample) : WidgetEntry(when), snapshot(std::move(sample)) {}
};

// Entries of the battery widget from live samples taken in this program.
// The configuration intent has no parameters and is ignored.
class BatteryWidgetProvider final : public WidgetProvider {
public:
    static constexpr double reloadInterval = 300;

    // `sample` takes one live sample of the machine (for display only: it
    // records nothing and asks for no reloads).
    BatteryWidgetProvider(std::function<TelemetrySnapshot()> sample, std::function<Date()> clock)
        : WidgetProvider(reloadInterval, std::move(clock)), m_sample(std::move(sample))
    {
    }

    // Now and the empty snapshot: the no-battery state.
    std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues&) const override
    {
        return std::make_shared<BatteryEntry>(now(), TelemetrySnapshot::empty());
    }
    std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues&) const override
    {
        const Date when = now();
        return std::make_shared<BatteryEntry>(when, m_sample());
    }

private:
    std::function<TelemetrySnapshot()> m_sample;
};

} // namespace quorvel
