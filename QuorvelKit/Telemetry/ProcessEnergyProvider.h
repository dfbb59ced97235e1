#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/KitDefaults.h"
#include "QuorvelKit/Platform/ProcessIdentity.h"
#include "QuorvelKit/Platform/ProcessTableSource.h"
#include "QuorvelKit/Platform/RunningApplication.h"
#include "QuorvelKit/Platform/RunningApplicationSource.h"
#include "QuorvelKit/Platform/WindowResponsivenessSource.h"
#include "QuorvelKit/Telemetry/ProcessEnergyReading.h"
#include "QuorvelKit/Telemetry/ProcessOwnerLookup.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

// The busiest processes and applications of the machine. Each fresh sample
// walks the process table, works out every process's processor share from the
// growth of its CPU time since the previous sample, folds the helper
// processes of running applications into their application (the helpers
// their source names; no other parent collects its children), grades every
// entry for the process actions and names the busiest after their owners.
// Measures processor share and resident memory; no energy figure. An entry
// is unresponsive when its process or one of its helpers owns a window that
// does not answer the responsiveness source.
//
// Owned by the telemetry engine (movable, not copyable: its process table
// keeps files open) and called only from its executor.
// Processes are identified by pid and start time: a pid the kernel handed to
// a new process never inherits the old one's CPU time, facts or name.
class ProcessEnergyProvider {
public:
    struct Options {
        int logicalCores = 1;
        qint32 ownPid = 0;
        // This program, shown as "Quorvel" among the busiest processes.
        QString ownExecutablePath;
        QString ownBundleIdentifier = QStringLiteral("com.quorvel.mac");
    };

    // Without an owner lookup the processes keep the names they run under;
    // without a responsiveness source no entry is unresponsive.
    ProcessEnergyProvider(Options options, std::shared_ptr<ProcessTableSource> table,
                          std::shared_ptr<RunningApplicationSource> applications, ProcessOwnerLookupSource owners,
                          std::shared_ptr<WindowResponsivenessSource> responsiveness = nullptr);
    ProcessEnergyProvider(ProcessEnergyProvider&&) = default;
    ProcessEnergyProvider& operator=(ProcessEnergyProvider&&) = default;
    ProcessEnergyProvider(const ProcessEnergyProvider&) = delete;
    ProcessEnergyProvider& operator=(const ProcessEnergyProvider&) = delete;

    // How long a fresh sample is served again, and how long the running
    // applications are trusted before they are listed again.
    double refreshInterval = kitdefaults::processEnergyProvider::refreshIntervalSeconds;
    double appFactsTTL = kitdefaults::processEnergyProvider::appFactsTTLSeconds;

    // Both lists busiest first, at most `maxCount` entries each. Within
    // `refreshInterval` of the previous fresh sample the cached lists are
    // served again, unless `force` or the cache was resolved for fewer entries.
    ProcessEnergyReading readAll(int maxCount, Date at, bool force);
    QList<ProcessEnergyInfo> read(int maxCount, Date at, bool force) { return readAll(maxCount, at, force).energy; }
    QList<AggregatedProcessInfo> readAggregated(int maxCount, Date at, bool force)
    {
        return readAll(maxCount, at, force).aggregated;
    }
    // Forgets every previous time, cache and fact; the next read samples
    // afresh and reports zero shares.
    void reset();

private:
    struct PreviousTime {
        quint64 startTime = 0;
        quint64 cpuTimeNs = 0;
        Date timestamp;
    };
    struct Sample;
    struct Resolved;

    void refreshAppFacts(Date now, bool force, const QList<ProcessIdentity>& processes);
    const RunningApplication* appFacts(qint32 pid, quint64 startTime) const;
    std::optional<ProcessOwnerLookup::Application> ancestorApplication(qint32 pid,
                                                                       const QHash<qint32, const Sample*>& samples,
                                                                       const ProcessOwnerLookup& owners);
    Resolved resolveOwnership(const Sample& sample, const QString& rawName, const QHash<qint32, const Sample*>& samples,
                              const ProcessOwnerLookup& owners);
    ProcessEnergyReading head(int maxCount) const;

    Options m_options;
    std::shared_ptr<ProcessTableSource> m_table;
    std::shared_ptr<RunningApplicationSource> m_applications;
    ProcessOwnerLookupSource m_owners;
    std::shared_ptr<WindowResponsivenessSource> m_responsiveness;

    QHash<qint32, PreviousTime> m_previousTimes;
    Date m_lastSampleTime = kitdefaults::processEnergyProvider::lastSampleTime;
    QList<ProcessEnergyInfo> m_cachedEnergy;
    QList<AggregatedProcessInfo> m_cachedAggregated;
    QHash<qint32, RunningApplication> m_appFacts;
    Date m_appFactsReadAt = kitdefaults::processEnergyProvider::appFactsReadAt;
    qint64 m_resolvedCount = kitdefaults::processEnergyProvider::resolvedCount;
};

} // namespace quorvel
