/*
 * Draws one metric's value in the graph style chosen for it, with one current gauge widget.
 * build() settles scheme, style and colours, then creates the gauge; updateValue() feeds the
 * existing gauge and picks its type from m_style, so it relies on the last build() having set
 * m_style and m_figure together. setFigures() chooses between the two, while changed looks in the
 * preferences and a changed colour scheme lead to build(). For the live area, fetchHistory() has
 * to run before areaPoints() is read. The bar style is painted by a class local to this code.
 */
#include "Quorvel/Dashboard/BentoMetricGauge.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "Quorvel/Parts/CardPreferencesStore.h"

#include "QuorvelWidgets/Views/ArcGauge.h"
#include "QuorvelWidgets/Views/BatteryCellGauge.h"
#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/LiquidWaveGauge.h"
#include "QuorvelWidgets/Views/LiveAreaGraph.h"
#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"
#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/TelemetryEQMeter.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

double bentoFraction(double value)
{
    return clampedOrLow(value, 0.0, 1.0);
}

// The bar style of the bento gauge: the value large, a glowing gradient bar,
// and the title in small capitals below, centred in the figure's frame.
class BentoBarFigure final : public QWidget {
public:
    BentoBarFigure(double fraction, QString valueText, QString title, BentoMetricGauge::Colors colors, double size, double strokeWidth,
                   QWidget* parent = nullptr)
        : QWidget(parent)
        , m_fraction(bentoFraction(fraction))
        , m_value(std::move(valueText))
        , m_title(std::move(title))
        , m_colors(std::move(colors))
        , m_barHeight(std::max(strokeWidth, 6.0))
    {
        // The fonts are made once because a different size leads to a new widget through build().
        // At the default size of 78 the value font is 20.28, and the title, at 0.1 of the size,
        // would be 7.8 and is raised to 8.
        m_valueFont = QuorvelFont::system(0.26 * size, QFont::Bold, QuorvelFont::Design::rounded);
        m_titleFont = QuorvelFont::system(std::max(0.1 * size, 8.0), QFont::Bold);
        m_titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    }

    void setValue(double fraction, QString valueText)
    {
        m_fraction = bentoFraction(fraction);
        m_value = std::move(valueText);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors system = ViewEnvironment::colors(this);
        const QFontMetricsF valueMetrics(m_valueFont);
        const QFontMetricsF titleMetrics(m_titleFont);
        constexpr double spacing = 8;
        // The three parts and two gaps are centred as one block. With a value line of 24, a bar of
        // 7 and a title line of 10 the block is 57 high, so in a height of 78 it starts at 10.5.
        const double stackHeight = valueMetrics.height() + spacing + m_barHeight + spacing + titleMetrics.height();
        double y = (height() - stackHeight) / 2;
        const double w = width();

        p.setFont(m_valueFont);
        p.setPen(system.primary);
        p.drawText(QRectF(0, y, w, valueMetrics.height()), Qt::AlignCenter, m_value);
        y += valueMetrics.height() + spacing;

        const QRectF track(0, y, w, m_barHeight);
        const double radius = m_barHeight / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(system.primary, 0.08));
        p.drawPath(paint::roundedRect(track, radius));
        const QRectF fill(0, y, std::max(w * m_fraction, 6.0), m_barHeight);
        const QPainterPath fillPath = paint::roundedRect(fill, radius);
        // The blurred glow is made again only when the bar's length moved by
        // a few points: under the exact bar the difference does not show, and
        // a figure that moves a little each second does not blur each second.
        const double scale = devicePixelRatioF();
        constexpr double glowStep = 4;
        // The width is rounded to the nearest multiple of 4, so every bar from 50 up to just under
        // 54 shares the glow made for 52.
        const QSizeF glowSize(std::max(std::round(fill.width() / glowStep) * glowStep, 6.0), fill.height());
        // A changed pixel ratio, as on another screen, needs a new image even for the same size,
        // and the null test covers the first paint. The tint is not part of the test because
        // m_colors is set only in the constructor.
        if (glowSize != m_glowSize || scale != m_glowScale || m_glow.image.isNull()) {
            m_glow = paint::renderShadow(paint::roundedRect(QRectF(QPointF(0, 0), glowSize), radius),
                                         withOpacity(m_colors.tint, 0.4), 4, scale);
            m_glowSize = glowSize;
            m_glowScale = scale;
        }
        // The glow was rendered for a bar at the origin, so its offset is shifted down to the
        // bar's top edge. It is painted before the fill, which then covers its middle.
        p.drawImage(m_glow.origin + QPointF(0, y), m_glow.image);
        // The gradient spans the filled part and not the track, so a short bar also shows the
        // whole range of colours.
        QLinearGradient sweep(fill.topLeft(), fill.topRight());
        sweep.setStops(paint::evenStops(m_colors.gradient));
        p.setBrush(sweep);
        p.drawPath(fillPath);
        y += m_barHeight + spacing;

