#pragma once

#include "Quorvel/Media/OnFirstUse.h"
#include "QuorvelKit/Platform/MovieMediaBackend.h"

namespace quorvel {

// The movie reader and writer of the re-encoder, made on the first call
// (opening the media module). While it cannot be made, no file opens as a
// movie or plays, and prepareTranscode() throws MediaCompressionFailure
// (encodeFailed) saying why.
class OnDemandMovieMediaBackend final : public MovieMediaBackend {
public:
    explicit OnDemandMovieMediaBackend(OnFirstUse<MovieMediaBackend>::Maker maker) : m_real(std::move(maker)) {}

    std::optional<MovieProbe> probe(const QString& path) override;
    std::unique_ptr<MovieTranscode> prepareTranscode(const QString& source, const QString& output,
                                                     const VideoEncodeSettings& settings) override;
    bool isPlayable(const QString& path) override;
    bool exportTrimmedMP4(const QString& source, const QString& output, double startSeconds, double endSeconds,
                          const std::function<void(double)>& progress, const std::function<bool()>& shouldStop) override;
    bool exportAnimatedGIF(const QString& source, const QString& output, double startSeconds, double endSeconds,
                           int longestSide, const std::function<void(double)>& progress,
                           const std::function<bool()>& shouldStop) override;

private:
    OnFirstUse<MovieMediaBackend> m_real;
};

} // namespace quorvel
