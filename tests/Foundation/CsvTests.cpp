/*
 * Checks how text and numbers become CSV cells and lines. Each case goes separately through
 * csvEscape, which quotes, and csvTextCell, which puts an apostrophe before text that could start
 * a formula. The line check then joins the two steps.
 */
#include "QuorvelKit/Foundation/Csv.h"

#include <gtest/gtest.h>

using namespace quorvel;

TEST(Csv, QuotesOnlyWhatNeedsQuotingAndNeutralisesFormulas)
{
    struct Case { QString in; QString escaped; QString textCell; };
    const Case cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("a, \"b\""), QStringLiteral("\"a, \"\"b\"\"\""), QStringLiteral("a, \"b\"")},
        {QStringLiteral("two\nlines"), QStringLiteral("\"two\nlines\""), QStringLiteral("two\nlines")},
        {QStringLiteral("cr\rhere"), QStringLiteral("\"cr\rhere\""), QStringLiteral("cr\rhere")},
        {QStringLiteral("=SUM(A1)"), QStringLiteral("=SUM(A1)"), QStringLiteral("'=SUM(A1)")},
        {QStringLiteral("-cmd|' /C calc'!A0"), QStringLiteral("-cmd|' /C calc'!A0"), QStringLiteral("'-cmd|' /C calc'!A0")},
        {QStringLiteral("@home"), QStringLiteral("@home"), QStringLiteral("'@home")},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvEscape(c.in), c.escaped) << c.in.toStdString();
        EXPECT_EQ(csvTextCell(c.in), c.textCell) << c.in.toStdString();
    }
    // csvLine quotes the field with the comma by itself, but the apostrophe before +1 comes from
    // the csvTextCell call made first.
    EXPECT_EQ(csvLine({QStringLiteral("a"), QStringLiteral("b,c"), csvTextCell(QStringLiteral("+1"))}),
              QStringLiteral("a,\"b,c\",'+1"));
    // Numbers keep a fixed count of decimals, and -3 gets no apostrophe, unlike text beginning
    // with a minus.
    EXPECT_EQ(csvNumber(87.26, 1), QStringLiteral("87.3"));
    EXPECT_EQ(csvNumber(0.5, 4), QStringLiteral("0.5000"));
    EXPECT_EQ(csvNumber(-3, 2), QStringLiteral("-3.00"));
}
