#pragma once

#include "Quorvel/Popover/QuorvelPanel.h"

#include "QuorvelWidgets/Views/SpringAnimator.h"

#include <QList>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace quorvel {

class PanelSelection;

// Where the tabs go in a bar of `size`: an inset of 10 points left and right
// and 7 top and bottom, 6 points between tabs, the width shared equally, each
// tab 30 points high and centred vertically.
struct TabBarGeometry {
    static constexpr double insetX = 10;
    static constexpr double insetY = 7;
    static constexpr double spacing = 6;
    static constexpr double tabHeight = 30;

    static QList<QRectF> tabRects(const QSizeF& size, qsizetype count);
    static double height() { return tabHeight + 2 * insetY; }
};

// The popover's strip of main panels: one tab per offered panel, a blue
// indicator under the selected one that slides on a spring when the selection
// changes, hover feedback, tooltips, and Ctrl with the panel's digit. A click
// on the overview while it is selected first runs `onReselectOverview`; every
// click (and shortcut) then selects its panel, also when it is selected
// already. A selection that is not among the offered panels highlights no tab.
//
// The keyboard reaches every tab: Tab (and Shift+Tab) steps from tab to tab
// before it leaves the bar, as do the arrow keys; a ring shows the tab with
// the focus, and Space or Return selects it.
class QuorvelTabBar final : public QWidget {
    Q_OBJECT
public:
    explicit QuorvelTabBar(PanelSelection& selection, QWidget* parent = nullptr);

    void setPanels(const QList<QuorvelPanel>& panels);
    const QList<QuorvelPanel>& panels() const { return m_panels; }
    void setOnReselectOverview(std::function<void()> action) { m_onReselectOverview = std::move(action); }

    // What a click or the panel's shortcut does.
    void activate(QuorvelPanel panel);
    std::optional<QuorvelPanel> hoveredTab() const { return m_hovered; }
    // The tab the keyboard is on; none while the bar has no focus.
    std::optional<QuorvelPanel> focusedTab() const;
    QRectF tabRect(QuorvelPanel panel) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void nameFocusedTab();
    std::optional<qsizetype> indexAt(const QPointF& point) const;
    void selectionChanged();

    PanelSelection& m_selection;
    QList<QuorvelPanel> m_panels;
    std::function<void()> m_onReselectOverview;
    std::optional<QuorvelPanel> m_hovered;
    qsizetype m_focusIndex = 0;
    // The indicator's position as a fractional tab index.
    SpringAnimator m_indicator;
};

} // namespace quorvel
