#pragma once

#include "QuorvelKit/Foundation/SqliteStatement.h"

#include <QDateTime>
#include <QString>

#include <memory>

struct sqlite3;

namespace quorvel {

// How a store over one SQLite file keeps its data, as the store reports it.
struct StorageState {
    enum class Kind {
        file,          // the file, as it was
        recoveredFile, // a new file: the damaged one was moved aside
        memory,        // in memory: asked for, or the file cannot be used (problem says why)
    };
    Kind kind = Kind::memory;
    // Why the data is not on its file, or why the file was replaced; empty when all is well.
    QString problem;
    // Where a damaged file went; empty when none was moved.
    QString movedAsidePath;

    bool operator==(const StorageState&) const = default;
};

// One SQLite connection of a store, used only from the store's own executor.
//
// Opening keeps the stores' rule about their files: a file is never deleted.
// A file SQLite proves damaged (not a database, or failing the quick check) is
// moved aside with its "-wal" and "-shm" companions and a new one started; any
// other failure (a lock held too long, no rights, a folder in the way, a file
// that can only be read) leaves the file alone, and the store gets a database
// in memory and the reason.
class SqliteDatabase {
public:
    enum class Storage {
        file,               // the file, as it was
        recoveredFile,      // a new file: the damaged one was moved aside
        memory,             // in memory, as asked
        memoryAfterFailure, // in memory: the file could not be used
    };

    struct OpenOptions {
        QString path; // empty: in memory
        // Statements run on every open, creating the tables that are missing.
        const char* schema = nullptr;
        int busyTimeoutMs = 5000;
        // Names the copy of a damaged file; invalid: the current time.
        QDateTime now;
    };

    struct Opened {
        // Null only when not even a database in memory could be made.
        std::unique_ptr<SqliteDatabase> database;
        Storage storage = Storage::memory;
        // Where the damaged file went; empty when none was moved.
        QString movedAsidePath;
        // Why the file could not be used (SQLite's words); empty when it could.
        QString failure;

        // The state a store reports for this outcome; `data` names what the
        // file holds in the problem text ("battery history").
        StorageState storageState(const QString& data) const;
    };

    static Opened open(const OpenOptions& options);

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqliteStatement prepare(const char* sql) const { return SqliteStatement(m_db, sql); }
    // Runs statements without parameters: true when all of them ran.
    bool exec(const char* sql) const;

    // A write transaction that takes the writer lock at once, so two
    // processes never interleave a read-modify-write.
    bool begin();
    bool commit();
    // Undoes the open transaction, if any.
    void rollback();

    // A write transaction for the guard's life: rolled back unless committed.
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& database) : m_database(database), m_open(database.begin()) {}
        ~Transaction()
        {
            if (m_open)
                m_database.rollback();
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // False when the writer lock could not be taken.
        bool isOpen() const { return m_open; }
        // False, with everything undone, when the commit failed.
        bool commit()
        {
            if (!m_open)
                return false;
            m_open = false;
            if (m_database.commit())
                return true;
            m_database.rollback();
            return false;
        }

    private:
        SqliteDatabase& m_database;
        bool m_open;
    };

    // SQLite's words for the last failed call on this connection.
    QString lastError() const;
    // SQLite's words for a result code.
    static QString describe(int resultCode);

private:
    explicit SqliteDatabase(sqlite3* db) : m_db(db) {}

    sqlite3* m_db = nullptr;
};

} // namespace quorvel
