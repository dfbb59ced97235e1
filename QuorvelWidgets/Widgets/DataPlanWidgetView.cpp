/*
 * Paints the data-plan widget from one entry: a notice when no plan was stored, otherwise the
 * small or the medium layout. The plan first becomes a set of figures, and both layouts draw from
 * these alone, taking colours from the gradient and tones chosen there. Each layout measures texts
 * at the right edge before placing the ones at the left, so that the left ones are elided in time.
 * Nothing is kept from one paint to the next.
 */
#include "QuorvelWidgets/Widgets/DataPlanWidgetView.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetFigures.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetProvider.h"
#include "QuorvelWidgets/Views/WidgetPainting.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

using namespace widgetpaint;
using Design = QuorvelFont::Design;
using Figures = DataPlanWidgetFigures;

// The one symbol used by both layouts and by the notice.
const QString antenna = QStringLiteral("antenna.radiowaves.left.and.right");

// The first and last colours are the same, so the ring's gradient closes at the top without a
// visible seam.
QList<QColor> gradientColors(Figures::Gradient gradient)
{
    const SystemColors& h = inks().hues;
    switch (gradient) {
    case Figures::Gradient::overLimit:
        return {h.red, h.pink, h.red};
    case Figures::Gradient::nearLimit:
        return {h.orange, h.yellow, h.orange};
    case Figures::Gradient::normal:
        break;
    }
    return {h.purple, h.blue, h.purple};
}

// Purple leaves the switch and is returned at the end, as is any value the cases do not name.
QColor toneColor(Figures::Tone tone)
{
    const SystemColors& h = inks().hues;
    switch (tone) {
    case Figures::Tone::orange:
        return h.orange;
    case Figures::Tone::red:
        return h.red;
    case Figures::Tone::green:
        return h.green;
    case Figures::Tone::purple:
        break;
    }
    return h.purple;
}

// Around the ring from the top, clockwise (the colours read the same both ways).
QBrush angularBrush(const QRectF& square, Figures::Gradient gradient)
{
    // Qt counts conical angles from three o'clock, counter-clockwise, so 90 puts the first colour
    // at the top, where the progress begins.
    QConicalGradient g(square.center(), 90);
    g.setStops(paint::evenStops(gradientColors(gradient)));
    return QBrush(g);
}

QBrush barBrush(const QRectF& bar, Figures::Gradient gradient)
{
    // The colours span the whole bar, not just the filled part, so a short fill shows only the
    // first of them.
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setStops(paint::evenStops(gradientColors(gradient)));
    return QBrush(g);
}

QString gigabytesLeftText(const Figures& f)
{
    // One decimal place, with a point in every locale; anything below 0.05 reads 0.0.
    return QString::asprintf("%.1f", f.gigabytesLeft);
}

// The plan's own carrier name wins. The fallback is shorter in the small size, where the title
// shares its line with the days left.
QString carrierTitle(const Figures& f, WidgetFamily family)
{
    if (f.carrierName)
        return *f.carrierName;
    return kit::tr(family == WidgetFamily::systemMedium ? QT_TRANSLATE_NOOP("Quorvel", "Cellular Plan")
                                                        : QT_TRANSLATE_NOOP("Quorvel", "Cellular"));
}

