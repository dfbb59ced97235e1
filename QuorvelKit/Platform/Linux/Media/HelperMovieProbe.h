#pragma once

#include "QuorvelKit/Platform/MovieMediaBackend.h"

#include <QByteArray>

#include <optional>

namespace quorvel {

// What the recording editor shows of a movie before it plays (its probe, and
// whether a picture of it decodes here), read by the recorder's helper
// program (`quorvel-movie-writer --probe PATH`) so the tray opens none of
// the movie libraries for it. The helper writes one line, read back here.
struct HelperMovieProbe {
    std::optional<MovieProbe> probe; // absent when the file is no movie
    bool playable = false;

    bool operator==(const HelperMovieProbe&) const = default;

    // The helper's line for it, and that line read back (absent when it is
    // no such line).
    QByteArray line() const;
    static std::optional<HelperMovieProbe> fromLine(const QByteArray& line);

    // Runs `helper` on `path`; absent when the helper does not run or answer.
    // Blocks (a background thread's work).
    static std::optional<HelperMovieProbe> read(const QString& helper, const QString& path);
};

} // namespace quorvel
