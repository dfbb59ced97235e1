/*
 * Checks the figures that samples of processor, memory, disk, network, heat and fans derive from
 * their raw readings. The inputs are mostly extreme: NaN, zero totals, reversed ranges and values
 * near the 64-bit limits, where plain arithmetic would divide by zero, wrap or overflow. The last
 * test takes fan samples to JSON and back and lists input the decoder must refuse.
 */
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Foundation/CPUSample.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Foundation/FanSample.h"
#include "QuorvelKit/Foundation/GPUSample.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/MemorySample.h"
#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/ThermalSample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

using quorvel::test::nan;

TEST(SampleRecords, ClampedPercentages)
{
    struct Case { double idle; double busy; };
    // Busy is what idle leaves of 100, kept within 0 to 100: idle 120 gives 0 and -5 gives 100.
    // NaN gives 0, so a missing reading does not look like full load.
    for (const Case c : {Case{120, 0}, Case{-5, 100}, Case{25, 75}, Case{nan, 0}})
        EXPECT_EQ((CPUSample{0, 0, c.idle, 0, {}}.busy()), c.busy) << c.idle;

    struct GpuCase { double given; double stored; };
    for (const GpuCase c : {GpuCase{140, 100}, GpuCase{-3, 0}, GpuCase{55.5, 55.5}, GpuCase{nan, 0}})
        EXPECT_EQ(GPUSample(c.given).utilization, c.stored) << c.given;
}

TEST(SampleRecords, MemoryUseLeavesOutInactiveAndFree)
{
    // Used is 100 + 200 + 50 = 350 of a total of 1000; the 300, 400 and 250 take no part.
    const MemorySample m{1000, 100, 200, 300, 50, 400, 250, MemoryPressure::warning, 0};
    EXPECT_EQ(m.used(), 350u);
    EXPECT_DOUBLE_EQ(m.usedFraction(), 0.35);
    // A total of 0 gives 0 instead of a division by zero.
    EXPECT_EQ((MemorySample{0, 1, 1, 1, 1, 1, 1, MemoryPressure::normal, 0}.usedFraction()), 0.0);
    // Parts beyond the total give more than 1; a sum beyond 64 bits saturates instead of wrapping.
    EXPECT_DOUBLE_EQ((MemorySample{100, 100, 100, 0, 0, 0, 0, MemoryPressure::normal, 0}.usedFraction()), 2.0);
    // huge + huge would wrap round to the maximum minus 3, which looks plausible, so the check
    // asks for the maximum itself.
    const quint64 huge = std::numeric_limits<quint64>::max() - 1;
    EXPECT_EQ((MemorySample{1, huge, huge, 0, 0, 0, 0, MemoryPressure::normal, 0}.used()),
              std::numeric_limits<quint64>::max());
}

TEST(SampleRecords, DiskUseNeverNegative)
{
    struct Case { quint64 total; quint64 free; quint64 used; double fraction; };
    // With 2000 free of 1000, an unsigned subtraction would wrap to an enormous number; both disk
    // types have to give 0 instead.
    for (const Case c : {Case{1000, 250, 750, 0.75}, Case{1000, 2000, 0, 0}, Case{0, 0, 0, 0}}) {
        const DiskSample disk{c.total, c.free, 0, 0, "Root", "Internal - ext4", false, {}};
        const ExternalDiskInfo external{"/media/x", "X", c.total, c.free, "/media/x", true, "External"};
        EXPECT_EQ(disk.used(), c.used);
        EXPECT_EQ(disk.usedFraction(), c.fraction);
        EXPECT_EQ(external.used(), c.used);
        EXPECT_EQ(external.usedFraction(), c.fraction);
    }
}

TEST(SampleRecords, WifiShareNeverBelowZero)
{
    // Wi-Fi is the total less the other share: 1000 - 1500 stops at 0, and 500 - 100 leaves 400.
    const NetworkSample n{1000, 500, 0, 0, 1500, 100, std::nullopt};
    EXPECT_EQ(n.wifiDownloadBytesPerSecond(), 0.0);
    EXPECT_EQ(n.wifiUploadBytesPerSecond(), 400.0);
}

