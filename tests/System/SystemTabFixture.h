/*
 * Builds fixed readings for the system screen's tests, all counted from one fixed time so that
 * uptimes and history points come out the same on each run. Small helpers make the machine facts,
 * a program and a history line, and busyLaptop joins them into a full reading. idleDesktop starts
 * from that reading and changes or clears parts of it, so an edit to the laptop can reach the
 * desktop too. beforeFirstPass sets just the machine facts.
 */
#pragma once

// Readings of a made-up machine for the system screen: a busy laptop, an idle
// desktop without battery or thermal zones, and the state before any pass.
#include "Quorvel/System/SystemTabFigures.h"

namespace quorvel::test {

inline Date fixtureNow()
{
    return Date(790'000'000);
}

inline SystemInfo fixtureInfo()
{
    // The boot time lies 183,660 seconds before fixtureNow, which the screen writes as 2d
    // 03:01:00; tests compare that text.
    SystemInfo info(QStringLiteral("ThinkPad X1 Carbon Gen 11"), QStringLiteral("21HM0047GE"),
                    QStringLiteral("13th Gen Intel(R) Core(TM) i7-1365U"), 10, 12, 32ull << 30,
                    Date(fixtureNow().secondsSinceReferenceDate() - (2 * 86400 + 3 * 3600 + 60)), QStringLiteral("6.1.0-27-amd64"),
                    std::nullopt, 14.0);
    return info;
}

inline AggregatedProcessInfo fixtureApp(qint32 pid, const char* name, double cpu, quint64 memory, qint64 children = 1,
                                        std::optional<QString> owner = std::nullopt)
{
    QList<qint32> kids;
    // The count includes the main process, so 9 for pid 4100 gives eight child pids, 4101 to 4108,
    // and the default of 1 gives none.
    for (qint64 i = 1; i < children; ++i)
        kids.append(pid + qint32(i));
    return AggregatedProcessInfo(pid, QLatin1String(name), std::move(owner), std::nullopt,
                                 QStringLiteral("/usr/bin/") + QLatin1String(name), pid, kids, children, cpu, memory, false,
                                 false, ProcessSafetyLevel::safe, std::nullopt);
}

inline QList<HistoryPoint> fixtureLine(double base, double swing)
{
    QList<HistoryPoint> line;
    // Thirty points one second apart, the last a second before fixtureNow. The factor steps
    // through 0, 0.7, 0.4, 0.1 and so on up to 0.9, so base 30 and swing 50 stay between 30 and
    // 75.
    for (int i = 0; i < 30; ++i)
        line.append(HistoryPoint{Date(fixtureNow().secondsSinceReferenceDate() - (30 - i)), base + swing * ((i * 7) % 10) / 10.0});
    return line;
}

inline SystemTabInputs busyLaptop()
{
    SystemTabInputs in;
    in.hasSnapshot = true;
    in.systemInfo = fixtureInfo();
    TelemetrySnapshot& s = in.snapshot;
    s.timestamp = fixtureNow();
    CPUSample cpu;
    cpu.user = 60;
    cpu.system = 18;
    cpu.idle = 22;
    for (int i = 0; i < 12; ++i)
        cpu.perCore.append(i * 9.0);
    s.cpu = cpu;
    s.gpu = GPUSample(37.4);
    BatterySample battery;
    battery.level = 0.125;
    battery.state = PowerState::discharging;
    battery.isPresent = true;
    battery.timeRemaining = 125;
    s.battery = battery;
    ThermalSample thermal;
    thermal.thermalState = ThermalState::fair;
    thermal.batteryTemperature = 50;
    s.thermal = thermal;
    MemorySample memory;
    memory.total = 32ull << 30;
    memory.wired = 3ull << 30;
    memory.active = 14ull << 30;
    memory.compressed = 1ull << 30;
    memory.pressure = MemoryPressure::warning;
    s.memory = memory;
    s.detailedProcesses = {
        fixtureApp(4100, "firefox-esr", 42.5, 2'600'000'000ull, 9, QStringLiteral("Firefox")),
        fixtureApp(4300, "code", 15.2, 1'200'000'000ull, 4, QStringLiteral("Code")),
        fixtureApp(4500, "thunderbird", 3.1, 640'000'000ull),
        fixtureApp(4600, "gnome-shell", 1.5, 410'000'000ull),
    };
    // Index 3 is gnome-shell, so the order of the list above matters here and in tests that change
    // a program by index.
    s.detailedProcesses[3].safetyLevel = ProcessSafetyLevel::systemCritical;
    in.cpuHistory = fixtureLine(30, 50);
    // A single point on purpose: a test checks that no bars are drawn from it.
    in.gpuHistory = {HistoryPoint{fixtureNow(), 37.4}};
    in.batteryHistory = fixtureLine(12, 2);
    in.memoryHistory = fixtureLine(50, 10);
    return in;
}

// A desktop that is mostly idle: no battery, no thermal zones, no graphics load.
inline SystemTabInputs idleDesktop()
{
    SystemTabInputs in = busyLaptop();
    TelemetrySnapshot& s = in.snapshot;
    // Writing through the optionals needs busyLaptop to have set them. The per-core values and the
    // processor history stay the laptop's.
    s.cpu->idle = 97;
    s.cpu->user = 2;
    s.cpu->system = 1;
    s.gpu.reset();
    s.battery.reset();
    s.thermal->isStateReported = false;
    s.thermal->thermalState = ThermalState::nominal;
    s.thermal->batteryTemperature.reset();
    s.memory->pressure = MemoryPressure::normal;
    s.memory->active = 4ull << 30;
    s.detailedProcesses = {fixtureApp(5100, "bash", 0.2, 6'000'000ull)};
    in.gpuHistory.clear();
    in.batteryHistory.clear();
    return in;
}

inline SystemTabInputs beforeFirstPass()
{
    SystemTabInputs in;
    in.systemInfo = fixtureInfo();
    return in;
}

} // namespace quorvel::test
