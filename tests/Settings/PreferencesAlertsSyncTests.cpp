// The Alerts and Remote & Sync tabs over their real engines, offscreen: every
// alert switch with its thresholds and the blocked-notifications notice over a
// refusing notifier, the milestone relay's rows with a push bridge that fails,
// the screen preview over a loopback LAN server, card sync with two stores on
// one temporary sync folder, the publishing interval and history sync. Ends
// with a contact sheet of both tabs.
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Parts/ChargeAlertPermissionNotice.h"
#include "Quorvel/Settings/PreferencesAlertsSections.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesSyncSections.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Settings/SyncStateLine.h"
#include "tests/Cleaner/FakeDirectoryWatch.h"
#include "tests/Platform/CloudTestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "tests/support/FakeCloudRecordStore.h"
#include "tests/support/FakeScreenGrabber.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/TestSupport.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Care/NetworkSecurityRule.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/AccountPairing.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Platform/RandomSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/HistorySyncPreference.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"
#include "QuorvelKit/Sync/LANAuthTokenStore.h"
#include "QuorvelKit/Sync/LANRemoteCrypto.h"
#include "QuorvelKit/Sync/LANRemoteServer.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"
#include "QuorvelKit/Sync/SyncStatus.h"

#include <QApplication>
#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

namespace quorvel {
namespace {

// A pairing token that is always there.
class FixedTokenStorage final : public CloudKeyStorage {
public:
    // Hands back the fixed token with status found, so the token store built on two of these meets
    // a stored token on its first read.
    ReadResult read() override { return {Status::found, token.toUtf8(), {}}; }
    // Reports success but keeps nothing, so whatever is written, the next read still gives the
    // value in token.
    bool write(const QByteArray&) override { return true; }
    void erase() override {}
    QString changeToken() const override { return {}; }

    // Public so that a test can seal its requests and open the answers with the very value the
    // server's token store reads.
    QString token = QStringLiteral("00112233445566778899aabbccddeeff");
};

// A random source without randomness: each byte asked for becomes 0x5a and the call reports
// success, so a run that draws on it repeats exactly.
class SameBytes final : public RandomSource {
public:
    bool fill(char* data, qsizetype size) override
    {
        std::fill(data, data + size, '\x5a');
        return true;
    }
};

// Every test gets its own settings file, fake notifier, fake record store and real engines.
// Members are destroyed in reverse order of declaration, and that order matters: rules holds a
// plain pointer to network, relay one to bridge, and the engines were given settings, so each user
// must stand below what it uses.
class AlertsSyncTabsTest : public ::testing::Test {
protected:
    // Holds the settings file, the Trash folder and the sync folders that tests make by hand. It
    // is declared first so that it is removed last, after everything that may still have a file in
    // it.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    ColorSchemeSource scheme{ColorScheme::light};
    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    std::unique_ptr<DiskAlertController> disk;
    std::unique_ptr<ChargeLimitController> charge;
    std::unique_ptr<NetworkSecurityRule> network;
    std::unique_ptr<AlertRulesController> rules;
    // The sentinel takes ownership of the fake watch itself, so the fixture keeps this shared
    // control to see afterwards whether the folder is still being watched.
    std::shared_ptr<test::FakeDirectoryWatch::Control> trashWatch = std::make_shared<test::FakeDirectoryWatch::Control>();
    std::unique_ptr<TrashSentinelMonitor> sentinel;
    InMemoryMilestoneTransport transport;
    FakeCloudRecordStore records;
    std::unique_ptr<BatteryMilestonePushBridge> bridge;
    std::unique_ptr<BatteryMilestoneRelay> relay;
    test::FakeScreenGrabber grabber{{640, 400}};
    std::unique_ptr<ScreenPreviewCapture> preview;
    // Sync's status as the account section shows it: a paired computer whose sync works.
    test::CloudMachine statusMachine;
    FakeCloudKeyValueStore statusValues;
    // Built with the fixture and not in make(), from the three members it is given, which
    // therefore have to be declared above it.
    SyncStatus syncStatus{statusMachine.account(), statusValues, records};

    // Made by each test before the window: the engines read what was stored.
    void make()
    {
        disk = std::make_unique<DiskAlertController>(settings, DiskAlertController::Dependencies{notifier, {}});
        charge = std::make_unique<ChargeLimitController>(settings, ChargeLimitController::Dependencies{notifier, {}, {}, {}});
        NetworkSecurityRule::Dependencies vpn;
        vpn.notifier = notifier;
        // Reports no VPN interface whatever the machine running the tests has, so the result does
        // not depend on its network.
        vpn.vpnInterfaces = [] { return QStringList(); };
        network = std::make_unique<NetworkSecurityRule>(settings, std::move(vpn));
        AlertRulesController::Dependencies alertDeps;
        alertDeps.notifier = notifier;
        // A plain pointer, so network has to be made before rules and must outlive it.
        alertDeps.networkRule = network.get();
        rules = std::make_unique<AlertRulesController>(settings, std::move(alertDeps));
        TrashSentinelMonitor::Dependencies trash;
        trash.fs = std::make_shared<PosixFsOps>();
        trash.watch = std::make_unique<test::FakeDirectoryWatch>(trashWatch);
        // A Trash folder inside the temporary directory, so the sentinel never looks at the user's
        // own.
        trash.trashFolder = dir.filePath(QStringLiteral("Trash/files"));
        // An engaged optional around an empty catalogue: the answer is "no applications listed",
        // which differs from std::nullopt, no catalogue at all.
        trash.catalogue = [] { return std::optional(ApplicationCatalogue{}); };
        trash.settings = &settings;
        sentinel = std::make_unique<TrashSentinelMonitor>(std::move(trash));
        bridge = std::make_unique<BatteryMilestonePushBridge>(BatteryMilestonePushBridge::Dependencies{records, settings, {}, {}});
        // The relay is made after the bridge because it takes bridge.get(). LOCAL-ID is this
        // computer's own identifier; the events that tests feed in carry PHONE-ID and so come from
        // another device.
        relay = std::make_unique<BatteryMilestoneRelay>(BatteryMilestoneRelay::Dependencies{
            transport, settings, QStringLiteral("LOCAL-ID"), QStringLiteral("Desk"), QStringLiteral("mac"), bridge.get(),
            notifier, {}, {}, {}, {}, {}});
        preview = std::make_unique<ScreenPreviewCapture>(settings, grabber);
    }

    // Bundles plain pointers to the fixture's objects for a window or section. Call it after
    // make(): before that the engine pointers are still null. Tests that need more, such as a LAN
    // server, card store or cloud account, set those members on the returned copy before they
    // build the window.
    PreferencesServices services()
    {
        PreferencesServices s;
        s.settings = &settings;
        s.colorScheme = &scheme;
        s.diskAlert = disk.get();
        s.chargeLimit = charge.get();
        s.alertRules = rules.get();
        s.trashSentinel = sentinel.get();
        // Counts the request and reports success instead of opening anything on the desktop.
        s.openNotificationSettings = [this] {
            ++settingsOpened;
            return true;
        };
        s.milestoneRelay = relay.get();
        s.pushBridge = bridge.get();
        s.screenPreview = preview.get();
        s.syncStatus = &syncStatus;
        return s;
    }

    // Finds a section of the window by its ID and casts it to its class. qobject_cast gives null
    // when the section is absent or of another class, which is why callers assert on the result
    // before they use it.
    template <typename T>
    static T* sectionOf(PreferencesWindow& window, PreferencesSectionID id)
    {
        return qobject_cast<T*>(window.section(id));
    }

