#pragma once

#include "QuorvelKit/Platform/SocketTable.h"

#include <QString>

namespace quorvel {

// Reverse lookups through c-ares: each lookup has a channel of its own driven
// by this thread with poll(), so it ends at its deadline or when cancelled,
// and no thread is ever left waiting on a server that does not answer. The
// library is opened on the first lookup; without it no name is found.
class AresHostnameResolver final : public HostnameResolver {
public:
    struct Options {
        // "host:port,..." of the name servers; empty: the system's.
        QString servers;
        // c-ares lookup order: "fb" reads the hosts file, then asks the servers.
        QString lookups = QStringLiteral("fb");
    };

    AresHostnameResolver();
    explicit AresHostnameResolver(Options options);

    std::optional<QString> reverseLookup(const QString& address, int timeoutMs,
                                         const std::atomic_bool& cancelled) override;

private:
    Options m_options;
};

} // namespace quorvel
