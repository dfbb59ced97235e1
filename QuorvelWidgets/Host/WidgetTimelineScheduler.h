#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelWidgets/Widgets/WidgetIntent.h"
#include "QuorvelWidgets/Widgets/WidgetProvider.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class WidgetWorker;

// Keeps each placed widget's entry current. A widget shows its provider's
// placeholder at once; its timeline (one entry) is then built on the worker
// and shown, and rebuilt once the timeline's reload date passes or a reload
// is asked for its kind. Whenever one widget is built, the other widgets of
// its kind are built with it, so they show one moment's figures.
//
// Rules that keep reload requests from spinning the machine: at most one
// timeline is built per widget at a time, a widget's builds start at least
// minimumRefreshGap apart (requests in between fold into one build), and a
// reload date is never sooner than minimumReloadDelay. A result that arrives
// for a widget removed (or reconfigured) since its build started is dropped.
//
// Main thread only. Time comes from the injected clock; the scheduler arms
// one timer for the next moment something is due, and runDue() does the work.
class WidgetTimelineScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr double minimumRefreshGap = 5;      // seconds
    static constexpr double minimumReloadDelay = 60;    // seconds

    struct Dependencies {
        std::function<Date()> clock;
        WidgetWorker* worker = nullptr; // outlives the scheduler
        // The provider of a kind; null for a kind this program cannot build.
        // Providers outlive the scheduler.
        std::function<const WidgetProvider*(const QString& kind)> providerFor;
    };

    explicit WidgetTimelineScheduler(Dependencies dependencies, QObject* parent = nullptr);
    ~WidgetTimelineScheduler() override;

    // Places a widget: its placeholder now, its first timeline soon. False
    // (and nothing placed) for a kind without a provider or a taken id.
    bool add(const QUuid& id, const QString& kind, const WidgetIntentValues& intent);
    void remove(const QUuid& id);
    // New configuration values: the widget is rebuilt with them; a build
    // under way with the old ones is dropped when it arrives.
    void setIntent(const QUuid& id, const WidgetIntentValues& intent);

    // Reloads every widget of the kind; a kind nothing shows changes nothing.
    void reloadTimelines(const QString& kind);
    void reloadAllTimelines();

    // Starts every build that is due now; the timer calls it.
    void runDue();

    std::shared_ptr<const WidgetEntry> entry(const QUuid& id) const;
    // When the widget's current timeline asks to be rebuilt; none before the
    // first timeline.
    std::optional<Date> reloadDate(const QUuid& id) const;
    bool isBuilding(const QUuid& id) const;
    // The next moment runDue() has work; none when nothing waits.
    std::optional<Date> nextDue() const;

signals:
    // The widget's entry changed (its placeholder or a new timeline's entry).
    void entryChanged(const QUuid& id);

private:
    struct Instance {
        QString kind;
        WidgetIntentValues intent;
        const WidgetProvider* provider = nullptr;
        std::shared_ptr<const WidgetEntry> entry;
        quint64 generation = 0;
        bool building = false;
        bool wanted = true;  // a build was asked for and has not started
        Date lastStart = Date::distantPast();
        std::optional<Date> reloadAt;
    };

    std::optional<Date> dueAt(const Instance& instance) const;
    void start(const QUuid& id, Instance& instance, Date now);
    void finished(const QUuid& id, quint64 generation, WidgetTimeline timeline);
    void request(Instance& instance);
    void arm();

    Dependencies m_deps;
    QHash<QUuid, Instance> m_instances;
    quint64 m_nextGeneration = 1;
    QTimer m_timer;
};

} // namespace quorvel