    // How often the window asked for the desktop's notification settings; gtest makes a new
    // fixture for each test, so it starts at 0 every time.
    int settingsOpened = 0;
};

// Takes one owner away at a time and expects the section's constructor to throw std::logic_error,
// so a forgotten engine shows up when the section is built and not at the first click.
TEST_F(AlertsSyncTabsTest, TheAlertSectionRequiresEachOfItsOwners)
{
    make();
    const struct {
        const char* missing;
        std::function<void(PreferencesServices&)> drop;
    } cases[] = {
        {"Trash sentinel", [](PreferencesServices& s) { s.trashSentinel = nullptr; }},
        {"disk alert", [](PreferencesServices& s) { s.diskAlert = nullptr; }},
        {"alert rules", [](PreferencesServices& s) { s.alertRules = nullptr; }},
    };
    for (const auto& c : cases) {
        // A fresh bundle for each case, so exactly one pointer is missing. The owner is dropped
        // after completed() has run, so nothing done there can put it back.
        PreferencesServices given = services().completed();
        c.drop(given);
        EXPECT_THROW(NotificationsSection{given}, std::logic_error) << c.missing;
    }
}

// Walks the alert section in both directions: first the controllers' values as the rows show them,
// then clicks that must reach the controllers, and last changes made on the controllers that must
// reach the rows.
TEST_F(AlertsSyncTabsTest, AlertSwitchesShowTheirOwnersDefaultsAndWriteThem)
{
    make();
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::alerts);
    auto* section = sectionOf<NotificationsSection>(window, PreferencesSectionID::notifications);
    ASSERT_NE(section, nullptr);

    // Nothing stored: the controllers' defaults.
    EXPECT_EQ(section->row("diskAlertRow")->subtitle(), QStringLiteral("Alert when drive space reaches 90%."));
    EXPECT_EQ(section->row("chargeLimitAlertRow")->subtitle(), QStringLiteral("Notify when device reaches 80% while charging."));
    EXPECT_EQ(section->row("lowBatteryAlertRow")->subtitle(), QStringLiteral("Alert when battery level drops to 25% or below."));
    EXPECT_EQ(section->row("sustainedCPUAlertRow")->subtitle(), QStringLiteral("Alert if an app uses ≥90% CPU for 5 min."));
    EXPECT_EQ(section->row("swapAlertRow")->subtitle(),
              QStringLiteral("Alert when swap in use (from /proc/meminfo) reaches 4.0 GB."));
    EXPECT_TRUE(section->row("thermalAlertRow")->subtitle().contains(QStringLiteral("thermal zone passes its trip point")));
    const struct {
        SwitchToggle* box;
        bool on;
    } switches[] = {
        {section->diskSwitch(), true},          {section->chargeTargetSwitch(), false}, {section->lowBatterySwitch(), true},
        {section->thermalSwitch(), false},      {section->sustainedCPUSwitch(), true},  {section->swapSwitch(), false},
        {section->vpnSwitch(), false},          {section->trashSentinelSwitch(), true},
    };
    for (const auto& s : switches) {
        // Stops the test on a missing switch before the next line reads through the pointer.
        ASSERT_NE(s.box, nullptr);
        EXPECT_EQ(s.box->isChecked(), s.on) << s.box->objectName().toStdString();
    }
    // A threshold row follows its switch: the disk alert starts on and shows its picker, the swap
    // alert starts off and hides its stepper. isHidden() asks whether the row itself was hidden,
    // whatever its ancestors are.
    EXPECT_FALSE(section->diskThresholdRow()->isHidden());
    EXPECT_TRUE(section->swapThresholdRow()->isHidden());
    EXPECT_EQ(section->diskThresholdPicker()->currentText(), QStringLiteral("90%"));

    // Each switch writes its owner; a click on the row does the same.
    section->row("chargeLimitAlertRow")->findChild<SwitchToggle*>()->click();
    EXPECT_TRUE(charge->isEnabled());
    section->thermalSwitch()->click();
    EXPECT_TRUE(rules->cpuTempAlertEnabled());
    section->vpnSwitch()->click();
    EXPECT_TRUE(rules->vpnAndIPAlertEnabled());
    // The sentinel starts enabled, so this one click turns it off. The watch has to be let go as
    // well, which the control shared with the fake watch tells.
    section->trashSentinelSwitch()->click();
    EXPECT_FALSE(sentinel->isEnabled());
    EXPECT_FALSE(trashWatch->watching);

    // The disk switch off hides its picker at once; the subtitle keeps the threshold.
    section->diskSwitch()->click();
    // Nothing is waited for between the click and these checks: owner and row must have changed by
    // the time click() returns.
    EXPECT_FALSE(disk->isEnabled());
    EXPECT_TRUE(section->diskThresholdRow()->isHidden());
    EXPECT_EQ(section->row("diskAlertRow")->subtitle(), QStringLiteral("Alert when drive space reaches 90%."));
    section->diskSwitch()->click();
    // QComboBox sends activated only when a user picks an entry, not when the index is set from
    // code, so the test sends the signal itself. findText() turns the label into the index the
    // section expects.
    emit section->diskThresholdPicker()->activated(section->diskThresholdPicker()->findText(QStringLiteral("95%")));
    EXPECT_EQ(disk->thresholdPercent(), 95);
    // Reads the settings too, so that a threshold held only in the controller's memory would not
    // pass.
    EXPECT_EQ(settings.integer(QString::fromLatin1(DiskAlertController::thresholdKey)), 95);

    // The swap stepper: whole gigabytes within 1...32, its label without decimals.
    section->swapSwitch()->click();
    EXPECT_FALSE(section->swapThresholdRow()->isHidden());
    EXPECT_EQ(section->swapThresholdLabel()->text(), QStringLiteral("Swap Alert Threshold: 4 GB"));
    // Five clicks from 4 go 3, 2, 1 and then meet the lower bound: the value stays at 1 and the
    // button is disabled, after which click() on it does nothing.
    for (int i = 0; i < 5; ++i)
        section->swapDown()->click();
    EXPECT_EQ(rules->swapThresholdGB(), 1);
    EXPECT_FALSE(section->swapDown()->isEnabled());
    // The subtitle writes one decimal, "1.0 GB", while the stepper's label writes whole gigabytes,
    // "4 GB"; the two texts are formatted separately and both are pinned here.
    EXPECT_EQ(section->row("swapAlertRow")->subtitle(), QStringLiteral("Alert when swap in use (from /proc/meminfo) reaches 1.0 GB."));
    // Goes from 1 to 31 through the controller to spare thirty clicks. The single step up that
    // follows reaches the upper bound, 32, and has to disable the button.
    rules->setSwapThresholdGB(31);
    section->swapUp()->click();
    EXPECT_EQ(rules->swapThresholdGB(), 32);
    EXPECT_FALSE(section->swapUp()->isEnabled());
    EXPECT_EQ(section->swapThresholdLabel()->text(), QStringLiteral("Swap Alert Threshold: 32 GB"));

