/*
 * Builds the record of an application and its helpers and derives from it the pid list, the label
 * and the symbol to show. The constructor corrects out-of-range numbers once, and the methods read
 * the fields without changing them. A change of the frozen state yields a new record through that
 * same constructor.
 */
#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {

AggregatedProcessInfo::AggregatedProcessInfo(qint32 id_, QString name_, std::optional<QString> ownerAppName_,
                                             std::optional<QString> bundleIdentifier_,
                                             std::optional<QString> executablePath_, qint32 mainPid_,
                                             QList<qint32> childPids_, qint64 subProcessCount_,
                                             double totalCpuPercentage_, quint64 totalResidentMemoryBytes_,
                                             bool isFrozen_, bool isUnresponsive_, ProcessSafetyLevel safetyLevel_,
                                             std::optional<quint64> startTime_)
    : id(id_),
      name(std::move(name_)),
      ownerAppName(std::move(ownerAppName_)),
      bundleIdentifier(std::move(bundleIdentifier_)),
      executablePath(std::move(executablePath_)),
      mainPid(mainPid_),
      childPids(std::move(childPids_)),
      subProcessCount(std::max<qint64>(subProcessCount_, 1)),
      totalCpuPercentage(clampedOrLow(totalCpuPercentage_, 0.0, 100.0)),
      totalResidentMemoryBytes(totalResidentMemoryBytes_),
      isFrozen(isFrozen_),
      isUnresponsive(isUnresponsive_),
      safetyLevel(safetyLevel_),
      startTime(startTime_)
{
}

QList<qint32> AggregatedProcessInfo::allPids() const
{
    // Nothing is filtered: a mainPid that also stood in childPids would appear twice.
    QList<qint32> pids;
    pids.reserve(childPids.size() + 1);
    pids.append(mainPid);
    pids.append(childPids);
    return pids;
}

QString AggregatedProcessInfo::attributedDisplayName() const
{
    // The test ignores case and runs one way, looking for the owner in the name. Owner "Docker"
    // with name "docker-compose" gives just the quoted name, while owner "Xcode" with name "Code"
    // still gives "Xcode ('Code')".
    if (ownerAppName && !ownerAppName->isEmpty() && ownerAppName->compare(name, Qt::CaseInsensitive) != 0
        && !name.contains(*ownerAppName, Qt::CaseInsensitive))
        return *ownerAppName + QStringLiteral(" ('") + name + QStringLiteral("')");
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

QString AggregatedProcessInfo::fallbackSymbolName() const
{
    // Identifier and name are searched as one lower-case text, so the needles in the table must be
    // lower case too; a missing identifier adds nothing but the leading space.
    const QString text = (bundleIdentifier.value_or(QString()) + QLatin1Char(' ') + name).toLower();
    struct Rule {
        std::initializer_list<const char*> needles;
        const char* symbol;
    };
    // The order decides, since the first rule with a hit wins: a text holding both "xcode" and
    // "simulator" gets "iphone". Put narrower needles before broader ones.
    static const Rule rules[] = {
        {{"simulator", "launchd_sim"}, "iphone"},
        {{"xcode", "swift"}, "hammer.fill"},
        {{"icloud"}, "icloud.fill"},
        {{"spotlight"}, "magnifyingglass"},
        {{"docker", "orbstack"}, "shippingbox.fill"},
        {{"photos"}, "photo.fill"},
        {{"macos"}, "gearshape.2.fill"},
    };
    for (const Rule& rule : rules) {
        for (const char* needle : rule.needles)
            if (text.contains(QLatin1String(needle)))
                return QString::fromLatin1(rule.symbol);
    }
    return QStringLiteral("app.fill");
}

AggregatedProcessInfo AggregatedProcessInfo::withFrozenState(bool frozen) const
{
    // Arguments go by position: frozen stands in the place of isFrozen, right before
    // isUnresponsive, and swapping these two bools would still compile.
    return {id,       name,           ownerAppName,       bundleIdentifier,         executablePath,
            mainPid,  childPids,      subProcessCount,    totalCpuPercentage,       totalResidentMemoryBytes,
            frozen,   isUnresponsive, safetyLevel,        startTime};
}

} // namespace quorvel
