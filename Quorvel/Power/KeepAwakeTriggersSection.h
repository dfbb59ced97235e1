#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace quorvel {

class CapsuleButton;
class KeepAwakeController;
class MiniStepper;
class SegmentedPicker;
class ToggleRow;

// The smart auto-triggers of the keep-awake card: whether any or all must
// hold, the Wi-Fi rule with its watched network names, a download rate, an
// external display and a processor load.
class KeepAwakeTriggersSection final : public QWidget {
public:
    explicit KeepAwakeTriggersSection(KeepAwakeController& keepAwake, QWidget* parent = nullptr);

    // Shows the controller's trigger settings.
    void render();
    // Shows the watched network names as chips, rebuilt when they changed.
    void renderSSIDChips();

    SegmentedPicker* matchPicker() const { return m_matchPicker; }
    QComboBox* wifiRulePicker() const { return m_wifiRule; }
    QWidget* ssidEntry() const { return m_ssidEntry; }
    QLineEdit* ssidField() const { return m_ssidField; }
    CapsuleButton* addSSIDButton() const { return m_addSSID; }
    CapsuleButton* currentSSIDButton() const { return m_currentSSID; }
    QStringList shownSSIDChips() const { return m_shownSSIDs; }
    // The remove button of a chip; null when no chip has that name.
    QAbstractButton* ssidChipRemoveButton(const QString& name) const;
    ToggleRow* downloadToggle() const { return m_download; }
    MiniStepper* downloadStepper() const { return m_downloadStepper; }
    ToggleRow* externalDisplayToggle() const { return m_externalDisplay; }
    ToggleRow* cpuToggle() const { return m_cpu; }
    MiniStepper* cpuStepper() const { return m_cpuStepper; }

private:
    QWidget* makeSSIDEntry();

    KeepAwakeController& m_keepAwake;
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
};

} // namespace quorvel
