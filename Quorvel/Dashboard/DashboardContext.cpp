/*
 * Builds one DashboardServices bundle from the preferences and sheet presenter it owns and the
 * sources handed in. The bundle refers to both members, so they must stay declared before it: they
 * are then built first and destroyed last.
 */
#include "Quorvel/Dashboard/DashboardContext.h"

#include "QuorvelKit/Privacy/PublicIPLookup.h"

namespace quorvel {

// The address lambda keeps a reference to publicAddress, so the lookup must outlive every use of
// it.
DashboardContext::DashboardContext(Settings& settings, CloudKeyValueStore& cloud, const MetricHistoryStore& history,
                                   std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)> networkDailyTotals,
                                   PublicIPLookup& publicAddress, PopoverDismissGuard& guard)
    : m_preferences(settings, cloud)
    , m_sheets(guard)
    , m_services(new DashboardServices{
          m_preferences,
          history,
          m_sheets,
          [] { return Date::now(); },
          std::move(networkDailyTotals),
          [&publicAddress](bool force) { return publicAddress.currentAddress(force); },
          PublicIPLookup::defaultEndpoint().host(),
          {},
          {},
          {},
          {},
      })
{
}

DashboardContext::~DashboardContext() = default;

} // namespace quorvel
