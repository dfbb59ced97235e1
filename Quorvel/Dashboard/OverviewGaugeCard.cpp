#include "Quorvel/Dashboard/OverviewGaugeCard.h"

#include "Quorvel/Dashboard/BentoMetricGauge.h"

#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {

constexpr double detailRowSpacing = 4;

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
        const QString value = row.value;
        const double valueWidth = QFontMetricsF(m_valueFont).horizontalAdvance(value);
        p.setFont(m_valueFont);
        p.setPen(colors.primary);
        p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, value);
        // The label gives way to the value when the card is narrow.
        p.setFont(m_labelFont);
        p.setPen(colors.secondary);
        const QRectF labelBand(0, y, std::max(0.0, width() - valueWidth - 6), line);
        const QString label = QFontMetricsF(m_labelFont).elidedText(kit::tr(row.label.toUtf8().constData()), Qt::ElideRight,
                                                                      labelBand.width());
        p.drawText(labelBand, Qt::AlignLeft | Qt::AlignVCenter, label);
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
    row->setSpacing(10);
    m_gauge = new BentoMetricGauge(m_figures.gauge, m_preferences, m_history);
    m_rows = new OverviewDetailRows(m_figures.rows);
    row->addWidget(m_gauge, 0, Qt::AlignVCenter);
    row->addWidget(m_rows, 1, Qt::AlignVCenter);

    BentoCardOptions options;
    options.title = m_figures.title;
    options.icon = m_figures.icon;
    options.subtitle = m_figures.subtitle;
    options.glow = m_figures.glow;
    options.action = m_action;
    m_frame = new QuorvelBentoCard(std::move(options), body);
    layout()->addWidget(m_frame);
}

void OverviewGaugeCard::setFigures(OverviewCardFigures figures)
{
    if (figures == m_figures)
        return;
    const bool frameChanged = figures.title != m_figures.title || figures.icon != m_figures.icon
        || figures.subtitle != m_figures.subtitle || figures.glow != m_figures.glow;
    m_figures = std::move(figures);
    if (frameChanged) {
        buildFrame();
        return;
    }
    m_gauge->setFigures(m_figures.gauge);
    m_rows->setRows(m_figures.rows);
}

} // namespace quorvel
