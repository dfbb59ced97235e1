/*
 * Builds the objects that the overviews share and hands them out bundled with one dashboard's own
 * preferences and history. The speed-test store comes first because the quick test is built on it.
 */
#include "Quorvel/Dashboard/OverviewContext.h"

#include "Quorvel/Dashboard/DashboardContext.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/Date.h"

namespace quorvel {

// Members are built in the order the header declares them, so connectionName is copied into the
// speed test before the last initializer moves it away.
OverviewContext::OverviewContext(Settings& settings, ProcessManager& processes, Dependencies dependencies)
    : m_speedTests(std::make_unique<NetworkSpeedTestStore>(settings, [] { return Date::now(); }))
    , m_instantSpeedTest(*m_speedTests, InstantSpeedTest::Dependencies{std::move(dependencies.makeTester),
                                                                       std::move(dependencies.recordSession),
                                                                       dependencies.connectionName,
                                                                       {}})
    , m_insightActions(processes, std::move(dependencies.purgeMemory), std::move(dependencies.userServices))
    , m_icons(std::move(dependencies.iconNames))
    , m_connectionName(std::move(dependencies.connectionName))
{
}

// Defined here because the unique_ptr needs the complete NetworkSpeedTestStore, which the header
// only declares.
OverviewContext::~OverviewContext() = default;

OverviewServices OverviewContext::services(DashboardContext& dashboard)
{
    // The icons go out by address, so this context must outlive the returned services.
    return OverviewServices{dashboard.preferences(), dashboard.services().history, m_instantSpeedTest, m_insightActions, &m_icons,
                            m_connectionName};
}

} // namespace quorvel
