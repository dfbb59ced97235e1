// The real program on a virtual display with a tray host (trayer under
// openbox), driven by xdotool: on a computer with no modem, the data-plan
// screen opened from the overview's chip says so and no plan is made up for
// the widget; its settings sheet sets a plan of 5 GB by hand (which the
// widget's snapshot file then carries), and its speed test on a link a
// stand-in NetworkManager on the program's system bus calls metered: it asks
// first, then runs against a loopback speed-test service and lists the
// result. Every wait polls for a condition until a generous deadline; the
// program's log says what each click did.
#include "tests/App/NetworkTraySession.h"
#include "tests/Care/SpeedTestServer.h"
#include "tests/support/NetworkManagerOnTheBus.h"
#include "tests/support/ScreenText.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace quorvel {

using test::actionDeadlineMs;
using test::missingTools;
using test::perClickMs;
using test::readDeadlineMs;
using test::screenshotPath;
using test::startDeadlineMs;
using test::Word;

namespace {

// NetworkManager with one Wi-Fi link, the primary connection, which it
// takes to be metered.
void meteredWiFi(test::NetworkManagerOnTheBus& nm)
{
    nm.addDevice(1, QStringLiteral("wlan0"), QStringLiteral("wlan0"), 2, 100);
    nm.addConnection(1, QStringLiteral("802-11-wireless"), {1});
    nm.manager->primaryConnection = nm.connectionPath(1);
    nm.manager->primaryConnectionType = QStringLiteral("802-11-wireless");
    nm.manager->metered = 1;
}

// Runs of columns, right to left from `from`, in which some pixel of the band
// `centreY` ± 5 is `ink` (middle x of each run).
template <typename Ink>
QList<int> inkRuns(const QImage& image, int from, int centreY, Ink ink)
{
    QList<int> runs;
    int runRight = -1;
    for (int x = std::min(from, image.width() - 1); x >= 0; --x) {
        bool inked = false;
        for (int y = std::max(0, centreY - 5); y <= std::min(image.height() - 1, centreY + 5) && !inked; ++y)
            inked = ink(image.pixelColor(x, y));
        if (inked && runRight < 0)
            runRight = x;
        if (!inked && runRight >= 0) {
            runs.append((x + 1 + runRight) / 2);
            runRight = -1;
        }
    }
    return runs;
}

// Ink that stands out from `canvas`: text and symbols, not faint plates.
auto contrastingWith(QColor canvas)
{
    return [canvas](QColor c) {
        return std::max({std::abs(c.red() - canvas.red()), std::abs(c.green() - canvas.green()),
                         std::abs(c.blue() - canvas.blue())}) > 70;
    };
}

// The run button's blue.
bool strongBlue(QColor c)
{
    return c.blue() > 180 && c.red() < 90 && c.blue() - c.green() > 40;
}

// The word `text` (exactly, in this case) with the highest `top` below `below`.
std::optional<Word> wordBelow(const QList<Word>& words, const QString& text, int below)
{
    std::optional<Word> found;
    for (const Word& w : words)
        if (w.text == text && w.box.top() > below && (!found || w.box.top() < found->box.top()))
            found = w;
    return found;
}

} // namespace