        p.setFont(m_titleFont);
        p.setPen(system.secondary);
        // Translated first and put in capitals afterwards, since the lookup needs the key
        // unchanged.
        p.drawText(QRectF(0, y, w, titleMetrics.height()), Qt::AlignCenter, kit::tr(m_title.toUtf8().constData()).toUpper());
    }

private:
    double m_fraction;
    QString m_value;
    QString m_title;
    BentoMetricGauge::Colors m_colors;
    // The glow of the bar as last drawn, from its top edge, and what it was made for.
    paint::ShadowImage m_glow;
    QSizeF m_glowSize;
    double m_glowScale = 0;
    double m_barHeight;
    QFont m_valueFont;
    QFont m_titleFont;
};

} // namespace

// The store and the history are held by reference and must outlive the gauge. The preferences are
// looked up through m_figures.kind, as the argument has been moved from by then; this works
// because m_figures is declared first.
BentoMetricGauge::BentoMetricGauge(BentoGaugeFigures figures, CardPreferencesStore& store, const MetricHistoryStore& history,
                                   QWidget* parent)
    : QWidget(parent)
    , m_figures(std::move(figures))
    , m_store(store)
    , m_history(history)
    , m_preferences(store.preferences(m_figures.kind))
    , m_scheme(ViewEnvironment::colorScheme(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    connect(&m_store, &CardPreferencesStore::preferencesChanged, this, [this](MetricKind kind) {
        if (kind != m_figures.kind)
            return;
        const CardPreferences p = m_store.preferences(kind);
        // These three are the preferences that build() uses. Other changes are stored but leave
        // the gauge alone.
        const bool looks = p.graphStyle != m_preferences.graphStyle || p.colorTheme != m_preferences.colorTheme
            || p.timelineDensity != m_preferences.timelineDensity;
        m_preferences = p;
        if (looks)
            build();
    });
    build();
}

GraphStyle BentoMetricGauge::effectiveStyle(MetricKind kind, const CardPreferences& preferences)
{
    if (preferences.graphStyle && availableGraphStyles(kind).contains(*preferences.graphStyle))
        return *preferences.graphStyle;
    return GraphStyle::ring;
}

// The tint is the single colour for the ring gauge and the bar's glow; the other styles draw with
// the gradient. The empty test is needed because first() must not be called on an empty list.
BentoMetricGauge::Colors BentoMetricGauge::colors(ColorTheme theme, const QColor& statusTint, ColorScheme scheme)
{
    if (theme == ColorTheme::system)
        return {statusTint, {withOpacity(statusTint, 0.7), statusTint}};
    const QList<QColor> colors = gradient(theme, scheme);
    return {colors.isEmpty() ? statusTint : colors.first(), colors};
}

// For a size of 78 the wide styles get 101.4 by 78, the arc and the segments 85.8 square, and the
// round ones 78 square. build() rounds these to whole pixels.
QSizeF BentoMetricGauge::frame(GraphStyle style, double size)
{
    switch (style) {
    case GraphStyle::bar:
    case GraphStyle::batteryIcon:
    case GraphStyle::ledMatrix:
        return {1.3 * size, size};
    case GraphStyle::gaugeArc:
    case GraphStyle::radialSegments:
        return {1.1 * size, 1.1 * size};
    case GraphStyle::areaSpectrum:
        return {1.3 * size, size};  // the graph is 0.8 of the size high, centred in it
    case GraphStyle::ring:
    case GraphStyle::dottedRing:
    case GraphStyle::liquidWave:
        return {size, size};
    }
    return {size, size};
}

void BentoMetricGauge::setFigures(BentoGaugeFigures figures)
{
    if (figures == m_figures)
        return;
    BentoGaugeFigures old = std::exchange(m_figures, std::move(figures));
    // The old figures get the new values of the fields that can change in place; if the result
    // equals the new figures, nothing else differed. A field added to the struct counts as needing
    // a rebuild until it is copied here too.
    const bool valueOnly = [&] {
        BentoGaugeFigures a = old;
        a.value = m_figures.value;
        a.valueFormatted = m_figures.valueFormatted;
        a.isCharging = m_figures.isCharging;
        // A new history is drawn in place by the live area, and not drawn at all by the other styles.
        a.historyPoints = m_figures.historyPoints;
        return a == m_figures;
    }();
    // A different kind has its own stored preferences, and they must be loaded before build()
    // reads them. The kind is not copied above, so a build always follows.
    if (old.kind != m_figures.kind)
        m_preferences = m_store.preferences(m_figures.kind);
    if (valueOnly && m_figure)
        updateValue();
    else
        build();
}

// The caller's points take precedence at each call, so they can replace the fetched history
// without a new gauge.
QList<HistoryPoint> BentoMetricGauge::areaPoints() const
{
    return m_figures.historyPoints.isEmpty() ? m_fetched : m_figures.historyPoints;
}

void BentoMetricGauge::fetchHistory()
{
    // Only the live area draws history, and only when the caller gave none.
    if (m_style != GraphStyle::areaSpectrum || !m_figures.historyPoints.isEmpty())
        return;
    ++m_fetches;
    m_fetched = m_history.points(m_figures.kind);
}

void BentoMetricGauge::build()
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Later, not now: this may run while the view environment walks the
    // widget tree, which must not meet a deleted widget.
    clearLayout(column);
    ++m_builds;
    m_scheme = ViewEnvironment::colorScheme(this);
    m_style = effectiveStyle(m_figures.kind, m_preferences);
    const BentoGaugeFigures& f = m_figures;
    const double fraction = bentoFraction(f.value);
    const Colors c = colors(m_preferences.colorTheme, f.statusTint, m_scheme);
    const QSize box = frame(m_style, f.size).toSize();

    // The ring leaves early: the neon gauge is given the subtitle itself, gets no fixed frame and
    // needs no history. An accessible name set for an earlier style would remain, so it is
    // cleared.
    if (m_style == GraphStyle::ring) {
        auto* neon = new NeonBentoGauge(fraction, f.title, f.valueFormatted, f.subtitle, c.tint, f.size, f.strokeWidth);
        m_figure = neon;
        column->addWidget(neon, 0, Qt::AlignHCenter);
        setAccessibleName(QString());
        return;
    }

    fetchHistory();
    QWidget* figure = nullptr;
    QWidget* placed = nullptr;
    switch (m_style) {
    case GraphStyle::bar:
        figure = new BentoBarFigure(fraction, f.valueFormatted, f.title, c, f.size, f.strokeWidth);
        break;
    case GraphStyle::batteryIcon:
        figure = new BatteryCellGauge(fraction, c.gradient, f.valueFormatted, f.isCharging);
        break;
    case GraphStyle::dottedRing:
        figure = new RingGauge(fraction, GraphStyle::dottedRing, c.gradient, f.valueFormatted);
        break;
    case GraphStyle::gaugeArc:
        figure = new ArcGauge(fraction, c.gradient, withOpacity(ViewEnvironment::colors(this).secondary, 0.18), f.valueFormatted, f.title);
        break;
    case GraphStyle::radialSegments:
        figure = new RadialSegmentsGauge(fraction, c.gradient, f.valueFormatted, f.title);
        break;
    case GraphStyle::liquidWave:
        figure = new LiquidWaveGauge(fraction, c.gradient, f.valueFormatted);
        break;
    case GraphStyle::ledMatrix:
        figure = new TelemetryEQMeter(fraction, c.gradient, f.title, f.valueFormatted);
        break;
    case GraphStyle::areaSpectrum: {
        figure = new LiveAreaGraph(areaPoints(), barCount(m_preferences.timelineDensity), fraction, c.gradient, f.valueFormatted);
        // The graph is lower than the frame it sits in.
        auto* holder = new QWidget;
        holder->setFixedSize(box);
        auto* centred = new QVBoxLayout(holder);
        centred->setContentsMargins(0, 0, 0, 0);
        figure->setFixedSize(QSizeF(1.3 * f.size, 0.8 * f.size).toSize());
        centred->addWidget(figure, 0, Qt::AlignCenter);
        // The holder goes into the column while m_figure keeps the graph inside it, since
        // updateValue() casts m_figure to the graph's type. At size 78 the graph is 101 by 62 in a
        // holder of 101 by 78.
        placed = holder;
        break;
    }
    case GraphStyle::ring:
        break;
    }
    if (!placed) {
        figure->setFixedSize(box);
        placed = figure;
    }
    m_figure = figure;
    column->addWidget(placed, 0, Qt::AlignHCenter);
    if (f.subtitle) {
        auto* subtitle = new CardLabel(kit::tr(f.subtitle->toUtf8().constData()), QuorvelFont::system(9.5, QFont::Medium),
                                       CardLabel::Tone::secondary);
        subtitle->setAlignment(Qt::AlignHCenter);
        column->addWidget(subtitle, 0, Qt::AlignHCenter);
    }
    // Read out as one element: the title and the value.
    setAccessibleName(kit::tr(f.title.toUtf8().constData()) + QLatin1Char(' ') + f.valueFormatted);
}

