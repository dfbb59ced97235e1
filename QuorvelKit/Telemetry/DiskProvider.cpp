/*
 * Turns a source's space figures and running byte counters into one sample per read. The rates
 * come from the difference with the last counters obtained, and the metadata from a fresh query or
 * the cache. This baseline lives in the members between calls, so rates need read times that move
 * forward.
 */
#include "QuorvelKit/Telemetry/DiskProvider.h"

#include "QuorvelKit/Foundation/CounterMath.h"

namespace quorvel {

DiskProvider::DiskProvider(QString path, std::shared_ptr<DiskSource> source)
    : m_path(std::move(path)), m_source(std::move(source))
{
}

void DiskProvider::reset()
{
    m_previousRead.reset();
    m_previousWrite.reset();
    m_previousTime.reset();
    m_lastMetadataRead = Date::distantPast();
    m_cachedExternalDisks.clear();
}

std::optional<DiskSample> DiskProvider::read(Date at)
{
    const auto space = m_source->space(m_path);
    if (!space || space->total == 0)
        return std::nullopt;

    DiskSample sample;
    sample.total = space->total;
    // Free space is clamped first, so the subtraction below cannot wrap and free plus reserved
    // never exceeds the total: 100 total, 120 free and 10 reserved become 100 free and 0 reserved.
    sample.free = qMin(space->free, space->total);
    sample.reserved = qMin(space->reserved, sample.total - sample.free);

    // Without counters the old baseline stays, and the next rate averages over the longer gap.
    // Going from 1000 to 5000 bytes in 2 seconds gives 2000 per second.
    if (const auto reading = m_source->counters()) {
        if (m_previousRead && m_previousWrite && m_previousTime) {
            const double elapsed = at.secondsSince(*m_previousTime);
            if (elapsed > 0.0) {
                const quint64 read = counters::delta(reading->readBytes, *m_previousRead);
                const quint64 written = counters::delta(reading->writtenBytes, *m_previousWrite);
                sample.readBytesPerSecond = double(read) / elapsed;
                sample.writeBytesPerSecond = double(written) / elapsed;
            }
        }
        m_previousRead = reading->readBytes;
        m_previousWrite = reading->writtenBytes;
        m_previousTime = at;
    }

    if (at.secondsSince(m_lastMetadataRead) >= metadataRefreshInterval) {
        m_lastMetadataRead = at;
        const VolumeMetadata meta = m_source->metadata();
        m_cachedVolumeName = meta.volumeName;
        m_cachedFilesystemType = meta.filesystemType;
        m_cachedSMARTSupported = meta.isSMARTSupported;
        m_cachedExternalDisks = meta.externalDisks;
    }
    sample.volumeName = m_cachedVolumeName;
    sample.filesystemType = m_cachedFilesystemType;
    sample.isSMARTSupported = m_cachedSMARTSupported;
    sample.externalDisks = m_cachedExternalDisks;
    return sample;
}

bool DiskProvider::ejectDisk(const QString& mountPath)
{
    return m_source->eject(mountPath);
}

} // namespace quorvel
