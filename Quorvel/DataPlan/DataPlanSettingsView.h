#pragma once

#include "QuorvelKit/Stores/DataPlanPreferences.h"

#include <QFuture>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quorvel {

class MiniStepper;
class SheetPresenter;
class SwitchToggle;

// The sheet in which the user sets up the cellular data plan: its size (1 to
// 500 GB in steps of 1), the day of the month the billing cycle resets (1 to
// 28), the carrier named for cellular connections, and the two plan-limit
// notices. It edits a copy of the plan and hands it back only on Save;
// Cancel (or Escape) drops it.
//
// Switching a notice on asks whether notices may be shown; a refusal goes to
// `onPermissionDenied`, which may run after the sheet has closed and so must
// hold nothing of the sheet. Carrier names are outside text, shown as they
// are and never translated.
//
// Main thread only.
class DataPlanSettingsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 380;
    static constexpr int sheetHeight = 440;
    static constexpr double smallestPlanGB = 1;
    static constexpr double largestPlanGB = 500;
    static constexpr int lastStartDay = 28;
    // The carrier picker's selection that stands for a name of the user's own.
    static constexpr const char* otherSelection = "__other__";

    struct Dependencies {
        std::function<void(const DataPlanPreferences&)> onSave;
        std::function<void()> onPermissionDenied;
        std::function<void()> onCancel;
        // Whether notices may be shown, asking the user when that is still open.
        std::function<QFuture<bool>()> requestPermission;
        // The operator the modem reported last, for the automatic row.
        std::optional<QString> detectedCarrier;
    };

    DataPlanSettingsView(DataPlanPreferences preferences, Dependencies dependencies, QWidget* parent = nullptr);

    // Opens the sheet over the window of `from` through `sheets`, which keeps
    // the popover open while it is up; Save hands the plan to `onSave`, then
    // both buttons close it (`onCancel` of the dependencies is set here).
    static DataPlanSettingsView* present(SheetPresenter& sheets, QWidget* from, DataPlanPreferences preferences,
                                         Dependencies dependencies);

    // The picker's selection for a stored carrier: the empty text (automatic)
    // when none is stored, the name when it is listed (exactly), else "__other__"
    // (also for an empty name).
    static QString carrierSelection(const std::optional<QString>& stored);
    // The carrier stored after choosing `selection` with `stored` in place:
    // automatic removes it, a listed name replaces it, "__other__" keeps a
    // name of the user's own and turns anything else (nothing, a listed
    // name) into the empty text, so the name field opens empty.
    static std::optional<QString> carrierAfterSelecting(const std::optional<QString>& stored, const QString& selection);
    // "Automatic (" the detected operator ")", or "Automatic (Detect)".
    static QString automaticCarrierTitle(const std::optional<QString>& detected);
    // "20 GB", "20.5 GB": the size with no or one fraction digit in `locale`.
    static QString planSizeText(double planSizeGB, const QLocale& locale);
    // One step up or down from `planSizeGB`, within 1 to 500.
    static double steppedPlanSize(double planSizeGB, int direction);

    const DataPlanPreferences& preferences() const { return m_preferences; }
    void save();
    void cancel();

    QLabel* planSizeLabel() const { return m_planSize; }
    MiniStepper* planSizeStepper() const { return m_stepper; }
    QComboBox* startDayPicker() const { return m_startDay; }
    QComboBox* carrierPicker() const { return m_carrier; }
    QLineEdit* carrierNameField() const { return m_carrierName; }
    // Shown while the carrier selection reads "__other__".
    QWidget* carrierNameRow() const { return m_carrierNameRow; }
    SwitchToggle* warnAt80Switch() const { return m_warn80; }
    SwitchToggle* warnAt100Switch() const { return m_warn100; }
    QAbstractButton* saveButton() const { return m_save; }
    QAbstractButton* cancelButton() const { return m_cancel; }

private:
    void showPreferences();
    void warningSwitched(bool wasOn, bool on);

    DataPlanPreferences m_preferences;
    Dependencies m_d;
    QLabel* m_planSize = nullptr;
    MiniStepper* m_stepper = nullptr;
    QComboBox* m_startDay = nullptr;
    QComboBox* m_carrier = nullptr;
    QWidget* m_carrierNameRow = nullptr;
    QLineEdit* m_carrierName = nullptr;
    SwitchToggle* m_warn80 = nullptr;
    SwitchToggle* m_warn100 = nullptr;
    QAbstractButton* m_save = nullptr;
    QAbstractButton* m_cancel = nullptr;
};

} // namespace quorvel
