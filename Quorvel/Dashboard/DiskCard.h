#pragma once

#include "Quorvel/Dashboard/CardRefreshGate.h"
#include "Quorvel/Dashboard/DashboardCardBase.h"
#include "Quorvel/Dashboard/MetricGraphHeader.h"

#include "QuorvelKit/Foundation/DiskSample.h"

namespace quorvel {

// The storage card: free space as headline, used space in the graph header
// (the bar turns orange above 90 % used) and the history sparkline.
class DiskCard : public DashboardCardBase {
    Q_OBJECT
public:
    struct Figures {
        QString headline;
        GraphHeaderFigures header;

        bool operator==(const Figures&) const = default;
    };
    static Figures figures(const DiskSample& sample, const CardPreferences& preferences, const QList<HistoryPoint>& history);

    DiskCard(std::optional<DiskSample> sample, const DashboardServices& services, QWidget* parent = nullptr);

    void setSample(const std::optional<DiskSample>& sample);
    const std::optional<DiskSample>& displayed() const { return m_gate.displayed; }
    MetricGraphHeader* header() const { return m_header; }

private:
    void handle();
    void renderBody() override;

    std::optional<DiskSample> m_input;
    CardRefreshGate<DiskSample> m_gate;
    MetricGraphHeader* m_header = nullptr;
};

} // namespace quorvel
