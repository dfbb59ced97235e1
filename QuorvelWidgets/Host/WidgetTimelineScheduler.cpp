/*
 * Decides when each widget's timeline is built and hands the builds to the worker. Requests only
 * mark an instance as wanted; runDue() compares dueAt() with the clock, starts what is due and
 * arms the timer for the next moment. A finished build comes back through finished(), which stores
 * the entry and reload date and calls runDue() again, so the cycle keeps itself going. Generation
 * numbers tie a result to the configuration it was built for.
 */
#include "QuorvelWidgets/Host/WidgetTimelineScheduler.h"

#include "QuorvelWidgets/Host/WidgetWorker.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {
// The timer looks again at least this often, so a clock that jumped (a
// suspended machine) never leaves a widget waiting for long.
constexpr double longestTimerWaitSeconds = 600;
} // namespace

WidgetTimelineScheduler::WidgetTimelineScheduler(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WidgetTimelineScheduler::runDue);
}

WidgetTimelineScheduler::~WidgetTimelineScheduler() = default;

bool WidgetTimelineScheduler::add(const QUuid& id, const QString& kind, const WidgetIntentValues& intent)
{
    const WidgetProvider* provider = m_deps.providerFor ? m_deps.providerFor(kind) : nullptr;
    if (!provider || m_instances.contains(id))
        return false;
    Instance instance;
    instance.kind = kind;
    instance.intent = intent;
    instance.provider = provider;
    // One counter serves all instances, so an id removed and added again gets a new number and a
    // late result for its earlier life does not match.
    instance.generation = m_nextGeneration++;
    instance.entry = provider->placeholder(intent);
    m_instances.insert(id, instance);
    emit entryChanged(id);
    // A new instance is wanted and its last start lies in the distant past, so it is due at once.
    runDue();
    return true;
}

void WidgetTimelineScheduler::remove(const QUuid& id)
{
    m_instances.remove(id);
    arm();
}

void WidgetTimelineScheduler::setIntent(const QUuid& id, const WidgetIntentValues& intent)
{
    const auto found = m_instances.find(id);
    if (found == m_instances.end() || found->intent == intent)
        return;
    found->intent = intent;
    // A build under way now carries an old number, and finished() will discard its result.
    found->generation = m_nextGeneration++;
    request(*found);
}

void WidgetTimelineScheduler::reloadTimelines(const QString& kind)
{
    bool any = false;
    for (Instance& instance : m_instances) {
        if (instance.kind == kind) {
            instance.wanted = true;
            any = true;
        }
    }
    if (any)
        runDue();
}

void WidgetTimelineScheduler::reloadAllTimelines()
{
    for (Instance& instance : m_instances)
        instance.wanted = true;
    runDue();
}

void WidgetTimelineScheduler::request(Instance& instance)
{
    instance.wanted = true;
    runDue();
}

std::optional<Date> WidgetTimelineScheduler::dueAt(const Instance& instance) const
{
    // Never due while building; finished() calls runDue(), which picks up requests made in the
    // meantime.
    if (instance.building)
        return std::nullopt;
    // The gap counts from the start of the last build: started at second 100, a widget wanted at
    // 102 is due at 105.
    const Date earliest = instance.lastStart.addingSeconds(minimumRefreshGap);
    if (instance.wanted)
        return earliest;
    if (instance.reloadAt)
        return std::max(*instance.reloadAt, earliest);
    return std::nullopt;
}

