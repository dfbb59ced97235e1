/*
 * Paints the battery widget from one entry: the snapshot is turned into figures, and these go to
 * the small or the medium layout, or to a notice when there are none. Each layout measures its
 * fonts first, works out its rectangles from those heights and then draws with the shared painting
 * helpers. Colours follow the tones already chosen in the figures, so no thresholds are decided
 * here. No state is kept between paints.
 */
#include "QuorvelWidgets/Widgets/BatteryWidgetView.h"

#include "QuorvelWidgets/Views/BatteryWidgetFigures.h"
#include "QuorvelWidgets/Widgets/BatteryWidgetProvider.h"
#include "QuorvelWidgets/Views/WidgetPainting.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

using namespace widgetpaint;
using Design = QuorvelFont::Design;

// The normal tone leaves the switch and takes a fixed colour of its own, the only one here that
// does not come from the shared hues.
QColor levelColor(BatteryWidgetFigures::LevelTone tone)
{
    switch (tone) {
    case BatteryWidgetFigures::LevelTone::powered:
        return inks().hues.green;
    case BatteryWidgetFigures::LevelTone::critical:
        return inks().hues.red;
    case BatteryWidgetFigures::LevelTone::low:
        return inks().hues.orange;
    case BatteryWidgetFigures::LevelTone::normal:
        break;
    }
    return QColor::fromRgbF(0.15f, 0.82f, 0.65f);
}

QColor healthColor(BatteryWidgetFigures::HealthTone tone)
{
    return tone == BatteryWidgetFigures::HealthTone::worn ? inks().hues.orange : inks().hues.green;
}

// The macro only marks the text for translation; localized() looks it up, fills in the number and
// turns the doubled percent sign into one.
QString percentText(int percentage)
{
    return localized(QT_TRANSLATE_NOOP("Quorvel", "%lld%%"), {percentage});
}

// The track is a faint tint of the level's own colour, so the whole ring changes with the tone.
void levelRing(QPainter& p, const QRectF& square, double lineWidth, const BatteryWidgetFigures& f)
{
    const QColor color = levelColor(f.levelTone);
    ring(p, square, lineWidth, withOpacity(color, 0.15), color, f.fillFraction);
}

void paintSmall(QPainter& p, const QRectF& bounds, const BatteryWidgetFigures& f)
{
    const QRectF content = bounds.adjusted(12, 12, -12, -12);
    const QColor level = levelColor(f.levelTone);

    // Header: symbol and title, and the charging badge on external power.
    const QFont title = font(10, QFont::Bold, Design::standard, 0.6);
    const double headerHeight = lineHeight(title);
    const QRectF header(content.left(), content.top(), content.width(), headerHeight);
    // The symbol's box is 14 wide and the title starts at 19, which leaves 5 between them.
    symbol(p, QRectF(header.left(), header.top(), 14, headerHeight), f.systemImage, 13, level);
    text(p, header.adjusted(19, 0, 0, 0), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "BATTERY")), title, inks().secondary);
    if (f.powerConnected) {
        const QFont badge = font(8, QFont::Bold);
        const QString charging = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CHARGING"));
        // The badge is measured because it is aligned to the right: its bolt has to sit just
        // before the text, in a box 10 wide that ends 2 short of it.
        const double width = textWidth(badge, charging);
        text(p, header, charging, badge, inks().hues.green, Qt::AlignRight | Qt::AlignVCenter);
        symbol(p, QRectF(header.right() - width - 12, header.top(), 10, headerHeight), QStringLiteral("bolt.fill"), 9,
               inks().hues.green);
    }

    // Bar along the bottom.
    const QRectF bar(content.left(), content.bottom() - 5, content.width(), 5);
    // The minimum width equals the bar's height, so an empty battery still shows a round dot at
    // the left.
    capsuleBar(p, bar, withOpacity(inks().primary, 0.08), level, f.fillFraction, 5);

    // The value row, centred between header and bar.
    const QFont big = font(32, QFont::ExtraBold, Design::rounded);
    const QFont line = font(9.5, QFont::Medium);
    const double bigHeight = lineHeight(big);
    // The row is the large percentage, a gap of 1 and the detail line.
    const double rowHeight = bigHeight + 1 + lineHeight(line);
    const double free = bar.top() - header.bottom();
    // With 100 free and a row of 52 the row starts 24 below the header. When the row is taller
    // than the free space it starts right at the header's end instead of moving up into it.
    const double rowTop = header.bottom() + std::max(0.0, (free - rowHeight) / 2);
    const double ringSize = 32;
    // The ring stands on the row's lower edge, at the right of the content.
    const QRectF ringRect(content.right() - ringSize, rowTop + rowHeight - ringSize, ringSize, ringSize);
    levelRing(p, ringRect, 4, f);
    // The percentage stops 8 before the ring: a content width of 134 leaves it 134 - 32 - 8 = 94.
    const double textWidthLeft = ringRect.left() - 8 - content.left();
    text(p, QRectF(content.left(), rowTop, textWidthLeft, bigHeight), percentText(f.percentage), big, inks().primary);
    QString detail;
    // The capacities need a current reading; without one the line names the power source instead.
    // Testing the diagnostics first keeps the second test from reading an empty optional.
    if (!f.diagnostics || !f.diagnostics->currentCapacity)
        detail = kit::tr(f.powerConnected ? QT_TRANSLATE_NOOP("Quorvel", "Connected to Power")
                                          : QT_TRANSLATE_NOOP("Quorvel", "On Battery Power"));
    else
        detail = localized(QT_TRANSLATE_NOOP("Quorvel", "%lld / %lld mAh"),
                           {*f.diagnostics->currentCapacity, f.diagnostics->fullChargeCapacity});
    text(p, QRectF(content.left(), rowTop + bigHeight + 1, textWidthLeft + 8 + ringSize, lineHeight(line)), detail,
         line, inks().secondary);
}

