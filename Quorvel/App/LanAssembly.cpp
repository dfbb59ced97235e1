/*
 * Owns the LAN remote server and what it runs on: token storage, random source, service advertiser
 * and interface facts. Nothing exists until make() builds them together; before that, stop() does
 * nothing and the accessors return null. The pause state is kept outside the parts, so it can be
 * set before or after make().
 */
#include "Quorvel/App/LanAssembly.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/Linux/DBus/HostnameSource.h"
#include "QuorvelKit/Platform/Linux/DBus/SecretServiceKeyStorage.h"
#include "QuorvelKit/Platform/Linux/Network/AvahiServiceAdvertiser.h"
#include "QuorvelKit/Platform/Linux/Network/SysfsLANInterfaceFacts.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelRandomSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/LANAuthTokenStore.h"
#include "QuorvelKit/Sync/LANRemoteServer.h"

namespace quorvel {

// The order matters: members are destroyed in reverse, so the server goes before the token store
// and advertiser it points to, and the token store before the two storages and the random source
// it was built from.
struct LanAssembly::Parts {
    // The pairing token: in the Secret Service, else in a 0600 file.
    SecretServiceKeyStorage secretService{
        SecretServiceKeyStorage::Item{QStringLiteral("Quorvel"), QStringLiteral("lan-remote-auth-token"), 1, 4096}};
    FileCloudKeyStorage tokenFile{appConfigFolder() + QStringLiteral("/lan-token"), 1, 4096};
    KernelRandomSource random;
    std::unique_ptr<LANAuthTokenStore> tokens;
    AvahiServiceAdvertiser advertiser;
    SysfsLANInterfaceFacts interfaces;
    std::unique_ptr<LANRemoteServer> server;
};

LanAssembly::LanAssembly(const KitGraph& kit) : m_kit(kit) {}

// Defined in this file because Parts is complete only here.
LanAssembly::~LanAssembly() = default;

void LanAssembly::make()
{
    m_parts = std::make_unique<Parts>();
    Parts& lan = *m_parts;
    lan.tokens = std::make_unique<LANAuthTokenStore>(lan.secretService, lan.tokenFile, *m_kit.settings, lan.random);
    LANRemoteServer::Dependencies deps;
    deps.tokens = lan.tokens.get();
    deps.advertiser = &lan.advertiser;
    deps.clock = [] { return Date::now(); };
    // The name is asked for on each call, so it follows the hostname source, while the device ID
    // below is copied once.
    deps.serviceName = [hostname = m_kit.hostname.get()] { return computerNameOrDefault(hostname->displayName()); };
    deps.deviceID = [id = m_kit.machine.id] { return id; };
    lan.server = std::make_unique<LANRemoteServer>(std::move(deps));
    // Applies a pause that was asked for before the server existed.
    lan.server->setPaused(m_pausedByShield);
}

void LanAssembly::setPaused(bool paused)
{
    m_pausedByShield = paused;
    // Whenever make() has finished, the server exists too, so testing m_parts is enough.
    if (m_parts)
        m_parts->server->setPaused(paused);
}

// Stops the server but keeps the parts, so server() and interfaces() still return valid pointers.
void LanAssembly::stop()
{
    if (m_parts)
        m_parts->server->stop();
}

// The pointer is borrowed: it stays owned by the parts and must not be deleted by the caller.
LANRemoteServer* LanAssembly::server() const
{
    return m_parts ? m_parts->server.get() : nullptr;
}

const SysfsLANInterfaceFacts* LanAssembly::interfaces() const
{
    return m_parts ? &m_parts->interfaces : nullptr;
}

} // namespace quorvel
