/*
 * Draws the popover's tab strip and turns mouse, keyboard and shortcut input into changes of the
 * shared PanelSelection. Clicks, shortcuts, Space and Return end in activate(), which writes the
 * selection; its change signal comes back to selectionChanged(), which gives the spring a new
 * target, and the spring's value changes repaint the bar. Painting, hit testing and tooltips
 * compute the tab rectangles afresh from the widget's size and the panel count, so they agree. The
 * tab the keyboard is on is tracked apart from the selected one. Until setPanels() is called there
 * are no tabs.
 */
#include "Quorvel/Popover/QuorvelTabBar.h"

#include "Quorvel/Popover/PanelSelection.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr Spring tabSpring{0.28, 0.76};
constexpr double tabRadius = 8;
constexpr double symbolSize = 11.5;
constexpr double labelSize = 11;
constexpr double labelSpacing = 6;

const QColor indicatorEnd = QColor::fromRgbF(0.08f, 0.42f, 0.95f);

} // namespace

// Shares the width left after insets and gaps equally. A bar 520 wide and 44 high with three tabs
// leaves 520 - 20 - 12 = 488, so a tab is about 162.7 wide, the tabs start at about 10, 178.7 and
// 347.3, and their top is at (44 - 30) / 2 = 7. A count of zero returns early, before the division
// by it.
QList<QRectF> TabBarGeometry::tabRects(const QSizeF& size, qsizetype count)
{
    QList<QRectF> rects;
    if (count <= 0)
        return rects;
    // In a bar too narrow for its insets and gaps the tabs get width zero instead of a negative
    // one.
    const double inner = std::max(0.0, size.width() - 2 * insetX - spacing * static_cast<double>(count - 1));
    const double width = inner / static_cast<double>(count);
    const double top = (size.height() - tabHeight) / 2;
    for (qsizetype i = 0; i < count; ++i)
        rects.append(QRectF(insetX + static_cast<double>(i) * (width + spacing), top, width, tabHeight));
    return rects;
}

QuorvelTabBar::QuorvelTabBar(PanelSelection& selection, QWidget* parent)
    : QWidget(parent), m_selection(selection), m_indicator(tabSpring, 0)
{
    setObjectName(QStringLiteral("quorvelTabBar"));
    // Without tracking, move events come only while a button is held, and plain hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_indicator, &SpringAnimator::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_selection, &PanelSelection::selectionChanged, this, &QuorvelTabBar::selectionChanged);
    // The shortcut belongs to the panel, not to the tab's place in the bar.
    for (QuorvelPanel panel : allCases<QuorvelPanel>()) {
        // Every panel gets a shortcut, offered or not; the handler looks at m_panels when the key
        // is pressed, so setPanels() need not touch the shortcuts.
        auto* key = new QShortcut(shortcut(panel), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, panel] {
            if (m_panels.contains(panel))
                activate(panel);
        });
    }
}

void QuorvelTabBar::setPanels(const QList<QuorvelPanel>& panels)
{
    m_panels = panels;
    // The selected panel may have another index in the new list, so the indicator is given it
    // here. A selection missing from the list leaves the indicator's value alone, and paintEvent()
    // then draws none.
    if (const qsizetype index = m_panels.indexOf(m_selection.selection()); index >= 0) {
        m_indicator.setTarget(static_cast<double>(index));
        m_indicator.finish();
    }
    if (m_hovered && !m_panels.contains(*m_hovered))
        m_hovered.reset();
    update();
}

void QuorvelTabBar::selectionChanged()
{
    const qsizetype index = m_panels.indexOf(m_selection.selection());
    if (index >= 0)
        m_indicator.setTarget(static_cast<double>(index));
    update();
}

void QuorvelTabBar::activate(QuorvelPanel panel)
{
    // The test reads the selection before it is written below, so coming to the overview from
    // another panel does not run the callback.
    if (panel == QuorvelPanel::overview && m_selection.selection() == QuorvelPanel::overview && m_onReselectOverview)
        m_onReselectOverview();
    m_selection.setSelection(panel);
}

QRectF QuorvelTabBar::tabRect(QuorvelPanel panel) const
{
    const qsizetype index = m_panels.indexOf(panel);
    if (index < 0)
        return {};
    return TabBarGeometry::tabRects(size(), m_panels.size()).value(index);
}

QSize QuorvelTabBar::sizeHint() const
{
    return QSize(520, static_cast<int>(TabBarGeometry::height()));
}

