#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Telemetry/InsightsService.h"

#include <functional>

namespace quorvel {

// Turns one foreground pass's samples into a short list of plain-language
// findings: an unresponsive application, a file indexer (tracker, localsearch,
// baloo) or a file-sync client (Nextcloud, ownCloud, Dropbox, MEGA, Insync,
// OneDrive) busy in the background, heat or memory pressure caused by one
// process, a heavy processor load no single process carries, a process
// draining the battery, the applications held frozen, or a single "all is
// well" card. Heat is claimed only from a sensor's reading (a processor
// temperature, or a thermal state that thermal zones reported): on a machine
// without one the cards speak of the load alone and say the temperature is not
// reported. It only describes; the screens carry out the
// actions it lists through the process manager and the memory purge.
//
// Holds no state between calls: the result depends on the arguments and the
// clock only, so one instance may serve any thread.
class InsightsEngine final : public InsightsService {
public:
    // Thresholds of the findings, in the units of the samples.
    static constexpr double busyDaemonCpuPercent = 25.0;
    static constexpr double heavyCpuLoadPercent = 65.0;   // 100 - idle
    static constexpr qint64 loudFanRpm = 3400;
    static constexpr double hotCpuCelsius = 74.0;
    static constexpr double criticalCpuCelsius = 82.0;
    static constexpr double hotProcessCpuPercent = 15.0;
    static constexpr double criticalProcessCpuPercent = 70.0;
    static constexpr double fullMemoryFraction = 0.8;
    static constexpr quint64 memoryHogBytes = 1'500'000'000;
    static constexpr double drainingProcessCpuPercent = 20.0;

    // `clock` stamps each card; the wall clock when empty. `systemName` is
    // the system's name as os-release gives it, for the texts that name it;
    // "Linux" when empty.
    explicit InsightsEngine(std::function<Date()> clock = {}, QString systemName = {});

    // Most severe first; cards of equal severity keep the order in which they
    // were found. Never empty: without a warning or critical finding the list
    // starts with the all-well card below.
    QList<SystemInsight> evaluate(const std::optional<CPUSample>& cpu, const std::optional<MemorySample>& memory,
                                  const std::optional<ThermalSample>& thermal, const std::optional<FanSample>& fan,
                                  const std::optional<BatterySample>& battery,
                                  const std::optional<BatteryDiagnostics>& batteryDiagnostics,
                                  const QList<AggregatedProcessInfo>& processes, int frozenCount) override;

    // The "all is well" card: "System Cool & Optimal" when a sensor measured
    // the heat, else "System Stable" with the temperature not reported.
    static SystemInsight allWellInsight(bool heatMeasured, Date now);
    // The sample says something about the machine's heat (see
    // ThermalSample::hasReading); absent samples say nothing.
    static bool hasHeatReading(const std::optional<ThermalSample>& thermal);

private:
    std::function<Date()> m_clock;
    QString m_systemName;
};

} // namespace quorvel
