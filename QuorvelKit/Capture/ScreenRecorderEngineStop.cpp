#include "QuorvelKit/Capture/ScreenRecorderEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <condition_variable>
#include <mutex>

// The recorder's pipeline stops, which run off the main thread, and the
// program's end, which waits for them where the main thread never will.
namespace quorvel {

// A pipeline's stop running in the background: what the ending program waits
// for when the main thread will never see its answer.
struct ScreenRecorderEngine::StopInFlight {
    StopPurpose purpose = StopPurpose::keep;
    std::optional<QString> path; // the movie the engine owned when the stop began
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<QString> movie;
};

void ScreenRecorderEngine::stopInBackground(std::shared_ptr<RecordingPipeline> pipeline,
                                            std::function<void(std::optional<QString>)> then, StopPurpose purpose)
{
    auto flight = std::make_shared<StopInFlight>();
    flight->purpose = purpose;
    flight->path = m_currentOutputURL;
    m_stopsInFlight.push_back(flight);
    QPointer<ScreenRecorderEngine> self(this);
    m_deps.runInBackground([self, pipeline = std::move(pipeline), then = std::move(then), flight,
                            afterGone = m_deps.afterPipelineGone]() mutable {
        const std::optional<QString> url = pipeline ? pipeline->stop() : std::nullopt;
        // Let go here, off the main thread: the last holder frees the encoder and its pictures.
        const bool last = pipeline.use_count() == 1;
        pipeline.reset();
        {
            std::lock_guard lock(flight->mutex);
            flight->movie = url;
            flight->done = true;
        }
        flight->finished.notify_all();
        if (last && afterGone)
            afterGone();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, then, url, flight] {
            if (!self)
                return;
            std::erase(self->m_stopsInFlight, flight);
            // The ending program has taken what it needed already.
            if (!self->m_shutDown && then)
                then(url);
        }, Qt::QueuedConnection);
    });
}

QStringList ScreenRecorderEngine::finishForShutdown(std::chrono::milliseconds deadline)
{
    if (m_shutDown)
        return {};
    m_shutDown = true;
    const auto until = std::chrono::steady_clock::now() + deadline;
    // No countdown goes on; a pipeline still being made is dropped when it answers.
    cancelStartupTask();
    stopTicker();
    // The recording under way is finished as a stop finishes it.
    if (auto pipeline = std::exchange(m_activeCoordinator, nullptr))
        stopInBackground(std::move(pipeline), {}, StopPurpose::keep);
    QStringList movies;
    QStringList stillFinishing;
    for (const std::shared_ptr<StopInFlight>& flight : std::vector(m_stopsInFlight)) {
        std::unique_lock lock(flight->mutex);
        const bool done = flight->finished.wait_until(lock, until, [&] { return flight->done; });
        if (flight->purpose == StopPurpose::keep) {
            if (done && flight->movie)
                movies.append(*flight->movie);
            else if (!done && flight->path)
                stillFinishing.append(*flight->path);
        } else if (done && flight->path) {
            QFile::remove(*flight->path);
        }
    }
    // What a failed recording wrote, when nobody has taken it yet.
    if (m_partialMovieURL && !movies.contains(*m_partialMovieURL) && QFile::exists(*m_partialMovieURL))
        movies.append(*m_partialMovieURL);
    m_partialMovieURL.reset();
    // The movie of a start that failed or was abandoned holds nothing for the user.
    if (m_currentOutputURL && !movies.contains(*m_currentOutputURL) && !stillFinishing.contains(*m_currentOutputURL))
        QFile::remove(*m_currentOutputURL);
    m_currentOutputURL.reset();
    return movies;
}

} // namespace quorvel
