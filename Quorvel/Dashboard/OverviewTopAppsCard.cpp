/*
 * Picks at most three applications from a snapshot and shows them as painted rows inside a bento
 * card. overviewTopApps() makes the entries, the card's setApps() takes them, and the list paints
 * each one with its icon, name, helper count and two pills. The card passes new entries to the
 * existing list while their number stays the same and builds a new frame and list when it changes.
 */
#include "Quorvel/Dashboard/OverviewTopAppsCard.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// The row height and spacing are used by both sizeHint() and paintEvent(); they have to agree or
// the last row is cut off.
constexpr int topAppsMaximum = 3;
constexpr double topAppRowHeight = 18;
constexpr double topAppRowSpacing = 8;

// A capsule holding a symbol and a figure, in one colour on a faint plate of it.
double drawTopAppPill(QPainter& p, double right, double centerY, const QString& symbol, const QString& text, const QColor& color,
                      ColorScheme scheme, double scale)
{
    const QFont font = QuorvelFont::system(9.5, QFont::Bold, QuorvelFont::Design::rounded);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    constexpr double glyph = 8;
    // Padding, glyph, gap, text and padding again: text 30 wide gives 6 + 8 + 3 + 30 + 6 = 53. The
    // pill grows leftwards from its right edge, and its left edge is returned so the caller can
    // place the next thing beside it.
    const double width = 6 + glyph + 3 + textWidth + 6;
    const double height = QFontMetricsF(font).height() + 5;
    const QRectF pill(right - width, centerY - height / 2, width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(color, 0.12));
    p.drawPath(paint::roundedRect(pill, height / 2));
    const QPixmap icon = SymbolIcons::pixmap(symbol, glyph, color, scale);
    if (!icon.isNull())
        p.drawPixmap(QPointF(pill.left() + 6, centerY - glyph / 2), icon);
    p.setFont(font);
    // The figure in the shade of the hue that reads on its plate.
    p.setPen(textHue(color, scheme));
    p.drawText(QRectF(pill.left() + 6 + glyph + 3, pill.top(), textWidth + 1, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    return pill.left();
}

} // namespace

// The detailed list wins whenever it has entries; the plain process list is only a fallback.
// Neither is sorted here, so the order of the snapshot decides which three are shown.
QList<AggregatedProcessInfo> overviewTopApps(const TelemetrySnapshot& snapshot)
{
    if (!snapshot.detailedProcesses.isEmpty())
        return snapshot.detailedProcesses.first(std::min<qsizetype>(topAppsMaximum, snapshot.detailedProcesses.size()));
    QList<AggregatedProcessInfo> apps;
    for (const ProcessEnergyInfo& p : snapshot.topProcesses) {
        if (apps.size() == topAppsMaximum)
            break;
        // The arguments go by position. What a plain process entry does not supply is passed empty
        // or as a fixed value, so the safety level here is not a finding about the process.
        apps.append(AggregatedProcessInfo(p.id, p.name, std::nullopt, p.bundleIdentifier, std::nullopt, p.id, {}, 1, p.cpuPercentage,
                                          p.residentMemoryBytes, false, false, ProcessSafetyLevel::safe, std::nullopt));
    }
    return apps;
}

TopAppsList::TopAppsList(QList<AggregatedProcessInfo> apps, IconLookup icons, QWidget* parent)
    : QWidget(parent), m_apps(std::move(apps)), m_icons(std::move(icons))
{
    // The height is fixed to the hint, so spare room in the card does not stretch the list.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TopAppsList::setApps(QList<AggregatedProcessInfo> apps)
{
    if (apps == m_apps)
        return;
    // Compared before the move below replaces the old entries. Only a new count changes the hinted
    // height; otherwise a repaint is enough.
    const bool resized = apps.size() != m_apps.size();
    m_apps = std::move(apps);
    if (resized)
        updateGeometry();
    update();
}

// Tells for each row whether a line goes below it, one entry per application. Ids are compared, so
// a, b, c gives true, true, false. With no applications the loop never runs and last() is not
// called.
QList<bool> TopAppsList::dividers(const QList<AggregatedProcessInfo>& apps)
{
    QList<bool> below;
    for (const AggregatedProcessInfo& app : apps)
        below.append(app.id != apps.last().id);
    return below;
}

QSize TopAppsList::sizeHint() const
{
    const qsizetype n = m_apps.size();
    // Three rows take 3 * 18 + 2 * 8 = 70. The empty list is a case of its own because the formula
    // would give -8.
    return {200, n == 0 ? 0 : int(std::ceil(n * topAppRowHeight + (n - 1) * topAppRowSpacing))};
}

QSize TopAppsList::minimumSizeHint() const
{
    return {120, sizeHint().height()};
}

void TopAppsList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const double scale = devicePixelRatioF();
    const QList<bool> divided = dividers(m_apps);
    const QFont nameFont = QuorvelFont::system(11, QFont::DemiBold);
    const QFont badgeFont = QuorvelFont::system(8, QFont::Bold);
    double y = 0;
    for (qsizetype i = 0; i < m_apps.size(); ++i) {
        const AggregatedProcessInfo& app = m_apps[i];
        const double cy = y + topAppRowHeight / 2;

        // Icon: the application's own, else a generic application tile.
        const QRectF iconRect(0, cy - 8, 16, 16);
        // An application without a bundle identifier, or a list without a lookup, goes straight to
        // the tile; so does a lookup that returns a null icon.
        const QIcon icon = app.bundleIdentifier && m_icons ? m_icons(*app.bundleIdentifier) : QIcon();
        if (!icon.isNull()) {
            icon.paint(&p, iconRect.toAlignedRect());
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colors.secondary);
            p.drawPath(paint::roundedRect(iconRect.adjusted(2.5, 2.5, -2.5, -2.5), 3));
        }

        // Pills from the right: memory, then processor.
        double left = drawTopAppPill(p, width(), cy, QStringLiteral("memorychip"), Format::bytes(app.totalResidentMemoryBytes),
                                     colors.blue, ViewEnvironment::colorScheme(this), scale);
        // Starts 8 to the left of the memory pill. The pills are drawn before the name because
        // their widths decide how much room it has.
        left = drawTopAppPill(p, left - 8, cy, QStringLiteral("cpu"), Format::percent(app.totalCpuPercentage, 0), colors.orange,
                              ViewEnvironment::colorScheme(this), scale);

        // Name, then the helper count when the application has helpers.
        double x = iconRect.right() + 8;
        QString badge;
        double badgeWidth = 0;
        // A count of one is the application by itself and gets no badge.
        if (app.subProcessCount >= 2) {
            badge = QString::number(app.subProcessCount);
            badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(badge) + 8;
        }
        // With the pills starting at 190, the name at 24 and a badge 16 wide, the name gets 190 -
        // 8 - 24 - (16 + 8) = 134. On a very narrow list the room stops at zero instead of turning
        // negative.
        const double nameRoom = std::max(0.0, left - 8 - x - (badgeWidth > 0 ? badgeWidth + 8 : 0));
        p.setFont(nameFont);
        p.setPen(colors.primary);
        const QString name = QFontMetricsF(nameFont).elidedText(app.name, Qt::ElideRight, nameRoom);
        p.drawText(QRectF(x, y, nameRoom, topAppRowHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
        if (!badge.isEmpty()) {
            // Measured on the shortened name, so the badge follows the text as drawn. In the
            // example above a full name ends at 158, and the badge spans 166 to 182, still 8 short
            // of the pills.
            x += QFontMetricsF(nameFont).horizontalAdvance(name) + 8;
            const double h = QFontMetricsF(badgeFont).height() + 2;
            const QRectF plate(x, cy - h / 2, badgeWidth, h);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(colors.primary, 0.08));
            p.drawPath(paint::roundedRect(plate, h / 2));
            p.setFont(badgeFont);
            p.setPen(colors.secondary);
            p.drawText(plate, Qt::AlignCenter, badge);
        }

        y += topAppRowHeight;
        if (divided[i]) {
            p.setPen(QPen(withOpacity(colors.primary, 0.15), 1));
            // Halfway into the gap, on a pixel's centre so that the one-pixel line stays sharp:
            // the first row ends at 18, which gives 22.5.
            const double dy = std::floor(y + topAppRowSpacing / 2) + 0.5;
            p.drawLine(QPointF(0, dy), QPointF(width(), dy));
        }
        y += topAppRowSpacing;
    }
}

OverviewTopAppsCard::OverviewTopAppsCard(QList<AggregatedProcessInfo> apps, TopAppsList::IconLookup icons, std::function<void()> action,
                                         QWidget* parent)
    : QWidget(parent), m_apps(std::move(apps)), m_icons(std::move(icons)), m_action(std::move(action))
{
    // The layout must exist before buildFrame(), which adds the frame to it.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildFrame();
}

QString OverviewTopAppsCard::subtitle(qsizetype count)
{
    // A process's processor share is of all processors together (one busy
    // processor of eight is 12.5 %), where top counts each processor as 100 %.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Active • CPU of all processors"), {QString::number(count)});
}

// Replaces the frame and the list together, so m_list always belongs to the frame on show.
// Entries, lookup and action are copied from the members, which keep them for the next rebuild.
void OverviewTopAppsCard::buildFrame()
{
    if (m_frame) {
        // Deletion waits for the event loop, so the old frame is hidden at once; a hidden widget
        // takes no room in the layout beside the new one.
        m_frame->hide();
        m_frame->deleteLater();
    }
    m_list = new TopAppsList(m_apps, m_icons);
    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Active Resource Pulse • Top Apps"));
    options.icon = QStringLiteral("bolt.fill");
    options.subtitle = subtitle(m_apps.size());
    options.glow = BentoGlowAccent::violet;
    options.action = m_action;
    m_frame = new QuorvelBentoCard(std::move(options), m_list);
    layout()->addWidget(m_frame);
    // A frame built while the card is on screen is not shown by its parent.
    m_frame->show();
}

// Going from three entries to three others updates the rows in place; going from three to two
// rebuilds. Equal entries return early and cause neither.
void OverviewTopAppsCard::setApps(QList<AggregatedProcessInfo> apps)
{
    if (apps == m_apps)
        return;
    const bool countChanged = apps.size() != m_apps.size();
    m_apps = std::move(apps);
    // The subtitle counts the entries: a new count needs a new frame.
    if (countChanged)
        buildFrame();
    else
        m_list->setApps(m_apps);
}

} // namespace quorvel
