#include "QuorvelKit/Control/WindowSnapRules.h"
#include "QuorvelKit/Platform/Linux/X11/EwmhGeometry.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

std::string describe(std::optional<SnapZone> zone)
{
    return zone ? id(*zone).toStdString() : "none";
}

TEST(WindowSnapRules, ZonesOfAWorkAreaBelowAPanel)
{
    // 1280 × 800 with a 28-pixel panel at the top: the work area starts at 28.
    const QRectF area(0, 28, 1280, 772);
    const struct {
        QPointF point;
        std::optional<SnapZone> zone;
    } rows[] = {
        // Corners come before edges.
        {{10, 38}, SnapZone::topLeftQuarter},
        {{1270, 38}, SnapZone::topRightQuarter},
        {{10, 790}, SnapZone::bottomLeftQuarter},
        {{1270, 790}, SnapZone::bottomRightQuarter},
        // The top maximizes, the bottom takes its half.
        {{640, 38}, SnapZone::maximize},
        {{640, 790}, SnapZone::bottomHalf},
        // Bands include their inner edge: 24 inside counts, 25 does not.
        {{24, 400}, SnapZone::leftHalf},
        {{25, 400}, std::nullopt},
        {{1256, 400}, SnapZone::rightHalf},
        {{1255, 400}, std::nullopt},
        {{640, 52}, SnapZone::maximize},
        {{640, 53}, std::nullopt},
        {{640, 776}, SnapZone::bottomHalf},
        {{640, 775}, std::nullopt},
        // No outer limit: over the panel still counts as the top, beyond the edge as the edge.
        {{640, 5}, SnapZone::maximize},
        {{-5, 400}, SnapZone::leftHalf},
        {{640, 400}, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WindowSnapRules::zoneAt(row.point, area), row.zone)
            << row.point.x() << "," << row.point.y() << " gave " << describe(WindowSnapRules::zoneAt(row.point, area));
}

TEST(WindowSnapRules, FramesInWholePixelsShareTheirEdges)
{
    // An odd width and height: the right and bottom pieces take the odd pixel.
    const QRect area(0, 28, 1279, 772);
    const struct {
        SnapZone zone;
        QRect frame;
    } rows[] = {
        {SnapZone::leftHalf, {0, 28, 640, 772}},         {SnapZone::rightHalf, {640, 28, 639, 772}},
        {SnapZone::topHalf, {0, 28, 1279, 386}},         {SnapZone::bottomHalf, {0, 414, 1279, 386}},
        {SnapZone::topLeftQuarter, {0, 28, 640, 386}},   {SnapZone::topRightQuarter, {640, 28, 639, 386}},
        {SnapZone::bottomLeftQuarter, {0, 414, 640, 386}}, {SnapZone::bottomRightQuarter, {640, 414, 639, 386}},
        {SnapZone::leftThird, {0, 28, 426, 772}},        {SnapZone::centerThird, {426, 28, 427, 772}},
        {SnapZone::rightThird, {853, 28, 426, 772}},     {SnapZone::maximize, area},
    };
    ASSERT_EQ(std::size(rows), allCases<SnapZone>().size());
    for (const auto& row : rows)
        EXPECT_EQ(WindowSnapRules::frame(row.zone, area), row.frame) << id(row.zone).toStdString();
    // A second monitor's area is split where it lies.
    EXPECT_EQ(WindowSnapRules::frame(SnapZone::rightHalf, QRect(1280, 0, 1920, 1080)), QRect(2240, 0, 960, 1080));
}

TEST(WindowSnapRules, MonitorsOfPointsAndWindowsInListOrder)
{
    const QList<QRect> monitors{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
    EXPECT_EQ(WindowSnapRules::monitorAt({1279, 5}, monitors), 0);
    EXPECT_EQ(WindowSnapRules::monitorAt({1280, 5}, monitors), 1);
    EXPECT_EQ(WindowSnapRules::monitorAt({100, 900}, monitors), std::nullopt); // below the smaller monitor
    // A window across both belongs to the earlier one, whatever holds most of it.
    EXPECT_EQ(WindowSnapRules::monitorOf({1200, 100, 900, 300}, monitors), 0);
    EXPECT_EQ(WindowSnapRules::monitorOf({1300, 900, 100, 100}, monitors), 1);
    EXPECT_EQ(WindowSnapRules::monitorOf({5000, 100, 100, 100}, monitors), std::nullopt);
}

TEST(SnapEvaluationThrottle, OneEvaluationPerThirtiethOfASecondAndTheLastOneDue)
{
    SnapEvaluationThrottle throttle;
    const double t0 = 100.0;
    EXPECT_TRUE(throttle.admit(t0));
    EXPECT_EQ(throttle.pendingDue(), std::nullopt);
    // 10 ms later: dropped, with an evaluation due at the end of the interval.
    EXPECT_FALSE(throttle.admit(t0 + 0.010));
    ASSERT_TRUE(throttle.pendingDue());
    EXPECT_DOUBLE_EQ(*throttle.pendingDue(), t0 + SnapEvaluationThrottle::intervalSeconds);
    EXPECT_FALSE(throttle.admit(t0 + 0.030));
    EXPECT_TRUE(throttle.admit(t0 + 0.034));
    EXPECT_EQ(throttle.pendingDue(), std::nullopt);
    // The interval is measured from the last evaluation, not the last event.
    EXPECT_FALSE(throttle.admit(t0 + 0.067));
    EXPECT_TRUE(throttle.admit(t0 + 0.068));
    EXPECT_FALSE(throttle.admit(t0 + 0.070));
    throttle.reset();
    EXPECT_EQ(throttle.pendingDue(), std::nullopt);
}

TEST(EwmhGeometry, FramesGrowByTheManagersDecorationsAndShrinkByAToolkitsShadow)
{
    using ewmh::FrameExtents;
    const QRect client(100, 100, 400, 300);
    const struct {
        FrameExtents manager;
        FrameExtents toolkit;
        QRect frame;
    } rows[] = {
        {{}, {}, client},
        {{1, 1, 20, 5}, {}, {99, 80, 402, 325}},       // openbox: a title bar and thin borders
        {{}, {10, 10, 8, 12}, {110, 108, 380, 280}},   // a drawn shadow around a client-side title bar
        {{2, 2, 24, 2}, {10, 10, 10, 10}, {108, 86, 384, 306}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ewmh::visibleFrame(client, row.manager, row.toolkit), row.frame);
        EXPECT_EQ(ewmh::clientFor(row.frame, row.manager, row.toolkit), client);
    }
    EXPECT_EQ(FrameExtents::fromValues({1, 2, 3}), (FrameExtents{1, 2, 3, 0}));
    EXPECT_EQ(FrameExtents::fromValues({0xFFFFFFFF, 4, 20, 4}), (FrameExtents{0, 4, 20, 4}));
}

TEST(EwmhGeometry, WorkAreasPerMonitorFromThePanelsStrips)
{
    using ewmh::Strut;
    // Two monitors side by side: A 1920 × 1080, B 1280 × 1024 to its right.
    const QSize desktop(3200, 1080);
    const QRect a(0, 0, 1920, 1080);
    const QRect b(1920, 0, 1280, 1024);
    const auto partial = [&](QList<std::uint32_t> values) { return Strut::fromValues(values, desktop); };
    const struct {
        const char* what;
        QList<Strut> struts;
        QRect workA;
        QRect workB;
    } rows[] = {
        {"no panels", {}, a, b},
        {"a top panel on A", {partial({0, 0, 28, 0, 0, 0, 0, 0, 0, 1919, 0, 0})}, {0, 28, 1920, 1052}, b},
        // B ends at 1024: its 40-pixel bottom panel is 96 from the desktop's bottom.
        {"a bottom panel on B", {partial({0, 0, 0, 96, 0, 0, 0, 0, 0, 0, 1920, 3199})}, a, {1920, 0, 1280, 984}},
        // A dock along B's left edge is measured from the desktop's left, across A.
        {"a dock on B's inner edge", {partial({1968, 0, 0, 0, 0, 1023, 0, 0, 0, 0, 0, 0})}, a, {1968, 0, 1232, 1024}},
        // The older four-value strut covers the whole edge.
        {"a right panel, old style", {partial({0, 30, 0, 0})}, a, {1920, 0, 1250, 1024}},
        {"both at once",
         {partial({0, 0, 28, 0, 0, 0, 0, 0, 0, 1919, 0, 0}), partial({0, 0, 0, 96, 0, 0, 0, 0, 0, 0, 1920, 3199})},
         {0, 28, 1920, 1052},
         {1920, 0, 1280, 984}},
        // A broken panel that would leave nothing leaves the monitor whole.
        {"a strip over everything", {partial({0, 0, 1080, 0, 0, 0, 0, 0, 0, 3199, 0, 0})}, a, b},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ewmh::workArea(a, desktop, row.struts), row.workA) << row.what;
        EXPECT_EQ(ewmh::workArea(b, desktop, row.struts), row.workB) << row.what;
    }
}

} // namespace
} // namespace quorvel
