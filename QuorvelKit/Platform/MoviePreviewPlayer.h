#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

// One movie played for a preview: its pictures handed over as they are shown,
// its sound at a volume, and exact seeks that show the picture at a time even
// while paused. Made, driven and reporting on the thread that made it (the
// main thread); every report comes later, from the event loop, never from
// inside a call.
class MoviePreviewPlayer {
public:
    struct Events {
        // The picture now shown (after a play step or a seek).
        std::function<void(const QImage& picture)> frame;
        // Where playback stands, in seconds, as it moves or after a seek.
        std::function<void(double seconds)> position;
        // Playback reached the end of the movie and stopped there.
        std::function<void()> ended;
        // The movie cannot be played here (no decoder, unreadable file); a
        // readable reason. Nothing else is reported after it.
        std::function<void(const QString& reason)> failed;
    };

    virtual ~MoviePreviewPlayer() = default;

    // Starts reading the movie at `path`; `play()` before it is read plays
    // once it is.
    virtual void open(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // To the picture shown at `seconds` (no nearer key frame); keeps playing
    // or paused as it was.
    virtual void seek(double seconds) = 0;
    // 0…1, linear.
    virtual void setVolume(double volume) = 0;
    virtual void setMuted(bool muted) = 0;
};

// Makes players; the preview module's one instance. Main thread.
class MoviePreviewPlayerFactory {
public:
    virtual ~MoviePreviewPlayerFactory() = default;

    // Throws Error when no player can be made here.
    virtual std::unique_ptr<MoviePreviewPlayer> makePlayer(MoviePreviewPlayer::Events events) = 0;
};

// The preview module's entry point: extern "C" MoviePreviewPlayerFactory*
// quorvelPreviewPlayerModuleV1(), answering one factory that lives as long as
// the process.
inline constexpr const char* previewPlayerModuleEntryPoint = "quorvelPreviewPlayerModuleV1";

} // namespace quorvel
