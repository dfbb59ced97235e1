#pragma once

#include "QuorvelKit/Stores/SqliteStatement.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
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

} // namespace quorvel::fuzz