// The casts are unchecked: each case must name the type that build() creates for the same style,
// so the two switches have to change together.
void BentoMetricGauge::updateValue()
{
    const BentoGaugeFigures& f = m_figures;
    const double fraction = bentoFraction(f.value);
    fetchHistory();
    switch (m_style) {
    case GraphStyle::ring:
        static_cast<NeonBentoGauge*>(m_figure.data())->setValue(fraction, f.valueFormatted);
        return;
    case GraphStyle::bar:
        static_cast<BentoBarFigure*>(m_figure.data())->setValue(fraction, f.valueFormatted);
        break;
    case GraphStyle::batteryIcon:
        static_cast<BatteryCellGauge*>(m_figure.data())->setValue(fraction, f.valueFormatted, f.isCharging);
        break;
    case GraphStyle::dottedRing:
        static_cast<RingGauge*>(m_figure.data())->setValue(fraction, f.valueFormatted);
        break;
    case GraphStyle::gaugeArc:
        static_cast<ArcGauge*>(m_figure.data())->setValue(fraction, f.valueFormatted);
        break;
    case GraphStyle::radialSegments:
        static_cast<RadialSegmentsGauge*>(m_figure.data())->setValue(fraction, f.valueFormatted);
        break;
    case GraphStyle::liquidWave:
        static_cast<LiquidWaveGauge*>(m_figure.data())->setValue(fraction, f.valueFormatted);
        break;
    case GraphStyle::ledMatrix:
        static_cast<TelemetryEQMeter*>(m_figure.data())->setValue(fraction, f.valueFormatted);
        break;
    case GraphStyle::areaSpectrum:
        // The fallback fraction is fixed at creation: with no history yet, a new gauge shows the new one.
        if (areaPoints().isEmpty()) {
            // build() fetches the history again and sets the accessible name itself, so nothing is
            // left to do after it.
            build();
            return;
        }
        static_cast<LiveAreaGraph*>(m_figure.data())->setPoints(areaPoints(), f.valueFormatted);
        break;
    }
    setAccessibleName(kit::tr(f.title.toUtf8().constData()) + QLatin1Char(' ') + f.valueFormatted);
}

bool BentoMetricGauge::event(QEvent* event)
{
    // The gauges hold colours resolved for one scheme: a new scheme needs new gauges.
    const QEvent::Type type = event->type();
    // The scheme may also differ without an environment event, when the gauge is put under another
    // parent or is shown. build() records the scheme it used, so a further event with the same one
    // does nothing.
    if ((type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        && ViewEnvironment::colorScheme(this) != m_scheme)
        build();
    return QWidget::event(event);
}

} // namespace quorvel
