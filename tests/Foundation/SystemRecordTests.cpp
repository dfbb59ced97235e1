/*
 * Checks the value rules of the small records that describe a machine and the findings about it.
 * Severities must be ordered, a system record must fill in a missing raw model and work out uptime
 * from its boot time, and an insight must compare equal only when its fields do. The tests build
 * records directly and read nothing but the clock from the machine.
 */
#include "QuorvelKit/Foundation/InsightAction.h"
#include "QuorvelKit/Foundation/InsightCategory.h"
#include "QuorvelKit/Foundation/InsightSeverity.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/SystemInsight.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quorvel;

namespace {

TEST(SystemRecordEnums, SeverityOrderAndActionTexts)
{
    // Deliberately out of order: after sorting, the list must match allCases, so the declared
    // order of the cases has to run from optimal up to critical.
    QList<InsightSeverity> severities{InsightSeverity::critical, InsightSeverity::optimal, InsightSeverity::warning,
                                      InsightSeverity::info};
    std::sort(severities.begin(), severities.end());
    EXPECT_EQ(severities, allCases<InsightSeverity>());
    EXPECT_TRUE(InsightSeverity::warning <= InsightSeverity::warning);
    EXPECT_TRUE(InsightSeverity::critical > InsightSeverity::info);
    EXPECT_FALSE(InsightSeverity::optimal >= InsightSeverity::info);

    EXPECT_EQ(title(InsightAction::purgeRAM), "Free Memory");
    EXPECT_EQ(systemImage(InsightAction::resuscitateICloud), "icloud.and.arrow.up.fill");
}

TEST(SystemInfo, RawModelFallbackAndUptime)
{
    // The second argument is the raw model. Left out, it takes the model name, so this record
    // equals the one that passes the same text explicitly.
    const SystemInfo noRaw("ThinkPad X1", std::nullopt, std::nullopt, 4, 8, 16ull << 30, std::nullopt, "Debian 12",
                           std::nullopt, 14.0);
    const SystemInfo withRaw("ThinkPad X1", QString("ThinkPad X1"), std::nullopt, 4, 8, 16ull << 30, std::nullopt,
                             "Debian 12", std::nullopt, 14.0);
    EXPECT_EQ(noRaw.rawModel, "ThinkPad X1");
    EXPECT_EQ(noRaw, withRaw);
    EXPECT_FALSE(noRaw.uptime().has_value());

    SystemInfo booted = noRaw;
    // Booted at 1000 and asked at 4600, the uptime is 3600 seconds. Without a boot time there is
    // no uptime at all, rather than zero.
    booted.bootTime = Date(1000);
    EXPECT_EQ(booted.uptime(Date(4600)), 3600.0);
    const double first = *booted.uptime();
    EXPECT_GT(first, 0);
    // Both readings use the current time, and the clock may not have moved between them, hence "at
    // least" and not "greater".
    EXPECT_GE(*booted.uptime(), first);
}

TEST(SystemInsight, EqualityCoversEveryField)
{
    const SystemInsight insight{"cpu-hot", InsightSeverity::warning, InsightCategory::thermalCPU, "Hot", "CPU is hot",
                                "Explained", std::nullopt, {InsightAction::freeze, InsightAction::terminate},
                                "flame", Date(100)};
    SystemInsight later = insight;
    later.timestamp = Date(101);
    EXPECT_NE(insight, later);
    SystemInsight reordered = insight;
    // The same two actions in another order make a different insight, because the lists are
    // compared position by position.
    reordered.availableActions = {InsightAction::terminate, InsightAction::freeze};
    EXPECT_NE(insight, reordered);
    EXPECT_EQ(insight, SystemInsight(insight));
}

} // namespace