    // A change made elsewhere (the battery screen) shows while the window is open.
    charge->setTargetLimit(85);
    EXPECT_EQ(section->row("chargeLimitAlertRow")->subtitle(), QStringLiteral("Notify when device reaches 85% while charging."));
    // Changed on the controller only, with no click and no wait: the open window has to follow the
    // owner by itself.
    rules->setSustainedHighCPUEnabled(false);
    EXPECT_FALSE(section->sustainedCPUSwitch()->isChecked());
}

// Options in the picker do not limit what may be stored. A value between them must be shown
// truthfully and stay until the user picks another.
TEST_F(AlertsSyncTabsTest, StoredValuesOutsideTheOptionsShowAsTheyAre)
{
    // Stored before make(), so the controllers start with these values. 92 is not one of the
    // picker's percentages, and 92.9 has a fraction to drop.
    settings.setValue(QString::fromLatin1(DiskAlertController::thresholdKey), 92);
    settings.setValue(QString::fromLatin1(AlertRulesController::sustainedCPUThresholdKey), 92.9);
    make();
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::alerts);
    auto* section = sectionOf<NotificationsSection>(window, PreferencesSectionID::notifications);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->row("diskAlertRow")->subtitle(), QStringLiteral("Alert when drive space reaches 92%."));
    // The picker matches none of its options and names the stored value.
    EXPECT_EQ(section->diskThresholdPicker()->currentIndex(), -1);
    EXPECT_EQ(section->diskThresholdPicker()->placeholderText(), QStringLiteral("92%"));
    // A fraction is dropped, not rounded.
    EXPECT_EQ(section->row("sustainedCPUAlertRow")->subtitle(), QStringLiteral("Alert if an app uses ≥92% CPU for 5 min."));
    // Index 0 is the first option, 80%. Picking it replaces the odd value, and the picker then has
    // a real current entry again.
    emit section->diskThresholdPicker()->activated(0);
    EXPECT_EQ(disk->thresholdPercent(), 80);
    EXPECT_EQ(section->diskThresholdPicker()->currentText(), QStringLiteral("80%"));
}

// The notice depends on two conditions together: at least one alert is on, and notifications are
// refused. The test holds the refusal fixed and moves the alerts, then leaves an alert on and
// lifts the refusal.
TEST_F(AlertsSyncTabsTest, TheBlockedNoticeShowsWhileAnyAlertIsOnAndNotificationsAreRefused)
{
    // Set before make(), so that no engine meets the notifier in any other state. With
    // grantsRequest false, asking for permission does not help either.
    notifier->status = UserNotificationAuthorizationStatus::denied;
    notifier->grantsRequest = false;
    make();
    // Every alert off to begin with.
    disk->setEnabled(false);
    charge->setLowBatteryAlertEnabled(false);
    rules->setSustainedHighCPUEnabled(false);
    sentinel->setEnabled(false);
    relay->setEnabled(false);
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::alerts);
    auto* section = sectionOf<NotificationsSection>(window, PreferencesSectionID::notifications);
    ASSERT_NE(section, nullptr);
    // Waits until the refusal is known. Without this the next check could pass merely because the
    // answer had not come yet, and not because all alerts are off.
    ASSERT_TRUE(test::waitUntil([&] { return charge->notificationsBlocked(); }));
    ChargeAlertPermissionNotice* notice = section->notice();
    // isVisibleTo(section) asks whether the notice would show if the section did, so the result
    // does not depend on the section's own ancestors.
    EXPECT_FALSE(notice->isVisibleTo(section));

    const struct {
        const char* name;
        std::function<void(bool)> set;
    } alerts[] = {
        {"disk", [&](bool on) { disk->setEnabled(on); }},
        {"charge target", [&](bool on) { charge->setEnabled(on); }},
        {"low battery", [&](bool on) { charge->setLowBatteryAlertEnabled(on); }},
        {"thermal", [&](bool on) { rules->setCpuTempAlertEnabled(on); }},
        {"sustained CPU", [&](bool on) { rules->setSustainedHighCPUEnabled(on); }},
        {"swap", [&](bool on) { rules->setSwapAlertEnabled(on); }},
        {"VPN", [&](bool on) { rules->setVpnAndIPAlertEnabled(on); }},
        {"Trash sentinel", [&](bool on) { sentinel->setEnabled(on); }},
        {"cross-device", [&](bool on) { relay->setEnabled(on); }},
    };
    // Each alert is the only one on while its turn lasts. One that was left out of the notice's
    // condition therefore fails under its own name, which SCOPED_TRACE adds to the message. The
    // alerts are set on their engines, so the notice has to hear of changes that no click made.
    for (const auto& alert : alerts) {
        SCOPED_TRACE(alert.name);
        alert.set(true);
        EXPECT_TRUE(test::waitUntil([&] { return notice->isVisibleTo(section); }));
        alert.set(false);
        EXPECT_TRUE(test::waitUntil([&] { return !notice->isVisibleTo(section); }));
    }

    // Its button opens the desktop's notification settings.
    disk->setEnabled(true);
    ASSERT_TRUE(test::waitUntil([&] { return notice->isVisibleTo(section); }));
    ASSERT_NE(notice->settingsButton(), nullptr);
    notice->settingsButton()->click();
    EXPECT_EQ(settingsOpened, 1);

    // Notifications allowed again: read afresh when the window shows again.
    notifier->status = UserNotificationAuthorizationStatus::authorized;
    // The disk alert is still on here, so the notice can go away only because the refusal has
    // ended.
    window.hide();
    window.show();
    EXPECT_TRUE(test::waitUntil([&] { return !charge->notificationsBlocked() && !notice->isVisibleTo(section); }));
}

