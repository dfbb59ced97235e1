#pragma once

#include "QuorvelKit/Stores/DailyNetworkUsage.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;

namespace quorvel {

// The SQLite file of the daily network usage rows ("NetworkUsage.store", in
// WAL mode, so "-wal" and "-shm" files live beside it). One connection, used
// only from the owning store's executor.
class NetworkUsageDatabase {
public:
    enum class OpenFailure { none, cannotOpen, corrupt };

    struct StoredRow {
        qint64 rowId = 0;
        DailyNetworkUsage row;
    };

    ~NetworkUsageDatabase();
    NetworkUsageDatabase(const NetworkUsageDatabase&) = delete;
    NetworkUsageDatabase& operator=(const NetworkUsageDatabase&) = delete;

    // Opens (creating when missing) the file and checks it. On failure the
    // result is empty and `failure` says whether the file proved damaged
    // (not a database, or failing the integrity check) or merely could not be
    // opened (missing folder rights, a lock held too long, ...).
    static std::unique_ptr<NetworkUsageDatabase> open(const QString& path, OpenFailure* failure,
                                                      QString* message);
    static std::unique_ptr<NetworkUsageDatabase> openInMemory();

    // Absent when the query fails.
    std::optional<QList<StoredRow>> rowsForDay(Date day) const;
    std::optional<QList<StoredRow>> allRowsNewestFirst() const;

    // A write transaction that takes the writer lock at once, so two processes
    // never interleave their read-modify-write of one row.
    bool begin();
    bool commit();
    void rollback();
    bool insert(const DailyNetworkUsage& row);
    bool update(qint64 rowId, const DailyNetworkUsage& row);

private:
    explicit NetworkUsageDatabase(sqlite3* db) : m_db(db) {}
    bool exec(const char* sql) const;
    std::optional<QList<StoredRow>> select(const char* sql, std::optional<double> day) const;

    sqlite3* m_db = nullptr;
};

} // namespace quorvel