TEST(SampleRecords, ThermalMeasuredNeedsBothTemperatures)
{
    EXPECT_TRUE((ThermalSample{50.0, 40.0, std::nullopt, ThermalState::fair}.isMeasured()));
    EXPECT_FALSE((ThermalSample{50.0, std::nullopt, 30.0, ThermalState::fair}.isMeasured()));
}

TEST(SampleRecords, FanSpeedFraction)
{
    struct Case { qint64 current, min, max; double fraction; };
    // 1500 between 1000 and 2000 is 500 / 1000 = 0.5, and speeds outside the range stop at 0 or 1.
    // An empty or reversed range gives 0. In the last case max - min does not fit in a qint64, so
    // the differences cannot be taken in that type.
    for (const Case c : {Case{1200, 1200, 1200, 0}, Case{800, 1000, 2000, 0}, Case{2500, 1000, 2000, 1},
                         Case{1500, 1000, 2000, 0.5}, Case{1000, 2000, 1000, 0},
                         Case{0, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0.5}}) {
        const FanInfo fan{0, "Fan", c.current, c.min, c.max, std::nullopt};
        EXPECT_DOUBLE_EQ(fan.speedFraction(), c.fraction) << c.current << " in " << c.min << "..." << c.max;
    }
    EXPECT_FALSE((FanInfo{0, "Fan", 0, 0, 1, std::nullopt}.isSpinning()));
}

TEST(SampleRecords, FanAverageTruncates)
{
    auto fan = [](qint64 rpm) { return FanInfo{0, "Fan", rpm, 0, 6000, std::nullopt}; };
    // 3001 / 3 is 1000.33, cut to 1000; the stopped fan counts in the divisor.
    EXPECT_EQ((FanSample{{fan(1000), fan(0), fan(2001)}, false}.averageRPM()), 1000);
    EXPECT_EQ((FanSample{{}, true}.averageRPM()), 0);
    EXPECT_EQ((FanSample{{fan(1), fan(2)}, false}.totalFanCount()), 2);
    const qint64 big = std::numeric_limits<qint64>::max();
    // The sum of the two speeds overflows a qint64 although their average fits.
    EXPECT_EQ((FanSample{{fan(big), fan(big)}, false}.averageRPM()), big);
}

TEST(SampleRecords, FanJson)
{
    const FanSample sample{{FanInfo{1, "Left", 1800, 1200, 6000, std::nullopt}, FanInfo{2, "Right", 0, 0, 5000, 2500}},
                           false};
    const QJsonObject encoded = sample.toJson();
    // An absent target is left out of the object altogether, and a missing key reads back as
    // absent, so the round trip is exact.
    EXPECT_FALSE(encoded["fans"].toArray()[0].toObject().contains("targetRPM"));
    EXPECT_EQ(encoded["fans"].toArray()[1].toObject()["targetRPM"].toInteger(), 2500);
    EXPECT_EQ(FanSample::fromJson(encoded), sample);

    EXPECT_EQ(json::fromBytes<FanInfo>(R"({"id":1,"name":"F","currentRPM":1,"minRPM":0,"maxRPM":2})").targetRPM,
              std::nullopt);
    // Each text breaks one rule: a missing isFanless, missing fans, fans that is not an array, and
    // a fan without maxRPM. An error inside one fan has to fail the whole sample.
    for (const char* bad : {R"({"fans": []})", R"({"isFanless": true})", R"({"fans": {}, "isFanless": true})",
                            R"({"fans": [{"id":1,"name":"F","currentRPM":1,"minRPM":0}], "isFanless": false})"})
        EXPECT_THROW(json::fromBytes<FanSample>(bad), DecodeError) << bad;
}

} // namespace
