#pragma once

#include <QtGlobal>

#include <type_traits>
#include <utility>

namespace quorvel {

// Keeps the tray popover open while a sheet, panel or modal window opened from
// it is up: whoever opens one holds the guard while it is shown, and the
// popover's owner does not close the popover while the guard is held. When the
// popover has closed, its owner calls reset(), so a hold leaked by a window
// that never reported its end cannot keep the next popover open for ever.
// Main thread only; not synchronized.
class PopoverDismissGuard {
public:
    PopoverDismissGuard() = default;
    PopoverDismissGuard(const PopoverDismissGuard&) = delete;
    PopoverDismissGuard& operator=(const PopoverDismissGuard&) = delete;

    static PopoverDismissGuard& shared();

    bool isBlocked() const { return m_retainCount > 0; }
    qsizetype retainCount() const { return m_retainCount; }

    void retain() { ++m_retainCount; }
    // A release without a matching hold leaves the count at 0.
    void release()
    {
        if (m_retainCount > 0)
            --m_retainCount;
    }
    // Drops every hold.
    void reset() { m_retainCount = 0; }

    // Holds the guard around a blocking modal call (a file dialog's exec())
    // and gives back the body's result. The hold ends even when the body throws.
    template <typename Body>
    auto whileModal(Body&& body) -> std::invoke_result_t<Body>
    {
        retain();
        struct Release {
            PopoverDismissGuard* guard;
            ~Release() { guard->release(); }
        } releaseOnExit{this};
        return std::forward<Body>(body)();
    }

private:
    qsizetype m_retainCount = 0;
};

} // namespace quorvel
