#pragma once

#include "QuorvelKit/Telemetry/AppEnergyReport.h"

#include <QFuture>
#include <QWidget>

#include <functional>
#include <optional>

namespace quorvel {

class CardLabel;

// What this program itself costs, as measured: its processor share (percent
// of one core) and its resident memory. No battery drain or grade is shown:
// Linux keeps no per-program energy account, and a figure worked out from the
// processor share would only look like a measurement. Each time the section
// comes on screen it asks for one new measurement; until it arrives the box
// says it is measuring, and a figure that could not be read shows "—".
class QuorvelEnergyReportSection final : public QWidget {
    Q_OBJECT
public:
    using Measure = std::function<QFuture<std::optional<AppEnergyReport>>()>;

    explicit QuorvelEnergyReportSection(Measure measure, QWidget* parent = nullptr);

    bool isMeasuring() const { return m_measuring; }
    QString cpuText() const;
    QString memoryText() const;

    // "0.42%" (C-style, a full stop) or "—".
    static QString cpuFigure(const std::optional<AppEnergyReport>& report);
    // The resident size in binary units, or "—".
    static QString memoryFigure(const std::optional<AppEnergyReport>& report);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startMeasuring();
    void showReport(const std::optional<AppEnergyReport>& report);

    Measure m_measure;
    bool m_measuring = false;
    int m_generation = 0;
    QWidget* m_loading = nullptr;
    QWidget* m_figures = nullptr;
    CardLabel* m_cpu = nullptr;
    CardLabel* m_memory = nullptr;
};

} // namespace quorvel
