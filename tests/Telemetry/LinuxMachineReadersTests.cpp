#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsThermalZones.h"
#include "tests/Telemetry/FixtureTree.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quorvel;

// The readers the screens' assemblies take (the memory purges, the system
// information's thermal state, the kernel folders handed to process and
// device readers) read the fixture machine they are pointed at, never the
// live one.
TEST(LinuxMachineReaders, EveryReaderReadsBelowTheRootItIsGiven)
{
    const QString root = test::machine("laptop-charge");
    const LinuxMachineReaders readers(root);

    const std::optional<MemoryReading> memory = readers.memory()->read();
    ASSERT_TRUE(memory.has_value());
    EXPECT_EQ(memory->total, 16077124ull * 1024) << "the fixture's MemTotal";

    QList<qint64> temperatures;
    for (const ThermalZone& zone : readers.thermalZones()->zones())
        temperatures.append(zone.milliCelsius.value_or(-1));
    std::sort(temperatures.begin(), temperatures.end());
    EXPECT_EQ(temperatures, (QList<qint64>{-1, 48000, 71000})) << "the fixture's three zones, one without a reading";

    for (const QString& folder : {readers.proc(), readers.sys(), readers.dev()})
        EXPECT_TRUE(folder.startsWith(root)) << folder.toStdString();
}
