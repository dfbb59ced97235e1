#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/WiFiSource.h"
#include "QuorvelKit/Telemetry/WiFiRadioDetails.h"

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QPromise>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// The Wi-Fi interface and the current network name, served from memory so
// that synchronous callers on any thread (the main thread included) never wait
// for the bus or the radio.
//
// Two caches live here. The link snapshot is the last full read of the Wi-Fi
// interface; it counts as a live answer for a few seconds, and any use of an
// older one starts a background re-read. The name cache keeps the last network
// name learned and treats it as fresh for 15 s; when the live answer has no
// name, a stale or empty cache starts one slow fallback read (bounded by its
// time limit) while callers get the cached name at once. fetchSSID() callers
// that arrive during a read wait for it and all get its result.
class WiFiInfoTracker : public std::enable_shared_from_this<WiFiInfoTracker> {
public:
    using Clock = std::function<Date()>;
    // The slow read of the network name, bounded by a time limit in seconds.
    using FallbackRead = std::function<std::optional<QString>(double timeoutSeconds)>;

    struct Options {
        double cacheDuration = 15.0;          // seconds a learned name stays fresh
        double fallbackTimeoutSeconds = 4.0;  // limit of each fallback read
        double linkMaxAgeSeconds = 5.0;       // age up to which the link snapshot counts as live
        int linkReadTimeoutMs = 2000;
    };

    static std::shared_ptr<WiFiInfoTracker> create(std::shared_ptr<WiFiSource> source, FallbackRead fallback,
                                                      Clock clock, Options options);
    ~WiFiInfoTracker();

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static WiFiInfoTracker& shared();

    // The last name learned, whatever its age.
    std::optional<QString> cachedSSID() const;
    // The network name now, never waiting (stale-while-refreshing).
    std::optional<QString> currentSSID();
    // The network name, waiting for the fallback read when no fresh one is known.
    QFuture<std::optional<QString>> fetchSSID();
    // Starts a background fallback read unless one is in flight.
    void refresh();
    // The radio as last read; starts a background re-read when that is old.
    WiFiRadioDetails currentRadioDetails();
    // Reads the Wi-Fi interface now (in the background); the future ends when
    // the snapshot is stored.
    QFuture<void> refreshLink();

    static WiFiRadioDetails detailsFromLink(const WiFiLinkInfo& link, const std::optional<QString>& cachedSSID);

private:
    WiFiInfoTracker(std::shared_ptr<WiFiSource> source, FallbackRead fallback, Clock clock, Options options);

    using Waiter = std::shared_ptr<QPromise<std::optional<QString>>>;

    // The live name: the link snapshot's, when the snapshot is young enough.
    std::optional<QString> liveSSID();
    std::optional<QString> completeFetch(const std::optional<QString>& name);
    void startFallbackRead(); // isFetching must already be set
    // The snapshot and whether it is young; starts a re-read when it is not.
    std::pair<std::optional<WiFiLinkInfo>, bool> linkSnapshot();
    void startLinkRead(std::shared_ptr<QPromise<void>> done);

    std::shared_ptr<WiFiSource> m_source;
    FallbackRead m_fallback;
    Clock m_clock;
    Options m_options;

    mutable QMutex m_lock;
    // Name cache.
    std::optional<QString> m_cachedSSID;
    std::optional<Date> m_lastFetchDate;
    bool m_isFetching = false;
    QList<Waiter> m_pendingWaiters;
    // Link snapshot.
    std::optional<WiFiLinkInfo> m_link;
    std::optional<Date> m_linkReadDate;
    bool m_isReadingLink = false;
};

} // namespace quorvel
