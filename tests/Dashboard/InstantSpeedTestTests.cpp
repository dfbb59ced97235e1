// The overview's quick speed test: its chip's label and state follow the
// shared store; a run over a loopback service records its result, a failed
// one records nothing and says "Failed".
#include "tests/Dashboard/OverviewFixture.h"

#include "Quorvel/Dashboard/InstantSpeedTestChip.h"

#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

// Running wins over a failure and a failure over a figure, so 87.9 reads "Test…", "Failed" or
// "87M" by the two flags alone. The rate is cut, not rounded (87.9 gives 87, 0.4 gives 0), and NaN
// counts as no figure.
TEST(InstantSpeedTestChip, ReadsTestWhileRunningElseFailedElseTheNewestDownloadElseSpeed)
{
    struct Case { bool running; bool failed; std::optional<double> mbps; const char* label; };
    const Case cases[] = {
        {true, false, 87.9, "Test…"},         {true, true, std::nullopt, "Test…"}, {false, false, 87.9, "87M"},
        {false, false, 0.4, "0M"},            {false, false, std::nullopt, "Speed"},
        {false, false, test::nan, "Speed"},   {false, true, 87.9, "Failed"},       {false, true, std::nullopt, "Failed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstantSpeedTestChip::labelText(c.running, c.failed, c.mbps), QString::fromUtf8(c.label)) << c.label;
}

TEST(InstantSpeedTest, ARunRecordsItsResultAndTheChipFollowsTheStore)
{
    OverviewFixture f;
    InstantSpeedTestChip chip(*f.speedTest);
    EXPECT_EQ(chip.labelText(), QStringLiteral("Speed"));
    EXPECT_TRUE(chip.isEnabled());

    chip.click();
    // No events are processed between the click and these checks, so the click itself must raise
    // the running flag, or a second click could start another run.
    EXPECT_TRUE(f.speedTests->isRunning());
    EXPECT_EQ(f.speedTests->currentStatusText(), QStringLiteral("Detecting network…"));
    EXPECT_EQ(chip.labelText(), QStringLiteral("Test…"));
    EXPECT_FALSE(chip.isEnabled());
    EXPECT_TRUE(chip.isSpinning());
    EXPECT_FALSE(f.speedTest->run()); // a second run while one runs is refused
    EXPECT_FALSE(f.speedTest->runKeepingNothing({}));

    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, 60000));
    // These two stop the test on failure, since first() must not be called on an empty list.
    ASSERT_EQ(f.speedTests->records().size(), 1);
    ASSERT_EQ(f.sessionResults.size(), 1); // once in each history
    EXPECT_EQ(f.sessionResults.first().downloadMbps, f.speedTests->records().first().downloadMbps);
    const SpeedTestRecord& record = f.speedTests->records().first();
    // The measured rate depends on the machine, so only its sign is checked.
    EXPECT_GT(record.downloadMbps, 0);
    EXPECT_EQ(record.connectionName, QStringLiteral("Ethernet"));
    EXPECT_EQ(record.pingMillis, 14.0);
    EXPECT_TRUE(f.speedTests->currentStatusText().isEmpty());
    // The cast to qint64 drops the fraction, as the label does: a measured 940.8 must read "940M".
    EXPECT_EQ(chip.labelText(), QString::number(qint64(record.downloadMbps)) + QLatin1Char('M'));
    EXPECT_TRUE(chip.isEnabled());
    EXPECT_FALSE(chip.isSpinning());
    EXPECT_EQ(f.server->requestCount("GET") > 0, true);
}

