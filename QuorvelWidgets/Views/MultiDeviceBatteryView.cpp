/*
 * Shows device batteries as a card holding a grid of rings. The view turns the given devices or
 * the source into slots, keeps them without fillers for the count in the subtitle, and hands a
 * padded copy to the grid. When the source reports a change, refresh builds the slots again and
 * passes them on only if they differ. The grid derives its height from the number of rows alone
 * and paints each cell with paintCell, whose vertical steps must add up to cellHeight.
 */
#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/DeviceListSource.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr double gridPadding = 4; // above and below the grid
constexpr double cellSpacing = 4;

QFont percentFont()
{
    QFont f = QuorvelFont::system(9.5, QFont::Bold);
    f.setStyleHint(QFont::TypeWriter, QFont::PreferDefault); // digits of even width where the font offers them
    return f;
}

QFont nameFont()
{
    return QuorvelFont::system(8, QFont::Medium);
}

void drawSymbol(QPainter& p, QPointF center, const QString& name, double size, const QColor& color)
{
    // The rectangle has no size, so only its position counts: the symbol is placed by the centre
    // point and sized by `size`.
    SymbolIcons::draw(p, QRectF(center, QSizeF()), name, size, color);
}

void paintCell(QPainter& p, const QRectF& cell, const DeviceBatterySlot& slot, const SystemColors& colors)
{
    const double line = 3.5;
    const QPointF center(cell.center().x(), cell.top() + DeviceBatteryGrid::ringSize / 2);
    // The pen straddles its path, so the radius gives up half the line: 20 - 1.75 = 18.25, and the
    // outer edge lands exactly on ringSize.
    const double radius = DeviceBatteryGrid::ringSize / 2 - line / 2;
    const double textTop = cell.top() + DeviceBatteryGrid::ringSize + cellSpacing;

    p.setBrush(Qt::NoBrush);
    if (slot.isFiller()) {
        // Keeps a ring's and a line's room without showing either.
        p.setPen(QPen(withOpacity(colors.primary, 0.03), line, Qt::SolidLine, Qt::FlatCap));
        p.drawEllipse(center, radius, radius);
        return;
    }

    const QColor level = slot.levelColor(colors);
    p.setPen(QPen(withOpacity(colors.primary, 0.06), line, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(center, radius, radius);
    // Above 100 the ring closes; it never runs round twice.
    const double fraction = std::clamp(static_cast<double>(slot.percentage) / 100.0, 0.0, 1.0);
    // A round cap would leave a dot at the top even for an empty arc, so 0 % draws none.
    if (fraction > 0) {
        p.setPen(QPen(level, line, Qt::SolidLine, Qt::RoundCap));
        // Starts at the top: 25 % runs from -90 to 0 degrees, 100 % from -90 to 270.
        p.drawPath(paint::arc(center, radius, -90, -90 + 360 * fraction));
    }
    drawSymbol(p, center, slot.iconName, 13, withOpacity(colors.primary, 0.85));

    // The percentage, after a bolt while charging.
    const QFont percent = percentFont();
    const QFontMetricsF pm(percent);
    const QString value = QString::number(slot.percentage) + QLatin1Char('%');
    const double boltSize = 7;
    const double boltGap = slot.isCharging ? 1 : 0;
    const double valueWidth = pm.horizontalAdvance(value);
    // Bolt and text are centred as one row: a 22 point wide value with a bolt makes 7 + 1 + 22 =
    // 30, so the row begins 15 left of the centre.
    const double rowWidth = (slot.isCharging ? boltSize + boltGap : 0) + valueWidth;
    double x = cell.center().x() - rowWidth / 2;
    const QRectF row(x, textTop, rowWidth, pm.height());
    if (slot.isCharging) {
        drawSymbol(p, QPointF(x + boltSize / 2, row.center().y()), QStringLiteral("bolt.fill"), boltSize, colors.green);
        x += boltSize + boltGap;
    }
    p.setFont(percent);
    p.setPen(withOpacity(colors.primary, 0.85));
    p.drawText(QRectF(x, row.top(), valueWidth + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter, value);

    // The name on one line, cut at its end.
    const QFont name = nameFont();
    const QFontMetricsF nm(name);
    // Ring, gap, percentage, gap, name: the same sum as in cellHeight. A change to one needs the
    // same change in the other, or the name leaves its cell.
    const QRectF nameRect(cell.left(), row.bottom() + cellSpacing, cell.width(), nm.height());
    p.setFont(name);
    p.setPen(colors.secondary);
    p.drawText(nameRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
               nm.elidedText(slot.name, Qt::ElideRight, cell.width()));
}

} // namespace

// MARK: grid

DeviceBatteryGrid::DeviceBatteryGrid(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DeviceBatteryGrid::setCells(QList<DeviceBatterySlot> cells)
{
    if (cells == m_cells)
        return;
    // Rounds up to whole rows: 4 cells make 7 / 4 = 1 row, 5 make 8 / 4 = 2. It has to be compared
    // before the move below replaces the old cells.
    const bool rowsChanged = (cells.size() + columns - 1) / columns != (m_cells.size() + columns - 1) / columns;
    m_cells = std::move(cells);
    // The height depends only on the row count, so the parent layout is bothered only when that
    // changes; new values in the same rows just repaint.
    if (rowsChanged)
        updateGeometry();
    update();
}

double DeviceBatteryGrid::cellHeight()
{
    return ringSize + cellSpacing + QFontMetricsF(percentFont()).height() + cellSpacing +
           QFontMetricsF(nameFont()).height();
}

double DeviceBatteryGrid::heightFor(qsizetype cellCount)
{
    const qsizetype rows = (cellCount + columns - 1) / columns;
    // Without this case the gap term would be -1 * 14 and an empty grid would get a height of 8 -
    // 14 = -6.
    if (rows == 0)
        return 2 * gridPadding;
    return 2 * gridPadding + rows * cellHeight() + (rows - 1) * rowSpacing;
}

int DeviceBatteryGrid::heightForWidth(int) const
{
    // Rounded up, since the font heights may be fractional and rounding down would cut the last
    // row.
    return static_cast<int>(std::ceil(heightFor(m_cells.size())));
}

QSize DeviceBatteryGrid::sizeHint() const
{
    return {columns * 60, heightForWidth(0)};
}

QSize DeviceBatteryGrid::minimumSizeHint() const
{
    // Four columns at the 10 point minimum that paintEvent also uses, plus the three gaps between
    // them: 40 + 30 = 70.
    return {columns * 10 + 3 * static_cast<int>(columnSpacing), heightForWidth(0)};
}

void DeviceBatteryGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // A width of 340 gives (340 - 30) / 4 = 77.5 per column.
    const double columnWidth = std::max(10.0, (width() - (columns - 1) * columnSpacing) / columns);
    const double cell = cellHeight();
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const qsizetype row = i / columns;
        const qsizetype column = i % columns;
        const QRectF rect(column * (columnWidth + columnSpacing), gridPadding + row * (cell + rowSpacing), columnWidth,
                          cell);
        paintCell(p, rect, m_cells[i], colors);
    }
}

// MARK: card

MultiDeviceBatteryView::MultiDeviceBatteryView(DeviceListSource* source, Options options, QWidget* parent)
    : QWidget(parent), m_source(source), m_options(std::move(options))
{
    // The slots come first because subtitle() counts them, and the grid must exist before the card
    // that takes it as content.
    m_slots = DeviceBatterySlot::slotList(m_options.sharedDevices, m_source.data());
    m_grid = new DeviceBatteryGrid;
    m_grid->setCells(DeviceBatterySlot::padded(m_slots));
    m_card = new QuorvelBentoCard(
        BentoCardOptions{
            .title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Ecosystem Battery Matrix")),
            .icon = QStringLiteral("headphones"),
            .subtitle = subtitle(),
            .glow = BentoGlowAccent::emerald,
            .trailingAction = nullptr,
            .action = m_options.action,
        },
        m_grid, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    // Given devices, the view shows them and nothing else.
    const bool usesSource = !m_options.sharedDevices || m_options.sharedDevices->isEmpty();
    if (usesSource && m_source)
        connect(m_source, &DeviceListSource::devicesChanged, this, &MultiDeviceBatteryView::refresh);
}

MultiDeviceBatteryView::~MultiDeviceBatteryView() = default;

QString MultiDeviceBatteryView::subtitle() const
{
    // Counts the slots without fillers, so five devices read as five although the grid is padded.
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Devices Connected"), m_slots.size());
}

// Reads the whole list again instead of applying a difference; an equal result leaves grid and
// subtitle untouched.
void MultiDeviceBatteryView::refresh()
{
    QList<DeviceBatterySlot> fresh = DeviceBatterySlot::slotList(m_options.sharedDevices, m_source.data());
    if (fresh == m_slots)
        return;
    m_slots = std::move(fresh);
    // The grid gets the padded list while m_slots stays unpadded, as deviceSlots() and the
    // subtitle expect.
    m_grid->setCells(DeviceBatterySlot::padded(m_slots));
    m_card->setSubtitle(subtitle());
}

int MultiDeviceBatteryView::heightForWidth(int width) const
{
    const int height = layout()->totalHeightForWidth(width);
    // A layout without height-for-width reports no positive height here, so its plain size hint
    // stands in.
    return height > 0 ? height : layout()->totalSizeHint().height();
}

QSize MultiDeviceBatteryView::sizeHint() const
{
    // The hint's height is worked out for this same width, so the two belong together.
    const int width = 340;
    return {width, heightForWidth(width)};
}

} // namespace quorvel
