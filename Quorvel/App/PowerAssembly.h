#pragma once

#include "Quorvel/App/KitGraph.h"
#include "Quorvel/Power/BatteryHistoryViewer.h"

#include <functional>
#include <memory>

namespace quorvel {

class BatteryHistoryViewModel;
class ControlAssembly;
class NotificationSettingsOpener;
class PopoverDismissGuard;
class SheetPresenter;
class TelemetryStore;
struct PowerTabServices;

// The power screens' part: what every power screen draws on (keep-awake, the
// device cache, the power-saver flag, this program's energy use) and the
// battery history window's stores and the desktop's notification settings.
// Made with the screens' factory, which builds the views from what it gives.
class PowerAssembly {
public:
    PowerAssembly(const KitGraph& kit, ControlAssembly& control, PopoverDismissGuard& dismissGuard);
    ~PowerAssembly();
    PowerAssembly(const PowerAssembly&) = delete;
    PowerAssembly& operator=(const PowerAssembly&) = delete;

    // Made with the first power screen, its sheets over `sheets`; "History
    // Log" runs `openHistory`.
    const PowerTabServices& tabServices(SheetPresenter& sheets, std::function<void()> openHistory);
    // The battery history window's model and what its viewer uses; each of
    // its own telemetry stores comes from `makeStore`.
    std::unique_ptr<BatteryHistoryViewModel> makeHistoryModel() const;
    BatteryHistoryViewer::Dependencies historyViewer(std::function<std::unique_ptr<TelemetryStore>()> makeStore);
    // Drops what the screens made on first use.
    void closeWindows();

private:
    const KitGraph& m_kit;
    ControlAssembly& m_control;
    PopoverDismissGuard& m_dismissGuard;
    std::unique_ptr<PowerTabServices> m_tab;
    std::unique_ptr<NotificationSettingsOpener> m_notificationSettings;
};

} // namespace quorvel
