/*
 * Collects a machine's fixed facts from text files below a root folder. read() fills one
 * MachineFacts field after another, and a missing file leaves its field unset without ending the
 * run. Several facts have a second source that is tried when the first gives nothing. The list of
 * online processors is read once and serves both the logical count and the physical core count.
 * Nothing is kept between calls, so /proc/cpuinfo may be parsed twice in one read().
 */
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcStat.h"

#include <QSet>

#include <sys/utsname.h>

namespace quorvel {

namespace {

// Text fields of /proc/cpuinfo, per processor block.
QList<QHash<QByteArray, QByteArray>> cpuInfoBlocks(const QString& root)
{
    QList<QHash<QByteArray, QByteArray>> blocks;
    const auto text = kernelfs::read(kernelfs::path(root, QStringLiteral("/proc/cpuinfo")), 4 * 1024 * 1024);
    if (!text)
        return blocks;
    // Fields of the block being read; a blank line ends it. Repeated blank lines add no empty
    // blocks, and the check after the loop saves a last block that no blank line follows.
    QHash<QByteArray, QByteArray> current;
    for (const QByteArray& line : text->split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                blocks.append(std::move(current));
            current.clear();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Lines without a colon, or with nothing before it, are skipped. Only the first colon
        // separates, so a value may contain more of them.
        if (colon > 0)
            current.insert(line.first(colon).trimmed(), line.sliced(colon + 1).trimmed());
    }
    if (!current.isEmpty())
        blocks.append(std::move(current));
    return blocks;
}

// /proc/stat is consulted only when the sysfs file cannot be read; a file that is read but does
// not parse gives an empty list.
QList<int> onlineCpus(const QString& root)
{
    if (const auto online = kernelfs::readTrimmed(kernelfs::path(root, QStringLiteral("/sys/devices/system/cpu/online"))))
        return MachineFactsReader::parseCpuList(*online);
    // Without sysfs: the processors /proc/stat lists are the online ones.
    if (const auto stat = ProcStat::read(root))
        return stat->ticks.coreIds;
    return {};
}

// Counts distinct package/core pairs, since core numbers repeat from one package to the next. Four
// processors reading 0/0, 0/1, 0/0, 0/1 are two cores with two threads each.
std::optional<int> physicalCores(const QString& root, const QList<int>& cpus)
{
    QSet<QByteArray> cores;
    for (const int cpu : cpus) {
        const QString topology = kernelfs::path(root, QStringLiteral("/sys/devices/system/cpu/cpu%1/topology").arg(cpu));
        const auto package = kernelfs::readTrimmed(topology + QStringLiteral("/physical_package_id"));
        const auto core = kernelfs::readTrimmed(topology + QStringLiteral("/core_id"));
        if (!package || !core) {
            // A partial set would give too low a count, so one processor without topology discards
            // the set and the next source is tried.
            cores.clear();
            break;
        }
        cores.insert(*package + '/' + *core);
    }
    // Here the blocks of /proc/cpuinfo are counted as they come, without matching them against
    // cpus.
    if (cores.isEmpty()) {
        for (const auto& block : cpuInfoBlocks(root))
            if (block.contains("core id"))
                cores.insert(block.value("physical id") + '/' + block.value("core id"));
    }
    // With no core numbers anywhere, each online processor counts as one core; with no processors
    // either, the count stays unknown.
    if (cores.isEmpty())
        return cpus.isEmpty() ? std::nullopt : std::optional<int>(int(cpus.size()));
    return int(cores.size());
}

std::optional<QByteArray> modelIdentifierBytes(const QString& root)
{
    if (auto name = kernelfs::readTrimmed(kernelfs::path(root, QStringLiteral("/sys/class/dmi/id/product_name"))))
        return name;
    // Boards without DMI (ARM) name themselves in the device tree, NUL-terminated.
    if (auto model = kernelfs::read(kernelfs::path(root, QStringLiteral("/proc/device-tree/model")))) {
        // The NUL must go before trimming, because whitespace in front of it would otherwise not
        // be at the end.
        const qsizetype nul = model->indexOf('\0');
        const QByteArray text = (nul >= 0 ? model->first(nul) : *model).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

// Texts firmware vendors leave in DMI fields they did not fill in.
bool isPlaceholder(const QString& text)
{
    static const char* const placeholders[] = {
        "to be filled by o.e.m.", "system product name", "system manufacturer", "system serial number",
        "default string", "not applicable", "not specified", "o.e.m.", "oem", "none", "0", "123456789",
    };
    // The whole text must match, ignoring case and outer spaces: "Default string" is dropped, but
    // a real name that merely contains "oem" is kept.
    const QString lower = text.trimmed().toLower();
    if (lower.isEmpty())
        return true;
    for (const char* p : placeholders)
        if (lower == QLatin1String(p))
            return true;
    return false;
}

// Unreadable fields and placeholder texts both come back as absent, so callers need not tell them
// apart.
std::optional<QString> dmi(const QString& root, const char* field)
{
    const auto value = kernelfs::readText(kernelfs::path(root, QStringLiteral("/sys/class/dmi/id/") + QLatin1String(field)));
    if (!value || isPlaceholder(*value))
        return std::nullopt;
    return value;
}

std::optional<QString> utf8Text(const std::optional<QByteArray>& bytes)
{
    return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
}

} // namespace

// "0-3,5" gives 0, 1, 2, 3, 5. Order and duplicates are kept as written, and one bad part empties
// the whole result rather than leaving a partial list.
QList<int> MachineFactsReader::parseCpuList(QByteArrayView text)
{
    QList<int> out;
    for (const QByteArrayView part : QByteArray(text.trimmed().toByteArray()).split(',')) {
        const qsizetype dash = part.indexOf('-');
        const auto first = kernelfs::parseInt64(dash < 0 ? part : part.first(dash));
        // A single number is a range whose two ends are the same.
        const auto last = dash < 0 ? first : kernelfs::parseInt64(part.sliced(dash + 1));
        // The width limit keeps a damaged range from filling memory; a range spans at most 65536
        // processors.
        if (!first || !last || *first < 0 || *last < *first || *last - *first > 65535)
            return {};
        for (qint64 i = *first; i <= *last; ++i)
            out.append(int(i));
    }
    return out;
}

std::optional<QString> MachineFactsReader::modelIdentifier(const QString& root)
{
    return utf8Text(modelIdentifierBytes(root));
}

MachineFacts MachineFactsReader::read(const QString& root)
{
    MachineFacts facts;
    // Taken without the placeholder filter that dmi() applies to productName, so the two can
    // differ although both may come from product_name.
    facts.modelIdentifier = modelIdentifier(root);
    facts.vendor = dmi(root, "sys_vendor");
    facts.productName = dmi(root, "product_name");
    facts.productVersion = dmi(root, "product_version");
    facts.serial = dmi(root, "product_serial");

    for (const auto& block : cpuInfoBlocks(root)) {
        // The first block with a model name speaks for the machine; some architectures write no
        // such line, and the brand then stays unset.
        if (const QByteArray model = block.value("model name"); !model.isEmpty()) {
            facts.processorBrand = QString::fromUtf8(model);
            break;
        }
    }
    const QList<int> cpus = onlineCpus(root);
    if (!cpus.isEmpty())
        facts.logicalCores = int(cpus.size());
    facts.physicalCores = physicalCores(root, cpus);

    if (const auto meminfo = kernelfs::read(kernelfs::path(root, QStringLiteral("/proc/meminfo")))) {
        const auto info = ProcMemorySource::parseMemInfo(*meminfo);
        if (info.contains("MemTotal"))
            facts.memoryBytes = info.value("MemTotal");
    }
    // bootTime is itself optional, so a readable stat file without it leaves the field unset.
    if (const auto stat = ProcStat::read(root); stat && stat->bootTime)
        facts.bootTime = Date::fromUnixSeconds(double(*stat->bootTime));

    facts.kernelRelease = utf8Text(kernelfs::readTrimmed(kernelfs::path(root, QStringLiteral("/proc/sys/kernel/osrelease"))));
    // uname describes the running kernel, so it may stand in only when the root is the live
    // system; for another tree it would report the wrong machine.
    if (!facts.kernelRelease && (root.isEmpty() || root == QLatin1String("/"))) {
        utsname names {};
        if (::uname(&names) == 0 && names.release[0] != '\0')
            facts.kernelRelease = QString::fromUtf8(names.release);
    }
    return facts;
}

} // namespace quorvel
