// The heads-up card: where it goes, its width, one card at a time, a click,
// and a picture of it in the build folder.
#include "QuorvelWidgets/Views/ScreenshotHUD.h"
#include "QuorvelWidgets/Views/ScreenshotHUDPlacement.h"

#include "QuorvelKit/Platform/CaptureTool.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Three levels are tested: the placement arithmetic on made-up screens, a ScreenshotHUDCard built
// directly, and a ScreenshotHUD that shows, replaces and dismisses cards. The HUD gets its pointer
// from a function passed in, so the real mouse plays no part. The tests ask two things:
// hud.visibleCard() for the card the HUD currently holds, and visibleCards() for what is still on
// the desktop. The two can differ for a while after a dismissal, which is why the second is often
// polled.
TEST(ScreenshotHUD, PlacementIsBottomCentreOfTheScreenUnderThePointer)
{
    using Screen = ScreenshotHUDPlacement::Screen;
    // Each screen is its whole geometry followed by the area left free by bars and docks. The
    // expected origins below come from the free area.
    const QList<Screen> two{
        {QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1000)},   // a top bar and a bottom dock
        {QRect(1920, 0, 1280, 800), QRect(1920, 0, 1280, 800)}, // a second display, nothing on it
    };
    // With a 300 by 60 card, the first display gives x = (1920 - 300) / 2 = 810 and y = 32 + 1000
    // - 48 - 60 = 924. The second gives x = 1920 + (1280 - 300) / 2 = 2410.
    const QSize card(300, 60);
    const struct {
        const char* name;
        QList<Screen> screens;
        // Index of the screen used when the pointer lies on none of them.
        int primary;
        QPoint pointer;
        std::optional<QPoint> origin;
    } rows[] = {
        {"first display", two, 0, {100, 100}, QPoint(810, 32 + 1000 - 48 - 60)},
        {"second display", two, 0, {2500, 700}, QPoint(1920 + 490, 800 - 48 - 60)},
        {"pointer off every screen", two, 1, {-50, -50}, QPoint(1920 + 490, 692)},
        {"no screen", {}, 0, {0, 0}, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ScreenshotHUDPlacement::origin(row.screens, row.primary, row.pointer, card), row.origin) << row.name;
}

HeadsUpCard card(const QString& subtitle, std::function<void()> onTap = {})
{
    // The 60 is the duration in seconds, long enough that the timer does not remove a card in the
    // middle of a test.
    return {QStringLiteral("Screenshot Saved"), subtitle, QStringLiteral("camera.viewfinder"), QColor(0, 122, 255), 60,
            std::move(onTap)};
}

QList<QWidget*> visibleCards()
{
    // Searches the application's own widget list by object name, so a card the HUD has let go of
    // is still found while it is on screen.
    QList<QWidget*> cards;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("screenshotHUD") && widget->isVisible())
            cards.append(widget);
    return cards;
}

TEST(ScreenshotHUD, OneCardAtATimeUnderThePointer)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QPoint pointer = screen->geometry().center();
    ScreenshotHUD hud([pointer] { return pointer; });
    hud.dismiss(true); // nothing shown: nothing happens
    EXPECT_EQ(hud.visibleCard(), nullptr);

    hud.show(card(QStringLiteral("Saved to Downloads")));
    ScreenshotHUDCard* first = hud.visibleCard();
    ASSERT_TRUE(first);
    // The capture exclusion is a property of the native window, so that window must exist before
    // it can be read.
    ASSERT_TRUE(first->windowHandle());
    EXPECT_TRUE(first->windowHandle()->property(excludedFromCaptureProperty).toBool());
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    const QRect area = screen->availableGeometry();
    // QRect::bottom() is top + height - 1, so each side adds 1 to compare true edges.
    EXPECT_EQ(first->geometry().bottom() + 1, area.bottom() + 1 - ScreenshotHUDPlacement::bottomMargin);
    // Integer centring can be off by one pixel when the widths differ in parity.
    EXPECT_NEAR(first->geometry().center().x(), area.center().x(), 1);
    EXPECT_EQ(first->width(), ScreenshotHUDCard::minimumWidth); // a short text still gives the narrowest card

    // A second card replaces the first at once.
    const QString longName = QStringLiteral("Quorvel Screenshot 2025-03-07 at 14.05.09 with a very long folder name.png");
    hud.show(card(longName));
    ScreenshotHUDCard* second = hud.visibleCard();
    ASSERT_TRUE(second);
    // Only the address of the first card is compared; the pointer is not followed once the card
    // has been replaced.
    EXPECT_NE(second, first);
    // Checked without waiting: the replaced card must already be hidden when show() returns.
    EXPECT_EQ(visibleCards(), QList<QWidget*>{second});
    EXPECT_EQ(second->width(), ScreenshotHUDCard::maximumWidth);
    // The long name is shortened with an ellipsis, and the next check shows that the file
    // extension survives it.
    EXPECT_TRUE(second->shownSubtitle().contains(QChar(0x2026)));
    EXPECT_TRUE(second->shownSubtitle().endsWith(QStringLiteral(".png")));

    second->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/capture-hud-card.png"));

    // The HUD forgets the card immediately, but the widget itself may take a moment to leave the
    // screen, hence the wait.
    hud.dismiss(false);
    EXPECT_EQ(hud.visibleCard(), nullptr);
    EXPECT_TRUE(test::waitUntil([] { return visibleCards().isEmpty(); }));
}

