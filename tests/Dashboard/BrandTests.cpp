// The brand colours, the backdrop and the animated logo mark.
#include "Quorvel/Parts/MotionPreference.h"
#include "Quorvel/Parts/QuorvelBrand.h"
#include "Quorvel/Parts/QuorvelMark.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QApplication>
#include <QWidget>

using namespace quorvel;
using namespace quorvel::test;

// Besides the values, this pins down how the colours are held: each is one lasting object returned
// by reference. It also checks that the backdrop's glows keep their size and their distance from
// the middle whatever the size of the view.
TEST(QuorvelBrand, FixedOpaqueColoursAndGlowsThatDoNotScale)
{
    EXPECT_EQ(QuorvelBrand::accent(), QColor::fromRgbF(0.078f, 0.722f, 0.651f));
    // Equal addresses show that repeated calls return the same object and not a fresh copy.
    EXPECT_EQ(&QuorvelBrand::accent(), &QuorvelBrand::accent());
    EXPECT_EQ(QuorvelBrand::backdropBottom(), QuorvelBrand::onAccent());
    // The two colours are equal in value but remain separate objects, so neither is an alias of
    // the other.
    EXPECT_NE(&QuorvelBrand::backdropBottom(), &QuorvelBrand::onAccent());
    for (const QColor* c : {&QuorvelBrand::accentLight(), &QuorvelBrand::accent(), &QuorvelBrand::backdropTop(),
                            &QuorvelBrand::backdropBottom(), &QuorvelBrand::onAccent()})
        EXPECT_EQ(c->alpha(), 255);
    // Only the centre moves with the size. At 400 by 300 the first glow sits at (200 - 170, 150 -
    // 260) = (30, -110), so its centre lies above the top edge, and the second at (390, 450),
    // below the bottom.
    for (QSizeF size : {QSizeF(400, 300), QSizeF(1200, 900)}) {
        const auto glows = QuorvelBrand::Backdrop::glows(size);
        ASSERT_EQ(glows.size(), 2);
        EXPECT_EQ(glows[0].diameter, 420);
        EXPECT_EQ(glows[0].center, QPointF(size.width() / 2 - 170, size.height() / 2 - 260));
        EXPECT_EQ(glows[1].diameter, 380);
        EXPECT_EQ(glows[1].center, QPointF(size.width() / 2 + 190, size.height() / 2 + 300));
    }
}

// The shape is laid out on a grid of 1024 units fitted to the shorter side, here 104, and starts
// at the rectangle's top left corner without being centred along the longer side. The first point
// is therefore about (10 + 15.23, 20 + 60.94).
TEST(PulseMShape, GridPointsScaleWithTheShorterSide)
{
    const QList<QPointF> pts = PulseMShape::points(QRectF(10, 20, 104, 300));
    const double u = 104.0 / 1024;
    ASSERT_EQ(pts.size(), 7);
    EXPECT_EQ(pts.front(), QPointF(10 + 150 * u, 20 + 600 * u));
    EXPECT_EQ(pts[3], QPointF(10 + 512 * u, 20 + 712 * u));
    // In a square of 1024 one grid unit is one point, so the path can be checked against plain
    // grid numbers, such as its end at (842, 600).
    const QPainterPath half = PulseMShape::trimmed(QRectF(0, 0, 1024, 1024), 0.5);
    const QPainterPath whole = PulseMShape::path(QRectF(0, 0, 1024, 1024));
    EXPECT_NEAR(half.length(), whole.length() / 2, 0.5);
    EXPECT_EQ(whole.currentPosition(), QPointF(842, 600));
    EXPECT_DOUBLE_EQ(PulseMShape::trimmed(QRectF(0, 0, 1024, 1024), 0).length(), 0);
}

// Two separate reasons keep the mark still: motion is reduced although animation was asked for, or
// animation was not asked for although motion is allowed. Either way no animation runs.
TEST(QuorvelMark, StillAndCompleteWithoutMotion)
{
    MotionPreference reduced(true);
    QuorvelMark mark(true, true, reduced);
    mark.resize(104, 104);
    mark.show();
    EXPECT_FALSE(mark.isAnimating());
    EXPECT_FALSE(mark.hasRunningAnimation());
    const QuorvelMark::Geometry g = mark.geometry();
    // With no animation to bring them there, the line, halo and dot must already be at their final
    // values, or the mark would show up unfinished.
    EXPECT_DOUBLE_EQ(g.trim, 1);
    EXPECT_DOUBLE_EQ(g.haloScale, 1);
    EXPECT_DOUBLE_EQ(g.haloOpacity, 1);
    EXPECT_DOUBLE_EQ(g.dotScale, 1);
    // The stroke is 74 grid units wide, which at 104 points is about 7.5.
    EXPECT_DOUBLE_EQ(g.lineWidth, 74.0 * 104 / 1024);

    MotionPreference allowed(false);
    QuorvelMark still(false, false, allowed);
    still.resize(300, 104);  // wider than tall: as large as the shorter side, centred
    still.show();
    EXPECT_FALSE(still.hasRunningAnimation());
    // The square's side is the height, 104, and the 196 points left over are split evenly, so it
    // starts at x 98.
    EXPECT_EQ(still.geometry().square, QRectF(98, 0, 104, 104));
}

