#pragma once

#include <QDBusConnection>

namespace quorvel {

enum class DBusBus { system, session };

// The machine's system and session buses, on which the backends make the
// service proxies generated from each service's description. Proxy calls
// block the calling thread: never block the main thread on one; use a
// SerialExecutor, a worker or the proxy's pending reply.
class LinuxDBusClient final {
public:
    // How long a backend waits for a service's answer unless it says otherwise.
    static constexpr int defaultTimeoutMs = 500;

    LinuxDBusClient();
    // For tests: both "buses" are the given connection (a private bus).
    explicit LinuxDBusClient(const QDBusConnection& both);
    LinuxDBusClient(const QDBusConnection& system, const QDBusConnection& session);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static LinuxDBusClient& shared();

    // The connection the typed service proxies are made on.
    QDBusConnection connection(DBusBus bus) const;

private:
    QDBusConnection m_system;
    QDBusConnection m_session;
};

} // namespace quorvel
