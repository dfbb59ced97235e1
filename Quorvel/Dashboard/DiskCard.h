#pragma once

#include "Quorvel/Dashboard/DashboardCardBase.h"
#include "Quorvel/Dashboard/MetricGraphHeader.h"

#include "QuorvelKit/Foundation/DiskSample.h"

namespace quorvel {

// The storage card: free space as headline, used space in the graph header
// (the bar turns orange above 90 % used) and the history sparkline. A volume
// that reports no size shows the placeholder, not an empty disk.
class DiskCard : public GatedMetricCard<DiskSample> {
    Q_OBJECT
public:
    struct Figures {
        QString headline;
        GraphHeaderFigures header;

        bool operator==(const Figures&) const = default;
    };
    static Figures figures(const DiskSample& sample, const CardPreferences& preferences, const QList<HistoryPoint>& history);

    DiskCard(std::optional<DiskSample> sample, const DashboardServices& services, QWidget* parent = nullptr);

    MetricGraphHeader* header() const { return m_header; }

private:
    void renderBody() override;

    MetricGraphHeader* m_header = nullptr;
};

} // namespace quorvel
