// The data-plan screen's speed test over a loopback speed-test service: the
// figures of a run shown and kept under the section's name for the link, the
// six newest kept tests listed, the question on a metered link, a cancelled,
// failed or cut-off run recording nothing, the carrier choice, and a section
// that goes while its test runs.
#include "tests/DataPlan/DataPlanScreenFixture.h"
#include "tests/support/NetworkManagerOnTheBus.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/DataPlan/CarrierQuickPickSheet.h"
#include "Quorvel/DataPlan/DataPlanAlertSheet.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/Network/NetworkManagerChangeWatch.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDBusConnection>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// An upper bound on waiting for a whole run, passed to the waits that let a test run end or get
// far enough. It only decides how long a failing test hangs, so nothing should rely on a run
// taking close to this time.
constexpr int runDeadlineMs = 60000;

// Builds one history entry in memory; the caller puts it in a list. A smaller minutesAgo gives a
// newer test, so lists here are written newest first by raising that number from entry to entry.
SpeedTestHistoryRecord keptTest(int minutesAgo, double down, const QString& type, std::optional<QString> name)
{
    SpeedTestHistoryRecord record;
    record.id = QUuid::createUuid();
    // Counted back from a fixed instant and not from the clock, so the order of the entries
    // depends on the argument alone: 5 minutes ago is 800,000,000 - 300 = 799,999,700.
    record.timestamp = Date(800'000'000 - minutesAgo * 60.0);
    record.downloadMbps = down;
    // Upload is tied to a tenth of the download, and expected texts and byte counts below rest on
    // that: 42.06 down gives 4.206 up, shown as 4.2. Changing the ratio breaks those expectations.
    record.uploadMbps = down / 10;
    record.latencyMs = 20;
    record.interfaceType = type;
    record.connectionName = std::move(name);
    return record;
}

// A section shown in a window, the sheets opened over that window.
struct ShownSection {
    QWidget window;
    // Created with the window as its parent, so the window deletes it. The pointer dangles once
    // this struct is gone, and destroying the struct is how a test makes a section go away in the
    // middle of something.
    SpeedTestSection* section;

    // The section works on what the fixture hands out, so the fixture has to outlive this object.
    // Each test declares the fixture first, which gives that order of destruction.
    explicit ShownSection(DataPlanScreenFixture& f)
    {
        window.resize(520, 680);
        section = new SpeedTestSection(f.section(), &window);
        section->resize(480, 300);
        window.show();
    }
};

} // namespace

