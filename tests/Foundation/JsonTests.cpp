/*
 * Pins the JSON conventions that encodable types share by sending one sample struct through the
 * object writer, the object reader and the byte-level helpers. Sample writes and reads itself, and
 * a member that cannot be read surfaces as a DecodeError carrying that member's path. Further
 * tests cover the range limits of whole numbers, absent optionals and the raw values of enums. The
 * last two cover placeholder substitution in translated texts, which shares no state with the JSON
 * part.
 */
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace quorvel;

namespace {

enum class Shade { light, dark };

struct Sample {
    QUuid id;
    Date when;
    std::optional<QString> label;
    QByteArray blob;
    Shade shade = Shade::light;
    QList<quint64> counts;
    // Compares member by member, so the round trip below fails if a single field is lost or
    // altered.
    bool operator==(const Sample&) const = default;

    QJsonObject toJson() const
    {
        return json::ObjectWriter()
            .put("id", id).put("when", when).put("label", label)
            .put("blob", blob).put("shade", shade).put("counts", counts);
    }
    static Sample fromJson(const QJsonValue& value, const QString& path = {})
    {
        const json::ObjectReader r(value, path);
        // Braces evaluate from left to right, so members are read in this order and the first bad
        // one is the one reported. The order has to match the field declarations, since the values
        // are assigned by position.
        return {r.required<QUuid>("id"), r.required<Date>("when"), r.optional<QString>("label"),
                r.required<QByteArray>("blob"), r.value<Shade>("shade", Shade::light),
                r.value<QList<quint64>>("counts", {})};
    }
};

} // namespace

template <>
struct quorvel::EnumTraits<Shade> {
    // Each case holds the value, its raw text and its display name. The array order is the order
    // allCases returns.
    static constexpr std::array<EnumCase<Shade>, 2> cases{{{Shade::light, "light", "Light"}, {Shade::dark, "dark", "Dark"}}};
};

TEST(Json, FollowsTheSharedConventions)
{
    // The second count is the largest quint64. A double can only hold its neighbour
    // 18446744073709551616, so the equality check at the end also shows that big counts survive
    // encoding exactly.
    const Sample s{QUuid::fromString(QStringLiteral("{a1b2c3d4-0000-4000-8000-00000000abcd}")), Date(12.5), std::nullopt,
                   QByteArray("hi"), Shade::dark, {1, 18446744073709551615ull}};
    const QJsonObject o = s.toJson();
    EXPECT_EQ(o.value(QStringLiteral("id")).toString(), QStringLiteral("A1B2C3D4-0000-4000-8000-00000000ABCD"));
    EXPECT_EQ(o.value(QStringLiteral("when")).toDouble(), 12.5);
    // An empty optional leaves its key out instead of writing null.
    EXPECT_FALSE(o.contains(QStringLiteral("label")));
    EXPECT_EQ(o.value(QStringLiteral("blob")).toString(), QStringLiteral("aGk="));
    EXPECT_EQ(o.value(QStringLiteral("shade")).toString(), QStringLiteral("dark"));
    EXPECT_EQ(json::fromBytes<Sample>(json::toBytes(s)).counts.at(0), 1u);
    EXPECT_EQ(Sample::fromJson(o), s);
}

TEST(Json, NamesThePathOfAFailedMember)
{
    struct Case { const char* document; const char* path; };
    // Each document breaks a single member, so the reported path is unambiguous. An unknown shade
    // such as "dim" fails even though shade has a default: the default covers a missing key, not a
    // bad value. Array elements add their zero-based index, so 2.5 in [1,2.5] is reported as
    // counts[1].
    const Case cases[] = {
        {R"({"when":1,"blob":""})", "id"},
        {R"({"id":"nope","when":1,"blob":""})", "id"},
        {R"({"id":"A1B2C3D4-0000-4000-8000-00000000ABCD","when":"x","blob":""})", "when"},
        {R"({"id":"A1B2C3D4-0000-4000-8000-00000000ABCD","when":1,"blob":"!!"})", "blob"},
        {R"({"id":"A1B2C3D4-0000-4000-8000-00000000ABCD","when":1,"blob":"","shade":"dim"})", "shade"},
        {R"({"id":"A1B2C3D4-0000-4000-8000-00000000ABCD","when":1,"blob":"","counts":[1,2.5]})", "counts[1]"},
        {R"({"id":"A1B2C3D4-0000-4000-8000-00000000ABCD","when":1,"blob":"","counts":[-1]})", "counts[0]"},
    };
    for (const auto& c : cases) {
        try {
            json::fromBytes<Sample>(QByteArray(c.document));
            ADD_FAILURE() << "decoded " << c.document;
        } catch (const DecodeError& e) {
            EXPECT_EQ(e.path(), QString::fromLatin1(c.path)) << e.what();
        }
    }
    EXPECT_THROW(json::fromBytes<Sample>("{not json"), DecodeError);
}

