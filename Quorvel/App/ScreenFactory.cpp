#include "Quorvel/App/ScreenFactory.h"

#include "Quorvel/Parts/LanguageFollower.h"
#include "Quorvel/App/AppPopoverServices.h"
#include "Quorvel/App/CaptureAssembly.h"
#include "Quorvel/App/CleanerAssembly.h"
#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/DataPlanAssembly.h"
#include "Quorvel/App/MirrorAssembly.h"
#include "Quorvel/App/NetworkAssembly.h"
#include "Quorvel/App/PowerAssembly.h"
#include "Quorvel/App/QuorvelVersion.h"
#include "Quorvel/App/ScreenCommons.h"
#include "Quorvel/App/StorageAssembly.h"
#include "Quorvel/App/SyncAssembly.h"
#include "Quorvel/App/SystemAssembly.h"
#include "Quorvel/App/TogglesAssembly.h"
#include "Quorvel/Bluetooth/BluetoothBatteries.h"
#include "Quorvel/Capture/ScreenRecorderHostController.h"
#include "Quorvel/Cleaner/CleanerTabView.h"
#include "Quorvel/Clipboard/ClipboardStatusItemController.h"
#include "Quorvel/Clipboard/ClipboardVaultWindowController.h"
#include "Quorvel/Dashboard/DashboardContext.h"
#include "Quorvel/Dashboard/OverviewContext.h"
#include "Quorvel/Dashboard/OverviewTabView.h"
#include "Quorvel/Devices/ConnectedDevicesTabView.h"
#include "Quorvel/Devices/DeviceIdentitySections.h"
#include "Quorvel/Devices/DevicesTabSource.h"
#include "Quorvel/Devices/RemoteDeviceDetailSheet.h"
#include "Quorvel/Displays/DisplayBrightnessView.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/ProgramModule.h"
#include "Quorvel/Mirror/CameraMirrorStore.h"
#include "Quorvel/Mirror/CameraMirrorWindowController.h"
#include "Quorvel/Network/NetworkTabView.h"
#include "Quorvel/Network/NetworkUsageSheet.h"
#include "Quorvel/Network/SpeedTestWindow.h"
#include "Quorvel/Popover/PanelSelection.h"
#include "Quorvel/Popover/PopoverView.h"
#include "Quorvel/Power/BatteryHistoryViewModel.h"
#include "Quorvel/Power/BatteryHistoryViewer.h"
#include "Quorvel/Power/BatteryHistoryWindow.h"
#include "Quorvel/Power/PowerTabView.h"
#include "Quorvel/Shell/BluetoothStatusItemController.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/MenuBarPreferences.h"
#include "Quorvel/Shell/PopoverWindow.h"
#include "Quorvel/Shell/StatusItemController.h"
#include "Quorvel/Shell/TrayStatusItem.h"
#include "Quorvel/Shell/UpdaterController.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/KeyboardLockController.h"
#include "Quorvel/Shortcuts/MicMuteFeature.h"
#include "Quorvel/Shortcuts/ShortcutActionHandlers.h"
#include "Quorvel/Showcase/WidgetsShowcaseView.h"
#include "Quorvel/Storage/DisksTabView.h"
#include "Quorvel/Sync/CrossDevicePublishSubscriber.h"
#include "Quorvel/System/SystemTabView.h"
#include "Quorvel/Toggles/PresentationPrivacySheet.h"
#include "Quorvel/Toggles/QuickTogglesTabView.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"
#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopFileRevealer.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusBluetoothBatteryWatch.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/DBus/SystemdUserServiceRestarter.h"
#include "QuorvelKit/Platform/Linux/Desktop/TrayHostWatcher.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowStates.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"
#include "QuorvelKit/Privacy/PublicIPLookup.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "QuorvelKit/Sync/CrossDevicePublishGate.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"
#include "QuorvelKit/Telemetry/LifecycleObserver.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <utility>

