#pragma once

#include "QuorvelKit/Care/NVMeDriveHealthSnapshot.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/NVMeSource.h"

#include <QFuture>

#include <memory>
#include <optional>

namespace quorvel {

// The health of the internal NVMe drive, one snapshot per fetch: identity,
// capacity and the counters since start-up from the system, the rated
// endurance for the drive's size, and, when the drive's health log could be
// read, the bytes written over its life with the wear, health score and
// remaining lifespan that follow, its spare capacity, media errors and status.
// Without the log none of these is guessed: they are absent and the status
// reads "Not Available".
//
// Fetches run one at a time on the engine's own executor.
class NVMeHealthEngine {
public:
    static constexpr quint64 minimumCapacityBytes = 256'000'000'000ULL;
    static constexpr double bytesPerTB = 1e12;
    static constexpr double bytesPerGB = 1e9;

    explicit NVMeHealthEngine(std::shared_ptr<NVMeSource> source);

    // Never fails: a drive or figure that cannot be read leaves its default.
    QFuture<NVMeDriveHealthSnapshot> fetchNVMeHealth();

    // The snapshot of one reading (what a fetch computes on the executor).
    static NVMeDriveHealthSnapshot snapshotFor(const NVMeDriveReading& reading);
    // Rated terabytes written for a drive of `capacityGB` gigabytes:
    // up to 256 GB 150, 512 GB 300, 1024 GB 600, 2048 GB 1200, else 2400.
    static double calculateRatedTBW(double capacityGB);
    // Gigabytes written per day of uptime (at least 0.1 day counted; one day
    // when the uptime is unknown), limited to 8...150.
    static double estimatedDailyWriteGB(quint64 sessionBytesWritten, std::optional<double> uptimeSeconds);
    // What the health log says of the drive: critical for a critical warning
    // other than temperature or spare below its threshold, warning for a
    // temperature warning, media errors or a drive past its rated life.
    static SMARTHealthStatus statusFor(const NVMeHealthLog& log);

private:
    std::shared_ptr<NVMeSource> m_source;
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
