// One full read of every sampler of the telemetry pass against the live machine.
// Before timing, the figures read are printed once so a person can hold them
// against `cat /proc/net/dev`, `upower -d` and `lsblk`; the busiest processes,
// the startup volume and the memory are printed side by side with what `ps`,
// `df -B1 /` and `free -b` say in the same second.
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkCounterSource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcStatTickSource.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxDiskSource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/DrmGraphicsLoad.h"
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsFans.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsThermalZones.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "QuorvelKit/Telemetry/CPUProvider.h"
#include "QuorvelKit/Telemetry/DiskProvider.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/GPUProvider.h"
#include "QuorvelKit/Telemetry/MemoryProvider.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceInventory.h"
#include "QuorvelKit/Telemetry/NetworkProvider.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/TelemetryProviderSet.h"
#include "QuorvelKit/Telemetry/ThermalProvider.h"

#include <QHash>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace quorvel;

namespace {

// The D-Bus client and the address source come first because the initialisers below use them: disk
// and battery get a pointer to the client, network gets the address source. Members are built in
// the order they are declared and destroyed in reverse, so the client also outlives the two
// providers that point to it. Moving either below its users would hand out an object not yet
// built.
struct Samplers {
    LinuxDBusClient dbus;
    LinuxInterfaceAddressSource addresses;
    CPUProvider cpu{std::make_shared<ProcStatTickSource>()};
    MemoryProvider memory{std::make_shared<ProcMemorySource>()};
    DiskProvider disk{QStringLiteral("/"), std::make_shared<LinuxDiskSource>(QStringLiteral("/"), &dbus)};
    NetworkProvider network{std::make_shared<LinuxNetworkCounterSource>(QStringLiteral("/"), addresses)};
    BatteryProvider battery{std::make_shared<PowerSupplyRegistry>(QStringLiteral("/"), &dbus)};
    GPUProvider gpu{std::make_shared<DrmGraphicsLoad>()};
    ThermalProvider thermal{std::make_shared<SysfsThermalZones>()};
    FanSpeedProvider fan{std::make_shared<SysfsFans>()};
};

// One sampling pass's provider reads, in the engine's order.
void readAll(Samplers& s, Date now)
{
    // DoNotOptimize makes the result count as used, so the compiler cannot drop work whose outcome
    // nobody looks at.
    benchmark::DoNotOptimize(s.cpu.read());
    benchmark::DoNotOptimize(s.memory.read());
    // Kept in a variable, unlike the other readings, because its temperature goes into the thermal
    // read below. The battery therefore has to be read before the thermal zones.
    const auto battery = s.battery.read();
    benchmark::DoNotOptimize(battery);
    benchmark::DoNotOptimize(s.gpu.read());
    // Disk and network get the caller's moment instead of one taken here, so both see the same
    // time within a pass, and the timed loop can choose how far apart passes appear.
    benchmark::DoNotOptimize(s.disk.read(now));
    benchmark::DoNotOptimize(s.network.read(now));
    // Empty when there is no battery, when the battery has no diagnostics, or when those hold no
    // temperature; the thermal read then goes ahead without one.
    const auto temperature = battery && battery->diagnostics ? battery->diagnostics->temperature : std::nullopt;
    benchmark::DoNotOptimize(s.thermal.read(temperature));
    benchmark::DoNotOptimize(s.fan.read());
}

const char* yesNo(bool b)
{
    return b ? "yes" : "no";
}

// Returns a string by value. The callers take c_str() of it inside the printf call, where the
// temporary lives until the call ends; storing that pointer for later would leave it dangling.
std::string text(const QString& s)
{
    return s.toStdString();
}

// Reads one set of samplers twice, a second apart: a first pass whose results are dropped, then
// the reads that are printed. Both must go through the same object, since the earlier reading is
// what the later one is measured against. A sampler that returns nothing loses its line or prints
// a substitute.
void printFigures()
{
    Samplers s;
    const Date first = Date::now();
    readAll(s, first);
    QThread::msleep(1000);
    // Taken after the sleep, so disk and network are told that about a second has passed since the
    // first pass.
    const Date now = Date::now();

    std::printf("== Figures read from this machine (compare with the system tools) ==\n");
    if (const auto cpu = s.cpu.read()) {
        std::printf("CPU (1 s)     user %.1f%%  system %.1f%%  nice %.1f%%  idle %.1f%%  busy %.1f%%  cores:",
                    cpu->user, cpu->system, cpu->nice, cpu->idle, cpu->busy());
        // The cores go on the line begun above, which stays open until the newline after the loop,
        // so it fits any number of cores.
        for (const double c : cpu->perCore)
            std::printf(" %.0f", c);
        std::printf("\n");
    }
    if (const auto m = s.memory.read()) {
        std::printf("Memory        total %llu  used %llu  free %llu  available %llu  (free -b: total, used, free, available)\n",
                    (unsigned long long)m->total, (unsigned long long)m->used(), (unsigned long long)m->free,
                    (unsigned long long)(m->total - m->used()));
        std::printf("              active %llu  wired %llu  compressed %llu  inactive %llu  app %llu  swap used %llu  pressure %d\n",
                    (unsigned long long)m->active, (unsigned long long)m->wired, (unsigned long long)m->compressed,
                    (unsigned long long)m->inactive, (unsigned long long)m->app, (unsigned long long)m->swapUsedBytes,
                    rawValue(m->pressure));
    }
    if (const auto d = s.disk.read(now)) {
        std::printf("Disk /        size %llu  available %llu  used %llu  (df -B1 /: size, avail)  read %.0f B/s  write %.0f B/s\n",
                    (unsigned long long)d->total, (unsigned long long)d->free, (unsigned long long)d->used(),
                    d->readBytesPerSecond, d->writeBytesPerSecond);
        std::printf("              name \"%s\"  format \"%s\"  drive health %s  external volumes %lld\n",
                    text(d->volumeName).c_str(), text(d->filesystemType).c_str(), yesNo(d->isSMARTSupported),
                    (long long)d->externalDisks.size());
        for (const auto& e : d->externalDisks)
            std::printf("              %s  \"%s\"  %s  size %llu  free %llu  ejectable %s\n", text(e.mountPath).c_str(),
                        text(e.name).c_str(), text(e.filesystemType).c_str(), (unsigned long long)e.total,
                        (unsigned long long)e.free, yesNo(e.isEjectable));
    }
    if (const auto n = s.network.read(now)) {
        std::printf("Network       down %.0f B/s  up %.0f B/s  received %llu  sent %llu  (sum of the physical interfaces in /proc/net/dev)  IPv4 %s\n",
                    n->downloadBytesPerSecond, n->uploadBytesPerSecond, (unsigned long long)n->totalReceived,
                    (unsigned long long)n->totalSent, text(n->localIPv4Address.value_or(QStringLiteral("none"))).c_str());
    }
    // A missing remaining time prints as -1 and missing watts as 0.00, so those two values can
    // mean unknown here.
    if (const auto b = s.battery.read()) {
        std::printf("Battery       %d%%  state %d  time %lld min  watts %.2f\n", b->sample.percentage(), int(b->sample.state),
                    (long long)b->sample.timeRemaining.value_or(-1), b->sample.wattage.value_or(0.0));
    } else {
        std::printf("Battery       none (upower -d lists no battery)\n");
    }
    const auto gpu = s.gpu.read();
    std::printf("Graphics      %s\n", gpu ? std::to_string(gpu->utilization).c_str() : "no load figure published");
    // Only the thermal state is printed, and it is read without a battery temperature, unlike in
    // the timed pass.
    std::printf("Thermal       state %s\n", text(rawValue(s.thermal.read(std::nullopt).thermalState)).c_str());
    std::printf("Fans          fanless %s, %lld fans\n", yesNo(s.fan.read().isFanless), (long long)s.fan.read().fans.size());
    const SystemInfo info = SystemInfoProvider::gather(MachineFactsReader::read(), nullptr, true);
    std::printf("System        model \"%s\" (%s)  cpu \"%s\"  cores %d/%d  memory %llu  kernel %s  boot %s\n",
                text(info.model).c_str(), text(info.rawModel).c_str(), text(info.cpuBrand.value_or(QString())).c_str(),
                info.physicalCores, info.logicalCores, (unsigned long long)info.physicalMemory, text(info.osVersion).c_str(),
                info.bootTime ? text(info.bootTime->toIso8601()).c_str() : "unknown");
    for (const auto& e : NetworkInterfaceInventory::current(s.addresses))
        std::printf("Interface     %-10s %-5s %-28s mask %-16s up %s running %s  %s\n", text(e.name).c_str(),
                    text(rawValue(e.family)).c_str(), text(e.address).c_str(), text(e.netmask.value_or(QString())).c_str(),
                    yesNo(e.isUp), yesNo(e.isRunning), text(e.purpose).c_str());
    // Standard output is buffered in blocks when it goes to a file or pipe; flushing brings the
    // figures out now, ahead of what follows.
    std::fflush(stdout);
}

// The standard output of a system tool, empty when it cannot run.
QByteArray toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // False after ten seconds or when the program could not start. A tool still running is then
    // killed as the QProcess is destroyed. The exit code is not looked at, so a tool that ends
    // with an error still returns what it wrote.
    if (!tool.waitForFinished(10000))
        return {};
    return tool.readAllStandardOutput();
}