TEST(DataPlanEndToEnd, TheScreenSetsThePlanAndAMeteredSpeedTestAsksFirst)
{
    if (const auto missing = missingTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::NetworkManagerOnTheBus nm;
    if (!nm.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    meteredWiFi(nm);
    test::SpeedTestServer server({.bytesPerSecond = 8'000'000});
    test::NetworkSession session(server.url());
    session.environment().insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), nm.services.bus.address());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    // A laptop on Wi-Fi with no modem: no plan is made up, so no snapshot is published for the widget.
    const QString snapshot = session.home() + QStringLiteral("/data/group.com.quorvel.shared/shared_data_plan_snapshot.json");
    const auto snapshotPlan = [&] {
        QFile file(snapshot);
        return file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("planSizeGB")).toDouble()
            : 0.0;
    };
    ASSERT_TRUE(session.waitForLog(QStringLiteral("mobile broadband hardware: false"), 1, startDeadlineMs))
        << session.log().toStdString();
    EXPECT_FALSE(QFile::exists(snapshot)) << "a plan was made up at launch";
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << "the popover did not open";

    // The overview's "Data Plan" chip.
    const QString opened = QStringLiteral("detail opened: \"dataPlan\"");
    ASSERT_TRUE(session.clickWords(*popover, QStringLiteral("Data"), QStringLiteral("Plan"),
                                   QStringLiteral("data-plan-overview.png"), [&] { return session.logCount(opened) > 0; }, 0))
        << "no click on the Data Plan chip opened the screen: " << session.log().toStdString();

    // A picture once the screen has stopped moving (pages fade and slide in).
    const auto settledShot = [&](const QString& name) {
        const QString path = screenshotPath(name);
        QString last;
        test::waitUntil([&] {
            if (!session.reopen() || !session.capture(popover->id, path))
                return false;
            const QString now = session.signature(path);
            return std::exchange(last, now) == now;
        }, actionDeadlineMs);
        return path;
    };

    // The screen: its title under the back bar ("CELLULAR DATA PLAN") and, in place of the ring, that this
    // computer has no mobile broadband.
    std::optional<Word> title;
    QString tabShot;
    ASSERT_TRUE(test::waitUntil([&] {
        tabShot = settledShot(QStringLiteral("data-plan-tab.png"));
        const QList<Word> words = test::readWords(tabShot);
        title = wordBelow(words, QStringLiteral("Data"), 0);
        return title && test::findWholeWord(words, QStringLiteral("broadband")).has_value();
    }, readDeadlineMs)) << "the data-plan screen never showed: " << session.log().toStdString();

    // The gear, the first symbol at the end of the title's row (past the
    // scroll bar's room), opens the settings.
    const QString settingsOpened = QStringLiteral("data plan settings opened");
    {
        const QImage tab(tabShot);
        const QColor canvas = tab.pixelColor(tab.width() / 2, title->box.center().y());
        const QList<int> ink = inkRuns(tab, tab.width() - 15, title->box.center().y(), contrastingWith(canvas));
        ASSERT_FALSE(ink.isEmpty()) << "no gear at the end of the title's row";
        const QPoint gear = popover->frame.topLeft() + QPoint(ink.first(), title->box.center().y());
        ASSERT_TRUE(test::clickUntil(session.display(), [&] { session.reopen(); return gear; },
                                     [&] { return session.logCount(settingsOpened) > 0; }, perClickMs, actionDeadlineMs))
            << "the gear opened nothing: " << session.log().toStdString();
    }

    // The sheet; its plan size row ("20 GiB") with the stepper at its end.
    std::optional<Word> size;
    QString sheetShot;
    ASSERT_TRUE(test::waitUntil([&] {
        sheetShot = settledShot(QStringLiteral("data-plan-sheet.png"));
        const QList<Word> words = test::readWords(sheetShot);
        size = test::findWholeWord(words, QStringLiteral("GiB"));
        return size && test::findWholeWord(words, QStringLiteral("Billing")).has_value();
    }, readDeadlineMs)) << "the settings sheet never showed: " << session.log().toStdString();
    {
        // The sheet is centred on the popover; its rows end 26 points inside it.
        const QImage sheet(sheetShot);
        const int rowEnd = (sheet.width() + 380) / 2 - 26;
        const QColor plate = sheet.pixelColor(size->box.right() + 30, size->box.center().y());
        const QList<int> glyphs = inkRuns(sheet, rowEnd, size->box.center().y(), contrastingWith(plate));
        ASSERT_GE(glyphs.size(), 2) << "no stepper at the end of the plan size's row";
        // "+" first from the right, then "−".
        const QPoint minus = popover->frame.topLeft() + QPoint(glyphs[1], size->box.center().y());
        const QString stepped = QStringLiteral("data plan size stepped to");
        for (int step = 0; step < 15; ++step) {
            const qsizetype before = session.logCount(stepped);
            ASSERT_TRUE(test::clickUntil(session.display(), [&] { session.reopen(); return minus; },
                                         [&] { return session.logCount(stepped) > before; }, perClickMs, actionDeadlineMs))
                << "the stepper did not step: " << session.log().toStdString();
        }
        // Fifteen steps down from the default 20 GB.
        ASSERT_TRUE(session.log().contains(QStringLiteral("data plan size stepped to 5\n"))) << session.log().toStdString();
    }
    // Return is Save.
    const QString saved = QStringLiteral("data plan saved: 5 GB");
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.reopen())
            return false;
        session.xdotool({QStringLiteral("windowfocus"), popover->id});
        session.key(QStringLiteral("Return"));
        return session.waitForLog(saved, 1, perClickMs);
    }, actionDeadlineMs)) << "Return did not save the plan: " << session.log().toStdString();

    // The plan set by hand is the user's: the widget's snapshot in the shared folder carries it.
    ASSERT_TRUE(test::waitUntil([&] { return snapshotPlan() == 5.0; }, actionDeadlineMs))
        << "the snapshot never carried the plan of 5 GB";

    // The run button at the end of the live card's row; the link is metered, so it asks first.
    const QString asked = QStringLiteral("speed test asks first");
    std::optional<Word> live;
    ASSERT_TRUE(test::waitUntil([&] {
        const QString shot = settledShot(QStringLiteral("data-plan-speed-card.png"));
        live = test::wordPair(test::readWords(shot), QStringLiteral("Live"), QStringLiteral("Network"));
        if (!live) {
            session.scroll(popover->frame.center(), 5, 3);
            return false;
        }
        const QList<int> blue = inkRuns(QImage(shot), QImage(shot).width() - 15, live->box.center().y() + 8, strongBlue);
        if (blue.isEmpty())
            return false;
        const QPoint run = popover->frame.topLeft() + QPoint(blue.first(), live->box.center().y() + 8);
        return test::clickUntil(session.display(), [&] { session.reopen(); return run; },
                                [&] { return session.logCount(asked) > 0; }, perClickMs, perClickMs * 2);
    }, readDeadlineMs)) << "the run button asked nothing: " << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("speed test started")), 0) << "nothing runs before the answer";
    ASSERT_TRUE(test::waitUntil([&] {
        const QString shot = settledShot(QStringLiteral("data-plan-metered-ask.png"));
        return test::findWholeWord(test::readWords(shot), QStringLiteral("Metered")).has_value();
    }, readDeadlineMs)) << "the question never showed";

    // Return is Run Test; the result is kept and listed.
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.reopen())
            return false;
        session.xdotool({QStringLiteral("windowfocus"), popover->id});
        session.key(QStringLiteral("Return"));
        return session.waitForLog(QStringLiteral("speed test started"), 1, perClickMs);
    }, actionDeadlineMs)) << "Return did not run the test: " << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("speed test result kept"), 1, 120000))
        << "the test kept no result: " << session.log().toStdString();
    EXPECT_GT(server.requestCount("GET"), 0);
    ASSERT_TRUE(test::waitUntil([&] {
        const QString shot = settledShot(QStringLiteral("data-plan-speed-test.png"));
        return test::findWholeWord(test::readWords(shot), QStringLiteral("Recent")).has_value();
    }, readDeadlineMs)) << "the result was never listed";
}

} // namespace quorvel
