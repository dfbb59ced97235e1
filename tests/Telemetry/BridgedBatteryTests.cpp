/*
 * Checks how a battery reading taken from a bridged device is turned into a dictionary, compared,
 * stored and shared between a user's machines. The first tests use BridgedBatteryReading alone:
 * encoding, decoding and the comparison that decides whether two readings say the same. The later
 * ones go through BatteryHealthPreference, which keeps the readings in one dictionary of a fake
 * cloud store, keyed by device id. In the last test two machines share one Cloud, and a write
 * reaches the other machine when the pending changes are delivered. Times are fixed and passed in,
 * so expiry and the order of readings do not depend on the clock.
 */
#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Foundation/BridgedBatteryReading.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace quorvel;

namespace {

// Sets every optional field, so that the round trip notices a key that is lost. A field added to
// the reading has to be filled in here too, or the round trip passes without covering it.
BridgedBatteryReading fullBridgedReading()
{
    BridgedBatteryReading reading;
    reading.fingerprint = {QStringLiteral("iPhone17,1"), QStringLiteral("22A3354"), 256};
    reading.details = {QStringLiteral("F2LXK0ABCD"), QStringLiteral("MYMJ3"), QStringLiteral("LL/A")};
    reading.health = 91.5;
    reading.cycleCount = 312;
    reading.nominalCapacity = 3200;
    reading.designCapacity = 3500;
    reading.dateSeconds = 1'700'000'000;
    return reading;
}

// One machine of the user: its own settings and battery care over a device of a shared cloud.
struct BridgedMachine {
    // The order of these members matters: settings needs the folder's path, and batteryCare is
    // built over settings, store and notifications. Destruction runs the other way round, so the
    // folder is removed after everything that uses it.
    QTemporaryDir folder;
    Settings settings{folder.filePath("quorvel.conf")};
    FakeCloudKeyValueStore store;
    NotificationCenter notifications;
    BatteryHealthPreference batteryCare{settings, store, notifications};

    explicit BridgedMachine(FakeCloudKeyValueStore::Cloud& cloud) : store(cloud) {}

    // Cycle count and capacities are fixed, so two saves for one device differ only in health and
    // time. Returns false where the preference skips the write.
    bool save(const QString& deviceID, double health, Date now)
    {
        return batteryCare.saveBridgedReading(deviceID, {QStringLiteral("iPhone17,1"), {}, {}}, health, 300, 3200,
                                              3500, {}, now);
    }
    // Looks in this machine's own store, so it shows what this machine knows, which may lag behind
    // the other one until the cloud delivers.
    std::optional<BridgedBatteryReading> reading(const QString& deviceID) const
    {
        const auto stored = store.dictionary(BatteryHealthPreference::bridgedReadingsKey);
        if (!stored)
            return std::nullopt;
        // An unknown device id yields an empty map; that has no product, so it decodes to nullopt
        // just like a missing dictionary.
        return BridgedBatteryReading::fromDictionary(stored->value(deviceID).toMap());
    }
};

// Delivering a change can make the receiving machine merge and write again, which queues more
// changes, hence the rounds. The limit of ten turns two machines that keep answering each other
// into a failed expectation instead of an endless loop.
void deliverUntilQuiet(FakeCloudKeyValueStore::Cloud& cloud)
{
    for (int round = 0; round < 10 && cloud.pendingCount() > 0; ++round)
        cloud.deliverAll();
    EXPECT_EQ(cloud.pendingCount(), 0);
}

} // namespace

TEST(BridgedBatteryReading, DictionaryRoundTripKeepsEveryFieldAndOmitsAbsentOnes)
{
    const BridgedBatteryReading full = fullBridgedReading();
    EXPECT_EQ(BridgedBatteryReading::fromDictionary(full.dictionaryRepresentation()), full);

    BridgedBatteryReading bare;
    bare.fingerprint.productType = QStringLiteral("iPad13,4");
    bare.dateSeconds = 5;
    // An absent field leaves no key at all, not a null value. QVariantMap keeps its keys sorted,
    // so date comes before product.
    EXPECT_EQ(bare.dictionaryRepresentation().keys(), (QStringList{QStringLiteral("date"), QStringLiteral("product")}));
    EXPECT_EQ(BridgedBatteryReading::fromDictionary(bare.dictionaryRepresentation()), bare);
}

