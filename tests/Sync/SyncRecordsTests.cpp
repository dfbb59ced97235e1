// The records the user's devices exchange: required and optional members,
// widths, identifiers, Base64, and that changed bytes decode or fail but
// never crash.
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"
#include "QuorvelKit/Sync/RemoteCommandAck.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace quorvel;

namespace {

// These tests pin how three JSON records and one stored setting are read and written. The literals
// below are valid records; the tests decode them as they stand, with one member changed, or with
// random bytes overwritten. A refusal shows itself as a thrown DecodeError, which `decodes` turns
// into false for the table and for the texts that are not objects. Records that decode are written
// again and compared by value. The last test drives the sync interval through a settings file in a
// temporary folder.
const QByteArray minimalSummary =
    R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","name":"Desk","deviceType":"mac","model":"ThinkPad",)"
    R"("osVersion":"Debian 12","isCharging":false,"isTetheredUSB":false,"lastUpdated":0})";

// Base record for the "summary" rows of the table. It has to decode unchanged, as the round-trip
// test proves, or a row that expects a failure would pass for the wrong reason. The display id
// 4294967295 is the largest 32-bit unsigned value, so the row with 4294967296 lies exactly one
// past it.
const QByteArray fullSummary =
    R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","name":"Desk","deviceType":"mac","model":"ThinkPad",)"
    R"("osVersion":"Debian 12","batteryPercentage":57,"isCharging":true,"cpuLoad":12.5,"ramUsageFraction":0.5,)"
    R"("diskFreeBytes":1000,"diskTotalBytes":2000,"diskUsedBytes":900,"memoryActiveBytes":3,"memoryWiredBytes":4,)"
    R"("networkDownloadBytesPerSecond":10.5,"networkUploadBytesPerSecond":2,"networkTodayBytes":5,)"
    R"("networkYesterdayBytes":6,"networkLast7DaysBytes":7,"networkLast30DaysBytes":8,"isTetheredUSB":false,)"
    R"("isKeepAwakeActive":true,"outputVolume":0.25,"isOutputMuted":false,"isMicMuted":true,)"
    R"("displays":[{"id":4294967295,"name":"Built-in Display","isBuiltIn":true,"brightness":0.8,"supportsHardwareDDC":true}],)"
    R"("latestClipboard":{"id":"00000000-0000-4000-8000-00000000000A","text":"hi","sourceDeviceID":"X",)"
    R"("sourceDeviceName":"Desk","copiedAt":1.5},"lanServicePort":5555,"lanAuthToken":"0123456789abcdef0123456789abcdef",)"
    R"("wakeMACAddress":"aa:bb:cc:dd:ee:ff","lastLocalIPv4":"192.168.1.2","lastUpdated":700000000.25})";

// The display id 7 is well in range, so the envelope rows that put 4294967296 or -1 there fail
// because of the new value alone.
const QByteArray envelopeJson =
    R"({"commandID":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","targetDeviceID":"T","targetDeviceName":"Desk",)"
    R"("senderDeviceName":"Phone","action":"lockScreen","targetDisplayID":7,"issuedAt":0})";

// The picture is eight Base64 characters, two full groups of four, so it needs no padding. The
// padding rows of the table bring their own shorter texts.
const QByteArray ackJson =
    R"({"commandID":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","action":"captureScreenPreview","executedAt":1,)"
    R"("resultMessage":"ok","screenPreviewJPEGData":"/9j/AAEC"})";

