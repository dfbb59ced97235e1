#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelWidgets/Widgets/WidgetIntent.h"

#include <functional>
#include <memory>

namespace quorvel {

// What one widget shows at one moment. Each widget's entry type adds its
// payload; an entry never changes once built.
struct WidgetEntry {
    Date date;

    explicit WidgetEntry(Date when) : date(when) {}
    virtual ~WidgetEntry() = default;
};

// One entry and the moment after which the host asks for a new timeline.
struct WidgetTimeline {
    std::shared_ptr<const WidgetEntry> entry;
    Date reloadAfter;
};

// Builds a widget's entries. placeholder() answers at once without sampling
// the machine or reading a file (the host calls it on the main thread while
// the first timeline is built); snapshot() and timeline() may take a while
// and run on a worker thread. Providers hold no state of their own, so one
// provider serves every placed widget of its kind, on any thread.
class WidgetProvider {
public:
    // `clock` reads the current time; `reloadIntervalSeconds` is how long a
    // timeline lasts.
    WidgetProvider(double reloadIntervalSeconds, std::function<Date()> clock)
        : m_reloadIntervalSeconds(reloadIntervalSeconds), m_clock(std::move(clock))
    {
    }
    virtual ~WidgetProvider() = default;
    WidgetProvider(const WidgetProvider&) = delete;
    WidgetProvider& operator=(const WidgetProvider&) = delete;

    virtual std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues& intent) const = 0;
    virtual std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues& intent) const = 0;

    // One entry built as snapshot() builds it; the clock is read again once
    // the entry is built and the timeline lasts the interval from then.
    WidgetTimeline timeline(const WidgetIntentValues& intent) const
    {
        auto entry = snapshot(intent);
        return {std::move(entry), now().addingSeconds(m_reloadIntervalSeconds)};
    }

    double reloadIntervalSeconds() const { return m_reloadIntervalSeconds; }

protected:
    Date now() const { return m_clock(); }

private:
    double m_reloadIntervalSeconds;
    std::function<Date()> m_clock;
};

} // namespace quorvel
