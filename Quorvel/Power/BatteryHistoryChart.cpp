/*
 * Draws battery health as a placeholder, a single baseline or a curve, and lays out the monthly
 * averages as a table. New records enter through setPoints, which drops an unchanged list and
 * otherwise hands over to rebuild. That step derives one of three states from the number of
 * records, then either refreshes the existing plot or clears the layout and builds it again. The
 * picked axis is held by the chart and not by its widgets, so it outlives such a rebuild. The
 * table is filled once, in its constructor.
 */
#include "Quorvel/Power/BatteryHistoryChart.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/MetricUnavailable.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "Quorvel/Power/BatteryHistoryFigures.h"
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/HealthPlot.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quorvel {

BatteryHistoryChart::BatteryHistoryChart(QList<BatteryHistoryPoint> points, QWidget* parent)
    : QWidget(parent), m_points(std::move(points))
{
    m_layout = column(this, 12);
    rebuild();
}

QString BatteryHistoryChart::baselineLabel(const BatteryHistoryPoint& point)
{
    // The values stand in the order of the placeholders: health with one decimal, then the cycle
    // count in plain digits.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Current Health: %@ · Cycle %@"),
                   {Format::percent(point.health, 1), QString::number(point.cycleCount)});
}

void BatteryHistoryChart::setPoints(const QList<BatteryHistoryPoint>& points)
{
    if (points == m_points)
        return;
    m_points = points;
    rebuild();
}

void BatteryHistoryChart::rebuild()
{
    // 0 is the placeholder, 1 the baseline, 2 the curve. Going from 2 to 5 records stays in state
    // 2, while going from 1 to 2 changes the state and forces a full build.
    const int state = m_points.isEmpty() ? 0 : m_points.size() == 1 ? 1 : 2;
    // m_shownState starts at -1, so the first call builds. State 0 has no plot and therefore never
    // takes this shortcut.
    if (state == m_shownState && m_plot) {
        // The same kind of chart: only the marks change.
        m_plot->setPoints(m_points, state == 1 ? healthPlot::Axis::date : m_axis);
        if (state == 1)
            m_plot->setAnnotation(baselineLabel(m_points.front()));
        return;
    }
    clearLayout(m_layout);
    // Both widgets sat in the layout just cleared. The accessors promise null while nothing is
    // shown, and state 0 returns before either pointer is set again.
    m_picker = nullptr;
    m_plot = nullptr;
    m_shownState = state;
    if (state == 0) {
        auto* none = new MetricUnavailable(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "No battery records yet")));
        none->setMinimumHeight(120);
        m_layout->addWidget(none);
        return;
    }
    if (state == 2) {
        m_picker = new SegmentedPicker({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Date")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cycle"))});
        m_picker->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Axis")));
        m_picker->setSelectedIndex(m_axis == healthPlot::Axis::date ? 0 : 1);
        // m_plot is read when the user picks, not when the connection is made, so it does not
        // matter that the plot is created further down. Index 1 means cycles and any other index
        // the date.
        connect(m_picker, &SegmentedPicker::picked, this, [this](int index) {
            m_axis = index == 1 ? healthPlot::Axis::cycleCount : healthPlot::Axis::date;
            m_picker->setSelectedIndex(index);
            m_plot->setPoints(m_points, m_axis);
        });
        m_layout->addWidget(m_picker);
    }
    m_plot = new HealthPlot;
    m_plot->setFixedHeight(state == 1 ? 160 : 180);
    // A single record is placed by date without overwriting m_axis. With cycles picked, deleting
    // down to one record and adding another brings the cycle axis back.
    m_plot->setPoints(m_points, state == 1 ? healthPlot::Axis::date : m_axis);
    m_layout->addWidget(m_plot);
    if (state == 1) {
        m_plot->setAnnotation(baselineLabel(m_points.front()));
        auto* caption = new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Baseline record established. Subsequent records "
                                                                           "will build the degradation curve.")),
                                      CardStyle::caption2(), HistoryTint::secondary);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter);
        m_layout->addWidget(caption);
    }
}

MonthlyBatterySummaryTable::MonthlyBatterySummaryTable(const QList<MonthlyBatterySummary>& summaries, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = column(this, 0);
    if (summaries.isEmpty()) {
        const QString note = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not enough data yet for a monthly summary"));
        layout->addWidget(new TintLabel(note, CardStyle::caption(), HistoryTint::secondary));
        // The note is stored as a row with one text, so callers of rowTexts cannot count on three
        // columns here.
        m_rows.append({note});
        return;
    }
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 80);
    grid->setColumnMinimumWidth(2, 60);
    // Needs at least three texts, since columns 0 to 2 are read without a check.
    const auto addRow = [&](int r, const QStringList& texts, const QFont& font, HistoryTint tint) {
        for (int c = 0; c < 3; ++c) {
            auto* label = new TintLabel(texts[c], font, tint);
            label->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(label, r, c);
        }
        m_rows.append(texts);
    };
    addRow(0, {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Period")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Avg. Health")),
               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cycles"))},
           CardStyle::caption(QFont::DemiBold), HistoryTint::secondary);
    // The divider takes grid row 1 across the three columns and is not added to m_rows. Two months
    // thus fill grid rows 2 and 3, but are entries 1 and 2 of rowTexts.
    auto* divider = new QWidget;
    auto* dividerLayout = column(divider, 0);
    dividerLayout->setContentsMargins(0, 4, 0, 4);
    dividerLayout->addWidget(new Divider(ink::secondary(), 0.3));
    grid->addWidget(divider, 1, 0, 1, 3);
    const QFont rowFont = CardStyle::caption();
    int r = 2;
    for (const MonthlyBatterySummary& s : summaries)
        addRow(r++, {batteryHistoryFigures::monthText(s.month), Format::percent(s.averageHealth, 1), kit::locale().toString(s.latestCycleCount)},
               rowFont, HistoryTint::plain);
    layout->addLayout(grid);
}

} // namespace quorvel
