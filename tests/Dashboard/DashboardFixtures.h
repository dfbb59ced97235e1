/*
 * Provides fixed figures for the dashboard: a desktop, a laptop made from it by adding a battery,
 * and a machine whose readings are absent or not numbers. The history ends one second before the
 * time stamped on the snapshots, so a card given both shows a curve that leads up to its current
 * value. All of it is computed without randomness, so repeated renderings get the same input.
 */
#pragma once

#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"

#include <cmath>
#include <limits>

namespace quorvel::test {

// Snapshots of three machines the dashboard is judged on.
inline TelemetrySnapshot desktopSnapshot()
{
    constexpr quint64 gib = 1024ull * 1024 * 1024;
    TelemetrySnapshot s;
    s.timestamp = Date(800'000'000);
    CPUSample cpu;
    // User, system and idle add up to 100, as a real reading would.
    cpu.user = 23.4;
    cpu.system = 9.1;
    cpu.idle = 67.5;
    cpu.perCore = {41, 12, 63, 8, 95, 22, 30, 4};
    s.cpu = cpu;
    MemorySample m;
    m.total = 16 * gib;
    m.active = 6 * gib;
    m.wired = 2 * gib;
    m.compressed = gib;
    m.free = 3 * gib;
    m.app = 7 * gib;
    m.pressure = MemoryPressure::normal;
    s.memory = m;
    DiskSample d;
    d.total = 512 * gib;
    // Leaves 391 of 512 GiB used, about 76 percent, which matches the flat disk history below. The
    // battery is left unset, and that is what makes this a desktop.
    d.free = 121 * gib;
    d.volumeName = QStringLiteral("/");
    s.disk = d;
    NetworkSample n;
    n.downloadBytesPerSecond = 1'250'000;
    n.uploadBytesPerSecond = 231'000;
    n.totalReceived = 18 * gib;
    n.totalSent = 3 * gib;
    n.localIPv4Address = QStringLiteral("192.168.1.20");
    s.network = n;
    return s;
}

inline TelemetrySnapshot laptopSnapshot()
{
    TelemetrySnapshot s = desktopSnapshot();
    BatterySample b;
    b.level = 0.62;
    b.state = PowerState::discharging;
    b.timeRemaining = 185;
    b.isPresent = true;
    // Negative because the battery is giving power.
    b.wattage = -8.4;
    s.battery = b;
    s.batteryDiagnostics = BatteryDiagnostics::fromHardware(5000, 4410, 212, 31.2, 11.9, -0.71, std::nullopt, QStringLiteral("K4H1-0382"),
                                                            std::nullopt, 2730);
    return s;
}

// Figures a broken reader might give: absent samples and values that are not numbers.
inline TelemetrySnapshot unavailableSnapshot()
{
    // Comparisons with this value are false, so a plain check against a minimum or maximum lets it
    // through. Cards have to test for it explicitly.
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    TelemetrySnapshot s;
    s.timestamp = Date(800'000'000);
    CPUSample cpu;
    cpu.user = notANumber;
    cpu.system = notANumber;
    cpu.idle = notANumber;
    s.cpu = cpu;
    MemorySample m;  // a reading without the installed memory
    m.free = 1024ull * 1024 * 1024;
    s.memory = m;
    DiskSample d;  // a volume that reports no size
    s.disk = d;
    NetworkSample n;
    n.downloadBytesPerSecond = notANumber;
    n.uploadBytesPerSecond = notANumber;
    s.network = n;
    BatterySample b;
    b.level = notANumber;
    b.state = PowerState::unknown;
    // Present but unreadable, which is a different case from a machine with no battery at all.
    b.isPresent = true;
    s.battery = b;
    BatteryDiagnostics diag = BatteryDiagnostics::fromHardware(0, 0, std::nullopt, notANumber, std::nullopt, std::nullopt, std::nullopt,
                                                               std::nullopt, std::nullopt, std::nullopt);
    // Set after the factory call, so the value stands whatever the factory worked out.
    diag.reportedHealth = notANumber;
    s.batteryDiagnostics = diag;
    return s;
}

// Two minutes of history for every metric, so the sparklines and live areas have data.
inline void fillHistory(MetricHistoryStore& history)
{
    for (int i = 0; i < 120; ++i) {
        const Date at(800'000'000 - 120 + i);
        // Two waves of different speed keep the curve irregular and between 2 and 68 percent.
        history.record(35 + 25 * std::sin(i * 0.21) + 8 * std::sin(i * 0.9), MetricKind::cpu, at);
        history.record(55 + 6 * std::sin(i * 0.05), MetricKind::memory, at);
        history.record(76, MetricKind::disk, at);
        history.record(400'000 + 350'000 * std::sin(i * 0.3) + 250'000 * std::sin(i * 1.1), MetricKind::network, at);
        // Falls from 70 to about 61.7 at the last step, close to the laptop's level of 0.62.
        history.record(70 - i * 0.07, MetricKind::battery, at);
    }
}

} // namespace quorvel::test
