/*
 * Answers from a link snapshot and a name cache, both guarded by one mutex and filled by jobs on
 * the global thread pool. A name read ends in completeFetch(), which updates the cache and answers
 * the waiting callers; a link read stores its snapshot in the job itself. The in-flight flags are
 * set under the lock before a job starts, and the slow reads run without the lock. Jobs reach the
 * tracker through a weak pointer, so it must be owned by a shared_ptr.
 */
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Telemetry/WiFiNameFallback.h"

#include <QMutexLocker>
#include <QThreadPool>

namespace quorvel {
namespace {

// An empty name counts as no name, so it never replaces a cached one.
bool wifiTrackerIsUsable(const std::optional<QString>& name)
{
    return name && !name->isEmpty();
}

} // namespace

WiFiInfoTracker::WiFiInfoTracker(std::shared_ptr<WiFiSource> source, FallbackRead fallback, Clock clock,
                                       Options options)
    : m_source(std::move(source)), m_fallback(std::move(fallback)), m_clock(std::move(clock)), m_options(options)
{
}

std::shared_ptr<WiFiInfoTracker> WiFiInfoTracker::create(std::shared_ptr<WiFiSource> source,
                                                               FallbackRead fallback, Clock clock, Options options)
{
    // The constructor is private, so std::make_shared cannot call it.
    return std::shared_ptr<WiFiInfoTracker>(
        new WiFiInfoTracker(std::move(source), std::move(fallback), std::move(clock), options));
}

WiFiInfoTracker::~WiFiInfoTracker()
{
    // Every waiter is answered exactly once, also when the tracker goes first.
    for (const Waiter& waiter : std::as_const(m_pendingWaiters)) {
        waiter->addResult(m_cachedSSID);
        waiter->finish();
    }
}

WiFiInfoTracker& WiFiInfoTracker::shared()
{
    return SharedInstance<WiFiInfoTracker>::get("WiFiInfoTracker::shared()");
}

std::optional<QString> WiFiInfoTracker::cachedSSID() const
{
    QMutexLocker lock(&m_lock);
    return m_cachedSSID;
}

std::optional<QString> WiFiInfoTracker::liveSSID()
{
    const auto [link, isLive] = linkSnapshot();
    if (!isLive || !link)
        return std::nullopt;
    return link->ssid;
}

std::optional<QString> WiFiInfoTracker::currentSSID()
{
    if (const auto live = liveSSID(); wifiTrackerIsUsable(live)) {
        QMutexLocker lock(&m_lock);
        m_cachedSSID = live;
        // The clock runs while the lock is held, so it must not call back into the tracker: this
        // mutex is not recursive.
        m_lastFetchDate = m_clock();
        return live;
    }
    {
        QMutexLocker lock(&m_lock);
        if (wifiTrackerIsUsable(m_cachedSSID)) {
            // With the default 15 s, a name learned at 100 s is still fresh at 114 s and stale
            // from 115 s on.
            const bool stale = !m_lastFetchDate || m_clock().secondsSince(*m_lastFetchDate) >= m_options.cacheDuration;
            if (stale && !m_isFetching) {
                // Set before the lock is released, so another caller that finds the same stale
                // name does not start a second read. The name is copied here because the member
                // may change once the lock is open.
                m_isFetching = true;
                const auto cached = m_cachedSSID;
                lock.unlock();
                startFallbackRead();
                return cached;
            }
            return m_cachedSSID;
        }
    }
    // With no name cached this only starts the read, so the caller usually gets none now and the
    // name on a later call.
    refresh();
    return cachedSSID();
}

void WiFiInfoTracker::refresh()
{
    {
        QMutexLocker lock(&m_lock);
        if (m_isFetching)
            return;
        m_isFetching = true;
    }
    startFallbackRead();
}

QFuture<std::optional<QString>> WiFiInfoTracker::fetchSSID()
{
    // Passing the live name through completeFetch() also answers the callers still waiting for a
    // slower read.
    if (const auto live = liveSSID(); wifiTrackerIsUsable(live))
        return QtFuture::makeReadyFuture(completeFetch(live));

    auto waiter = std::make_shared<QPromise<std::optional<QString>>>();
    waiter->start();
    QFuture<std::optional<QString>> future = waiter->future();
    bool startRead = false;
    {
        // The freshness test, the in-flight test and the enqueueing happen in one
        // hold of the lock, so a read completing in between cannot miss this caller.
        QMutexLocker lock(&m_lock);
        if (m_lastFetchDate && m_clock().secondsSince(*m_lastFetchDate) < m_options.cacheDuration
            && wifiTrackerIsUsable(m_cachedSSID))
            return QtFuture::makeReadyFuture(m_cachedSSID);
        m_pendingWaiters.append(waiter);
        if (!m_isFetching) {
            m_isFetching = true;
            startRead = true;
        }
    }
    // Only the caller that set the flag starts the read, after the lock is released; the others
    // share its result through their waiters.
    if (startRead)
        startFallbackRead();
    return future;
}

std::optional<QString> WiFiInfoTracker::completeFetch(const std::optional<QString>& name)
{
    QList<Waiter> waiters;
    std::optional<QString> result;
    {
        QMutexLocker lock(&m_lock);
        if (wifiTrackerIsUsable(name))
            m_cachedSSID = name;
        // A read that found nothing still counts as a refresh.
        m_lastFetchDate = m_clock();
        m_isFetching = false;
        // Taken off the list under the lock, so no later completion can answer a waiter twice.
        // They are answered after the lock is released, because finishing a promise can run a
        // continuation that calls the tracker again.
        waiters.swap(m_pendingWaiters);
        // When the read found nothing, this is the earlier name, or none if no name was ever
        // learned.
        result = m_cachedSSID;
    }
    for (const Waiter& waiter : std::as_const(waiters)) {
        waiter->addResult(result);
        waiter->finish();
    }
    return result;
}

void WiFiInfoTracker::startFallbackRead()
{
    // The read holds the tracker weakly: if it is gone when the read ends, the
    // result is dropped.
    std::weak_ptr<WiFiInfoTracker> weak = weak_from_this();
    QThreadPool::globalInstance()->start([weak, fallback = m_fallback, timeout = m_options.fallbackTimeoutSeconds] {
        const auto name = fallback ? fallback(timeout) : std::nullopt;
        if (const auto self = weak.lock())
            self->completeFetch(name);
    });
}

std::pair<std::optional<WiFiLinkInfo>, bool> WiFiInfoTracker::linkSnapshot()
{
    QMutexLocker lock(&m_lock);
    // A snapshot that was never read is not live. With the default limit, one aged 4.9 s is live
    // and one aged 5 s is not.
    const bool isLive = m_linkReadDate && m_clock().secondsSince(*m_linkReadDate) < m_options.linkMaxAgeSeconds;
    if (!isLive && !m_isReadingLink) {
        m_isReadingLink = true;
        lock.unlock();
        startLinkRead(nullptr);
        lock.relock();
    }
    // The age was judged before the lock was opened, so a snapshot stored in the meantime is still
    // returned as not live.
    return {m_link, isLive};
}

QFuture<void> WiFiInfoTracker::refreshLink()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> future = done->future();
    {
        QMutexLocker lock(&m_lock);
        // Set without testing it first: this call reads even when another read is running, so its
        // future stands for a read begun after the call.
        m_isReadingLink = true;
    }
    startLinkRead(done);
    return future;
}

