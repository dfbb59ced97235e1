/*
 * Turns one stat line into a process's name, state, parent, times and resident size. The line is
 * cut at the parentheses around the name, the rest is split into fields by position, and the
 * numbers are checked before the result is filled in. A line that is too short or has a malformed
 * number among the fields used gives no result at all.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <array>
#include <limits>

namespace quorvel {

namespace {

// Positions among the fields that follow the name (the state is the first).
constexpr int stateField = 0;
constexpr int ppidField = 1;
// The kernel's documentation counts fields from 1, with the state as number 3, so a position here
// is that number minus 3: the user time, 14, becomes 11.
constexpr int userTimeField = 11;
constexpr int systemTimeField = 12;
constexpr int startTimeField = 19;
constexpr int residentField = 21;
constexpr int fieldsNeeded = residentField + 1;

} // namespace

std::optional<ProcPidStat> ProcPidStat::parse(QByteArrayView line)
{
    // In "7 (a) b) S 1" the first '(' and the last ')' enclose the name "a) b", and the fields
    // start at "S".
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;

    std::array<QByteArrayView, fieldsNeeded> fields;
    int count = 0;
    qsizetype i = close + 1;
    const qsizetype size = line.size();
    while (count < fieldsNeeded && i < size) {
        while (i < size && (line[i] == ' ' || line[i] == '\n'))
            ++i;
        const qsizetype start = i;
        while (i < size && line[i] != ' ' && line[i] != '\n')
            ++i;
        if (i > start)
            fields[count++] = line.sliced(start, i - start);
    }
    if (count < fieldsNeeded || fields[stateField].size() != 1)
        return std::nullopt;

    const auto ppid = kernelfs::parseInt64(fields[ppidField]);
    const auto user = kernelfs::parseUInt64(fields[userTimeField]);
    const auto system = kernelfs::parseUInt64(fields[systemTimeField]);
    const auto start = kernelfs::parseUInt64(fields[startTimeField]);
    // The resident size is signed in the kernel's format; a negative one means nothing is resident.
    const auto resident = kernelfs::parseInt64(fields[residentField]);
    // The upper bound keeps the cast to qint32 below from changing the value. A parent of 0 is
    // valid: the first process has it.
    if (!ppid || !user || !system || !start || !resident || *ppid < 0 || *ppid > std::numeric_limits<qint32>::max())
        return std::nullopt;

    ProcPidStat stat;
    stat.comm = line.sliced(open + 1, close - open - 1).toByteArray();
    stat.state = fields[stateField][0];
    stat.ppid = static_cast<qint32>(*ppid);
    stat.userTicks = *user;
    stat.systemTicks = *system;
    stat.startTimeTicks = *start;
    stat.residentPages = *resident > 0 ? static_cast<quint64>(*resident) : 0;
    return stat;
}

} // namespace quorvel