// The order is tracing, then breathing, and the tracing happens a single time. Hiding the mark,
// putting its window behind another or reducing motion each stop the animation, and showing or
// activating it again resumes the breathing without a new trace.
TEST(QuorvelMark, DrawsItselfOnceThenBreathesOnlyWhileShownAndAllowed)
{
    MotionPreference motion(false);
    QuorvelMark mark(true, true, motion);
    mark.resize(104, 104);
    // Nothing is drawn before the first show: the trace starts when the mark appears and not when
    // it is constructed.
    EXPECT_DOUBLE_EQ(mark.drawn(), 0);
    mark.show();
    EXPECT_TRUE(mark.hasRunningAnimation());
    // While the line traces itself the dot and halo stay invisible.
    EXPECT_TRUE(waitUntil([&] { return mark.drawn() > 0.1 && mark.drawn() < 0.9; }));
    EXPECT_DOUBLE_EQ(mark.geometry().dotOpacity, 0);
    EXPECT_DOUBLE_EQ(mark.geometry().haloOpacity, 0);
    EXPECT_TRUE(waitUntil([&] { return mark.isBreathing(); }, 60000));
    EXPECT_DOUBLE_EQ(mark.drawn(), 1);
    EXPECT_TRUE(waitUntil([&] { return mark.geometry().haloScale > 1.2; }, 60000));

    mark.hide();
    EXPECT_FALSE(mark.hasRunningAnimation());  // nothing runs while hidden
    mark.show();
    EXPECT_TRUE(mark.hasRunningAnimation());
    EXPECT_DOUBLE_EQ(mark.drawn(), 1);  // not drawn again

    // In a window that goes behind another the breathing stops until it is
    // in front again. (The offscreen platform activates nothing by itself:
    // the application is told.)
    QWidget window;
    // The window is the mark's parent and deletes it.
    auto* inside = new QuorvelMark(true, true, motion, &window);
    inside->resize(104, 104);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitUntil([&] { return inside->isBreathing() && inside->hasRunningAnimation(); }, 60000));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // This has to hold first. If the window were still active, the next check would say nothing
    // about losing the front.
    ASSERT_FALSE(window.isActiveWindow());
    EXPECT_FALSE(inside->hasRunningAnimation());
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(inside->hasRunningAnimation());
    other.hide();
    window.hide();

    // The first mark is still shown, so this reaches a breathing mark while it runs. The halo must
    // return to its resting scale and opacity and not freeze in the middle of a breath.
    motion.setReduceMotion(true);
    EXPECT_FALSE(mark.hasRunningAnimation());
    EXPECT_DOUBLE_EQ(mark.geometry().haloScale, 1);
    EXPECT_DOUBLE_EQ(mark.geometry().haloOpacity, 1);
}

TEST(BrandContactSheet, MarkAndBackdrop)
{
    ContactSheet sheet;
    MotionPreference reduced(true);
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        for (bool tile : {true, false}) {
            ViewShot shot(new QuorvelMark(tile, true, reduced), {104, 104}, scheme);
            // The point tested below is the grid position (874, 600) scaled to 104 points, which
            // is pixel (88, 60) after truncation. Motion is reduced, so the dot is there in the
            // very first picture.
            const QImage img = shot.grab();
            // The dot, near the line's right end.
            EXPECT_TRUE(drewAt(img, QPoint(int(874 * 104 / 1024.0), int(600 * 104 / 1024.0)), shot.canvas()));
            sheet.add(QStringLiteral("mark %1 %2").arg(tile ? "tile" : "bare", scheme == ColorScheme::dark ? "dark" : "light"), shot);
        }
    }
    sheet.newRow();
    // The frame is wider than tall, so the picture shows the mark centred at the height of the
    // frame.
    ViewShot wide(new QuorvelMark(true, false, reduced), {260, 120}, ColorScheme::dark);
    sheet.add(QStringLiteral("mark in a wide frame"), wide);
    ViewShot backdrop(new QuorvelBrand::Backdrop, {520, 680}, ColorScheme::dark);
    sheet.add(QStringLiteral("backdrop 520x680"), backdrop);
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("brand-contact-sheet.png"))));
}