// Follows the relay's rows through its states: fresh, after an alert from another device, after a
// failed push channel, and with the main switch off.
TEST_F(AlertsSyncTabsTest, RelayRowsFollowTheMainSwitchTheLastAlertAndTheBridgesError)
{
    make();
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::alerts);
    auto* section = sectionOf<CrossEcosystemSection>(window, PreferencesSectionID::crossEcosystem);
    ASSERT_NE(section, nullptr);
    // Nothing stored: all four switches on; no alert and no error yet.
    for (SwitchToggle* box : {section->relaySwitch(), section->publishSwitch(), section->chargeSwitch(), section->lowSwitch()})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(section->lastAlertRow()->isHidden());
    // The error text sits inside a row, and the row is what gets hidden. isHidden() tells only
    // about the widget it is asked of, so the question goes to the parent.
    EXPECT_TRUE(section->errorLine()->parentWidget()->isHidden());

    BatteryMilestoneEvent event;
    event.id = QStringLiteral("E1");
    // Differs from the relay's own LOCAL-ID, so the event is another device's and not an echo of
    // this computer's.
    event.deviceID = QStringLiteral("PHONE-ID");
    event.deviceName = QStringLiteral("Phone");
    event.deviceType = QStringLiteral("iphone");
    event.kind = BatteryMilestoneKind::lowBattery;
    event.percentage = 20;
    event.threshold = 20;
    event.timestamp = Date::now();
    // The event's own timestamp is passed as the second argument too, so the two times are equal
    // and the event has no age. The rows below must have changed by the time ingest() returns.
    ASSERT_TRUE(relay->ingest(event, event.timestamp));
    EXPECT_FALSE(section->lastAlertRow()->isHidden());
    EXPECT_EQ(section->lastAlertText()->text(), QStringLiteral("Phone · 20%"));
    // The symbol is a C string, so EXPECT_STREQ is needed to compare the characters and not the
    // addresses.
    EXPECT_STREQ(section->lastAlertSymbol(), "battery.25");
    const struct {
        BatteryMilestoneKind kind;
        const char* symbol;
    } kinds[] = {{BatteryMilestoneKind::targetReached, "bolt.badge.checkmark"},
                 {BatteryMilestoneKind::fullyCharged, "battery.100.bolt"},
                 {BatteryMilestoneKind::lowBattery, "battery.25"},
                 {BatteryMilestoneKind::criticallyLow, "exclamationmark.triangle.fill"}};
    // Asks the mapping directly, so each of these kinds is covered without feeding the relay one
    // event per kind.
    for (const auto& k : kinds)
        EXPECT_STREQ(CrossEcosystemSection::symbolFor(k.kind), k.symbol);

    // The push channel fails: its own words, spliced in unchanged.
    records.failEveryRequest(CloudRecordError::Code::internalError);
    bridge->activate();
    ASSERT_TRUE(test::waitUntil([&] { return bridge->lastErrorDescription().has_value(); }));
    // Copied from the bridge, so the expected sentence is built from whatever words it reports and
    // does not pin them here.
    const QString error = *bridge->lastErrorDescription();
    EXPECT_FALSE(section->errorLine()->parentWidget()->isHidden());
    EXPECT_EQ(section->errorLine()->text(), QStringLiteral("Instant delivery is unavailable (") + error
                                                + QStringLiteral("). Alerts will still arrive the next time this "
                                                                 "device opens Quorvel."));

    // "Announce" off stops only the watchdog's publishing; the others keep their values.
    relay->startLocalWatchdog();
    section->publishSwitch()->click();
    EXPECT_FALSE(relay->publishesLocalMilestones());
    EXPECT_FALSE(relay->isWatchdogRunning());
    EXPECT_TRUE(relay->notifiesChargeMilestones());
    EXPECT_TRUE(relay->notifiesLowBattery());

    // The main switch off hides every other row, alert and error included.
    section->relaySwitch()->click();
    EXPECT_FALSE(relay->isEnabled());
    EXPECT_TRUE(section->publishSwitch()->parentWidget()->isHidden());
    EXPECT_TRUE(section->chargeSwitch()->parentWidget()->isHidden());
    EXPECT_TRUE(section->lowSwitch()->parentWidget()->isHidden());
    EXPECT_TRUE(section->lastAlertRow()->isHidden());
    EXPECT_TRUE(section->errorLine()->parentWidget()->isHidden());
}

// Sends real sealed requests over a socket to a running LAN server, once with the preview switch
// off and once with it on, and follows the service line of the section through stopped, listening,
// paused and listening again.
TEST_F(AlertsSyncTabsTest, APreviewOverLoopbackIsRefusedWhileTheSwitchIsOffAndThePortShowsWhileListening)
{
    make();
    FixedTokenStorage keyring;
    FixedTokenStorage file;
    SameBytes random;
    // Both storages give the same token, so requests sealed with keyring.token match what the
    // server reads, whichever of the two it asks.
    LANAuthTokenStore tokens(keyring, file, settings, random);
    LANRemoteServer::Dependencies deps;
    deps.tokens = &tokens;
    deps.clock = [] { return Date::now(); };
    deps.serviceName = [] { return QStringLiteral("Desk"); };
    deps.deviceID = [] { return QStringLiteral("LOCAL-ID"); };
    // Listens on the loopback address only, so nothing outside this machine can reach the port
    // during the test.
    deps.listenAddress = QHostAddress::LocalHost;
    LANRemoteServer server(std::move(deps));
    // The program's handler: the command executor, with the preview capture as its engine.
    RemoteCommandExecutor::Engines engines;
    // Hands the limits from the command to the fixture's preview, the same object that the
    // section's switch controls. A click in the window thus decides how the next request is
    // answered, with no restart of the server.
    engines.capturePreview = [this](const RemoteCommandExecutor::PreviewCapture& capture) {
        return preview->captureCompressedScreenPreviewJPEG(capture.maxDimension, capture.quality, capture.maxBytes);
    };
    RemoteCommandExecutor executor(std::move(engines), {});

    PreferencesServices s = services();
    s.lanServer = &server;
    PreferencesWindow window(s);
    window.show();
    window.selectTab(PreferencesTab::remoteAndSync);
    auto* section = sectionOf<RemoteHostSection>(window, PreferencesSectionID::remoteHost);
    ASSERT_NE(section, nullptr);
    // The window is built before start(), so the section first shows the stopped state and has to
    // pick up the port later by itself.
    EXPECT_EQ(section->serviceStatus()->text(), QStringLiteral("Not listening"));
    EXPECT_EQ(section->filterStatus()->text(), QStringLiteral("Active"));
    // Off until the user turns it on.
    EXPECT_FALSE(section->previewSwitch()->isChecked());

    // The handler keeps a reference to executor, which has to live for as long as the server may
    // still call it.
    server.start([&executor](const RemoteCommandEnvelope& envelope) { return executor.execute(envelope, QStringLiteral("lan")); });
    // The port is an optional that stays empty until the server listens. The number is read from
    // the server because the test does not choose one.
    ASSERT_TRUE(test::waitUntil([&] { return server.listeningPort().has_value(); }));
    const quint16 port = *server.listeningPort();
    EXPECT_EQ(section->serviceStatus()->text(), QStringLiteral("Port %1").arg(port));

    // Makes one full exchange on a connection of its own: connect, write the sealed command,
    // collect bytes until the server closes, then open the answer. It gives nullopt when the
    // connection or the closing does not come in time, and otherwise passes on what openResponse()
    // returns.
    const auto requestPreview = [&]() -> std::optional<LANRemoteResponse> {
        RemoteCommandEnvelope envelope;
        // A new ID for every call. The answer is opened with the same ID, which ties it to this
        // request and not to an earlier one.
        envelope.commandID = QUuid::createUuid();
        // Has to equal the deviceID given to the server above: the command is addressed to this
        // computer.
        envelope.targetDeviceID = QStringLiteral("LOCAL-ID");
        envelope.targetDeviceName = QStringLiteral("Desk");
        envelope.senderDeviceName = QStringLiteral("Phone");
        envelope.action = RemoteCommandAction::captureScreenPreview;
        envelope.issuedAt = Date::now();
        QTcpSocket socket;
        QByteArray received;
        // The closing of the connection marks the end of the answer. Until then the bytes may come
        // in several pieces, which readyRead adds up.
        bool closed = false;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!test::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }))
            return std::nullopt;
        socket.write(*LANRemoteCrypto::sealRequest(envelope, keyring.token));
        socket.flush();
        if (!test::waitUntil([&] { return closed; }))
            return std::nullopt;
        // Takes whatever is still in the socket's buffer after the last readyRead.
        received += socket.readAll();
        return LANRemoteCrypto::openResponse(received, envelope.commandID, keyring.token);
    };

    std::optional<LANRemoteResponse> refused = requestPreview();
    // A refusal is still a proper answer: the response opens and carries an acknowledgement, only
    // without a picture and with a message that says why.
    ASSERT_TRUE(refused && refused->ack);
    EXPECT_FALSE(refused->ack->screenPreviewJPEGData);
    EXPECT_EQ(refused->ack->resultMessage, QStringLiteral("Remote screen preview is turned off on this computer."));
    // No grab at all: the request was turned down before the screen was read, not after.
    EXPECT_EQ(grabber.grabs, 0);

    section->previewSwitch()->click();
    EXPECT_TRUE(preview->isRemoteScreenPreviewEnabled());
    std::optional<LANRemoteResponse> served = requestPreview();
    ASSERT_TRUE(served && served->ack);
    EXPECT_TRUE(served->ack->screenPreviewJPEGData);
    // At least one and not exactly one, because how many grabs a preview takes is left open.
    EXPECT_GE(grabber.grabs, 1);

    // The network shield holds the channel: said so, then the port comes back.
    server.setPaused(true);
    EXPECT_EQ(section->serviceStatus()->text(), QStringLiteral("Paused while the network shield is up"));
    server.setPaused(false);
    // Compares only the beginning of the text, so the server may come back on a different port.
    EXPECT_TRUE(test::waitUntil([&] { return section->serviceStatus()->text().startsWith(QStringLiteral("Port ")); }));
    // Stopped while everything the handler uses still exists. executor is declared after server
    // and so is destroyed before it, and the handler refers to executor.
    server.stop();
}

