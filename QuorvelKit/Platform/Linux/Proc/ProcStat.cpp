/*
 * Reads the processor tick counts and the boot time from the kernel's stat file. parse() goes
 * through the text line by line, splits each "cpu" line into fields and turns them into tick
 * counts. The line for all processors together is required. The figures per core are all or
 * nothing: one malformed core line drops both the counts and the ids, so the two lists keep
 * matching by position.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcStat.h"

#include "QuorvelKit/Foundation/CounterMath.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

namespace quorvel {

namespace {

using counters::saturatingAdd;

// "cpu  user nice system idle iowait irq softirq steal guest guest_nice"; older
// kernels stop after fewer columns, which then count 0.
std::optional<CPUTicks> parseTicks(const QList<QByteArrayView>& fields)
{
    // The label and the first four counts, up to idle, must be there.
    if (fields.size() < 5)
        return std::nullopt;
    quint64 v[8] = {};
    // Stops after steal: the kernel already includes the guest times in user and nice, so adding
    // them would count them twice.
    for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
        const auto n = kernelfs::parseUInt64(fields[i]);
        if (!n)
            return std::nullopt;
        v[i - 1] = *n;
    }
    CPUTicks t;
    t.user = v[0];
    t.nice = v[1];
    // For "cpu 10 2 5 80 3 1 1 0" system is 5 + 1 + 1 + 0 = 7 and idle is 80 + 3 = 83. The I/O
    // wait is part of idle as well as a figure of its own, so a total must not add both.
    t.system = saturatingAdd(saturatingAdd(v[2], v[5]), saturatingAdd(v[6], v[7]));
    t.idle = saturatingAdd(v[3], v[4]);
    t.ioWait = v[4];
    return t;
}

QList<QByteArrayView> splitFields(QByteArrayView line)
{
    QList<QByteArrayView> out;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of a line leave an empty piece here, which must not count as a field.
        if (i > start)
            out.append(line.sliced(start, i - start));
    }
    return out;
}

} // namespace

std::optional<ProcStat> ProcStat::parse(QByteArrayView text)
{
    ProcStat out;
    bool haveTotal = false;
    QList<CPUTicks> perCore;
    bool perCoreBroken = false;
    bool totalBroken = false;
    kernelfs::forEachLine(text, [&](QByteArrayView line) {
        if (line.startsWith("cpu")) {
            const auto fields = splitFields(line);
            if (fields.isEmpty())
                return;
            const auto lineTicks = parseTicks(fields);
            if (fields[0] == "cpu") {
                totalBroken = !lineTicks;
                if (lineTicks) {
                    out.ticks.total = *lineTicks;
                    haveTotal = true;
                }
            } else {
                // "cpu12" gives 12. The id is kept because the kernel leaves out cores that are
                // offline, so a core's position in the list need not be its number.
                const auto id = kernelfs::parseInt64(fields[0].sliced(3));
                if (!lineTicks || !id) {
                    perCoreBroken = true;
                    return;
                }
                perCore.append(*lineTicks);
                out.ticks.coreIds.append(int(*id));
            }
        } else if (line.startsWith("btime ")) {
            out.bootTime = kernelfs::parseInt64(line.sliced(6));
        }
    });
    if (!haveTotal || totalBroken)
        return std::nullopt;
    if (!perCoreBroken)
        out.ticks.perCore = perCore;
    else
        out.ticks.coreIds.clear();
    return out;
}

std::optional<ProcStat> ProcStat::read(const QString& root)
{
    const auto text = kernelfs::read(kernelfs::path(root, QStringLiteral("/proc/stat")), 1024 * 1024);
    return text ? parse(*text) : std::nullopt;
}

} // namespace quorvel