QSize QuorvelTabBar::minimumSizeHint() const
{
    return QSize(static_cast<int>(2 * TabBarGeometry::insetX), static_cast<int>(TabBarGeometry::height()));
}

std::optional<qsizetype> QuorvelTabBar::indexAt(const QPointF& point) const
{
    const QList<QRectF> rects = TabBarGeometry::tabRects(size(), m_panels.size());
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(point))
            return i;
    return std::nullopt;
}

void QuorvelTabBar::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<qsizetype> index = indexAt(event->position());
    const std::optional<QuorvelPanel> hovered = index ? std::optional(m_panels.at(*index)) : std::nullopt;
    // With tracking on, move events come in great numbers; the bar repaints only when the pointer
    // enters another tab or leaves one.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void QuorvelTabBar::leaveEvent(QEvent*)
{
    if (m_hovered) {
        m_hovered.reset();
        update();
    }
}

void QuorvelTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<qsizetype> index = indexAt(event->position()))
        activate(m_panels.at(*index));
}

std::optional<QuorvelPanel> QuorvelTabBar::focusedTab() const
{
    if (!hasFocus() || m_panels.isEmpty())
        return std::nullopt;
    // setPanels() can shorten the list without touching m_focusIndex, so the index is clamped on
    // reading: 2 with two panels left gives the tab at 1.
    return m_panels.value(std::clamp<qsizetype>(m_focusIndex, 0, m_panels.size() - 1));
}

// Focus that returns for a reason other than Tab or Shift+Tab, such as the window becoming active
// again, goes on with the index it had. Without panels, Shift+Tab stores -1, which the clamp in
// focusedTab() reads as 0 once panels are there.
void QuorvelTabBar::focusInEvent(QFocusEvent* event)
{
    // Coming in backwards, the last tab first; else the first.
    if (event->reason() == Qt::BacktabFocusReason)
        m_focusIndex = m_panels.size() - 1;
    else if (event->reason() == Qt::TabFocusReason)
        m_focusIndex = 0;
    nameFocusedTab();
    QWidget::focusInEvent(event);
    update();
}

void QuorvelTabBar::nameFocusedTab()
{
    // A screen reader reads the bar by the tab the keyboard is on; the name
    // changes as the keyboard moves from tab to tab.
    if (m_panels.isEmpty())
        return;
    const QuorvelPanel panel = m_panels.value(std::clamp<qsizetype>(m_focusIndex, 0, m_panels.size() - 1));
    setAccessibleName(title(panel));
    setAccessibleDescription(tabToolTip(panel));
}

