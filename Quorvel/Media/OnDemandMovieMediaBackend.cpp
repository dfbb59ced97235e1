/*
 * Passes movie work to the real backend, which m_real supplies when a method first needs it. Each
 * method answers a backend that cannot be had in its own way: probe() and isPlayable() give an
 * empty or false result, prepareTranscode() throws MediaCompressionFailure, and the two exports
 * let the error through.
 */
#include "Quorvel/Media/OnDemandMovieMediaBackend.h"

#include "QuorvelKit/Foundation/MediaCompressionFailure.h"

namespace quorvel {

std::optional<MovieProbe> OnDemandMovieMediaBackend::probe(const QString& path)
{
    MovieMediaBackend* real = nullptr;
    try {
        // Only getting the backend is inside the try; the call itself comes after it, so an error
        // thrown by the real probe() is not mistaken for a missing backend.
        real = &m_real.get();
    } catch (const Error&) {
        return std::nullopt;
    }
    return real->probe(path);
}

std::unique_ptr<MovieTranscode> OnDemandMovieMediaBackend::prepareTranscode(const QString& source,
                                                                            const QString& output,
                                                                            const VideoEncodeSettings& settings)
{
    MovieMediaBackend* real = nullptr;
    try {
        real = &m_real.get();
    } catch (const Error& error) {
        // Callers get the opening's reason in the same failure type as a failed encode.
        throw MediaCompressionFailure::encodeFailed(error.description());
    }
    return real->prepareTranscode(source, output, settings);
}

bool OnDemandMovieMediaBackend::isPlayable(const QString& path)
{
    MovieMediaBackend* real = nullptr;
    try {
        real = &m_real.get();
    } catch (const Error&) {
        // A false here can mean that no backend could be opened, not that the file is bad.
        return false;
    }
    return real->isPlayable(path);
}

} // namespace quorvel

namespace quorvel {

bool OnDemandMovieMediaBackend::exportTrimmedMP4(const QString& source, const QString& output, double startSeconds,
                                                 double endSeconds, const std::function<void(double)>& progress,
                                                 const std::function<bool()>& shouldStop)
{
    // A module that cannot be opened throws its reason, which the editor tells.
    return m_real.get().exportTrimmedMP4(source, output, startSeconds, endSeconds, progress, shouldStop);
}

// As with the MP4 export, there is no catch: an error from opening the backend reaches the caller
// unchanged.
bool OnDemandMovieMediaBackend::exportAnimatedGIF(const QString& source, const QString& output, double startSeconds,
                                                  double endSeconds, int longestSide,
                                                  const std::function<void(double)>& progress,
                                                  const std::function<bool()>& shouldStop)
{
    return m_real.get().exportAnimatedGIF(source, output, startSeconds, endSeconds, longestSide, progress, shouldStop);
}

} // namespace quorvel
