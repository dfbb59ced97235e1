#pragma once

#include "QuorvelKit/Foundation/MetricKind.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quorvel {

class CardPreferencesStore;
class SwitchToggle;

// The list of the dashboard's cards in the user's order: drag a row to move
// its card (Alt+Up and Alt+Down move the focused row too), turn a card off to
// hide it from the dashboard without losing its settings. Every change is
// stored at once through the card preferences store.
class DashboardCardOrderView : public QWidget {
    Q_OBJECT
public:
    // `onDone`, when given, adds a Done button that runs it.
    explicit DashboardCardOrderView(CardPreferencesStore& store, std::function<void()> onDone = {}, QWidget* parent = nullptr);

    // The order after moving the entries at `sources` so they stand before the
    // entry that was at `destination` (the count moves them to the end), the
    // others keeping their order.
    static QList<MetricKind> moved(const QList<MetricKind>& order, QList<int> sources, int destination);

    // Moves the row at `from` to `destination` (as in moved()) and stores the order.
    void moveRows(const QList<int>& sources, int destination);
    // Shows or hides the card on the dashboard.
    void setCardVisible(MetricKind kind, bool visible);

    // The rows now, top to bottom.
    QList<MetricKind> rowKinds() const;
    QWidget* row(int index) const;
    SwitchToggle* toggle(int index) const;
    // Which destination offset a row dragged from `from` and dropped with the
    // pointer at `y` (in this view) goes to.
    int dropOffset(int from, double y) const;

    static constexpr int sheetWidth = 340;
    static constexpr int sheetHeight = 360;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    int rowIndexOf(QObject* object) const;

    CardPreferencesStore& m_store;
    std::function<void()> m_onDone;
    QWidget* m_group = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QList<QWidget*> m_rowWidgets;
    QList<SwitchToggle*> m_toggles;
    // Dragging state.
    int m_pressedRow = -1;
    QPointF m_pressPoint;
    bool m_dragging = false;
};

} // namespace quorvel