QList<QByteArray> fields(const QByteArray& line)
{
    // simplified() trims the ends and turns each run of blanks into one space, so padded columns
    // split cleanly. An empty line still gives one empty field, not none, which is why callers
    // check the size before indexing.
    return line.simplified().split(' ');
}

// Our figures and the system tools' figures, read in the same second.
void printSideBySide()
{
    LinuxDBusClient dbus;
    LinuxInterfaceAddressSource addresses;
    MemoryProvider memory{std::make_shared<ProcMemorySource>()};
    DiskProvider disk{QStringLiteral("/"), std::make_shared<LinuxDiskSource>(QStringLiteral("/"), &dbus)};
    ProcessEnergyProvider processes =
        TelemetryProviderSet::processSampler(
            LinuxTelemetrySources::processReaders(QStringLiteral("/"), [] { return DesktopApplicationIndex::shared(); }),
            ServiceOwnerResolver::processOwnerLookup([] { return DesktopApplicationIndex::shared(); }));
    // Shares are measured between two samples; ps shows each process's average since it started.
    processes.readAll(15, Date::now(), true);
    QThread::msleep(1000);

    const Date now = Date::now();
    const ProcessEnergyReading ours = processes.readAll(15, now, true);
    const auto mem = memory.read();
    const auto vol = disk.read(now);
    // The tools start only after our own figures are in, one right after another, to keep the two
    // sides close in time. The empty titles after each = drop the ps header, and the command name
    // comes last because it may contain spaces.
    const QByteArray ps = toolOutput(QStringLiteral("ps"), {QStringLiteral("-eo"), QStringLiteral("pid=,pcpu=,rss=,comm=")});
    const QByteArray df = toolOutput(QStringLiteral("df"), {QStringLiteral("-B1"), QStringLiteral("/")});
    const QByteArray free = toolOutput(QStringLiteral("free"), {QStringLiteral("-b")});

    std::printf("== Side by side with ps, df -B1 / and free -b (read in the same second) ==\n");
    QHash<qint32, QList<QByteArray>> byPid;
    for (const QByteArray& line : ps.split('\n')) {
        const QList<QByteArray> f = fields(line);
        // Skips the empty piece after the last newline. A name with spaces gives more than four
        // fields, which does no harm: only the first three are used.
        if (f.size() >= 4)
            byPid.insert(f[0].toInt(), f);
    }
    std::printf("Processes     %-7s %-24s %8s %8s %14s %14s  %s\n", "pid", "name", "ours %", "ps %", "ours RSS B",
                "ps RSS B", "helpers folded in");
    for (const AggregatedProcessInfo& e : ours.aggregated) {
        // An empty list when ps has no row for this pid; the line then shows a dash and 0 on the
        // ps side.
        const QList<QByteArray> p = byPid.value(e.id);
        // ps gives resident memory in KiB and ours is in bytes, hence the 1024: an rss of 2048
        // prints as 2097152. The name is padded or cut to 24 bytes to keep the columns aligned.
        std::printf("              %-7d %-24.24s %8.1f %8s %14llu %14llu  %lld\n", e.id, text(e.name).c_str(),
                    e.totalCpuPercentage, p.isEmpty() ? "-" : p[1].constData(),
                    (unsigned long long)e.totalResidentMemoryBytes,
                    p.isEmpty() ? 0ull : (unsigned long long)(p[2].toULongLong() * 1024),
                    (long long)e.childPids.size());
    }
    std::printf("              (ours: share of all processors over the last second; ps: of one processor, averaged\n"
                "              over the process's life; RSS equal where nothing is folded in)\n");
    if (vol) {
        const QList<QByteArray> d = fields(df.split('\n').value(1));
        std::printf("Disk /        ours   size %llu  used %llu  avail %llu  use %.0f%%\n", (unsigned long long)vol->total,
                    (unsigned long long)vol->used(), (unsigned long long)vol->free, double(vol->usePercent()));
        if (d.size() >= 5)
            std::printf("              df -B1 size %s  used %s  avail %s  use %s\n", d[1].constData(), d[2].constData(),
                        d[3].constData(), d[4].constData());
    }
    if (mem) {
        // After the header, free prints the Mem line and then the Swap line. Field 0 is the label,
        // so total is field 1 and available field 6 of the first, and swap used is field 2 of the
        // second.
        const QList<QByteArray> f = fields(free.split('\n').value(1));
        const QList<QByteArray> s = fields(free.split('\n').value(2));
        std::printf("Memory        ours    total %llu  available %llu  swap used %llu\n", (unsigned long long)mem->total,
                    (unsigned long long)(mem->total - mem->used()), (unsigned long long)mem->swapUsedBytes);
        if (f.size() >= 7 && s.size() >= 3)
            std::printf("              free -b total %s  available %s  swap used %s\n", f[1].constData(), f[6].constData(),
                        s[2].constData());
    }
    std::fflush(stdout);
}

void BM_FullProviderRead(benchmark::State& state)
{
    // The library may call this function several times while it settles on an iteration count. A
    // static is initialised once per process, so the figures are printed on the first call only,
    // before any timing.
    static const bool printed = (printFigures(), printSideBySide(), true);
    Q_UNUSED(printed);
    Samplers s;
    double t = Date::now().secondsSinceReferenceDate();
    // An untimed first pass, so the loop measures samplers that already have an earlier reading.
    readAll(s, Date(t));
    for (auto _ : state) {
        // The clock is simulated: passes follow each other at once, yet each is told it comes one
        // second after the last. Starting from 1000, the untimed pass gets 1000 and the loop 1001,
        // 1002 and so on, so the interval handed to disk and network does not depend on how fast
        // the loop runs.
        t += 1.0;
        readAll(s, Date(t));
    }
}
BENCHMARK(BM_FullProviderRead)->Unit(benchmark::kMicrosecond);

} // namespace
