#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// The byte counters of one counted interface at one read. An interface is the
// same one across reads only when both its name and its index match (a replugged
// adapter may come back under the same name with fresh counters).
struct NetworkInterfaceCounters {
    QString name;
    int index = 0;
    quint64 received = 0;
    quint64 sent = 0;
    bool isCellular = false;
    bool isWireless = false; // a Wi-Fi radio; neither this nor cellular: wired

    bool operator==(const NetworkInterfaceCounters&) const = default;
};

struct NetworkCounterReading {
    QList<NetworkInterfaceCounters> interfaces;
    std::optional<QString> localIPv4; // first IPv4 address of a counted interface
    std::optional<QString> localInterface; // the interface holding it

    bool operator==(const NetworkCounterReading&) const = default;
};

// Reads the counters of the machine's real network interfaces.
class NetworkCounterSource {
public:
    virtual ~NetworkCounterSource() = default;
    // Absent when the interfaces cannot be listed at all.
    virtual std::optional<NetworkCounterReading> read() = 0;
};

} // namespace quorvel
