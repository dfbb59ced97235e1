#pragma once

#include "QuorvelWidgets/Views/HealthPlotGeometry.h"

#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Stores/MonthlyBatterySummary.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class HealthPlot;
class SegmentedPicker;

// Battery health against time or charge cycles: a placeholder without
// records, the baseline (one dot, a dashed rule and its label) for one, and
// the line with an axis picker from two on. The axis picked lives as long as
// this chart: a new chart starts on the date again.
class BatteryHistoryChart final : public QWidget {
    Q_OBJECT
public:
    explicit BatteryHistoryChart(QList<BatteryHistoryPoint> points = {}, QWidget* parent = nullptr);

    void setPoints(const QList<BatteryHistoryPoint>& points);
    healthPlot::Axis axis() const { return m_axis; }

    // Null while not shown.
    SegmentedPicker* axisPicker() const { return m_picker; }
    HealthPlot* plot() const { return m_plot; }
    static QString baselineLabel(const BatteryHistoryPoint& point);

private:
    void rebuild();

    QList<BatteryHistoryPoint> m_points;
    healthPlot::Axis m_axis = healthPlot::Axis::date;
    QVBoxLayout* m_layout = nullptr;
    SegmentedPicker* m_picker = nullptr;
    HealthPlot* m_plot = nullptr;
    int m_shownState = -1;
};

// The monthly averages: a header and one row per month (its name and year,
// the average health, the newest cycle count), or a note without months.
class MonthlyBatterySummaryTable final : public QWidget {
    Q_OBJECT
public:
    explicit MonthlyBatterySummaryTable(const QList<MonthlyBatterySummary>& summaries, QWidget* parent = nullptr);

    // Each row's three texts, header first (for tests).
    QList<QStringList> rowTexts() const { return m_rows; }

private:
    QList<QStringList> m_rows;
};

} // namespace quorvel