namespace quorvel {
namespace {

// Whether tray icons can dock now. Our own look comes first: Qt decides once
// per process, when its tray is first asked, whether icons go to a
// StatusNotifierWatcher, so without any tray it is not asked until one comes up.
bool trayIsUp(const TrayHostWatcher& hosts)
{
    return hosts.isHostPresent() && TrayStatusItem::isAvailable();
}

UpdaterController::Dependencies updaterDependencies(Settings& settings, QNetworkAccessManager& network,
                                                   const CaptureAssembly& capture)
{
    UpdaterController::Dependencies updater;
    updater.settings = &settings;
    updater.network = &network;
    updater.currentVersion = QStringLiteral(QUORVEL_VERSION);
    // An automatic check waits while a recording is under way (or not yet
    // cleared): an update would quit the program in the middle of it.
    updater.recorderIsIdle = [&capture] {
        const ScreenRecorderEngine* recorder = capture.screenRecorder();
        return !recorder || recorder->state().is<RecordingState::Idle>();
    };
    updater.bringToFront = [] {};
    return updater;
}

} // namespace

ScreenFactory::ScreenFactory(const KitGraph& kit, ControlAssembly& control, CaptureAssembly& capture,
                             SyncAssembly& sync)
    : m_kit(kit), m_control(control), m_capture(capture), m_sync(sync)
{
    Settings& settings = *m_kit.settings;
    m_networkPart = std::make_unique<NetworkAssembly>(m_kit, m_capture, m_dismissGuard);
    m_powerPart = std::make_unique<PowerAssembly>(m_kit, m_control, m_dismissGuard);
    m_systemPart = std::make_unique<SystemAssembly>(m_kit, m_capture, m_dismissGuard);
    m_network = std::make_unique<QNetworkAccessManager>();
    m_updater = std::make_unique<UpdaterController>(updaterDependencies(settings, *m_network, m_capture));
    m_menuBar = std::make_unique<MenuBarPreferences>(settings, NotificationCenter::shared());
    m_panelSelection = std::make_unique<PanelSelection>(settings);
    m_popoverServices = std::make_unique<AppPopoverServices>(RAMPurgeController(m_kit.readers->memory()),
                                                             *m_updater, m_showSettings, m_showOnboarding);
    static_cast<AppPopoverServices*>(m_popoverServices.get())->useBrightnessView([this](QWidget* parent) {
        return makeBrightnessView(parent);
    });
    m_dashboard = std::make_unique<DashboardContext>(settings, *m_kit.cloud, *m_kit.metricHistory,
                                                     dailyNetworkTotalsOf(m_kit.recorder), *m_kit.publicAddress, m_dismissGuard);
    // After the popover's services, whose memory purge it runs.
    m_overview = makeOverviewContext();
    // The cleaner's engines, with the Trash's leftover sentinel watching from launch on.
    // It is made here, before any cleaner tab, so it gets the desktop's parts
    // now: the bus (the startup section's services), the file manager and the
    // applications' icons.
    m_cleaner = std::make_unique<CleanerAssembly>(
        m_dismissGuard, CleanerDesktop{m_kit.dbus.get(), [this]() -> FileRevealer* { return m_capture.fileRevealer(); }, &m_overview->icons(),
                                     m_kit.readers->proc()});
    m_cleaner->trashSentinel();
    m_storage = std::make_unique<StorageAssembly>(StorageAssembly::Dependencies{
        &m_dismissGuard, [this]() -> FileRevealer* { return m_capture.fileRevealer(); },
        [this]() -> SystemCleanerEngine& { return m_cleaner->systemCleaner(); }, m_kit.dbus.get(), m_kit.diskAlerts.get(), m_kit.readers.get()});
    m_dashboard->services().openBatteryHistory = [this] { showBatteryHistory(); };
    // The network card's "Usage History…" opens the same sheet as the network screen.
    m_dashboard->services().makeUsageHistorySheet = [this] {
        auto shown = std::make_shared<QPointer<QWidget>>();
        QWidget* sheet = makeUsageSheet([this, shown] {
            if (*shown)
                m_dashboard->sheets().dismiss(*shown);
        });
        *shown = sheet;
        return sheet;
    };
    m_dashboard->services().makeDeviceIdentitySections = [this](const SystemInfo& info) {
        return makeDeviceIdentitySections(info);
    };
}

ScreenFactory::~ScreenFactory()
{
    closeWindows();
}

void ScreenFactory::closeWindows()
{
    // The battery history window and the hub's popover and dashboard window
    // draw on the services below; what the devices screen reads goes before
    // the sync manager it reads.
    delete m_historyWindow.data();
    delete m_speedTestWindow.data();
    m_trayHosts.reset();
    m_statusItem.reset();
    // The clipboard screens use the monitor, which goes with the privacy part.
    m_clipboardItem.reset();
    m_clipboardVault.reset();
    // The panels went with the popover and the window; the toggles' part
    // waits for its desktop calls, and uses the queue and the cleaner below.
    m_toggles.reset();
    // The cleaner tabs went with the popover and the window; answers still
    // under way find no tab and are dropped. The storage windows use the
    // cleaner's engine.
    m_storage.reset();
    m_cleaner.reset();
    m_powerPart->closeWindows();
    m_systemPart->closeWindows();
    m_networkPart->closeWindows();
    m_devicesTabSource.reset();
}

void ScreenFactory::useShortcuts(const Shortcuts& shortcuts)
{
    m_shortcuts = shortcuts.shortcuts;
    m_micMute = shortcuts.micMute;
    m_flows = shortcuts.flows;
    // The privacy part has made the presentation engine by now.
    static_cast<AppPopoverServices*>(m_popoverServices.get())
        ->useShortcutParts(*shortcuts.micMute, *shortcuts.keyboardLock, PresentationPrivacyEngine::shared(),
                           [this](std::function<void()> close) { return makePresentationSheet(std::move(close)); });
}

QWidget* ScreenFactory::makePresentationSheet(std::function<void()> close)
{
    PresentationPrivacySheet::Dependencies sheet;
    sheet.engine = &PresentationPrivacyEngine::shared();
    // The footer names the shortcut as it is set now.
    if (GlobalShortcutsController* shortcuts = m_shortcuts)
        sheet.shortcutText = [shortcuts] { return shortcuts->combo(HotKeyAction::presentationPrivacy).displayString(); };
    sheet.close = std::move(close);
    return new PresentationPrivacySheet(std::move(sheet));
}

void ScreenFactory::toggleClipboardVault()
{
    if (m_clipboardVault)
        m_clipboardVault->toggle();
}

void ScreenFactory::useScreenRecorder()
{
    // Trays that keep a copy of the menu see "Stop Recording" as soon as a
    // recording starts, and "Record Screen" once it is over.
    if (ScreenRecorderEngine* recorder = m_capture.screenRecorder(); recorder && m_statusItem)
        QObject::connect(recorder, &ScreenRecorderEngine::stateChanged, m_statusItem.get(),
                         [hub = m_statusItem.get()] { hub->refreshContextMenu(); });
}

void ScreenFactory::showStatusItem()
{
    m_statusItem = makeStatusItem();
    // The top-edge hover trigger watches from launch when it is on; the
    // mirror is made for it (it stays stopped until shown).
    if (m_kit.settings->boolValue(QString::fromLatin1(CameraMirrorStore::notchHoverKey)))
        mirror();
    // A tray host that comes up later, or restarts, gets the icons: the
    // chevron, then the secondary icons, then the program's own.
    QObject::connect(m_trayHosts.get(), &TrayHostWatcher::appeared, m_overflow.get(),
                     [overflow = m_overflow.get()] { overflow->setChevron(std::make_unique<TrayStatusItem>()); });
    QObject::connect(m_trayHosts.get(), &TrayHostWatcher::appeared, m_bluetoothItem.get(),
                     &BluetoothStatusItemController::trayHostAppeared);
    QObject::connect(m_trayHosts.get(), &TrayHostWatcher::appeared, m_statusItem.get(),
                     &StatusItemController::trayHostAppeared);
    if (m_micMute)
        QObject::connect(m_statusItem.get(), &StatusItemController::popoverShownChanged, m_micMute.data(),
                         &MicMuteFeature::setBadgeSuppressed);
}

void ScreenFactory::makeClipboardScreens(ClipboardVaultEngine& vault, ClipboardMonitor& monitor,
                                         FrontmostApplicationControl& frontmost)
{
    ClipboardVaultWindowController::Dependencies window;
    window.vault = &vault;
    window.monitor = &monitor;
    window.frontmost = &frontmost;
    window.settings = m_kit.settings;
    window.openLink = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    window.copyText = copyToClipboard;
    window.ownPid = QCoreApplication::applicationPid();
    window.colorScheme = &DesktopColorScheme::shared();
    // On every workspace through the X server, over the connection Qt makes
    // the window on; elsewhere it is an ordinary window.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        auto sticky = std::make_shared<const XcbWindowStates>(
            x11->connection(), std::initializer_list<const char*>{"_NET_WM_STATE_STICKY"}, XcbWindowStates::Desktops::Every);
        window.keepOnAllWorkspaces = [sticky](QWidget* w) { sticky->add(w->winId()); };
    }
    m_clipboardVault = std::make_unique<ClipboardVaultWindowController>(std::move(window));

    ClipboardStatusItemController::Dependencies item;
    item.settings = m_kit.settings;
    item.overflow = m_overflow.get();
    item.makeStatusItem = [this] { return trayIsUp(*m_trayHosts) ? std::make_unique<TrayStatusItem>() : nullptr; };
    item.vault = &vault;
    item.monitor = &monitor;
    item.frontmost = &frontmost;
    item.vaultWindow = m_clipboardVault.get();
    item.ownPid = QCoreApplication::applicationPid();
    item.colorScheme = &DesktopColorScheme::shared();
    m_clipboardItem = std::make_unique<ClipboardStatusItemController>(std::move(item));
    QObject::connect(m_trayHosts.get(), &TrayHostWatcher::appeared, m_clipboardItem.get(),
                     &ClipboardStatusItemController::trayHostAppeared);
    if (m_statusItem)
        m_statusItem->useClipboard(m_clipboardItem.get(), m_clipboardVault.get());
}