void QuorvelTabBar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void QuorvelTabBar::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && focusedTab()) {
        activate(*focusedTab());
        return;
    }
    // The arrows move the keyboard's tab and leave the selection alone; at either end the clamp
    // holds the index, with no wrapping round.
    const int step = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    if (step != 0 && !m_panels.isEmpty()) {
        m_focusIndex = std::clamp<qsizetype>(m_focusIndex + step, 0, m_panels.size() - 1);
        nameFocusedTab();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool QuorvelTabBar::event(QEvent* event)
{
    // Tab goes through the tabs one by one before it leaves the bar.
    if (event->type() == QEvent::KeyPress) {
        // QWidget::event() uses Tab to move the focus to another widget before keyPressEvent()
        // would see it, so stepping inside the bar has to happen here.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        const bool backward = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        // With three tabs, Tab at index 0 goes to 1 and then to 2; at 2 the condition fails and
        // the base class passes the focus on.
        if ((forward && m_focusIndex + 1 < m_panels.size()) || (backward && m_focusIndex > 0)) {
            m_focusIndex += forward ? 1 : -1;
            nameFocusedTab();
            update();
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<qsizetype> index = indexAt(help->pos()))
            QToolTip::showText(help->globalPos(), tabToolTip(m_panels.at(*index)), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void QuorvelTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ViewEnvironment::colorScheme(this) == ColorScheme::dark;
    const SystemColors colors = ViewEnvironment::colors(this);
    p.fillRect(rect(), QColor(0, 0, 0, dark ? 71 : 20));

    const QList<QRectF> rects = TabBarGeometry::tabRects(size(), m_panels.size());
    // This is -1 when the selected panel has no tab: all tabs then get a plate and the indicator
    // is left out.
    const qsizetype selectedIndex = m_panels.indexOf(m_selection.selection());

    // Plates of the tabs that are not selected.
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (i == selectedIndex)
            continue;
        const bool hovered = m_hovered == m_panels.at(i);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(colors.primary, hovered ? 0.07 : 0.03));
        p.drawPath(paint::roundedRect(rects.at(i), tabRadius));
        p.setPen(QPen(QColor(255, 255, 255, hovered ? 31 : 13), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(paint::innerBorder(rects.at(i), tabRadius, 1));
    }

    // The selection indicator, between two tabs while it slides.
    if (selectedIndex >= 0 && !rects.isEmpty()) {
        // A spring can swing past its target, so the value is held to existing tab indices before
        // it picks rectangles.
        const double position = std::clamp(m_indicator.value(), 0.0, static_cast<double>(rects.size() - 1));
        const auto low = static_cast<qsizetype>(std::floor(position));
        const qsizetype high = std::min(low + 1, rects.size() - 1);
        // At 1.25, low is 1, high is 2 and t is 0.25, so the indicator lies a quarter of the way
        // from the second tab to the third. On the last tab high equals low and t is 0.
        const double t = position - static_cast<double>(low);
        const QRectF a = rects.at(low);
        const QRectF b = rects.at(high);
        const QRectF indicator(a.x() + (b.x() - a.x()) * t, a.y(), a.width() + (b.width() - a.width()) * t, a.height());
        const QPainterPath shape = paint::roundedRect(indicator, tabRadius);
        const paint::ShadowImage shadow =
            paint::renderShadow(shape.translated(0, 2), withOpacity(colors.blue, 0.45), 6, devicePixelRatioF());
        p.drawImage(shadow.origin, shadow.image);
        // Both ends deep enough for the white title on them.
        QLinearGradient fill(indicator.topLeft(), indicator.bottomRight());
        fill.setColorAt(0, fillUnderWhite(colors.blue));
        fill.setColorAt(1, fillUnderWhite(indicatorEnd));
        p.fillPath(shape, fill);
        p.setPen(QPen(QColor(255, 255, 255, 77), 1));
        p.drawPath(paint::innerBorder(indicator, tabRadius, 1));
    }

    // Labels: symbol and short title, centred.
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const QuorvelPanel panel = m_panels.at(i);
        const bool selected = i == selectedIndex;
        const bool hovered = m_hovered == panel;
        // White wherever the indicator lies under most of the tab, also while
        // it slides away from it or towards it.
        const bool onIndicator = selectedIndex >= 0 && std::abs(m_indicator.value() - static_cast<double>(i)) < 0.5;
        // While the indicator slides from tab 0 to tab 2, tab 1 has white ink for values between
        // 0.5 and 1.5.
        const QColor ink = onIndicator ? QColor(Qt::white) : hovered ? colors.primary : colors.secondary;
        // The weight follows the selection at once, whereas the ink follows the moving indicator.
        const QFont font = QuorvelFont::system(labelSize, selected ? QFont::Bold : QFont::Medium);
        const QString text = shortTitle(panel);
        const QFontMetricsF metrics(font);
        const double textWidth = metrics.horizontalAdvance(text);
        const double total = symbolSize + labelSpacing + textWidth;
        const QRectF r = rects.at(i);
        // Symbol, gap and text are centred as one block: a text 60 wide makes 11.5 + 6 + 60 =
        // 77.5, so the symbol starts 38.75 left of the centre.
        double x = r.center().x() - total / 2;
        const QPixmap symbol = SymbolIcons::pixmap(symbolName(panel), symbolSize, ink, devicePixelRatioF());
        p.drawPixmap(QPointF(x, r.center().y() - symbolSize / 2), symbol);
        x += symbolSize + labelSpacing;
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(x, r.top(), r.right() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   metrics.elidedText(text, Qt::ElideRight, r.right() - x));
    }

    // The tab the keyboard is on.
    if (const std::optional<QuorvelPanel> focused = focusedTab(); focused && CardStyle::showsFocusRing(this)) {
        p.setPen(QPen(colors.accent, 2));
        p.setBrush(Qt::NoBrush);
        // The ring lies one point outside the tab, so its radius grows by one to stay parallel to
        // the tab's corners.
        p.drawPath(paint::roundedRect(tabRect(*focused).adjusted(-1, -1, 1, 1), tabRadius + 1));
    }
}

} // namespace quorvel
