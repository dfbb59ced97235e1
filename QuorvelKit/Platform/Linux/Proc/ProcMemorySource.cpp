/*
 * Builds one memory reading from the kernel's text files. read() parses meminfo into a table of
 * numbers by key, picks its figures from that table, then adds the pressure averages and the
 * memory of the zram devices. Only meminfo is required: without a pressure file the stall keeps
 * its default, and without zram devices their share is 0.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"

#include "QuorvelKit/Foundation/CounterMath.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

namespace quorvel {

QHash<QByteArray, quint64> ProcMemorySource::parseMemInfo(QByteArrayView text)
{
    QHash<QByteArray, quint64> out;
    kernelfs::forEachLine(text, [&out](QByteArrayView line) {
        const qsizetype colon = line.indexOf(':');
        // A colon at position 0 would give an empty key, so such a line is skipped like one
        // without a colon.
        if (colon <= 0)
            return;
        QByteArrayView value = line.sliced(colon + 1).trimmed();
        quint64 unit = 1;
        // "MemTotal:  16 kB" is stored as 16 * 1024 = 16384, while a line without the suffix, such
        // as a count of huge pages, keeps its number as it stands.
        if (value.endsWith(" kB")) {
            unit = 1024;
            value.chop(3);
        }
        if (const auto number = kernelfs::parseUInt64(value))
            out.insert(line.first(colon).toByteArray(), counters::saturatingMultiply(*number, unit));
    });
    return out;
}

std::optional<MemoryStall> ProcMemorySource::parsePressure(QByteArrayView text)
{
    std::optional<double> some, full;
    kernelfs::forEachLine(text, [&some, &full](QByteArrayView line) {
        const qsizetype at = line.indexOf("avg10=");
        if (at < 0)
            return;
        // Skips the 6 characters of "avg10=", so "some avg10=1.25 avg60=0.80" leaves "1.25" once
        // it is cut at the next space.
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
    // The "some" figure is required, but a missing "full" figure counts as 0.
    if (!some)
        return std::nullopt;
    return MemoryStall{*some, full.value_or(0.0)};
}

std::optional<MemoryReading> ProcMemorySource::read()
{
    using counters::saturatingAdd;
    const auto text = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/meminfo")));
    if (!text)
        return std::nullopt;
    const auto m = parseMemInfo(*text);
    if (m.isEmpty())
        return std::nullopt;
    // A key the kernel did not list gives 0, so the sums below need no checks of their own.
    const auto value = [&m](const char* key) { return m.value(QByteArray(key)); };

    MemoryReading r;
    r.total = value("MemTotal");
    r.free = value("MemFree");
    r.available = m.contains("MemAvailable")
                      ? value("MemAvailable")
                      : saturatingAdd(saturatingAdd(value("MemFree"), value("Buffers")), value("Cached"));
    r.pinned = saturatingAdd(saturatingAdd(saturatingAdd(value("Unevictable"), value("SUnreclaim")),
                                           saturatingAdd(value("KernelStack"), value("PageTables"))),
                             value("SecPageTables"));
    r.anonymous = value("AnonPages");
    r.swapTotal = value("SwapTotal");
    r.swapFree = value("SwapFree");

    if (const auto psi = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/pressure/memory")), 4096))
        r.stall = parsePressure(*psi);

    // mm_stat: orig_data_size compr_data_size mem_used_total ...
    quint64 zram = 0;
    // The loop has no bound of its own: the first device number without a readable mm_stat ends
    // it.
    for (int i = 0;; ++i) {
        const auto stat = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/sys/block/zram%1/mm_stat").arg(i)), 1024);
        if (!stat)
            break;
        const QList<QByteArray> fields = stat->simplified().split(' ');
        if (fields.size() >= 3)
            zram = saturatingAdd(zram, kernelfs::parseUInt64(fields[2]).value_or(0));
    }
    r.compressed = saturatingAdd(value("Zswap"), zram);
    return r;
}

} // namespace quorvel