void ScreenFactory::useDeviceList()
{
    m_popoverServices->setDeviceList(m_sync.deviceList());
}

std::unique_ptr<OverviewContext> ScreenFactory::makeOverviewContext()
{
    OverviewContext::Dependencies overview;
    overview.purgeMemory = [this] { return m_popoverServices->purgeInactiveMemory(); };
    overview.makeTester = m_networkPart->testerMaker();
    // A finished run is kept in the network session store as well, before the history shows it.
    overview.recordSession = [sessions = m_kit.networkSessions.get()](const NetworkSpeedTestResult& result) {
        return sessions ? sessions->recordSpeedTest(result) : QtFuture::makeReadyFuture();
    };
    overview.iconNames = [](const std::optional<QString>& id, const std::optional<QString>& executable) -> std::optional<QString> {
        const std::shared_ptr<const DesktopApplicationIndex> index = DesktopApplicationIndex::shared();
        const DesktopApplication* app = id ? index->byId(*id) : nullptr;
        if (!app && executable)
            app = index->byExecutable(*executable);
        if (!app || app->icon.isEmpty())
            return std::nullopt;
        return app->icon;
    };
    overview.connectionName = [this] { return currentNetworkName(m_kit); };
    if (m_kit.dbus)
        overview.userServices = std::make_shared<SystemdUserServiceRestarter>(*m_kit.dbus);
    return std::make_unique<OverviewContext>(*m_kit.settings, ProcessManager::shared(), std::move(overview));
}