TEST(SpeedTestSection, TextsOfTheFiguresTheRowsAndTheLostLink)
{
    // The rates keep one decimal and the ping is rounded to whole milliseconds: 87.34 becomes 87.3
    // and 14.4 becomes 14.
    EXPECT_EQ(SpeedTestSection::figureText({87.34, 12.0, 14.4}), QStringLiteral("↓ 87.3 Mbps  ↑ 12.0 Mbps (Ping: 14 ms)"));
    // The two missing figures read differently: an absent upload counts as 0.0, while an absent
    // ping becomes a dash, as a ping of 0 would look like a measurement.
    EXPECT_EQ(SpeedTestSection::figureText({5, std::nullopt, std::nullopt}), QStringLiteral("↓ 5.0 Mbps  ↑ 0.0 Mbps (Ping: — ms)"));
    const SpeedTestHistoryRecord unnamed = keptTest(0, 42.06, QStringLiteral("Ethernet"), std::nullopt);
    EXPECT_EQ(SpeedTestSection::rowFiguresText(unnamed), QStringLiteral("↓ 42.1 / ↑ 4.2 Mbps"));
    EXPECT_EQ(SpeedTestSection::rowName(unnamed), QStringLiteral("Ethernet"));
    // A stored connection name wins over the interface type; the unnamed record above has to fall
    // back to its type.
    EXPECT_EQ(SpeedTestSection::rowName(keptTest(0, 1, QStringLiteral("Cellular"), QStringLiteral("Cellular: TIM"))),
              QStringLiteral("Cellular: TIM"));
    // Zone and locale are passed in explicitly, so the expected texts hold on a machine with other
    // settings. The same instant is 9:41 PM for the United States and 21:41 for Germany.
    const QTimeZone zone("Europe/Berlin");
    const Date at = Date::fromDateTime(QDateTime(QDate(2024, 6, 14), QTime(21, 41), zone));
    EXPECT_EQ(SpeedTestSection::rowDate(at, QLocale(QLocale::English, QLocale::UnitedStates), zone),
              QStringLiteral("Jun 14, 9:41 PM"));
    EXPECT_EQ(SpeedTestSection::rowDate(at, QLocale(QLocale::German, QLocale::Germany), zone), QStringLiteral("Juni 14, 21:41"));

    using M = ActiveConnectionMedium;
    EXPECT_EQ(SpeedTestSection::lostMediumName(M::wifi), QStringLiteral("Wi-Fi"));
    // A medium of kind other has no name of its own here and shares the Wi-Fi wording.
    EXPECT_EQ(SpeedTestSection::lostMediumName(M::other), QStringLiteral("Wi-Fi"));
    EXPECT_EQ(SpeedTestSection::lostMediumName(M::ethernet), QStringLiteral("Ethernet"));
    EXPECT_EQ(SpeedTestSection::lostMediumName(M::cellular), QStringLiteral("Cellular"));
    // Cellular asks even when the link is not flagged as metered; the other kinds ask only when
    // the flag is set.
    EXPECT_TRUE(SpeedTestSection::asksFirst(M::cellular, false));
    EXPECT_TRUE(SpeedTestSection::asksFirst(M::wifi, true));
    EXPECT_FALSE(SpeedTestSection::asksFirst(M::ethernet, false));
}

TEST(SpeedTestSection, TheEstimateGoesByTheNewestTestOfTheSameKindOfLink)
{
    // The two cellular entries differ so that a wrong pick shows: the newer one (16 Mbps) gives
    // 10.8 MB, the older one (80 Mbps) would give 50 + 4 = 54 MB. For Ethernet the Wi-Fi entry is
    // the newest of any kind, and 400 Mbps for 5 s is 250 MB, 40 Mbps for 4 s is 20 MB.
    const QList<SpeedTestHistoryRecord> history{keptTest(1, 400, QStringLiteral("Wi-Fi"), std::nullopt),
                                                keptTest(5, 16, QStringLiteral("Cellular"), std::nullopt),
                                                keptTest(9, 80, QStringLiteral("Cellular"), std::nullopt)};
    // 16 Mbps for 5 s and 1.6 Mbps for 4 s: 10 MB and 0.8 MB.
    EXPECT_EQ(SpeedTestSection::estimatedTestBytes(history, QStringLiteral("Cellular")), 10'800'000);
    // No test of its kind: the newest of any.
    EXPECT_EQ(SpeedTestSection::estimatedTestBytes(history, QStringLiteral("Ethernet")), 250'000'000 + 20'000'000);
    // None at all: the assumed rates (50 and 10 Mbps).
    EXPECT_EQ(SpeedTestSection::estimatedTestBytes({}, QStringLiteral("Cellular")), 31'250'000 + 5'000'000);
}

