/*
 * Spreads one telemetry snapshot over the stores and services that keep it or react to it. Battery
 * and disk reactions are posted to the main thread, metrics and network counts are handed straight
 * to their stores, and the shared widget files are written on a low-priority executor at spaced
 * intervals. The snapshot's timestamp is the time of the pass, except that the milestones read the
 * clock when their task runs. The other methods pass flushes, reads and deletions to the owning
 * services and return their futures.
 */
#include "QuorvelKit/Stores/PassRecorder.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "QuorvelKit/Telemetry/FutureChain.h"

#include <utility>

namespace quorvel {
namespace {

// The metric batch of one pass, one pair per present sample, in the order
// cpu, memory, disk, network, battery.
QList<std::pair<MetricKind, double>> recorderMetricBatch(const TelemetrySnapshot& snapshot)
{
    QList<std::pair<MetricKind, double>> batch;
    if (snapshot.cpu)
        batch.append({MetricKind::cpu, snapshot.cpu->busy()});
    // Memory and disk fractions are scaled to percentages, so 0.42 is recorded as 42.
    if (snapshot.memory)
        batch.append({MetricKind::memory, snapshot.memory->usedFraction() * 100.0});
    if (snapshot.disk)
        batch.append({MetricKind::disk, snapshot.disk->usedFraction() * 100.0});
    // Both directions are merged into one figure: 300 bytes per second down and 50 up are recorded
    // as 350.
    if (snapshot.network)
        batch.append({MetricKind::network,
                      snapshot.network->downloadBytesPerSecond + snapshot.network->uploadBytesPerSecond});
    if (snapshot.battery)
        batch.append({MetricKind::battery, static_cast<double>(snapshot.battery->percentage())});
    return batch;
}

} // namespace

PassRecorder::PassRecorder(Services services, MetricHistoryStore& metricHistory,
                           std::shared_ptr<const AppGroupWriter> sharedFiles, ThisMachine machine,
                           std::function<Date()> clock)
    : m_services(std::move(services)),
      m_metricHistory(metricHistory),
      m_sharedFiles(std::move(sharedFiles)),
      m_machine(std::move(machine)),
      m_clock(std::move(clock)),
      m_fileWriter(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.telemetry.files"),
                                                    QThread::LowPriority))
{
    // Callers must supply both: the milestone task calls the clock, and the widget file task
    // dereferences the writer.
    Q_ASSERT(m_sharedFiles);
    Q_ASSERT(m_clock);
    // The shared files are written now and then: no thread waits between.
    m_fileWriter->endThreadWhenIdle();
}

PassRecorder::~PassRecorder() = default;

void PassRecorder::recordPass(const TelemetrySnapshot& snapshot)
{
    const Date now = snapshot.timestamp;

    if (snapshot.batteryDiagnostics)
        m_services.batteryHistory->recordIfNeeded(*snapshot.batteryDiagnostics, now);
    if (snapshot.battery) {
        // The values are copied out before posting because the task may run after the snapshot is
        // gone. It captures the services and the clock themselves, so it does not reach back into
        // the recorder.
        const bool charging = snapshot.battery->isCharging();
        const int percentage = snapshot.battery->percentage();
        const QString name = computerNameOrDefault(m_machine.displayName);
        postToMain([sessions = m_services.chargeSessions, limit = m_services.chargeLimit,
                    milestones = m_services.batteryMilestones, clock = m_clock, name, charging, percentage, now] {
            sessions->processUpdate(charging, percentage, now, std::nullopt, std::nullopt, std::nullopt);
            limit->evaluateDevice(QString::fromLatin1(localDeviceId), name, percentage, charging);
            milestones->recordLocalState(percentage, charging, std::nullopt, std::nullopt, clock());
        });
    }
    if (snapshot.disk)
        postToMain([alerts = m_services.diskAlerts, disk = *snapshot.disk] { alerts->evaluateDiskSample(disk); });

    const auto batch = recorderMetricBatch(snapshot);
    if (!batch.isEmpty())
        m_metricHistory.recordBatch(batch, now);

    if (snapshot.network) {
        // Counting comes before the flush check so that a write falling due in this pass includes
        // its bytes. No network name is passed, which leaves the usage store to file the bytes
        // under the current connection.
        m_services.networkUsage->accumulate(*snapshot.network, std::nullopt, now);
        m_services.networkUsage->flushIfNeeded(now);
        m_services.networkSessions->recordTelemetry(*snapshot.network);
    }

    // This runs outside the presence checks, so the cache is also told when a pass has no battery
    // sample or diagnostics.
    m_services.deviceCache->updateBatteryState(snapshot.battery, snapshot.batteryDiagnostics);

    // The time is stamped when the write is queued, not when it ends, so a slow write does not
    // make the following passes queue more of them.
    if (now.secondsSince(m_lastWidgetHistoryWrite) >= widgetHistoryIntervalSeconds) {
        m_lastWidgetHistoryWrite = now;
        // The history is captured as a plain pointer and must outlive the queued task, while the
        // writer is kept alive by shared ownership. Timelines reload after the write so that
        // widgets find the new points.
        m_fileWriter->post([history = &m_metricHistory, writer = m_sharedFiles, widgets = m_services.widgets] {
            SharedHistorySnapshot::write(*writer, history->allPoints());
            widgets->reloadAllTimelines();
        });
    }
}

// The steps are functions rather than futures already running, which is what lets each write wait
// for the one before it. Each holds its own copy of its service handle.
QFuture<void> PassRecorder::flush()
{
    // One after another, each on its store's own executor.
    return futures::inSequence({
        [usage = m_services.networkUsage] { return usage->flush(); },
        [cache = m_services.deviceCache] { return cache->flush(); },
        [sessions = m_services.networkSessions] { return sessions->flush(); },
    });
}

// Takes the recordNow path instead of the recordIfNeeded one used by a pass, and returns its
// future so the caller can wait for the outcome.
QFuture<void> PassRecorder::recordBatteryDiagnosticsNow(const BatteryDiagnostics& diagnostics, Date now)
{
    return m_services.batteryHistory->recordNow(diagnostics, now);
}

QFuture<QList<BatteryHistoryPoint>> PassRecorder::batteryHistory()
{
    return m_services.batteryHistory->fetchAll();
}

QFuture<void> PassRecorder::deleteBatteryHistory(const QUuid& id)
{
    return m_services.batteryHistory->deleteRecord(id);
}

QFuture<QList<DailyNetworkUsagePoint>> PassRecorder::networkDailyTotals(int days)
{
    return m_services.networkUsage->dailyTotals(days);
}

QFuture<DailyNetworkUsagePoint> PassRecorder::todayNetworkUsage(Date now)
{
    return m_services.networkUsage->todayTotal(now);
}

} // namespace quorvel
