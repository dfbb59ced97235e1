#include "Quorvel/Dashboard/OverviewGaugeCard.h"

#include "Quorvel/Dashboard/BentoMetricGauge.h"

#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/NeonGaugeGeometry.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr double detailRowSpacing = 4;
constexpr double labelValueGap = 2; // between a row's label and its value
// The most a gauge's column takes at the popover's width, leaving the detail
// rows room for their labels and values.
constexpr double widestGaugeColumn = 106;

// The gauge at the left and its detail rows beside it. A ring keeps a margin
// round it for its glow; the rows start inside that margin on the ring's
// right, a small gap clear of the ring itself, so they have the room for a
// label and its value side by side.
class GaugeRow final : public QWidget {
public:
    // `glowMargin` tells the empty margin at the figure's right as it is now drawn.
    GaugeRow(QWidget* figure, OverviewDetailRows* rows, std::function<double()> glowMargin)
        : m_figure(figure), m_rows(rows), m_glowMargin(std::move(glowMargin))
    {
        figure->setParent(this);
        rows->setParent(this);
        // Each row takes one line whatever the width: the height is the taller of the two.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        keepMinimum();
    }

    QSize sizeHint() const override { return {figureSize().width() + 80, height(80)}; }
    QSize minimumSizeHint() const override { return {figureSize().width() + 40, height(40)}; }

protected:
    bool event(QEvent* event) override
    {
        // A figure rebuilt while the row was hidden (another graph style) is measured when it shows.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
            keepMinimum();
            updateGeometry();
            place();
        }
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    // Never squeezed below the figure or the rows, as a laid-out row of them would not be.
    void keepMinimum() { setMinimumSize(minimumSizeHint()); }
    int height(int rowsWidth) const { return std::max(figureSize().height(), m_rows->heightForWidth(rowsWidth)); }
    QSize figureSize() const
    {
        const QSize hint = m_figure->sizeHint().expandedTo(m_figure->minimumSize());
        return {hint.width(), m_figure->hasHeightForWidth() ? m_figure->heightForWidth(hint.width()) : hint.height()};
    }
    int rowsLeft() const
    {
        // A figure widened for its caption keeps its caption clear of the rows.
        const QSize natural = m_figure->sizeHint();
        const double glow = m_figure->minimumWidth() > natural.width() ? 0.0 : m_glowMargin();
        return figureSize().width() - int(std::floor(std::max(0.0, glow - ringGap)));
    }
    int rowsWidth(int width) const { return std::max(0, width - rowsLeft()); }
    void place()
    {
        const QSize f = figureSize();
        m_figure->setGeometry(0, (QWidget::height() - f.height()) / 2, f.width(), f.height());
        const int left = rowsLeft();
        const int rowsHeight = m_rows->heightForWidth(rowsWidth(width()));
        m_rows->setGeometry(left, (QWidget::height() - rowsHeight) / 2, rowsWidth(width()), rowsHeight);
        m_rows->raise();
    }

    static constexpr double ringGap = 3; // between the ring and the rows

    QWidget* m_figure;
    OverviewDetailRows* m_rows;
    std::function<double()> m_glowMargin;
};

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
    // A row more or fewer changes the height.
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
        // The value keeps its whole width at the right; the label takes what
        // is left of the line and is shortened with an ellipsis where that is
        // not enough, so every row stays on one line beside its value.
        const double valueWidth = std::min(m.valueWidth, width);
        const double labelRoom = std::max(0.0, width - valueWidth - labelValueGap);
        out.append({QRectF(0, y, labelRoom, line), QRectF(width - valueWidth, y, valueWidth, line), m.labelWidth > labelRoom});
        y += line + detailRowSpacing;
    }
    return out;
}

QString OverviewDetailRows::labelAt(QPoint pos) const
{
    const QList<Place> placed = places(width());
    const QList<Measured>& sizes = measured();
    for (qsizetype i = 0; i < placed.size() && i < sizes.size(); ++i) {
        if (placed[i].labelCut && placed[i].label.adjusted(0, -detailRowSpacing / 2, 0, detailRowSpacing / 2).contains(pos))
            return sizes[i].label;
    }
    return {};
}

bool OverviewDetailRows::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // A shortened label shows its whole text where the pointer rests on it.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString full = labelAt(help->pos());
        if (full.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), full, this);
        return true;
    }
    return QWidget::event(event);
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
    return {40, heightForWidth(40)};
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
        p.drawText(placed[i].label, Qt::AlignLeft | Qt::AlignVCenter,
                   placed[i].labelCut ? QFontMetricsF(m_labelFont).elidedText(label, Qt::ElideRight, placed[i].label.width()) : label);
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
    const double strokeWidth = g.strokeWidth;
    auto* body = new GaugeRow(figure, m_rows, [this, strokeWidth] {
        const bool ring = m_neon || (m_gauge && m_gauge->style() == GraphStyle::ring);
        // The ring's stroke reaches half its width past the ring's frame: only
        // the glow beyond it is empty.
        return ring ? NeonGaugeGeometry::margin(strokeWidth) - strokeWidth / 2 : 0.0;
    });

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
