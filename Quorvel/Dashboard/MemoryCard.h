#pragma once

#include "Quorvel/Dashboard/DashboardCardBase.h"
#include "Quorvel/Dashboard/MetricGraphHeader.h"

#include "QuorvelKit/Foundation/MemorySample.h"

namespace quorvel {

class MetricRow;

// The memory card: used memory as headline and graph header (the bar tinted
// by pressure: green, orange, red), then the application, wired, compressed
// and free amounts, the pressure level and the history sparkline. A reading
// without the installed memory shows the placeholder, not 0 %.
class MemoryCard : public GatedMetricCard<MemorySample> {
    Q_OBJECT
public:
    struct Figures {
        QString headline;
        GraphHeaderFigures header;
        QString appValue;
        QString wiredValue;
        QString compressedValue;
        // Only a machine compressing memory (zram, zswap) has the row.
        bool showsCompressed = false;
        QString freeValue;
        QString pressureValue;

        bool operator==(const Figures&) const = default;
    };
    static Figures figures(const MemorySample& sample, const CardPreferences& preferences, const QList<HistoryPoint>& history);

    MemoryCard(std::optional<MemorySample> sample, const DashboardServices& services, QWidget* parent = nullptr);

    MetricGraphHeader* header() const { return m_header; }

private:
    void renderBody() override;

    MetricGraphHeader* m_header = nullptr;
    MetricRow* m_app = nullptr;
    MetricRow* m_wired = nullptr;
    MetricRow* m_compressed = nullptr;
    MetricRow* m_free = nullptr;
    MetricRow* m_pressure = nullptr;
};

} // namespace quorvel
