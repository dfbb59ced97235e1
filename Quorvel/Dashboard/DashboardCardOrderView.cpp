/*
 * Shows one row per card in the store's order and turns drags, Alt+arrow keys and switch clicks
 * into writes to the store. The view keeps no order of its own: rows are rebuilt when the store
 * reports a new order, and a preference change only updates the switch concerned. Row input
 * arrives through eventFilter(), where dropOffset() turns a pointer position into a destination
 * and moved() computes the resulting order. m_rowWidgets and m_toggles run parallel to the store's
 * order, so an index means the same card in all three.
 */
#include "Quorvel/Dashboard/DashboardCardOrderView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

constexpr double orderSymbolWidth = 20;
constexpr double orderSymbolSize = 13;

// The rounded list body; draws where a dragged row would land.
class OrderGroup : public GroupPlate {
public:
    // The position is in this group's own coordinates; no value means no line.
    void setIndicator(std::optional<double> y)
    {
        if (y == m_indicator)
            return;
        m_indicator = y;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        GroupPlate::paintEvent(event);
        if (!m_indicator)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The line is 2 points thick and centred on the indicator position, so it straddles the
        // border between two rows.
        p.fillPath(paint::roundedRect(QRectF(8, *m_indicator - 1, width() - 16, 2), 1),
                   ViewEnvironment::colors(this).accent);
    }

private:
    std::optional<double> m_indicator;
};

// One row: highlighted while it is being dragged.
class OrderRow : public QWidget {
public:
    void setDragged(bool dragged)
    {
        m_dragged = dragged;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_dragged)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(paint::roundedRect(QRectF(rect()).adjusted(2, 0, -2, 0), 6), withOpacity(ViewEnvironment::colors(this).accent, 0.18));
    }

private:
    bool m_dragged = false;
};

} // namespace

DashboardCardOrderView::DashboardCardOrderView(CardPreferencesStore& store, std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_store(store), m_onDone(std::move(onDone))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(8);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dashboard Cards")), CardStyle::body(QFont::DemiBold)), 1);
    if (m_onDone) {
        auto* done = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
        connect(done, &QAbstractButton::clicked, this, [this] {
            if (m_onDone)
                m_onDone();
        });
        bar->addWidget(done);
    }
    column->addLayout(bar);

    auto* group = new OrderGroup;
    m_group = group;
    m_rows = new QVBoxLayout(group);
    m_rows->setContentsMargins(8, 4, 8, 4);
    m_rows->setSpacing(0);
    column->addWidget(group);
    auto* footer = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.")),
                                 CardStyle::caption(), CardLabel::Tone::secondary);
    footer->setWordWrap(true);
    column->addWidget(footer);
    column->addStretch(1);

    // A new order replaces the rows, but a changed preference only sets a switch, which leaves the
    // row widgets and the keyboard focus alone. setChecked() does not emit clicked(), so the
    // update is not written back to the store.
    connect(&m_store, &CardPreferencesStore::dashboardOrderChanged, this, &DashboardCardOrderView::rebuild);
    connect(&m_store, &CardPreferencesStore::preferencesChanged, this, [this](MetricKind kind) {
        const QList<MetricKind> kinds = rowKinds();
        for (int i = 0; i < kinds.size(); ++i)
            if (kinds[i] == kind)
                m_toggles[i]->setChecked(m_store.preferences(kind).isVisible);
    });
    rebuild();
}

// Destinations count positions in the order before anything is taken out. With A B C D E, source 1
// and destination 4, the entries before are A C D, the moved one is B and the one after is E,
// giving A C D B E: B ends at index 3, not 4. Moved entries keep their relative order whatever the
// order of the sources, repeated sources count once, and sources out of range match nothing.
QList<MetricKind> DashboardCardOrderView::moved(const QList<MetricKind>& order, QList<int> sources, int destination)
{
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    destination = std::clamp(destination, 0, int(order.size()));
    QList<MetricKind> before;
    QList<MetricKind> movedKinds;
    QList<MetricKind> after;
    for (int i = 0; i < order.size(); ++i) {
        if (sources.contains(i))
            movedKinds.append(order[i]);
        else if (i < destination)
            before.append(order[i]);
        else
            after.append(order[i]);
    }
    return before + movedKinds + after;
}

