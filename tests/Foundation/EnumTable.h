#pragma once

#include "QuorvelKit/Foundation/Json.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>

namespace quorvel::test {

template <typename E, typename Raw>
struct EnumRow {
    E value;
    Raw raw;
    const char* title;
};

// Checks the whole table of an enumeration: declaration order, stored values
// both ways, English titles and the JSON form (the stored value itself).
template <typename E, typename Raw>
void expectEnumTable(std::initializer_list<EnumRow<E, Raw>> rows)
{
    QList<E> order;
    for (const auto& row : rows) {
        order.append(row.value);
        QJsonValue expectedJson;
        if constexpr (std::is_same_v<Raw, int>) {
            EXPECT_EQ(rawValue(row.value), row.raw);
            EXPECT_EQ(fromRaw<E>(row.raw), row.value);
            expectedJson = QJsonValue(row.raw);
        } else {
            EXPECT_EQ(rawValue(row.value), QString::fromUtf8(row.raw));
            EXPECT_EQ(fromRaw<E>(QString::fromUtf8(row.raw)), row.value);
            expectedJson = QJsonValue(QString::fromUtf8(row.raw));
        }
        EXPECT_EQ(displayName(row.value), QString::fromUtf8(row.title));
        EXPECT_EQ(json::encode(row.value), expectedJson);
        EXPECT_EQ(json::decode<E>(expectedJson, QString()), row.value);
    }
    EXPECT_EQ(allCases<E>(), order);
}

} // namespace quorvel::test
