/*
 * Checks how a stored usage row turns its JSON text into a map of bytes per network, and how a row
 * becomes a point with summed counters. The rows are built in memory by one helper with fixed
 * counters, so the tests touch no database and differ just in the breakdown they set.
 */
#include "QuorvelKit/Foundation/DailyNetworkUsage.h"
#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quorvel;

namespace {

DailyNetworkUsage row(std::optional<QString> breakdownJson)
{
    return DailyNetworkUsage(QUuid::createUuid(), Date(86400), 1000, 200, 30, 4, QStringLiteral("Book"),
                             QStringLiteral("host"), std::nullopt, std::move(breakdownJson));
}

} // namespace

TEST(DailyNetworkUsage, UnreadableBreakdownsReadAsEmpty)
{
    // One bad value spoils the whole map: {"Wi-Fi":12,"LAN":null} yields nothing, not the 12.
    // Fractions, quoted numbers and values beyond qint64 count as bad too.
    const std::optional<QString> cases[] = {
        std::nullopt,
        QString(),
        QStringLiteral("null"),
        QStringLiteral("[1,2]"),
        QStringLiteral("{\"Wi-Fi\":1.5}"),
        QStringLiteral("{\"Wi-Fi\":\"12\"}"),
        QStringLiteral("{\"Wi-Fi\":1e30}"),
        QStringLiteral("{\"Wi-Fi\":12,\"LAN\":null}"),
        QStringLiteral("{\"Wi-Fi\":12"),
    };
    for (const auto& text : cases)
        EXPECT_TRUE(row(text).networkBreakdown().isEmpty()) << text.value_or(QStringLiteral("<absent>")).toStdString();
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the reader must keep whole
    // numbers as integers.
    EXPECT_EQ(row(QStringLiteral("{\"Ethernet (LAN)\":9007199254740993}")).networkBreakdown(),
              (QMap<QString, qint64>{{QStringLiteral("Ethernet (LAN)"), 9007199254740993}}));
}

TEST(DailyNetworkUsage, BreakdownSurvivesAWriteAndARead)
{
    DailyNetworkUsage usage = row(std::nullopt);
    usage.setNetworkBreakdown({});
    EXPECT_EQ(usage.networkBreakdownJSON, QStringLiteral("{}"));
    EXPECT_TRUE(usage.networkBreakdown().isEmpty());

    const QMap<QString, qint64> odd = {
        {QStringLiteral("Wi-Fi: \"Caf\u00e9\": 5G"), 123},
        {QStringLiteral("\u0130stanbul A\u011f\u0131"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("Ethernet (LAN)"), 0},
    };
    usage.setNetworkBreakdown(odd);
    EXPECT_FALSE(usage.networkBreakdownJSON->contains(u' ') && usage.networkBreakdownJSON->contains(u'\n'));
    EXPECT_EQ(usage.networkBreakdown(), odd);
}

TEST(DailyNetworkUsagePoint, CopiesARowAndSumsItsCounters)
{
    DailyNetworkUsage usage = row(std::nullopt);
    usage.setNetworkBreakdown({{QStringLiteral("Wi-Fi"), 1234}});
    const auto point = DailyNetworkUsagePoint::fromRecord(usage);
    EXPECT_EQ(point, DailyNetworkUsagePoint::fromRecord(usage));
    EXPECT_EQ(point.id, usage.id);
    EXPECT_EQ(point.networkBreakdown.value(QStringLiteral("Wi-Fi")), 1234);
    // From the helper's counters: 1000 + 30 down, 200 + 4 up.
    EXPECT_EQ(point.totalDownloaded(), 1030);
    EXPECT_EQ(point.totalUploaded(), 204);
    EXPECT_EQ(point.total(), 1234);

    DailyNetworkUsagePoint other = point;
    other.networkBreakdown.insert(QStringLiteral("LAN"), 1);
    EXPECT_NE(other, point);

    DailyNetworkUsagePoint corrupt = point;
    // Adding the other 234 bytes would overflow qint64, so the sum has to stop at the maximum.
    corrupt.wifiDownloaded = std::numeric_limits<qint64>::max();
    EXPECT_EQ(corrupt.total(), std::numeric_limits<qint64>::max());
}
