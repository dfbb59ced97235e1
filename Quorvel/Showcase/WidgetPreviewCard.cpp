/*
 * Draws the showcase's preview cards with QPainter inside a button that can be clicked and reached
 * by keyboard. setFigures stores the figures and requests a repaint; paintEvent then hands them to
 * paintCard, which picks a painter by kind. The four desktop cards share homeFrame for the dark
 * rounded panel and pass it closures for their content, while the lock screen card paints its own
 * gradient. Text rows are placed from measured font heights, either downwards from the header or
 * upwards from the bottom edge.
 */
#include "Quorvel/Showcase/WidgetPreviewCard.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/WidgetPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>

namespace quorvel {

namespace {

using widgetpaint::font;
using widgetpaint::text;

QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

QColor srgb(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

const QColor systemBlue = srgb(0.04, 0.52, 1.0);
const QColor diskBlue = srgb(0.28, 0.48, 0.98);

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The header row: symbol and title on the left, the refresh arrow on the right.
double cardHeader(QPainter& p, const QRectF& area, const QString& symbol, const QString& title)
{
    const QFont titleFont = font(11, QFont::DemiBold);
    // The row is at least 13 high, so the symbol has a square to sit in even when the font is
    // lower.
    const double h = std::max(widgetpaint::lineHeight(titleFont), 13.0);
    widgetpaint::symbol(p, QRectF(area.left(), area.top(), 13, h), symbol, 11, white(0.7));
    // The title gives up 17 points on the left (symbol 13, gap 4) and 16 on the right (arrow 12,
    // gap 4): a content width of 136 leaves it 103.
    text(p, QRectF(area.left() + 17, area.top(), area.width() - 17 - 16, h), title, titleFont, white(0.7));
    widgetpaint::symbol(p, QRectF(area.right() - 12, area.top(), 12, h), QStringLiteral("arrow.clockwise"), 10, white(0.4));
    // The height goes back to the caller, which starts its next row below it.
    return h;
}

void usageFooter(QPainter& p, const QRectF& area)
{
    const QFont footer = font(8, QFont::DemiBold);
    const double h = widgetpaint::lineHeight(footer);
    // Anchored to the bottom of the area, so it stays in place whatever the rows above take up.
    text(p, QRectF(area.left(), area.bottom() - h, area.width(), h), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Usage")), footer,
         white(0.6), Qt::AlignHCenter | Qt::AlignVCenter);
}

// A 52-point ring with the percent and its three-letter tag inside; "—" without a figure.
void percentRing(QPainter& p, const QPointF& centre, std::optional<int> percent, const QString& tag, const QString& missing)
{
    const QRectF ring(centre.x() - 26, centre.y() - 26, 52, 52);
    // Without a percent the ring is drawn with a share of 0, and the missing text takes the
    // figure's place.
    widgetpaint::ring(p, ring, 4.5, white(0.2), white(1), percent ? *percent / 100.0 : 0.0);
    const QFont figure = font(13, QFont::Bold);
    const QFont tagFont = font(8, QFont::DemiBold);
    const double fh = widgetpaint::lineHeight(figure);
    const double th = widgetpaint::lineHeight(tagFont);
    // Figure and tag are centred on the ring as one block, not each by itself.
    const double top = centre.y() - (fh + th) / 2;
    // A word in place of the figure ("None") is narrowed to lie inside the
    // ring: over the ring's pale track white reads 3.7:1.
    const QString shownText = percent ? QString::number(*percent) + QLatin1Char('%') : missing;
    QFont fitted = figure;
    // The ring's width less its stroke on both sides and 8 points of air: 52 - 9 - 8 = 35.
    const double room = ring.width() - 2 * 4.5 - 8;
    // The size shrinks in proportion to the excess, so a text twice as wide as the room gets half
    // the size, but never less than 7.
    if (const double w = widgetpaint::textWidth(figure, shownText); w > room)
        fitted.setPointSizeF(std::max(7.0, figure.pointSizeF() * room / w));
    // The box keeps the height of the unshrunk font, so a narrowed word stays centred in the same
    // row and the tag below does not move. It reaches 8 points past the ring on each side for a
    // text that is still too wide at the smallest size.
    text(p, QRectF(ring.left() - 8, top, ring.width() + 16, fh), shownText, fitted, white(1), Qt::AlignHCenter | Qt::AlignVCenter);
    // Full white: on the lock screen's red any fainter small text falls under 4.5:1.
    text(p, QRectF(ring.left(), top + fh, ring.width(), th), tag, tagFont, white(1), Qt::AlignHCenter | Qt::AlignVCenter);
}

void homeFrame(QPainter& p, const QRectF& rect, const std::function<void(const QRectF& content)>& content, double padding,
               const std::function<void()>& behind = {})
{
    p.save();
    // The outline is 1 point wide and spreads half a point to each side of the path. The inset of
    // 0.5 therefore keeps it just inside the rectangle.
    const QPainterPath shape = rounded(rect.adjusted(0.5, 0.5, -0.5, -0.5), 18);
    p.setClipPath(shape);
    p.fillRect(rect, QColor::fromRgbF(0, 0, 0, 0.85f));
    // Runs between the panel fill and the content, so what it paints lies under the text. The clip
    // is already set, which gives square shapes the card's round corners.
    if (behind)
        behind();
    content(rect.adjusted(padding, padding, -padding, -padding));
    // Clipping has to be off before the outline is drawn, because a clip along the same path would
    // cut away the outer half of the stroke. The restore below brings back the caller's clip.
    p.setClipping(false);
    p.setPen(QPen(white(0.12), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

void paintLockScreen(QPainter& p, const QRectF& rect, const showcase::Figures& f)
{
    p.save();
    const QPainterPath shape = rounded(rect.adjusted(0.5, 0.5, -0.5, -0.5), 20);
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0, srgb(0.72, 0.08, 0.12));
    // The bright middle deepened until the white figures and tags on it read
    // ("None" under a ring read 3.7:1 there).
    fill.setColorAt(0.5, fillUnderWhite(srgb(0.88, 0.18, 0.16)));
    fill.setColorAt(1, srgb(0.55, 0.05, 0.08));
    p.fillPath(shape, fill);
    const QString dash = QStringLiteral("\u2014");
    // Rings 24 apart, then today's use, the row centred on the card.
    const QFont label = font(10, QFont::Medium);
    const QFont figure = font(15, QFont::Bold);
    // The widest of figure, label and 60 points counts, so a short text such as the dash does not
    // make the row lopsided.
    const double textWidth = std::max({widgetpaint::textWidth(figure, f.todayText), widgetpaint::textWidth(label, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Today"))), 60.0});
    const double rowWidth = 52 + 24 + 52 + 24 + textWidth;
    // The two rings and their gaps take 152 points. With the smallest text width of 60 the row is
    // 212 wide, so on a card 340 wide it starts 64 points in.
    const double left = rect.center().x() - rowWidth / 2;
    const double cy = rect.center().y();
    percentRing(p, QPointF(left + 26, cy), f.diskRingPercent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "DSK")), dash);
    // "None" is shown only when a snapshot has arrived and it holds no battery. Before that the
    // ring shows the dash, as the disk ring does.
    percentRing(p, QPointF(left + 52 + 24 + 26, cy), f.batteryPercent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "BAT")),
                f.hasBattery || f.waiting ? dash : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "None")));
    const double lh = widgetpaint::lineHeight(label);
    const double fh = widgetpaint::lineHeight(figure);
    const double tx = left + 52 + 24 + 52 + 24;
    const double ty = cy - (lh + 2 + fh) / 2;
    // The boxes run to 8 points before the card's right edge instead of ending at textWidth, so
    // the text has all the space that is left.
    text(p, QRectF(tx, ty, rect.right() - tx - 8, lh), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Today")), label, white(1));
    text(p, QRectF(tx, ty + lh + 2, rect.right() - tx - 8, fh), f.todayText, figure, white(1));
    // The outline comes after the fill and the texts, so it lies on top of both.
    p.setPen(QPen(white(0.12), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

void paintBattery(QPainter& p, const QRectF& rect, const showcase::Figures& f)
{
    homeFrame(p, rect, [&](const QRectF& c) {
        double y = c.top() + cardHeader(p, c, QStringLiteral("battery.100"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery")));
        y += 8;
        // The percentage and the dash are short and take the large size. "No battery" is a phrase
        // and needs the smaller one to fit a narrow card.
        const QFont big = font(f.hasBattery || f.waiting ? 26 : 18, QFont::Black, QuorvelFont::Design::rounded);
        const double bh = widgetpaint::lineHeight(big);
        text(p, QRectF(c.left(), y, c.width(), bh), f.batteryText, big, white(1));
        y += bh + 2;
        if (!f.capacityText.isEmpty())
            text(p, QRectF(c.left(), y, c.width(), 13), f.capacityText, font(9.5, QFont::Medium), white(0.85));
        usageFooter(p, c);
    }, 12, [&] {
        // The band along the bottom, behind the text, as high as the charge:
        // none without a battery (or before the first reading), so it never
        // reads as a full one.
        if (!f.hasBattery || !f.batteryPercent)
            return;
        const double height = showcase::batteryBandHeight(*f.batteryPercent);
        // Uses the card's outer rectangle and not the padded content area, so the band reaches the
        // edges. A QRectF's bottom is its true lower edge, so the band ends exactly there.
        const QRectF band(rect.left(), rect.bottom() - height, rect.width(), height);
        QLinearGradient fill(band.topLeft(), band.bottomLeft());
        fill.setColorAt(0, srgb(0.12, 0.85, 0.75, 0.85));
        fill.setColorAt(1, srgb(0.08, 0.70, 0.65, 0.95));
        p.fillRect(band, fill);
    });
}

void paintMemory(QPainter& p, const QRectF& rect, const showcase::Figures& f)
{
    homeFrame(p, rect, [&](const QRectF& c) {
        double y = c.top() + cardHeader(p, c, QStringLiteral("memorychip"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory")));
        y += 8;
        const QFont big = font(26, QFont::Black, QuorvelFont::Design::rounded);
        const double bh = widgetpaint::lineHeight(big);
        text(p, QRectF(c.left(), y, c.width(), bh), f.memoryPercentText, big, white(1));
        y += bh + 2;
        text(p, QRectF(c.left(), y, c.width(), 13), f.memoryDetailText, font(9.5, QFont::Medium), white(0.6));
        const QFont footer = font(8, QFont::DemiBold);
        const double footerTop = c.bottom() - widgetpaint::lineHeight(footer);
        // Sits in the lower right corner, 4 points above the footer line. The footer's font is
        // measured here with the same size and weight as in usageFooter; change both together.
        widgetpaint::ring(p, QRectF(c.right() - 28, footerTop - 4 - 28, 28, 28), 4.5, white(0.15), systemBlue, f.memoryFraction);
        usageFooter(p, c);
    }, 12);
}

void paintDisk(QPainter& p, const QRectF& rect, const showcase::Figures& f)
{
    homeFrame(p, rect, [&](const QRectF& c) {
        double y = c.top() + cardHeader(p, c, QStringLiteral("internaldrive"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disk")));
        y += 8;
        // The strip: bars sharing the width, bottom-aligned, 3 apart.
        const qsizetype n = f.diskBars.size();
        // With no bars the width below would be divided by zero.
        if (n > 0) {
            const double gap = 3;
            // The bars share what the gaps leave. On a card 334 wide the content is 306, so 28
            // bars with 27 gaps get (306 - 81) / 28, about 8 points each. Fewer bars grow wider,
            // and a single one fills the row.
            const double width = (c.width() - gap * double(n - 1)) / double(n);
            // Keeps the missing pen and the bar colour from reaching the texts drawn afterwards.
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            for (qsizetype i = 0; i < n; ++i) {
                const showcase::Bar& bar = f.diskBars.at(i);
                QColor colour = diskBlue;
                colour.setAlphaF(static_cast<float>(bar.opacity));
                p.setBrush(colour);
                // Every bar ends at y + 38, the strip's lower edge: one of 36 points starts 2
                // below the top.
                const QRectF r(c.left() + double(i) * (width + gap), y + showcase::diskStripHeight - bar.height, width, bar.height);
                p.drawRoundedRect(r, 1.5, 1.5);
            }
            p.restore();
        }
        // The strip's height is added even when no bar was drawn, so the text row stays in its
        // place.
        y += showcase::diskStripHeight + 8;
        const QFont percent = font(12, QFont::Bold);
        const QFont detail = font(11, QFont::Medium);
        // The detail text is measured first because it takes its full width at the right edge. The
        // percent gets the rest and is right-aligned, so it ends 8 points before the detail.
        const double dw = widgetpaint::textWidth(detail, f.diskDetailText);
        const double lh = std::max(widgetpaint::lineHeight(percent), widgetpaint::lineHeight(detail));
        text(p, QRectF(c.right() - dw, y, dw, lh), f.diskDetailText, detail, white(0.65), Qt::AlignRight | Qt::AlignVCenter);
        text(p, QRectF(c.left(), y, c.width() - dw - 8, lh), f.diskPercentText, percent, white(1), Qt::AlignRight | Qt::AlignVCenter);
        usageFooter(p, c);
    }, 14);
}

void paintNetwork(QPainter& p, const QRectF& rect, const showcase::Figures& f)
{
    homeFrame(p, rect, [&](const QRectF& c) {
        double y = c.top() + cardHeader(p, c, QStringLiteral("globe"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Data")));
        y += 6;
        const QFont label = font(10, QFont::Medium);
        const QFont big = font(24, QFont::Black, QuorvelFont::Design::rounded);
        text(p, QRectF(c.left(), y, c.width(), widgetpaint::lineHeight(label)), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Today")),
             label, white(0.6));
        y += widgetpaint::lineHeight(label) + 2;
        text(p, QRectF(c.left(), y, c.width(), widgetpaint::lineHeight(big)), f.todayText, big, white(1));
        // Three equal columns along the bottom.
        const QFont small = font(9, QFont::Medium);
        const QFont value = font(11, QFont::Bold);
        const double vh = widgetpaint::lineHeight(value);
        const double sh = widgetpaint::lineHeight(small);
        // Worked out upwards from the bottom edge: the value row, a gap of 2, then the label row.
        const double top = c.bottom() - vh - 2 - sh;
        const QStringList labels{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Yesterday")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Last 7 days")),
                                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Last 30 days"))};
        // Paired with labels by index, so both lists have to keep the same order and length.
        const QStringList values{f.yesterdayText, f.last7DaysText, f.last30DaysText};
        // A content width of 306 gives columns of 102. The texts get 98 of that, and the 4 points
        // left over separate neighbouring columns.
        const double column = c.width() / 3;
        for (int i = 0; i < 3; ++i) {
            const double x = c.left() + column * i;
            text(p, QRectF(x, top, column - 4, sh), labels.at(i), small, white(0.6));
            text(p, QRectF(x, top + sh + 2, column - 4, vh), values.at(i), value, white(1));
        }
    }, 14);
}

} // namespace

WidgetPreviewCard::WidgetPreviewCard(ShowcaseWidgetKind kind, QWidget* parent) : QAbstractButton(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("widgetPreview-") + rawValue(kind));
    setCursor(Qt::PointingHandCursor);
    // The card can be reached with the Tab key but does not take focus on a click, so a mouse
    // click does not bring up the focus outline that paintEvent draws.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(showcase::title(kind));
    setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "How to place this widget")));
    const bool wide = kind == ShowcaseWidgetKind::lockScreen;
    setMinimumHeight(wide ? lockCardHeight : homeCardHeight);
    // The width may grow, but the height stays at what sizeHint gives, which is the same constant
    // as the minimum height set above.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WidgetPreviewCard::setFigures(const showcase::Figures& figures)
{
    m_figures = figures;
    // Only schedules a repaint. Several calls before the next paint event cost one drawing, made
    // with the last figures.
    update();
}

QSize WidgetPreviewCard::sizeHint() const
{
    switch (m_kind) {
    case ShowcaseWidgetKind::lockScreen:
        return {340, lockCardHeight};
    case ShowcaseWidgetKind::smallBattery:
    case ShowcaseWidgetKind::smallMemory:
        return {160, homeCardHeight};
    case ShowcaseWidgetKind::mediumDisk:
    case ShowcaseWidgetKind::mediumNetwork:
        break;
    }
    return {334, homeCardHeight};
}

QSize WidgetPreviewCard::minimumSizeHint() const
{
    // The height equals that of sizeHint, so a tight layout can narrow a card but not flatten it:
    // a small one from 160 down to 130, the wide ones down to 260.
    return {showcase::isSmall(m_kind) ? 130 : 260, m_kind == ShowcaseWidgetKind::lockScreen ? lockCardHeight : homeCardHeight};
}

void WidgetPreviewCard::paintCard(QPainter& painter, const QRectF& rect, ShowcaseWidgetKind kind, const showcase::Figures& figures)
{
    // The painter belongs to the caller, so pen, brush and render hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case ShowcaseWidgetKind::lockScreen:
        paintLockScreen(painter, rect, figures);
        break;
    case ShowcaseWidgetKind::smallBattery:
        paintBattery(painter, rect, figures);
        break;
    case ShowcaseWidgetKind::smallMemory:
        paintMemory(painter, rect, figures);
        break;
    case ShowcaseWidgetKind::mediumDisk:
        paintDisk(painter, rect, figures);
        break;
    case ShowcaseWidgetKind::mediumNetwork:
        paintNetwork(painter, rect, figures);
        break;
    }
    painter.restore();
}

void WidgetPreviewCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, QRectF(rect()), m_kind, m_figures);
    if (hasFocus()) {
        // paintCard has restored the painter, so antialiasing has to be switched on again. The
        // brush is back to none as well, which is why only an outline appears.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // An inset of 1 keeps the 2-point stroke fully inside the widget, and the radius of 18
        // follows the corners of homeFrame.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 18, 18);
    }
}

} // namespace quorvel
