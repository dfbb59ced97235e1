/*
 * Tests how battery figures are read out of analytics logs, from plain text up to files on disk.
 * Two helpers build gzip members byte by byte, so that header flags, truncation and damage can be
 * set exactly, and batteryLog is the sample they pack. The tests go from the inside out: parse on
 * text, readText for the refusal of text without usable figures, gunzipIfNeeded for archives and
 * their size cap, and finally read, where unpacking and parsing meet behind a path.
 */
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Care/BatteryAnalyticsImporter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace quorvel;
using Reading = BatteryAnalyticsImporter::Reading;
using ImportError = BatteryAnalyticsImporter::ImportError;

namespace {

QByteArray rawDeflate(const QByteArray& plain)
{
    z_stream s{};
    // Negative window bits make zlib write a bare deflate stream without its own header and
    // checksum, which is the form a gzip member carries between header and trailer.
    EXPECT_EQ(deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size for this stream's settings, so it needs the
    // initialised stream, and one call with Z_FINISH is then enough to reach Z_STREAM_END.
    QByteArray out(int(deflateBound(&s, uLong(plain.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    s.avail_in = uInt(plain.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    // Drops the unused end of the worst-case buffer; its zero bytes would otherwise stand between
    // the body and the trailer.
    out.resize(qsizetype(s.total_out));
    deflateEnd(&s);
    return out;
}

// A gzip member: the fixed header with `flags`, the optional fields those
// flags announce, the deflated body and the CRC and size trailer.
QByteArray gzipMember(const QByteArray& plain, quint8 flags = 0, const QByteArray& fileName = "battery.log")
{
    QByteArray out;
    out.append(char(0x1F)).append(char(0x8B)).append(char(8)).append(char(flags));
    // Zeros for the modification time, the extra flags and the system byte complete the ten-byte
    // fixed header.
    out.append(QByteArray(6, '\0'));
    // The optional fields have a fixed order: extra, name, comment, header CRC. The extra field
    // starts with its length as two bytes, low byte first, here 3 for "xyz".
    if (flags & 0x04)
        out.append(char(3)).append(char(0)).append("xyz");
    if (flags & 0x08)
        out.append(fileName).append('\0');
    if (flags & 0x10)
        out.append("a comment").append('\0');
    // These two bytes are not computed from the header, so a member with this flag unpacks only if
    // the importer steps over the header CRC without comparing it.
    if (flags & 0x02)
        out.append("\x12\x34", 2);
    out.append(rawDeflate(plain));
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(plain.constData()), uInt(plain.size()));
    // Both trailer numbers are written low byte first and describe the plain data, not the
    // deflated body.
    for (int i = 0; i < 4; ++i)
        out.append(char((crc >> (8 * i)) & 0xFF));
    for (int i = 0; i < 4; ++i)
        out.append(char((quint32(plain.size()) >> (8 * i)) & 0xFF));
    return out;
}

// Holds the same figures in several spellings: a colon, an equals sign, a property list key with
// an integer, and a number in quotes. Health goes from 91 to 88 and cycles from 412 to 415, so a
// parser that kept the first match would be noticed.
const QByteArray batteryLog = "{\"MaximumCapacityPercent\": 91, \"last_value_CycleCount\"=412}\n"
                              "<key>battery.CycleCount</key><integer>415</integer>\n"
                              "\"MaximumCapacityPercent\": \"88\"\n";

} // namespace

TEST(BatteryAnalyticsImporter, LastOccurrenceWinsAcrossBothForms)
{
    const Reading reading = BatteryAnalyticsImporter::parse(QString::fromUtf8(batteryLog));
    EXPECT_EQ(reading.maximumCapacityPercent, 88.0);
    EXPECT_EQ(reading.cycleCount, 415);
}

TEST(BatteryAnalyticsImporter, FigureTable)
{
    struct Case {
        const char* text;
        Reading expected;
    };
    // Expected values stand in the order percent, cycles, full charge, design. A later cycle count
    // of 0 does not replace 12. A percentage of 104 is capped to 100, while 112 is dropped.
    // Without a percentage, 4100 of 5000 gives 82, but 1000 of 5000 would be 20 and yields none,
    // though both capacities are kept.
    const Case cases[] = {
        {"\"CycleCount\": 0", {{}, 0, {}, {}}},
        {"\"CycleCount\": 12 \"CycleCount\": 0", {{}, 12, {}, {}}},
        {"\"CycleCount\": -0.0", {{}, 0, {}, {}}},
        {"\"cyclecount\": 12", {}},
        {"\"DesignCapacity\": 150 \"FullChargeCapacity\": 4100", {{}, {}, 4100, {}}},
        {"\"MaxCapacityPercent\": 112", {}},
        {"\"MaxCapacityPercent\": 104", {100.0, {}, {}, {}}},
        {"\"MaxCapacityPercent\": 87.5", {87.5, {}, {}, {}}},
        {"\"FullChargeCapacity\": 4100, \"DesignCapacity\": 5000", {82.0, {}, 4100, 5000}},
        {"\"FullChargeCapacity\": 1000, \"DesignCapacity\": 5000", {{}, {}, 1000, 5000}},
        // The first list wins over the second even when the second stands later.
        {"\"MaximumFCC\": 4000 \"NominalChargeCapacity\": 4200", {{}, {}, 4000, {}}},
        {"<key>com.apple.power.battery.AppleRawMaxCapacity</key>\n  <real> 4321.9 </real>", {{}, {}, 4321, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BatteryAnalyticsImporter::parse(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(BatteryAnalyticsImporter, TextWithoutFiguresIsNoBatteryData)
{
    try {
        BatteryAnalyticsImporter::readText(QStringLiteral("\"DesignCapacity\": 5000"));
        FAIL() << "a design capacity alone is no reading";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.kind(), ImportError::Kind::noBatteryData);
        EXPECT_EQ(error.description(), QStringLiteral("That log has no battery entries. Try a different (usually a "
                                                      "newer) Analytics-\u2026 or log-aggregated-\u2026 file."));
    }
}

TEST(BatteryAnalyticsImporter, GzipHeadersAreFollowedAndChecked)
{
    // Every optional header field is stepped over.
    for (const quint8 flags : {quint8(0), quint8(0x08), quint8(0x04 | 0x08 | 0x10 | 0x02)}) {
        SCOPED_TRACE(int(flags));
        EXPECT_EQ(BatteryAnalyticsImporter::gunzipIfNeeded(gzipMember(batteryLog, flags)), batteryLog);
    }

    // Headers that do not hold leave the data as it is, never reading past it.
    QByteArray noTerminator = gzipMember(batteryLog, 0).left(10);
    // Byte 3 holds the flags. It now announces a file name, but the 40 letters that follow contain
    // no zero byte to end it.
    noTerminator[3] = char(0x08);
    noTerminator.append(QByteArray(40, 'n'));
    QByteArray hugeExtra = gzipMember(batteryLog, 0x04);
    // Bytes 10 and 11 are the length of the extra field, now 65535, far more than the member
    // holds.
    hugeExtra[10] = char(0xFF);
    hugeExtra[11] = char(0xFF);
    // Ten header bytes and eight trailer bytes already make 18, which leaves no room for a body.
    const QByteArray eighteen = gzipMember(batteryLog).left(18);
    // The low three bits of 0xFF announce a final block of the reserved type 3, so inflating fails
    // at the first byte.
    const QByteArray malformedBody = gzipMember(batteryLog).left(10) + QByteArray(30, '\xFF');
    const QByteArray truncated = gzipMember(batteryLog).left(30);
    for (const QByteArray& data : {noTerminator, hugeExtra, eighteen, malformedBody, truncated}) {
        EXPECT_EQ(BatteryAnalyticsImporter::gunzipIfNeeded(data), data);
    }
    // A valid stream that inflates to nothing also counts as no result.
    EXPECT_FALSE(BatteryAnalyticsImporter::inflateRawDeflate(rawDeflate(QByteArray())));
}

TEST(BatteryAnalyticsImporter, InflationStopsAtTheCapWithAClearError)
{
    const QByteArray plain = QByteArray(2 * 1024 * 1024, ' ') + batteryLog;
    const QByteArray member = gzipMember(plain, 0x08);
    // The cap is inclusive: output of exactly that size passes, and one byte less makes the same
    // member fail. The long run of spaces packs small, so it is the inflated size that counts.
    EXPECT_EQ(BatteryAnalyticsImporter::gunzipIfNeeded(member, plain.size()), plain);
    try {
        BatteryAnalyticsImporter::gunzipIfNeeded(member, plain.size() - 1);
        FAIL() << "inflated past the cap";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.kind(), ImportError::Kind::fileTooLarge);
        EXPECT_FALSE(error.description().isEmpty());
    }
}

TEST(BatteryAnalyticsImporter, ReadsFiles)
{
    QTemporaryDir dir;
    const QString gz = dir.filePath(QStringLiteral("log-aggregated.gz"));
    test::writeFile(gz, gzipMember(batteryLog, 0x08));
    EXPECT_EQ(BatteryAnalyticsImporter::read(gz), (Reading{88.0, 415, {}, {}}));

    // Not UTF-8: read as Latin-1.
    const QString latin = dir.filePath(QStringLiteral("latin.log"));
    // The byte E9 followed by a space is not valid UTF-8, yet the ASCII figure behind it must
    // still be found.
    test::writeFile(latin, QByteArray("caf\xE9 \"CycleCount\": 77"));
    EXPECT_EQ(BatteryAnalyticsImporter::read(latin).cycleCount, 77);

    // Gives no value when the read succeeds, so an expected error that never comes fails the
    // comparison.
    const auto kindOf = [](const QString& path) {
        try {
            BatteryAnalyticsImporter::read(path);
        } catch (const ImportError& error) {
            return std::optional(error.kind());
        }
        return std::optional<ImportError::Kind>();
    };
    EXPECT_EQ(kindOf(dir.filePath(QStringLiteral("missing.log"))), ImportError::Kind::unreadable);
    EXPECT_EQ(kindOf(dir.path()), ImportError::Kind::unreadable);
    const QString empty = dir.filePath(QStringLiteral("empty.log"));
    // An empty file can be opened, so it fails later than a missing one and with a different kind.
    test::writeFile(empty, QByteArray());
    EXPECT_EQ(kindOf(empty), ImportError::Kind::noBatteryData);
}
