/*
 * Drives one movie re-encode through the backend's prepared transcode and turns the frame times it
 * reports into progress. The free function transcode() wraps a coordinator's run with a deadline
 * and a cancellation token, and both reach the backend through one stop predicate. Since either
 * kind of stop surfaces as `cancelled`, the wrapper remembers whether the clock caused it and then
 * throws `timedOut` instead.
 */
#include "QuorvelKit/Capture/TranscodeCoordinator.h"

#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Platform/ContinuousClock.h"

#include <cmath>

namespace quorvel {

void ProgressReporter::videoFrameRead(double elapsedSeconds, double durationSeconds)
{
    double fraction = elapsedSeconds / durationSeconds;
    if (!std::isfinite(fraction))
        return;
    fraction = std::max(fraction, 0.0);
    // Cut, not rounded, so 0.999 is still 99 and 100 appears only at the full duration. Fractions
    // of 1 or more skip the cast, which a huge value would overflow.
    const int percent = fraction < 1 ? static_cast<int>(fraction * 100) : 100;
    {
        QMutexLocker lock(&m_lock);
        if (percent == m_lastReportedPercent)
            return;
        m_lastReportedPercent = percent;
    }
    if (m_progress)
        m_progress(VideoCompressionProgress(VideoCompressionStage::encoding, std::min(fraction, 1.0)));
}

TranscodeCoordinator::TranscodeCoordinator(MovieMediaBackend& backend, const QString& sourcePath,
                                           const QString& outputPath, const VideoEncodeSettings& settings)
    : m_transcode(backend.prepareTranscode(sourcePath, outputPath, settings))
{
}

void TranscodeCoordinator::run(double durationSeconds, const VideoCompressionProgressCallback& progress,
                               const std::function<bool()>& alsoStop)
{
    // The exchange lets a single caller through; a second run ends as cancelled too.
    if (isCancelled() || m_started.exchange(true))
        throw MediaCompressionFailure::cancelled();
    ProgressReporter reporter(progress);
    const double start = m_transcode->startSeconds();
    // Frame times count from the movie's own start: with a start of 2 s and a duration of 10 s, a
    // frame at 7 s is 50 percent.
    const auto frameRead = [&](double seconds) {
        if (durationSeconds > 0)
            reporter.videoFrameRead(seconds - start, durationSeconds);
    };
    const auto shouldStop = [&] { return isCancelled() || (alsoStop && alsoStop()); };
    // The second check catches a cancel that lands after the last sample was moved.
    if (!m_transcode->run(frameRead, shouldStop) || isCancelled())
        throw MediaCompressionFailure::cancelled();
}

void TranscodeCoordinator::cancel()
{
    // The run polls the flag between samples and inside blocking reads and
    // writes, so setting it is all a cancel has to do.
    m_cancelled.store(true, std::memory_order_release);
}

double transcodeTimeLimitSeconds(double durationSeconds)
{
    // 10 s gives 40 and is raised to 60, while 30 s gives 120.
    const double limit = 4 * durationSeconds;
    return std::isfinite(limit) && limit > 60 ? limit : 60;
}

void transcode(TranscodeCoordinator& coordinator, double durationSeconds,
               const VideoCompressionProgressCallback& progress, const CancellationToken& cancellation,
               const ContinuousClock& clock)
{
    const double deadline = clock.nowSeconds() + transcodeTimeLimitSeconds(durationSeconds);
    std::atomic_bool timedOut{false};
    const auto alsoStop = [&] {
        if (cancellation.isCancelled())
            return true;
        if (clock.nowSeconds() >= deadline) {
            timedOut.store(true, std::memory_order_relaxed);
            return true;
        }
        return false;
    };
    try {
        coordinator.run(durationSeconds, progress, alsoStop);
    } catch (const MediaCompressionFailure& failure) {
        coordinator.cancel();
        // A run stopped by the limit alone timed out; a cancel that came first stays a cancel.
        if (failure.kind() == MediaCompressionFailure::Kind::cancelled && timedOut.load(std::memory_order_relaxed)
            && !cancellation.isCancelled())
            throw MediaCompressionFailure::timedOut();
        throw;
    }
}

} // namespace quorvel