void paintSmall(QPainter& p, const QRectF& bounds, const Figures& f)
{
    const QRectF content = bounds.adjusted(12, 12, -12, -12);
    const QColor track = withOpacity(inks().primary, 0.08);

    const QFont carrier = font(10.5, QFont::DemiBold);
    const QFont daysLeft = font(9.5, QFont::Medium);
    const double headerHeight = lineHeight(carrier);
    const QRectF header(content.left(), content.top(), content.width(), headerHeight);
    symbol(p, QRectF(header.left(), header.top(), 14, headerHeight), antenna, 13, inks().hues.purple);
    const QString days = localized(QT_TRANSLATE_NOOP("Quorvel", "%lldd left"), {f.daysRemaining});
    // Measured first so that the title can stop 6 before it: in a content width of 134 with 40 for
    // the days, the title gets 134 - 18 - 40 - 6 = 70.
    const double daysWidth = textWidth(daysLeft, days);
    text(p, QRectF(header.left() + 18, header.top(), header.width() - 18 - daysWidth - 6, headerHeight),
         carrierTitle(f, WidgetFamily::systemSmall), carrier, inks().secondary);
    text(p, header, days, daysLeft, inks().tertiary, Qt::AlignRight | Qt::AlignVCenter);

    const QFont footerFont = font(9.5, QFont::Medium);
    const QFont rateFont = font(9, QFont::DemiBold);
    const double footerHeight = lineHeight(footerFont);
    const QRectF footer(content.left(), content.bottom() - footerHeight, content.width(), footerHeight);
    // Stays 0 without a projection, which gives the usage text the whole footer; otherwise it is
    // the width of the rate plus a gap of 6.
    double rateWidth = 0;
    if (f.daysUntilLimit) {
        const QString rate = localized(QT_TRANSLATE_NOOP("Quorvel", "~%lldd rate"), {*f.daysUntilLimit});
        rateWidth = textWidth(rateFont, rate) + 6;
        text(p, footer, rate, rateFont, toneColor(f.projectionTone), Qt::AlignRight | Qt::AlignVCenter);
    }
    // localized() fills in the quota and leaves the %@ place alone; kit::substitute then puts the
    // used amount there.
    text(p, footer.adjusted(0, 0, -rateWidth, 0),
         kit::substitute(localized(QT_TRANSLATE_NOOP("Quorvel", "%@ / %lld GiB"), {f.wholeQuotaGB}), {f.usedText}),
         footerFont, inks().secondary);

    // Ring and gigabytes left, centred between header and footer.
    const double ringSize = 44;
    // The header and footer are measured before this, since the ring is centred in what they
    // leave: 90 free puts it (90 - 44) / 2 = 23 below the header.
    const double rowTop = header.bottom() + (footer.top() - header.bottom() - ringSize) / 2;
    const QRectF ringRect(content.left(), rowTop, ringSize, ringSize);
    ring(p, ringRect, 5, track, angularBrush(ringRect, f.gradient), f.usedFraction);
    text(p, ringRect, localized(QT_TRANSLATE_NOOP("Quorvel", "%lld%%"), {f.usedPercent}), font(10.5, QFont::Bold),
         inks().primary, Qt::AlignCenter);
    const QFont big = font(20, QFont::ExtraBold, Design::rounded);
    const QFont unit = font(8, QFont::Bold);
    // The amount and its unit form one block, centred on the ring's middle and starting 8 to its
    // right.
    const double stackHeight = lineHeight(big) + 1 + lineHeight(unit);
    const double left = ringRect.right() + 8;
    const double stackTop = ringRect.center().y() - stackHeight / 2;
    text(p, QRectF(left, stackTop, content.right() - left, lineHeight(big)), gigabytesLeftText(f), big,
         inks().primary);
    text(p, QRectF(left, stackTop + lineHeight(big) + 1, content.right() - left, lineHeight(unit)),
         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "GiB LEFT")), unit, inks().secondary);
}

