#pragma once

#include "Quorvel/Parts/ApplicationIcons.h"
#include "Quorvel/Dashboard/InsightActions.h"
#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Dashboard/OverviewTabView.h"

#include <memory>

namespace quorvel {

class DashboardContext;
class NetworkSpeedTestStore;
class ProcessManager;
class Settings;
class UserServiceRestarter;

// What every overview of the application shares, built once by the
// application's assembly: the speed-test history with the quick test that
// outlives any one overview, the insight card's actions and the
// applications' icons.
class OverviewContext {
public:
    struct Dependencies {
        ProcessInsightActions::PurgeMemory purgeMemory;
        InstantSpeedTest::MakeTester makeTester;
        InstantSpeedTest::RecordSession recordSession;
        ApplicationIcons::IconNameLookup iconNames;
        std::function<QString()> connectionName;
        // The user's service manager, which restarts a busy sync client; none: no restart.
        std::shared_ptr<UserServiceRestarter> userServices;
    };

    OverviewContext(Settings& settings, ProcessManager& processes, Dependencies dependencies);
    ~OverviewContext();
    OverviewContext(const OverviewContext&) = delete;
    OverviewContext& operator=(const OverviewContext&) = delete;

    NetworkSpeedTestStore& speedTests() { return *m_speedTests; }
    // The one speed test of the program, for every screen that starts one.
    InstantSpeedTest& speedTest() { return m_instantSpeedTest; }
    const ApplicationIcons& icons() const { return m_icons; }
    // The services of an overview beside the given dashboard's cards.
    OverviewServices services(DashboardContext& dashboard);

private:
    std::unique_ptr<NetworkSpeedTestStore> m_speedTests;
    InstantSpeedTest m_instantSpeedTest;
    ProcessInsightActions m_insightActions;
    ApplicationIcons m_icons;
    std::function<QString()> m_connectionName;
};

} // namespace quorvel