TEST(BridgedBatteryReading, DecodeRequiresProductAndDateAndDropsKeysOfTheWrongKind)
{
    const QVariantMap valid{{"product", "iPhone17,1"}, {"date", 10.5}};
    struct Case {
        const char* name;
        QVariantMap entry;
        bool decodes;
    };
    // Product and date are the two required keys. The type stored counts, not whether it could be
    // converted: the text "10.5" is refused as a date although QVariant could turn it into a
    // number.
    const QList<Case> cases{
        {"minimal", valid, true},
        {"integer date", {{"product", "iPhone17,1"}, {"date", qlonglong(10)}}, true},
        {"no product", {{"date", 10.5}}, false},
        {"empty product", {{"product", ""}, {"date", 10.5}}, false},
        {"product not text", {{"product", 7}, {"date", 10.5}}, false},
        {"no date", {{"product", "iPhone17,1"}}, false},
        {"date as text", {{"product", "iPhone17,1"}, {"date", "10.5"}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BridgedBatteryReading::fromDictionary(c.entry).has_value(), c.decodes) << c.name;

    // An optional key of the wrong kind costs only its own field; the rest of the reading still
    // decodes. So 255.5 leaves the storage tier absent rather than cut to 255.
    QVariantMap odd = valid;
    odd.insert("cycles", "312");       // text where an integer belongs
    odd.insert("health", true);        // a flag is no number
    odd.insert("serial", 12345);       // a number where text belongs
    odd.insert("storageGB", 255.5);    // not a whole number
    odd.insert("nominal", 3200.0);     // a whole real counts
    const auto reading = BridgedBatteryReading::fromDictionary(odd);
    ASSERT_TRUE(reading);
    EXPECT_FALSE(reading->cycleCount);
    EXPECT_FALSE(reading->health);
    EXPECT_FALSE(reading->details.serial);
    EXPECT_FALSE(reading->fingerprint.storageTierGB);
    EXPECT_EQ(reading->nominalCapacity, 3200);
}

TEST(BridgedBatteryReading, SameReadingIgnoresDateAndSmallHealthDrift)
{
    const BridgedBatteryReading base = fullBridgedReading();
    struct Case {
        const char* name;
        std::function<void(BridgedBatteryReading&)> change;
        bool same;
    };
    // The base health is 91.5: 91.54 is 0.04 away and still the same, 91.44 is 0.06 away and
    // differs.
    const QList<Case> cases{
        {"later date", [](auto& r) { r.dateSeconds += 86400; }, true},
        {"health within 0.05", [](auto& r) { r.health = 91.54; }, true},
        {"health 0.06 apart", [](auto& r) { r.health = 91.44; }, false},
        {"health absent", [](auto& r) { r.health.reset(); }, false},
        {"cycle count", [](auto& r) { r.cycleCount = 313; }, false},
        {"storage tier", [](auto& r) { r.fingerprint.storageTierGB.reset(); }, false},
        {"region", [](auto& r) { r.details.region = QStringLiteral("B/A"); }, false},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so one change cannot hide behind another.
        BridgedBatteryReading other = base;
        c.change(other);
        EXPECT_EQ(base.isSameReading(other), c.same) << c.name;
    }

    // An absent health counts as -1: it equals another absent one, and not a health of -0.96.
    BridgedBatteryReading a = base, b = base;
    a.health.reset();
    b.health.reset();
    EXPECT_TRUE(a.isSameReading(b));
}

TEST(BatteryHealthPreference, UpsertKeepsRecentDecodableEntriesAndSetsTheNewOne)
{
    const Date now = Date::fromUnixSeconds(1'700'000'000);
    const double yearAgo = now.unixSeconds() - BatteryHealthPreference::bridgedReadingRetentionSeconds;
    // An entry exactly as old as the retention period stays and one a second older goes. The
    // phone's entry is recent enough to stay, but the new reading replaces it.
    const QVariantMap stored{
        {"recent", QVariantMap{{"product", "iPad13,4"}, {"date", yearAgo}}},
        {"expired", QVariantMap{{"product", "iPad13,4"}, {"date", yearAgo - 1}}},
        {"broken", QVariantMap{{"date", now.unixSeconds()}}},
        {"not a dictionary", QStringLiteral("x")},
        {"phone", QVariantMap{{"product", "iPhone15,2"}, {"date", yearAgo + 10}}},
    };
    BridgedBatteryReading reading = fullBridgedReading();
    reading.dateSeconds = now.unixSeconds();

    const QVariantMap result = BatteryHealthPreference::upsertBridgedReading(reading, "phone", stored, now);
    EXPECT_EQ(result.keys(), (QStringList{"phone", "recent"}));
    EXPECT_EQ(result.value("phone").toMap(), reading.dictionaryRepresentation());
    EXPECT_EQ(result.value("recent"), stored.value("recent"));

    // With no dictionary stored yet, the result holds just the new entry.
    EXPECT_EQ(BatteryHealthPreference::upsertBridgedReading(reading, "phone", std::nullopt, now).keys(),
              QStringList{"phone"});
}

TEST(BatteryHealthPreference, BridgedSaveNormalizesAndSkipsRepeats)
{
    FakeCloudKeyValueStore::Cloud cloud;
    BridgedMachine mac(cloud);
    const Date now = Date::fromUnixSeconds(1'700'000'000);
    const BatteryDeviceFingerprint phone{QStringLiteral("iPhone17,1"), QStringLiteral("22B83"), 256};

    // A design capacity alone is not saved.
    EXPECT_FALSE(mac.batteryCare.saveBridgedReading("phone", phone, std::nullopt, std::nullopt, 0, 3500, {}, now));
    EXPECT_EQ(mac.store.setCount(), 0);

    // Values out of range are brought into it before saving: health 0.4 becomes 1, 12,000 cycles
    // become 10,000, and a nominal capacity of 0 counts as absent.
    EXPECT_TRUE(mac.batteryCare.saveBridgedReading("phone", phone, 0.4, 12'000, 0, 3500, {}, now));
    const QVariantMap entry =
        mac.store.dictionary(BatteryHealthPreference::bridgedReadingsKey)->value("phone").toMap();
    EXPECT_EQ(entry.value("health"), QVariant(1.0));
    EXPECT_EQ(entry.value("cycles").toLongLong(), 10'000);
    EXPECT_FALSE(entry.contains("nominal"));
    EXPECT_EQ(entry.value("design").toLongLong(), 3500);
    EXPECT_EQ(entry.value("date").toDouble(), now.unixSeconds());
    EXPECT_EQ(mac.store.synchronizeCount(), 1);

    // The same reading a day later, health 0.01 apart: nothing is written or synchronized.
    const int sets = mac.store.setCount();
    // The absent nominal capacity matches the earlier 0, which was stored as no key. The later
    // date does not make it a new reading.
    EXPECT_FALSE(mac.batteryCare.saveBridgedReading("phone", phone, 1.01, 10'000, std::nullopt, 3500, {},
                                                    now.addingSeconds(86'400)));
    EXPECT_EQ(mac.store.setCount(), sets);
    EXPECT_EQ(mac.store.synchronizeCount(), 1);
    // Bridged readings stay apart from the health kept in this machine's own settings.
    EXPECT_TRUE(mac.settings.object(BatteryHealthPreference::healthKey).isNull());
}

TEST(BatteryHealthPreference, BridgedReadingsOfTwoMachinesAreMergedNotOverwritten)
{
    FakeCloudKeyValueStore::Cloud cloud;
    BridgedMachine first(cloud), second(cloud);
    const Date morning = Date::fromUnixSeconds(1'700'000'000);
    const Date noon = morning.addingSeconds(6 * 3600);

    // The tablet was read on the second machine in the morning, and both know it.
    ASSERT_TRUE(second.save("tablet", 95.0, morning));
    deliverUntilQuiet(cloud);
    ASSERT_TRUE(first.reading("tablet"));

    // At noon each machine reads a device before hearing of the other's write:
    // the first a newer reading of the tablet, the second the phone. Each writes
    // its whole dictionary, the second's still holding the morning tablet.
    ASSERT_TRUE(first.save("tablet", 93.0, noon));
    // Taken over whole, this dictionary would put the morning's 95 back over the first machine's
    // 93. The merge goes device by device and keeps the reading with the later date.
    ASSERT_TRUE(second.save("phone", 88.0, noon));
    deliverUntilQuiet(cloud);

    // Both machines must end with the same two readings, whichever wrote last.
    for (const BridgedMachine* machine : {&first, &second}) {
        ASSERT_TRUE(machine->reading("tablet"));
        EXPECT_EQ(machine->reading("tablet")->health, 93.0);
        EXPECT_EQ(machine->reading("tablet")->dateSeconds, noon.unixSeconds());
        ASSERT_TRUE(machine->reading("phone"));
        EXPECT_EQ(machine->reading("phone")->health, 88.0);
    }
}
