/*
 * Supplies the power screens and the battery history window with their data sources and actions.
 * tabServices builds one set of services on first use and returns the same one afterwards, while
 * makeHistoryModel and historyViewer build a new value for each call. The desktop's notification
 * settings are also made on first use and kept. closeWindows drops both kept objects, after which
 * the next call makes them again.
 */
#include "Quorvel/App/PowerAssembly.h"

#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/ScreenCommons.h"
#include "Quorvel/Popover/TelemetryStore.h"
#include "Quorvel/Power/BatteryHistoryViewModel.h"
#include "Quorvel/Power/PowerTabView.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopNotificationSettings.h"
#include "QuorvelKit/Platform/Linux/Sysfs/OsRelease.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Stores/PersistentDeviceCache.h"
#include "QuorvelKit/Telemetry/AppEnergyFootprintTracker.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"

namespace quorvel {

PowerAssembly::PowerAssembly(const KitGraph& kit, ControlAssembly& control, PopoverDismissGuard& dismissGuard)
    : m_kit(kit), m_control(control), m_dismissGuard(dismissGuard)
{
}

PowerAssembly::~PowerAssembly() = default;

void PowerAssembly::closeWindows()
{
    // The reference returned by tabServices and the opener captured in historyViewer's result both
    // end here, so the screens that hold them must already be gone.
    m_notificationSettings.reset();
    m_tab.reset();
}

const PowerTabServices& PowerAssembly::tabServices(SheetPresenter& sheets, std::function<void()> openHistory)
{
    // Made with the first power screen: keep-awake exists from the launch sequence on.
    if (!m_tab) {
        // Arguments count just for the call that finds m_tab empty. A second call with another
        // presenter or another openHistory still gets the first ones, until closeWindows has run.
        SleepBlockersCard::Dependencies card;
        card.clock = [] { return Date::now(); };
        card.timeZone = QTimeZone::systemTimeZone();
        card.dismissGuard = &m_dismissGuard;
        // The values are matched to the struct's fields by position, so a field added or moved
        // there has to be added or moved here too. The system's name is read once, while the
        // clock, the low-power flag and the energy report are functions and give a new answer at
        // each call.
        m_tab = std::make_unique<PowerTabServices>(PowerTabServices{
            sheets,
            *m_control.keepAwake(),
            std::move(card),
            [&kit = m_kit](const std::optional<BatterySample>& sample, const std::optional<BatteryDiagnostics>& diagnostics) {
                return kit.deviceCache->updateBatteryState(sample, diagnostics);
            },
            [&kit = m_kit]() -> std::optional<bool> { return LowPowerModeMonitor::read(*kit.dbus); },
            [] { return AppEnergyFootprintTracker::shared().calculateReport(); },
            {},
            osrelease::prettyName(),
            [] { return Date::now(); },
            2000,
            std::move(openHistory),
        });
    }
    return *m_tab;
}

std::unique_ptr<BatteryHistoryViewModel> PowerAssembly::makeHistoryModel() const
{
    BatteryHistoryViewModel::Source source;
    source.fetch = batteryHistoryOf(m_kit.recorder);
    // Without a recorder there is no history to delete from, and the finished future lets the
    // caller go on as after a deletion. The charge sessions below are dereferenced unchecked and
    // must exist.
    source.remove = [recorder = m_kit.recorder](const QUuid& id) {
        return recorder ? recorder->deleteBatteryHistory(id) : QtFuture::makeReadyFuture();
    };
    source.recordNow = [engine = m_kit.engine.get()] { return engine->recordBatteryHistoryNow(); };
    return std::make_unique<BatteryHistoryViewModel>(std::move(source), *m_kit.chargeSessions,
                                                     LocalBatteryDevice::of(m_kit.machine));
}

BatteryHistoryViewer::Dependencies PowerAssembly::historyViewer(std::function<std::unique_ptr<TelemetryStore>()> makeStore)
{
    if (!m_notificationSettings)
        m_notificationSettings = std::make_unique<DesktopNotificationSettings>();
    BatteryHistoryViewer::Dependencies viewer{*m_kit.chargeLimit, {}, {}, {}, [] { return Date::now(); },
                                              QTimeZone::systemTimeZone()};
    viewer.makeTelemetryStore = std::move(makeStore);
    // Where the desktop offers no such settings the function stays empty, which is how the viewer
    // can tell that there is nothing to open.
    if (m_notificationSettings->isAvailable())
        viewer.openNotificationSettings = [opener = m_notificationSettings.get()] { return opener->open(); };
    // Deleting asks first, Cancel being the default.
    viewer.confirm = [](QWidget* parent, const QString& title, const QString& text) {
        return askBeforeActing(parent, title, text, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete")));
    };
    return viewer;
}

} // namespace quorvel
