// The overview's widgets page in the real program under a tray host: the
// tray icon clicked, then the "Widgets" chip; the page shows this machine's
// figures (a virtual display's machine has no battery: "No battery"), the
// Disk preview opens the guide to placing it, and going back to the overview
// stops the page's own telemetry store. Texts are found on screenshots with
// tesseract; every wait polls for a condition until a generous deadline.
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::screenshotPath;

// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int pageReadDeadlineMs = 240000;

TEST(WidgetsPageEndToEnd, TheChipOpensThePageWhosePreviewOpensItsGuide)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                                                QStringLiteral("import"), QStringLiteral("identify"), QStringLiteral("convert"),
                                                QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString display = session.display();

    // The overview's "Widgets" chip.
    const QString overview = screenshotPath(QStringLiteral("widgets-overview.png"));
    const QString opened = QStringLiteral("detail opened: \"widgets\"");
    std::optional<test::Word> chip;
    ASSERT_TRUE(test::waitUntil([&] {
        if (session.logCount(opened) > 0)
            return true;
        if (!session.reopen() || !test::capture(display, popover->id, overview))
            return false;
        chip = test::findWholeWord(test::readWords(overview), QStringLiteral("Widgets"));
        if (!chip)
            return false;
        test::clickAt(display, popover->frame.topLeft() + chip->box.center());
        return session.waitForLog(opened, 1, test::perClickMs);
    }, pageReadDeadlineMs)) << "no click on the Widgets chip opened the page: " << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("widgets page shown; its store runs"), 1, test::actionDeadlineMs))
        << session.log().toStdString();

    // This machine's figures: no battery here.
    const QString page = screenshotPath(QStringLiteral("widgets-page.png"));
    QList<test::Word> words;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.reopen() || !test::capture(display, popover->id, page))
            return false;
        // The previews' figures sit on a gradient, which the scattered reading alone can miss.
        words = test::readWordsEveryWay(page);
        return test::findWholeWord(words, QStringLiteral("battery")) && test::findWord(words, QStringLiteral("GiB"));
    }, pageReadDeadlineMs)) << "the page never showed this machine's figures: " << session.log().toStdString();

    // The Disk preview, where the page says it is, opens the guide.
    const QRegularExpression where(QStringLiteral("preview mediumDisk at (\\d+),(\\d+) (\\d+)x(\\d+)"));
    ASSERT_TRUE(test::waitUntil([&] { return where.match(session.log()).hasMatch(); }, test::actionDeadlineMs))
        << session.log().toStdString();
    const auto cardCentre = [&] {
        QRegularExpressionMatch last;
        for (auto it = where.globalMatch(session.log()); it.hasNext();)
            last = it.next();
        return popover->frame.topLeft()
            + QPoint(last.captured(1).toInt() + last.captured(3).toInt() / 2, last.captured(2).toInt() + last.captured(4).toInt() / 2);
    };
    const QString guideOpened = QStringLiteral("guide opened: \"mediumDisk\"");
    ASSERT_TRUE(test::clickUntil(display, [&] { session.reopen(); return cardCentre(); },
                                 [&] { return session.logCount(guideOpened) > 0; }, test::perClickMs, test::actionDeadlineMs))
        << "the Disk preview opened nothing: " << session.log().toStdString();
    // Read on the guide alone: the dimmed page around it garbles a reading of the whole window.
    const QRegularExpression guideAt(QStringLiteral("guide at (\\d+),(\\d+) (\\d+)x(\\d+)"));
    QRegularExpressionMatch box;
    ASSERT_TRUE(test::waitUntil([&] { return (box = guideAt.match(session.log())).hasMatch(); }, test::actionDeadlineMs))
        << session.log().toStdString();
    const QRect guideBox(box.captured(1).toInt(), box.captured(2).toInt(), box.captured(3).toInt(), box.captured(4).toInt());
    const QString guide = screenshotPath(QStringLiteral("widgets-guide.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.reopen() || !test::capture(display, popover->id, guide))
            return false;
        words = test::readWords(guide, 3, guideBox);
        return test::findWholeWord(words, QStringLiteral("Medium")) && test::findWord(words, QStringLiteral("Widget"));
    }, pageReadDeadlineMs)) << "the guide never showed its header: " << session.log().toStdString();

    // Escape closes the guide, then leads back to the overview, which stops the page's store.
    ASSERT_TRUE(session.escapeUntil(popover->id, QStringLiteral("guide closed"), test::actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.escapeUntil(popover->id, QStringLiteral("back to the overview"), test::actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(QStringLiteral("widgets page hidden; its store stopped"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
}

} // namespace
} // namespace quorvel