void WidgetTimelineScheduler::runDue()
{
    const Date now = m_deps.clock();
    // Collected first: starting a build may finish it at once (a synchronous worker).
    QList<QUuid> due;
    QSet<QString> kinds;
    for (auto it = m_instances.cbegin(); it != m_instances.cend(); ++it) {
        const std::optional<Date> at = dueAt(*it);
        if (at && *at <= now) {
            due.append(it.key());
            kinds.insert(it->kind);
        }
    }
    // Widgets of one kind are built together, so those on screen show one
    // reading (a live sample handed to all of them) rather than readings of
    // as many moments; each still waits out its own refresh gap.
    for (auto it = m_instances.cbegin(); it != m_instances.cend(); ++it) {
        if (kinds.contains(it->kind) && !it->building && !due.contains(it.key())
            && it->lastStart.addingSeconds(minimumRefreshGap) <= now)
            due.append(it.key());
    }
    // Ids are looked up afresh on each pass, because a build that finishes at once emits
    // entryChanged, and a listener may add or remove widgets, which would invalidate iterators
    // held across the call.
    for (const QUuid& id : due) {
        const auto found = m_instances.find(id);
        if (found != m_instances.end() && !found->building)
            start(id, *found, now);
    }
    arm();
}

void WidgetTimelineScheduler::start(const QUuid& id, Instance& instance, Date now)
{
    instance.building = true;
    instance.wanted = false;
    instance.lastStart = now;
    // The worker gets copies, not the instance: the hash may move or drop it before the build is
    // done.
    const quint64 generation = instance.generation;
    const WidgetProvider* provider = instance.provider;
    const WidgetIntentValues intent = instance.intent;
    m_deps.worker->run(
        this, [provider, intent] { return provider->timeline(intent); },
        [this, id, generation](WidgetTimeline timeline) { finished(id, generation, std::move(timeline)); });
}

void WidgetTimelineScheduler::finished(const QUuid& id, quint64 generation, WidgetTimeline timeline)
{
    const auto found = m_instances.find(id);
    if (found == m_instances.end())
        return; // removed meanwhile
    if (found->generation != generation) {
        // Built with values the widget no longer has: a newer build follows.
        found->building = false;
        runDue();
        return;
    }
    found->building = false;
    const Date now = m_deps.clock();
    // A reload date 10 seconds ahead, or already past, becomes 60 seconds from now.
    found->reloadAt = std::max(timeline.reloadAfter, now.addingSeconds(minimumReloadDelay));
    // A timeline without an entry leaves the previous one on show, while its reload date still
    // applies.
    if (timeline.entry)
        found->entry = std::move(timeline.entry);
    // Emitted once the instance is fully updated; the iterator is not used afterwards, as a
    // listener may change the hash.
    emit entryChanged(id);
    runDue();
}

void WidgetTimelineScheduler::arm()
{
    const std::optional<Date> due = nextDue();
    if (!due) {
        m_timer.stop();
        return;
    }
    // An overdue moment gives 0 and one an hour away gives 600; the early wake-up finds nothing
    // due and arms the timer again.
    const double wait = std::clamp(due->secondsSince(m_deps.clock()), 0.0, longestTimerWaitSeconds);
    // Rounded up to whole milliseconds, so the timer is not set short of the due moment and made
    // to fire for nothing.
    m_timer.start(static_cast<int>(std::ceil(wait * 1000.0)));
}

std::shared_ptr<const WidgetEntry> WidgetTimelineScheduler::entry(const QUuid& id) const
{
    const auto found = m_instances.constFind(id);
    return found == m_instances.cend() ? nullptr : found->entry;
}

std::optional<Date> WidgetTimelineScheduler::reloadDate(const QUuid& id) const
{
    const auto found = m_instances.constFind(id);
    return found == m_instances.cend() ? std::nullopt : found->reloadAt;
}

bool WidgetTimelineScheduler::isBuilding(const QUuid& id) const
{
    const auto found = m_instances.constFind(id);
    return found != m_instances.cend() && found->building;
}

std::optional<Date> WidgetTimelineScheduler::nextDue() const
{
    std::optional<Date> next;
    for (const Instance& instance : m_instances) {
        const std::optional<Date> at = dueAt(instance);
        if (at && (!next || *at < *next))
            next = at;
    }
    return next;
}

} // namespace quorvel
