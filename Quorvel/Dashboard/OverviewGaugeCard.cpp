#include "Quorvel/Dashboard/OverviewGaugeCard.h"

#include "Quorvel/Dashboard/BentoMetricGauge.h"

#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr double detailRowSpacing = 4;
constexpr double labelValueGap = 4; // between a row's label and its value
// The most a gauge's column takes at the popover's width, leaving the detail
// rows room for their labels and values.
constexpr double widestGaugeColumn = 106;

// Whether the neon ring can take the new figures as a new value alone.
bool sameNeonLook(BentoGaugeFigures a, const BentoGaugeFigures& b)
{
    a.value = b.value;
    a.valueFormatted = b.valueFormatted;
    return a == b;
}

} // namespace

OverviewDetailRows::OverviewDetailRows(QList<OverviewDetailRow> rows, QWidget* parent)
    : QWidget(parent)
    , m_rows(std::move(rows))
    , m_labelFont(QuorvelFont::system(9, QFont::Normal))
    , m_valueFont(QuorvelFont::system(9.5, QFont::Bold))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OverviewDetailRows::setRows(QList<OverviewDetailRow> rows)
{
    if (rows == m_rows)
        return;
    const bool resized = rows.size() != m_rows.size();
    m_rows = std::move(rows);
    if (resized)
        updateGeometry();
    update();
}

QSize OverviewDetailRows::sizeHint() const
{
    const double line = std::max(QFontMetricsF(m_labelFont).height(), QFontMetricsF(m_valueFont).height());
    const qsizetype n = m_rows.size();
    const double h = n == 0 ? 0 : n * line + (n - 1) * detailRowSpacing;
    return {80, int(std::ceil(h))};
}

QSize OverviewDetailRows::minimumSizeHint() const
{
    return {40, sizeHint().height()};
}

void OverviewDetailRows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const double line = std::max(QFontMetricsF(m_labelFont).height(), QFontMetricsF(m_valueFont).height());
    double y = 0;
    for (const OverviewDetailRow& row : m_rows) {
        const QRectF band(0, y, width(), line);
        const QString label = kit::tr(row.label.toUtf8().constData());
        // A row wider than the column is drawn a little smaller first; only
        // what still does not fit shortens the label.
        QFont labelFont = m_labelFont;
        QFont valueFont = m_valueFont;
        const double needed = QFontMetricsF(labelFont).horizontalAdvance(label) + labelValueGap
            + QFontMetricsF(valueFont).horizontalAdvance(row.value);
        if (needed > width()) {
            // Never below the smallest readable size.
            const double readable = QuorvelFont::smallestReadableSize / QuorvelFont::sizeOf(m_labelFont);
            const double scale = std::min(1.0, std::max({0.8, width() / needed, readable}));
            labelFont.setPointSizeF(labelFont.pointSizeF() * scale);
            valueFont.setPointSizeF(valueFont.pointSizeF() * scale);
        }
        const double valueWidth = QFontMetricsF(valueFont).horizontalAdvance(row.value);
        p.setFont(valueFont);
        p.setPen(colors.primary);
        p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, row.value);
        p.setFont(labelFont);
        p.setPen(colors.secondary);
        const QRectF labelBand(0, y, std::max(0.0, width() - valueWidth - labelValueGap), line);
        p.drawText(labelBand, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(labelFont).elidedText(label, Qt::ElideRight, labelBand.width()));
        y += line + detailRowSpacing;
    }
}

OverviewGaugeCard::OverviewGaugeCard(OverviewCardFigures figures, std::function<void()> action, CardPreferencesStore& preferences,
                                     const MetricHistoryStore& history, QWidget* parent)
    : QWidget(parent), m_figures(std::move(figures)), m_action(std::move(action)), m_preferences(preferences), m_history(history)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildFrame();
}

void OverviewGaugeCard::buildFrame()
{
    if (m_frame) {
        m_frame->hide();
        m_frame->deleteLater();
    }
    ++m_frameBuilds;
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    // Close enough that an 11 px row label ("Compressed") fits beside its value.
    row->setSpacing(4);
    m_gauge = nullptr;
    m_neon = nullptr;
    const BentoGaugeFigures& g = m_figures.gauge;
    QWidget* figure = nullptr;
    if (m_figures.fixedNeonGauge)
        figure = m_neon = new NeonBentoGauge(g.value, g.title, g.valueFormatted, g.subtitle, g.statusTint, g.size, g.strokeWidth);
    else
        figure = m_gauge = new BentoMetricGauge(g, m_preferences, m_history);
    m_rows = new OverviewDetailRows(m_figures.rows);
    // The caption under the ring (the processor's name) may be wider than the
    // ring: the gauge takes up to widestGaugeColumn for it before it is shortened.
    if (g.subtitle) {
        const double caption = QFontMetricsF(QuorvelFont::system(9.5, QFont::Medium))
                                   .horizontalAdvance(kit::tr(g.subtitle->toUtf8().constData()));
        figure->setMinimumWidth(int(std::ceil(std::clamp(caption + 4, g.size, widestGaugeColumn))));
    }
    row->addWidget(figure, 0, Qt::AlignVCenter);
    row->addWidget(m_rows, 1, Qt::AlignVCenter);

    BentoCardOptions options;
    options.title = m_figures.title;
    options.icon = m_figures.icon;
    options.subtitle = m_figures.subtitle;
    options.glow = m_figures.glow;
    options.action = m_action;
    m_frame = new QuorvelBentoCard(std::move(options), body);
    layout()->addWidget(m_frame);
    // A frame built while the card is on screen is not shown by its parent.
    m_frame->show();
}

void OverviewGaugeCard::setFigures(OverviewCardFigures figures)
{
    if (figures == m_figures)
        return;
    const bool frameChanged = figures.title != m_figures.title || figures.icon != m_figures.icon
        || figures.glow != m_figures.glow
        || figures.fixedNeonGauge != m_figures.fixedNeonGauge || (figures.fixedNeonGauge && !sameNeonLook(figures.gauge, m_figures.gauge));
    m_figures = std::move(figures);
    if (frameChanged) {
        buildFrame();
        return;
    }
    // The subtitle carries a live figure (memory used, say): it is rewritten
    // in place, so the gauge keeps its animation and the card does not flicker.
    m_frame->setSubtitle(m_figures.subtitle);
    if (m_neon)
        m_neon->setValue(m_figures.gauge.value, m_figures.gauge.valueFormatted);
    else
        m_gauge->setFigures(m_figures.gauge);
    m_rows->setRows(m_figures.rows);
}

} // namespace quorvel
