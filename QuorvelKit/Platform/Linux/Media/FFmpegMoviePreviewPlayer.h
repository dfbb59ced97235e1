#pragma once

#include "QuorvelKit/Platform/MoviePreviewPlayer.h"

#include <memory>

namespace quorvel {

// The preview player over FFmpeg's libraries, the ones the recorder already
// writes movies with: a thread of the player's own reads and decodes the
// movie and paces its pictures by the clock; the sound, resampled to 16-bit,
// goes to the desktop's sound server through a playback stream of its own
// thread, or nowhere when there is none. Pictures are converted on the
// reading thread (YuvPicture) and only the newest waits for the main thread,
// so a slow event loop drops pictures instead of falling behind. No plugin
// registry or decoder set is loaded beside the movie libraries, and a player
// gone leaves no thread behind and gives the memory its decoders freed back
// to the system. Main thread.
class FFmpegMoviePreviewPlayer final : public MoviePreviewPlayer {
public:
    explicit FFmpegMoviePreviewPlayer(Events events);
    ~FFmpegMoviePreviewPlayer() override;

    void open(const QString& path) override;
    void play() override;
    void pause() override;
    void seek(double seconds) override;
    void setVolume(double volume) override;
    void setMuted(bool muted) override;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

class FFmpegMoviePreviewPlayerFactory final : public MoviePreviewPlayerFactory {
public:
    std::unique_ptr<MoviePreviewPlayer> makePlayer(MoviePreviewPlayer::Events events) override;
};

} // namespace quorvel