void WiFiInfoTracker::startLinkRead(std::shared_ptr<QPromise<void>> done)
{
    std::weak_ptr<WiFiInfoTracker> weak = weak_from_this();
    QThreadPool::globalInstance()->start([weak, source = m_source, timeoutMs = m_options.linkReadTimeoutMs, done] {
        const auto link = source ? source->currentInterface(timeoutMs) : std::nullopt;
        if (const auto self = weak.lock()) {
            // Declared after the strong pointer and so released before it, which matters when that
            // pointer is the last owner and destroys the tracker. A read without a link replaces
            // the old snapshot too.
            QMutexLocker lock(&self->m_lock);
            self->m_link = link;
            self->m_linkReadDate = self->m_clock();
            self->m_isReadingLink = false;
        }
        // Finished even when the tracker is gone, so a caller waiting on the future is not left
        // hanging.
        if (done)
            done->finish();
    });
}

WiFiRadioDetails WiFiInfoTracker::currentRadioDetails()
{
    // The age is ignored here: an old snapshot is shown until the re-read replaces it.
    const auto link = linkSnapshot().first;
    if (!link)
        return WiFiRadioDetails::empty();
    return detailsFromLink(*link, cachedSSID());
}

WiFiRadioDetails WiFiInfoTracker::detailsFromLink(const WiFiLinkInfo& link, const std::optional<QString>& cachedSSID)
{
    WiFiRadioDetails details;
    details.ssid = wifiTrackerIsUsable(link.ssid) ? link.ssid : cachedSSID;
    details.bssid = link.bssid;
    // Without a frequency the channel stays 0 and the band stays "Wi-Fi", which the texts treat as
    // unknown.
    if (link.frequencyMHz) {
        const WiFiChannel channel = wifiChannelForFrequency(*link.frequencyMHz);
        details.channel = channel.channel;
        details.band = channel.band;
    }
    details.standard = WiFiRadioDetails::standardForPhyMode(link.phyMode);
    details.rssi = link.rssi;
    details.noise = link.noise;
    details.transmitRateMbps = link.transmitRateMbps;
    return details;
}

} // namespace quorvel
