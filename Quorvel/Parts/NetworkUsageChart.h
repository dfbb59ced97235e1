#pragma once

#include "Quorvel/Parts/NetworkUsageFigures.h"

#include <QTimeZone>
#include <QWidget>

namespace quorvel {

// The daily usage drawn as stacked bars (Wi-Fi below, cellular above) with a
// dashed seven-day average line, or as one bar per calendar month without the
// line; the byte axis stands on the trailing side. Fewer than two days show
// "Not enough history yet to draw a chart" instead. While the sheet waits for
// a newer range the chart is drawn dimmed. Stateless apart from its inputs;
// the figures come from networkUsageFigures. Main thread only.
class NetworkUsageChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int chartHeight = 200;
    static constexpr int placeholderHeight = 120;

    NetworkUsageChart(QList<DailyNetworkUsagePoint> points, networkUsageFigures::Filter filter, bool monthly,
                      QTimeZone calendar = QTimeZone::systemTimeZone(), QWidget* parent = nullptr);

    void setInputs(QList<DailyNetworkUsagePoint> points, networkUsageFigures::Filter filter, bool monthly);
    void setDimmed(bool dimmed);

    bool showsPlaceholder() const { return !networkUsageFigures::drawsChart(m_points); }
    const QList<networkUsageFigures::Bar>& bars() const { return m_bars; }
    const QList<DailyAverage>& line() const { return m_line; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void compute();

    QList<DailyNetworkUsagePoint> m_points;
    networkUsageFigures::Filter m_filter;
    bool m_monthly;
    QTimeZone m_calendar;
    bool m_dimmed = false;
    QList<networkUsageFigures::Bar> m_bars;
    QList<DailyAverage> m_line;
};

} // namespace quorvel
