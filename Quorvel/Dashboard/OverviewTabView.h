#pragma once

#include "Quorvel/Popover/OverviewDetailPanel.h"

#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace quorvel {

class ApplicationIcons;
class CardPreferencesStore;
class DeviceListSource;
class InsightActions;
class InstantSpeedTest;
class MetricHistoryStore;
class MultiDeviceBatteryView;
class OverviewGaugeCard;
class OverviewNetworkCard;
class OverviewTopAppsCard;
class SmartInsightsCard;

// What the overview draws on, handed in by whoever builds it (the
// application's assembly, a test). Everything must outlive the overview.
struct OverviewServices {
    CardPreferencesStore& preferences;
    const MetricHistoryStore& history;
    // The quick speed test behind the network card's chip (and its store,
    // whose newest ping the card names).
    InstantSpeedTest& speedTest;
    InsightActions& insightActions;
    // Applications' icons; none: every process draws its symbol.
    const ApplicationIcons* icons = nullptr;
    // The name of the connection in use ("Home Wi-Fi", "Ethernet").
    std::function<QString()> connectionName;
    // The user's devices the battery grid lists; none: the grid lists the
    // devices file alone, or nothing.
    DeviceListSource* devices = nullptr;
};

// The newest readings the overview shows.
struct OverviewInputs {
    TelemetrySnapshot snapshot;
    SystemInfo systemInfo;
    QList<HistoryPoint> cpuHistory;
    // One point with the graphics load, or none; nothing here draws it.
    QList<HistoryPoint> gpuHistory;
    QList<HistoryPoint> memoryHistory;
    QList<HistoryPoint> networkHistory;
    QList<HistoryPoint> batteryHistory;
};

// A capsule that opens one detail screen: the screen's symbol in its colour
// and its title.
class OverviewShortcutChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit OverviewShortcutChip(OverviewDetailPanel panel, QWidget* parent = nullptr);
    OverviewDetailPanel panel() const { return m_panel; }
    // How a chip fits its row: with its symbol and title, with its title
    // alone on less padding, or as its symbol alone (the title stays in the
    // tooltip).
    enum class Fit { titled, tight, symbol };
    void setFit(Fit fit);
    Fit fit() const { return m_fit; }
    bool isCompact() const { return m_fit == Fit::symbol; }
    QSize sizeHintFor(Fit fit) const;
    QSize fullSizeHint() const { return sizeHintFor(Fit::titled); }
    QSize sizeHint() const override { return sizeHintFor(m_fit); }
    // The symbol's size: a row too narrow for the titles never grows wider than the screen.
    QSize minimumSizeHint() const override { return sizeHintFor(Fit::symbol); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    OverviewDetailPanel m_panel;
    Fit m_fit = Fit::titled;
};

// The popover's overview: one column of the smart insights, a row of
// shortcut chips to the six detail screens (on two rows when their titles
// do not fit one, symbols alone only when they fit neither), a two-column grid of six live
// cards (processor, memory, storage, battery, network, graphics and heat),
// the busiest applications while there are any, and the battery grid of the
// user's devices (which opens the devices screen). New readings update the cards
// in place. A click on a card or chip reports its detail screen; the graphics
// card has none.
class OverviewTabView : public QWidget {
    Q_OBJECT
public:
    using SelectDetail = std::function<void(OverviewDetailPanel)>;

    OverviewTabView(const OverviewServices& services, OverviewInputs inputs, SelectDetail onSelectDetail, QWidget* parent = nullptr);
    ~OverviewTabView() override;

    void setInputs(OverviewInputs inputs);
    const OverviewInputs& inputs() const { return m_inputs; }

    SmartInsightsCard* insightsCard() const { return m_insights; }
    QList<OverviewShortcutChip*> chips() const { return m_chips; }
    // How many chips stand on the first row (all of them on a wide enough row).
    qsizetype chipsInFirstRow() const { return m_chipsInFirstRow; }
    int heightForWidth(int width) const override;
    // The grid's cards, row by row: processor, memory, storage, battery, network, graphics and heat.
    QList<QWidget*> gridCards() const;
    OverviewNetworkCard* networkCard() const { return m_network; }
    // Shown only while there are busiest applications.
    OverviewTopAppsCard* topAppsCard() const { return m_topApps; }
    // Last in the column, whatever the device list holds.
    MultiDeviceBatteryView* devicesCard() const { return m_devices; }

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void select(OverviewDetailPanel panel);
    // Chips show their titles only when all of them fit the row (on less
    // padding when they need it).
    // How the chips fit a row `width` wide: their look, their spacing and how
    // many stand on the first row.
    struct ChipFit {
        OverviewShortcutChip::Fit fit;
        int spacing;
        qsizetype firstRow;
    };
    ChipFit chipFitFor(int width) const;
    void fitChips();
    static constexpr int chipRowGap = 6;

    OverviewServices m_services;
    OverviewInputs m_inputs;
    // Inputs came while hidden and are not on the cards yet.
    bool m_stale = false;
    SelectDetail m_onSelectDetail;
    ColorScheme m_scheme = ColorScheme::dark;
    SmartInsightsCard* m_insights = nullptr;
    QList<OverviewShortcutChip*> m_chips;
    QHBoxLayout* m_chipRow = nullptr;
    // The second row the chips take when their titles do not fit one.
    QHBoxLayout* m_chipRowBelow = nullptr;
    qsizetype m_chipsInFirstRow = 0;
    OverviewGaugeCard* m_processor = nullptr;
    OverviewGaugeCard* m_memory = nullptr;
    OverviewGaugeCard* m_storage = nullptr;
    OverviewGaugeCard* m_battery = nullptr;
    OverviewNetworkCard* m_network = nullptr;
    OverviewGaugeCard* m_thermals = nullptr;
    OverviewTopAppsCard* m_topApps = nullptr;
    MultiDeviceBatteryView* m_devices = nullptr;
};

} // namespace quorvel
