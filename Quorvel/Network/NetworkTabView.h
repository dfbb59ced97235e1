#pragma once

#include "Quorvel/Network/NetworkTabFigures.h"
#include "Quorvel/Network/NetworkTabModel.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class NetworkPortsPanel;
class NetworkRadarPanel;
class NetworkShieldPanel;
class NetworkSpeedTestPanel;
class QuorvelBentoCard;
class StorageText;

// The popover's network screen, top to bottom: a header with the local
// address, the live throughput card (rates, history, the interface counters
// since boot), the shield card, the addressing card (local and public
// address, each copied by a click, and the interfaces sheet), the radar of
// every program's connections and the listening ports with their stop
// action. Created each time the network detail is opened; the radar runs
// while the screen is shown. Main thread only.
class NetworkTabView : public QWidget {
    Q_OBJECT
public:
    NetworkTabView(NetworkTabServices services, std::optional<NetworkSample> sample, QList<HistoryPoint> history,
                   QWidget* parent = nullptr);
    ~NetworkTabView() override;

    void setInputs(std::optional<NetworkSample> sample, QList<HistoryPoint> history);
    NetworkTabModel& model() { return *m_model; }

    const network::ThroughputFigures& throughputFigures() const { return m_throughput; }
    NetworkRadarPanel* radarPanel() const { return m_radar; }
    NetworkPortsPanel* portsPanel() const { return m_ports; }
    NetworkShieldPanel* shieldPanel() const { return m_shield; }
    NetworkSpeedTestPanel* speedTestPanel() const { return m_speedTest; }
    QuorvelBentoCard* radarCard() const { return m_radarCard; }
    QuorvelBentoCard* portsCard() const { return m_portsCard; }
    // The address rows as shown: label, value and whether "Copied" is marked.
    struct AddressRow {
        QString label;
        QString value;
        bool copied = false;
        bool operator==(const AddressRow&) const = default;
    };
    QList<AddressRow> addressRows() const { return m_addressRows; }
    void openInterfacesSheet();
    void openShieldSheet();
    void openUsageSheet();
    void openSpeedTestDetail(const SpeedTestRecord& record);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshHeader();
    void refreshThroughput(bool force = false);
    void refreshAddresses(bool force = false);
    void refreshRadar();
    void refreshPorts();
    void presentSheet(const std::function<QWidget*(std::function<void()>)>& make);

    NetworkTabModel* m_model = nullptr;
    QVBoxLayout* m_pillSlot = nullptr;
    QVBoxLayout* m_throughputSlot = nullptr;
    QVBoxLayout* m_addressSlot = nullptr;
    QuorvelBentoCard* m_throughputCard = nullptr;
    QuorvelBentoCard* m_addressCard = nullptr;
    QuorvelBentoCard* m_radarCard = nullptr;
    QuorvelBentoCard* m_portsCard = nullptr;
    NetworkRadarPanel* m_radar = nullptr;
    NetworkPortsPanel* m_ports = nullptr;
    NetworkShieldPanel* m_shield = nullptr;
    NetworkSpeedTestPanel* m_speedTest = nullptr;
    network::ThroughputFigures m_throughput;
    QList<HistoryPoint> m_shownHistory;
    QList<AddressRow> m_addressRows;
    std::optional<QString> m_pill;
    bool m_built = false;
};

} // namespace quorvel
