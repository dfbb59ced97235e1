#pragma once

#include "QuorvelKit/Control/KeepAwakeSchedule.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QTimeEdit;

namespace quorvel {

class KeepAwakeController;
class ToggleRow;

// The weekly schedule of the keep-awake card: on or off with its summary,
// the weekdays it runs on and the clock times it runs between.
class KeepAwakeScheduleSection final : public QWidget {
public:
    explicit KeepAwakeScheduleSection(KeepAwakeController& keepAwake, QWidget* parent = nullptr);

    // Shows the controller's schedule.
    void render();

    ToggleRow* scheduleToggle() const { return m_toggle; }
    QWidget* scheduleRows() const { return m_rows; }
    // The weekday button of a calendar weekday (1 = Sunday); null for none.
    QAbstractButton* weekdayButton(int day) const;
    bool isWeekdayShownSelected(int day) const;
    QTimeEdit* startPicker() const { return m_start; }
    QTimeEdit* endPicker() const { return m_end; }

private:
    void setSchedule(const std::function<void(KeepAwakeSchedule&)>& change);

    KeepAwakeController& m_keepAwake;
    ToggleRow* m_toggle = nullptr;
    QWidget* m_rows = nullptr;
    QList<QAbstractButton*> m_weekdayButtons;
    QTimeEdit* m_start = nullptr;
    QTimeEdit* m_end = nullptr;
};

} // namespace quorvel