void paintMedium(QPainter& p, const QRectF& bounds, const BatteryWidgetFigures& f)
{
    const QRectF content = bounds.adjusted(14, 14, -14, -14);

    // Gauge column, 90 wide, centred vertically.
    const QFont state = font(10, QFont::DemiBold);
    const double ringSize = 70;
    // Ring, a gap of 6 and the state line are centred as one block.
    const double columnHeight = ringSize + 6 + lineHeight(state);
    const double columnTop = content.center().y() - columnHeight / 2;
    // The ring of 70 sits in the middle of the 90 wide column, 10 in from each side.
    const QRectF ringRect(content.left() + (90 - ringSize) / 2, columnTop, ringSize, ringSize);
    levelRing(p, ringRect, 7, f);
    const QFont value = font(18, QFont::ExtraBold, Design::rounded);
    const double valueHeight = lineHeight(value);
    // Without external power the bolt takes no height, so the percentage alone is centred in the
    // ring.
    const double boltHeight = f.powerConnected ? 12 : 0;
    const double centreTop = ringRect.center().y() - (valueHeight + boltHeight) / 2;
    text(p, QRectF(ringRect.left(), centreTop, ringSize, valueHeight), percentText(f.percentage), value,
         inks().primary, Qt::AlignCenter);
    if (f.powerConnected)
        symbol(p, QRectF(ringRect.left(), centreTop + valueHeight, ringSize, boltHeight), QStringLiteral("bolt.fill"),
               11, inks().hues.green);
    text(p, QRectF(content.left(), ringRect.bottom() + 6, 90, lineHeight(state)),
         kit::tr(f.powerConnected ? QT_TRANSLATE_NOOP("Quorvel", "Charging")
                                  : QT_TRANSLATE_NOOP("Quorvel", "Discharging")),
         state, inks().secondary, Qt::AlignCenter);

    // The metrics start 90 + 16 + 16 = 122 from the content's left edge, so a content width of 310
    // leaves them 188.
    const double dividerX = content.left() + 90 + 16;
    divider(p, dividerX, content.top(), content.bottom(), 0.3);

    // Metrics column.
    const double left = dividerX + 16;
    const double width = content.right() - left;
    const QFont heading = font(8.5, QFont::Bold, Design::standard, 0.6);
    const QFont cycles = font(9.5, QFont::Medium);
    const QFont healthLabel = font(10, QFont::Medium);
    const QFont healthValue = font(10.5, QFont::Bold);
    const QFont statLabel = font(7.5, QFont::Bold);
    const QFont statValue = font(11, QFont::DemiBold);

    const double headerHeight = std::max(lineHeight(heading), lineHeight(cycles));
    // The health block is its text row, a gap of 3 and a bar of 4. Blocks that will not be drawn
    // count as 0, which keeps the header centred when it stands alone.
    const double healthHeight = f.diagnostics ? std::max(lineHeight(healthLabel), lineHeight(healthValue)) + 3 + 4 : 0;
    const double statsHeight = f.diagnostics ? lineHeight(statLabel) + 1 + lineHeight(statValue) : 0;
    // One block or three, hence no gaps or two gaps of 8 in the total height.
    const int parts = 1 + (f.diagnostics ? 2 : 0);
    const double total = headerHeight + healthHeight + statsHeight + 8 * (parts - 1);
    double y = content.center().y() - total / 2;

    const QRectF header(left, y, width, headerHeight);
    text(p, header, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "POWER HEALTH & METRICS")), heading, inks().tertiary);
    // The cycle count shares the heading's rectangle and is aligned to its right end.
    if (f.diagnostics && f.diagnostics->cycleCount)
        text(p, header, kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Cycles"), *f.diagnostics->cycleCount), cycles,
             inks().secondary, Qt::AlignRight | Qt::AlignVCenter);
    y += headerHeight + 8;
    // The heading is all there is without diagnostics; everything below relies on them being
    // present.
    if (!f.diagnostics)
        return;
    const BatteryWidgetFigures::Diagnostics& d = *f.diagnostics;

    // Takes the gap of 3 and the bar of 4 off again, leaving the height of the text row. The 7 has
    // to change together with the sum in healthHeight.
    const double rowHeight = healthHeight - 7;
    const QRectF healthRow(left, y, width, rowHeight);
    text(p, healthRow, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Maximum Health")), healthLabel, inks().secondary);
    text(p, healthRow, percentText(d.healthPercent), healthValue, healthColor(d.healthTone),
         Qt::AlignRight | Qt::AlignVCenter);
    // The bar takes a fraction, so a health of 87 percent is passed as 0.87.
    capsuleBar(p, QRectF(left, y + rowHeight + 3, width, 4), withOpacity(inks().primary, 0.08),
               healthColor(d.healthTone), d.healthPercent / 100.0, 4);
    y += healthHeight + 8;

    // Readings that are unknown are left out rather than shown empty; stats() places whatever
    // columns there are from the left, and the design capacity is there in either case.
    QList<Stat> figures;
    if (d.currentCapacity)
        figures.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CURRENT")),
                        localized(QT_TRANSLATE_NOOP("Quorvel", "%lld mAh"), {*d.currentCapacity}), inks().primary});
    figures.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "DESIGN MAX")),
                    localized(QT_TRANSLATE_NOOP("Quorvel", "%lld mAh"), {d.designCapacity}), inks().primary});
    if (d.temperatureText)
        figures.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "TEMP")), *d.temperatureText, inks().primary});
    // The label gap of 1 is the same 1 that statsHeight counts.
    stats(p, QRectF(left, y, width, statsHeight), figures, statLabel, statValue, 12, 1, inks().tertiary);
}

