/*
 * Holds the state behind one disks screen and announces changes through signals. Samples are
 * pushed in through setSample(), while bus scans, ejects and health reads are asked of the service
 * functions and answered later through futures. Each such request takes a number from a counter,
 * and its answer is used only while that number is still the newest of its kind or, for ejects, of
 * its mount path. State is changed before the matching signal goes out, so a slot that reads the
 * model back sees the new values.
 */
#include "Quorvel/Storage/DisksTabModel.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QSet>

#include <cmath>

namespace quorvel {
namespace {

// Runs `onAnswer` with the future's result on the model's thread, unless the
// model is gone first or the future ends without one.
template <typename T, typename F>
void whenModelAnswered(QObject* owner, const QFuture<T>& future, F onAnswer)
{
    whenFinished(future, owner, [onAnswer = std::move(onAnswer)](const QFuture<T>& done) mutable {
        // A cancelled future can finish with no result, and result() must not be called on it
        // then.
        if (done.resultCount() > 0)
            onAnswer(done.result());
    });
}

// An absent sample differs from one reading 0 bytes per second, so a sample that arrives idle
// still counts as a change.
std::optional<double> readRateOf(const std::optional<DiskSample>& sample)
{
    return sample ? std::optional<double>(sample->readBytesPerSecond) : std::nullopt;
}

} // namespace

DisksTabModel::DisksTabModel(DisksTabServices services, std::optional<DiskSample> sample, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_sample(std::move(sample))
{
    Q_ASSERT(m_services.diskAlerts);
    if (!m_services.clock)
        m_services.clock = &Date::now;
    refreshDriveHealth();
}

DisksTabModel::~DisksTabModel() = default;

void DisksTabModel::setSample(std::optional<DiskSample> sample)
{
    if (sample == m_sample)
        return;
    // Compared before the move below overwrites the old sample. Only the read rate counts: a
    // sample whose write rate alone changed adds no point to the history.
    const bool readRateChanged = readRateOf(sample) != readRateOf(m_sample);
    m_sample = std::move(sample);
    forgetVolumesGone();
    emit sampleChanged();
    if (readRateChanged)
        recordIOActivity();
}

void DisksTabModel::recordIOActivity()
{
    const double value = m_sample ? m_sample->readBytesPerSecond + m_sample->writeBytesPerSecond : 0.0;
    m_ioHistory.append(HistoryPoint{m_services.clock(), value});
    // Cut from the front, where the oldest points are: the 31st point pushes out the first.
    if (m_ioHistory.size() > ioHistoryLimit)
        m_ioHistory.remove(0, m_ioHistory.size() - ioHistoryLimit);
    emit ioHistoryChanged();
}

double DisksTabModel::fullness(const DiskSample& sample)
{
    return sample.usedFraction();
}

DisksTabModel::FullnessLevel DisksTabModel::fullnessLevel(const std::optional<DiskSample>& sample)
{
    if (!sample)
        return FullnessLevel::noSample;
    // Tested from the top down, so 0.96 is critical, 0.90 is high and 0.84 is normal.
    const double f = fullness(*sample);
    if (f >= 0.95)
        return FullnessLevel::critical;
    if (f >= 0.85)
        return FullnessLevel::high;
    return FullnessLevel::normal;
}

int DisksTabModel::usedPercent(const DiskSample& sample)
{
    return sample.usePercent();
}

void DisksTabModel::startUSBRescan()
{
    if (!m_services.scanBuses)
        return;
    // With scans 1 and 2 under way, only the answer to 2 is taken, whether 1 ends before or after
    // it.
    const quint64 request = ++m_newestScan;
    if (!m_scanning) {
        m_scanning = true;
        emit usbChanged();
    }
    whenModelAnswered(this, m_services.scanBuses(), [this, request](const USBThunderboltSnapshot& snapshot) {
        // An older scan that ends after a newer request shows nothing: the
        // newest request decides what is on screen.
        if (request != m_newestScan)
            return;
        m_usbSnapshot = snapshot;
        m_scanning = false;
        emit usbChanged();
    });
}

void DisksTabModel::ejectVolume(const ExternalDiskInfo& volume)
{
    const QString path = volume.mountPath;
    if (!volume.isEjectable || path.isEmpty() || m_ejects.value(path).ejecting)
        return;
    // Replaces the whole state, so the outcome of an earlier attempt disappears as soon as a new
    // one starts.
    m_ejects.insert(path, EjectState{true, std::nullopt});
    const quint64 request = ++m_ejectSerial;
    m_ejectRequests.insert(path, request);
    emit ejectChanged(path);
    // Without an eject service a ready-made failure takes the same path as a real answer, so the
    // row shows it like any other.
    QFuture<EjectOutcome> answer = m_services.eject
        ? m_services.eject(path)
        : QtFuture::makeReadyFuture(EjectOutcome{EjectOutcome::Kind::failed, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Volumes cannot be ejected on this computer."))});
    whenModelAnswered(this, std::move(answer), [this, path, request](const EjectOutcome& outcome) {
        // Numbers start at 1 and a missing path yields 0, so an answer whose request is no longer
        // recorded never matches.
        if (m_ejectRequests.value(path) != request)
            return;
        m_ejectRequests.remove(path);
        m_ejects.insert(path, EjectState{false, outcome});
        emit ejectChanged(path);
    });
}

void DisksTabModel::forgetVolumesGone()
{
    QSet<QString> present;
    if (m_sample)
        for (const ExternalDiskInfo& disk : m_sample->externalDisks)
            present.insert(disk.mountPath);
    // A volume that left keeps nothing (one mounted there later starts
    // afresh), unless its eject is still waiting for an answer.
    for (auto it = m_ejects.begin(); it != m_ejects.end();) {
        // An entry kept because its eject was pending is dropped by a later changed sample, once
        // the answer is in and the volume is still absent.
        if (!present.contains(it.key()) && !it->ejecting)
            it = m_ejects.erase(it);
        else
            ++it;
    }
}

void DisksTabModel::refreshDriveHealth()
{
    if (!m_services.startupDriveHealth)
        return;
    const quint64 request = ++m_newestHealthRead;
    whenModelAnswered(this, m_services.startupDriveHealth(), [this, request](DriveHealthVerdict verdict) {
        // A repeated verdict emits nothing, which spares the volume card a needless refresh.
        if (request != m_newestHealthRead || verdict == m_health)
            return;
        m_health = verdict;
        emit driveHealthChanged();
    });
}

} // namespace quorvel