TEST(SpeedTestSection, ARunShowsItsFiguresAndIsKeptUnderTheSectionsName)
{
    DataPlanScreenFixture f(SpeedTestServer::Options{.bytesPerSecond = 4'000'000});
    // Eight earlier tests, 10 to 17 minutes old, are more than the six rows the section lists, so
    // the limit is exercised. They carry another network's name, so a check for "Wi-Fi: Home"
    // cannot be met by one of them.
    for (int i = 0; i < 8; ++i)
        f.sessionTests.append(keptTest(10 + i, 20 + i, QStringLiteral("Wi-Fi"), QStringLiteral("Wi-Fi: Cafe")));
    ShownSection shown(f);
    SpeedTestSection& section = *shown.section;
    ASSERT_TRUE(waitUntil([&] { return section.historyButtons().size() == 6; }));
    EXPECT_EQ(section.currentConnectionName(), QStringLiteral("Wi-Fi: Home"));
    EXPECT_EQ(section.figureLineText(), QStringLiteral("Test download & upload speed via 127.0.0.1"));

    section.runButton()->click();
    // Checked straight after the click with no event processing between, so the button has to be
    // disabled inside the click itself; otherwise a second press could ask for another run.
    EXPECT_FALSE(section.runButton()->isEnabled());
    EXPECT_TRUE(section.question() == nullptr) << "an unmetered Wi-Fi link is not asked about";
    // Cancel appears some time after the click, so the test waits for it. That also shows the run
    // has begun before the next wait looks for its end.
    ASSERT_TRUE(waitUntil([&] { return section.cancelButton() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, runDeadlineMs));

    // Eight earlier tests and this one; the new test goes to the front of the list.
    ASSERT_EQ(f.sessionTests.size(), 9);
    const SpeedTestHistoryRecord& kept = f.sessionTests.first();
    EXPECT_EQ(kept.connectionName, QStringLiteral("Wi-Fi: Home"));
    EXPECT_EQ(kept.interfaceType, QStringLiteral("Wi-Fi"));
    EXPECT_GT(kept.downloadMbps, 0);
    ASSERT_EQ(f.speedTests->records().size(), 1);
    // The tester's own record has no connection detail. The name checked above is on the separate
    // history entry in the session's tests, so both places are looked at.
    EXPECT_EQ(f.speedTests->records().first().connectionDetail, std::nullopt);
    ASSERT_TRUE(section.figures().has_value());
    EXPECT_EQ(section.figures()->downloadMbps, f.speedTests->records().first().downloadMbps);
    EXPECT_EQ(section.figures()->pingMillis, 21.0);
    EXPECT_TRUE(section.figureLineText().startsWith(QStringLiteral("↓ ")));
    EXPECT_TRUE(section.warningText().isEmpty());
    // The newest six, this run first.
    ASSERT_TRUE(waitUntil([&] { return !section.history().isEmpty() && section.history().first().id == kept.id; }));
    // Nine tests are stored now but the list stays at six: this run and the five newest cafe
    // tests, 10 to 14 minutes old.
    EXPECT_EQ(section.historyButtons().size(), 6);
    EXPECT_TRUE(section.runButton()->isEnabled());

    // A row opens its details over the window.
    section.historyButtons()[2]->click();
    ASSERT_EQ(f.sheets.shownSheets().size(), 1);
    // Row buttons and history entries share their index, and the sheet is named after the entry's
    // id, so this proves that the third row opens the third test and not just some sheet.
    EXPECT_EQ(f.sheets.shownSheets().first()->objectName(),
              QStringLiteral("detail-") + section.history()[2].id.toString(QUuid::WithoutBraces));
}

TEST(SpeedTestSection, AMeteredOrCellularLinkIsAskedAboutFirst)
{
    DataPlanScreenFixture f(SpeedTestServer::Options{.bytesPerSecond = 4'000'000});
    // Set before the section is built and the button pressed, so the link already counts as
    // metered when the click decides whether to ask.
    f.metered = true;
    // This entry fixes the amount in the question: 16 Mbps for 5 s plus 1.6 Mbps for 4 s is
    // 10,800,000 bytes, and divided by 1,048,576 that is 10.3 MiB.
    f.sessionTests = {keptTest(3, 16, QStringLiteral("Wi-Fi"), std::nullopt)};
    ShownSection shown(f);
    SpeedTestSection& section = *shown.section;

    section.runButton()->click();
    ASSERT_TRUE(waitUntil([&] { return section.question() != nullptr; }));
    EXPECT_TRUE(section.isAsking());
    // The question comes before the run, not beside it: while it is open the tester is idle.
    EXPECT_FALSE(f.speedTests->isRunning());
    EXPECT_EQ(section.question()->title(), QStringLiteral("Use Metered Data?"));
    EXPECT_EQ(section.question()->message(),
              QStringLiteral("Wi-Fi: Home is a metered connection. The speed test may use about 10.3 MiB of data, "
                             "which counts against your plan."));
    // Cancel: nothing runs.
    section.question()->buttons().first()->click();
    ASSERT_TRUE(waitUntil([&] { return f.sheets.shownSheets().isEmpty() && !section.isAsking(); }));
    // Stronger than asking whether a run is active: the server has not seen a single GET, so no
    // data was spent before the answer.
    EXPECT_EQ(f.server->requestCount("GET"), 0);
    EXPECT_TRUE(section.runButton()->isEnabled());

    // A cellular link asks too; Run Test runs.
    f.metered = false;
    // The section is not told of the new link, and still the question below names Vodafone.de, so
    // the connection is read again for the press and not remembered from the first one.
    f.connection = {ActiveConnectionMedium::cellular, QStringLiteral("Cellular"), QStringLiteral("Vodafone.de"),
                    QStringLiteral("antenna.radiowaves.left.and.right")};
    section.runButton()->click();
    ASSERT_TRUE(waitUntil([&] { return section.question() != nullptr; }));
    EXPECT_TRUE(section.question()->message().startsWith(QStringLiteral("Cellular: Vodafone.de is a metered connection.")));
    section.question()->buttons().last()->click();
    // The start has to be seen before the end is waited for. Without this line the next wait could
    // succeed at once, before the run had begun.
    ASSERT_TRUE(waitUntil([&] { return f.speedTests->isRunning(); }));
    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, runDeadlineMs));
    ASSERT_EQ(f.sessionTests.size(), 2);
    EXPECT_EQ(f.sessionTests.first().connectionName, QStringLiteral("Cellular: Vodafone.de"));
    EXPECT_EQ(f.sessionTests.first().interfaceType, QStringLiteral("Cellular"));
    // The run also leaves the detected operator's name in the settings, apart from any carrier the
    // user has chosen.
    EXPECT_EQ(f.settings.settings->string(QStringLiteral("lastDetectedCellularCarrier")), QStringLiteral("Vodafone.de"));
}

