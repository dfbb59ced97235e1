// The heads-up card: where it goes, its width, one card at a time, a click,
// and a picture of it in the build folder.
#include "QuorvelWidgets/Views/ScreenshotHUD.h"
#include "QuorvelWidgets/Views/ScreenshotHUDPlacement.h"

#include "QuorvelKit/Platform/CaptureTool.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(ScreenshotHUD, PlacementIsBottomCentreOfTheScreenUnderThePointer)
{
    using Screen = ScreenshotHUDPlacement::Screen;
    const QList<Screen> two{
        {QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1000)},   // a top bar and a bottom dock
        {QRect(1920, 0, 1280, 800), QRect(1920, 0, 1280, 800)}, // a second display, nothing on it
    };
    const QSize card(300, 60);
    const struct {
        const char* name;
        QList<Screen> screens;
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
    return {QStringLiteral("Screenshot Saved"), subtitle, QStringLiteral("camera.viewfinder"), QColor(0, 122, 255), 60,
            std::move(onTap)};
}

QList<QWidget*> visibleCards()
{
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
    ASSERT_TRUE(first->windowHandle());
    EXPECT_TRUE(first->windowHandle()->property(excludedFromCaptureProperty).toBool());
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    const QRect area = screen->availableGeometry();
    EXPECT_EQ(first->geometry().bottom() + 1, area.bottom() + 1 - ScreenshotHUDPlacement::bottomMargin);
    EXPECT_NEAR(first->geometry().center().x(), area.center().x(), 1);
    EXPECT_EQ(first->width(), ScreenshotHUDCard::minimumWidth); // a short text still gives the narrowest card

    // A second card replaces the first at once.
    const QString longName = QStringLiteral("Quorvel Screenshot 2025-03-07 at 14.05.09 with a very long folder name.png");
    hud.show(card(longName));
    ScreenshotHUDCard* second = hud.visibleCard();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(visibleCards(), QList<QWidget*>{second});
    EXPECT_EQ(second->width(), ScreenshotHUDCard::maximumWidth);
    EXPECT_TRUE(second->shownSubtitle().contains(QChar(0x2026)));
    EXPECT_TRUE(second->shownSubtitle().endsWith(QStringLiteral(".png")));

    second->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/capture-hud-card.png"));

    hud.dismiss(false);
    EXPECT_EQ(hud.visibleCard(), nullptr);
    EXPECT_TRUE(test::waitUntil([] { return visibleCards().isEmpty(); }));
}

TEST(ScreenshotHUD, AClickRunsTheActionThenDismisses)
{
    ScreenshotHUD hud([] { return QPoint(10, 10); });
    int taps = 0;
    bool shownWhileTapped = false;
    hud.show(card(QStringLiteral("Saved to Desktop"), [&] {
        ++taps;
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
    EXPECT_TRUE(test::waitUntil([&] { return hud.visibleCard() == nullptr && visibleCards().isEmpty(); }));
}

} // namespace
} // namespace quorvel
