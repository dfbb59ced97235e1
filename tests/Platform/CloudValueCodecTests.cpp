/*
 * Checks the encoding of cloud values in both directions. Accepted values are encoded, decoded and
 * compared in type as well as content with a table of expected results, where integers come back
 * as 64-bit and string lists as general lists. Values outside the supported set, and bytes that do
 * not form a supported value, must give an empty result.
 */
#include "QuorvelKit/Platform/CloudValueCodec.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QPoint>
#include <QUrl>

#include <limits>

using quorvel::CloudValueCodec;

TEST(CloudValueCodec, PropertyListValuesReadBackAsTheyWereSet)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    const QVariantMap nested{{QStringLiteral("list"), QVariantList{1, QStringLiteral("two"), false}},
                             {QStringLiteral("bytes"), QByteArray("\x00\xff", 2)},
                             {QStringLiteral("when"), when}};
    // The expected output is kept apart from the input because some types are widened: int 42 goes
    // in and qlonglong 42 comes out.
    struct Case { const char* name; QVariant in; QVariant out; };
    const Case cases[] = {
        {"text", QStringLiteral("héllo"), QStringLiteral("héllo")},
        {"empty text", QString(""), QString("")},
        {"bool", true, true},
        {"int", 42, qlonglong(42)},
        {"negative int64", qlonglong(-9000000000LL), qlonglong(-9000000000LL)},
        {"double", 0.1, 0.1},
        {"whole double stays a double", 3.0, 3.0},
        {"data", QByteArray("\x01\x02", 2), QByteArray("\x01\x02", 2)},
        {"date", when, when},
        {"string list", QStringList{QStringLiteral("a")}, QVariantList{QStringLiteral("a")}},
        {"nested map", nested,
         QVariantMap{{QStringLiteral("list"), QVariantList{qlonglong(1), QStringLiteral("two"), false}},
                     {QStringLiteral("bytes"), QByteArray("\x00\xff", 2)},
                     {QStringLiteral("when"), when}}},
    };
    for (const Case& c : cases) {
        const auto bytes = CloudValueCodec::encode(c.in);
        ASSERT_TRUE(bytes) << c.name;
        const auto back = CloudValueCodec::decode(*bytes);
        ASSERT_TRUE(back) << c.name;
        // QVariant compares numbers across types, so 3.0 and the integer 3 would count as equal
        // below. Only this check notices a double that came back as an integer.
        EXPECT_EQ(back->metaType(), c.out.metaType()) << c.name;
        EXPECT_EQ(*back, c.out) << c.name;
    }
}

TEST(CloudValueCodec, RefusesWhatIsNotAPropertyListValue)
{
    QVariant deep = QVariantList{};
    // The loop wraps the first list maxDepth + 2 times; with a limit of 2 that makes five nested
    // lists, clearly past the limit.
    for (int i = 0; i <= CloudValueCodec::maxDepth + 1; ++i)
        deep = QVariantList{deep};
    const QVariant refused[] = {
        QVariant(),
        QVariant::fromValue(QPoint(1, 2)),
        QVariant(QUrl(QStringLiteral("https://example.org"))),
        QVariant(std::numeric_limits<qulonglong>::max()),
        QVariant(QDateTime()),
        QVariantList{1, QVariant::fromValue(QPoint())},
        deep,
    };
    for (const QVariant& v : refused)
        EXPECT_FALSE(CloudValueCodec::encode(v)) << v.typeName();
    EXPECT_FALSE(CloudValueCodec::decode(QByteArray::fromHex("f6")));     // CBOR null
    EXPECT_FALSE(CloudValueCodec::decode(QByteArray::fromHex("a1011a"))); // map with an integer key, cut short
}