void DashboardCardOrderView::moveRows(const QList<int>& sources, int destination)
{
    m_store.setDashboardOrder(moved(m_store.dashboardOrder(), sources, destination));
}

void DashboardCardOrderView::setCardVisible(MetricKind kind, bool visible)
{
    // Starts from the stored preferences and changes one field, so the card's other settings are
    // kept.
    CardPreferences p = m_store.preferences(kind);
    p.isVisible = visible;
    m_store.update(p, kind);
}

QList<MetricKind> DashboardCardOrderView::rowKinds() const
{
    return m_store.dashboardOrder();
}

QWidget* DashboardCardOrderView::row(int index) const
{
    // value() returns null for an index out of range, which callers such as the key handling test
    // for.
    return m_rowWidgets.value(index);
}

SwitchToggle* DashboardCardOrderView::toggle(int index) const
{
    return m_toggles.value(index);
}

// Replaces every row, so widget pointers taken from row() or toggle() earlier must not be used
// afterwards.
void DashboardCardOrderView::rebuild()
{
    for (QWidget* w : std::as_const(m_rowWidgets)) {
        // A rebuild can start inside eventFilter() while a row is still handling its event, so the
        // old rows are hidden now and deleted later. Once out of m_rowWidgets they are no longer
        // recognised by rowIndexOf(), and their remaining events pass through unhandled.
        w->hide();
        w->deleteLater();
    }
    m_rowWidgets.clear();
    m_toggles.clear();
    const QList<MetricKind> kinds = m_store.dashboardOrder();
    for (int i = 0; i < kinds.size(); ++i) {
        const MetricKind kind = kinds[i];
        auto* rowWidget = new OrderRow;
        rowWidget->setCursor(Qt::OpenHandCursor);
        // Rows take focus by Tab so that Alt+Up and Alt+Down have a row to act on.
        rowWidget->setFocusPolicy(Qt::TabFocus);
        rowWidget->setAccessibleName(displayName(kind));
        auto* layout = new QHBoxLayout(rowWidget);
        layout->setContentsMargins(4, 7, 4, 7);
        layout->setSpacing(10);
        // The kind's symbol in the secondary colour, in a 20-point column.
        auto* symbol = new SymbolView(systemImage(kind), orderSymbolSize, ink::secondary(),
                                      QSize(int(orderSymbolWidth), int(orderSymbolSize) + 2));
        // The symbol and the name let the mouse through, so a press on them reaches the row and
        // can start a drag. The switch keeps its own clicks.
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(symbol);
        auto* name = new CardLabel(displayName(kind), CardStyle::body());
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(name);
        layout->addStretch(1);
        auto* toggle = new SwitchToggle;
        toggle->setAccessibleName(displayName(kind));
        toggle->setChecked(m_store.preferences(kind).isVisible);
        // The kind is captured instead of the index, so the click stays tied to its card and not
        // to a position.
        connect(toggle, &QAbstractButton::clicked, this, [this, kind](bool on) { setCardVisible(kind, on); });
        layout->addWidget(toggle);
        rowWidget->installEventFilter(this);
        m_rows->addWidget(rowWidget);
        m_rowWidgets.append(rowWidget);
        m_toggles.append(toggle);
    }
}

// Returns -1 for an object that is not a current row, which eventFilter() takes as a sign to leave
// the event alone.
int DashboardCardOrderView::rowIndexOf(QObject* object) const
{
    const QWidget* widget = object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    return widget ? int(m_rowWidgets.indexOf(widget)) : -1;
}

