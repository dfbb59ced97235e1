#pragma once

#include "Quorvel/Popover/TelemetryStore.h"
#include "Quorvel/Shortcuts/CaptureFlows.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Telemetry/Cadence.h"
#include "QuorvelKit/Telemetry/TelemetrySubscription.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class BluetoothStatusItemController;
class ClipboardStatusItemController;
class ClipboardVaultWindowController;
class DashboardWindow;
class GlobalShortcutsController;
class LifecycleObserver;
class UpdaterController;
class MenuBarOverflowController;
class MenuBarPreferences;
class PopoverServices;
class NotificationCenter;
class PopoverDismissGuard;
class PopoverHost;
class Settings;
class StatusItem;

// The tray hub: owns the status item, the dashboard popover with its store,
// and the dashboard window; decides how often the machine is sampled; and,
// while anything off screen needs telemetry, feeds every snapshot to the
// alert rules and keep-awake and redraws the tray title when its text
// changes.
//
// Cadence: foreground while the popover or the dashboard window is on
// screen; otherwise background while a tray metric is chosen, keep-awake
// needs samples or an alert rule is on; otherwise suspended.
//
// The popover opens on a left click on the status item and closes on a
// second click, when the user goes elsewhere, on Esc, on
// "Quorvel.ClosePopover" and when it is popped out; every one of these is
// refused while the dismissal guard is held. On a desktop without a tray
// the dashboard window opens at launch instead, and closing it ends the
// program.
//
// Main thread only; lives as long as the process.
class StatusItemController : public QObject {
    Q_OBJECT
public:
    using SnapshotHandler = std::function<void(const TelemetrySnapshot&)>;

    // A left click this soon after the popover closed on losing activation is
    // the click that made it lose activation (on the tray icon): it closes,
    // it does not reopen.
    static constexpr qint64 reopenAfterDeactivationMs = 400;

    struct Dependencies {
        // None: this desktop has no tray (yet).
        std::unique_ptr<StatusItem> statusItem;
        // Makes a new status item when a tray host comes up; none when there
        // is still no tray to dock in.
        std::function<std::unique_ptr<StatusItem>()> makeStatusItem;
        // Makes the popover host over the popover's store (called once).
        std::function<std::unique_ptr<PopoverHost>(TelemetryStore& store)> makePopover;
        // Makes the content of the dashboard window over that window's store.
        std::function<QWidget*(TelemetryStore& store)> makeWindowDashboard;
        TelemetryStore::Sources storeSources;
        MenuBarPreferences* preferences = nullptr;
        LifecycleObserver* lifecycle = nullptr;
        PopoverDismissGuard* dismissGuard = nullptr;
        NotificationCenter* notifications = nullptr;
        Settings* settings = nullptr;
        // The title task's snapshot feed; the handle ends it.
        std::function<TelemetrySubscription(QObject* context, SnapshotHandler)> subscribe;
        // Whether a background duty (alert rules, keep-awake, the data
        // plan's notices) needs snapshots with the windows hidden: sampling
        // then goes on at the background cadence. The duties are fed by the
        // engine itself, not by this controller; the need is asked again
        // whenever one of `dutiesNeedsChanged` is posted. None: no duty.
        std::function<bool()> dutiesNeedTelemetry;
        QStringList dutiesNeedsChanged;
        // Runs when the program should end (the window closed on a desktop without a tray).
        std::function<void()> quit;
        std::function<Date()> clock; // default: the wall clock

        // What the context menu acts on; a missing one leaves its entries
        // disabled.
        MenuBarOverflowController* overflow = nullptr;
        BluetoothStatusItemController* bluetooth = nullptr;
        UpdaterController* updater = nullptr;
        // Microphone mute, keyboard cleaning, the memory purge, the display
        // brightness view and the settings window (required).
        PopoverServices* services = nullptr;
        // The combinations the entries of six shortcut actions show; none: no shortcut texts.
        GlobalShortcutsController* shortcuts = nullptr;
        // The capture flows the screenshot, text and recording entries run
        // (the same the quick toggles and the hot keys run); required.
        CaptureFlows* capture = nullptr;
        // Whether the user shows the Screenshot Studio (its entry follows,
        // each time the menu opens); none: shown.
        std::function<bool()> showsScreenshotStudio;
        // Locks the session and tells how it went; required.
        std::function<void()> lockScreen;
        // Opens the speed test window, or brings the open one forward; required.
        std::function<void()> showSpeedTest;
        // Shows the Quick Mirror at the tray icon (none: the pointer's
        // screen); required.
        std::function<void(std::optional<QPoint> anchor)> showCameraMirror;
        // Brings the quick-toggles panel forward in the popover, where the
        // guard's sheet opens; none: the popover opens as it was.
        std::function<void()> selectGuardPanel;
        // A modal alert with one "OK" button; default: a message box.
        std::function<void(const QString& title, const QString& text)> showAlert;
    };

