#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// One open socket of a process with its peer, as the network radar lists it.
struct ProcessNetworkConnection {
    qint32 pid = 0;
    QString processName;
    std::optional<QString> bundleIdentifier;
    QString protocolName;
    quint16 localPort = 0;
    QString remoteAddress;
    quint16 remotePort = 0;
    QString state;
    // Filled in once a reverse lookup has found the peer's host name.
    std::optional<QString> resolvedHostname;

    bool operator==(const ProcessNetworkConnection&) const = default;

    // "pid-localPort-remoteAddress-remotePort-protocol".
    QString id() const;
    // The resolved name when there is one (even an empty one), else the address.
    QString displayHost() const { return resolvedHostname ? *resolvedHostname : remoteAddress; }
};

} // namespace quorvel
