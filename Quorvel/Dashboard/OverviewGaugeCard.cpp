#include "Quorvel/Dashboard/OverviewGaugeCard.h"

#include "Quorvel/Dashboard/BentoMetricGauge.h"

#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QEvent>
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
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void OverviewDetailRows::setRows(QList<OverviewDetailRow> rows)
{
    if (rows == m_rows)
        return;
    const int before = heightForWidth(width());
    m_rows = std::move(rows);
    m_measured.clear();
    // A new value may move its row between one line and two.
    if (heightForWidth(width()) != before)
        updateGeometry();
    update();
}

double OverviewDetailRows::lineHeight() const
{
    return std::max(QFontMetricsF(m_labelFont).height(), QFontMetricsF(m_valueFont).height());
}

const QList<OverviewDetailRows::Measured>& OverviewDetailRows::measured() const
{
    if (m_measured.size() == m_rows.size())
        return m_measured;
    const QFontMetricsF labels(m_labelFont);
    const QFontMetricsF values(m_valueFont);
    m_measured.clear();
    for (const OverviewDetailRow& row : m_rows) {
        Measured m;
        m.label = kit::tr(row.label.toUtf8().constData());
        auto known = m_labelWidths.constFind(m.label);
        if (known == m_labelWidths.constEnd())
            known = m_labelWidths.insert(m.label, labels.horizontalAdvance(m.label));
        m.labelWidth = *known;
        m.valueWidth = values.horizontalAdvance(row.value);
        m_measured.append(std::move(m));
    }
    return m_measured;
}

void OverviewDetailRows::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        m_measured.clear();
        m_labelWidths.clear();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

QList<OverviewDetailRows::Place> OverviewDetailRows::places(double width) const
{
    const double line = lineHeight();
    const QList<Measured>& sizes = measured();
    QList<Place> out;
    double y = 0;
    for (const Measured& m : sizes) {
        const double labelWidth = m.labelWidth;
        const double valueWidth = m.valueWidth;
        if (labelWidth + labelValueGap + valueWidth <= width) {
            out.append({QRectF(0, y, width - valueWidth - labelValueGap, line), QRectF(width - valueWidth, y, valueWidth, line)});
            y += line;
        } else {
            // The value on a line of its own, at the right like the others.
            out.append({QRectF(0, y, width, line), QRectF(0, y + line, width, line)});
            y += 2 * line;
        }
        y += detailRowSpacing;
    }
    return out;
}

int OverviewDetailRows::heightForWidth(int width) const
{
    const QList<Place> placed = places(width);
    return placed.isEmpty() ? 0 : int(std::ceil(placed.last().value.bottom()));
}

QSize OverviewDetailRows::sizeHint() const
{
    return {80, heightForWidth(80)};
}

QSize OverviewDetailRows::minimumSizeHint() const
{
    return {40, int(std::ceil(m_rows.size() * lineHeight() + std::max<qsizetype>(0, m_rows.size() - 1) * detailRowSpacing))};
}

void OverviewDetailRows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QList<Place> placed = places(width());
    const QList<Measured>& sizes = measured();
    for (qsizetype i = 0; i < m_rows.size() && i < placed.size(); ++i) {
        const OverviewDetailRow& row = m_rows[i];
        const QString& label = sizes[i].label;
        p.setFont(m_valueFont);
        p.setPen(colors.primary);
        p.drawText(placed[i].value, Qt::AlignRight | Qt::AlignVCenter, row.value);
        p.setFont(m_labelFont);
        p.setPen(colors.secondary);
        // Only a label wider than the whole column is shortened.
        const bool fits = sizes[i].labelWidth <= placed[i].label.width();
        p.drawText(placed[i].label, Qt::AlignLeft | Qt::AlignVCenter,
                   fits ? label : QFontMetricsF(m_labelFont).elidedText(label, Qt::ElideRight, placed[i].label.width()));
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
    // The glow follows the load (the processor's card turns amber above 40 %):
    // the card takes a new one in place, as a load going back and forth over
    // the line would otherwise build the whole card anew each time.
    const bool frameChanged = figures.title != m_figures.title || figures.icon != m_figures.icon
        || figures.fixedNeonGauge != m_figures.fixedNeonGauge || (figures.fixedNeonGauge && !sameNeonLook(figures.gauge, m_figures.gauge));
    m_figures = std::move(figures);
    if (frameChanged) {
        buildFrame();
        return;
    }
    // The subtitle carries a live figure (memory used, say): it is rewritten
    // in place, so the gauge keeps its animation and the card does not flicker.
    m_frame->setSubtitle(m_figures.subtitle);
    m_frame->setGlow(m_figures.glow);
    if (m_neon)
        m_neon->setValue(m_figures.gauge.value, m_figures.gauge.valueFormatted);
    else
        m_gauge->setFigures(m_figures.gauge);
    m_rows->setRows(m_figures.rows);
}

} // namespace quorvel
