#pragma once

#include "Quorvel/Dashboard/DashboardCardBase.h"
#include "Quorvel/Dashboard/MetricGraphHeader.h"

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"

class QVBoxLayout;

namespace quorvel {

class CardLinkButton;
class MetricRow;
class MetricUnavailable;

// The battery card: the charge level as headline and graph header, the power
// state, the charging or discharging power, the time to full or remaining,
// Low Power Mode, the battery's diagnostic figures (as handed in, without
// gating), the battery history and the level sparkline.
//
// Without a battery (no sample, or one that says no battery is installed)
// the card says so. A level that is not a number is shown as unavailable,
// never as 0 %; so is any diagnostic figure that is not a number.
class BatteryCard : public GatedMetricCard<BatterySample> {
    Q_OBJECT
public:
    struct Row {
        QString label;  // localization key
        QString value;  // verbatim
        bool operator==(const Row&) const = default;
    };
    struct Figures {
        std::optional<QString> headline;  // absent when the level is not a number
        GraphHeaderFigures header;
        std::optional<Row> power;
        std::optional<Row> time;
        bool lowPowerMode = false;

        bool operator==(const Figures&) const = default;
    };
    static Figures figures(const BatterySample& sample, const CardPreferences& preferences, const QList<HistoryPoint>& history);
    static QList<Row> diagnosticRows(const std::optional<BatteryDiagnostics>& diagnostics);
    // The level as a whole percent ("13%"), halves away from zero; absent when not a number.
    static std::optional<QString> levelText(double level);
    static CardTint barTint(const BatterySample& sample);

    BatteryCard(std::optional<BatterySample> sample, std::optional<BatteryDiagnostics> diagnostics, const DashboardServices& services,
                QWidget* parent = nullptr);

    // The diagnostic figures are shown as given, with every snapshot.
    void setSample(const std::optional<BatterySample>& sample, const std::optional<BatteryDiagnostics>& diagnostics);

    MetricGraphHeader* header() const { return m_header; }
    MetricUnavailable* levelUnavailable() const { return m_levelUnavailable; }
    // The rows shown below the header, top to bottom (labels as keys).
    QList<Row> shownRows() const;
    CardLinkButton* historyButton() const { return m_historyButton; }

private:
    void renderBody() override;
    void setDiagnosticRows(const QList<Row>& rows);

    std::optional<BatteryDiagnostics> m_diagnostics;
    MetricGraphHeader* m_header = nullptr;
    MetricUnavailable* m_levelUnavailable = nullptr;
    MetricRow* m_power = nullptr;
    MetricRow* m_time = nullptr;
    MetricRow* m_lowPower = nullptr;
    QWidget* m_diagnosticsBox = nullptr;
    QVBoxLayout* m_diagnosticsLayout = nullptr;
    QList<MetricRow*> m_diagnosticRows;
    CardLinkButton* m_historyButton = nullptr;
    QPointer<QWidget> m_historySheet;
};

} // namespace quorvel