TEST(SpeedTestSection, ACancelledOrFailedRunRecordsNothingAndKeepsTheFigures)
{
    DataPlanScreenFixture f(SpeedTestServer::Options{.bytesPerSecond = 2'000'000}, 30.0);
    ShownSection shown(f);
    SpeedTestSection& section = *shown.section;
    section.runButton()->click();
    // Waiting for the download phase makes sure the cancel hits a run that is moving data, not one
    // still being set up.
    ASSERT_TRUE(waitUntil([&] { return f.speedTests->currentStatusText().startsWith(QStringLiteral("Download")); }));
    // The phase and its rate are shown, with Cancel.
    EXPECT_EQ(section.figureLineText(), f.speedTests->currentStatusText());
    ASSERT_NE(section.cancelButton(), nullptr);
    section.cancelButton()->click();
    // Cancelling is not taken to be finished when the click returns; the checks below are only
    // meaningful once the tester has stopped.
    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, runDeadlineMs));
    EXPECT_TRUE(f.sessionTests.isEmpty());
    EXPECT_TRUE(f.speedTests->records().isEmpty());
    EXPECT_TRUE(section.warningText().isEmpty()) << "a cancel is no failure";
    EXPECT_FALSE(section.figures().has_value());
    EXPECT_EQ(section.connectionLostAlert(), nullptr);

    // A service that refuses: its reason is said and nothing is kept.
    SpeedTestServer::Options refusing;
    refusing.status = 503;
    // A second fixture with its own tester, session list and sheets, so nothing left from the
    // cancelled run can affect the checks on the refused one.
    DataPlanScreenFixture g(refusing);
    ShownSection other(g);
    other.section->runButton()->click();
    ASSERT_TRUE(waitUntil([&] { return g.speedTests->isRunning(); }));
    ASSERT_TRUE(waitUntil([&] { return !g.speedTests->isRunning(); }, runDeadlineMs));
    EXPECT_EQ(other.section->warningText(), QStringLiteral("The speed-test server could not be reached or refused the test."));
    EXPECT_TRUE(g.sessionTests.isEmpty());
    // The alert belongs to a link that disappears. A refusal by the server is told in the warning
    // line instead, so the two must not appear together.
    EXPECT_EQ(other.section->connectionLostAlert(), nullptr);
}

