#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/FsOps.h"
#include "QuorvelKit/Platform/OpenFileSource.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

class CleanerSafetyPolicy;
class TreeRemover;

// The user's leftovers in the temporary folder: the files a junk clean may
// take from it, and nothing that a running program may still need.
//
// A file qualifies only when it is a regular file with one name, owned by the
// user, neither written nor read for a day, not hidden, not held open by any
// process, not a lock and not named after a running process (see
// namesRunningProcess()). A folder in the
// temporary folder counts as a running program's folder, and nothing in it
// qualifies, when anything inside it (at any depth, hidden items included) is
// a socket, a named pipe, a lock, held by a process (an open file, a working
// folder), named after a running process, or cannot be looked at in full.
// Folders of other users are not entered, nothing on another file system is
// looked at and no link is followed. Folders stay in place; only files go.
//
// Which processes run and what they hold come from a snapshot: without one,
// nothing qualifies.
class TemporaryFileSweep {
public:
    // Neither written nor read for this long.
    static constexpr double minimumIdleSeconds = 86400.0;

    struct File {
        QString folder; // the folder holding it (clean, absolute)
        QByteArray name;
        struct stat status{};
    };

    struct Finding {
        QList<File> files; // in walk order
        quint64 bytes = 0;
        // The folders the files lie in, the temporary folder first, then in path order.
        QStringList folders;
    };

    struct Limits {
        quint64 capBytes = 0;  // the files found add up to at most this: a file that would pass it is left out
        quint64 itemCap = 0;   // items looked at, at most (0: no cap); folders cut short by it are left out whole
    };

    // The qualifying files of the profile's temporary folder, judged with
    // `processes` at `now`. Nothing when the folder is not sweepable (see
    // isSweepable()) or cannot be opened.
    static Finding find(const CleanerSafetyPolicy& policy, FsOps& fs, const ProcessFileSnapshot& processes, Date now,
                        Limits limits);
    // Removes the files of `finding`, each looked at again right before it
    // goes: reached from the temporary folder through real folders, still the
    // same file, and still qualifying (`processes` is a newer snapshot).
    static void remove(const CleanerSafetyPolicy& policy, FsOps& fs, TreeRemover& remover, const Finding& finding,
                       const ProcessFileSnapshot& processes, Date now);

    // Whether the temporary folder `root` may be swept for a user whose home
    // is `home`: a full path other than "/", neither the home folder nor a
    // folder holding it or inside it, and in no folder of the system (/var,
    // /run, ...). Anything else is not taken for a temporary folder.
    static bool isSweepable(const QString& root, const QString& home);
    // Whether a name marks a lock: one of its words (split at anything but
    // letters and digits) is "lock", "lck" or "lockfile", in any case.
    static bool isLockName(const QByteArray& name);
    // Whether a run of three or more digits in the name is the id of a
    // process in `pids` ("1234", "agent.1234", "app-1234-x"); shorter runs
    // ("log-2") are too common in names to tell anything.
    static bool namesRunningProcess(const QByteArray& name, const QSet<qint32>& pids);
};

} // namespace quorvel