// One switch stands for five separate card settings. The test shows it without an account key, in
// a mixed state, and after switching all cards on, and then follows the cards through the folder
// into a second store.
TEST_F(AlertsSyncTabsTest, CardSyncNeedsTheAccountKeyAndSwitchingOnCoversAllFiveCards)
{
    make();
    const QString folder = dir.filePath(QStringLiteral("SyncFolder"));
    QDir().mkpath(folder);
    // One clock for all the stores of this test, handed to them through options(). It moves only
    // when told to, so times do not depend on how fast the test runs.
    test::ManualClock clock;
    {
        // No key on this computer: disabled, and the row says what to do.
        test::CloudMachine unpaired(false);
        FolderCloudKeyValueStore cloud(unpaired.account(), folder, QStringLiteral("AAAA-app"), unpaired.options(clock));
        CardPreferencesStore cards(settings, cloud);
        PreferencesServices s = services();
        s.cards = &cards;
        s.cloudAccount = &unpaired.account();
        PreferencesWindow window(s);
        window.show();
        window.selectTab(PreferencesTab::remoteAndSync);
        auto* section = sectionOf<CardSyncSection>(window, PreferencesSectionID::iCloudSync);
        ASSERT_NE(section, nullptr);
        EXPECT_FALSE(section->syncSwitch()->isEnabled());
        EXPECT_EQ(section->syncRow()->subtitle(), QStringLiteral("Pair this computer to enable sync."));
        // The stored state still shows: every card's default shares.
        EXPECT_TRUE(section->syncSwitch()->isChecked());
        // Without a key nothing may be written to the shared folder, although the stored state
        // says that all cards share.
        EXPECT_TRUE(test::filesUnder(folder).isEmpty());
    }

    // Two programs of one paired computer on the folder.
    test::CloudMachine paired;
    // Both stores use the same account, so each can open what the other writes, and different
    // program names, so they count as two writers in the folder.
    FolderCloudKeyValueStore cloudA(paired.account(), folder, QStringLiteral("AAAA-app"), paired.options(clock));
    FolderCloudKeyValueStore cloudB(paired.account(), folder, QStringLiteral("BBBB-other"), paired.options(clock));
    // A settings file of its own for the second store: a theme that turns up there can only have
    // come through the folder.
    Settings otherSettings(dir.filePath(QStringLiteral("other.conf")));
    CardPreferencesStore cards(settings, cloudA);
    CardPreferencesStore other(otherSettings, cloudB);
    ASSERT_TRUE(cards.isCloudAvailable());
    // Four of five cards share: the switch shows off.
    CardPreferences memory = cards.preferences(MetricKind::memory);
    memory.cloudSyncEnabled = false;
    cards.update(memory, MetricKind::memory);
    PreferencesServices s = services();
    s.cards = &cards;
    s.cloudAccount = &paired.account();
    PreferencesWindow window(s);
    window.show();
    window.selectTab(PreferencesTab::remoteAndSync);
    auto* section = sectionOf<CardSyncSection>(window, PreferencesSectionID::iCloudSync);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->syncSwitch()->isEnabled());
    EXPECT_EQ(section->syncRow()->subtitle(), QStringLiteral("Sync card settings across your devices."));
    EXPECT_FALSE(section->syncSwitch()->isChecked());

    // Off for all, then on for all: every card's copy goes into the folder.
    section->syncSwitch()->click();
    EXPECT_TRUE(section->syncSwitch()->isChecked());
    EXPECT_TRUE(cards.isCloudSyncEnabledForAllCards());
    section->syncSwitch()->click();
    section->syncSwitch()->click();
    ASSERT_TRUE(cards.isCloudSyncEnabledForAllCards());
    cards.applyColorThemeToAllCards(ColorTheme::bloom);
    // The order matters: the first store has to put its values into the folder before the second
    // one reads it. The other way round, the second would find nothing new.
    ASSERT_TRUE(cloudA.synchronize());
    ASSERT_TRUE(cloudB.synchronize());
    EXPECT_FALSE(test::filesUnder(folder).isEmpty());
    // For each kind of card, the second store must hold the entry, and the preferences over it
    // must give the new theme, which nobody ever set in the second settings file.
    for (MetricKind kind : allCases<MetricKind>()) {
        EXPECT_TRUE(cloudB.data(CardPreferencesStore::key(kind)).has_value()) << rawValue(kind).toStdString();
        EXPECT_EQ(other.preferences(kind).colorTheme, ColorTheme::bloom) << rawValue(kind).toStdString();
    }
}

