/*
 * Checks a compressed movie from cheapest to most detailed, file size, playability, then probed
 * duration and tracks, and throws at the first failure.
 */
#include "QuorvelKit/Capture/CompressedVideoVerification.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Foundation/MediaCompressionPaths.h"
#include "QuorvelKit/Platform/MovieMediaBackend.h"

#include <cmath>

namespace quorvel {

void verifyCompressedVideo(MovieMediaBackend& backend, const QString& path, double expectedDurationSeconds,
                           int expectedAudioTrackCount)
{
    if (MediaCompressionPaths::fileSize(path) < 1)
        throw MediaCompressionFailure::outputInvalid(QStringLiteral("the encoder wrote an empty file."));
    if (!backend.isPlayable(path))
        throw MediaCompressionFailure::outputInvalid(QStringLiteral("the result is not playable."));

    const std::optional<MovieProbe> probe = backend.probe(path);
    const double actual = probe ? probe->durationSeconds : 0.0;
    // The 2 % share takes over above 12.5 s: a 5 s movie may be off by 0.25 s, a 60 s one by 1.2
    // s.
    const double tolerance = std::max(0.25, 0.02 * expectedDurationSeconds);
    // The negated comparison also rejects a not-a-number expected duration.
    if (!std::isfinite(actual) || !(std::abs(actual - expectedDurationSeconds) <= tolerance)) {
        throw MediaCompressionFailure::outputInvalid(QString::asprintf(
            "it is %.1fs long instead of %.1fs.", actual, expectedDurationSeconds));
    }
    // A failed probe counts as 0 s, which passes the duration check when 0.25 s or less is
    // expected, so it must be caught here before probe is dereferenced below.
    if (!probe || probe->videoTrackCount < 1)
        throw MediaCompressionFailure::outputInvalid(QStringLiteral("it has no video track."));
    // Extra tracks make this negative and are accepted.
    const qint64 missing = qint64(expectedAudioTrackCount) - probe->audioTrackCount;
    if (missing > 0) {
        QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%lld audio tracks went missing."));
        throw MediaCompressionFailure::outputInvalid(text.replace(QLatin1String("%lld"), QString::number(missing)));
    }
}

} // namespace quorvel
