#pragma once

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/DriveHealthSource.h"
#include "QuorvelKit/Platform/VolumeEjector.h"

#include <QFuture>

#include <memory>

namespace quorvel {

// Runs the disks screen's slow requests (ejecting a volume, reading the
// startup drive's health) on queues of their own, so the main thread never
// waits on the system's services or a device; each answers through its
// future. Ejects run one at a time, in order; a health read never waits
// behind an eject. Lives for the program: a screen that goes away leaves its
// requests to finish here.
class StorageActionQueue {
public:
    // Either may be none: ejects then fail saying so, health is unknown.
    StorageActionQueue(std::shared_ptr<VolumeEjector> ejector, std::shared_ptr<DriveHealthSource> health);

    QFuture<EjectOutcome> eject(const QString& mountPath, EjectScope scope = EjectScope::anyDrive);
    QFuture<DriveHealthVerdict> startupDriveHealth();

private:
    std::shared_ptr<VolumeEjector> m_ejector;
    std::shared_ptr<DriveHealthSource> m_health;
    // Declared last: destroyed first, finishing queued work while the
    // sources still exist.
    SerialExecutor m_ejects;
    SerialExecutor m_healthReads;
};

} // namespace quorvel