    explicit StatusItemController(Dependencies dependencies, QObject* parent = nullptr);
    ~StatusItemController() override;

    // A left click on the status item, the pointer where it was.
    void handleClick(const QPoint& pointer);
    // A tray host came up, after launch or again after a restart: the status
    // item is made anew so that it docks there, and the window opened at
    // launch for want of a tray closes (the program goes on in the tray).
    void trayHostAppeared();
    StatusItem* statusItem() const { return m_deps.statusItem.get(); }
    // Asks the popover to close through its normal path (the guard may refuse).
    void closePopoverDirectly();
    // Whether the popover may close now: not while the dismissal guard is held.
    bool popoverShouldClose() const;
    void popOutPopover();

    void updateCadence();
    void restartTitleUpdates();
    void handleSnapshot(const TelemetrySnapshot& snapshot);
    void refreshMenuBarDisplay();
    // Menu actions of the "Panel Display" submenu (what the tray icon shows).
    void toggleMetric(const QString& rawValue);
    void showIconOnly();

    // Context-menu actions.
    void toggleMicMute();
    void activateKeyboardLock();
    void runRAMPurge();
    void showXDRBrightness();
    void toggleBluetoothHUD();
    void toggleClipboardHUD();
    // Closes the popover, then shows or hides the clipboard vault.
    void toggleClipboardVault();
    // The clipboard's tray icon and vault, made once the clipboard monitor
    // runs (after the hub): their menu entries work from then on.
    void useClipboard(ClipboardStatusItemController* item, ClipboardVaultWindowController* vault);
    void toggleOverflowCollapse();
    void checkForUpdatesFromMenu();
    void showPreferences();

    bool hasBackgroundNeed() const;
    bool isPopoverShown() const;
    bool isTitleTaskRunning() const { return m_titleTask.has_value(); }
    const QString& lastRenderedTitle() const { return m_lastRenderedTitle; }
    // The cadence last assigned to the lifecycle observer.
    Cadence cadence() const { return m_cadence; }
    TelemetryStore& store() { return m_store; }
    PopoverHost& popover() { return *m_popover; }
    DashboardWindow* dashboardWindow() const;
    QMenu& contextMenu() { return m_menu; }
    // Brings every title, check mark and enabled state of the menu up to date
    // (also done each time it opens).
    void refreshContextMenu();
    QWidget* brightnessWindow() const { return m_xdrWindow.data(); }

signals:
    // The popover came up (true) or went (false).
    void popoverShownChanged(bool shown);

private:
    void popoverDidClose();
    void closeOnDeactivation();
    void openDashboardWindow();
    void dashboardWindowClosed();
    void renderTitle(const QString& title);
    std::optional<MetricKind> iconMetric() const;
    void buildContextMenu();
    // The menu's entries, into the empty menu.
    void fillContextMenu();
    void setUpStatusItem();
    QAction* menuAction(const char* name) const;
    void showUpdateCheckResult(const QString& message);

    Dependencies m_deps;
    TelemetryStore m_store;
    std::unique_ptr<PopoverHost> m_popover;
    QPointer<DashboardWindow> m_window;
    TelemetryStore* m_windowStore = nullptr;
    std::optional<TelemetrySubscription> m_titleTask;
    QString m_lastRenderedTitle;
    std::optional<QString> m_lastIconValue;
    Cadence m_cadence = Cadence::suspended;
    QElapsedTimer m_closedOnDeactivation;
    QMenu m_menu;
    QPointer<QWidget> m_xdrWindow;
    ClipboardStatusItemController* m_clipboardItem = nullptr;
    ClipboardVaultWindowController* m_clipboardVault = nullptr;
    bool m_purging = false;
};

} // namespace quorvel
