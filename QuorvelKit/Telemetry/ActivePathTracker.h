#pragma once

#include "QuorvelKit/Platform/NetworkPath.h"
#include "QuorvelKit/Telemetry/ActiveConnectionMedium.h"

#include <QMetaObject>
#include <QMutex>
#include <QString>

#include <optional>

namespace quorvel {

class NetworkInterfaceTypeMonitor;

// Remembers which kinds of interface are available. It follows the interface
// type monitor, which reads the network path on its own queue (at start and on
// every kernel link or address change); readers on any thread get the flags
// from memory under the lock, so nothing here ever waits for the bus.
class ActivePathTracker {
public:
    struct Flags {
        bool isWiFi = false;
        bool isCellular = false;
        bool isEthernet = false;
        bool operator==(const Flags&) const = default;
    };

    // The monitor must outlive the tracker.
    explicit ActivePathTracker(NetworkInterfaceTypeMonitor& monitor);
    ~ActivePathTracker();
    ActivePathTracker(const ActivePathTracker&) = delete;
    ActivePathTracker& operator=(const ActivePathTracker&) = delete;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static ActivePathTracker& shared();

    // The medium of the system's primary connection when the system names
    // one of these three; otherwise Ethernet, else Wi-Fi, else cellular when
    // available; `other` when nothing is (also before the first path has
    // been read).
    ActiveConnectionMedium preferredMedium() const;
    Flags flags() const;
    bool hasReading() const;
    // The mobile operator of the cellular link, as its modem reports it.
    std::optional<QString> cellularCarrierName() const;

    static Flags flagsForPath(const NetworkPath& path);
    static std::optional<ActiveConnectionMedium> primaryMedium(const NetworkPath& path);

private:
    void update();

    NetworkInterfaceTypeMonitor& m_monitor;
    QMetaObject::Connection m_connection;
    mutable QMutex m_lock;
    Flags m_flags;
    std::optional<ActiveConnectionMedium> m_primary;
    std::optional<QString> m_carrier;
    bool m_hasReading = false;
};

} // namespace quorvel