QWidget* ScreenFactory::makeDashboard(TelemetryStore& store, bool isDetached)
{
    PopoverView::Dependencies view;
    view.store = &store;
    view.isDetached = isDetached;
    view.selection = m_panelSelection.get();
    view.visibility = &FeatureVisibilityStore::shared();
    view.services = m_popoverServices.get();
    view.notifications = &NotificationCenter::shared();
    view.sheets = &m_dashboard->sheets();
    view.giveBackFreedMemory = &giveBackAfterClosing;
    // The overview follows its store: each new snapshot or history line
    // updates its cards in place.
    view.makeOverview = [this](TelemetryStore& feed, const PopoverView::OpenDetail& openDetail) -> QWidget* {
        const auto inputs = [&feed] {
            return OverviewInputs{feed.snapshot(),      feed.systemInfo(),
                                  feed.cpuHistory(),    PopoverView::graphicsHistory(feed.snapshot(), Date::now()),
                                  feed.memoryHistory(), feed.networkHistory(),
                                  feed.batteryHistory()};
        };
        OverviewServices services = m_overview->services(*m_dashboard);
        services.devices = m_sync.deviceList();
        auto* overview = new OverviewTabView(services, inputs(), openDetail);
        // A telemetry pass brings a snapshot and a line per metric: the cards
        // take them together, once, when the pass has been handed over.
        auto queued = std::make_shared<bool>(false);
        const auto follow = [overview, inputs, queued] {
            if (std::exchange(*queued, true))
                return;
            QTimer::singleShot(0, overview, [overview, inputs, queued] {
                *queued = false;
                overview->setInputs(inputs());
            });
        };
        QObject::connect(&feed, &TelemetryStore::snapshotChanged, overview, follow);
        QObject::connect(&feed, &TelemetryStore::historyChanged, overview, follow);
        return overview;
    };
    // Every detail screen.
    view.makeDetail = [this](OverviewDetailPanel detail, TelemetryStore& feed) -> QWidget* {
        if (detail == OverviewDetailPanel::disk)
            return makeDisksTab(feed);
        // The data plan's part is handed in right after the factory is made, before any popover.
        if (detail == OverviewDetailPanel::dataPlan)
            return m_dataPlan->makeTab(m_dashboard->sheets(), m_overview->speedTest(), &makeSpeedTestDetail);
        if (detail == OverviewDetailPanel::network)
            return makeNetworkTab(feed);
        if (detail == OverviewDetailPanel::devices)
            return makeDevicesTab();
        if (detail == OverviewDetailPanel::widgets)
            return makeWidgetsPage();
        if (detail == OverviewDetailPanel::system)
            return makeSystemTab(feed);
        if (detail != OverviewDetailPanel::battery)
            return nullptr;
        auto* power = new PowerTabView(powerTabServices(), feed.snapshot().battery, feed.snapshot().batteryDiagnostics,
                                       feed.systemInfo());
        QObject::connect(&feed, &TelemetryStore::snapshotChanged, power, [power, &feed] {
            power->setInputs(feed.snapshot().battery, feed.snapshot().batteryDiagnostics);
        });
        return power;
    };
    view.makeToggles = [this]() -> QWidget* { return makeTogglesTab(); };
    // A cleaner tab of its own per root, over the engines both share.
    view.makeCleaner = [this]() -> QWidget* {
        CleanerTabServices services = m_cleaner->tabServices();
        services.uninstaller.sheets = &m_dashboard->sheets();
        services.sheets = &m_dashboard->sheets();
        if (m_storage)
            m_storage->addTools(services);
        return new CleanerTabView(std::move(services));
    };
    return new QuorvelThemedRoot(DesktopColorScheme::shared(), new PopoverView(std::move(view)));
}

