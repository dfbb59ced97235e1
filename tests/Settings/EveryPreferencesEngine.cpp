/*
 * Builds idle settings engines over one test's settings store and one folder, then lends them to a
 * services struct. The helpers at the top put together the dependencies for engines that need
 * several, answering with fixed values, empty lists or paths below the folder. The constructor
 * wires the engines to the fakes held beside them, and serveTheRest() writes their addresses into
 * slots that are still null. The lent pointers lead into the engine object, so it has to outlive
 * the use of the services struct.
 */
#include "tests/Settings/EveryPreferencesEngine.h"

#include "tests/support/IdleShortcutHandlers.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <QDir>

namespace quorvel::test {

namespace {

// Language choice is fixed to en-US, and the two process hooks do nothing, so a test that changes
// the language neither starts a second process nor quits the test binary.
AppLanguageStore::Options englishOnly()
{
    AppLanguageStore::Options options;
    options.preferredLanguages = [] { return QStringList{QStringLiteral("en-US")}; };
    options.startNewCopy = [] { return false; };
    options.quit = [] {};
    return options;
}

// Only path strings are joined here; no folder is created. With folder "/tmp/a" the downloads path
// becomes "/tmp/a/Downloads".
ScreenshotService::Folders foldersBelow(const QString& folder)
{
    ScreenshotService::Folders folders;
    folders.downloads = folder + QStringLiteral("/Downloads");
    folders.screenshots = folder + QStringLiteral("/Pictures/Screenshots");
    folders.desktop = folder + QStringLiteral("/Desktop");
    folders.privateFallback = folder + QStringLiteral("/private/Screenshots");
    return folders;
}

// Pairs the real POSIX file operations with a fake directory watch. The settings go in as a bare
// pointer, so the store must outlive the monitor built from this.
TrashSentinelMonitor::Dependencies trashBelow(Settings& settings, const QString& folder)
{
    TrashSentinelMonitor::Dependencies trash;
    trash.fs = std::make_shared<PosixFsOps>();
    trash.watch = std::make_unique<FakeDirectoryWatch>(std::make_shared<FakeDirectoryWatch::Control>());
    trash.trashFolder = folder + QStringLiteral("/Trash/files");
    // An engaged optional holding an empty catalogue, which is a different answer from nullopt:
    // there is a catalogue and it lists nothing.
    trash.catalogue = [] { return std::optional(ApplicationCatalogue{}); };
    trash.settings = &settings;
    return trash;
}

// The notifier is taken by value and moved on, so the caller's own shared_ptr stays filled for the
// engines built after this one.
NetworkSecurityRule::Dependencies noVpn(std::shared_ptr<FakeUserNotifier> notifier)
{
    NetworkSecurityRule::Dependencies vpn;
    vpn.notifier = std::move(notifier);
    vpn.vpnInterfaces = [] { return QStringList(); };
    return vpn;
}

// Keeps the address of the network rule, which therefore has to be declared before the alert rules
// and live longer than they do.
AlertRulesController::Dependencies rulesOver(std::shared_ptr<FakeUserNotifier> notifier, NetworkSecurityRule& network)
{
    AlertRulesController::Dependencies rules;
    rules.notifier = std::move(notifier);
    rules.networkRule = &network;
    return rules;
}

} // namespace

void NoCapture::capture(CaptureMode, const QString&, std::function<void(CaptureOutcome)> done)
{
    // The callback runs before capture() returns and is not tested for being empty, so a caller
    // must pass a real function.
    done({CaptureOutcome::Kind::cancelled, {}});
}

void NoRevealer::reveal(const QString&, std::function<void(bool)> shown)
{
    // Here the callback may be empty; when there is one, it hears at once that nothing was shown.
    if (shown)
        shown(false);
}

MediaCompressionResult NoRecompressor::compress(const QString&, ImageCompressionFormat, double, double, double) const
{
    // There is no result to return for a format that cannot be written, so the call ends by
    // throwing.
    throw Error(QStringLiteral("not here"));
}

// Members are built in the order the header declares them, whatever the order here. Those not
// listed, such as m_notifications, m_cloud and m_tool, are default-constructed at their place in
// that order, before the engines that take them by reference.
EveryPreferencesEngine::EveryPreferencesEngine(Settings& settings, const QString& folder)
    : m_settings(settings),
      m_loginItem(folder + QStringLiteral("/autostart"), QStringLiteral("/opt/quorvel/quorvel")),
      m_launch(m_loginItem, settings),
      m_language(settings, englishOnly()),
      m_menuBar(settings, m_notifications),
      m_visibility(settings),
      m_cards(settings, m_cloud),
      m_screenshots(ScreenshotService::Dependencies{
          settings, m_tool, m_clipboard, m_revealer, m_recompressor, [] { return MediaCompressionPreferences{}; },
          [](const QString&, double) {}, [] { return QDateTime::currentDateTime(); }, foldersBelow(folder)}),
      m_presentation(PresentationPrivacyEngine::Dependencies{settings, m_desktop, folder + QStringLiteral("/Wallpapers"),
                                                             [] { return Date(5000); }}),
      m_hotKeys(m_hotKeyBackend),
      m_shortcuts(GlobalShortcutsController::Dependencies{&settings, &m_hotKeys, nullptr, idleShortcutHandlers()}),
      m_compression(settings, MediaCodecCapabilities{}),
      m_notifier(std::make_shared<FakeUserNotifier>()),
      m_diskAlert(settings, DiskAlertController::Dependencies{m_notifier, {}}),
      m_chargeLimit(settings, ChargeLimitController::Dependencies{m_notifier, {}, {}, {}}),
      m_networkRule(settings, noVpn(m_notifier)),
      m_alertRules(settings, rulesOver(m_notifier, m_networkRule)),
      m_trashSentinel(trashBelow(settings, folder)),
      m_pushBridge(BatteryMilestonePushBridge::Dependencies{m_records, settings, {}, {}}),
      m_relay(BatteryMilestoneRelay::Dependencies{m_transport, settings, QStringLiteral("LOCAL-ID"), QStringLiteral("Desk"),
                                                  QStringLiteral("mac"), &m_pushBridge, m_notifier, {}, {}, {}, {}, {}}),
      m_grabber({640, 400}),
      m_preview(settings, m_grabber),
      m_syncStatus(m_machine.account(), m_statusValues, m_records)
{
}

// Members go in reverse order of declaration, so an engine is destroyed before the fakes it was
// built over.
EveryPreferencesEngine::~EveryPreferencesEngine() = default;

// Fills gaps only: a service the test set itself keeps its pointer, and a second call changes
// nothing.
void EveryPreferencesEngine::serveTheRest(PreferencesServices& s)
{
    // The two pointer types are deduced separately, so a slot may be of a base type of the engine.
    // The slot is taken by reference because it is written to.
    const auto orMine = [](auto*& given, auto* mine) {
        if (!given)
            given = mine;
    };
    orMine(s.launchAtLogin, &m_launch);
    orMine(s.language, &m_language);
    orMine(s.menuBar, &m_menuBar);
    orMine(s.visibility, &m_visibility);
    orMine(s.cards, &m_cards);
    orMine(s.screenshots, &m_screenshots);
    orMine(s.presentation, &m_presentation);
    orMine(s.shortcuts, &m_shortcuts);
    orMine(s.compression, &m_compression);
    orMine(s.diskAlert, &m_diskAlert);
    orMine(s.chargeLimit, &m_chargeLimit);
    orMine(s.alertRules, &m_alertRules);
    orMine(s.trashSentinel, &m_trashSentinel);
    orMine(s.milestoneRelay, &m_relay);
    orMine(s.screenPreview, &m_preview);
    // The same account object that m_syncStatus was built with, so both slots speak of one
    // account.
    orMine(s.cloudAccount, &m_machine.account());
    orMine(s.syncStatus, &m_syncStatus);
}

} // namespace quorvel::test
