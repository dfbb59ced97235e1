/*
 * Answers single system values by name, reading them from files below a root folder. The four
 * typed readers, string(), int32(), uint64() and timeval(), hand the name to value(), which picks
 * a source and returns raw bytes, and each then does its own conversion. An absent value travels
 * up as nullopt from the file helpers to the caller, and a failed number conversion ends the same
 * way. Processor counts go through onlineCpus(), which uses the public parseCpuList() for the
 * kernel's range list. Nothing is cached, so a repeated call reads the files again.
 */
#include "QuorvelKit/Platform/Linux/SysctlReader.h"

#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/ProcStat.h"

#include <QRegularExpression>
#include <QSet>

#include <unistd.h>

namespace quorvel {

namespace {

// Text fields of /proc/cpuinfo, per processor block.
QList<QHash<QByteArray, QByteArray>> cpuInfoBlocks(const QString& root)
{
    QList<QHash<QByteArray, QByteArray>> blocks;
    const auto text = kernelfs::read(kernelfs::path(root, QStringLiteral("/proc/cpuinfo")), 4 * 1024 * 1024);
    if (!text)
        return blocks;
    QHash<QByteArray, QByteArray> current;
    for (const QByteArray& line : text->split('\n')) {
        if (line.trimmed().isEmpty()) {
            // Several blank lines in a row add no empty block.
            if (!current.isEmpty())
                blocks.append(std::move(current));
            // The hash was moved from, so it is cleared to start the next block from a known
            // state.
            current.clear();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A line without a colon, or with nothing before it, is skipped. Only the first colon
        // splits, so later ones stay in the value.
        if (colon > 0)
            current.insert(line.first(colon).trimmed(), line.sliced(colon + 1).trimmed());
    }
    // The last block counts even when no blank line follows it.
    if (!current.isEmpty())
        blocks.append(std::move(current));
    return blocks;
}

QList<int> onlineCpus(const QString& root)
{
    // Once the sysfs file reads, it decides alone: text that does not parse gives an empty list,
    // and /proc/stat is not asked.
    if (const auto online = kernelfs::readTrimmed(kernelfs::path(root, QStringLiteral("/sys/devices/system/cpu/online"))))
        return SysctlReader::parseCpuList(*online);
    // Without sysfs: the processors /proc/stat lists are the online ones.
    if (const auto stat = ProcStat::read(root))
        return stat->ticks.coreIds;
    return {};
}

// Counts distinct package and core pairs over the online processors, then falls back to
// /proc/cpuinfo, then to the number of online processors. Absent only when all three give nothing.
std::optional<QByteArray> physicalCores(const QString& root)
{
    const QList<int> cpus = onlineCpus(root);
    QSet<QByteArray> cores;
    for (const int cpu : cpus) {
        const QString topology = kernelfs::path(root, QStringLiteral("/sys/devices/system/cpu/cpu%1/topology").arg(cpu));
        const auto package = kernelfs::readTrimmed(topology + QStringLiteral("/physical_package_id"));
        const auto core = kernelfs::readTrimmed(topology + QStringLiteral("/core_id"));
        if (!package || !core) {
            // One processor without topology discards the pairs gathered so far, since a partial
            // count would be too low.
            cores.clear();
            break;
        }
        // Core numbers may repeat between packages, so the package is part of the key: "0/1" and
        // "1/1" are two cores. Two threads of one core give the same key and count once.
        cores.insert(*package + '/' + *core);
    }
    if (cores.isEmpty()) {
        for (const auto& block : cpuInfoBlocks(root))
            if (block.contains("core id"))
                cores.insert(block.value("physical id") + '/' + block.value("core id"));
    }
    // With no core numbers anywhere, each online processor counts as a core.
    if (cores.isEmpty())
        return cpus.isEmpty() ? std::nullopt : std::optional<QByteArray>(QByteArray::number(cpus.size()));
    return QByteArray::number(cores.size());
}

std::optional<QByteArray> modelName(const QString& root)
{
    if (auto name = kernelfs::readTrimmed(kernelfs::path(root, QStringLiteral("/sys/class/dmi/id/product_name"))))
        return name;
    // Boards without DMI (ARM) name themselves in the device tree, NUL-terminated.
    if (auto model = kernelfs::read(kernelfs::path(root, QStringLiteral("/proc/device-tree/model")))) {
        // The terminator must go before the text is used, or it would end up inside the returned
        // string. Without one the whole content is taken.
        const qsizetype nul = model->indexOf('\0');
        const QByteArray text = (nul >= 0 ? model->first(nul) : *model).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

// Maps a name to its raw bytes. Each name handled by its own branch returns there even when
// absent, so it does not fall through to the /proc/sys lookup at the end.
std::optional<QByteArray> value(const QString& name, const QString& root)
{
    const auto kernelFile = [&root](const char* file) {
        return kernelfs::readTrimmed(kernelfs::path(root, QStringLiteral("/proc/sys/kernel/") + QLatin1String(file)));
    };
    if (name == QLatin1String("hw.model"))
        return modelName(root);
    if (name == QLatin1String("hw.memsize")) {
        const auto text = kernelfs::read(kernelfs::path(root, QStringLiteral("/proc/meminfo")));
        if (!text)
            return std::nullopt;
        const auto info = ProcMemorySource::parseMemInfo(*text);
        if (!info.contains("MemTotal"))
            return std::nullopt;
        return QByteArray::number(info.value("MemTotal"));
    }
    if (name == QLatin1String("hw.logicalcpu") || name == QLatin1String("hw.ncpu")) {
        const auto cpus = onlineCpus(root);
        return cpus.isEmpty() ? std::nullopt : std::optional<QByteArray>(QByteArray::number(cpus.size()));
    }
    if (name == QLatin1String("hw.physicalcpu"))
        return physicalCores(root);
    // This asks the running system, so `root` has no effect on the page size.
    if (name == QLatin1String("hw.pagesize"))
        return QByteArray::number(qint64(::sysconf(_SC_PAGESIZE)));
    if (name == QLatin1String("kern.boottime")) {
        const auto stat = ProcStat::read(root);
        // Absent both when the file cannot be read and when it holds no boot time.
        return stat && stat->bootTime ? std::optional<QByteArray>(QByteArray::number(*stat->bootTime)) : std::nullopt;
    }
    if (name == QLatin1String("machdep.cpu.brand_string")) {
        // The first block with a non-empty model name answers for the whole machine.
        for (const auto& block : cpuInfoBlocks(root))
            if (const QByteArray model = block.value("model name"); !model.isEmpty())
                return model;
        return std::nullopt;
    }
    if (name == QLatin1String("kern.osrelease"))
        return kernelFile("osrelease");
    if (name == QLatin1String("kern.ostype"))
        return kernelFile("ostype");
    if (name == QLatin1String("kern.hostname"))
        return kernelFile("hostname");
    if (name == QLatin1String("kern.osversion"))
        return kernelFile("version");

    // A Linux sysctl name: dot-separated words, never a path of its own.
    static const QRegularExpression sysctlName(QStringLiteral("^[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+$"));
    // At least two words are required, so "vm" alone is refused, as are "vm/swappiness" and
    // "vm..swappiness". The check must come before dots turn into slashes below, which makes
    // "vm.swappiness" into "vm/swappiness".
    if (!sysctlName.match(name).hasMatch())
        return std::nullopt;
    QString relative = name;
    relative.replace(QLatin1Char('.'), QLatin1Char('/'));
    return kernelfs::readTrimmed(kernelfs::path(root, QStringLiteral("/proc/sys/") + relative));
}

} // namespace

// Expands the list in the order written: "0-3,5,7-8" gives 0, 1, 2, 3, 5, 7, 8. One bad part
// empties the whole result rather than giving a partial list, and repeated numbers are kept.
QList<int> SysctlReader::parseCpuList(QByteArrayView text)
{
    QList<int> out;
    // The loop keeps the split list alive, so the view of each part stays valid through its turn.
    for (const QByteArrayView part : QByteArray(text.trimmed().toByteArray()).split(',')) {
        const qsizetype dash = part.indexOf('-');
        const auto first = kernelfs::parseInt64(dash < 0 ? part : part.first(dash));
        // A lone number is a range of one: "5" has 5 as both first and last.
        const auto last = dash < 0 ? first : kernelfs::parseInt64(part.sliced(dash + 1));
        // The span limit keeps a nonsensical range from filling memory in the loop below. The
        // subtraction cannot overflow, because by then 0 <= first <= last is known.
        if (!first || !last || *first < 0 || *last < *first || *last - *first > 65535)
            return {};
        for (qint64 i = *first; i <= *last; ++i)
            out.append(int(i));
    }
    return out;
}

std::optional<QString> SysctlReader::string(const QString& name, const QString& root)
{
    const auto raw = value(name, root);
    if (!raw)
        return std::nullopt;
    return QString::fromUtf8(*raw);
}

std::optional<qint32> SysctlReader::int32(const QString& name, const QString& root)
{
    const auto raw = value(name, root);
    const auto number = raw ? kernelfs::parseInt64(*raw) : std::nullopt;
    // Parsing in 64 bits first lets a number such as 4294967296 be refused instead of being cut
    // down to 0.
    if (!number || *number < std::numeric_limits<qint32>::min() || *number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*number);
}

std::optional<quint64> SysctlReader::uint64(const QString& name, const QString& root)
{
    const auto raw = value(name, root);
    return raw ? kernelfs::parseUInt64(*raw) : std::nullopt;
}

std::optional<Date> SysctlReader::timeval(const QString& name, const QString& root)
{
    const auto raw = value(name, root);
    const auto seconds = raw ? kernelfs::parseInt64(*raw) : std::nullopt;
    if (!seconds)
        return std::nullopt;
    return Date::fromUnixSeconds(double(*seconds));
}

} // namespace quorvel