const PowerTabServices& ScreenFactory::powerTabServices()
{
    return m_powerPart->tabServices(m_dashboard->sheets(), [this] { showBatteryHistory(); });
}

void ScreenFactory::showBatteryHistory()
{
    // The popover stays above other windows: the history opens clear of it,
    // or it closes when the screen has no room beside it.
    std::optional<QRect> popover;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<PopoverWindow*>(window) && window->isVisible())
            popover = window->frameGeometry();
    const auto closePopover = [] { NotificationCenter::shared().post(QStringLiteral("Quorvel.ClosePopover")); };
    if (auto* open = qobject_cast<BatteryHistoryWindow*>(m_historyWindow.data())) {
        open->showClearOf(popover, closePopover);
        return;
    }
    auto* window = new BatteryHistoryWindow(
        [this] {
            auto viewer = m_powerPart->historyViewer([this] { return std::make_unique<TelemetryStore>(storeSources()); });
            return new BatteryHistoryViewer(m_powerPart->makeHistoryModel(), std::move(viewer));
        },
        DesktopColorScheme::shared());
    m_historyWindow = window;
    window->showClearOf(popover, closePopover);
}

QWidget* ScreenFactory::makeWidgetsPage()
{
    WidgetsShowcaseView::Dependencies page;
    page.makeTelemetryStore = [this] { return std::make_unique<TelemetryStore>(storeSources()); };
    // A copy that records no usage shows no usage figures.
    if (m_kit.recorder)
        page.dailyTotals = dailyNetworkTotalsOf(m_kit.recorder);
    page.diskHistory = [] { return SharedHistorySnapshot::read().value(MetricKind::disk); };
    page.sheets = &m_dashboard->sheets();
    return new WidgetsShowcaseView(std::move(page));
}

