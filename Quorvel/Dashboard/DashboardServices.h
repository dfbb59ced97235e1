#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SystemInfo.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

class CardPreferencesStore;
class MetricHistoryStore;
class SheetPresenter;

// What the dashboard cards draw on, handed in by whoever builds them (the
// application's assembly, a test). Everything must outlive the cards.
struct DashboardServices {
    CardPreferencesStore& preferences;
    const MetricHistoryStore& history;
    SheetPresenter& sheets;
    // The time the refresh gating and the network card's slower duties go by.
    std::function<Date()> clock;

    // The network card's usage history: the daily totals of the last `days` days.
    std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)> dailyUsage;
    // The network card's public address (cached by the lookup unless forced;
    // absent when it failed), and the lookup service's host the card names.
    std::function<QFuture<std::optional<QString>>(bool force)> publicAddress;
    QString publicAddressHost;

    // Sheets of other screens the cards open; a card leaves out the button of
    // a sheet that is not given.
    std::function<QWidget*()> makeUsageHistorySheet;
    std::function<QWidget*()> makeInterfacesSheet;
    std::function<QWidget*()> makeBatteryHistorySheet;
    // Opens the battery history in a window of its own; when given, the
    // battery card opens it instead of a sheet.
    std::function<void()> openBatteryHistory;
    // The identity sections (displays, graphics, cameras, network identity,
    // report and history export) the system information ends with.
    std::function<QWidget*(const SystemInfo& info)> makeDeviceIdentitySections;
};

} // namespace quorvel
