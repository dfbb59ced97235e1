#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Care/BridgedBatteryReading.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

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

} // namespace

TEST(BridgedBatteryReading, DictionaryRoundTripKeepsEveryFieldAndOmitsAbsentOnes)
{
    const BridgedBatteryReading full = fullBridgedReading();
    EXPECT_EQ(BridgedBatteryReading::fromDictionary(full.toDictionary()), full);

    BridgedBatteryReading bare;
    bare.fingerprint.productType = QStringLiteral("iPad13,4");
    bare.dateSeconds = 5;
    EXPECT_EQ(bare.toDictionary().keys(), (QStringList{QStringLiteral("date"), QStringLiteral("product")}));
    EXPECT_EQ(BridgedBatteryReading::fromDictionary(bare.toDictionary()), bare);
}

TEST(BridgedBatteryReading, DecodeRequiresProductAndDateAndDropsKeysOfTheWrongKind)
{
    const QVariantMap valid{{"product", "iPhone17,1"}, {"date", 10.5}};
    struct Case {
        const char* name;
        QVariantMap entry;
        bool decodes;
    };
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
    EXPECT_EQ(result.value("phone").toMap(), reading.toDictionary());
    EXPECT_EQ(result.value("recent"), stored.value("recent"));

    EXPECT_EQ(BatteryHealthPreference::upsertBridgedReading(reading, "phone", std::nullopt, now).keys(),
              QStringList{"phone"});
}