QWidget* ScreenFactory::makeDevicesTab()
{
    if (!m_devicesTabSource && m_sync.syncManager())
        m_devicesTabSource =
            std::make_unique<SyncManagerDevicesTabSource>(*m_sync.syncManager(), *m_kit.settings, m_sync.status());
    ConnectedDevicesTabView::Dependencies deps;
    deps.source = m_devicesTabSource.get();
    // The battery grid gathers the devices itself from the manager's lists.
    deps.makeBatteryGrid = [this]() -> QWidget* { return new MultiDeviceBatteryView(m_sync.deviceList()); };
    deps.phonesNotInstalled = moduleNotInstalled(programModules::phone, moduleUses::seePhones).value_or(QString());
    // A synced device opens its shared figures in a sheet over the popover.
    auto anchor = std::make_shared<QPointer<QWidget>>();
    deps.openRemoteDevice = [this, anchor](const RemoteDeviceInfo& device) {
        SheetPresenter& sheets = m_dashboard->sheets();
        auto sheet = std::make_shared<QPointer<QWidget>>();
        *sheet = new RemoteDeviceDetailSheet(device, Date::now(), QTimeZone::systemTimeZone(), [&sheets, sheet] {
            if (*sheet)
                sheets.dismiss(*sheet);
        });
        sheets.present(*anchor, *sheet);
    };
    auto* tab = new ConnectedDevicesTabView(std::move(deps));
    *anchor = tab;
    return tab;
}

QWidget* ScreenFactory::makeSystemTab(TelemetryStore& store)
{
    SystemTabServices services = m_systemPart->tabServices(
        m_dashboard->sheets(), m_overview->icons(), [this](const SystemInfo& info) { return makeDeviceIdentitySections(info); });

    const auto inputs = [&store] {
        const TelemetrySnapshot& snapshot = store.snapshot();
        return SystemTabInputs{snapshot,
                               store.systemInfo(),
                               store.cpuHistory(),
                               PopoverView::graphicsHistory(snapshot, Date::now()),
                               store.batteryHistory(),
                               store.memoryHistory(),
                               !(snapshot.timestamp == TelemetrySnapshot::empty().timestamp)};
    };
    auto* tab = new SystemTabView(std::move(services), inputs());
    const auto follow = [tab, inputs] { tab->setInputs(inputs()); };
    QObject::connect(&store, &TelemetryStore::snapshotChanged, tab, follow);
    QObject::connect(&store, &TelemetryStore::historyChanged, tab, follow);
    return tab;
}

QWidget* ScreenFactory::makeDeviceIdentitySections(const SystemInfo& info)
{
    return new DeviceIdentitySections(info, m_systemPart->identitySections());
}

QWidget* ScreenFactory::makeBrightnessView(QWidget* parent)
{
    // The control engines are made at launch before any popover or tray menu.
    Q_ASSERT(m_control.displays());
    // No display here has headroom above standard white: the view says so in the overdrive's place.
    DisplayBrightnessView::Dependencies view;
    view.displays = m_control.displays();
    view.builtIn = m_control.builtInBrightness();
    view.isSupported = false;
    // In the popover's sheet (a parent) the sheet's own margins stand; the tray's window has none.
    if (parent) {
        view.margins = QMargins(0, 4, 0, 0);
        return new DisplayBrightnessView(view, parent);
    }
    // The window follows the desktop's colour scheme like the popover does.
    return new QuorvelThemedRoot(DesktopColorScheme::shared(), new DisplayBrightnessView(view));
}

QWidget* ScreenFactory::makeTogglesTab()
{
    if (!m_toggles) {
        TogglesAssembly::Parts parts;
        parts.kit = &m_kit;
        parts.control = &m_control;
        parts.capture = &m_capture;
        parts.popoverServices = m_popoverServices.get();
        parts.sheets = &m_dashboard->sheets();
        parts.dismissGuard = &m_dismissGuard;
        parts.junkCleaner = [this]() -> SystemCleanerEngine& { return m_cleaner->systemCleaner(); };
        parts.storageActions = [this]() -> StorageActionQueue& { return m_storage->actions(); };
        parts.desktopControl = m_desktopControl;
        parts.makePresentationSheet = [this](std::function<void()> close) { return makePresentationSheet(std::move(close)); };
        parts.toggleClipboardVault = [this] {
            if (m_clipboardVault)
                m_clipboardVault->toggle();
        };
        parts.showPanel = [this] { m_panelSelection->setSelection(QuorvelPanel::toggles); };
        parts.isCameraMirrorShown = [this] { return m_mirror && m_mirror->window().isShown(); };
        parts.toggleCameraMirror = [this] { mirror().window().toggle(); };
        parts.observeCameraMirror = [this](QObject* context, std::function<void()> changed) {
            QObject::connect(&mirror().window(), &CameraMirrorWindowController::shownChanged, context,
                             [changed = std::move(changed)] { changed(); });
        };
        m_toggles = std::make_unique<TogglesAssembly>(std::move(parts));
    }
    return new QuickTogglesTabView(m_toggles->services());
}

