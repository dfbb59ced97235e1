#pragma once

#include "QuorvelKit/Capture/VideoCompressionProgress.h"
#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Platform/MovieMediaBackend.h"

#include <QMutex>

#include <atomic>

namespace quorvel {

class ContinuousClock;

// Tells the caller how far encoding is, at most once per whole percent of the
// source's duration: the same percent twice reports nothing.
class ProgressReporter {
public:
    explicit ProgressReporter(VideoCompressionProgressCallback progress) : m_progress(std::move(progress)) {}

    // A video frame `elapsedSeconds` after the video's start was read. The
    // callback is called outside the lock.
    void videoFrameRead(double elapsedSeconds, double durationSeconds);

private:
    VideoCompressionProgressCallback m_progress;
    QMutex m_lock;
    int m_lastReportedPercent = -1;
};

// One re-encode of a movie into a temporary QuickTime file: set up once, run
// at most once, cancellable from any thread at any time.
class TranscodeCoordinator {
public:
    // Prepares reading the source and writing `outputPath`; throws
    // MediaCompressionFailure (unsupportedSource without video, encodeFailed
    // when reading or writing cannot be set up).
    TranscodeCoordinator(MovieMediaBackend& backend, const QString& sourcePath, const QString& outputPath,
                         const VideoEncodeSettings& settings);

    // Moves every sample and finishes the file, reporting (encoding, f) as
    // the video advances. Throws `cancelled` when cancel() came before or
    // during the run (a run after cancel() starts nothing), or when
    // `alsoStop` answers true; encodeFailed at the first failed read, encode or write.
    void run(double durationSeconds, const VideoCompressionProgressCallback& progress,
             const std::function<bool()>& alsoStop = {});

    // Idempotent: the first call stops the run, later ones change nothing.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(std::memory_order_acquire); }

    double startSeconds() const { return m_transcode->startSeconds(); }

private:
    std::unique_ptr<MovieTranscode> m_transcode;
    std::atomic_bool m_cancelled{false};
    std::atomic_bool m_started{false};
};

// How long a re-encode of a source of `durationSeconds` may take: four times
// its length, never less than a minute.
double transcodeTimeLimitSeconds(double durationSeconds);

// Runs the coordinator under its time limit measured on `clock`. Throws
// `cancelled` when the token or the coordinator is cancelled first,
// `timedOut` when the limit passes first, else the run's own failure.
void transcode(TranscodeCoordinator& coordinator, double durationSeconds,
               const VideoCompressionProgressCallback& progress, const CancellationToken& cancellation,
               const ContinuousClock& clock);

} // namespace quorvel
