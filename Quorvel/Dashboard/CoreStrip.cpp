/*
 * Paints a caption with one bar per load beneath it. bars() turns loads and a width into
 * rectangles and opacities without touching a widget, and paintEvent() calls it with the current
 * width, so no geometry is stored that a resize could make stale. captionHeight() serves both the
 * size hint and the painting, which keeps the two in agreement.
 */
#include "Quorvel/Dashboard/CoreStrip.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {
constexpr double captionGap = 4;
} // namespace

CoreStrip::CoreStrip(QList<double> values, QWidget* parent)
    : QWidget(parent), m_values(std::move(values))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CoreStrip::setValues(const QList<double>& values)
{
    // Compared element by element: a NaN load never equals itself, so such a
    // strip simply repaints.
    if (values.size() == m_values.size() && std::equal(values.begin(), values.end(), m_values.begin()))
        return;
    m_values = values;
    update();
}

QList<CoreStrip::Bar> CoreStrip::bars(const QList<double>& values, double width)
{
    QList<Bar> out;
    if (values.isEmpty())
        return out;
    const qsizetype n = values.size();
    // The gaps come off first: eight values in 160 points leave (160 - 14) / 8 = 18.25 for each
    // bar. Where the gaps alone exceed the width, bars get width 0 instead of a negative one.
    const double barWidth = std::max((width - barSpacing * double(n - 1)) / double(n), 0.0);
    for (qsizetype i = 0; i < n; ++i) {
        const double v = clampedOrLow(values[i], 0.0, 100.0);
        // A load of 50 gives height 11, top edge 11 and opacity 0.625. A load of 10 would be 2.2
        // high and is raised to 3, but its opacity still follows the load: 0.325.
        const double h = std::max(v * barAreaHeight / 100.0, minimumBarHeight);
        out.append(Bar{QRectF(double(i) * (barWidth + barSpacing), barAreaHeight - h, barWidth, h), 0.25 + 0.75 * v / 100.0});
    }
    return out;
}

double CoreStrip::captionHeight() const
{
    return std::ceil(QFontMetricsF(CardStyle::caption()).height());
}

QSize CoreStrip::sizeHint() const
{
    return QSize(160, int(captionHeight() + captionGap + barAreaHeight));
}

QSize CoreStrip::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void CoreStrip::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(CardStyle::caption());
    p.setPen(colors.secondary);
    const double top = captionHeight();
    p.drawText(QRectF(0, 0, width(), top), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cores")));
    // bars() measures from the top of the bar row, so the origin moves below the caption and its
    // gap.
    p.translate(0, top + captionGap);
    for (const Bar& bar : bars(m_values, width()))
        p.fillPath(paint::roundedRect(bar.rect, 1.5), withOpacity(colors.accent, bar.opacity));
}

} // namespace quorvel
