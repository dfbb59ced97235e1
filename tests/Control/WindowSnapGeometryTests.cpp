/*
 * Checks the arithmetic that splits a screen area into snap zones, in coordinates whose y grows
 * upwards and with fractional results. Further tests cover areas that don't divide evenly, the
 * conversion to coordinates counted from the top, and areas given with a negative width. The last
 * one fixes the zones' stored names, titles and symbols.
 */
#include "QuorvelKit/Control/WindowSnapGeometry.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(WindowSnapGeometry, EveryZoneOfAnAreaAboveTheDock)
{
    // The area spans y from 25 to 900. Half its height is 437.5, so the upper pieces start at 25 +
    // 437.5 = 462.5 and the lower ones at 25.
    const QRectF area(0, 25, 1440, 875);
    const struct {
        SnapZone zone;
        QRectF frame;
    } rows[] = {
        {SnapZone::leftHalf, {0, 25, 720, 875}},
        {SnapZone::rightHalf, {720, 25, 720, 875}},
        {SnapZone::topHalf, {0, 462.5, 1440, 437.5}},
        {SnapZone::bottomHalf, {0, 25, 1440, 437.5}},
        {SnapZone::topLeftQuarter, {0, 462.5, 720, 437.5}},
        {SnapZone::topRightQuarter, {720, 462.5, 720, 437.5}},
        {SnapZone::bottomLeftQuarter, {0, 25, 720, 437.5}},
        {SnapZone::bottomRightQuarter, {720, 25, 720, 437.5}},
        {SnapZone::leftThird, {0, 25, 480, 875}},
        {SnapZone::centerThird, {480, 25, 480, 875}},
        {SnapZone::rightThird, {960, 25, 480, 875}},
        {SnapZone::maximize, area},
    };
    // A zone added to the enumeration without a row here fails the test.
    ASSERT_EQ(std::size(rows), allCases<SnapZone>().size());
    for (const auto& row : rows)
        EXPECT_EQ(WindowSnapGeometry::frame(row.zone, area), row.frame) << id(row.zone).toStdString();
}

TEST(WindowSnapGeometry, RemainderPiecesEndAtTheFarEdge)
{
    const QRectF area(0, 0, 1000, 701);
    const QRectF right = WindowSnapGeometry::frame(SnapZone::rightThird, area);
    EXPECT_DOUBLE_EQ(WindowSnapGeometry::frame(SnapZone::centerThird, area).x(), 1000.0 / 3);
    EXPECT_DOUBLE_EQ(right.x(), 2 * (1000.0 / 3));
    // The last third takes what is left after two thirds instead of another 1000 / 3. Rounding
    // then can't leave a gap or an overlap at the far edge.
    EXPECT_DOUBLE_EQ(right.width(), 1000 - 2 * (1000.0 / 3));
    EXPECT_DOUBLE_EQ(right.x() + right.width(), 1000);
    const QRectF top = WindowSnapGeometry::frame(SnapZone::topHalf, area);
    EXPECT_DOUBLE_EQ(top.y() + top.height(), 701);
}

TEST(WindowSnapGeometry, FlippingMirrorsAboutThePrimaryScreenBothWays)
{
    const QRectF frame(720, 462.5, 720, 437.5);
    // The new y is the screen height less the frame's upper edge: 900 - (462.5 + 437.5) = 0.
    // Applying it again gives 900 - (0 + 437.5) = 462.5, so one function serves both directions.
    const QRectF flipped = WindowSnapGeometry::flipped(frame, 900);
    EXPECT_EQ(flipped, QRectF(720, 0, 720, 437.5));
    EXPECT_EQ(WindowSnapGeometry::flipped(flipped, 900), frame);
}

TEST(WindowSnapGeometry, NegativeWidthIsNormalisedExceptForMaximize)
{
    // Starting at 1000 and running 1000 to the left, this covers x from 0 to 1000. The halves and
    // thirds are taken from that normalised span, while maximize hands the area back as it came.
    const QRectF area(1000, 0, -1000, 800);
    EXPECT_EQ(WindowSnapGeometry::frame(SnapZone::leftHalf, area), QRectF(0, 0, 500, 800));
    EXPECT_EQ(WindowSnapGeometry::frame(SnapZone::rightThird, area).right(), 1000);
    EXPECT_EQ(WindowSnapGeometry::frame(SnapZone::maximize, area), area);
}

TEST(SnapZone, RawValuesTitlesAndSymbols)
{
    EXPECT_EQ(fromRaw<SnapZone>(u"topRightQuarter"), SnapZone::topRightQuarter);
    // Raw values are matched with their case; an unknown one gives nullopt and no default zone.
    EXPECT_EQ(fromRaw<SnapZone>(u"TopRightQuarter"), std::nullopt);
    EXPECT_EQ(title(SnapZone::topLeftQuarter), QStringLiteral("Top-Left Quarter"));
    EXPECT_EQ(systemImage(SnapZone::centerThird), QStringLiteral("rectangle.split.3x1"));
    EXPECT_EQ(systemImage(SnapZone::maximize), QStringLiteral("rectangle.expand.vertical"));
}

} // namespace
} // namespace quorvel
