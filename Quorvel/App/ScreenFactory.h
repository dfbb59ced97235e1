#pragma once

#include "Quorvel/App/KitGraph.h"
#include "Quorvel/Popover/TelemetryStore.h"

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QPointer>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QWidget;

namespace quorvel {

class BluetoothStatusItemController;
class CleanerAssembly;
class ClipboardMonitor;
class ClipboardStatusItemController;
class ClipboardVaultEngine;
class ClipboardVaultWindowController;
class FrontmostApplicationControl;
class GlobalShortcutsController;
class KeyboardLockController;
class MicMuteFeature;
class ShortcutActionHandlers;
class CaptureAssembly;
class ControlAssembly;
class DataPlanAssembly;
class CardPreferencesStore;
class DashboardContext;
class DesktopControl;
class DevicesTabSource;
class LinuxDisplayDescriptions;
class UpdaterController;
class MenuBarOverflowController;
class MenuBarPreferences;
class NotificationSettingsOpener;
class OverviewContext;
class PanelSelection;
class PidfdProcessControl;
class PopoverServices;
struct PowerTabServices;
class SpeedTestWindow;
class StatusItemController;
class StorageActionQueue;
class StorageAssembly;
class SyncAssembly;
class TogglesAssembly;
class TrashSentinelMonitor;
class TrayHostWatcher;
class USBThunderboltInspectorEngine;
class XcbApplicationQuitter;

// The application's windows and what they show: the tray hub with its
// popover and dashboard window, the secondary tray icons, the update check
// the menu and the popover's banner announce, and every screen (the
// dashboard's root, the overview, the power, disks and devices details, the
// system information's identity sections, the battery history window) over
// the kit graph and the other parts. Made with the root after those parts
// (their engines are made at launch; a screen reads them when it is opened).
class MirrorAssembly;
class NetworkAssembly;
class PowerAssembly;
class SystemAssembly;

class ScreenFactory {
public:
    ScreenFactory(const KitGraph& kit, ControlAssembly& control, CaptureAssembly& capture, SyncAssembly& sync);
    ~ScreenFactory();
    ScreenFactory(const ScreenFactory&) = delete;
    ScreenFactory& operator=(const ScreenFactory&) = delete;

    // The overflow chevron, then the Bluetooth batteries icon (over the
    // kit's Bluetooth readers), which registers with it and shows at once
    // when it was left on. Before the hub, which uses both.
    void makeSecondaryItems();
    // The hub puts the tray icon up (or, without a tray, opens the dashboard
    // window), starts the lifecycle observer and sets the sampling cadence
    // through it, and feeds the alert rules and keep-awake every snapshot
    // while either needs them. A tray host that comes up later, or
    // restarts, gets the icon. After keep-awake and the secondary items.
    void showStatusItem();
    // The popover's device list, once the sync manager has made it.
    void useDeviceList();
    // The clipboard vault's window and the clipboard's tray icon (shown at
    // once unless the user switched it off), over the running clipboard
    // monitor; the hub's menu entries for both work from then on.
    void makeClipboardScreens(ClipboardVaultEngine& vault, ClipboardMonitor& monitor,
                              FrontmostApplicationControl& frontmost);
    // Closes every window and drops what the screens made on first use;
    // the first step of the root's teardown, while everything they draw on
    // is still there.
    void closeWindows();
    // Continues the compiler processes the cleaner's guard froze.
    void resumeFrozenTools();
    // The desktop's icon setting the quick toggles switch, once the privacy
    // part has made its desktop control (it outlives the screens' windows).
    void useDesktopControl(DesktopControl* control) { m_desktopControl = control; }

    // The microphone mute behind the tray's entry and the popover's header,
    // the shortcuts whose combinations the tray's menu shows, the shortcut
    // actions (the tray's lock entry runs theirs; the capture entries run the
    // capture assembly's flows), and keyboard cleaning mode. Before the hub.
    struct Shortcuts {
        MicMuteFeature* micMute = nullptr;
        GlobalShortcutsController* shortcuts = nullptr;
        ShortcutActionHandlers* flows = nullptr;
        KeyboardLockController* keyboardLock = nullptr;
    };
    void useShortcuts(const Shortcuts& shortcuts);
    // Shows the clipboard vault, or hides it while it shows (nothing before makeClipboardScreens()).
    void toggleClipboardVault();
    // After the capture part made the recorder and its host: the tray menu follows the recorder.
    void useScreenRecorder();
    // What the tray's "Preferences…" and the popover's gear run; none: they
    // say the settings window is not available.
    void useSettingsWindow(std::function<void()> show) { m_showSettings = std::move(show); }
    // What the popover runs when it opens while onboarding is not completed;
    // none: no first-run window.
    void useOnboarding(std::function<void()> show) { m_showOnboarding = std::move(show); }
    // The data-plan screen's part; without it the screen is not available.
    void useDataPlan(DataPlanAssembly* dataPlan) { m_dataPlan = dataPlan; }