// Plays the whole life of pairing codes with three computers on one folder: show and copy a code,
// put it away, have another computer use it, refuse a typo, a used and an expired code, ask before
// joining, and finally replace the key.
TEST_F(AlertsSyncTabsTest, TheAccountSectionShowsOneTimeCodesJoinsAfterAskingAndRefusesWhatCannotJoin)
{
    make();
    test::ManualClock clock;
    AccountPairing::Options options;
    // Expiry is measured on this clock, so ten minutes pass by a call to advance() and not by
    // waiting.
    options.clock = [&clock] { return clock.now(); };
    // With the folder not watched, nothing notices a join by itself; the test calls check() where
    // news is expected.
    options.watchFolder = false;
    options.arrivalWaitSeconds = 0;
    const SyncFolder folder(SyncFolder::configuredRoot(settings));
    test::CloudMachine here;
    AccountPairing pairing(here.account(), JoinOffers(folder, QStringLiteral("HERE")), options);
    // Kept from the start, so that later checks can tell "nothing changed" and "changed to another
    // key" apart.
    const QString ownAccount = here.account().fingerprint();
    QStringList copied;
    QStringList questions;
    // The callbacks below hold references to these variables, so the test sets the user's next
    // answer simply by assigning agree or entered before a click.
    bool agree = false;
    std::optional<QString> entered;
    PreferencesServices s = services();
    s.cloudAccount = &here.account();
    s.pairing = &pairing;
    // A pairing code must take the secret copy path. If it came through the plain one, this would
    // fail the test at once.
    s.copyText = [&](const QString&) { ADD_FAILURE() << "the code was copied as plain text"; };
    s.copySecretText = [&](const QString& text) { copied.append(text); };
    // Records question and detail as one string, so that later checks can look for a phrase in
    // either, and answers with the current value of agree.
    s.confirm = [&](QWidget*, const QString& question, const QString& detail, const QString&) {
        questions.append(question + QLatin1Char(' ') + detail);
        return agree;
    };
    // An empty optional stands for a dialog that was cancelled; a value is what the user typed.
    s.enterText = [&](QWidget*, const QString&, const QString&) { return entered; };
    PreferencesWindow window(s);
    window.show();
    window.selectTab(PreferencesTab::remoteAndSync);
    auto* section = sectionOf<CloudAccountSection>(window, PreferencesSectionID::cloudAccount);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->folderRow()->subtitle().startsWith(SyncFolder::configuredRoot(settings)));
    const auto status = [section] { return section->statusLine()->text(); };
    const auto saysSoon = [&](const QString& text) {
        EXPECT_TRUE(test::waitUntil([&] { return status() == text; })) << status().toStdString();
    };

    // A one-time code on request, selectable, copied on request, put away when the window closes.
    EXPECT_FALSE(section->codeField()->isVisibleTo(&window));
    section->showCodeButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return section->codeField()->isVisibleTo(&window); }));
    // Kept here because the field is emptied when the window closes, while the code itself goes on
    // working and is used again below.
    const QString code = section->codeField()->text();
    // Three groups of five from A to Z and 2 to 7, the 32 characters of the Base32 alphabet, where
    // 0, 1, 8 and 9 do not occur.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z2-7]{5}-[A-Z2-7]{5}-[A-Z2-7]{5}$")).match(code).hasMatch())
        << code.toStdString();
    EXPECT_EQ(status(), QStringLiteral("Enter it on the other computer within 10 minutes. It works once."));
    EXPECT_TRUE(section->codeField()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(section->showCodeButton()->isEnabled());
    section->copyCodeButton()->click();
    EXPECT_EQ(copied, QStringList{code});
    window.hide();
    // The text itself must be gone: a field that is only hidden would still hold the code.
    EXPECT_TRUE(section->codeField()->text().isEmpty());
    window.show();
    EXPECT_FALSE(section->codeField()->isVisibleTo(&window));
    EXPECT_TRUE(section->showCodeButton()->isEnabled());

    // Put away, it still works: another computer joins through it, and the section says so.
    test::CloudMachine other;
    AccountPairing others(other.account(), JoinOffers(folder, QStringLiteral("OTHER")), options);
    // Goes through the same steps as a second computer would, without a window: look the code up
    // in the folder, check that the offer is ready, then join with it.
    const AccountPairing::Entered offered =
        AccountPairing::lookUp(code, others.offers(), other.account().seal(), options);
    ASSERT_EQ(offered.outcome, AccountPairing::Entered::Outcome::ready) << offered.message.toStdString();
    others.join(*offered.offer);
    // Stands in for the folder watch that was switched off: only now does the first computer learn
    // that its code was used.
    pairing.check();
    saysSoon(QStringLiteral("A computer joined the account through the code. The code works no more."));

    // A typo is refused by the check letters before anything is asked.
    QString typo = code;
    // Always yields a different letter, C in place of an A and A in place of anything else. Both
    // belong to the code's alphabet, so the typed code has the right shape and only its check
    // letters can give it away.
    typo[3] = typo[3] == QLatin1Char('A') ? QLatin1Char('C') : QLatin1Char('A');
    entered = typo;
    section->joinButton()->click();
    // Read right after the click, with no wait: a malformed code is refused without a look into
    // the folder. The refusals below, which depend on the offer, come a little later and go
    // through saysSoon.
    EXPECT_EQ(status(), QStringLiteral("The pairing code is not valid. Check it and try again."));
    // The code a computer joined through: refused, as is a code whose offer expired.
    entered = code;
    section->joinButton()->click();
    saysSoon(QStringLiteral("This pairing code has already been used: a code works once. Show a new one on the other "
                            "computer."));
    test::CloudMachine third;
    AccountPairing thirds(third.account(), JoinOffers(folder, QStringLiteral("THIRD")), options);
    QString thirdsCode;
    // This computer has no window, so its code is caught from the signal. The connection has to
    // exist before showCode(), or the code could be missed.
    QObject::connect(&thirds, &AccountPairing::codeShown, &window, [&thirdsCode](const QString& shown) { thirdsCode = shown; });
    thirds.showCode();
    ASSERT_TRUE(test::waitUntil([&] { return !thirdsCode.isEmpty(); }));
    // Moves the clock by exactly the lifetime, with no second added, so a code must already count
    // as expired at the very moment its ten minutes are over.
    clock.advance(JoinOffer::lifetimeSeconds);
    entered = thirdsCode;
    section->joinButton()->click();
    saysSoon(QStringLiteral("This pairing code has expired: a code works for 10 minutes. Show a new one on the other "
                            "computer."));
    // All three refusals so far, for the typo, the used code and the expired one, came without a
    // question, and the account is still the computer's own.
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(here.account().fingerprint(), ownAccount);

    // Another computer's fresh code (typed in lower case, without dashes):
    // asked first, saying what stops opening; declined changes nothing.
    thirdsCode.clear();
    thirds.showCode();
    ASSERT_TRUE(test::waitUntil([&] { return !thirdsCode.isEmpty(); }));
    // Leaves fifteen lower-case characters without separators, which must be read as the same
    // code.
    entered = thirdsCode.toLower().remove(QLatin1Char('-'));
    section->joinButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return questions.size() == 1; })) << status().toStdString();
    EXPECT_TRUE(questions.first().contains(QStringLiteral("stop opening"))) << questions.first().toStdString();
    // agree is still false, so the question was answered with no and the key must be the one from
    // the start.
    EXPECT_EQ(here.account().fingerprint(), ownAccount);
    agree = true;
    // Set up before the click so that the change cannot be missed. The same code is entered again:
    // having been looked up and declined does not use it up.
    QSignalSpy changes(&here.account(), &CloudAccount::keyChanged);
    section->joinButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return changes.count() == 1; })) << status().toStdString();
    // Equal fingerprints mean that both computers now hold the same account key.
    EXPECT_EQ(here.account().fingerprint(), third.account().fingerprint());
    EXPECT_TRUE(status().startsWith(QStringLiteral("This computer joined the account.")));

    // Removing the others: a new key after a question saying they must join again.
    section->removeOthersButton()->click();
    // Three in all: the declined join, the accepted join and this removal. agree is still true, so
    // the removal goes ahead.
    ASSERT_EQ(questions.size(), 3);
    EXPECT_TRUE(questions.last().contains(QStringLiteral("joins again"))) << questions.last().toStdString();
    // Differs from the account just joined and from the computer's first one, so the key is really
    // new and not the old one brought back.
    EXPECT_NE(here.account().fingerprint(), third.account().fingerprint());
    EXPECT_NE(here.account().fingerprint(), ownAccount);
    section->showCodeButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return section->codeField()->isVisibleTo(&window); }));
    EXPECT_NE(section->codeField()->text(), code);
}

