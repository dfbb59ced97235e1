#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QByteArray>
#include <QHash>
#include <QUuid>

#include <optional>

namespace quorvel {

// The ids of deleted entries with the time each was deleted, so that a merge
// with another computer's copy does not bring them back. Shared as the JSON
// array [{"id": <UUID>, "deletedAt": <date>}, ...].
class DeletionTombstones {
public:
    static constexpr double lifetimeSeconds = 90 * 86400.0;

    // Absent when the bytes are not a JSON array; bad entries are skipped.
    static std::optional<DeletionTombstones> fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    void add(const QUuid& id, Date deletedAt);
    // Takes the other's tombstones in, keeping the later time of each id.
    void merge(const DeletionTombstones& other);
    // Drops the tombstones older than lifetimeSeconds.
    void prune(Date now);
    bool remove(const QUuid& id) { return m_entries.remove(id); }

    bool contains(const QUuid& id) const { return m_entries.contains(id); }
    const QHash<QUuid, Date>& entries() const { return m_entries; }

private:
    QHash<QUuid, Date> m_entries;
};

} // namespace quorvel
