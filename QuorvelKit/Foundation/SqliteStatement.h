#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvel {

// One prepared SQLite statement, finalized when the object goes. Parameters
// are numbered from 1 and columns from 0, as SQLite numbers them. Used only on
// the thread of the connection it was prepared on.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // Prepares `sql` on `db`; isValid() says whether that worked.
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    // The SQLite result code of the last prepare or step.
    int resultCode() const { return m_result; }

    void bindNull(int index);
    void bindInt64(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindText(int index, const QString& value);
    // Absent binds NULL.
    void bindText(int index, const std::optional<QString>& value);
    // Absent binds NULL; empty bytes bind an empty blob.
    void bindBlob(int index, const std::optional<QByteArray>& value);

    // Steps once: true while there is a row to read. A loop over next() ends
    // cleanly when isDone() afterwards.
    bool next();
    bool isDone() const;
    // Steps a statement that returns no rows: true when it completed.
    bool run();
    // Makes the statement ready to run again; the bindings stay.
    void reset();

    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    // NULL reads as an empty text.
    QString text(int column) const;
    // NULL reads as absent.
    std::optional<QString> optionalText(int column) const;
    // NULL reads as absent.
    std::optional<QByteArray> blob(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_result = 0;
};

} // namespace quorvel
