#include "QuorvelKit/Telemetry/MemoryProvider.h"

#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Telemetry/CounterMath.h"

namespace quorvel {

namespace {

// Pressure stall thresholds (percent of the last 10 s). "some" stalls of a tenth
// of the time are felt as sluggishness; stalls of every task at once, or some
// task stalled most of the time, mean the machine is thrashing.
constexpr double warningSomeStall = 10.0;
constexpr double criticalSomeStall = 40.0;
constexpr double criticalFullStall = 10.0;

// Without pressure stall information: the share of memory still available.
constexpr double warningAvailableShare = 0.15;
constexpr double criticalAvailableShare = 0.05;

using counters::saturatingAdd;

// a - b, or 0 when b is larger.
quint64 minus(quint64 a, quint64 b)
{
    return counters::delta(a, b);
}

} // namespace

QHash<QByteArray, quint64> MemoryProvider::parseMemInfo(QByteArrayView text)
{
    QHash<QByteArray, quint64> out;
    kernelfs::forEachLine(text, [&out](QByteArrayView line) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return;
        QByteArrayView value = line.sliced(colon + 1).trimmed();
        quint64 unit = 1;
        if (value.endsWith(" kB")) {
            unit = 1024;
            value.chop(3);
        }
        if (const auto number = kernelfs::parseUInt64(value))
            out.insert(line.first(colon).toByteArray(), counters::saturatingMultiply(*number, unit));
    });
    return out;
}

std::optional<MemoryProvider::PressureStall> MemoryProvider::parsePressure(QByteArrayView text)
{
    std::optional<double> some, full;
    kernelfs::forEachLine(text, [&some, &full](QByteArrayView line) {
        const qsizetype at = line.indexOf("avg10=");
        if (at < 0)
            return;
        QByteArrayView number = line.sliced(at + 6);
        const qsizetype space = number.indexOf(' ');
        if (space >= 0)
            number = number.first(space);
        bool ok = false;
        const double value = number.toByteArray().toDouble(&ok);
        if (!ok)
            return;
        if (line.startsWith("some "))
            some = value;
        else if (line.startsWith("full "))
            full = value;
    });
    if (!some)
        return std::nullopt;
    return PressureStall{*some, full.value_or(0.0)};
}

MemoryPressure MemoryProvider::pressureLevel(const std::optional<PressureStall>& pressure, quint64 total,
                                             quint64 available)
{
    if (pressure) {
        if (pressure->fullAvg10 >= criticalFullStall || pressure->someAvg10 >= criticalSomeStall)
            return MemoryPressure::critical;
        if (pressure->someAvg10 >= warningSomeStall)
            return MemoryPressure::warning;
        return MemoryPressure::normal;
    }
    if (total == 0)
        return MemoryPressure::normal;
    const double share = double(available) / double(total);
    if (share < criticalAvailableShare)
        return MemoryPressure::critical;
    if (share < warningAvailableShare)
        return MemoryPressure::warning;
    return MemoryPressure::normal;
}

// The memory classes on Linux. They are chosen so that the figures agree with
// `free`: used (active + wired + compressed) is MemTotal - MemAvailable, free is
// MemFree, and used + inactive + free is the whole of MemTotal.
//
//   total      MemTotal
//   wired      kernel memory that can never be paged out or dropped:
//              Unevictable + SUnreclaim + KernelStack + PageTables + SecPageTables
//   compressed memory holding compressed pages: Zswap (the zswap pool) plus the
//              memory used by zram devices
//   active     the rest of the memory in use (processes' anonymous and shared
//              memory, mostly): MemTotal - MemAvailable - wired - compressed
//   inactive   memory the kernel gives back on demand (page cache, reclaimable
//              slab): MemAvailable - MemFree
//   free       MemFree
//   app        AnonPages: the processes' own memory (Linux has no purgeable pages)
//   swap used  SwapTotal - SwapFree
//
// Kernels before 3.14 have no MemAvailable; MemFree + Buffers + Cached stands in.
MemorySample MemoryProvider::sampleFrom(const QHash<QByteArray, quint64>& m,
                                        const std::optional<PressureStall>& pressure, quint64 zramBytes)
{
    const auto value = [&m](const char* key) { return m.value(QByteArray(key)); };
    MemorySample s;
    s.total = value("MemTotal");
    s.free = qMin(value("MemFree"), s.total);
    const quint64 available = qMin(
        m.contains("MemAvailable") ? value("MemAvailable") : saturatingAdd(saturatingAdd(value("MemFree"), value("Buffers")), value("Cached")),
        s.total);
    const quint64 inUse = minus(s.total, available);
    s.wired = qMin(saturatingAdd(saturatingAdd(saturatingAdd(value("Unevictable"), value("SUnreclaim")), saturatingAdd(value("KernelStack"), value("PageTables"))),
                        value("SecPageTables")),
                   inUse);
    s.compressed = qMin(saturatingAdd(value("Zswap"), zramBytes), minus(inUse, s.wired));
    s.active = minus(minus(inUse, s.wired), s.compressed);
    s.inactive = minus(available, s.free);
    s.app = value("AnonPages");
    s.swapUsedBytes = minus(value("SwapTotal"), value("SwapFree"));
    s.pressure = pressureLevel(pressure, s.total, available);
    return s;
}

std::optional<MemorySample> MemoryProvider::read() const
{
    const auto text = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/meminfo")));
    if (!text)
        return std::nullopt;
    const auto memInfo = parseMemInfo(*text);
    if (memInfo.isEmpty())
        return std::nullopt;

    std::optional<PressureStall> pressure;
    if (const auto psi = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/pressure/memory")), 4096))
        pressure = parsePressure(*psi);

    // mm_stat: orig_data_size compr_data_size mem_used_total ...
    quint64 zram = 0;
    for (int i = 0;; ++i) {
        const auto stat = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/sys/block/zram%1/mm_stat").arg(i)), 1024);
        if (!stat)
            break;
        const QList<QByteArray> fields = stat->simplified().split(' ');
        if (fields.size() >= 3)
            zram = saturatingAdd(zram, kernelfs::parseUInt64(fields[2]).value_or(0));
    }
    return sampleFrom(memInfo, pressure, zram);
}

} // namespace quorvel
