#pragma once

#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Settings/PreferencesServices.h"
#include "Quorvel/Shell/AppLanguageStore.h"
#include "Quorvel/Shell/MenuBarPreferences.h"
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "tests/Cleaner/FakeDirectoryWatch.h"
#include "tests/Platform/CloudTestSupport.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "tests/support/FakeCloudRecordStore.h"
#include "tests/support/FakeHotKeyBackend.h"
#include "tests/support/FakeScreenGrabber.h"
#include "tests/support/FakeUserNotifier.h"

#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Care/NetworkSecurityRule.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/DesktopControl.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/SyncStatus.h"

#include <QString>

#include <memory>

namespace quorvel::test {

// A capture tool whose every capture is cancelled.
class NoCapture final : public CaptureTool {
public:
    // Answers through the callback before it returns, so a test need not run the event loop to see
    // the cancelled outcome.
    void capture(CaptureMode, const QString&, std::function<void(CaptureOutcome)> done) override;
};

// A file manager that shows nothing.
class NoRevealer final : public FileRevealer {
public:
    // Reports false through the callback when one is given, which lets callers leave it empty.
    void reveal(const QString&, std::function<void(bool)> shown) override;
};

// No picture format can be written.
class NoRecompressor final : public ImageRecompressor {
public:
    // The empty list and the throwing compress() agree: no type is offered, and asking for one
    // anyway fails.
    QStringList writableImageTypes() const override { return {}; }
    MediaCompressionResult compress(const QString&, ImageCompressionFormat, double, double, double) const override;
};

// A desktop where presentation mode can change nothing.
class InertPresentationDesktop final : public DesktopControl {
public:
    // Throughout this class a question is answered with nullopt, meaning the state cannot be read,
    // and a request for a change with false, meaning it was not made.
    std::optional<bool> desktopIconsVisible() override { return std::nullopt; }
    bool setDesktopIconsVisible(bool) override { return false; }
    std::optional<QMap<QString, QString>> currentWallpapers() override { return std::nullopt; }
    bool applyWallpaper(const QString&) override { return false; }
    bool restoreWallpapers(const QMap<QString, QString>&) override { return false; }
    std::optional<QString> pauseNotifications() override { return std::nullopt; }
    bool resumeNotifications(const QString&) override { return false; }
    std::optional<QList<DesktopAppWindow>> visibleApplications(const QStringList&) override { return std::nullopt; }
    bool hideApplication(const DesktopAppWindow&) override { return false; }
    bool unhideApplications(const QStringList&) override { return false; }
};

// One idle engine for each settings section, over the test's settings store
// and below `folder`, for tests of the window as a whole: serveTheRest()
// hands in those the test did not give its own of, so the window's
// controller finds every section served.
class EveryPreferencesEngine {
public:
    // The settings are kept by reference and must outlive this object. The folder serves only to
    // build paths during construction.
    EveryPreferencesEngine(Settings& settings, const QString& folder);
    ~EveryPreferencesEngine();

    // Call it after the test has set its own services, since a slot already filled is left as it
    // is.
    void serveTheRest(PreferencesServices& services);

private:
    Settings& m_settings;
    XdgAutostartLoginItem m_loginItem;
    LaunchAtLoginPreference m_launch;
    AppLanguageStore m_language;
    // Stands before m_menuBar, which takes it by reference in its constructor.
    NotificationCenter m_notifications;
    MenuBarPreferences m_menuBar;
    FeatureVisibilityStore m_visibility;
    // Stands before m_cards, which is built over it.
    FakeCloudKeyValueStore m_cloud;
    CardPreferencesStore m_cards;
    // This and the three fakes below go by reference into m_screenshots, so they must stay above
    // it.
    NoCapture m_tool;
    FakeClipboardSource m_clipboard;
    NoRevealer m_revealer;
    NoRecompressor m_recompressor;
    ScreenshotService m_screenshots;
    InertPresentationDesktop m_desktop;
    PresentationPrivacyEngine m_presentation;
    // The backend, the manager over it and the shortcuts controller form a chain, each built from
    // the one before.
    FakeHotKeyBackend m_hotKeyBackend;
    GlobalHotKeyManager m_hotKeys;
    GlobalShortcutsController m_shortcuts;
    MediaCompressionPreferencesStore m_compression;
    // Shared by the disk alert, charge limit, network rule, alert rules and milestone relay. Moved
    // below any of them, it would be copied before it was made.
    std::shared_ptr<FakeUserNotifier> m_notifier;
    DiskAlertController m_diskAlert;
    ChargeLimitController m_chargeLimit;
    // m_alertRules holds its address, so it has to come first.
    NetworkSecurityRule m_networkRule;
    AlertRulesController m_alertRules;
    TrashSentinelMonitor m_trashSentinel;
    InMemoryMilestoneTransport m_transport;
    // One record store for both the push bridge and the sync status.
    FakeCloudRecordStore m_records;
    // The relay below is given a pointer to it.
    BatteryMilestonePushBridge m_pushBridge;
    BatteryMilestoneRelay m_relay;
    FakeScreenGrabber m_grabber;
    ScreenPreviewCapture m_preview;
    // Owns the account that m_syncStatus reads and that serveTheRest() lends out.
    CloudMachine m_machine;
    // A store apart from m_cloud, so values the cards put there do not turn up in the one given to
    // m_syncStatus.
    FakeCloudKeyValueStore m_statusValues;
    SyncStatus m_syncStatus;
};

} // namespace quorvel::test
