/*
 * Covers three pieces around the tray icon: where the popover goes, how its window behaves and
 * what the icon looks like. The placement is plain geometry, compared with worked rectangles. The
 * popover is a real window that is shown, activated and hidden while spies count what it reports.
 * The icon is rendered to images and judged by its pixels, then compared with what the finished
 * QIcon returns.
 */
#include "Quorvel/Shell/PopoverPlacement.h"
#include "Quorvel/Shell/PopoverWindow.h"
#include "Quorvel/Shell/TrayIconPainter.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(PopoverPlacement, HangsUnderATopPanelSitsOnABottomOneAndStaysOnScreen)
{
    const QSize size(520, 680);
    const QRect screen(0, 28, 1280, 772); // a 28-point top panel taken out
    struct Case {
        const char* name;
        QRect anchor;
        QRect expected;
    };
    // The popover is centred on the anchor, four points away from it, and pushed back inside the
    // screen. Mid screen that is 600 + 12 - 260 = 352 across and 2 + 24 + 4 = 30 down. At the
    // right edge centring would give 1008, so it is held at 1280 - 520 = 760. Above the bottom
    // panel it ends at 790 - 4 = 786 and so starts at 106.
    const Case cases[] = {
        {"icon in a top panel, mid screen", QRect(600, 2, 24, 24), QRect(352, 30, 520, 680)},
        {"icon at the right edge", QRect(1256, 2, 24, 24), QRect(760, 30, 520, 680)},
        {"icon at the left edge", QRect(0, 2, 24, 24), QRect(0, 30, 520, 680)},
        {"pointer in a bottom panel", QRect(900, 790, 1, 1), QRect(640, 106, 520, 680)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopoverPlacement::place(size, c.anchor, screen), c.expected) << c.name;
    EXPECT_EQ(PopoverPlacement::place(size, QRect(10, 10, 1, 1), QRect(0, 0, 400, 300)).topLeft(), QPoint(0, 0))
        << "larger than the screen: pinned to its top left";
    // A known icon rectangle wins over the pointer; without one, the pointer becomes an anchor of
    // one by one.
    EXPECT_EQ(PopoverPlacement::anchorFor(QRect(5, 6, 22, 22), QPoint(1, 1)), QRect(5, 6, 22, 22));
    EXPECT_EQ(PopoverPlacement::anchorFor(QRect(), QPoint(40, 3)), QRect(40, 3, 1, 1));
}

TEST(PopoverWindow, FramelessFixedToolWindowThatReportsOnlyTheUserGoingElsewhere)
{
    PopoverWindow popover;
    QWidget* window = popover.window();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Equal minimum and maximum sizes leave the window no other size.
    EXPECT_EQ(window->minimumSize(), PopoverWindow::size);
    EXPECT_EQ(window->maximumSize(), PopoverWindow::size);

    QSignalSpy deactivated(&popover, &PopoverHost::deactivated);
    QSignalSpy escape(&popover, &PopoverHost::dismissRequested);
    popover.showAt(QRect(100, 0, 24, 24));
    // The window has to be active first, or there would be no activation to lose and the count of
    // 0 below would say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(popover.isShown());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(escape.count(), 1);
    popover.hidePopover();
    EXPECT_FALSE(popover.isShown());
    EXPECT_EQ(deactivated.count(), 0) << "hiding it is not the user going elsewhere";

    PopoverWindow second;
    QSignalSpy secondDeactivated(&second, &PopoverHost::deactivated);
    second.showAt(QRect(100, 0, 24, 24));
    ASSERT_TRUE(QTest::qWaitForWindowActive(second.window()));
    // Another window of the same program taking the activation counts as going elsewhere too.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_GE(secondDeactivated.count(), 1);
    EXPECT_TRUE(second.isShown()) << "closing is the controller's decision";

}

TEST(TrayIconPainter, DrawsLightInkWithADarkHaloAtEverySize)
{
    for (int pixels : TrayIconPainter::sizes) {
        // No value draws the symbol alone; "100" is the longest percentage.
        for (const std::optional<QString>& value : {std::optional<QString>(), std::optional<QString>(QStringLiteral("100"))}) {
            const QImage image = TrayIconPainter::render(pixels, value);
            ASSERT_EQ(image.size(), QSize(pixels, pixels));
            int light = 0;
            int dark = 0;
            for (int y = 0; y < pixels; ++y) {
                for (int x = 0; x < pixels; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Pixels that are largely transparent are left out, and those of middle
                    // lightness count for neither side, so soft edges decide nothing.
                    if (c.alpha() < 160)
                        continue;
                    if (c.lightness() > 200)
                        ++light;
                    else if (c.lightness() < 60)
                        ++dark;
                }
            }
            // The limit grows with the icon: at 22 pixels, more than 11 light and more than 11
            // dark ones are needed.
            EXPECT_GT(light, pixels / 2) << pixels << (value ? " with a value" : " symbol");
            EXPECT_GT(dark, pixels / 2) << pixels << (value ? " with a value" : " symbol");
        }
    }
    // Two values of the same length must differ in the picture, which shows that the digits
    // themselves are drawn.
    EXPECT_NE(TrayIconPainter::render(22, QStringLiteral("42")), TrayIconPainter::render(22, QStringLiteral("43")));

    // The icon offers every size and draws each as render() does, also one
    // between them.
    // Pictures of earlier values are kept: a value coming back, another one
    // and the symbol alone each still get their own.
    for (const std::optional<QString>& value : {std::optional(QStringLiteral("42")), std::optional(QStringLiteral("43")),
                                               std::optional(QStringLiteral("42")), std::optional<QString>()}) {
        const QIcon icon = TrayIconPainter::icon(value);
        EXPECT_EQ(icon.availableSizes().size(), qsizetype(TrayIconPainter::sizes.size()));
        // A ratio of 1.0 makes the size asked for the size in pixels. The format is converted
        // because QImage treats pictures of different formats as different.
        for (int pixels : {16, 20, 24, 48})
            EXPECT_EQ(icon.pixmap(QSize(pixels, pixels), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      TrayIconPainter::render(pixels, value))
                << pixels << " " << value.value_or(QStringLiteral("symbol")).toStdString();
    }
}

} // namespace
} // namespace quorvel
