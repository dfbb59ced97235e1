#pragma once

#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Platform/TelemetrySources.h"

#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

class InterfaceAddressSource;
class LinuxDBusClient;

// The telemetry readers of this machine, below one root folder ("/" on the
// live machine, a fixture tree otherwise): the kernel's files below the
// root, the system services over the bus client, the X server's windows,
// and this process. Every program's assembly builds its readers here.
class LinuxTelemetrySources {
public:
    using ApplicationIndexSource = std::function<std::shared_ptr<const ApplicationIndex>()>;

    struct Services {
        LinuxDBusClient* dbus = nullptr;             // UPower, the disks' mounts, the power profile
        InterfaceAddressSource* addresses = nullptr; // the local address of the counted interfaces
        // Whether an interface is a cellular modem; none: none is.
        std::function<bool(const QString& interfaceName)> isCellular;
        // The installed desktop applications, for naming the running ones.
        ApplicationIndexSource applicationIndex;
    };

    // The folder $QUORVEL_SYSTEM_ROOT names, else "/".
    static QString configuredRoot();

    // Every reader below `root`; the services must outlive them.
    static TelemetrySources make(const QString& root, const Services& services);
    // The process sampler's readers alone (the rest stay empty).
    static TelemetrySources processReaders(const QString& root, const ApplicationIndexSource& applicationIndex);
};

} // namespace quorvel
