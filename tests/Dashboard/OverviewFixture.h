/*
 * Stands up what an overview tab needs in a test, with fakes in place of real processes and icon
 * themes. The constructor writes the loopback server's URL into the dashboard's settings, builds
 * the result store over those settings and then the speed test over that store, so the order
 * matters. services() hands a view these objects together with the fake actions and the icon map.
 * Tests set the public fields before acting and read calls, sessionResults or the store
 * afterwards.
 */
#pragma once

#include "tests/Care/SpeedTestServer.h"
#include "tests/Dashboard/DashboardFixture.h"

#include "Quorvel/Parts/ApplicationIcons.h"
#include "Quorvel/Dashboard/InsightActions.h"
#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Dashboard/OverviewTabView.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Platform/ICMPPing.h"

#include <QSet>

namespace quorvel::test {

// Process actions that touch no process: a set of frozen pids, answers a
// test chooses, and a record of every call.
class FakeInsightActions final : public InsightActions {
public:
    // Only isFrozen() reads this set. freeze() and resume() leave it unchanged, so a test that
    // needs a frozen pid inserts it here itself.
    QSet<qint32> frozen;
    // What freeze(), resume() and terminate() return. The call is logged either way, so a refused
    // action still appears in calls.
    bool answer = true;
    int resumedCount = 0;
    bool purgeAvailable = true;
    std::optional<RAMPurgeController::Result> purgeResult = RAMPurgeController::Result::succeeded;
    bool restartAvailable = true;
    SyncClientRestart restartResult = SyncClientRestart::restarted;
    QStringList calls;

    bool isFrozen(qint32 pid) override { return frozen.contains(pid); }
    bool freeze(const AggregatedProcessInfo& p) override { return record(QStringLiteral("freeze ") + p.name); }
    bool resume(const AggregatedProcessInfo& p) override { return record(QStringLiteral("resume ") + p.name); }
    bool terminate(const AggregatedProcessInfo& p) override { return record(QStringLiteral("quit ") + p.name); }
    int resumeAll() override
    {
        calls.append(QStringLiteral("resume all"));
        return resumedCount;
    }
    bool canPurgeMemory() const override { return purgeAvailable; }
    QFuture<std::optional<RAMPurgeController::Result>> purgeMemory() override
    {
        calls.append(QStringLiteral("purge"));
        return QtFuture::makeReadyFuture(purgeResult);
    }
    bool canRestartSyncClient() const override { return restartAvailable; }
    QFuture<SyncClientRestart> restartSyncClient(const AggregatedProcessInfo& p) override
    {
        // Logs the main pid where the other process actions log the name, so a test can tell which
        // process was picked.
        calls.append(QStringLiteral("restart ") + QString::number(p.mainPid));
        return QtFuture::makeReadyFuture(restartResult);
    }

private:
    bool record(const QString& call)
    {
        calls.append(call);
        return answer;
    }
};

// An echo that always answers at once.
class InstantEcho final : public ICMPPing {
public:
    double ping(const QString&, double) override { return 14.0; }
};

// The overview's services over the dashboard fixture: speed tests against a
// loopback service (a short test), fake process actions, icons from a map.
struct OverviewFixture {
    DashboardFixture dashboard;
    std::unique_ptr<SpeedTestServer> server;
    std::unique_ptr<NetworkSpeedTestStore> speedTests;
    std::unique_ptr<InstantSpeedTest> speedTest;
    QList<NetworkSpeedTestResult> sessionResults; // what the runs kept in the session store
    FakeInsightActions actions;
    QHash<QString, QString> iconNames;
    // The first lookup maps an application id through iconNames and ignores the executable; the
    // second paints a square for "firefox" and gives a null icon for other names. The first
    // captures this, so the fixture must stay at its address.
    ApplicationIcons icons{[this](const std::optional<QString>& id, const std::optional<QString>&) -> std::optional<QString> {
                               if (id && iconNames.contains(*id))
                                   return iconNames.value(*id);
                               return std::nullopt;
                           },
                           [](const QString& name) {
                               if (name != QLatin1String("firefox"))
                                   return QIcon();
                               QPixmap pix(32, 32);
                               pix.fill(QColor(0xe6, 0x6a, 0x1c));
                               return QIcon(pix);
                           }};

    // `phaseSeconds`: how long each phase lasts; a refusal must be seen
    // within it, however busy the machine.
    explicit OverviewFixture(SpeedTestServer::Options serverOptions = {}, double phaseSeconds = 0.3)
        : server(std::make_unique<SpeedTestServer>(serverOptions))
    {
        dashboard.settings->setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), server->url().toString());
        speedTests = std::make_unique<NetworkSpeedTestStore>(*dashboard.settings, [this] { return dashboard.now; });
        NetworkSpeedTester::Parameters quick;
        // With the default of 0.3 s for each phase, download and upload together take about 0.6 s.
        quick.downloadDuration = phaseSeconds;
        quick.uploadDuration = phaseSeconds;
        quick.pingCount = 2;
        InstantSpeedTest::Dependencies run;
        run.parameters = quick;
        run.recordSession = [this](const NetworkSpeedTestResult& result) {
            sessionResults.append(result);
            return QtFuture::makeReadyFuture();
        };
        // Builds a new tester on each call, over the same settings and with a fixed Ethernet
        // connection, so the reported medium does not depend on the machine running the test.
        run.makeTester = [this] {
            NetworkSpeedTester::Dependencies d;
            d.connection = [] {
                return QtFuture::makeReadyFuture(ActiveConnectionInfo{ActiveConnectionMedium::ethernet, QStringLiteral("Ethernet"),
                                                                      std::nullopt, QStringLiteral("network")});
            };
            d.mediumPresent = [](ActiveConnectionMedium) { return true; };
            d.ping = std::make_shared<InstantEcho>();
            return std::make_unique<NetworkSpeedTester>(*dashboard.settings, std::move(d));
        };
        speedTest = std::make_unique<InstantSpeedTest>(*speedTests, std::move(run));
        iconNames.insert(QStringLiteral("firefox"), QStringLiteral("firefox"));
    }

    OverviewServices services()
    {
        // The result refers to the fixture's own members, &icons among them, so the fixture must
        // outlive each view built from it. No device list is passed here; a test that wants one
        // sets it on the returned value.
        return OverviewServices{*dashboard.store, dashboard.history, *speedTest, actions, &icons,
                                [] { return QStringLiteral("Home Wi-Fi"); }};
    }
};

} // namespace quorvel::test
