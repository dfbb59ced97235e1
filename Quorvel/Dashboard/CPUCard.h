#pragma once

#include "Quorvel/Dashboard/DashboardCardBase.h"
#include "Quorvel/Dashboard/MetricGraphHeader.h"

#include "QuorvelKit/Foundation/CPUSample.h"

namespace quorvel {

class CoreStrip;
class MetricBar;
class MetricRow;

// The processor card: the busy share as headline and graph header (the user
// share in the bar style), the system share as a red bar, the shares of work
// at a lowered priority (nice), of waiting for a device and of idle, the
// per-core loads and the history sparkline.
class CPUCard : public GatedMetricCard<CPUSample> {
    Q_OBJECT
public:
    // What the card shows for one sample.
    struct Figures {
        QString headline;            // busy percent, no decimals
        GraphHeaderFigures header;
        QString systemValue;
        double systemFraction = 0;
        QString niceValue;
        QString ioWaitValue;
        QString idleValue; // idle without the I/O wait, so the parts make 100 %
        QList<double> perCore;

        bool operator==(const Figures&) const = default;
    };
    static Figures figures(const CPUSample& sample, const CardPreferences& preferences, const QList<HistoryPoint>& history);

    CPUCard(std::optional<CPUSample> sample, const DashboardServices& services, QWidget* parent = nullptr);


    MetricGraphHeader* header() const { return m_header; }
    CoreStrip* coreStrip() const { return m_cores; }

private:
    void renderBody() override;

    MetricGraphHeader* m_header = nullptr;
    MetricBar* m_system = nullptr;
    MetricRow* m_nice = nullptr;
    MetricRow* m_ioWait = nullptr;
    MetricRow* m_idle = nullptr;
    CoreStrip* m_cores = nullptr;
};

} // namespace quorvel
