#pragma once

#include "Quorvel/Power/KeepAwakeGuardsSection.h"
#include "Quorvel/Power/KeepAwakeModeSection.h"
#include "Quorvel/Power/KeepAwakeScheduleSection.h"
#include "Quorvel/Power/KeepAwakeTriggersSection.h"
#include "Quorvel/Power/KeepAwakeWatchedAppsSection.h"
#include "Quorvel/Power/SleepBlockersList.h"

#include "QuorvelKit/Control/KeepAwakeSchedule.h"
#include "QuorvelKit/Foundation/Date.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTimeEdit;
class QToolButton;

namespace quorvel {

class CapsuleButton;
class CardLabel;
class DisclosureButton;
class KeepAwakeController;
class MiniStepper;
class PopoverDismissGuard;
class SegmentedPicker;
class ToggleRow;

// The "SLEEP & KEEP AWAKE" card of the power screen: starts and stops a
// keep-awake session, picks its kind, starts one that lasts until a clock
// time, sets the guards that end a session and the triggers that start one,
// the weekly schedule and the watched applications, and lists the other
// programs that keep this computer awake.
//
// The card owns no keep-awake logic: each control reads a setting of the
// controller and writes it back, or calls one of its operations; the
// controller stores every change at once. It re-renders from the controller's
// signals. When a session cannot start, the controller's reason stands next
// to the button that asked for it. Main thread only.
class SleepBlockersCard final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // The current time ("Start" and the until-time picker).
        std::function<Date()> clock;
        // The zone the until-time picker shows clock times in (the controller's).
        QTimeZone timeZone = QTimeZone::systemTimeZone();
        // Asks the user for an application's desktop entry, modally; none when
        // cancelled. Absent: a file dialog starting in the system's applications.
        std::function<std::optional<QString>()> pickDesktopFile;
        // Held while the file dialog is up, so the popover stays open; none: not held.
        PopoverDismissGuard* dismissGuard = nullptr;
    };

    // The weekday buttons, Monday first: (calendar weekday, 1 = Sunday; letter).
    static const QList<std::pair<int, QString>>& weekdayOrder();

    SleepBlockersCard(KeepAwakeController& keepAwake, Dependencies dependencies, QWidget* parent = nullptr);

    // Conversions between the schedule's minutes after midnight and a time of
    // day: minutes out of 0...1439 are clamped.
    static QTime timeOfMinutes(int minutes);
    static int minutesOfTime(const QTime& time);
    // Spaces and tabs removed at both ends (line breaks stay).
    static QString trimmedInput(const QString& text);

    // --- What the card shows now (for tests and screenshots) -------------
    CapsuleButton* keepAwakeButton() const { return m_keepAwakeButton; }
    CapsuleButton* refreshButton() const { return m_refreshButton; }
    // The reason a start failed, next to the keep-awake button / "Start"; empty while none.
    QString toggleError() const;
    QString untilError() const;
    // The auto-stop notice's text while it shows, else empty.
    QString autoStopNotice() const;
    DisclosureButton* automationDisclosure() const { return m_disclosure; }
    bool isAutomationShown() const;
    void setAutomationShown(bool shown);
    SegmentedPicker* modePicker() const { return m_mode->modePicker(); }
    QTimeEdit* untilPicker() const { return m_mode->untilPicker(); }
    CapsuleButton* startButton() const { return m_mode->startButton(); }
    Date untilTime() const { return m_mode->untilTime(); }
    ToggleRow* batteryToggle() const { return m_guards->batteryToggle(); }
    MiniStepper* batteryStepper() const { return m_guards->batteryStepper(); }
    ToggleRow* unplugToggle() const { return m_guards->unplugToggle(); }
    ToggleRow* screenLockToggle() const { return m_guards->screenLockToggle(); }
    ToggleRow* presenceToggle() const { return m_guards->presenceToggle(); }
    ToggleRow* driveAliveToggle() const { return m_guards->driveAliveToggle(); }
    SegmentedPicker* matchPicker() const { return m_triggers->matchPicker(); }
    QComboBox* wifiRulePicker() const { return m_triggers->wifiRulePicker(); }
    QLineEdit* ssidField() const { return m_triggers->ssidField(); }
    CapsuleButton* addSSIDButton() const { return m_triggers->addSSIDButton(); }
    CapsuleButton* currentSSIDButton() const { return m_triggers->currentSSIDButton(); }
    bool isSSIDEntryShown() const { return m_triggers->ssidEntry()->isVisibleTo(this); }
    QStringList shownSSIDChips() const { return m_triggers->shownSSIDChips(); }
    // The remove button of a chip; null when no chip has that name.
    QAbstractButton* ssidChipRemoveButton(const QString& name) const { return m_triggers->ssidChipRemoveButton(name); }
    ToggleRow* downloadToggle() const { return m_triggers->downloadToggle(); }
    MiniStepper* downloadStepper() const { return m_triggers->downloadStepper(); }
    ToggleRow* externalDisplayToggle() const { return m_triggers->externalDisplayToggle(); }
    ToggleRow* cpuToggle() const { return m_triggers->cpuToggle(); }
    MiniStepper* cpuStepper() const { return m_triggers->cpuStepper(); }

    // The weekly schedule block.
    ToggleRow* scheduleToggle() const { return m_schedule->scheduleToggle(); }
    bool areScheduleRowsShown() const { return m_schedule->scheduleRows()->isVisibleTo(this); }
    // The weekday button of a calendar weekday (1 = Sunday).
    QAbstractButton* weekdayButton(int day) const { return m_schedule->weekdayButton(day); }
    bool isWeekdayShownSelected(int day) const { return m_schedule->isWeekdayShownSelected(day); }
    QTimeEdit* scheduleStartPicker() const { return m_schedule->startPicker(); }
    QTimeEdit* scheduleEndPicker() const { return m_schedule->endPicker(); }

    // The watched-apps block.
    QToolButton* watchedAppsMenuButton() const { return m_watchedApps->menuButton(); }
    // Builds the menu's items afresh (as opening it does) and gives their texts;
    // "-" stands for the divider.
    QStringList watchedAppsMenuItems() { return m_watchedApps->menuItems(); }
    // Chooses the menu item with that text (builds the menu first); false when none has it.
    bool chooseWatchedAppsMenuItem(const QString& text) { return m_watchedApps->chooseMenuItem(text); }
    CapsuleButton* addAppButton() const { return m_watchedApps->addAppButton(); }
    QLineEdit* appNameField() const { return m_watchedApps->appNameField(); }
    CapsuleButton* watchButton() const { return m_watchedApps->watchButton(); }

    // The sleep-blockers block: one "name|reason|pid N" per row, or empty
    // while the no-blockers row shows.
    QStringList shownBlockers() const { return m_blockers->shownBlockers(); }
    bool isNoBlockersRowShown() const { return m_blockers->isNoBlockersRowShown(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeAutomation();

    void render();
    void renderSession();
    void renderSettings();
    void sessionChanged();

    // Runs a start through the controller; a failure shows next to `errorLabel`.
    void runStart(CardLabel* errorLabel, const std::function<void()>& call);

    KeepAwakeController& m_keepAwake;
    Dependencies m_deps;
    bool m_lastActive = false;
    int m_lastMode = -1;
    QPointer<CardLabel> m_failureTarget;
    bool m_startFailed = false;
    // Held while shown: the card lists running applications and names blockers by them.
    std::shared_ptr<void> m_applicationsKeptCurrent;

    CapsuleButton* m_keepAwakeButton = nullptr;
    CapsuleButton* m_refreshButton = nullptr;
    CardLabel* m_toggleError = nullptr;
    QWidget* m_notice = nullptr;
    CardLabel* m_noticeText = nullptr;
    DisclosureButton* m_disclosure = nullptr;
    QWidget* m_automation = nullptr;
    // The automation's sections, in their order on the card, and the blockers.
    KeepAwakeModeSection* m_mode = nullptr;
    KeepAwakeGuardsSection* m_guards = nullptr;
    KeepAwakeTriggersSection* m_triggers = nullptr;
    KeepAwakeScheduleSection* m_schedule = nullptr;
    KeepAwakeWatchedAppsSection* m_watchedApps = nullptr;
    SleepBlockersList* m_blockers = nullptr;
};

} // namespace quorvel
