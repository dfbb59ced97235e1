/*
 * Hands volume ejects and drive health reads to two separate serial executors and returns a future
 * for each, so an absent source is answered through the future just like a real result.
 */
#include "QuorvelKit/Telemetry/StorageActionQueue.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

StorageActionQueue::StorageActionQueue(std::shared_ptr<VolumeEjector> ejector, std::shared_ptr<DriveHealthSource> health)
    : m_ejector(std::move(ejector)),
      m_health(std::move(health)),
      m_ejects(QStringLiteral("com.quorvel.volume-eject"), "volume-eject"),
      m_healthReads(QStringLiteral("com.quorvel.drive-health"), "drive-health", QThread::LowPriority)
{
    // Ejects and health reads come now and then; each leaves nothing on its thread.
    m_ejects.endThreadWhenIdle();
    m_healthReads.endThreadWhenIdle();
}

QFuture<EjectOutcome> StorageActionQueue::eject(const QString& mountPath, EjectScope scope)
{
    // The job captures copies of the shared pointer, the path and the scope, not this object, so
    // what it uses stays valid until it has run, even after the caller's string is gone.
    return m_ejects.submit([ejector = m_ejector, mountPath, scope] {
        if (!ejector)
            return EjectOutcome{EjectOutcome::Kind::failed,
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Volumes cannot be ejected on this computer."))};
        return ejector->eject(mountPath, scope);
    });
}

QFuture<DriveHealthVerdict> StorageActionQueue::startupDriveHealth()
{
    return m_healthReads.submit([health = m_health] {
        return health ? health->startupDriveHealth() : DriveHealthVerdict::unknown;
    });
}

} // namespace quorvel