TEST(ScreenshotHUD, CopiedTextCardShowsItsSymbolAndAOneLinePreviewUnderTheTitle)
{
    // Text read off the screen comes in lines; the card shows it on one.
    const HeadsUpCard copied{QStringLiteral("Text Copied"), QStringLiteral("Invoice 2231\n\tTotal: 41.20\nDue 3 May"),
                             QStringLiteral("text.viewfinder"), QColor(0, 122, 255), 60, {}};
    ScreenshotHUDCard card(copied, {});
    // No HUD lays out this card, so the test gives it its preferred size.
    card.resize(card.sizeHint());
    // A run of white space becomes one space: the line break and tab before "Total" leave a single
    // gap.
    EXPECT_EQ(card.shownSubtitle(), QStringLiteral("Invoice 2231 Total: 41.20 Due 3 May"));
    const QFontMetrics title(QuorvelFont::system(13, QFont::DemiBold));
    const QFontMetrics subtitle(QuorvelFont::system(11, QFont::Normal));
    EXPECT_GE(card.height(), title.height() + subtitle.height()) << "both lines fit";

    // The title's band looks the same whatever the preview: nothing of the
    // preview reaches it.
    ScreenshotHUDCard oneLine(HeadsUpCard{copied.title, QStringLiteral("Invoice"), copied.systemImage, copied.tint, 60, {}}, {});
    // Equal sizes make the two pictures comparable pixel by pixel.
    oneLine.resize(card.size());
    const QImage shown = card.grab().toImage();
    const QImage plain = oneLine.grab().toImage();
    // Stops two pixels above the middle: a card 60 high compares rows 0 to 27.
    const int titleBottom = card.height() / 2 - 2;
    EXPECT_EQ(shown.copy(0, 0, shown.width(), titleBottom), plain.copy(0, 0, plain.width(), titleBottom));

    // The symbol is drawn: the tint shows in its box.
    int tinted = 0;
    // Scans a 22 by 22 box that starts at x = 16 and is centred vertically. A pixel counts when
    // its blue is above 215 and its red below 80, which leaves out white and grey.
    for (int y = card.height() / 2 - 11; y < card.height() / 2 + 11; ++y)
        for (int x = 16; x < 16 + 22; ++x)
            if (qAbs(shown.pixelColor(x, y).blue() - 255) < 40 && shown.pixelColor(x, y).red() < 80)
                ++tinted;
    EXPECT_GT(tinted, 20);
    QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    dir.mkpath(QStringLiteral("."));
    shown.save(dir.absoluteFilePath(QStringLiteral("text-copied-card.png")));
}

TEST(ScreenshotHUD, ACardSayingNothingShowedTheScreenshotNamesItsFolderWhole)
{
    const QString where = QStringLiteral("No file manager answered. It is in ~/Pictures/Screenshots");
    ScreenshotHUDCard failed({QStringLiteral("Could Not Show the Screenshot"), where,
                              QStringLiteral("exclamationmark.triangle.fill"), QColor(255, 149, 0), 6, {}},
                             {});
    failed.resize(failed.sizeHint());
    // Equality with the full text proves that nothing was shortened.
    EXPECT_EQ(failed.shownSubtitle(), where);
    test::saveScreenshot(&failed, QStringLiteral("screenshot-not-shown-card"));
}

TEST(ScreenshotHUD, AClickRunsTheActionThenDismisses)
{
    ScreenshotHUD hud([] { return QPoint(10, 10); });
    int taps = 0;
    bool shownWhileTapped = false;
    hud.show(card(QStringLiteral("Saved to Desktop"), [&] {
        ++taps;
        // Recorded inside the action, because after the click the card is gone either way.
        shownWhileTapped = hud.visibleCard() != nullptr;
    }));
    ScreenshotHUDCard* shown = hud.visibleCard();
    ASSERT_TRUE(shown);
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(shownWhileTapped); // the action runs first
    EXPECT_EQ(hud.visibleCard(), nullptr);
    EXPECT_TRUE(test::waitUntil([] { return visibleCards().isEmpty(); }));

    // Without an action a click only dismisses; so does the timer.
    hud.show(card(QStringLiteral("Saved")));
    QTest::mouseClick(hud.visibleCard(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(hud.visibleCard(), nullptr);
    HeadsUpCard brief = card(QStringLiteral("Brief"));
    brief.durationSeconds = 0.05;
    hud.show(brief);
    // Both conditions matter: the HUD must drop the card and the widget must leave the screen.
    EXPECT_TRUE(test::waitUntil([&] { return hud.visibleCard() == nullptr && visibleCards().isEmpty(); }));
}

} // namespace
} // namespace quorvel
