#pragma once

#include <QDialog>
#include <QRect>

#include <functional>
#include <optional>

namespace quorvel {

class BatteryHistoryViewer;
class ColorSchemeSource;

// The battery history in a window of its own (it is wider than the popover):
// it deletes itself, with its viewer and model, once closed. It holds no
// popover dismissal guard: it comes up in front with the focus, and the
// popover it was opened from closes as it loses the focus.
//
// The popover stays above every other window until then, so the window opens
// beside it, never under it: on the side of the screen with the most room,
// made smaller down to its minimum size where it must. Where no side has that
// much room the popover is asked to close first.
class BatteryHistoryWindow final : public QDialog {
    Q_OBJECT
public:
    // The viewer `makeViewer` builds, themed after `scheme` (the desktop's
    // colour scheme); built again, with the title, in the new language when
    // the interface language changes.
    BatteryHistoryWindow(std::function<BatteryHistoryViewer*()> makeViewer, ColorSchemeSource& scheme,
                         QWidget* parent = nullptr);

    BatteryHistoryViewer* viewer() const { return m_viewer; }

    // Gap between the window's frame and the rectangle it keeps clear of.
    static constexpr int clearance = 8;

    // Where a window of `size` (at least `minimum`) goes inside `available`
    // without touching `avoid`: beside it on the side with the most room,
    // level with it; none when no side holds `minimum`.
    static std::optional<QRect> placeClearOf(const QSize& size, const QSize& minimum, const QRect& avoid,
                                             const QRect& available);

    // Shows the window, clear of `avoid` (the popover's frame, when it is
    // shown) on the screen that holds it, then raises and activates it; when
    // there is no room beside it, `closeAvoided` is called first.
    void showClearOf(const std::optional<QRect>& avoid, const std::function<void()>& closeAvoided);

private:
    void build();

    std::function<BatteryHistoryViewer*()> m_makeViewer;
    ColorSchemeSource& m_scheme;
    QWidget* m_root = nullptr;
    BatteryHistoryViewer* m_viewer = nullptr;
};

} // namespace quorvel
