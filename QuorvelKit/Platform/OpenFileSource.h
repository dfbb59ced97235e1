#pragma once

#include <QHashFunctions>
#include <QSet>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// A file or folder by its device and inode numbers.
struct HeldFileIdentity {
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const HeldFileIdentity&) const = default;
};

inline size_t qHash(const HeldFileIdentity& identity, size_t seed = 0) noexcept
{
    return qHashMulti(seed, identity.device, identity.inode);
}

// The running processes and what they hold at one moment.
struct ProcessFileSnapshot {
    QSet<qint32> processIds;           // every process that could be seen
    QSet<HeldFileIdentity> heldItems;  // files open in a process, and processes' working folders

    bool holds(quint64 device, quint64 inode) const { return heldItems.contains({device, inode}); }
    bool operator==(const ProcessFileSnapshot&) const = default;
};

// Which files and folders the running processes hold, so that a cleaner can
// leave what is in use alone. Only the processes this user may look into are
// seen in full; the others count by their process id alone.
class OpenFileSource {
public:
    virtual ~OpenFileSource() = default;

    // The processes and what they hold, as they are now; absent when the
    // processes cannot be seen at all. Safe to call from any thread.
    virtual std::optional<ProcessFileSnapshot> snapshot() = 0;
};

} // namespace quorvel
