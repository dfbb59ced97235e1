#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Telemetry/TelemetryProviderSet.h"
#include "tests/Telemetry/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;

// The live providers read this machine: every Linux has /proc, so processor
// (from the second read on), memory, disk and processes are never absent.
TEST(LinuxTelemetrySources, ReadThisMachine)
{
    LinuxDBusClient dbus;
    LinuxInterfaceAddressSource addresses;
    TelemetryProviderSet providers(
        LinuxTelemetrySources::make(QStringLiteral("/"), LinuxTelemetrySources::Services{
                                                             &dbus, &addresses, {}, [] { return DesktopApplicationIndex::shared(); }}),
        ServiceOwnerResolver::processOwnerLookup([] { return DesktopApplicationIndex::shared(); }), nullptr);
    EXPECT_FALSE(providers.readCPU().has_value()); // the first read only sets the baseline
    // A sample comes once the processor counters have moved on.
    std::optional<CPUSample> cpu;
    ASSERT_TRUE(test::waitUntil([&] {
        cpu = providers.readCPU();
        return cpu.has_value();
    }));
    EXPECT_GE(cpu->busy(), 0.0);
    EXPECT_LE(cpu->busy(), 100.0);

    const std::optional<MemorySample> memory = providers.readMemory();
    ASSERT_TRUE(memory.has_value());
    EXPECT_GT(memory->total, 0u);

    const std::optional<DiskSample> disk = providers.readDisk(Date::now());
    ASSERT_TRUE(disk.has_value());

    const ProcessEnergyReading processes = providers.readProcesses(5, Date::now(), true);
    EXPECT_FALSE(processes.energy.isEmpty());

    // A reset forgets the processor baseline again.
    providers.resetRateBaselines();
    EXPECT_FALSE(providers.readCPU().has_value());
}
