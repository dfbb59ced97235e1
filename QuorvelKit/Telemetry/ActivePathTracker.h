#pragma once

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/PathSource.h"
#include "QuorvelKit/Telemetry/ActiveConnectionMedium.h"

#include <QFuture>
#include <QMutex>

#include <memory>

namespace quorvel {

// Remembers which kinds of interface are available, kept current from a
// PathSource on its own queue ("com.quorvel.active-path"): at start, every
// `pollIntervalMs`, and at once when NetworkManager announces a change.
// Readers on any thread get the flags from memory under the lock; nothing here
// ever waits for the bus on the caller's thread.
class ActivePathTracker {
public:
    struct Flags {
        bool isWiFi = false;
        bool isCellular = false;
        bool isEthernet = false;
        bool operator==(const Flags&) const = default;
    };

    struct Options {
        int pollIntervalMs = 5000;
        int readTimeoutMs = 2000;
        bool watchNetworkManager = true; // subscribe to its change signals on the system bus
    };

    ActivePathTracker(std::shared_ptr<PathSource> source, Options options);
    ~ActivePathTracker();
    ActivePathTracker(const ActivePathTracker&) = delete;
    ActivePathTracker& operator=(const ActivePathTracker&) = delete;

    // The process-wide tracker over the machine's path, started on first use.
    static ActivePathTracker& shared();

    // Ethernet, else Wi-Fi, else cellular when available; `other` when nothing
    // is (also before the first reading has arrived).
    ActiveConnectionMedium preferredMedium() const;
    Flags flags() const;
    bool hasReading() const;

    // Reads the source now on the tracker's queue; the future ends once the
    // flags are updated.
    QFuture<void> refresh();

    // The flags a path gives: from the available interfaces, or, when none of
    // the three kinds is among them, from the interfaces in use.
    static Flags flagsForPath(const NetworkPath& path);

private:
    class Watcher;
    void readSource();
    // Runs on the queue: the watcher becomes a child of the queue's context object.
    void startWatching(QObject* context);

    std::shared_ptr<PathSource> m_source;
    Options m_options;
    mutable QMutex m_lock;
    Flags m_flags;
    bool m_hasReading = false;
    // Declared last: destroyed first, so queued reads finish while the state exists.
    std::unique_ptr<SerialExecutor> m_queue;
};

} // namespace quorvel