TEST(InstantSpeedTest, AFailedRunRecordsNothingAndTheChipSaysWhy)
{
    SpeedTestServer::Options refusing;
    refusing.status = 503;
    OverviewFixture f(refusing);
    // A seeded record of 42.5 gives the chip "42M" and lets the test tell a run that records
    // nothing from one that adds or clears: the count must still be 1 afterwards.
    f.speedTests->recordResult(NetworkSpeedTestResult{42.5, 9.0, 20.0, 2.0, 0.0, QStringLiteral("Home"), QStringLiteral("Wi-Fi"), {}});
    InstantSpeedTestChip chip(*f.speedTest);
    EXPECT_EQ(chip.labelText(), QStringLiteral("42M"));

    chip.click();
    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, 60000));
    EXPECT_EQ(f.speedTests->records().size(), 1);
    EXPECT_EQ(f.speedTests->currentStatusText(), QStringLiteral("Failed"));
    const QString why = QStringLiteral("The speed-test server could not be reached or refused the test.");
    EXPECT_EQ(f.speedTest->failure(), why);
    // The stored 42.5 is still there, but the failure takes its place on the chip.
    EXPECT_EQ(chip.labelText(), QStringLiteral("Failed"));
    EXPECT_EQ(chip.toolTip(), QStringLiteral("The speed test failed: ") + why + QStringLiteral(" Click to try again."));
    EXPECT_TRUE(chip.isEnabled()) << "a click tries again";
    // The chip is never shown or laid out, so it gets a size by hand before the picture.
    chip.resize(chip.sizeHint());
    test::saveScreenshot(&chip, QStringLiteral("speed-test-chip-failed"));

    // The next run clears the reason while it goes on.
    chip.click();
    EXPECT_TRUE(f.speedTest->failure().isEmpty());
    EXPECT_EQ(chip.labelText(), QStringLiteral("Test…"));
    // The second run meets the same 503, so the cleared reason must come back the same.
    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, 60000));
    EXPECT_EQ(f.speedTest->failure(), why);
}

TEST(InstantSpeedTestChip, ATestStartedElsewhereSpinsTheChipAndIgnoresClicks)
{
    OverviewFixture f;
    InstantSpeedTestChip chip(*f.speedTest);
    // Raising the flag straight in the store acts as a run begun elsewhere; the chip has to follow
    // the store, not its own clicks.
    f.speedTests->setRunning(true);
    EXPECT_FALSE(chip.isEnabled());
    EXPECT_EQ(chip.labelText(), QStringLiteral("Test…"));
    // run() is called directly because a disabled button ignores click(); this tests the refusal
    // inside run() itself.
    f.speedTest->run();
    EXPECT_EQ(f.server->requestCount("GET"), 0);  // nothing started here
    f.speedTests->setRunning(false);
    EXPECT_TRUE(chip.isEnabled());
}

TEST(InstantSpeedTest, AFailedUploadRecordsNothingInEitherHistory)
{
    SpeedTestServer::Options uploadsRefused;
    // Only the upload status is changed, so a download figure alone must not count as a result.
    uploadsRefused.uploadStatus = 503;
    OverviewFixture f(uploadsRefused, 1.5);
    ASSERT_TRUE(f.speedTest->run());
    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, 60000));
    EXPECT_TRUE(f.speedTests->records().isEmpty());
    EXPECT_TRUE(f.sessionResults.isEmpty());
    EXPECT_EQ(f.speedTest->failure(), QStringLiteral("The speed-test server accepted no upload."));
    EXPECT_EQ(f.speedTests->currentStatusText(), QStringLiteral("Failed"));
}

TEST(InstantSpeedTest, ARunKeepingNothingHoldsTheFlagAndHandsBackItsResult)
{
    OverviewFixture f;
    InstantSpeedTestChip chip(*f.speedTest);
    std::optional<NetworkSpeedTestResult> result;
    // Counts the callback's calls, so an outcome without a result can be told from one that has
    // not come yet. The lambda writes to these locals by reference, so the test has to wait for
    // it.
    int outcomes = 0;
    ASSERT_TRUE(f.speedTest->runKeepingNothing([&](const std::optional<NetworkSpeedTestResult>& r, const QString&) {
        result = r;
        ++outcomes;
    }));
    EXPECT_FALSE(chip.isEnabled());
    EXPECT_FALSE(f.speedTest->run());
    ASSERT_TRUE(waitUntil([&] { return outcomes > 0; }, 60000));
    ASSERT_TRUE(result);
    EXPECT_GT(result->downloadMbps, 0);
    // Once the outcome has been handed over the flag must be down again, or the chip would stay
    // disabled.
    EXPECT_FALSE(f.speedTests->isRunning());
    EXPECT_TRUE(f.speedTests->records().isEmpty());
    EXPECT_TRUE(f.sessionResults.isEmpty());
    EXPECT_TRUE(chip.isEnabled());
}

TEST(InstantSpeedTest, ProgressReadsThePhaseAndItsRate)
{
    // The rate is shown with one decimal: 87.349 gives 87.3 and 12 keeps its ".0". The other
    // figures do not appear in the text.
    EXPECT_EQ(InstantSpeedTest::progressText({SpeedTestProgress::Phase::download, 1.0, 1000, 87.349}),
              QStringLiteral("Download · 87.3 Mbps"));
    EXPECT_EQ(InstantSpeedTest::progressText({SpeedTestProgress::Phase::upload, 1.0, 1000, 12.0}),
              QStringLiteral("Upload · 12.0 Mbps"));
}
