/*
 * Builds the sample data the power tests share: a laptop with a battery reading, diagnostics and
 * system facts, and a desktop with system facts alone. Each function returns a fresh value, so a
 * test can change or reset fields in its own copy without affecting another test. Fields not set
 * here keep their type's defaults, and some tests rely on that for rows that must stay out.
 */
#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/SystemInfo.h"

#include <optional>

namespace quorvel::test {

// A laptop discharging at 62 % with a hardware reading of its battery.
inline BatterySample laptopSample()
{
    BatterySample s;
    s.level = 0.62;
    s.state = PowerState::discharging;
    s.timeRemaining = 185;
    s.isPresent = true;
    s.wattage = -9.4;
    return s;
}

inline BatteryDiagnostics laptopDiagnostics()
{
    // These figures agree with laptopSample(): 2717 of 4382 mAh is 62 %, and 11.8 V x 0.8 A is
    // about 9.4 W. Health works out as 4382 / 5000 = 87.6 %, so changing one number moves
    // expectations in several tests.
    BatteryDiagnostics d;
    d.designCapacity = 5000;
    d.fullChargeCapacity = 4382;
    d.currentCapacity = 2717;
    d.reportedCycleCount = 412;
    d.temperature = 31.4;
    d.voltage = 11.8;
    d.amperage = -0.8;
    d.serial = QStringLiteral("SMP-0042");
    return d;
}

inline SystemInfo laptopInfo()
{
    SystemInfo info;
    info.model = QStringLiteral("LENOVO ThinkPad X1 Carbon Gen 9");
    info.rawModel = QStringLiteral("20XW0055GE");
    info.cpuBrand = QStringLiteral("11th Gen Intel(R) Core(TM) i7-1165G7 @ 2.80GHz");
    info.physicalCores = 4;
    info.logicalCores = 8;
    info.physicalMemory = 16ull * 1024 * 1024 * 1024;
    info.osVersion = QStringLiteral("6.1.0");
    info.hardwareSerial = QStringLiteral("PF2XYZ12");
    return info;
}

// A desktop without a battery: no reading, no diagnostics.
inline SystemInfo desktopInfo()
{
    SystemInfo info;
    info.model = QStringLiteral("Dell Inc. OptiPlex 7090");
    info.rawModel = QStringLiteral("OptiPlex 7090");
    info.cpuBrand = QStringLiteral("Intel(R) Core(TM) i5-10505 CPU @ 3.20GHz");
    info.physicalCores = 6;
    info.logicalCores = 12;
    info.physicalMemory = 32ull * 1024 * 1024 * 1024;
    info.osVersion = QStringLiteral("6.1.0");
    return info;
}

} // namespace quorvel::test
