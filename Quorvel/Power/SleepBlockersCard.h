#pragma once

#include "QuorvelKit/Control/KeepAwakeSchedule.h"
#include "QuorvelKit/Control/SleepBlockerItem.h"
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
class QVBoxLayout;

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
    SegmentedPicker* modePicker() const { return m_modePicker; }
    QTimeEdit* untilPicker() const { return m_untilPicker; }
    CapsuleButton* startButton() const { return m_startButton; }
    Date untilTime() const { return m_untilTime; }
    ToggleRow* batteryToggle() const { return m_battery; }
    MiniStepper* batteryStepper() const { return m_batteryStepper; }
    ToggleRow* unplugToggle() const { return m_unplug; }
    ToggleRow* screenLockToggle() const { return m_screenLock; }
    ToggleRow* presenceToggle() const { return m_presence; }
    ToggleRow* driveAliveToggle() const { return m_driveAlive; }
    SegmentedPicker* matchPicker() const { return m_matchPicker; }
    QComboBox* wifiRulePicker() const { return m_wifiRule; }
    QLineEdit* ssidField() const { return m_ssidField; }
    CapsuleButton* addSSIDButton() const { return m_addSSID; }
    CapsuleButton* currentSSIDButton() const { return m_currentSSID; }
    bool isSSIDEntryShown() const;
    QStringList shownSSIDChips() const { return m_shownSSIDs; }
    // The remove button of a chip; null when no chip has that name.
    QAbstractButton* ssidChipRemoveButton(const QString& name) const;
    ToggleRow* downloadToggle() const { return m_download; }
    MiniStepper* downloadStepper() const { return m_downloadStepper; }
    ToggleRow* externalDisplayToggle() const { return m_externalDisplay; }
    ToggleRow* cpuToggle() const { return m_cpu; }
    MiniStepper* cpuStepper() const { return m_cpuStepper; }

    // The weekly schedule block.
    ToggleRow* scheduleToggle() const { return m_scheduleToggle; }
    bool areScheduleRowsShown() const;
    // The weekday button of a calendar weekday (1 = Sunday).
    QAbstractButton* weekdayButton(int day) const;
    bool isWeekdayShownSelected(int day) const;
    QTimeEdit* scheduleStartPicker() const { return m_scheduleStart; }
    QTimeEdit* scheduleEndPicker() const { return m_scheduleEnd; }

    // The watched-apps block.
    QToolButton* watchedAppsMenuButton() const { return m_watchedMenuButton; }
    // Builds the menu's items afresh (as opening it does) and gives their texts;
    // "-" stands for the divider.
    QStringList watchedAppsMenuItems();
    // Chooses the menu item with that text (builds the menu first); false when none has it.
    bool chooseWatchedAppsMenuItem(const QString& text);
    CapsuleButton* addAppButton() const { return m_addApp; }
    QLineEdit* appNameField() const { return m_appField; }
    CapsuleButton* watchButton() const { return m_watch; }

    // The sleep-blockers block: one "name|reason|pid N" per row, or empty
    // while the no-blockers row shows.
    QStringList shownBlockers() const;
    bool isNoBlockersRowShown() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeAutomation();
    QWidget* makeScheduleBlock();
    QWidget* makeWatchedAppsBlock();
    QWidget* makeBlockersBlock();

    void render();
    void renderSession();
    void renderSettings();
    void renderSSIDChips();
    void renderSchedule();
    void renderWatchedApps();
    void renderBlockers();
    void sessionChanged();

    // Runs a start through the controller; a failure shows next to `errorLabel`.
    void runStart(CardLabel* errorLabel, const std::function<void()>& call);
    void buildWatchedAppsMenu();
    void addAppFromFile();
    void setSchedule(const std::function<void(KeepAwakeSchedule&)>& change);
    void setUntilFromPicker(const QTime& time);

    KeepAwakeController& m_keepAwake;
    Dependencies m_deps;
    Date m_untilTime;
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
    SegmentedPicker* m_modePicker = nullptr;
    QTimeEdit* m_untilPicker = nullptr;
    CapsuleButton* m_startButton = nullptr;
    CardLabel* m_untilError = nullptr;
    ToggleRow* m_battery = nullptr;
    MiniStepper* m_batteryStepper = nullptr;
    ToggleRow* m_unplug = nullptr;
    ToggleRow* m_screenLock = nullptr;
    ToggleRow* m_presence = nullptr;
    ToggleRow* m_driveAlive = nullptr;
    SegmentedPicker* m_matchPicker = nullptr;
    QComboBox* m_wifiRule = nullptr;
    QWidget* m_ssidEntry = nullptr;
    QLineEdit* m_ssidField = nullptr;
    CapsuleButton* m_addSSID = nullptr;
    CapsuleButton* m_currentSSID = nullptr;
    QWidget* m_chipRow = nullptr;
    QStringList m_shownSSIDs;
    QList<QPair<QString, QAbstractButton*>> m_chipRemoveButtons;
    ToggleRow* m_download = nullptr;
    MiniStepper* m_downloadStepper = nullptr;
    ToggleRow* m_externalDisplay = nullptr;
    ToggleRow* m_cpu = nullptr;
    MiniStepper* m_cpuStepper = nullptr;

    ToggleRow* m_scheduleToggle = nullptr;
    QWidget* m_scheduleRows = nullptr;
    QList<QAbstractButton*> m_weekdayButtons;
    QTimeEdit* m_scheduleStart = nullptr;
    QTimeEdit* m_scheduleEnd = nullptr;

    QToolButton* m_watchedMenuButton = nullptr;
    CapsuleButton* m_addApp = nullptr;
    QLineEdit* m_appField = nullptr;
    CapsuleButton* m_watch = nullptr;

    QWidget* m_blockersList = nullptr;
    QVBoxLayout* m_blockersLayout = nullptr;
    QWidget* m_noBlockers = nullptr;
    QList<SleepBlockerItem> m_shownBlockerItems;
    QList<QWidget*> m_blockerRows;
    CardLabel* m_blockersHeader = nullptr;
};

} // namespace quorvel
