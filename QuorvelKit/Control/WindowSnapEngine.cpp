/*
 * Carries out snap requests, at once for a window in its normal state and through a polled queue
 * for a maximized one. Both public snap calls ask notice() first, look the window up afresh and
 * meet in snap(), which either calls place() or restores the window and files its target in
 * m_pending. The timer drives pollRestored(), which takes windows out of that queue and sends them
 * through the same place(). The timer starts with the first queued window and stops at the poll
 * that finds the queue empty.
 */
#include "QuorvelKit/Control/WindowSnapEngine.h"

#include "QuorvelKit/Control/WindowSnapRules.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/WindowPlacement.h"

#include <QElapsedTimer>

namespace quorvel {

namespace {

qint64 steadyMs()
{
    // Started by the first call and kept from then on, so deadlines and later readings share one
    // zero point and a change of the wall clock does not shift them.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

WindowSnapEngine::WindowSnapEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_restorePoll.setInterval(restorePollMs);
    connect(&m_restorePoll, &QTimer::timeout, this, &WindowSnapEngine::pollRestored);
}

WindowSnapEngine::~WindowSnapEngine() = default;

WindowSnapEngine& WindowSnapEngine::shared()
{
    return SharedInstance<WindowSnapEngine>::get("WindowSnapEngine::shared()");
}

std::optional<QString> WindowSnapEngine::notice()
{
    // An engine built without an isEnabled function counts as switched on. The switch is asked
    // first, so its text wins over the placement's own reason.
    if (m_deps.isEnabled && !m_deps.isEnabled())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Window Snapping is switched off in Preferences."));
    return m_deps.placement->unavailableReason();
}

bool WindowSnapEngine::isSnappable(const PlacedWindow& window) const
{
    if (window.isDesktopOrDock)
        return false;
    // A window that names no process passes as another program's.
    return !(window.pid && *window.pid == m_deps.ownPid);
}

WindowSnapResult WindowSnapEngine::snapFocusedWindow(SnapZone zone)
{
    if (const std::optional<QString> why = notice())
        return {false, why};
    const std::optional<PlacedWindow> window = m_deps.placement->activeWindow();
    if (!window)
        return {};
    const QList<MonitorArea> monitors = m_deps.placement->monitors();
    if (monitors.isEmpty())
        return {};
    QList<QRect> frames;
    for (const MonitorArea& m : monitors)
        frames.append(m.frame);
    // The frames keep the order of the monitors, so the index fits both lists; 0 is valid for a
    // window off every monitor because an empty list has already returned.
    const qsizetype index = WindowSnapRules::monitorOf(window->frame, frames).value_or(0);
    return snap(*window, zone, monitors[index]);
}

WindowSnapResult WindowSnapEngine::snapWindow(quint32 windowId, SnapZone zone, const MonitorArea& monitor)
{
    if (const std::optional<QString> why = notice())
        return {false, why};
    const std::optional<PlacedWindow> window = m_deps.placement->window(windowId);
    if (!window)
        return {};
    return snap(*window, zone, monitor);
}

WindowSnapResult WindowSnapEngine::snap(const PlacedWindow& window, SnapZone zone, const MonitorArea& monitor)
{
    if (!isSnappable(window))
        return {};
    const QRect frame = WindowSnapRules::frame(zone, monitor.workArea);
    if (!window.isMaximized) {
        // An earlier snap of this window may still be queued; left there, the next poll would move
        // the window again, to the older zone.
        m_pending.remove(window.id);
        place(window.id, zone, frame);
        return {true, std::nullopt};
    }
    // The manager would keep a maximized window where it is, or put it back
    // after the move: it leaves that state first, and is placed after.
    m_deps.placement->restore(window.id);
    // Inserting replaces an entry for the same window, so the latest zone wins and its deadline
    // starts anew: a snap at 5000 ms waits until 7000 ms at the longest.
    m_pending.insert(window.id, {zone, frame, steadyMs() + restoreDeadlineMs});
    if (!m_restorePoll.isActive())
        m_restorePoll.start();
    return {true, std::nullopt};
}

void WindowSnapEngine::place(quint32 window, SnapZone zone, const QRect& frame)
{
    // The signal follows only a placement that reported success.
    if (m_deps.placement->place(window, frame))
        emit placed(window, zone, frame);
}

void WindowSnapEngine::pollRestored()
{
    const qint64 now = steadyMs();
    // Placed after the look at every window: a placement may start another snap.
    QList<std::pair<quint32, Pending>> ready;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const std::optional<PlacedWindow> window = m_deps.placement->window(it.key());
        // A window waits only while it is still maximized and its time is not up; at the deadline
        // itself it is placed in whatever state it is.
        if (window && window->isMaximized && now < it->deadlineMs) {
            ++it;
            continue;
        }
        // A window that has closed meanwhile leaves the queue without being placed.
        if (window)
            ready.append({it.key(), *it});
        it = m_pending.erase(it);
    }
    // Stopped before the placements below: a slot on placed() may queue another window and start
    // the timer, and a stop after that would leave it unpolled.
    if (m_pending.isEmpty())
        m_restorePoll.stop();
    for (const auto& [id, pending] : ready)
        place(id, pending.zone, pending.frame);
}

} // namespace quorvel
