#pragma once

#include "QuorvelKit/Platform/GlobalPointerWatch.h"
#include "QuorvelKit/Platform/WindowPlacement.h"

#include <QStringList>

namespace quorvel::test {

// Windows and monitors as a window manager would report them. Every request
// is logged ("restore 7", "place 7 0,28 640x772") and carried out the way a
// manager would: a placed window takes the frame, a restored one leaves its
// maximized state after `restoreLooks` further looks at it (never, when
// negative).
class FakeWindowPlacement final : public WindowPlacement {
public:
    std::optional<QString> unavailable;
    QList<PlacedWindow> windows; // top-most first
    std::optional<quint32> active;
    QList<MonitorArea> monitorList;
    bool composited = false;
    int restoreLooks = 0;
    QStringList log;
    int looks = 0; // window() calls, one per evaluation of a drag

    PlacedWindow* find(quint32 id)
    {
        for (PlacedWindow& w : windows)
            if (w.id == id)
                return &w;
        return nullptr;
    }

    std::optional<QString> unavailableReason() override { return unavailable; }
    std::optional<PlacedWindow> activeWindow() override
    {
        if (!active)
            return std::nullopt;
        if (PlacedWindow* w = find(*active))
            return *w;
        return std::nullopt;
    }
    std::optional<PlacedWindow> windowAt(QPoint point) override
    {
        for (const PlacedWindow& w : windows)
            if (w.frame.contains(point))
                return w;
        return std::nullopt;
    }
    std::optional<PlacedWindow> window(quint32 id) override
    {
        ++looks;
        PlacedWindow* w = find(id);
        if (!w)
            return std::nullopt;
        if (m_restoring.contains(id) && m_restoring[id]-- <= 0) {
            m_restoring.remove(id);
            w->isMaximized = false;
        }
        return *w;
    }
    QList<MonitorArea> monitors() override { return monitorList; }
    void restore(quint32 id) override
    {
        log.append(QStringLiteral("restore %1").arg(id));
        if (restoreLooks >= 0 && find(id))
            m_restoring.insert(id, restoreLooks);
    }
    bool place(quint32 id, const QRect& frame) override
    {
        log.append(QStringLiteral("place %1 %2,%3 %4x%5")
                       .arg(id)
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height()));
        if (PlacedWindow* w = find(id))
            w->frame = frame;
        return true;
    }
    bool hasCompositor() override { return composited; }

private:
    QMap<quint32, int> m_restoring;
};

// The pointer as a test moves it: press(), moveTo() and release() send what
// a real watch would.
class FakePointerWatch final : public GlobalPointerWatch {
public:
    std::optional<QString> unavailable;
    QPoint at;
    int starts = 0;

    std::optional<QString> unavailableReason() override { return unavailable; }
    bool start() override
    {
        if (unavailable)
            return false;
        if (!m_watching)
            ++starts;
        m_watching = true;
        return true;
    }
    void stop() override { m_watching = false; }
    bool isWatching() const override { return m_watching; }
    std::optional<QPoint> position() override { return at; }

    void press(QPoint where)
    {
        at = where;
        if (m_watching)
            emit leftPressed();
    }
    void moveTo(QPoint where)
    {
        at = where;
        if (m_watching)
            emit leftDragged();
    }
    void release()
    {
        if (m_watching)
            emit leftReleased();
    }

private:
    bool m_watching = false;
};

} // namespace quorvel::test
