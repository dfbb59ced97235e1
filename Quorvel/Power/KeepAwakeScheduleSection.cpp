/*
 * Edits the weekly keep-awake schedule: a switch, a row of weekday circles and a start and end
 * time. The controller owns the schedule, and each edit goes through setSchedule, which changes
 * one field of a copy and hands the whole copy back. render() does the reverse and writes the
 * controller's schedule into the widgets. A click on a day does not repaint it as selected by
 * itself; that happens at the next render(), which must also run once before the section is first
 * used.
 */
#include "Quorvel/Power/KeepAwakeScheduleSection.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "Quorvel/Power/KeepAwakeCardCommon.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Power/SleepBlockersCard.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// One weekday of the schedule: its letter on a circle, orange while selected.
class WeekdayButton final : public QAbstractButton {
public:
    WeekdayButton(int day, const QString& letter) : m_day(day)
    {
        setText(letter);
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
        // Days here run from 1 for Sunday to 7 for Saturday, while Qt counts from 1 for Monday to
        // 7 for Sunday. So 1 becomes 7, 2 becomes 1 and 7 becomes 6. The C locale makes the
        // accessible name English in any user language.
        setAccessibleName(QLocale::c().standaloneDayName(day == 1 ? 7 : day - 1));
    }
    int day() const { return m_day; }
    bool isShownSelected() const { return m_selected; }
    // The selection is kept apart from the button's own checked state, so a click alone leaves the
    // circle as it was.
    void setShownSelected(bool selected)
    {
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors c = ViewEnvironment::colors(this);
        p.setPen(Qt::NoPen);
        p.setBrush(m_selected ? c.orange : withOpacity(c.primary, 0.08));
        // The half-pixel inset keeps the smoothed edge inside the widget: a 20-pixel button gets a
        // 19-pixel circle.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(QuorvelFont::system(9, QFont::Bold));
        // A chosen day's letter is dark on its orange: white on orange does not read.
        p.setPen(m_selected ? QColor(0, 0, 0, 217) : c.primary);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    int m_day;
    bool m_selected = false;
};

} // namespace

KeepAwakeScheduleSection::KeepAwakeScheduleSection(KeepAwakeController& keepAwake, QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_toggle = new ToggleRow(QString());
    column->addWidget(m_toggle);
    connect(m_toggle, &ToggleRow::switched, this,
            [this](bool on) { setSchedule([on](KeepAwakeSchedule& s) { s.isEnabled = on; }); });

    m_rows = new QWidget;
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    auto* days = new QHBoxLayout;
    days->setSpacing(4);
    for (const auto& [day, letter] : SleepBlockersCard::weekdayOrder()) {
        auto* button = new WeekdayButton(day, letter);
        m_weekdayButtons.append(button);
        days->addWidget(button);
        // The day is copied into d because a structured binding cannot be captured by its plain
        // name before C++20.
        connect(button, &QAbstractButton::clicked, this, [this, button, d = day] {
            // What the user saw decides: a day shown selected is taken out.
            const bool wasSelected = button->isShownSelected();
            setSchedule([d, wasSelected](KeepAwakeSchedule& s) {
                if (wasSelected)
                    s.weekdays.remove(d);
                else
                    s.weekdays.insert(d);
            });
        });
    }
    days->addStretch(1);
    rows->addLayout(days);
    auto* times = new QHBoxLayout;
    times->setSpacing(8);
    times->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "From")), QuorvelFont::system(10, QFont::Normal),
                                   CardLabel::Tone::secondary));
    m_start = keepawake::timePicker();
    times->addWidget(m_start);
    times->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "to")), QuorvelFont::system(10, QFont::Normal),
                                   CardLabel::Tone::secondary));
    m_end = keepawake::timePicker();
    times->addWidget(m_end);
    times->addStretch(1);
    rows->addLayout(times);
    column->addWidget(m_rows);
    connect(m_start, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        const int minutes = SleepBlockersCard::minutesOfTime(t);
        // A time that already matches the stored start is not written back, so the controller gets
        // no needless change. The end time below follows the same rule.
        if (SleepBlockersCard::timeOfMinutes(m_keepAwake.schedule().startMinutes) != t)
            setSchedule([minutes](KeepAwakeSchedule& s) { s.startMinutes = minutes; });
    });
    connect(m_end, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        const int minutes = SleepBlockersCard::minutesOfTime(t);
        if (SleepBlockersCard::timeOfMinutes(m_keepAwake.schedule().endMinutes) != t)
            setSchedule([minutes](KeepAwakeSchedule& s) { s.endMinutes = minutes; });
    });
}

void KeepAwakeScheduleSection::render()
{
    const KeepAwakeSchedule& s = m_keepAwake.schedule();
    m_toggle->setOn(s.isEnabled);
    m_toggle->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Weekly Schedule (%@)"), {s.summaryText()}));
    // Switching the schedule off just hides the days and times; their values stay in the schedule
    // and reappear when it is switched on.
    m_rows->setVisible(s.isEnabled);
    for (QAbstractButton* b : std::as_const(m_weekdayButtons)) {
        // The cast holds because the constructor fills this list with WeekdayButton objects and
        // nothing else here adds to it.
        auto* day = static_cast<WeekdayButton*>(b);
        day->setShownSelected(s.weekdays.contains(day->day()));
    }
    // setTime would emit timeChanged and run the edit handlers, although these values come from
    // the controller. The blockers last until the end of the function, so they cover both calls.
    const QSignalBlocker quietStart(m_start);
    const QSignalBlocker quietEnd(m_end);
    m_start->setTime(SleepBlockersCard::timeOfMinutes(s.startMinutes));
    m_end->setTime(SleepBlockersCard::timeOfMinutes(s.endMinutes));
}

// Returns null for a day that has no button, so callers must check the result.
QAbstractButton* KeepAwakeScheduleSection::weekdayButton(int day) const
{
    for (QAbstractButton* b : m_weekdayButtons)
        if (static_cast<WeekdayButton*>(b)->day() == day)
            return b;
    return nullptr;
}

bool KeepAwakeScheduleSection::isWeekdayShownSelected(int day) const
{
    // Casting a null pointer gives null, so an unknown day reads as not selected.
    auto* b = static_cast<WeekdayButton*>(weekdayButton(day));
    return b && b->isShownSelected();
}

void KeepAwakeScheduleSection::setSchedule(const std::function<void(KeepAwakeSchedule&)>& change)
{
    // Working on a copy keeps the other fields as they are and lets the controller receive the
    // change in a single call.
    KeepAwakeSchedule next = m_keepAwake.schedule();
    change(next);
    m_keepAwake.setSchedule(next);
}

} // namespace quorvel