TEST(Json, WholeNumbersBeyondTheirTypeAreOutOfRange)
{
    // This is 2 to the power 63, one more than the largest qint64.
    EXPECT_THROW(json::decode<qint64>(QJsonValue(9223372036854775808.0), {}), DecodeError);
    // Doubles of this size are 2048 apart, so this is the first one below the smallest qint64.
    EXPECT_THROW(json::decode<qint64>(QJsonValue(-9223372036854777856.0), {}), DecodeError);
    EXPECT_THROW(json::decode<qint32>(QJsonValue(2147483648.0), {}), DecodeError);
    EXPECT_EQ(json::decode<qint64>(QJsonValue(std::numeric_limits<qint64>::min()), {}), std::numeric_limits<qint64>::min());
    // The literal is 2 to the power 53 plus one, which no double can hold. It is already rounded
    // to the even neighbour before decode sees it, so the lower result is expected.
    EXPECT_EQ(json::decode<qint64>(QJsonValue(9007199254740993.0), {}), 9007199254740992);
    EXPECT_EQ(json::decode<qint32>(QJsonValue(2147483647.0), {}), 2147483647);
    // Written as text, the largest one reads back exactly.
    const QJsonDocument largest = QJsonDocument::fromJson("[9223372036854775807]");
    // Had the parser gone through a double, the value would have become 2 to the power 63 and been
    // refused like the first case above.
    EXPECT_EQ(json::decode<qint64>(largest.array().at(0), {}), std::numeric_limits<qint64>::max());
}

TEST(Json, NullAndMissingOptionalsReadAsAbsent)
{
    // The lower-case identifier is accepted although encoding writes upper case. The label is an
    // explicit null here, while the first test covers the key being left out; shade is missing and
    // takes its default.
    const auto s = json::fromBytes<Sample>(R"({"id":"a1b2c3d4-0000-4000-8000-00000000abcd","when":0,"blob":"","label":null})");
    EXPECT_FALSE(s.label);
    EXPECT_EQ(s.shade, Shade::light);
}

TEST(EnumTraits, RawValuesOrderAndExactMatch)
{
    EXPECT_EQ(allCases<Shade>(), (QList<Shade>{Shade::light, Shade::dark}));
    EXPECT_EQ(rawValue(Shade::dark), QStringLiteral("dark"));
    EXPECT_EQ(fromRaw<Shade>(u"dark"), Shade::dark);
    // "Dark" is the display name, and raw lookup neither accepts that nor ignores case.
    EXPECT_FALSE(fromRaw<Shade>(u"Dark"));
    EXPECT_EQ(displayName(Shade::light), QStringLiteral("Light"));
}

TEST(KitLocalization, SubstitutesPlaceholdersInOrder)
{
    EXPECT_EQ(kit::substitute(QStringLiteral("%@ of %@"), {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a of b"));
    // Inserted text is not scanned again, so the placeholder inside the first argument stays
    // literal and the surplus "y" goes unused.
    EXPECT_EQ(kit::substitute(QStringLiteral("%@"), {QStringLiteral("%@x"), QStringLiteral("y")}), QStringLiteral("%@x"));
    EXPECT_EQ(kit::tr("Untranslated key"), QStringLiteral("Untranslated key"));
}

TEST(KitLocalization, NumberedPlaceholdersLetATranslationReorderItsArguments)
{
    // Positions count from 1, so %2$@ picks "b". In the third pattern position 3 has no argument
    // and the last %@ finds none left, so both stay as written. A lone percent sign passes
    // through.
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"%2$@ の %1$@", "b の a"},
        {"%1$@, %1$@ and %@", "a, a and a"},  // numbered ones leave the running order alone
        {"%3$@ %@ %@ %@", "%3$@ a b %@"},     // missing arguments leave their placeholder
        {"100 % and %1$@", "100 % and a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::substitute(QString::fromUtf8(c.pattern), {QStringLiteral("a"), QStringLiteral("b")}),
                  QString::fromUtf8(c.expected))
            << c.pattern;
}