// A code under which nothing the other computers wrote in the folder opens
// belongs to another account: refused before anything is asked.
TEST_F(AlertsSyncTabsTest, TheAccountSectionRefusesACodeOfAnotherAccountsOffer)
{
    make();
    AccountPairing::Options options;
    options.watchFolder = false;
    options.arrivalWaitSeconds = 0;
    const SyncFolder folder(SyncFolder::configuredRoot(settings));
    test::CloudMachine here;
    AccountPairing pairing(here.account(), JoinOffers(folder, QStringLiteral("HERE")), options);
    test::CloudMachine theirs;
    FolderCloudKeyValueStore store(theirs.account(), folder.root(), QStringLiteral("THEIRS"));
    // Without something written by another computer there would be nothing for the offered key to
    // fail on. The content does not matter, only that it is sealed with a key the stranger does
    // not have.
    ASSERT_TRUE(store.set(QStringLiteral("device_telemetry_X"), QStringLiteral("{}")));
    store.synchronize();
    test::CloudMachine stranger;
    AccountPairing strangers(stranger.account(), JoinOffers(folder, QStringLiteral("STRANGER")), options);
    QString code;
    QObject::connect(&strangers, &AccountPairing::codeShown, &strangers, [&code](const QString& shown) { code = shown; });
    strangers.showCode();
    ASSERT_TRUE(test::waitUntil([&] { return !code.isEmpty(); }));

    QStringList questions;
    PreferencesServices s = services();
    s.cloudAccount = &here.account();
    s.pairing = &pairing;
    // Would agree to anything. If the account stays as it was, that is due to the refusal and not
    // to the user's answer.
    s.confirm = [&](QWidget*, const QString& question, const QString&, const QString&) {
        questions.append(question);
        return true;
    };
    s.enterText = [&](QWidget*, const QString&, const QString&) { return std::optional<QString>(code); };
    PreferencesWindow window(s);
    window.show();
    window.selectTab(PreferencesTab::remoteAndSync);
    auto* section = sectionOf<CloudAccountSection>(window, PreferencesSectionID::cloudAccount);
    ASSERT_NE(section, nullptr);
    const QString before = here.account().fingerprint();
    section->joinButton()->click();
    EXPECT_TRUE(test::waitUntil([&] {
        return section->statusLine()->text().startsWith(QStringLiteral("Nothing in the sync folder opens with this pairing code"));
    })) << section->statusLine()->text().toStdString();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(here.account().fingerprint(), before);
}