// The medium size shows a centred caption only. Other sizes put an icon above it and centre both
// as one block: with a caption 12 high that is 24 + 6 + 12 = 42, starting 21 above the middle.
void paintNoBattery(QPainter& p, const QRectF& bounds, WidgetFamily family)
{
    const QFont caption = font(10, QFont::Normal);
    if (family == WidgetFamily::systemMedium) {
        text(p, bounds, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Battery")), caption, inks().secondary,
             Qt::AlignCenter);
        return;
    }
    const double iconSize = 24;
    const double height = iconSize + 6 + lineHeight(caption);
    const double top = bounds.center().y() - height / 2;
    symbol(p, QRectF(bounds.left(), top, bounds.width(), iconSize), QStringLiteral("battery.0"), iconSize,
           inks().secondary);
    text(p, QRectF(bounds.left() + 16, top + iconSize + 6, bounds.width() - 32, lineHeight(caption)),
         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Battery Sensor")), caption, inks().secondary, Qt::AlignCenter);
}

} // namespace

// The cast gives null for another widget's entry, which ends the call before anything is drawn.
// The figures are worked out anew on each paint, and a snapshot that yields none leads to the
// notice.
void paintBatteryWidget(QPainter& painter, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry)
{
    const auto* battery = dynamic_cast<const BatteryEntry*>(&entry);
    if (!battery)
        return;
    const std::optional<BatteryWidgetFigures> figures = BatteryWidgetFigures::from(battery->snapshot);
    if (!figures)
        paintNoBattery(painter, bounds, family);
    else if (family == WidgetFamily::systemMedium)
        paintMedium(painter, bounds, *figures);
    else
        paintSmall(painter, bounds, *figures);
}

} // namespace quorvel
