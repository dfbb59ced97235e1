#pragma once

#include "QuorvelKit/Platform/MoviePreviewPlayer.h"

#include <functional>

namespace quorvel {

// The recording editor's players, made by the preview module
// (quorvel-player.so), which is opened the first time a player is asked for:
// a tray that never shows a recording maps none of the movie libraries or
// the sound server's client. While the module cannot be opened, makePlayer()
// throws its reason and the next call looks for it again. Main thread.
class OnDemandMoviePreviewPlayerFactory final : public MoviePreviewPlayerFactory {
public:
    // Opens the module's factory, which lives as long as the process; throws Error.
    using Opener = std::function<MoviePreviewPlayerFactory*()>;

    explicit OnDemandMoviePreviewPlayerFactory(Opener open) : m_open(std::move(open)) {}

    std::unique_ptr<MoviePreviewPlayer> makePlayer(MoviePreviewPlayer::Events events) override;

    // Opens quorvel-player.so from where the program keeps its modules;
    // without the media package, the error says to install it to play
    // recordings in the editor.
    static MoviePreviewPlayerFactory* openProgramModule();

private:
    const Opener m_open;
    MoviePreviewPlayerFactory* m_real = nullptr; // once opened, for the rest of the process
};

} // namespace quorvel