// The text with one member replaced (or removed when `value` is undefined).
QByteArray withMember(const QByteArray& text, const QString& key, const QJsonValue& value)
{
    // A text that does not parse would give an empty object here rather than an error, so pass in
    // valid JSON.
    QJsonObject object = QJsonDocument::fromJson(text).object();
    // Null and undefined are different requests: null is inserted and stays in the text as `null`,
    // while undefined takes the key out. The rows "required null" and "required missing" depend on
    // that difference.
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    // QJsonObject keeps its keys sorted, so the result may list members in another order than the
    // literal did. Compare decoded records, not this text, with the original.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Only DecodeError counts as a refusal. Another exception type leaves this function and fails the
// calling test, so a decoder that throws something else is not mistaken for one that says no.
template <typename T>
bool decodes(const QByteArray& text)
{
    try {
        json::fromBytes<T>(text);
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

} // namespace

TEST(SyncRecords, MinimalSummaryDecodesAndWritesOnlyItsRequiredMembers)
{
    const auto info = json::fromBytes<RemoteDeviceInfo>(minimalSummary);
    EXPECT_FALSE(info.batteryPercentage);
    EXPECT_FALSE(info.displays);
    EXPECT_FALSE(info.lanAuthToken);
    EXPECT_EQ(info.lastUpdated, Date(0)); // 2001-01-01, not 1970
    const QJsonObject written = info.toJson();
    // QJsonObject returns its keys in sorted order, so the expected list must be alphabetical too.
    // Absent optional members must be left out altogether: writing them as null would add their
    // keys and break this comparison.
    EXPECT_EQ(written.keys(), (QStringList{"deviceType", "id", "isCharging", "isTetheredUSB", "lastUpdated", "model",
                                           "name", "osVersion"}));
}

TEST(SyncRecords, FullRecordsSurviveAnEncodeDecodeRoundTrip)
{
    const auto info = json::fromBytes<RemoteDeviceInfo>(fullSummary);
    // An ASSERT, because the next line dereferences the optional and must not run when it is
    // empty.
    ASSERT_TRUE(info.displays);
    // The value does not fit a signed 32-bit integer; a decoder that went through `int` could not
    // return it.
    EXPECT_EQ(info.displays->first().id, 4294967295u);
    EXPECT_EQ(json::fromBytes<RemoteDeviceInfo>(json::toBytes(info)), info);

    const auto ack = json::fromBytes<RemoteCommandAck>(ackJson);
    EXPECT_EQ(ack.screenPreviewJPEGData, QByteArray::fromBase64("/9j/AAEC"));
    EXPECT_EQ(json::fromBytes<RemoteCommandAck>(json::toBytes(ack)), ack);
    // JSON also allows a slash to be written as `\/`. This pins the plain form, so the Base64 text
    // appears in the output exactly as it is.
    EXPECT_TRUE(json::toBytes(ack).contains("\"screenPreviewJPEGData\":\"/9j/AAEC\""));

    const auto envelope = json::fromBytes<RemoteCommandEnvelope>(envelopeJson);
    EXPECT_EQ(envelope.action, RemoteCommandAction::lockScreen);
    EXPECT_EQ(envelope.issuedAt, Date(0));
    // The identifier must be written in upper case with hyphens. The table shows that the decoder
    // refuses lower case, so a writer that changed the case would produce envelopes its own reader
    // rejects.
    EXPECT_TRUE(json::toBytes(envelope).contains("\"commandID\":\"3F2504E0-4F89-11D3-9A0C-0305E82C3301\""));
}

TEST(SyncRecords, EqualityIgnoresKeyOrderButNotTheDate)
{
    QJsonObject object = QJsonDocument::fromJson(fullSummary).object();
    QJsonObject reordered;
    QStringList keys = object.keys();
    std::reverse(keys.begin(), keys.end());
    for (const QString& key : keys)
        reordered.insert(key, object.value(key));
    const auto a = json::fromBytes<RemoteDeviceInfo>(fullSummary);
    EXPECT_EQ(RemoteDeviceInfo::fromJson(reordered), a);
    RemoteDeviceInfo later = a;
    // The copy differs from `a` in this one second and nothing else, so the inequality can come
    // only from the date.
    later.lastUpdated = later.lastUpdated.addingSeconds(1);
    EXPECT_NE(later, a);
    RemoteDeviceInfo notANumber = a;
    // NaN compares unequal even to itself, and the record's equality passes that on: a record
    // holding it is not equal to itself. Code that compares records to detect a change would see
    // one each time.
    notANumber.cpuLoad = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(notANumber, notANumber);
    EXPECT_FALSE(wire::encodeRecord(notANumber.toJson())); // JSON has no spelling for it
}

// One row of the table: a valid record with a single member changed, and whether the record as a
// whole should still decode. For example, batteryPercentage set to null decodes, since the member
// is optional, but the text "57" makes the entire summary fail instead of just leaving the battery
// out.
struct MemberCase {
    const char* what;
    QByteArray record; // which record: "summary", "envelope" or "ack"
    QString key;
    QJsonValue value;  // undefined: the member is removed
    bool decodes;
};

// Holds no state of its own; it ties the parameter type to the name that TEST_P and the
// instantiation below share.
class SyncRecordMembers : public ::testing::TestWithParam<MemberCase> {};

TEST_P(SyncRecordMembers, DecodeOrFailAsAWhole)
{
    const MemberCase& c = GetParam();
    bool ok = false;
    // The record type is a template argument, so the row's text has to pick it through branches. A
    // name other than "summary" or "envelope" is decoded as an ack.
    if (c.record == "summary")
        ok = decodes<RemoteDeviceInfo>(withMember(fullSummary, c.key, c.value));
    else if (c.record == "envelope")
        ok = decodes<RemoteCommandEnvelope>(withMember(envelopeJson, c.key, c.value));
    else
        ok = decodes<RemoteCommandAck>(withMember(ackJson, c.key, c.value));
    EXPECT_EQ(ok, c.decodes) << c.what;
}

// Some rows guard against quiet conversions. Cut to 32 bits, 4294967296 would become display 0,
// and -1 would become 4294967295. In "/9j/AB==" the last group carries one byte and four spare
// bits, which are 0001 instead of zero, so a lenient decoder would read it the same as "/9j/AA==".
// Test names use the row index because the descriptions contain spaces and hyphens, which gtest
// does not allow in names; a row inserted in the middle therefore renames the ones after it.
INSTANTIATE_TEST_SUITE_P(
    Table, SyncRecordMembers,
    ::testing::Values(
        MemberCase{"required missing", "summary", "isCharging", QJsonValue(QJsonValue::Undefined), false},
        MemberCase{"required null", "summary", "isCharging", QJsonValue(QJsonValue::Null), false},
        MemberCase{"required of another type", "summary", "name", QJsonValue(3), false},
        MemberCase{"optional null", "summary", "batteryPercentage", QJsonValue(QJsonValue::Null), true},
        MemberCase{"optional of another type", "summary", "batteryPercentage", QJsonValue("57"), false},
        MemberCase{"fraction in an integer", "summary", "batteryPercentage", QJsonValue(57.5), false},
        MemberCase{"negative unsigned", "summary", "diskFreeBytes", QJsonValue(-1), false},
        MemberCase{"32-bit id too wide", "summary", "displays",
                   QJsonArray{QJsonObject{{"id", 4294967296.0}, {"name", "X"}, {"isBuiltIn", false},
                                          {"brightness", 1}, {"supportsHardwareDDC", false}}},
                   false},
        MemberCase{"nested record broken", "summary", "latestClipboard", QJsonObject{{"id", "x"}}, false},
        MemberCase{"display id too wide", "envelope", "targetDisplayID", QJsonValue(4294967296.0), false},
        MemberCase{"display id negative", "envelope", "targetDisplayID", QJsonValue(-1), false},
        MemberCase{"action in lower case", "envelope", "action", QJsonValue("lockscreen"), false},
        MemberCase{"action outside the table", "envelope", "action", QJsonValue("reboot"), false},
        MemberCase{"lower-case UUID", "envelope", "commandID", QJsonValue("3f2504e0-4f89-11d3-9a0c-0305e82c3301"), false},
        MemberCase{"UUID in braces", "envelope", "commandID", QJsonValue("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}"), false},
        MemberCase{"UUID without hyphens", "envelope", "commandID", QJsonValue("3F2504E04F8911D39A0C0305E82C3301"), false},
        MemberCase{"Base64 without padding", "ack", "screenPreviewJPEGData", QJsonValue("/9j/AA"), false},
        MemberCase{"Base64 with a bad character", "ack", "screenPreviewJPEGData", QJsonValue("/9j/AA*C"), false},
        MemberCase{"Base64 with unused bits set", "ack", "screenPreviewJPEGData", QJsonValue("/9j/AB=="), false},
        MemberCase{"Base64 with white space", "ack", "screenPreviewJPEGData", QJsonValue("/9j/ AAEC"), false},
        MemberCase{"Base64 of nothing", "ack", "screenPreviewJPEGData", QJsonValue(""), true},
        MemberCase{"unknown members are ignored", "ack", "futureMember", QJsonValue(true), true}),
    [](const ::testing::TestParamInfo<MemberCase>& param) { return "case" + std::to_string(param.index); });

TEST(SyncRecords, TextsThatAreNotObjectsFail)
{
    // The first three are valid JSON but not objects; "{" is cut short and the last text is empty.
    // All five must end in DecodeError, not in a record with default members.
    for (const QByteArray& text : {QByteArray("[]"), QByteArray("17"), QByteArray("\"x\""), QByteArray("{"), QByteArray()})
        EXPECT_FALSE(decodes<RemoteDeviceInfo>(text)) << text.constData();
}

// Every record with random bytes changed: it decodes or fails, and whatever
// decodes encodes and decodes again to itself.
TEST(SyncRecords, MutatedRecordsDecodeOrFailNeverCrash)
{
    // The fixed seed gives the same sequence of changes on each run, so a failure can be repeated.
    QRandomGenerator random(20261217);
    for (const QByteArray& seed : {fullSummary, envelopeJson, ackJson}) {
        for (int round = 0; round < 2000; ++round) {
            QByteArray text = seed;
            // `bounded(4)` yields 0 to 3, so one to four bytes are overwritten. Positions may
            // coincide and a new byte may equal the old one, so a text can also come through
            // unchanged.
            const int changes = 1 + random.bounded(4);
            for (int i = 0; i < changes; ++i)
                text[random.bounded(text.size())] = static_cast<char>(random.bounded(256));
            // Each text goes through the three decoders whatever record it started from, so an
            // envelope is also tried as a summary and as an ack. Each attempt has its own try
            // block, so a refusal by one does not skip the next.
            try {
                const auto info = json::fromBytes<RemoteDeviceInfo>(text);
                // Encoding may yield nothing, as it does for a NaN in the equality test, so the
                // result is checked before it is dereferenced.
                if (const auto again = wire::encodeRecord(info.toJson())) {
                    EXPECT_EQ(json::fromBytes<RemoteDeviceInfo>(*again), info);
                }
            } catch (const DecodeError&) {
            }
            try {
                const auto ack = json::fromBytes<RemoteCommandAck>(text);
                if (const auto again = wire::encodeRecord(ack.toJson())) {
                    EXPECT_EQ(json::fromBytes<RemoteCommandAck>(*again), ack);
                }
            } catch (const DecodeError&) {
            }
            try {
                json::fromBytes<RemoteCommandEnvelope>(text);
            } catch (const DecodeError&) {
            }
        }
    }
}

TEST(SyncRecords, ActionTable)
{
    const QList<RemoteCommandAction> all = allCases<RemoteCommandAction>();
    // The size is asserted before `first` and `last` are used, which need a list that is not
    // empty. Adding or removing an action means changing this number, and the two checks below fix
    // which actions stand at the ends.
    ASSERT_EQ(all.size(), 17);
    EXPECT_EQ(rawValue(all.first()), QStringLiteral("toggleKeepAwake"));
    EXPECT_EQ(rawValue(all.last()), QStringLiteral("captureScreenPreview"));
    // This pins how many actions need the short lifetime, not which ones; swapping one for another
    // would still pass.
    EXPECT_EQ(std::count_if(all.cbegin(), all.cend(), requiresShortTTL), 4);
}

TEST(CrossDeviceSyncPreference, StoredNumbersOutsideTheSixReadAsOneHour)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.ini")));
    // Nothing has been stored yet, so this is the default, the same hour that unusable numbers
    // fall back to.
    EXPECT_EQ(CrossDeviceSyncPreference::interval(settings), CrossDeviceSyncInterval::oneHour);
    // Values are seconds and must match a choice exactly: 3601 misses the hour by one and 600 is
    // not rounded to a neighbour. The last is 4294967596, which would turn into 300, the
    // five-minute choice, if it were cut to 32 bits before the comparison.
    for (const qint64 stored : {600LL, 0LL, -300LL, 3601LL, 120LL, 4294967296LL + 300}) {
        settings.setValue(QString::fromLatin1(CrossDeviceSyncPreference::intervalKey), stored);
        EXPECT_EQ(CrossDeviceSyncPreference::interval(settings), CrossDeviceSyncInterval::oneHour) << stored;
    }
    // Three hours are 3 × 3600 = 10800 seconds. The number is written directly, so this checks
    // reading without relying on `setInterval`.
    settings.setValue(QString::fromLatin1(CrossDeviceSyncPreference::intervalKey), 10800);
    EXPECT_EQ(CrossDeviceSyncPreference::interval(settings), CrossDeviceSyncInterval::threeHours);
    CrossDeviceSyncPreference::setInterval(settings, CrossDeviceSyncInterval::sixHours);
    // The setter must store plain seconds, 6 × 3600 = 21600, under the same key that the reader
    // uses.
    EXPECT_EQ(settings.integer(QString::fromLatin1(CrossDeviceSyncPreference::intervalKey)), 21600);
    EXPECT_EQ(CrossDeviceSyncPreference::interval(settings), CrossDeviceSyncInterval::sixHours);
    const QList<CrossDeviceSyncInterval> all = allCases<CrossDeviceSyncInterval>();
    EXPECT_EQ(all.first(), CrossDeviceSyncInterval::fiveMinutes);
    EXPECT_EQ(all.last(), CrossDeviceSyncInterval::sixHours);
    EXPECT_EQ(all.size(), 6);
}
