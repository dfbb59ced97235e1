#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsage.h"
#include "QuorvelKit/Foundation/SqliteDatabase.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

// The daily network usage rows of the SQLite file "NetworkUsage.store" (in
// WAL mode, so "-wal" and "-shm" files live beside it). One connection, used
// only from the owning store's executor.
class NetworkUsageDatabase {
public:
    // The table and its index, made when missing.
    static const char* const schema;

    struct StoredRow {
        qint64 rowId = 0;
        DailyNetworkUsage row;
    };

    explicit NetworkUsageDatabase(std::unique_ptr<SqliteDatabase> connection);
    ~NetworkUsageDatabase();
    NetworkUsageDatabase(const NetworkUsageDatabase&) = delete;
    NetworkUsageDatabase& operator=(const NetworkUsageDatabase&) = delete;

    // The file at `path` (or memory when empty) opened by the stores' rules.
    static SqliteDatabase::Opened open(const QString& path);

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
    // SQLite's words for the last failed call.
    QString lastError() const { return m_db->lastError(); }

private:
    std::optional<QList<StoredRow>> select(const char* sql, std::optional<double> day) const;

    std::unique_ptr<SqliteDatabase> m_db;
};

} // namespace quorvel