// Returns a destination in the sense of moved(). With five rows and row 1 dragged, a pointer over
// row 3 gives 4, which puts the card after row 3; with row 3 dragged, a pointer over row 0 gives
// 0. Over its own row the result is the row's own index. A pointer above the list counts as over
// the first row, and one below it as over the last.
int DashboardCardOrderView::dropOffset(int from, double y) const
{
    // The slot under the pointer; a row moved down lands after it, one moved up before it.
    int over = int(m_rowWidgets.size()) - 1;
    for (int i = 0; i < m_rowWidgets.size(); ++i) {
        // Rows are children of the group, so their corners are mapped into this view, the
        // coordinates in which y is given.
        const QRect r(m_rowWidgets[i]->mapTo(this, QPoint(0, 0)), m_rowWidgets[i]->size());
        // QRect::bottom() is one less than top plus height, so the 1 restores the true lower edge.
        if (y < r.bottom() + 1) {
            over = i;
            break;
        }
    }
    if (over < 0)
        return from;
    return over > from ? over + 1 : over;
}

bool DashboardCardOrderView::eventFilter(QObject* watched, QEvent* event)
{
    const int index = rowIndexOf(watched);
    // Past this point the event belongs to a current row.
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    auto* group = static_cast<OrderGroup*>(m_group);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            m_pressedRow = index;
            m_pressPoint = e->globalPosition();
            m_dragging = false;
            // Consuming the press makes the row the start of a possible drag; it does not count as
            // one until the pointer has moved far enough.
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_pressedRow < 0)
            break;
        // Until the pointer has travelled the platform's drag distance, the press can still end as
        // a plain click that moves nothing.
        if (!m_dragging && (e->globalPosition() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            static_cast<OrderRow*>(m_rowWidgets[m_pressedRow])->setDragged(true);
            m_rowWidgets[m_pressedRow]->setCursor(Qt::ClosedHandCursor);
        }
        if (m_dragging) {
            // Global positions are used because the event's local ones are relative to the pressed
            // row, not to this view.
            const double y = mapFromGlobal(e->globalPosition()).y();
            const int offset = dropOffset(m_pressedRow, y);
            // The line between the rows the card would land between.
            const int edgeRow = std::min(offset, int(m_rowWidgets.size()) - 1);
            const QWidget* edge = m_rowWidgets[edgeRow];
            // An offset equal to the row count has no row of its own, so the line goes under the
            // last one; other offsets use the top of the row at that offset. Row geometry is
            // relative to the group, which is what setIndicator() expects.
            const double lineY = offset >= m_rowWidgets.size() ? edge->geometry().bottom() + 1 : edge->geometry().top();
            group->setIndicator(lineY);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || m_pressedRow < 0)
            break;
        // The drag state is copied and cleared before the move, because moveRows() may lead to a
        // rebuild, after which this index refers to a different widget. The highlight and cursor
        // are reset first for the same reason.
        const int from = m_pressedRow;
        const bool dragged = m_dragging;
        m_pressedRow = -1;
        m_dragging = false;
        group->setIndicator(std::nullopt);
        static_cast<OrderRow*>(m_rowWidgets[from])->setDragged(false);
        m_rowWidgets[from]->setCursor(Qt::OpenHandCursor);
        if (dragged) {
            const int offset = dropOffset(from, mapFromGlobal(e->globalPosition()).y());
            // Both values leave the order unchanged in moved(): standing before itself or before
            // its next neighbour is where the row already is. Skipping them avoids a needless
            // store write.
            if (offset != from && offset != from + 1)
                moveRows({from}, offset);
        }
        return true;
    }
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->modifiers() & Qt::AltModifier) {
            if (e->key() == Qt::Key_Up && index > 0) {
                moveRows({index}, index - 1);
                // Looked up after the move, since a rebuild replaces the widgets; focus follows
                // the card to its new position, so the keys can be pressed repeatedly.
                if (QWidget* r = row(index - 1))
                    r->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (e->key() == Qt::Key_Down && index + 1 < m_rowWidgets.size()) {
                // The destination is counted with the row still in place, so index + 1 would
                // change nothing. From row 1 of A B C D, destination 3 gives A C B D, and the card
                // is then at index + 1.
                moveRows({index}, index + 2);
                if (QWidget* r = row(index + 1))
                    r->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        // Other keys, and Alt+arrow at either end of the list, fall through to the default
        // handling.
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quorvel
