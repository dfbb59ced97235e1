#include "QuorvelKit/Control/WindowSnapDragMonitor.h"

#include "QuorvelKit/Control/SnapZonePreview.h"
#include "QuorvelKit/Control/WindowSnapEngine.h"
#include "QuorvelKit/Platform/GlobalPointerWatch.h"

#include <cmath>

namespace quorvel {

WindowSnapDragMonitor::WindowSnapDragMonitor(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_trailing.setSingleShot(true);
    // As another event: it runs if its time has come, else waits again.
    connect(&m_trailing, &QTimer::timeout, this, &WindowSnapDragMonitor::handleDrag);
}

WindowSnapDragMonitor::~WindowSnapDragMonitor() = default;

bool WindowSnapDragMonitor::start()
{
    if (!m_connected) {
        m_connected = true;
        connect(m_deps.pointer, &GlobalPointerWatch::leftPressed, this, &WindowSnapDragMonitor::handlePress);
        connect(m_deps.pointer, &GlobalPointerWatch::leftDragged, this, &WindowSnapDragMonitor::handleDrag);
        connect(m_deps.pointer, &GlobalPointerWatch::leftReleased, this, &WindowSnapDragMonitor::handleRelease);
    }
    return m_deps.pointer->start();
}

void WindowSnapDragMonitor::stop()
{
    m_deps.pointer->stop();
    hidePreview();
    disarm();
}

bool WindowSnapDragMonitor::isWatching() const
{
    return m_deps.pointer->isWatching();
}

std::optional<SnapZone> WindowSnapDragMonitor::highlightedZone() const
{
    return m_highlight ? std::optional<SnapZone>(m_highlight->zone) : std::nullopt;
}

std::optional<MonitorArea> WindowSnapDragMonitor::highlightedMonitor() const
{
    return m_highlight ? std::optional<MonitorArea>(m_highlight->monitor) : std::nullopt;
}

void WindowSnapDragMonitor::handlePress()
{
    hidePreview();
    disarm();
    if ((m_deps.isEnabled && !m_deps.isEnabled()) || m_deps.placement->unavailableReason()) {
        emit passed(0);
        return;
    }
    const std::optional<QPoint> at = m_deps.pointer->position();
    const std::optional<PlacedWindow> window = at ? m_deps.placement->windowAt(*at) : std::nullopt;
    if (!window || !m_deps.engine->isSnappable(*window)) {
        emit passed(window ? window->id : 0);
        return;
    }
    m_dragged = window;
    // The monitors and their panels stay as they are for the drag.
    m_monitors = m_deps.placement->monitors();
    // Made now rather than when first needed: a window takes a while to make,
    // and the preview should show as soon as the pointer reaches a band.
    if (!m_preview && m_deps.makePreview)
        m_preview = m_deps.makePreview();
    emit armed(window->id);
}

void WindowSnapDragMonitor::handleDrag()
{
    if (!m_dragged)
        return;
    if (m_throttle.admit(m_deps.clock())) {
        m_trailing.stop();
        evaluate();
        return;
    }
    if (!m_trailing.isActive()) {
        const double wait = m_throttle.pendingDue().value_or(0) - m_deps.clock();
        m_trailing.start(std::max(0, static_cast<int>(std::ceil(wait * 1000))));
    }
}

void WindowSnapDragMonitor::evaluate()
{
    const std::optional<PlacedWindow> now = m_deps.placement->window(m_dragged->id);
    if (!now) {
        hidePreview();
        disarm();
        return;
    }
    if (m_dragged->isMaximized && !now->isMaximized) {
        // Many window managers restore a maximized window dragged by its
        // title bar: its restored size is the one the drag keeps from here.
        m_dragged->isMaximized = false;
        m_dragged->frame.setSize(now->frame.size());
    }
    if (now->frame.size() != m_dragged->frame.size()) {
        // A resize (from the left edge, say, which moves the window too): never a snap.
        const quint32 id = m_dragged->id;
        hidePreview();
        disarm();
        emit resizing(id);
        return;
    }
    const std::optional<QPoint> at = m_deps.pointer->position();
    QList<QRect> frames;
    for (const MonitorArea& m : std::as_const(m_monitors))
        frames.append(m.frame);
    const std::optional<qsizetype> index = at ? WindowSnapRules::monitorAt(*at, frames) : std::nullopt;
    const std::optional<SnapZone> zone = index ? WindowSnapRules::zoneAt(*at, m_monitors[*index].workArea) : std::nullopt;
    if (now->frame.topLeft() == m_dragged->frame.topLeft()) {
        // Selecting text, or a drag inside a window that stays where it is.
        hidePreview();
        // Or a window manager that has not moved the window yet: with the
        // pointer resting in a band no further event may come, so look again.
        if (zone && !m_trailing.isActive())
            m_trailing.start(static_cast<int>(std::ceil(SnapEvaluationThrottle::intervalSeconds * 1000)));
        return;
    }
    if (zone)
        showPreview(*zone, m_monitors[*index]);
    else
        hidePreview();
}

void WindowSnapDragMonitor::showPreview(SnapZone zone, const MonitorArea& monitor)
{
    // Moved only when the zone or the monitor changes.
    if (m_highlight && m_highlight->zone == zone && m_highlight->monitor == monitor)
        return;
    m_highlight = Highlight{zone, monitor};
    const QRect frame = WindowSnapRules::frame(zone, monitor.workArea);
    if (!m_preview && m_deps.makePreview)
        m_preview = m_deps.makePreview();
    if (m_preview)
        m_preview->show(frame);
    emit previewShown(zone, frame);
}

void WindowSnapDragMonitor::hidePreview()
{
    if (!m_highlight)
        return;
    m_highlight.reset();
    if (m_preview)
        m_preview->hide();
    emit previewHidden();
}

void WindowSnapDragMonitor::disarm()
{
    m_dragged.reset();
    m_throttle.reset();
    m_trailing.stop();
}

void WindowSnapDragMonitor::handleRelease()
{
    const std::optional<Highlight> shown = m_highlight;
    const std::optional<PlacedWindow> dragged = m_dragged;
    hidePreview();
    disarm();
    // Into the zone and the monitor the user saw previewed; a release
    // without a preview moves nothing.
    if (shown && dragged)
        m_deps.engine->snapWindow(dragged->id, shown->zone, shown->monitor);
    emit released();
}

} // namespace quorvel