QWidget* ScreenFactory::makeDisksTab(TelemetryStore& store)
{
    auto* disks = new DisksTabView(m_storage->disksTab(), store.snapshot().disk);
    QObject::connect(&store, &TelemetryStore::snapshotChanged, disks, [disks, &store] { disks->setSample(store.snapshot().disk); });
    return disks;
}

QWidget* ScreenFactory::makeUsageSheet(std::function<void()> close)
{
    return new NetworkUsageSheet(m_networkPart->usageSheet(std::move(close)));
}

QWidget* ScreenFactory::makeNetworkTab(TelemetryStore& store)
{
    NetworkTabServices services = m_networkPart->tabServices(
        m_dashboard->sheets(), *m_overview, [this](std::function<void()> close) { return makeUsageSheet(std::move(close)); });
    auto* network = new NetworkTabView(std::move(services), store.snapshot().network, store.networkHistory());
    const auto follow = [network, &store] { network->setInputs(store.snapshot().network, store.networkHistory()); };
    QObject::connect(&store, &TelemetryStore::snapshotChanged, network, follow);
    QObject::connect(&store, &TelemetryStore::historyChanged, network, follow);
    return network;
}

TelemetryStore::Sources ScreenFactory::storeSources() const
{
    TelemetryStore::Sources sources;
    sources.engine = m_kit.engine.get();
    sources.histories = [history = m_kit.metricHistory.get()] { return history->allPoints(); };
    sources.systemInfo = m_kit.systemInfo;
    // Every running store publishes this computer's summary through the gate.
    sources.attach = [gate = m_kit.publishGate.get(), totals = dailyNetworkTotalsOf(m_kit.recorder),
                      info = m_kit.systemInfo](TelemetryStore& store) {
        auto* publish = new CrossDevicePublishSubscriber(*gate, totals, info, &store);
        QObject::connect(&store, &TelemetryStore::snapshotChanged, publish,
                         [publish, &store] { publish->offer(store.snapshot()); });
    };
    return sources;
}

std::unique_ptr<StatusItemController> ScreenFactory::makeStatusItem()
{
    StatusItemController::Dependencies hub;
    if (trayIsUp(*m_trayHosts))
        hub.statusItem = std::make_unique<TrayStatusItem>();
    // Made when a tray host announces itself, whether Qt has seen it yet or
    // not: the icon docks as soon as Qt does.
    hub.makeStatusItem = [] { return std::unique_ptr<StatusItem>(std::make_unique<TrayStatusItem>()); };
    hub.makePopover = [this](TelemetryStore& store) {
        auto popover = std::make_unique<PopoverWindow>();
        // The dashboard is made when the popover first opens.
        popover->setContentMaker([this, &store] { return makeDashboard(store, false); });
        return popover;
    };
    hub.makeWindowDashboard = [this](TelemetryStore& store) { return makeDashboard(store, true); };
    hub.storeSources = storeSources();
    hub.preferences = m_menuBar.get();
    hub.lifecycle = m_kit.lifecycle.get();
    hub.dismissGuard = &m_dismissGuard;
    hub.notifications = &NotificationCenter::shared();
    hub.settings = m_kit.settings;
    hub.subscribe = [engine = m_kit.engine.get()](QObject* context, StatusItemController::SnapshotHandler handler) {
        return engine->subscribe(context, std::move(handler));
    };
    // The alert rules, keep-awake and the data plan's notices are fed by the
    // engine themselves; sampling goes on for them with the windows hidden
    // while one of them needs it, and with all of them off nothing samples
    // for them.
    hub.dutiesNeedTelemetry = [rules = m_kit.alertRules.get(), control = &m_control, dataPlan = m_dataPlan] {
        return rules->needsBackgroundEvaluation() || control->keepAwakeNeedsTelemetry()
            || (dataPlan && dataPlan->needsTelemetry());
    };
    hub.dutiesNeedsChanged = {QString::fromLatin1(AlertRulesController::telemetryNeedsChangedNotification),
                              QString::fromLatin1(KeepAwakeController::telemetryNeedsChangedNotification),
                              QString::fromLatin1(DataPlanAssembly::telemetryNeedsChangedNotification)};
    hub.quit = [] { QCoreApplication::quit(); };
    hub.overflow = m_overflow.get();
    hub.bluetooth = m_bluetoothItem.get();
    hub.updater = m_updater.get();
    hub.services = m_popoverServices.get();
    hub.shortcuts = m_shortcuts;
    // The tray's capture entries run the capture flows, the lock the shortcut action's.
    hub.capture = &m_capture.flows();
    // The shortcuts, with the session's locker, are handed in before the tray icon is made.
    Q_ASSERT(m_flows);
    hub.lockScreen = [flows = m_flows] { flows->lockScreen(); };
    hub.showsScreenshotStudio = [] { return FeatureVisibilityStore::shared().showScreenshotStudio(); };
    hub.showSpeedTest = [this] { showSpeedTest(); };
    hub.showCameraMirror = [this](std::optional<QPoint> anchor) { mirror().window().show(anchor); };
    hub.selectGuardPanel = [this] { m_panelSelection->setSelection(QuorvelPanel::toggles); };
    return std::make_unique<StatusItemController>(std::move(hub));
}

