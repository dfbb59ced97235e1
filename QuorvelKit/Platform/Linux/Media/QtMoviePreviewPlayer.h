#pragma once

#include "QuorvelKit/Platform/MoviePreviewPlayer.h"

#include <memory>

namespace quorvel {

// The preview player over Qt Multimedia (GStreamer on Debian: the demuxers of
// gstreamer1.0-plugins-good and the decoders of gstreamer1.0-libav): the
// sound through the desktop's sound server, or nowhere when there is none,
// and the pictures taken from a video sink. Pictures are converted on the
// main thread by the processor (YuvPicture), the newest only, so a slow
// event loop drops pictures instead of falling behind. A player gone gives
// the memory its decoders freed, and the code pages they ran, back to the
// system. Main thread.
class QtMoviePreviewPlayer final : public MoviePreviewPlayer {
public:
    explicit QtMoviePreviewPlayer(Events events);
    ~QtMoviePreviewPlayer() override;

    void open(const QString& path) override;
    void play() override;
    void pause() override;
    void seek(double seconds) override;
    void setVolume(double volume) override;
    void setMuted(bool muted) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class QtMoviePreviewPlayerFactory final : public MoviePreviewPlayerFactory {
public:
    std::unique_ptr<MoviePreviewPlayer> makePlayer(MoviePreviewPlayer::Events events) override;
};

} // namespace quorvel
