#pragma once

#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"

#include <QTimeZone>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

namespace quorvel {

class BatteryHistoryChart;
class BatteryHistoryViewModel;

// The health view of the battery history window: the trend (chart and, from
// two records, the monthly averages), the timeline header with its count,
// and one card per record of the selected device, newest first, or an empty
// state that offers to record the battery now (for this computer or all
// devices; disabled while a recording runs). A card's menu deletes the record
// after the user confirms it.
class BatteryHealthTimeline final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        BatteryHistoryViewModel& model;
        QTimeZone calendar; // the months of the summary
        std::function<bool(QWidget* parent, const QString& title, const QString& text)> confirm;
    };

    explicit BatteryHealthTimeline(Dependencies dependencies, QWidget* parent = nullptr);

    BatteryHistoryChart* chart() const { return m_chart; }
    QWidget* summaryTable() const { return m_summary; }
    QAbstractButton* recordButton() const { return m_record; }
    QList<QWidget*> cards() const { return m_cards; }

private:
    void rebuild();
    QWidget* makeCard(const BatteryHistoryPoint& point);
    QWidget* makeEmptyState();

    Dependencies m_deps;
    QVBoxLayout* m_layout = nullptr;
    BatteryHistoryChart* m_chart = nullptr;
    QWidget* m_summary = nullptr;
    QAbstractButton* m_record = nullptr;
    QList<QWidget*> m_cards;
};

} // namespace quorvel