TEST(SpeedTestSection, TheCarrierButtonShowsOnACellularLinkAndItsChoiceIsStored)
{
    DataPlanScreenFixture f;
    ShownSection shown(f);
    SpeedTestSection& section = *shown.section;
    ASSERT_TRUE(waitUntil([&] { return section.currentMedium() == ActiveConnectionMedium::wifi; }));
    EXPECT_EQ(section.carrierButton(), nullptr);
    // A carrier stored for the plan does not show on Wi-Fi.
    f.setPlan(20, false, false, 1, QStringLiteral("TIM"));
    section.refreshConnection();
    EXPECT_EQ(section.currentConnectionName(), QStringLiteral("Wi-Fi: Home"));

    f.connection = {ActiveConnectionMedium::cellular, QStringLiteral("Cellular"), QStringLiteral("Vodafone.de"),
                    QStringLiteral("antenna.radiowaves.left.and.right")};
    // The section is asked to look again each time the test changes the fixture's link or plan by
    // hand.
    section.refreshConnection();
    ASSERT_TRUE(waitUntil([&] { return section.carrierButton() != nullptr; }));
    EXPECT_EQ(section.currentConnectionName(), QStringLiteral("Cellular: TIM")) << "the chosen carrier wins";

    section.carrierButton()->click();
    ASSERT_NE(section.carrierSheet(), nullptr);
    // Row 4 is TIM, the carrier stored above, so the sheet opens with the current choice ticked.
    // Row 0 is Automatic; the row numbers in this test depend on the sheet's order.
    EXPECT_EQ(section.carrierSheet()->checkedRow(), 4);
    section.carrierSheet()->rows()[2]->click(); // Vodafone
    ASSERT_TRUE(waitUntil([&] { return f.sheets.shownSheets().isEmpty(); }));
    // The choice lands in the plan's preferences, replacing TIM, and the link's name follows at
    // once without another refresh.
    EXPECT_EQ(f.store->preferences().cellularCarrierName, QStringLiteral("Vodafone"));
    EXPECT_EQ(section.currentConnectionName(), QStringLiteral("Cellular: Vodafone"));

    // Automatic: the stored carrier goes, the detected operator names the link.
    section.carrierButton()->click();
    section.carrierSheet()->rows()[0]->click();
    ASSERT_TRUE(waitUntil([&] { return section.currentConnectionName() == QStringLiteral("Cellular: Vodafone.de"); }));
    EXPECT_EQ(f.store->preferences().cellularCarrierName, std::nullopt);
    EXPECT_TRUE(f.sheets.shownSheets().isEmpty());
}

TEST(SpeedTestSection, ASectionThatGoesWhileItsTestRunsLeavesTheRunToFinishAndBeKept)
{
    DataPlanScreenFixture f(SpeedTestServer::Options{.bytesPerSecond = 4'000'000}, 0.6);
    f.metered = true;
    auto shown = std::make_unique<ShownSection>(f);
    shown->section->runButton()->click();
    ASSERT_TRUE(waitUntil([&] { return shown->section->question() != nullptr; }));
    shown->section->question()->buttons().last()->click();
    ASSERT_TRUE(waitUntil([&] { return f.speedTests->isRunning(); }));
    // Destroys the window and the section in the middle of the run. The tester belongs to the
    // fixture and goes on, so storing the result must not need the section any more.
    shown.reset();
    ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, runDeadlineMs));
    ASSERT_EQ(f.sessionTests.size(), 1);
    EXPECT_EQ(f.sessionTests.first().connectionName, QStringLiteral("Wi-Fi: Home"));
    EXPECT_TRUE(f.sheets.shownSheets().isEmpty());

    // Gone while it asks: the question goes with it and nothing runs.
    auto asking = std::make_unique<ShownSection>(f);
    asking->section->runButton()->click();
    ASSERT_TRUE(waitUntil([&] { return asking->section->question() != nullptr; }));
    asking.reset();
    ASSERT_TRUE(waitUntil([&] { return f.sheets.shownSheets().isEmpty(); }));
    // Lets anything still queued run first. Without it a start posted by the dying section would
    // go unnoticed and the next check would pass too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.speedTests->isRunning());
    EXPECT_EQ(f.sessionTests.size(), 1);
}

