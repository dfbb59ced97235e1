#pragma once

#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"
#include "QuorvelWidgets/Widgets/WidgetProvider.h"

#include <functional>
#include <optional>

namespace quorvel {

// The data-plan widget's entry: when it was built and the figures the
// application left in the data-plan file; none when there is no readable
// file (no plan was set up).
struct DataPlanEntry final : WidgetEntry {
    std::optional<SharedDataPlanSnapshot> snapshot;

    DataPlanEntry(Date when, std::optional<SharedDataPlanSnapshot> plan) : WidgetEntry(when), snapshot(std::move(plan))
    {
    }
};

// Entries of the data-plan widget from the data-plan file alone; it samples
// nothing. The configuration intent has no parameters and is ignored.
class DataPlanWidgetProvider final : public WidgetProvider {
public:
    static constexpr double reloadInterval = 1800;

    // `read` reads the data-plan file anew on each call (none when it is
    // missing, unreadable or does not decode).
    DataPlanWidgetProvider(std::function<std::optional<SharedDataPlanSnapshot>()> read, std::function<Date()> clock)
        : WidgetProvider(reloadInterval, std::move(clock)), m_read(std::move(read))
    {
    }

    // A sample plan of 20 GB with 7 GB used, 14 days left and an 18-day
    // projection, stamped now; reads no file.
    static SharedDataPlanSnapshot placeholderPlan(Date now);

    std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues&) const override
    {
        const Date when = now();
        return std::make_shared<DataPlanEntry>(when, placeholderPlan(when));
    }
    std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues&) const override
    {
        std::optional<SharedDataPlanSnapshot> plan = m_read();
        return std::make_shared<DataPlanEntry>(now(), std::move(plan));
    }

private:
    std::function<std::optional<SharedDataPlanSnapshot>()> m_read;
};

} // namespace quorvel
