#pragma once

#include "QuorvelKit/Foundation/SqliteDatabase.h"
#include "QuorvelKit/Foundation/SqliteStatement.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace quorvel::fuzz {

// Binds parameter `index` to a value of any of SQLite's storage classes: a
// column's declared type does not stop another program (or an older version
// of this one) from storing something else in it.
inline void bindAnyCell(SqliteStatement& statement, int index, FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
        statement.bindNull(index);
        break;
    case 1:
        statement.bindInt64(index, input.ConsumeIntegral<qint64>());
        break;
    case 2:
        statement.bindDouble(index, input.ConsumeFloatingPoint<double>());
        break;
    case 3:
        statement.bindText(index, QString::fromStdString(input.ConsumeRandomLengthString(256)));
        break;
    default: {
        const std::string bytes = input.ConsumeRandomLengthString(256);
        statement.bindBlob(index, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        break;
    }
    }
}

// Inserts up to 6 rows through `sql` (parameters ?1...?columns). Each cell is
// what `bindChosen(statement, row, column)` binds, when it binds one and says
// so, else a value of any storage class; a row the database refuses is left out.
template <typename BindChosen>
void insertAnyRows(const SqliteDatabase& database, const char* sql, int columns, FuzzedDataProvider& input,
                   BindChosen bindChosen)
{
    const int rows = input.ConsumeIntegralInRange<int>(0, 6);
    for (int row = 0; row < rows; ++row) {
        SqliteStatement insert = database.prepare(sql);
        for (int column = 1; column <= columns; ++column) {
            if (!bindChosen(insert, row, column))
                bindAnyCell(insert, column, input);
        }
        (void)insert.run();
    }
}

// Removes the database at `path` with its journals, so each input starts from
// the rows it inserts itself.
inline void removeDatabaseFiles(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace quorvel::fuzz
