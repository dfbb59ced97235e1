#pragma once

#include "QuorvelKit/Platform/MediaPlayers.h"

#include <QDBusConnection>

namespace quorvel {

class LinuxDBusClient;

// The media players on the session bus (every org.mpris.MediaPlayer2.* name).
// A command goes to the playing player first, then the paused ones, then the
// rest, each in name order, skipping players that say they cannot take it; the
// first player that replies has it.
class MprisMediaPlayers final : public MediaPlayers {
public:
    static constexpr int callTimeoutMs = 2000;

    explicit MprisMediaPlayers(LinuxDBusClient& bus);

    MediaPlayerAnswer send(MediaPlayerAction action) override;

private:
    QDBusConnection m_session;
};

} // namespace quorvel
