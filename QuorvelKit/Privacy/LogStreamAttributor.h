#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/ProcessNaming.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// Remembers which processes took hold of a guarded device in the last
// moments, so the guard can name the application behind an activation. It is
// fed the holders the device watch reports (the kernel and the sound server
// name the process directly), each named when it is noted.
//
// One attributor lives per armed period of the guard: made and started when
// the watch starts, stopped and dropped when it stops.
class LogStreamAttributor {
public:
    static constexpr int maxCandidates = 40;

    // One process seen holding a device.
    struct Candidate {
        qint32 pid = 0;
        std::optional<QString> bundleID; // its application's desktop-file id
        std::optional<QString> name;     // the name shown to the user
        Date date;                       // when it was noted

        bool operator==(const Candidate&) const = default;
    };

    using ProcessNamer = std::function<ProcessNaming(qint32 pid)>;
    using Clock = std::function<Date()>;

    LogStreamAttributor(ProcessNamer namer, Clock clock);

    // Begins collecting; holders noted before are ignored.
    void start();
    // Ends collecting and forgets every candidate.
    void stop();
    bool isStarted() const;

    // Notes each of `pids` (in order) as a candidate, named now. Unknown
    // holders (pid 0 or less) are passed over.
    void ingest(const QList<qint32>& pids);

    // The newest candidate no older than `seconds` that has a name; with
    // `among`, only one of those processes.
    std::optional<Candidate> bestCandidate(double seconds, const QList<qint32>& among = {}) const;

private:
    ProcessNamer m_namer;
    Clock m_clock;
    mutable QMutex m_lock; // guards the two below: readers may be on any thread
    bool m_started = false;
    QList<Candidate> m_candidates; // oldest first, at most maxCandidates
};

} // namespace quorvel
