#pragma once

#include "Quorvel/App/KitGraph.h"

#include <memory>

namespace quorvel {

class LANRemoteServer;
class SysfsLANInterfaceFacts;

// The application's LAN remote channel: its pairing token (in the Secret
// Service, else in a 0600 file), its announcement, its server and the facts
// of the interfaces published for it. The server is made with the sync
// manager, which starts it; the network shield may pause it before then, and
// the pause holds once it is made.
class LanAssembly {
public:
    // Set once a command sealed with this computer's pairing token has come
    // in over the channel: a device holds the pairing.
    static constexpr const char* pairedRequesterKey = "quorvel_lan_remote_paired_v1";

    explicit LanAssembly(const KitGraph& kit);
    ~LanAssembly();
    LanAssembly(const LanAssembly&) = delete;
    LanAssembly& operator=(const LanAssembly&) = delete;

    // Makes the token store and the server (paused if the shield is up).
    void make();
    // While the network shield is up, the channel neither listens nor announces.
    void setPaused(bool paused);
    // No LAN command runs while the program ends; does nothing before make().
    void stop();

    // Empty before make().
    LANRemoteServer* server() const;
    const SysfsLANInterfaceFacts* interfaces() const;

private:
    struct Parts;

    const KitGraph& m_kit;
    bool m_pausedByShield = false;
    std::unique_ptr<Parts> m_parts;
};

} // namespace quorvel
