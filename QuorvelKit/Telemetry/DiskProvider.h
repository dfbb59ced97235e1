#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Platform/DiskSource.h"

#include <memory>
#include <optional>

namespace quorvel {

// Space and throughput of one volume, plus the startup volume's name and format
// and the external volumes. Space and throughput are measured on every read; the
// slower metadata is refreshed at most every `metadataRefreshInterval` seconds
// and served from the cache in between. A value owned by the telemetry engine
// and called from its queue only.
class DiskProvider {
public:
    DiskProvider(QString path, std::shared_ptr<DiskSource> source);

    // Absent only when the volume's space cannot be read or its capacity is 0.
    std::optional<DiskSample> read(Date at);
    // Forgets the throughput baseline and the external list; the next read
    // reports zero throughput and refreshes the metadata.
    void reset();

    // Unmounts the volume at `mountPath` and ejects (or powers off) its drive.
    // Blocks until the system answers; true when the volume was unmounted
    // (else it simply stays listed).
    bool ejectDisk(const QString& mountPath);

    const QString& path() const { return m_path; }
    double metadataRefreshInterval = 15.0; // seconds

private:
    QString m_path;
    std::shared_ptr<DiskSource> m_source;
    std::optional<quint64> m_previousRead;
    std::optional<quint64> m_previousWrite;
    std::optional<Date> m_previousTime;
    Date m_lastMetadataRead = Date::distantPast();
    QString m_cachedVolumeName = QStringLiteral("System Disk");
    QString m_cachedFilesystemType = QStringLiteral("Internal");
    bool m_cachedSMARTSupported = false;
    QList<ExternalDiskInfo> m_cachedExternalDisks;
};

} // namespace quorvel
