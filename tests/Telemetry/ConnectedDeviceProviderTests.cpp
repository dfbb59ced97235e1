/*
 * Drives the connected device provider with a scripted bridge in place of real phones and checks
 * what it lists, stores and signals from attach to detach. A test describes a device to the
 * bridge, starts the provider, waits for its subscription and then attaches the device. The
 * provider works on its own thread, so tests wait for a logged disconnect, the end of a
 * conversation, before they look at results. Saved readings land in an in-memory cloud store and
 * the detach breadcrumb in temporary settings. The parsing of battery figures, the storage tiers
 * and the dropping of calibration are checked without attaching anything.
 */
#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "tests/support/FakeMobileDeviceBridge.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"
#include "QuorvelKit/Telemetry/DiagnosticBreadcrumb.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace quorvel;
using Pairing = MobileDeviceConnection::Pairing;

namespace {

const QString batteryDomain = QStringLiteral("com.apple.mobile.battery");
const QString diskDomain = QStringLiteral("com.apple.disk_usage");
// The provider's clock is fixed at this moment, so stored readings and breadcrumbs can be compared
// exactly.
const Date connectedDeviceNow = Date::fromUnixSeconds(1'700'000'000);

// A trusted phone whose battery domain answers everything.
FakeMobileDeviceBridge::Device deskPhone()
{
    FakeMobileDeviceBridge::Device phone;
    // The empty domain holds the general values. The health of 92 is told apart from the
    // capacities, since 3290 / 3582 is about 91.8 percent, so an expected 92.0 shows that the
    // device's own percentage was used.
    phone.set({}, "UniqueDeviceID", "00008140-0001")
        .set({}, "DeviceName", "Desk iPhone")
        .set({}, "ProductType", "iPhone17,1")
        .set({}, "ProductVersion", "18.1")
        .set({}, "BuildVersion", "22B83")
        .set({}, "SerialNumber", "F2LXK0ABCD")
        .set({}, "ModelNumber", "MYMJ3")
        .set({}, "RegionInfo", "LL/A")
        .set(batteryDomain, "BatteryCurrentCapacity", qlonglong(76))
        .set(batteryDomain, "CycleCount", qlonglong(312))
        .set(batteryDomain, "DesignCapacity", qlonglong(3582))
        .set(batteryDomain, "AppleRawMaxCapacity", qlonglong(3290))
        .set(batteryDomain, "MaximumCapacityPercent", qlonglong(92))
        .set(diskDomain, "TotalDiskCapacity", qlonglong(256'000'000'000));
    return phone;
}

// Wraps a registry entry in the shape of a relay answer: Status next to Diagnostics, with the
// entry under IORegistry.
QVariant relayReply(const QVariantMap& registry, const QString& status = QStringLiteral("Success"))
{
    return QVariantMap{{"Status", status}, {"Diagnostics", QVariantMap{{"IORegistry", registry}}}};
}

// A provider over the fake bridge, an in-memory cloud store and temporary settings.
struct ConnectedDeviceFixture {
    // Declared before the settings, so the folder exists when their file path is formed and is
    // removed after they are gone.
    QTemporaryDir folder;
    FakeMobileDeviceBridge bridge;
    FakeCloudKeyValueStore store;
    Settings settings{folder.filePath("quorvel.conf")};
    NotificationCenter notifications;
    BatteryHealthPreference batteryCare{settings, store, notifications};
    QStringList chargingChecks;
    // Declared last, so it is destroyed first, while the bridge, settings, battery preference and
    // list of charging checks that it uses still exist.
    std::unique_ptr<ConnectedDeviceProvider> provider;

    ConnectedDeviceFixture()
    {
        provider = std::make_unique<ConnectedDeviceProvider>(bridge, batteryCare.bridgedReadingSaver(), settings, [] { return connectedDeviceNow; });
        // Records the names instead of notifying anyone, so tests can count the signals and read
        // them in order.
        provider->setChargingCheckPublisher([this](const QString& name) { chargingChecks.append(name); });
    }

    // Starts the provider and waits for its subscription.
    void startAndSubscribe()
    {
        provider->start();
        // ASSERT_TRUE returns without a value, so this helper has to stay void. A failure is
        // recorded but leaves just the helper, and the calling test runs on.
        ASSERT_TRUE(test::waitUntil([&] { return bridge.activeSubscriptions() == 1; }));
    }
    // Waits until the provider has handled `count` conversations with the device
    // and the main thread has run the work they handed to it.
    bool waitForConversations(const QString& id, int count)
    {
        // The log is never cleared here, so the count is a total for the fixture: a second attach
        // has to wait for 2, even after a stop and a new start. The whole entry must match, so one
        // identifier cannot count for another.
        return test::waitUntil([&] { return bridge.log().count("disconnect " + id) >= count; });
    }
    std::optional<ConnectedDeviceInfo> device(const QString& id) const
    {
        for (const auto& info : provider->devices()) {
            if (info.id == id)
                return info;
        }
        return std::nullopt;
    }
    // Empty while nothing has been written, so a wait can test the ending from the start.
    QString breadcrumb() const { return settings.string(DiagnosticBreadcrumb::key("usbDisconnect")).value_or(QString()); }
};

} // namespace

// Each figure is judged by itself: an implausible one is left out while the others stay, and no
// reading comes back when nothing useful remains.
TEST(PhoneGasGaugeReading, ParseAcceptsOnlyPlausibleFigures)
{
    struct Case {
        const char* name;
        QVariantMap registry;
        std::optional<PhoneGasGaugeReading> expected;
    };
    // Worked cases: 2700 / 3000 gives a health of 90, and 3300 / 3000 would be 110, so it is
    // capped at 100. A raw capacity of 0 counts as missing and the nominal one steps in, while 150
    // counts as present but implausible and blocks that fallback. A design capacity of 200 is
    // dropped although the cycle count beside it is kept. A design capacity alone makes no
    // reading.
    const QList<Case> cases{
        {"all figures", {{"CycleCount", 500}, {"DesignCapacity", 3000}, {"AppleRawMaxCapacity", 2700},
                         {"MaximumCapacityPercent", 88}},
         PhoneGasGaugeReading{500, 3000, 2700, 88.0}},
        {"health from capacities", {{"DesignCapacity", 3000}, {"AppleRawMaxCapacity", 2700}},
         PhoneGasGaugeReading{std::nullopt, 3000, 2700, 90.0}},
        {"health capped at 100", {{"DesignCapacity", 3000}, {"AppleRawMaxCapacity", 3300}, {"MaximumCapacityPercent", 101}},
         PhoneGasGaugeReading{std::nullopt, 3000, 3300, 100.0}},
        {"cycle count 10000", {{"CycleCount", 10000}}, std::nullopt},
        {"negative cycle count", {{"CycleCount", -1}}, std::nullopt},
        {"raw 150 does not fall back", {{"AppleRawMaxCapacity", 150}, {"NominalChargeCapacity", 2900}}, std::nullopt},
        {"raw 0 falls back", {{"AppleRawMaxCapacity", 0}, {"NominalChargeCapacity", 2900}},
         PhoneGasGaugeReading{std::nullopt, std::nullopt, 2900, std::nullopt}},
        {"raw missing falls back", {{"NominalChargeCapacity", 2900}},
         PhoneGasGaugeReading{std::nullopt, std::nullopt, 2900, std::nullopt}},
        {"battery data", {{"BatteryData", QVariantMap{{"CycleCount", 42}, {"DesignCapacity", 200}}}},
         PhoneGasGaugeReading{42, std::nullopt, std::nullopt, std::nullopt}},
        {"text is no number", {{"CycleCount", "42"}}, std::nullopt},
        {"design alone", {{"DesignCapacity", 3000}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhoneGasGaugeReading::parse(c.registry), c.expected) << c.name;
}

// The tier is the smallest size that holds the reported bytes when two percent over is allowed,
// with a gigabyte as 1,000,000,000 bytes.
TEST(ConnectedDeviceProvider, StorageTierAllowsTwoPercent)
{
    // 128 GB plus two percent is 130.56 billion bytes, so 130 billion is still 128 and 131 billion
    // moves up to 256. The top tier ends at exactly 4096 x 1.02 = 4177.92 billion; above that, and
    // for zero or no size, there is no tier.
    const QList<std::pair<std::optional<qint64>, std::optional<int>>> cases{
        {130'000'000'000, 128},       {131'000'000'000, 256},      {16'000'000'000, 16},
        {4'177'920'000'000, 4096},    {4'177'930'000'000, std::nullopt},
        {0, std::nullopt},            {std::nullopt, std::nullopt},
    };
    for (const auto& [bytes, tier] : cases)
        EXPECT_EQ(ConnectedDeviceProvider::storageTierGB(bytes), tier) << bytes.value_or(-1);
}

TEST(ConnectedDeviceProvider, TrustedPhoneIsListedAndItsReadingStoredOnce)
{
    ConnectedDeviceFixture f;
    // The device has to be known to the bridge before it is attached, since the provider reads its
    // values during the conversation.
    f.bridge.setDevice("00008140-0001", deskPhone());
    f.startAndSubscribe();

    f.bridge.attach("00008140-0001");
    ASSERT_TRUE(f.waitForConversations("00008140-0001", 1));
    const auto info = f.device("00008140-0001");
    ASSERT_TRUE(info);
    // The product type iPhone17,1 has been turned into its market name; the figures are those of
    // the battery domain, unchanged.
    EXPECT_EQ(*info, (ConnectedDeviceInfo{"00008140-0001", "Desk iPhone", "iPhone 16 Pro", "18.1", 76, 312, 3582, 3290, 92.0}));
    // Every figure came from the battery domain: the relay was not asked, and
    // the session ended before the connection.
    const QStringList log = f.bridge.log();
    EXPECT_FALSE(log.join('\n').contains("startService"));
    EXPECT_LT(log.indexOf("stopSession 00008140-0001"), log.indexOf("disconnect 00008140-0001"));

    // The save is waited for separately, because the end of the conversation does not say that the
    // store has been written.
    ASSERT_TRUE(test::waitUntil([&] { return f.store.synchronizeCount() == 1; }));
    const auto stored = f.store.dictionary(BatteryHealthPreference::bridgedReadingsKey);
    ASSERT_TRUE(stored);
    const auto reading = BridgedBatteryReading::fromDictionary(stored->value("00008140-0001").toMap());
    ASSERT_TRUE(reading);
    // The capacities stand in the opposite order to the listed device: full charge 3290 first,
    // then design 3582. The 256 is the storage tier worked out from 256,000,000,000 bytes.
    EXPECT_EQ(*reading, (BridgedBatteryReading{{"iPhone17,1", "22B83", 256}, {"F2LXK0ABCD", "MYMJ3", "LL/A"},
                                               92.0, 312, 3290, 3582, connectedDeviceNow.unixSeconds()}));

    // The same phone, unchanged, attached again: nothing more is written.
    f.bridge.attach("00008140-0001");
    ASSERT_TRUE(f.waitForConversations("00008140-0001", 2));
    // Runs work still queued for the main thread, so that a second write would show up in the
    // counts below.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.store.synchronizeCount(), 1);
    EXPECT_EQ(f.store.setCount(), 1);
}

// An untrusted phone is remembered as waiting but not listed, and no session is opened with it.
TEST(ConnectedDeviceProvider, UntrustedPhoneWaitsUntilItTrustsAndIsAttachedAgain)
{
    ConnectedDeviceFixture f;
    FakeMobileDeviceBridge::Device phone = deskPhone();
    phone.pairing = Pairing::untrusted;
    f.bridge.setDevice("00008140-0001", phone);
    f.startAndSubscribe();

    f.bridge.attach("00008140-0001");
    // An untrusted phone also ends in a disconnect, so the wait after the second attach has to be
    // for 2.
    ASSERT_TRUE(f.waitForConversations("00008140-0001", 1));
    EXPECT_TRUE(f.provider->hasDeviceAwaitingTrust());
    EXPECT_TRUE(f.provider->devices().isEmpty());
    EXPECT_FALSE(f.bridge.log().join('\n').contains("startSession"));

    phone.pairing = Pairing::trusted;
    // The bridge is given the changed description again, and the new attach makes the provider
    // look at the pairing once more.
    f.bridge.setDevice("00008140-0001", phone);
    f.bridge.attach("00008140-0001");
    ASSERT_TRUE(f.waitForConversations("00008140-0001", 2));
    EXPECT_FALSE(f.provider->hasDeviceAwaitingTrust());
    EXPECT_EQ(f.provider->devices().size(), 1);
}

TEST(ConnectedDeviceProvider, DetachLeavesABreadcrumbAndSignalsOnlyForAListedDevice)
{
    ConnectedDeviceFixture f;
    f.bridge.setDevice("00008140-0001", deskPhone());
    // A second phone under another identifier that will wait for trust and never be listed.
    FakeMobileDeviceBridge::Device pending = deskPhone();
    pending.pairing = Pairing::untrusted;
    pending.set({}, "UniqueDeviceID", "pending-2");
    f.bridge.setDevice("pending-2", pending);
    f.startAndSubscribe();

    // The provider has not seen this identifier. The detach still leaves a breadcrumb, but there
    // is no name to signal.
    f.bridge.detach("never-seen");
    ASSERT_TRUE(test::waitUntil([&] { return f.breadcrumb().endsWith("untracked device"); }));
    EXPECT_EQ(f.breadcrumb(), connectedDeviceNow.toIso8601() + " untracked device");

    f.bridge.attach("pending-2");
    ASSERT_TRUE(f.waitForConversations("pending-2", 1));
    f.bridge.detach("pending-2");
    // Detaching a waiting phone ends the wait for trust, so no stale prompt remains.
    ASSERT_TRUE(test::waitUntil([&] { return !f.provider->hasDeviceAwaitingTrust(); }));

    f.bridge.attach("00008140-0001");
    ASSERT_TRUE(f.waitForConversations("00008140-0001", 1));
    f.bridge.detach("00008140-0001");
    ASSERT_TRUE(test::waitUntil([&] { return !f.chargingChecks.isEmpty(); }));
    // The exact list also proves that neither the unknown device nor the waiting one asked for a
    // charging check.
    EXPECT_EQ(f.chargingChecks, QStringList{"Desk iPhone"});
    EXPECT_EQ(f.breadcrumb(), connectedDeviceNow.toIso8601() + " tracked: Desk iPhone");
    EXPECT_TRUE(f.provider->devices().isEmpty());

    // An empty identifier gets its own breadcrumb text and, as the count below shows, no further
    // signal.
    f.bridge.detach("");
    ASSERT_TRUE(test::waitUntil([&] { return f.breadcrumb().endsWith("no identifier"); }));
    EXPECT_EQ(f.chargingChecks.size(), 1);
}

TEST(ConnectedDeviceProvider, MissingFiguresComeFromTheDiagnosticsRelay)
{
    ConnectedDeviceFixture f;
    FakeMobileDeviceBridge::Device phone;
    // The reported percentage of 0 is not usable either, so health has to be worked out from the
    // relay's capacities.
    phone.set({}, "UniqueDeviceID", "relay-1")
        .set(batteryDomain, "CycleCount", qlonglong(12000))  // no full-charge key: the relay is asked
        .set(batteryDomain, "MaximumCapacityPercent", qlonglong(0));
    // The first entry class answers without figures, the second with them.
    phone.relayReplies = {relayReply({{"Unrelated", 1}}),
                          relayReply({{"BatteryData", QVariantMap{{"DesignCapacity", 40200}, {"NominalChargeCapacity", 201}}}})};
    f.bridge.setDevice("relay-1", phone);
    f.startAndSubscribe();

    f.bridge.attach("relay-1");
    ASSERT_TRUE(f.waitForConversations("relay-1", 1));
    const auto info = f.device("relay-1");
    ASSERT_TRUE(info);
    // No name, product type or version: the defaults, "Unknown" looked up as a product.
    EXPECT_EQ(info->deviceName, QStringLiteral("iOS Device"));
    EXPECT_EQ(info->productType, QStringLiteral("Apple Device"));
    EXPECT_EQ(info->productVersion, QStringLiteral("Unknown"));
    EXPECT_EQ(info->cycleCount, 12000);            // the device's own figure, as it came
    EXPECT_EQ(info->designCapacityMah, 40200);
    EXPECT_EQ(info->fullChargeCapacityMah, 201);
    // 201 / 40200 is 0.5 percent; the listed device shows it as it is, without rounding or a lower
    // limit.
    EXPECT_DOUBLE_EQ(*info->batteryHealthPercent, 0.5);
    // The two replies are used in order. The second one has the figures, so no further entry class
    // is asked for and the exchange closes with Goodbye.
    EXPECT_EQ(f.bridge.log().filter("send relay-1").join(','),
              "send relay-1 IORegistry IOPMPowerSource,send relay-1 IORegistry AppleSmartBattery,send relay-1 Goodbye");
    EXPECT_TRUE(f.bridge.log().contains("invalidate relay-1"));

    // The stored reading is bounded: cycles at most 10000, health at least 1.
    ASSERT_TRUE(test::waitUntil([&] { return f.store.synchronizeCount() == 1; }));
    const auto reading = BridgedBatteryReading::fromDictionary(
        f.store.dictionary(BatteryHealthPreference::bridgedReadingsKey)->value("relay-1").toMap());
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->fingerprint.productType, QStringLiteral("Unknown"));
    // The stored copy alone is limited: the list keeps 12000 cycles and 0.5 percent, while the
    // store gets 10000 and 1.0.
    EXPECT_EQ(reading->cycleCount, 10000);
    EXPECT_EQ(reading->health, 1.0);
}

// Covers two ways to end without health: capacities that are too small to believe, and a relay
// answer that cannot be read.
TEST(ConnectedDeviceProvider, HealthStaysAbsentWithoutUsableCapacities)
{
    ConnectedDeviceFixture f;
    FakeMobileDeviceBridge::Device phone;
    phone.set({}, "UniqueDeviceID", "small-1")
        .set(batteryDomain, "CycleCount", qlonglong(10))
        .set(batteryDomain, "DesignCapacity", qlonglong(200))
        .set(batteryDomain, "NominalChargeCapacity", qlonglong(180));
    f.bridge.setDevice("small-1", phone);
    FakeMobileDeviceBridge::Device broken = phone;
    // Without the nominal capacity no full-charge figure is left in the battery domain, which is
    // what makes the provider ask the relay.
    broken.set({}, "UniqueDeviceID", "broken-2").values.remove({batteryDomain, "NominalChargeCapacity"});
    broken.relayReplies = {QVariant(QStringLiteral("not a dictionary"))};
    f.bridge.setDevice("broken-2", broken);
    f.startAndSubscribe();

    f.bridge.attach("small-1");
    f.bridge.attach("broken-2");
    // Waits for the second device alone, relying on attachments being handled in order, so that
    // small-1 is finished by then.
    ASSERT_TRUE(f.waitForConversations("broken-2", 1));
    ASSERT_TRUE(f.device("small-1"));
    EXPECT_FALSE(f.device("small-1")->batteryHealthPercent);
    // A failed relay exchange still lists the device with the domain's figures.
    ASSERT_TRUE(f.device("broken-2"));
    EXPECT_EQ(f.device("broken-2")->cycleCount, 10);
    EXPECT_FALSE(f.device("broken-2")->fullChargeCapacityMah);
}

// Saving a phone's reading clears calibration that was made from the same product and leaves that
// of another product alone.
TEST(ConnectedDeviceProvider, CalibrationIsDroppedOnlyForTheSameProduct)
{
    const QStringList keys = BatteryHealthPreference::calibrationKeys();
    const BatteryDeviceFingerprint fingerprint{QStringLiteral("iPhone17,1"), {}, {}};

    // The first source equals the fingerprint's product type, so its keys must go; the second is a
    // Mac, so its keys must stay.
    for (const QString& source : {QStringLiteral("iPhone17,1"), QStringLiteral("MacBookPro18,3")}) {
        ConnectedDeviceFixture f;
        FakeCloudKeyValueStore& store = f.store;
        // Fills every calibration key, so that the check afterwards covers the whole set. The
        // source key holds a product name and the others a number.
        for (const QString& key : keys)
            store.set(key, key == BatteryHealthPreference::calibrationSourceProductKey ? QVariant(source) : QVariant(1.0));
        // Goes straight to the preference without a provider. The result is true although most of
        // the optional figures are absent.
        EXPECT_TRUE(f.batteryCare.saveBridgedReading("phone", fingerprint, {}, 5, {}, {}, {}, connectedDeviceNow));
        const bool sameProduct = source == fingerprint.productType;
        for (const QString& key : keys)
            EXPECT_EQ(store.object(key).isValid(), !sameProduct) << key.toStdString() << " " << source.toStdString();
    }
}

// Two users share one provider, so the subscription has to last until the second of them has
// stopped.
TEST(ConnectedDeviceProvider, StartAndStopAreCounted)
{
    ConnectedDeviceFixture f;
    f.bridge.setDevice("00008140-0001", deskPhone());
    f.startAndSubscribe();           // the application
    EXPECT_EQ(f.bridge.subscribingThreadName(), QStringLiteral("com.quorvel.mobiledevice-notifications"));
    // The count is now 2, but the bridge still has one subscription, as checked after the first
    // stop.
    f.provider->start();             // the devices screen
    f.bridge.attach("00008140-0001");
    ASSERT_TRUE(f.waitForConversations("00008140-0001", 1));

    // Takes the count from 2 to 1: the provider keeps running and the phone stays listed.
    f.provider->stop();              // leaving the devices screen
    EXPECT_TRUE(f.provider->isRunning());
    EXPECT_EQ(f.bridge.activeSubscriptions(), 1);
    EXPECT_EQ(f.provider->devices().size(), 1);

    // Takes the count to 0. The checks below do not wait, so the subscription must be undone and
    // the list emptied by the time stop returns.
    f.provider->stop();
    EXPECT_FALSE(f.provider->isRunning());
    EXPECT_EQ(f.bridge.activeSubscriptions(), 0);
    EXPECT_TRUE(f.provider->devices().isEmpty());
    // The count must not drop below zero, or the start that follows would not bring the provider
    // back up.
    f.provider->stop();              // unbalanced: ignored
    EXPECT_FALSE(f.provider->isRunning());

    f.startAndSubscribe();
    f.bridge.attach("00008140-0001");
    // The bridge's log spans the restart, so the conversation from the first run is counted as
    // well.
    ASSERT_TRUE(f.waitForConversations("00008140-0001", 2));
    EXPECT_EQ(f.provider->devices().size(), 1);
}

TEST(ConnectedDeviceProvider, StopWhileSubscribingLeavesNoSubscription)
{
    ConnectedDeviceFixture f;
    // Keeps the subscribe call from finishing, so that the stop is certain to fall in the middle
    // of it.
    f.bridge.holdSubscriptions();
    f.provider->start();
    // Without this wait the stop could come before the thread has begun to subscribe, and the case
    // would not be tested.
    ASSERT_TRUE(f.bridge.waitForSubscribeCall(5000));
    // Has to return while the subscribe call is still held; if it waited for the thread, the
    // release on the next line would never be reached.
    f.provider->stop();
    // The wait that follows also asks for one subscription made, since zero active ones would be
    // true before it even arrives.
    f.bridge.releaseSubscriptions();
    // The subscription arrives after the stop: the thread finds itself stopped
    // and undoes it (the provider is still alive, so nothing else would).
    EXPECT_TRUE(test::waitUntil(
        [&] { return f.bridge.subscriptionsMade() == 1 && f.bridge.activeSubscriptions() == 0; }));
    EXPECT_FALSE(f.provider->isRunning());
}

// With the facility unavailable, the provider can still be started and stopped, and it has no
// devices to show.
TEST(ConnectedDeviceProvider, WithoutTheFacilityNothingIsListedAndStopIsQuick)
{
    ConnectedDeviceFixture f;
    f.bridge.setAvailable(false);
    f.provider->start();
    // Lets the attempt to subscribe happen first, so the empty results below are those of a
    // provider that has tried.
    ASSERT_TRUE(f.bridge.waitForSubscribeCall(5000));
    EXPECT_TRUE(f.provider->devices().isEmpty());
    EXPECT_FALSE(f.provider->hasDeviceAwaitingTrust());
    f.provider->stop();
    EXPECT_EQ(f.bridge.activeSubscriptions(), 0);
}
