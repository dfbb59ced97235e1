#pragma once

#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Dashboard/DashboardServices.h"
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"

#include <memory>

namespace quorvel {

class CloudKeyValueStore;
class MetricHistoryStore;
class PopoverDismissGuard;
class PublicIPLookup;
class Settings;

// Everything the dashboard cards draw on, built once by the application's
// assembly over the objects it owns, and handed to every dashboard it shows
// (the popover's and the detached window's share the preferences, so a change
// in one shows in the other at once).
class DashboardContext {
public:
    // `networkDailyTotals` reads the stored daily network usage (the pass recorder's).
    DashboardContext(Settings& settings, CloudKeyValueStore& cloud, const MetricHistoryStore& history,
                     std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)> networkDailyTotals,
                     PublicIPLookup& publicAddress, PopoverDismissGuard& guard);
    ~DashboardContext();
    DashboardContext(const DashboardContext&) = delete;
    DashboardContext& operator=(const DashboardContext&) = delete;

    CardPreferencesStore& preferences() { return m_preferences; }
    SheetPresenter& sheets() { return m_sheets; }
    const DashboardServices& services() const { return *m_services; }
    // For the sheets of other screens the cards open, when those exist.
    DashboardServices& services() { return *m_services; }

private:
    CardPreferencesStore m_preferences;
    OverlaySheetPresenter m_sheets;
    std::unique_ptr<DashboardServices> m_services;
};

} // namespace quorvel