// Tries folders that cannot serve, a cancelled dialog and a usable folder in turn. Only the last
// one may reach the settings.
TEST_F(AlertsSyncTabsTest, TheSyncFolderIsChosenOnlyWhenItCanBeWritten)
{
    make();
    test::CloudMachine here;
    std::optional<QString> chosen;
    PreferencesServices s = services();
    s.cloudAccount = &here.account();
    s.chooseSyncFolder = [&](QWidget*, const QString&) { return chosen; };
    PreferencesWindow window(s);
    window.show();
    window.selectTab(PreferencesTab::remoteAndSync);
    auto* section = sectionOf<CloudAccountSection>(window, PreferencesSectionID::cloudAccount);
    ASSERT_NE(section, nullptr);
    // Spelled out here, so that renaming the setting, which would lose the folder users have
    // chosen, makes the test fail.
    const QString key = QStringLiteral("quorvel.cloudFolder");
    // Opened and closed only to make an ordinary file exist at this path.
    QFile plainFile(dir.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const struct {
        QString folder;
        QString says;
    } refused[] = {
        {dir.filePath(QStringLiteral("missing")), QStringLiteral("does not exist.")},
        {plainFile.fileName(), QStringLiteral("is not a folder.")},
        // Not even the superuser makes files there.
        {QStringLiteral("/proc"), QStringLiteral("Quorvel cannot write in /proc.")},
    };
    for (const auto& c : refused) {
        chosen = c.folder;
        section->chooseFolderButton()->click();
        EXPECT_TRUE(section->statusLine()->text().contains(c.says)) << section->statusLine()->text().toStdString();
        EXPECT_TRUE(section->statusLine()->text().endsWith(QStringLiteral("The sync folder stays as it was.")));
        // Nothing was stored before, so the key has to be still absent, not merely unchanged.
        EXPECT_FALSE(settings.string(key).has_value());
    }
    // Cancelled: nothing changes.
    chosen.reset();
    section->chooseFolderButton()->click();
    EXPECT_FALSE(settings.string(key).has_value());

    const QString shared = dir.filePath(QStringLiteral("Shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    chosen = shared;
    section->chooseFolderButton()->click();
    // Compares an optional with a string: an unset value counts as different, so this also proves
    // that something was stored.
    EXPECT_EQ(settings.string(key), shared);
    EXPECT_TRUE(section->folderRow()->subtitle().startsWith(shared)) << section->folderRow()->subtitle().toStdString();
    // The check leaves nothing behind.
    EXPECT_TRUE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Showing a setting must not change it. A number that no option stands for appears as a fallback
// in the picker, while the settings keep it until the user picks something.
TEST_F(AlertsSyncTabsTest, TheIntervalShowsAnUnknownNumberAsOneHourAndWritesOnlyWhatIsPicked)
{
    // Ten minutes in seconds, a value that matches no option.
    settings.setValue(QString::fromLatin1(CrossDeviceSyncPreference::intervalKey), 600);
    make();
    PreferencesWindow window(services());
    window.show();
    // Created before the tab is opened, so that any write made by merely showing the sections is
    // counted.
    QSignalSpy writes(&settings, &Settings::valueChanged);
    window.selectTab(PreferencesTab::remoteAndSync);
    auto* section = sectionOf<CrossDeviceSection>(window, PreferencesSectionID::crossDevice);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->intervalPicker()->currentText(), QStringLiteral("1 hour"));
    // The unknown number is not added to the list as an option of its own.
    EXPECT_EQ(section->intervalPicker()->count(), 6);
    EXPECT_EQ(settings.integer(QString::fromLatin1(CrossDeviceSyncPreference::intervalKey)), 600);

    auto* history = sectionOf<HistorySyncSection>(window, PreferencesSectionID::historySync);
    ASSERT_NE(history, nullptr);
    EXPECT_FALSE(history->syncSwitch()->isChecked());
    // Covers both sections at once: neither the interval nor the history switch has written
    // anything by being shown.
    EXPECT_EQ(writes.count(), 0);

    emit section->intervalPicker()->activated(section->intervalPicker()->findText(QStringLiteral("6 hours")));
    // The settings hold seconds: 6 hours × 3600 = 21600.
    EXPECT_EQ(settings.integer(QString::fromLatin1(CrossDeviceSyncPreference::intervalKey)), 21600);
    EXPECT_EQ(section->shownInterval(), CrossDeviceSyncInterval::sixHours);

    // Two quick flips: the stored value ends equal to the switch.
    history->syncSwitch()->click();
    history->syncSwitch()->click();
    EXPECT_FALSE(history->syncSwitch()->isChecked());
    EXPECT_FALSE(HistorySyncPreference::isEnabled(settings));
    history->syncSwitch()->click();
    EXPECT_TRUE(HistorySyncPreference::isEnabled(settings));
    // Reads the raw key beside the preference's own reader, so it is certain that "on" is stored
    // and not only assumed.
    EXPECT_TRUE(settings.boolValue(QString::fromLatin1(HistorySyncPreference::settingsKey)));
}

// Sends the fake value store through four states and checks the title, its colour and the reason
// line for each. The last state is the first one again, so leftovers of a trouble that has passed
// would show.
TEST_F(AlertsSyncTabsTest, TheSyncFolderRowSaysWhetherSyncWorksAndWhyNot)
{
    make();
    PreferencesServices s = services();
    // The same machine that syncStatus was built on, so the account and the status shown in the
    // section belong together.
    s.cloudAccount = &statusMachine.account();
    PreferencesWindow window(s);
    window.resize(720, 900);
    window.show();
    window.selectTab(PreferencesTab::remoteAndSync);
    auto* section = sectionOf<CloudAccountSection>(window, PreferencesSectionID::cloudAccount);
    ASSERT_NE(section, nullptr);
    // Taken from the section's own environment, so the expected colours fit the scheme it is drawn
    // in.
    const SystemColors colors = ViewEnvironment::colors(section);
    SyncStateLine* line = section->syncState();
    ASSERT_NE(line, nullptr);
    const QString kv = dir.filePath(QStringLiteral("sync/kv"));
    const QString record = dir.filePath(QStringLiteral("sync/records/QuorvelDeviceSignal/signal-a~AAAA-app.qrec"));
    const struct {
        const char* name;
        std::optional<SyncFolderTrouble> trouble;
        QString title;
        QColor color;
        QString reason; // empty: no reason line
    } states[] = {
        {"working", std::nullopt, QStringLiteral("Working"), colors.green, {}},
        {"a link at a record of ours", SyncFolderTrouble{SyncFolderTrouble::Kind::blockedFile, record},
         QStringLiteral("Partly working"), colors.orange,
         QStringLiteral("Sync works in part. A symbolic link or a folder stands where Quorvel's file %1 belongs; what "
                        "that file holds is not shared.")
             .arg(record)},
        {"a linked key-value folder", SyncFolderTrouble{SyncFolderTrouble::Kind::link, kv}, QStringLiteral("Off"),
         colors.red,
         QStringLiteral("Sync is off. %1 is a symbolic link, which Quorvel does not follow in the sync folder.").arg(kv)},
        {"mended", std::nullopt, QStringLiteral("Working"), colors.green, {}},
    };
    test::ContactSheet sheet;
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        // The fake reports the new trouble at once and the section has to follow without a wait.
        statusValues.setFolderTrouble(state.trouble);
        EXPECT_EQ(line->title()->text(), state.title);
        // The state's hue, deepened (or brightened) to read as text.
        const QColor ink = textHue(state.color, ViewEnvironment::colorScheme(section));
        EXPECT_EQ(line->title()->palette().color(QPalette::WindowText), ink);
        // The title has to be visible in every state, even in those where the state line, checked
        // next, is not.
        EXPECT_TRUE(line->title()->isVisibleTo(&window));
        // The line with the reason takes up room only when there is something to explain; a
        // working sync shows the title alone.
        EXPECT_EQ(line->isVisibleTo(&window), !state.reason.isEmpty());
        if (!state.reason.isEmpty()) {
            EXPECT_EQ(line->reason()->text(), state.reason);
            EXPECT_EQ(line->reason()->palette().color(QPalette::WindowText), ink);
        }
        // The path stays the row's subtitle whatever the state.
        EXPECT_TRUE(section->folderRow()->subtitle().startsWith(SyncFolder::configuredRoot(settings)));
        // Lets pending layout and paint events run, so the picture shows the state just set and
        // not the one before.
        QApplication::processEvents();
        sheet.add(QString::fromLatin1(state.name), section);
    }
    std::cout << "screenshots: " << sheet.save(QStringLiteral("settings-sync-state.png")).toStdString() << std::endl;
}

// Puts the tabs into states that show as many rows as possible and saves pictures of them. Apart
// from a few texts it checks little: the sheet is meant to be looked at.
TEST_F(AlertsSyncTabsTest, ContactSheetOfTheAlertsAndRemoteAndSyncTabs)
{
    // No notification server: asking changes nothing.
    notifier->status = UserNotificationAuthorizationStatus::denied;
    notifier->grantsRequest = false;
    make();
    test::CloudMachine unpaired(false);
    test::ManualClock clock;
    FolderCloudKeyValueStore cloud(unpaired.account(), dir.filePath(QStringLiteral("SyncFolder")), QStringLiteral("AAAA-app"),
                                   unpaired.options(clock));
    CardPreferencesStore cards(settings, cloud);
    // The fixture's status belongs to a paired computer whose sync works; this one matches the
    // unpaired account shown in the picture.
    SyncStatus unpairedStatus(unpaired.account(), cloud, records);
    PreferencesServices s = services();
    s.cards = &cards;
    s.cloudAccount = &unpaired.account();
    s.syncStatus = &unpairedStatus;
    test::ContactSheet sheet;
    PreferencesWindow window(s);
    window.resize(720, 1240);
    window.show();
    window.selectTab(PreferencesTab::alerts);
    // Switched on only so that the threshold stepper, hidden by default, is in the picture.
    rules->setSwapAlertEnabled(true);
    BatteryMilestoneEvent event;
    event.id = QStringLiteral("E1");
    event.deviceID = QStringLiteral("PHONE-ID");
    event.deviceName = QStringLiteral("Phone");
    event.kind = BatteryMilestoneKind::fullyCharged;
    event.percentage = 100;
    event.threshold = 100;
    event.timestamp = Date::now();
    relay->ingest(event, event.timestamp);
    auto* section = sectionOf<NotificationsSection>(window, PreferencesSectionID::notifications);
    ASSERT_NE(section, nullptr);
    // The refusal is learned a little after the window shows; without the wait the picture might
    // be taken before the notice appears.
    ASSERT_TRUE(test::waitUntil([&] { return section->notice()->isVisibleTo(section); }));
    QApplication::processEvents();
    sheet.add(QStringLiteral("alerts, notifications blocked"), &window);
    window.selectTab(PreferencesTab::remoteAndSync);
    QApplication::processEvents();
    sheet.add(QStringLiteral("remote & sync, not paired"), &window);
    // Asking for the code of a computer without a key says why there is none.
    auto* account = sectionOf<CloudAccountSection>(window, PreferencesSectionID::cloudAccount);
    ASSERT_NE(account, nullptr);
    account->showCodeButton()->click();
    EXPECT_EQ(account->statusLine()->text(), QStringLiteral("This computer has not joined a cloud account yet."));
    QApplication::processEvents();
    // Keeps only the upper part of the window, 720 by 520 pixels, where the answer to the click is
    // to be seen.
    sheet.add(QStringLiteral("remote & sync, code asked for"), window.grab().toImage().copy(QRect(0, 0, 720, 520)));

    // A paired computer's one-time code, shown on request.
    test::CloudMachine paired;
    AccountPairing::Options options;
    options.watchFolder = false;
    AccountPairing pairing(paired.account(), JoinOffers(SyncFolder(dir.filePath(QStringLiteral("SyncFolder"))),
                                                        QStringLiteral("AAAA-app")),
                           options);
    // The same bundle is used again with account and pairing replaced; the cards and the sync
    // status stay those of the unpaired computer. This happens only after the last picture of the
    // first window.
    s.cloudAccount = &paired.account();
    s.pairing = &pairing;
    PreferencesWindow pairedWindow(s);
    pairedWindow.resize(720, 1240);
    pairedWindow.show();
    pairedWindow.selectTab(PreferencesTab::remoteAndSync);
    auto* pairedAccount = sectionOf<CloudAccountSection>(pairedWindow, PreferencesSectionID::cloudAccount);
    ASSERT_NE(pairedAccount, nullptr);
    pairedAccount->showCodeButton()->click();
    // The code appears some time after the click, so the picture has to wait for the field.
    ASSERT_TRUE(test::waitUntil([&] { return pairedAccount->codeField()->isVisibleTo(&pairedWindow); }));
    QApplication::processEvents();
    sheet.add(QStringLiteral("remote & sync, a one-time code shown"), pairedWindow.grab().toImage().copy(QRect(0, 0, 720, 560)));
    // save() gives back the path of the picture, so an empty string means that no sheet was
    // written.
    EXPECT_FALSE(sheet.save(QStringLiteral("settings-alerts-sync.png")).isEmpty());
}

} // namespace
} // namespace quorvel