    UpdaterController& updater() const { return *m_updater; }
    // The engines the settings window edits.
    MenuBarPreferences& menuBarPreferences() const { return *m_menuBar; }
    CardPreferencesStore& cardPreferences() const;
    // The tray's extras, none before makeSecondaryItems() or while no tray host is up.
    MenuBarOverflowController* overflowWithTray() const;
    BluetoothStatusItemController* bluetoothItemWithTray() const;
    // The Trash's leftover sentinel, watching from launch on.
    TrashSentinelMonitor& trashSentinel() const;
    PopoverDismissGuard& dismissGuard() { return m_dismissGuard; }

private:
    // What every telemetry store is made over, its cross-device publish attached.
    TelemetryStore::Sources storeSources() const;
    // The dashboard's root over one store, for the popover or the window.
    QWidget* makeDashboard(TelemetryStore& store, bool isDetached);
    // What every power screen draws on, made with the first one.
    const PowerTabServices& powerTabServices();
    // Opens the battery history window (or brings the open one forward).
    void showBatteryHistory();
    // Opens the speed test window (made once, then kept), or brings it forward.
    void showSpeedTest();
    // The camera mirror, made on first use.
    MirrorAssembly& mirror();
    std::unique_ptr<OverviewContext> makeOverviewContext();
    // The display brightness view over the control engines; null before they are made.
    QWidget* makeBrightnessView(QWidget* parent);
    // The disk detail over the store's samples, with its engines (made on first use).
    QWidget* makeDisksTab(TelemetryStore& store);
    // A quick-toggles panel over the part made with the first one.
    QWidget* makeTogglesTab();
    // The presentation privacy sheet (the quick toggles' and the header's); `close` dismisses it.
    QWidget* makePresentationSheet(std::function<void()> close);
    // The network detail over the store's samples, the radar and the shield.
    QWidget* makeNetworkTab(TelemetryStore& store);
    // The usage history sheet over the recorder and the session store; `close` dismisses it.
    QWidget* makeUsageSheet(std::function<void()> close);
    // The devices detail over the sync manager's lists.
    QWidget* makeDevicesTab();
    QWidget* makeWidgetsPage();
    // The system detail over the store's readings and the process manager.
    QWidget* makeSystemTab(TelemetryStore& store);
    // The system information's identity sections over the displays, the
    // identity reader, the engine's histories and the export folders.
    QWidget* makeDeviceIdentitySections(const SystemInfo& info);
    std::unique_ptr<StatusItemController> makeStatusItem();

    const KitGraph& m_kit;
    ControlAssembly& m_control;
    CaptureAssembly& m_capture;
    SyncAssembly& m_sync;
    // The areas' backends and engines the screens below are built over.
    std::unique_ptr<NetworkAssembly> m_networkPart;
    std::unique_ptr<PowerAssembly> m_powerPart;
    std::unique_ptr<SystemAssembly> m_systemPart;

    // The popover's dismissal guard, held while a separate window is open.
    PopoverDismissGuard m_dismissGuard;
    std::function<void()> m_showSettings;
    std::function<void()> m_showOnboarding;
    GlobalShortcutsController* m_shortcuts = nullptr;
    ShortcutActionHandlers* m_flows = nullptr;
    QPointer<MicMuteFeature> m_micMute;
    DataPlanAssembly* m_dataPlan = nullptr;
    // The update check's settings and answers; it only ever reads a configured feed.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<UpdaterController> m_updater;
    // The tray title's choices, the panel the user chose and the dashboard
    // cards' context, shared by every screen.
    std::unique_ptr<MenuBarPreferences> m_menuBar;
    std::unique_ptr<PanelSelection> m_panelSelection;
    std::unique_ptr<PopoverServices> m_popoverServices;
    std::unique_ptr<DashboardContext> m_dashboard;
    // The overview's speed tests, insight actions and applications' icons.
    std::unique_ptr<OverviewContext> m_overview;
    // The secondary tray icons (made at launch, before the hub, which uses them).
    std::unique_ptr<MenuBarOverflowController> m_overflow;
    std::unique_ptr<BluetoothStatusItemController> m_bluetoothItem;
    // The clipboard's vault window and tray icon, made after the monitor.
    std::unique_ptr<ClipboardVaultWindowController> m_clipboardVault;
    std::unique_ptr<ClipboardStatusItemController> m_clipboardItem;

    // Made when first needed by a screen, dropped by closeWindows(): the power
    // screens' services, the settings opener of the battery history, the
    // disks screen's bus inspector and its ejects and drive-health reads off
    // the main thread, what the devices screen reads of the manager and the
    // screens the system information describes.
    QPointer<QWidget> m_historyWindow;
    QPointer<SpeedTestWindow> m_speedTestWindow;
    // The quick toggles' part, made with the first panel; its desktop switches
    // reach presentation mode's desktop control.
    DesktopControl* m_desktopControl = nullptr;
    std::unique_ptr<MirrorAssembly> m_mirror;
    std::unique_ptr<TogglesAssembly> m_toggles;
    // The cleaner's engines, shared by the popover's and the window's cleaner tabs.
    std::unique_ptr<CleanerAssembly> m_cleaner;
    // The storage tools' engines and windows, which the disks screen and the cleaner tabs open.
    std::unique_ptr<StorageAssembly> m_storage;
    std::unique_ptr<DevicesTabSource> m_devicesTabSource;

    std::unique_ptr<StatusItemController> m_statusItem;
    std::unique_ptr<TrayHostWatcher> m_trayHosts;
};

} // namespace quorvel
