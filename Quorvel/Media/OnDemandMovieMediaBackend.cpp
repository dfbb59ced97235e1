#include "Quorvel/Media/OnDemandMovieMediaBackend.h"

#include "QuorvelKit/Foundation/MediaCompressionFailure.h"

namespace quorvel {

std::optional<MovieProbe> OnDemandMovieMediaBackend::probe(const QString& path)
{
    MovieMediaBackend* real = nullptr;
    try {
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
        return false;
    }
    return real->isPlayable(path);
}

} // namespace quorvel
