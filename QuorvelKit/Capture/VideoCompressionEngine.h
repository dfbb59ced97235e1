#pragma once

#include "QuorvelKit/Capture/VideoCompressionProgress.h"
#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Foundation/MediaCompression.h"
#include "QuorvelKit/Platform/MovieMediaBackend.h"

namespace quorvel {

class ContinuousClock;
class MediaFileOps;

// What inspection learns of a source movie.
struct SourceInspection {
    double durationSeconds = 0; // greater than 0
    int width = 0;              // even, at least 64
    int height = 0;             // even, at least 64
    double frameRate = 0;       // the nominal rate; 0 when unknown
    double bitRate = 0;         // bits per second
    bool isHEVC = false;        // stored as 'hvc1' (or 'muxa')
    int audioTrackCount = 0;

    bool operator==(const SourceInspection&) const = default;
};

// Re-encodes a finished recording into HEVC at a bit rate derived from the
// source and a preset, verifies the new movie, and keeps it beside the source
// ("Clip 2.mov") only when it saves enough. The source is never changed,
// moved or removed. Holds no state between calls: calls may run at once on
// different threads.
class VideoCompressionEngine {
public:
    VideoCompressionEngine(MovieMediaBackend& backend, MediaFileOps& files, const ContinuousClock& clock);
    virtual ~VideoCompressionEngine() = default;

    // The engine the program's assembly installed.
    static VideoCompressionEngine& shared();

    // Blocks until the outcome is settled: call it off the main thread.
    // `minimumSavingsFraction` is clamped into 0…0.5. `progress` may be called
    // on any thread. Cancelling the token stops a running encode (`cancelled`).
    // Throws MediaCompressionFailure; after a failure the source is untouched
    // and no new file remains beside it.
    virtual MediaCompressionResult compress(const QString& videoPath, VideoCompressionPreset preset,
                                            double minimumSavingsFraction,
                                            const VideoCompressionProgressCallback& progress = {},
                                            const CancellationToken& cancellation = {});

    // The steps' rules, open for tests.
    static SourceInspection inspect(const std::optional<MovieProbe>& probe, const QString& fileName, qint64 sourceBytes);
    static qint64 targetBitRate(const SourceInspection& source, VideoCompressionPreset preset);
    static bool isAlreadyEfficient(const SourceInspection& source, qint64 targetBitRate);
    static VideoEncodeSettings encodeSettings(const SourceInspection& source, qint64 targetBitRate);
    static bool newFileWins(qint64 newBytes, qint64 sourceBytes, double minimumSavingsFraction);

    static constexpr const char* temporaryPrefix = "quorvel-compress-";
    static constexpr const char* temporarySuffix = ".mov";

private:
    QString placeBeside(const QString& temporaryPath, const QString& sourcePath);

    MovieMediaBackend& m_backend;
    MediaFileOps& m_files;
    const ContinuousClock& m_clock;
};

} // namespace quorvel
