#pragma once

#include <QString>

namespace quorvel {

class MovieMediaBackend;

// Checks a re-encoded movie before it may stand beside its source: not
// empty, playable, as long as the source within max(0.25 s, 2 %), with a
// video track and at least as many audio tracks as the source. Throws
// MediaCompressionFailure (outputInvalid) with the first check that fails;
// the file is never changed.
void verifyCompressedVideo(MovieMediaBackend& backend, const QString& path, double expectedDurationSeconds,
                           int expectedAudioTrackCount);

} // namespace quorvel
