#pragma once

#include "QuorvelKit/Platform/ResolverCache.h"

#include <QDBusConnection>

namespace quorvel {

// systemd-resolved's cache on the system bus: FlushCaches, which resolved
// lets polkit authorize, asking the user while the call waits.
class ResolvedResolverCache final : public ResolverCache {
public:
    explicit ResolvedResolverCache(const QDBusConnection& system);

    ResolverCacheFlush flush(int timeoutMs) override;

private:
    QDBusConnection m_system;
};

} // namespace quorvel