TEST(SpeedTestSectionOnTheBus, WiFiDroppingMidTestEndsItWithTestCancelledAndKeepsNothing)
{
    // NetworkManager: one Wi-Fi link, up.
    NetworkManagerOnTheBus nm;
    if (!nm.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // In NetworkManager's numbering device type 2 is Wi-Fi and state 100 is activated.
    FakeNetworkDevice* wlan = nm.addDevice(1, QStringLiteral("wlan0"), QStringLiteral("wlan0"), 2, 100);
    {
        // The inner block ends the monitor, fixture and section before the bus and its fake
        // services, which they use until they are destroyed.
        const QDBusConnection connection = nm.services.client;
        NetworkInterfaceTypeMonitor monitor(std::make_shared<LinuxNetworkPathSource>(nm.dbus, QStringLiteral("/nonexistent-root")),
                                            [connection](QObject* parent) -> NetworkChangeWatch* {
                                                return new NetworkManagerChangeWatch(connection, parent);
                                            });
        monitor.refreshNow();
        // A precondition of the test: if the monitor did not see Wi-Fi now, the run could end for
        // the wrong reason.
        ASSERT_TRUE(monitor.currentPath() && monitor.currentPath()->uses(NetworkInterfaceKind::wifi));

        DataPlanScreenFixture f(SpeedTestServer::Options{.bytesPerSecond = 2'000'000}, 60.0);
        // Holds the monitor by reference, which is fine only because the monitor is declared
        // before the fixture and so outlives it. This is the path by which a bus signal can reach
        // the running test.
        f.mediumPresent = [&monitor](ActiveConnectionMedium medium) {
            return NetworkSpeedTester::isMediumPresent(monitor.currentPath(), medium);
        };
        ShownSection shown(f);
        SpeedTestSection& section = *shown.section;
        section.runButton()->click();
        // Waits until data is really flowing, so the link drops during a transfer and not before
        // it.
        ASSERT_TRUE(waitUntil([&] { return f.server->bodyBytesSent() > 100'000; }, runDeadlineMs));

        // The Wi-Fi link goes; NetworkManager says so on the bus (the device's
        // own signal: disconnected, from activated, the supplicant gone).
        QMetaObject::invokeMethod(
            wlan,
            [wlan] {
                // Runs on the device object's own thread while the test blocks until it is done;
                // called from that same thread it would deadlock. The state is stored before the
                // signal goes out, so whoever reads it on hearing the signal finds 30 and not 100.
                wlan->state = 30;
                emit wlan->StateChanged(30, 100, 8);
            },
            Qt::BlockingQueuedConnection);
        // Nobody presses Cancel here; the run has to end by itself because the medium is gone.
        ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, runDeadlineMs));
        ASSERT_NE(section.connectionLostAlert(), nullptr);
        EXPECT_EQ(section.connectionLostMediumName(), QStringLiteral("Wi-Fi"));
        EXPECT_EQ(section.connectionLostAlert()->title(), QStringLiteral("Test Cancelled"));
        EXPECT_EQ(section.connectionLostAlert()->message(),
                  QStringLiteral("Wi-Fi disconnected during the speed test, so it was stopped."));
        EXPECT_TRUE(f.sessionTests.isEmpty());
        EXPECT_TRUE(f.speedTests->records().isEmpty());
        EXPECT_TRUE(section.warningText().isEmpty()) << "the alert says it";

        // OK closes it and clears the name.
        section.connectionLostAlert()->buttons().first()->click();
        ASSERT_TRUE(waitUntil([&] { return !section.connectionLostMediumName().has_value(); }));
        EXPECT_TRUE(f.sheets.shownSheets().isEmpty());
    }
}
