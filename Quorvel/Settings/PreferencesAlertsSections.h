#pragma once

#include "Quorvel/Settings/PreferencesSection.h"
#include "Quorvel/Settings/PreferencesServices.h"

#include "QuorvelKit/Stores/BatteryMilestoneEvent.h"

namespace quorvel { class SwitchToggle; }
class QComboBox;
class QLabel;
class QToolButton;

namespace quorvel {

class ChargeAlertPermissionNotice;
class PreferencesRow;

// The sections of the Alerts tab. Neither keeps a copy of a setting: each
// switch shows its owner's value and writes it back, and each section redraws
// from its owners' change signals, so a change made elsewhere (the battery
// screen, a remote command) shows at once. Main thread only.

// "Notifications & Smart Alerts": the switches of every alert the program
// evaluates in the background, the disk threshold while the disk alert is on,
// the swap threshold while the swap alert is on, and, while any alert of the
// tab is on but the desktop does not deliver the program's notifications, the
// notice that says so. The disk, charge-limit and rule controllers and the
// Trash sentinel are required: the constructor throws std::logic_error
// without one.
class NotificationsSection : public PreferencesSection {
    Q_OBJECT
public:
    // The disk threshold's options, in the picker's order.
    static const QList<int>& diskThresholds();

    // `services` hold the disk, charge-limit and rule controllers.
    explicit NotificationsSection(const PreferencesServices& services, QWidget* parent = nullptr);

    SwitchToggle* diskSwitch() const { return m_disk; }
    QComboBox* diskThresholdPicker() const { return m_diskThreshold; }
    QWidget* diskThresholdRow() const { return m_diskThresholdRow; }
    SwitchToggle* chargeTargetSwitch() const { return m_chargeTarget; }
    SwitchToggle* lowBatterySwitch() const { return m_lowBattery; }
    SwitchToggle* thermalSwitch() const { return m_thermal; }
    SwitchToggle* sustainedCPUSwitch() const { return m_sustainedCPU; }
    SwitchToggle* swapSwitch() const { return m_swap; }
    QWidget* swapThresholdRow() const { return m_swapThresholdRow; }
    QLabel* swapThresholdLabel() const { return m_swapThresholdLabel; }
    QToolButton* swapDown() const { return m_swapDown; }
    QToolButton* swapUp() const { return m_swapUp; }
    SwitchToggle* vpnSwitch() const { return m_vpn; }
    // None without the Trash sentinel.
    SwitchToggle* trashSentinelSwitch() const { return m_trashSentinel; }
    PreferencesRow* row(const char* objectName) const;
    ChargeAlertPermissionNotice* notice() const { return m_notice; }

    // Any alert of the tab is on (the cross-device relay counts too).
    bool anyAlertOn() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    PreferencesServices m_services;
    SwitchToggle* m_disk;
    QWidget* m_diskThresholdRow;
    QComboBox* m_diskThreshold;
    SwitchToggle* m_chargeTarget;
    SwitchToggle* m_lowBattery;
    SwitchToggle* m_thermal;
    SwitchToggle* m_sustainedCPU;
    SwitchToggle* m_swap;
    QWidget* m_swapThresholdRow;
    QLabel* m_swapThresholdLabel;
    QToolButton* m_swapDown;
    QToolButton* m_swapUp;
    SwitchToggle* m_vpn;
    SwitchToggle* m_trashSentinel = nullptr;
    ChargeAlertPermissionNotice* m_notice;
    bool m_noticeShown = false;
};

// "Cross-Ecosystem Battery Alerts": the milestone relay's main switch and,
// while it is on, its three finer switches, the last alert another device
// sent and, while the instant channel has failed, its error as it stands.
class CrossEcosystemSection : public PreferencesSection {
    Q_OBJECT
public:
    // The symbol a last alert of `kind` is shown with.
    static const char* symbolFor(BatteryMilestoneKind kind);

    // `services` hold the relay (and the push bridge, if any).
    explicit CrossEcosystemSection(const PreferencesServices& services, QWidget* parent = nullptr);

    SwitchToggle* relaySwitch() const { return m_relay; }
    SwitchToggle* publishSwitch() const { return m_publish; }
    SwitchToggle* chargeSwitch() const { return m_charge; }
    SwitchToggle* lowSwitch() const { return m_low; }
    QWidget* lastAlertRow() const { return m_lastAlertRow; }
    QLabel* lastAlertText() const { return m_lastAlert; }
    const char* lastAlertSymbol() const { return m_lastAlertSymbol; }
    QLabel* errorLine() const { return m_error; }

private:
    void refresh();

    PreferencesServices m_services;
    SwitchToggle* m_relay;
    QWidget* m_publishRow;
    SwitchToggle* m_publish;
    QWidget* m_chargeRow;
    SwitchToggle* m_charge;
    QWidget* m_lowRow;
    SwitchToggle* m_low;
    QWidget* m_lastAlertRow;
    QLabel* m_lastAlertIcon;
    QLabel* m_lastAlert;
    const char* m_lastAlertSymbol = nullptr;
    QWidget* m_errorRow;
    QLabel* m_error;
};

} // namespace quorvel
