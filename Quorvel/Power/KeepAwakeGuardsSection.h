#pragma once

#include <QWidget>

namespace quorvel {

class KeepAwakeController;
class MiniStepper;
class ToggleRow;

// The safety guards of the keep-awake card: the battery floor with its
// stepper, and the guards that end a session (charger unplugged, screen
// locked) or keep one from idling (presence, drive alive).
class KeepAwakeGuardsSection final : public QWidget {
public:
    explicit KeepAwakeGuardsSection(KeepAwakeController& keepAwake, QWidget* parent = nullptr);

    // Shows the controller's guard settings.
    void render();

    ToggleRow* batteryToggle() const { return m_battery; }
    MiniStepper* batteryStepper() const { return m_batteryStepper; }
    ToggleRow* unplugToggle() const { return m_unplug; }
    ToggleRow* screenLockToggle() const { return m_screenLock; }
    ToggleRow* presenceToggle() const { return m_presence; }
    ToggleRow* driveAliveToggle() const { return m_driveAlive; }

private:
    KeepAwakeController& m_keepAwake;
    ToggleRow* m_battery = nullptr;
    MiniStepper* m_batteryStepper = nullptr;
    ToggleRow* m_unplug = nullptr;
    ToggleRow* m_screenLock = nullptr;
    ToggleRow* m_presence = nullptr;
    ToggleRow* m_driveAlive = nullptr;
};

} // namespace quorvel
