/*
 * Wraps SQLite's C calls around one owned statement handle: values are bound, next() steps, and
 * the column readers take from the row that step reached. The latest prepare or step leaves its
 * code in m_result, which next() compares with SQLITE_ROW and isDone() with SQLITE_DONE, so a
 * false next() alone does not tell the end from an error.
 */
#include "QuorvelKit/Foundation/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace quorvel {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
{
    m_result = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    // SQL with nothing to run, such as a lone comment, yields SQLITE_OK and a null handle, so
    // isValid() is false although resultCode() shows success.
    if (m_result != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

// The source's handle becomes null, so its destructor finalizes nothing and the statement keeps a
// single owner.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_result(other.m_result)
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    // Without this check a self-move would finalize the handle and then go on using it.
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_result = other.m_result;
    }
    return *this;
}

void SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

void SqliteStatement::bindInt64(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

void SqliteStatement::bindDouble(int index, double value)
{
    sqlite3_bind_double(m_stmt, index, value);
}

void SqliteStatement::bindText(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone on return. The length counts
    // bytes, not characters: "é" binds 2.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindText(int index, const std::optional<QString>& value)
{
    if (value)
        bindText(index, *value);
    else
        bindNull(index);
}

void SqliteStatement::bindBlob(int index, const std::optional<QByteArray>& value)
{
    if (!value) {
        bindNull(index);
        return;
    }
    // A non-null pointer even for no bytes, so SQLite stores an empty blob, not NULL.
    static const char none = 0;
    const char* bytes = value->isEmpty() ? &none : value->constData();
    sqlite3_bind_blob(m_stmt, index, bytes, static_cast<int>(value->size()), SQLITE_TRANSIENT);
}

bool SqliteStatement::next()
{
    if (!m_stmt)
        return false;
    m_result = sqlite3_step(m_stmt);
    return m_result == SQLITE_ROW;
}

bool SqliteStatement::isDone() const
{
    // A moved-from statement keeps its old m_result, so the handle is checked too.
    return m_stmt && m_result == SQLITE_DONE;
}

bool SqliteStatement::run()
{
    while (next()) {
    }
    // The loop ends on completion and on failure alike; only SQLITE_DONE counts as success.
    return isDone();
}

void SqliteStatement::reset()
{
    // Leaves m_result alone, so isDone() still answers for the previous run until the next step.
    sqlite3_reset(m_stmt);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString SqliteStatement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The size is asked for after the text, since sqlite3_column_text may convert the value to
    // UTF-8 and change its byte count.
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_stmt, column));
}

std::optional<QString> SqliteStatement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::optional<QByteArray> SqliteStatement::blob(int column) const
{
    if (isNull(column))
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    // SQLite returns a null pointer for a zero-length blob; NULL was ruled out above, so this is
    // present but empty.
    return bytes ? QByteArray(bytes, size) : QByteArray();
}

} // namespace quorvel
