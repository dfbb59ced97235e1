#pragma once

#include "QuorvelKit/Platform/MoviePreviewPlayer.h"

#include <functional>

namespace quorvel {

// The recording editor's players, made by the preview module
// (quorvel-player.so), which is opened the first time a player is asked for:
// a tray that never shows a recording maps none of the movie libraries or
// the sound server's client. While the module cannot be opened, makePlayer()
// throws its reason and the next call looks for it again. Once the editor
// is gone, release() lets the module go with its libraries (some fifty
// megabytes of mapped code and data), and the next player opens it again.
// Main thread.
class OnDemandMoviePreviewPlayerFactory final : public MoviePreviewPlayerFactory {
public:
    // Opens the module's factory, which lives until `close`; throws Error.
    using Opener = std::function<MoviePreviewPlayerFactory*()>;
    using Closer = std::function<void()>;

    explicit OnDemandMoviePreviewPlayerFactory(Opener open, Closer close = {})
        : m_open(std::move(open)), m_close(std::move(close))
    {
    }

    std::unique_ptr<MoviePreviewPlayer> makePlayer(MoviePreviewPlayer::Events events) override;

    // Closes the module when it is open and no player of it is left.
    void release();
    bool isOpen() const { return m_real != nullptr; }

    // Opens quorvel-player.so from where the program keeps its modules;
    // without the media package, the error says to install it to play
    // recordings in the editor. closeProgramModule() closes what it opened.
    static MoviePreviewPlayerFactory* openProgramModule();
    static void closeProgramModule();

private:
    class CountedPlayer;

    const Opener m_open;
    const Closer m_close;
    MoviePreviewPlayerFactory* m_real = nullptr; // while opened
    int m_livePlayers = 0;
};

} // namespace quorvel
