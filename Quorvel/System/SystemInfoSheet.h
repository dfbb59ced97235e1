#pragma once

#include "Quorvel/Parts/FactsSheet.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/ThermalState.h"

#include <QTimer>

#include <functional>
#include <optional>

namespace quorvel {

class DeviceListSection;

// The sheet of this computer's facts opened from the system screen: the
// uptime (ticking every second while the sheet is shown) and boot date, the
// hardware, the software with the thermal state and the power-saver mode as
// they are when the sheet is made, then the identity sections (displays,
// graphics, cameras, network identity, report export) in one scrolling list.
class SystemInfoSheet final : public FactsSheet {
    Q_OBJECT
public:
    static constexpr QSize sheetSize{440, 620};

    struct Dependencies {
        std::function<Date()> clock;
        // The thermal zones' state now; none when no zone can judge it.
        std::function<std::optional<ThermalState>()> thermalState;
        // The power-saver mode now; none when no profile daemon answers.
        std::function<std::optional<bool>()> lowPowerMode;
        // The system's name as os-release gives it.
        QString osName;
        // The identity sections below the facts; none: they are left out.
        std::function<QWidget*(const SystemInfo& info)> makeIdentitySections;
    };

    SystemInfoSheet(SystemInfo info, Dependencies deps, std::function<void()> onDone, QWidget* parent = nullptr);

    DeviceListSection* section(const QString& header) const;
    bool isTicking() const { return m_ticker.isActive(); }
    // Shows the uptime by the clock now (what each tick does).
    void refreshUptime();

    // "04:12:09", "3d 04:12:09"; "—" without a boot time or a positive uptime.
    static QString uptimeText(const SystemInfo& info, Date now);
    static QString thermalStateText(std::optional<ThermalState> state);
    static QString lowPowerText(std::optional<bool> enabled);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SystemInfo m_info;
    Dependencies m_deps;
    DeviceListSection* m_uptime = nullptr;
    QList<DeviceListSection*> m_sections;
    QTimer m_ticker;
};

} // namespace quorvel