MirrorAssembly& ScreenFactory::mirror()
{
    if (!m_mirror) {
        MirrorAssembly::Parts parts;
        parts.settings = m_kit.settings;
        parts.guard = &CameraMicGuardEngine::shared();
        parts.screenshots = m_capture.screenshots();
        parts.headsUp = m_capture.headsUp();
        parts.reveal = [screenshots = m_capture.screenshots()](const QString& path) {
            if (screenshots)
                screenshots->reveal(path);
        };
        m_mirror = std::make_unique<MirrorAssembly>(std::move(parts));
    }
    return *m_mirror;
}

void ScreenFactory::showSpeedTest()
{
    // Made once and kept: a second choice of the entry brings the same window forward.
    const auto make = [this] {
        return new SpeedTestWindow(m_overview->speedTest(), DesktopColorScheme::shared(),
                                   [settings = m_kit.settings] { return NetworkSpeedTester::serviceURL(*settings); });
    };
    if (!m_speedTestWindow) {
        m_speedTestWindow = make();
        // Made again in a new language; a test under way goes on in the shared store.
        remakeOnLanguageChange(*m_speedTestWindow, make,
                               [this](QWidget* fresh) { m_speedTestWindow = static_cast<SpeedTestWindow*>(fresh); });
    }
    m_speedTestWindow->bringForward();
}

TrashSentinelMonitor& ScreenFactory::trashSentinel() const
{
    return m_cleaner->trashSentinel();
}

CardPreferencesStore& ScreenFactory::cardPreferences() const
{
    return m_dashboard->preferences();
}

MenuBarOverflowController* ScreenFactory::overflowWithTray() const
{
    return m_trayHosts && trayIsUp(*m_trayHosts) ? m_overflow.get() : nullptr;
}

BluetoothStatusItemController* ScreenFactory::bluetoothItemWithTray() const
{
    return m_trayHosts && trayIsUp(*m_trayHosts) ? m_bluetoothItem.get() : nullptr;
}

void ScreenFactory::makeSecondaryItems()
{
    // Says whether a tray host is up, and when one comes up later or restarts.
    m_trayHosts = std::make_unique<TrayHostWatcher>(QDBusConnection::sessionBus());
    m_overflow = std::make_unique<MenuBarOverflowController>(
        *m_kit.settings,
        trayIsUp(*m_trayHosts) ? std::unique_ptr<StatusItem>(std::make_unique<TrayStatusItem>()) : nullptr);

    BluetoothStatusItemController::Dependencies bluetooth;
    bluetooth.settings = m_kit.settings;
    bluetooth.overflow = m_overflow.get();
    // Asked when switched on and when a tray host comes up.
    bluetooth.makeStatusItem = [this] {
        return trayIsUp(*m_trayHosts) ? std::make_unique<TrayStatusItem>() : nullptr;
    };
    bluetooth.read = [devices = m_kit.bluetoothBatteries.get(), earphones = m_kit.earphoneBatteries.get()] {
        return QtConcurrent::run([devices, earphones] {
            return BluetoothBatteries{devices->readAll(), earphones->readAll()};
        });
    };
    bluetooth.watch = m_kit.bluetoothWatch.get();
    bluetooth.colorScheme = &DesktopColorScheme::shared();
    m_bluetoothItem = std::make_unique<BluetoothStatusItemController>(std::move(bluetooth));
}

void ScreenFactory::resumeFrozenTools()
{
    if (m_cleaner)
        m_cleaner->resumeFrozenTools();
}

} // namespace quorvel
