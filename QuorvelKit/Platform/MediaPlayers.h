#pragma once

#include <QString>

namespace quorvel {

enum class MediaPlayerAction { playPause, next, previous };

// What became of a command sent to the media players.
struct MediaPlayerAnswer {
    bool answered = false; // a player took the command
    QString playerName;    // the player's own name (outside text), when one answered
    bool noPlayer = false; // no player was running at all

    bool operator==(const MediaPlayerAnswer&) const = default;
};

// The running media players. Calls block for at most a short deadline: never
// call from the main thread.
class MediaPlayers {
public:
    virtual ~MediaPlayers() = default;
    // Sends `action` to the player that is playing, else to one that can take
    // it; answered only when a player replied.
    virtual MediaPlayerAnswer send(MediaPlayerAction action) = 0;
};

} // namespace quorvel
