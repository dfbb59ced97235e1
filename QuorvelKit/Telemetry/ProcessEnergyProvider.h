#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/KitDefaults.h"
#include "QuorvelKit/Platform/ProcessIdentity.h"
#include "QuorvelKit/Platform/RunningApplication.h"
#include "QuorvelKit/Platform/RunningApplicationSource.h"
#include "QuorvelKit/Telemetry/ProcessEnergyReading.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class DesktopApplicationIndex;
struct ProcessOwnerResolution;

// The busiest processes and applications of the machine, from /proc. Each
// fresh sample lists every process, works out its processor share from the
// growth of its CPU time since the previous sample, folds the helper
// processes of running applications into their application, grades every
// entry for the process actions and names the busiest after their owners.
// Measures processor share and resident memory; no energy figure.
//
// Owned by the telemetry engine (movable, not copyable: it keeps files open)
// and called only from its executor.
// Processes are identified by pid and start time: a pid the kernel handed to
// a new process never inherits the old one's CPU time, facts or name.
class ProcessEnergyProvider {
public:
    struct Options {
        QString procRoot = QStringLiteral("/proc");
        quint64 clockTicksPerSecond = 100;
        quint64 pageSize = 4096;
        int logicalCores = 1;
        qint32 ownPid = 0;
        // This program, shown as "Quorvel" among the busiest processes.
        QString ownExecutablePath;
        QString ownBundleIdentifier = QStringLiteral("com.quorvel.mac");

        // The live machine: /proc, its tick rate, page size and online processors, this process.
        static Options live();
    };
    using ApplicationIndexSource = std::function<std::shared_ptr<const DesktopApplicationIndex>()>;

    // The live machine and desktop.
    ProcessEnergyProvider();
    ProcessEnergyProvider(Options options, std::shared_ptr<RunningApplicationSource> applications,
                          ApplicationIndexSource applicationIndex);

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
    // What does not change during a process's life, read once per pid and start time.
    struct FixedFacts {
        quint64 startTime = 0;
        std::optional<quint32> uid;
        std::optional<QString> executablePath; // remembered once found; a failed lookup is retried
    };
    class ProcFolder;
    // Open /proc/[pid]/stat files kept between samples: re-reading an open
    // file saves the path lookup, open and close of every process on every
    // sample. Capped well below the descriptor limit; past the cap files are
    // opened per read. A kept file of a process that ended fails to read and
    // is replaced, so a reused pid never reads through an old process's file.
    class StatFiles {
    public:
        StatFiles();
        ~StatFiles();
        StatFiles(StatFiles&& other) noexcept;
        StatFiles& operator=(StatFiles&& other) noexcept;
        StatFiles(const StatFiles&) = delete;
        StatFiles& operator=(const StatFiles&) = delete;

        // The bytes read, or -1.
        qsizetype read(const ProcFolder& proc, qint32 pid, char* buffer, qsizetype capacity);
        // Closes the files of processes not in `live`.
        void keepOnly(const QHash<qint32, PreviousTime>& live);
        void clear();

    private:
        QHash<qint32, int> m_files;
        qsizetype m_limit;
    };
    struct Sample;
    struct Ancestor {
        QString name;
        std::optional<QString> bundleIdentifier;
    };
    struct Resolved;

    void refreshAppFacts(Date now, bool force, const QList<ProcessIdentity>& processes);
    const RunningApplication* appFacts(qint32 pid, quint64 startTime) const;
    FixedFacts& fixedFacts(const ProcFolder& proc, qint32 pid, quint64 startTime);
    std::optional<QString> executablePath(const ProcFolder& proc, qint32 pid, quint64 startTime);
    std::optional<Ancestor> ancestorApplication(const ProcFolder& proc, qint32 pid,
                                                const QHash<qint32, const Sample*>& samples,
                                                const DesktopApplicationIndex& index);
    Resolved resolveOwnership(const ProcFolder& proc, const Sample& sample, const QString& rawName,
                              const QHash<qint32, const Sample*>& samples, const DesktopApplicationIndex& index);
    ProcessEnergyReading head(int maxCount) const;

    Options m_options;
    std::shared_ptr<RunningApplicationSource> m_applications;
    ApplicationIndexSource m_applicationIndex;

    QHash<qint32, PreviousTime> m_previousTimes;
    Date m_lastSampleTime = kitdefaults::processEnergyProvider::lastSampleTime;
    QList<ProcessEnergyInfo> m_cachedEnergy;
    QList<AggregatedProcessInfo> m_cachedAggregated;
    QHash<qint32, RunningApplication> m_appFacts;
    Date m_appFactsReadAt = kitdefaults::processEnergyProvider::appFactsReadAt;
    QHash<qint32, FixedFacts> m_fixedFacts;
    StatFiles m_statFiles;
    qint64 m_resolvedCount = kitdefaults::processEnergyProvider::resolvedCount;
};

} // namespace quorvel
