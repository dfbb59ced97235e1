#pragma once

#include "QuorvelKit/Platform/VolumeEjector.h"

#include <QDBusConnection>

namespace quorvel {

class LinuxDBusClient;

// Ejects through UDisks2 on the system bus: Filesystem.Unmount of the block
// device mounted at the path, then, for a file system on an unlocked
// encrypted partition, Encrypted.Lock of that partition, then Drive.Eject
// (optical drives, card readers) or Drive.PowerOff (USB sticks and disks) of
// its drive, unless another volume of that drive is still mounted. With
// EjectScope::removableOnly a volume of a drive UDisks2 marks as the system's
// (or asks to ignore), or of a drive that is neither removable nor on USB or
// SDIO, is left mounted. A refusal carries UDisks2's own message ("target is
// busy"); a service that does not answer within the deadline is reported as
// such.
class UDisksVolumeEjector final : public VolumeEjector {
public:
    struct Timeouts {
        // Unmounting flushes the volume's pending writes, which may take a while.
        int unmountMs = 30000;
        int ejectMs = 15000;
        int lockMs = 15000;
        int lookupMs = 5000; // the object list
    };

    explicit UDisksVolumeEjector(LinuxDBusClient& dbus) : UDisksVolumeEjector(dbus, Timeouts{}) {}
    UDisksVolumeEjector(LinuxDBusClient& dbus, Timeouts timeouts);

    using VolumeEjector::eject;
    EjectOutcome eject(const QString& mountPath, EjectScope scope) override;

private:
    QDBusConnection m_system;
    Timeouts m_timeouts;
};

} // namespace quorvel