void paintMedium(QPainter& p, const QRectF& bounds, const Figures& f)
{
    const QRectF content = bounds.adjusted(14, 14, -14, -14);
    const QColor track = withOpacity(inks().primary, 0.08);

    // Left column: ring with the gigabytes left, and the share used.
    const QFont used = font(10, QFont::DemiBold);
    const double ringSize = 72;
    // Ring, a gap of 6 and the line with the share used are centred as one block.
    const double columnHeight = ringSize + 6 + lineHeight(used);
    const double top = content.center().y() - columnHeight / 2;
    // The ring of 72 leaves 9 on each side of the 90 wide column.
    const QRectF ringRect(content.left() + (90 - ringSize) / 2, top, ringSize, ringSize);
    ring(p, ringRect, 7, track, angularBrush(ringRect, f.gradient), f.usedFraction);
    const QFont big = font(16, QFont::ExtraBold, Design::rounded);
    const QFont unit = font(7, QFont::Bold);
    // The amount and its unit are stacked without a gap and centred inside the ring.
    const double centreHeight = lineHeight(big) + lineHeight(unit);
    const double centreTop = ringRect.center().y() - centreHeight / 2;
    text(p, QRectF(ringRect.left(), centreTop, ringSize, lineHeight(big)), gigabytesLeftText(f), big, inks().primary,
         Qt::AlignCenter);
    text(p, QRectF(ringRect.left(), centreTop + lineHeight(big), ringSize, lineHeight(unit)),
         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "GiB LEFT")), unit, inks().secondary, Qt::AlignCenter);
    const QString usedText = localized(QT_TRANSLATE_NOOP("Quorvel", "%lld%% Used"), {f.usedPercent});
    // A dot of 5, a gap of 4 and the text: with a text of 41 the row is 50 wide and starts 20 into
    // the column. A row wider than the column starts at its left edge.
    const double usedWidth = 5 + 4 + textWidth(used, usedText);
    const double rowLeft = content.left() + std::max(0.0, (90 - usedWidth) / 2);
    const double rowTop = ringRect.bottom() + 6;
    // The dot is drawn straight on the painter, so its pen, brush and hint are put back before the
    // next helper runs.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(toneColor(f.statusDot));
    // Half the line height less the dot's radius of 2.5 puts the dot's centre at the middle of the
    // text line.
    p.drawEllipse(QRectF(rowLeft, rowTop + lineHeight(used) / 2 - 2.5, 5, 5));
    p.restore();
    text(p, QRectF(rowLeft + 9, rowTop, 90 - 9, lineHeight(used)), usedText, used, inks().secondary);

    const double dividerX = content.left() + 90 + 16;
    divider(p, dividerX, content.top(), content.bottom(), 0.3);

    // Right column: title, usage bar, figures.
    const double left = dividerX + 16;
    // As the left column and the divider's margins take 90 + 16 + 16 = 122, this is the content
    // width less 122.
    const double width = content.right() - left;
    const QFont title = font(12, QFont::Bold);
    const QFont reset = font(9.5, QFont::Medium);
    const QFont label = font(7.5, QFont::Bold);
    const QFont value = font(12, QFont::DemiBold);
    const double headerHeight = lineHeight(title);
    const double statsHeight = lineHeight(label) + 2 + lineHeight(value);
    // Title, bar of 7 and figures, with 8 between them. The steps added to y below have to match
    // this sum, or the column is no longer centred.
    const double total = headerHeight + 8 + 7 + 8 + statsHeight;
    double y = content.center().y() - total / 2;

    const QString resetText = localized(QT_TRANSLATE_NOOP("Quorvel", "Day %lld reset"), {f.billingCycleStartDay});
    const double resetWidth = textWidth(reset, resetText);
    symbol(p, QRectF(left, y, 16, headerHeight), antenna, 14, inks().primary);
    // The title starts 20 in, after the symbol, and ends 6 before the reset text, which is drawn
    // over the same line from the right.
    text(p, QRectF(left + 20, y, width - 20 - resetWidth - 6, headerHeight), carrierTitle(f, WidgetFamily::systemMedium),
         title, inks().primary);
    text(p, QRectF(left, y, width, headerHeight), resetText, reset, inks().secondary, Qt::AlignRight | Qt::AlignVCenter);
    y += headerHeight + 8;

    const QRectF bar(left, y, width, 7);
    // The minimum of 7 is the bar's height, so a plan with nothing used still shows a round dot.
    capsuleBar(p, bar, track, barBrush(bar, f.gradient), f.usedFraction, 7);
    y += 7 + 8;

    // There are three columns in every case: without a projection the last one keeps its label and
    // reads Normal in the secondary ink.
    const QList<Stat> figures{
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "TOTAL QUOTA")),
         localized(QT_TRANSLATE_NOOP("Quorvel", "%lld GiB"), {f.wholeQuotaGB}), inks().primary},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CYCLE REMAINING")),
         kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Days"), f.daysRemaining), inks().primary},
        f.daysUntilLimit ? Stat{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RATE PROJECTION")),
                                kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "~%n Days"), *f.daysUntilLimit),
                                toneColor(f.projectionTone)}
                         : Stat{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RATE PROJECTION")),
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Normal")), inks().secondary},
    };
    // The label gap of 2 is the one counted in statsHeight.
    stats(p, QRectF(left, y, width, statsHeight), figures, label, value, 12, 2, inks().tertiary);
}

// Used for every size: the icon of 22, a gap of 8 and the caption are centred as one block, and
// the caption keeps 14 clear at each side.
void paintNoPlan(QPainter& p, const QRectF& bounds)
{
    const QFont caption = font(11, QFont::DemiBold);
    const double iconSize = 22;
    const QRectF inner = bounds.adjusted(14, 0, -14, 0);
    const double height = iconSize + 8 + lineHeight(caption);
    const double top = bounds.center().y() - height / 2;
    symbol(p, QRectF(inner.left(), top, inner.width(), iconSize), antenna, iconSize, inks().hues.purple);
    text(p, QRectF(inner.left(), top + iconSize + 8, inner.width(), lineHeight(caption)),
         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No data plan set up")), caption, inks().secondary, Qt::AlignCenter);
}

} // namespace

void paintDataPlanWidget(QPainter& painter, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry)
{
    // Null for an entry of another widget, which then draws nothing.
    const auto* plan = dynamic_cast<const DataPlanEntry*>(&entry);
    if (!plan)
        return;
    if (!plan->snapshot) {
        paintNoPlan(painter, bounds);
        return;
    }
    // Only reached with a plan present, so the optional can be read.
    const Figures figures = Figures::from(*plan->snapshot);
    if (family == WidgetFamily::systemMedium)
        paintMedium(painter, bounds, figures);
    else
        paintSmall(painter, bounds, figures);
}

} // namespace quorvel
