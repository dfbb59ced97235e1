/*
 * Checks that a date counts seconds from the start of 2001 in UTC and converts to and from Unix
 * time, ISO 8601 text and QDateTime.
 */
#include "QuorvelKit/Foundation/Date.h"

#include <gtest/gtest.h>

using quorvel::Date;

TEST(Date, ConvertsBetweenReferenceAndUnixSeconds)
{
    // 978307200 is the number of seconds from 1970-01-01 to 2001-01-01, both at midnight UTC.
    EXPECT_EQ(Date(0).unixSeconds(), 978307200.0);
    EXPECT_EQ(Date::fromUnixSeconds(0).secondsSinceReferenceDate(), -978307200.0);
    EXPECT_EQ(Date(0).toIso8601(), QStringLiteral("2001-01-01T00:00:00Z"));
    EXPECT_TRUE(Date::distantPast().toDateTime().isValid());
    EXPECT_LT(Date::distantPast(), Date(0));
}

TEST(Date, ParsesIso8601WithAndWithoutFractionsAndZones)
{
    struct Case { const char* text; double expected; };
    // The last row is one o'clock at an offset of +01:00, which is midnight UTC and so 0.
    const Case cases[] = {
        {"2001-01-01T00:00:00Z", 0},
        {"2001-01-01T00:00:01.500Z", 1.5},
        {"2001-01-01T01:00:00+01:00", 0},
    };
    for (const auto& c : cases) {
        const auto parsed = Date::fromIso8601(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_DOUBLE_EQ(parsed->secondsSinceReferenceDate(), c.expected) << c.text;
    }
    EXPECT_FALSE(Date::fromIso8601(QStringLiteral("yesterday")));
}

TEST(Date, RoundTripsThroughDateTime)
{
    // A quarter second is 250 whole milliseconds, so QDateTime's millisecond resolution loses
    // nothing.
    const Date d(734567890.25);
    EXPECT_DOUBLE_EQ(Date::fromDateTime(d.toDateTime()).secondsSinceReferenceDate(), 734567890.25);
    EXPECT_DOUBLE_EQ(d.addingSeconds(10).secondsSince(d), 10);
}
