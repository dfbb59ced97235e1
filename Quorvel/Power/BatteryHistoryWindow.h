#pragma once

#include <QDialog>

namespace quorvel {

class BatteryHistoryViewer;
class ColorSchemeSource;
class PopoverDismissGuard;

// The battery history in a window of its own (it is wider than the popover):
// it keeps the popover open from the moment it shows until it closes, and it
// deletes itself, with its viewer and model, once closed.
class BatteryHistoryWindow final : public QDialog {
    Q_OBJECT
public:
    // The viewer is themed after `scheme` (the desktop's colour scheme).
    BatteryHistoryWindow(BatteryHistoryViewer* viewer, ColorSchemeSource& scheme, PopoverDismissGuard& guard,
                         QWidget* parent = nullptr);
    ~BatteryHistoryWindow() override;

    BatteryHistoryViewer* viewer() const { return m_viewer; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    BatteryHistoryViewer* m_viewer;
    PopoverDismissGuard& m_guard;
    bool m_holding = false;
};

} // namespace quorvel
