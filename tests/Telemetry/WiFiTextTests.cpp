/*
 * Feeds fixed inputs to the Wi-Fi text helpers and to the nl80211 reply parsers, and compares the
 * results with written-out values. The first tests walk tables of raw names, frequencies and radio
 * modes. The later ones build netlink attributes byte by byte with small helpers, nest them into
 * replies and hand those to the parsers, so no socket or radio takes part. Whole, shortened and
 * cut replies come from the same helpers, which is why their length and padding rules must match
 * the kernel's layout.
 */
#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"
#include "QuorvelKit/Platform/WiFiSource.h"
#include "QuorvelKit/Telemetry/WiFiRadioDetails.h"

#include <gtest/gtest.h>

#include <linux/nl80211.h>
#include <QtEndian>

#include <vector>

using namespace quorvel;

namespace {

TEST(SSIDText, RawBytesBecomeSafePlainText)
{
    // An expected nullopt means there is no name to show at all, which differs from an empty
    // string.
    struct Case {
        QByteArray raw;
        std::optional<QString> expected;
    };
    // The case with an embedded NUL passes its length, 5, because a QByteArray made from a plain
    // literal would end at the NUL and hold just "ab".
    const Case cases[] = {
        {"Home", QStringLiteral("Home")},
        {"Caf\xc3\xa9", QStringLiteral("Café")},
        {QByteArray(), std::nullopt},
        {QByteArray(6, '\0'), std::nullopt},                    // hidden network
        {QByteArray("ab\0cd", 5), QStringLiteral("ab\\x00cd")}, // embedded NUL stays visible
        {"Caf\xe9", QStringLiteral("Caf\\xE9")},                // Latin-1, not UTF-8
        {"tab\there", QStringLiteral("tab\\x09here")},
        {"evil\xe2\x80\xae" "gnp.exe", QStringLiteral("evil\\u{202E}gnp.exe")}, // right-to-left override
        {QByteArray(40, 'x'), QString(32, QLatin1Char('x'))},  // longer than the 32 bytes a name may have
    };
    // The raw bytes are printed as hex on failure, since several of them are not printable.
    for (const Case& c : cases)
        EXPECT_EQ(decodeSSID(c.raw), c.expected) << c.raw.toHex().constData();
}

TEST(WiFiChannels, FrequencyGivesChannelAndBand)
{
    struct Case {
        int mhz;
        int channel;
        const char* band;
    };
    // Most rows follow a 5 MHz grid: 2437 = 2407 + 5 * 6, 5180 = 5000 + 5 * 36, 4920 = 4000 + 5 *
    // 184, 6115 = 5950 + 5 * 33. Channel 14 at 2484 and 6 GHz channel 2 at 5935 are off their
    // band's grid and need cases of their own. A frequency between channels, such as 2413, gives
    // channel 0 and the plain "Wi-Fi" band instead of the nearest channel.
    const Case cases[] = {
        {2412, 1, "2.4 GHz"},  {2437, 6, "2.4 GHz"},  {2472, 13, "2.4 GHz"}, {2484, 14, "2.4 GHz"},
        {5180, 36, "5 GHz"},   {5220, 44, "5 GHz"},   {5825, 165, "5 GHz"},  {5885, 177, "5 GHz"},
        {4920, 184, "5 GHz"},  {5935, 2, "6 GHz"},    {5955, 1, "6 GHz"},    {6115, 33, "6 GHz"},
        {7115, 233, "6 GHz"},  {2400, 0, "Wi-Fi"},    {2413, 0, "Wi-Fi"},    {58320, 0, "Wi-Fi"},
        {0, 0, "Wi-Fi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wifiChannelForFrequency(c.mhz), (WiFiChannel{c.channel, QString::fromLatin1(c.band)})) << c.mhz;
}

TEST(WiFiRadioDetails, SummaryAndLabelShowOnlyWhatIsKnown)
{
    WiFiRadioDetails full;
    full.standard = QStringLiteral("Wi-Fi 6 (802.11ax)");
    full.band = QStringLiteral("5 GHz");
    full.channel = 36;
    full.rssi = -52;
    EXPECT_EQ(full.summaryText(), QStringLiteral("Wi-Fi 6 (802.11ax) · 5 GHz · Ch 36 · -52 dBm"));
    // The label carries the standard and band alone; channel and signal stay in the summary.
    EXPECT_EQ(full.wifiLabel(), QStringLiteral("Wi-Fi (Wi-Fi 6 (802.11ax) · 5 GHz)"));

    // Unset fields must vanish together with their separator, so a lone band shows no stray dot.
    WiFiRadioDetails bandOnly;
    bandOnly.band = QStringLiteral("2.4 GHz");
    EXPECT_EQ(bandOnly.summaryText(), QStringLiteral("2.4 GHz"));
    EXPECT_EQ(bandOnly.wifiLabel(), QStringLiteral("Wi-Fi (2.4 GHz)"));

    WiFiRadioDetails standardOnly;
    standardOnly.standard = QStringLiteral("802.11g");
    standardOnly.rssi = 3; // not a plausible reading: left out
    EXPECT_EQ(standardOnly.summaryText(), QStringLiteral("802.11g"));
    EXPECT_EQ(standardOnly.wifiLabel(), QStringLiteral("Wi-Fi (802.11g)"));

    // With nothing known the label also drops its parentheses.
    EXPECT_EQ(WiFiRadioDetails::empty().summaryText(), QString());
    EXPECT_EQ(WiFiRadioDetails::empty().wifiLabel(), QStringLiteral("Wi-Fi"));
}

TEST(WiFiRadioDetails, StandardOfEachRadioMode)
{
    // Modes 7 and 9 share one text, while 0 and -1 fall back to the bare "Wi-Fi".
    const std::pair<int, const char*> cases[] = {
        {0, "Wi-Fi"}, {1, "802.11a"}, {2, "802.11b"}, {3, "802.11g"}, {4, "Wi-Fi 4 (802.11n)"},
        {5, "Wi-Fi 5 (802.11ac)"}, {6, "Wi-Fi 6 (802.11ax)"}, {7, "Wi-Fi 7"}, {9, "Wi-Fi 7"}, {-1, "Wi-Fi"},
    };
    for (const auto& [mode, text] : cases)
        EXPECT_EQ(WiFiRadioDetails::standardForPhyMode(mode), QString::fromLatin1(text)) << mode;
}

// ---- nl80211 replies, written attribute by attribute as the kernel lays them out.

QByteArray attribute(quint16 type, const QByteArray& payload)
{
    // The header is two 16-bit fields: the length, then the type.
    QByteArray out(4, '\0');
    // The length counts header and payload but not the padding: one payload byte gives length 5 in
    // an attribute that takes up 8 bytes.
    qToLittleEndian<quint16>(static_cast<quint16>(4 + payload.size()), out.data());
    qToLittleEndian<quint16>(type, out.data() + 2);
    out += payload;
    // Padding to a multiple of four puts the next attribute, nested or not, where a parser looks
    // for it.
    while (out.size() % 4)
        out += '\0';
    return out;
}

QByteArray u8(quint16 type, quint8 v) { return attribute(type, QByteArray(1, char(v))); }
QByteArray u16(quint16 type, quint16 v)
{
    QByteArray p(2, '\0');
    qToLittleEndian(v, p.data());
    return attribute(type, p);
}
QByteArray u32(quint16 type, quint32 v)
{
    QByteArray p(4, '\0');
    qToLittleEndian(v, p.data());
    return attribute(type, p);
}
// A flag has no payload: its presence is its value.
QByteArray flag(quint16 type) { return attribute(type, {}); }

// Nests the rate attributes inside the station info. Passing nullopt leaves the signal attribute
// out; a signal of -58 travels as the byte 198, which the parser has to read back as signed.
QByteArray stationReply(const QByteArray& rateAttributes, std::optional<qint8> signal = -58)
{
    QByteArray sta;
    if (signal)
        sta += u8(NL80211_STA_INFO_SIGNAL, quint8(*signal));
    sta += attribute(NL80211_STA_INFO_TX_BITRATE, rateAttributes);
    // The station info comes last, so cutting bytes off the end damages it and leaves the MAC
    // whole.
    return u32(NL80211_ATTR_IFINDEX, 3) + attribute(NL80211_ATTR_MAC, QByteArray::fromHex("a0b1c2d3e4f5"))
        + attribute(NL80211_ATTR_STA_INFO, sta);
}

TEST(Nl80211Parsers, StationGivesBSSIDSignalRateAndGeneration)
{
    struct Case {
        const char* name;
        QByteArray rate;
        double mbps;
        int generation;
    };
    // Rates count in units of 100 kbit/s, so 12010 is 1201.0 Mbit/s. The generation follows from
    // which MCS attribute is present, and a rate without one gives 0.
    const Case cases[] = {
        {"HE", u32(NL80211_RATE_INFO_BITRATE32, 12010) + u8(NL80211_RATE_INFO_HE_MCS, 11), 1201.0, 6},
        {"EHT", u32(NL80211_RATE_INFO_BITRATE32, 28820) + u8(NL80211_RATE_INFO_EHT_MCS, 13), 2882.0, 7},
        {"VHT", u16(NL80211_RATE_INFO_BITRATE, 8667) + u8(NL80211_RATE_INFO_VHT_MCS, 9), 866.7, 5},
        {"HT", u16(NL80211_RATE_INFO_BITRATE, 1300) + u8(NL80211_RATE_INFO_MCS, 15), 130.0, 4},
        {"legacy", u16(NL80211_RATE_INFO_BITRATE, 540), 54.0, 0},
    };
    for (const Case& c : cases) {
        const auto station = nl80211::parseStation(stationReply(c.rate));
        ASSERT_TRUE(station) << c.name;
        EXPECT_EQ(station->bssid, QStringLiteral("A0:B1:C2:D3:E4:F5")) << c.name;
        EXPECT_EQ(station->signalDbm, -58) << c.name;
        // The comparison is exact, so the conversion must round to the same double as the literal,
        // as 8667 / 10.0 does for 866.7.
        EXPECT_EQ(station->txBitrateMbps, c.mbps) << c.name;
        EXPECT_EQ(station->generation, c.generation) << c.name;
    }
}

TEST(Nl80211Parsers, ShortOrCutAttributesAreIgnoredNotOverread)
{
    // A 32-bit rate attribute carrying two bytes, and no signal at all.
    const auto shortRate = nl80211::parseStation(stationReply(attribute(NL80211_RATE_INFO_BITRATE32, "\x10\x27"), std::nullopt));
    ASSERT_TRUE(shortRate);
    // The payload is followed by two zero bytes of padding, so a four-byte read would yield a
    // believable 10000. The parser has to go by the attribute's stated length.
    EXPECT_EQ(shortRate->txBitrateMbps, std::nullopt);
    EXPECT_EQ(shortRate->signalDbm, std::nullopt);

    // A reply cut in the middle of its last attribute keeps what came before.
    const QByteArray whole = stationReply(u32(NL80211_RATE_INFO_BITRATE32, 12010));
    // The whole reply is 44 bytes and 38 remain: the station info starts at byte 20 and states 24
    // bytes, but 18 are left.
    const auto cut = nl80211::parseStation(whole.left(whole.size() - 6));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->bssid, QStringLiteral("A0:B1:C2:D3:E4:F5"));

    // A MAC attribute shorter than six bytes gives no BSSID.
    const auto shortMac = nl80211::parseStation(attribute(NL80211_ATTR_MAC, "\x01\x02"));
    ASSERT_TRUE(shortMac);
    EXPECT_EQ(shortMac->bssid, std::nullopt);
}

TEST(Nl80211Parsers, InterfaceAndSurvey)
{
    const auto info = nl80211::parseInterface(u32(NL80211_ATTR_IFINDEX, 3) + attribute(NL80211_ATTR_SSID, "Office 5G")
                                              + u32(NL80211_ATTR_WIPHY_FREQ, 5500));
    ASSERT_TRUE(info);
    // The name stays raw bytes here; turning it into text is left to decodeSSID.
    EXPECT_EQ(info->ssid, QByteArray("Office 5G"));
    EXPECT_EQ(info->frequencyMHz, 5500);

    // An interface without an SSID attribute still parses, with the name unset.
    const auto idle = nl80211::parseInterface(u32(NL80211_ATTR_IFINDEX, 3));
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->ssid, std::nullopt);

    const QByteArray inUse = attribute(NL80211_ATTR_SURVEY_INFO, u32(NL80211_SURVEY_INFO_FREQUENCY, 5500)
                                                                    + u8(NL80211_SURVEY_INFO_NOISE, quint8(qint8(-92)))
                                                                    + flag(NL80211_SURVEY_INFO_IN_USE));
    // This entry has a noise value but lacks the in-use flag, so its reading must not be reported.
    const QByteArray otherChannel = attribute(NL80211_ATTR_SURVEY_INFO, u32(NL80211_SURVEY_INFO_FREQUENCY, 5180)
                                                                           + u8(NL80211_SURVEY_INFO_NOISE, quint8(qint8(-95))));
    EXPECT_EQ(nl80211::parseSurveyNoise(inUse), -92);
    EXPECT_EQ(nl80211::parseSurveyNoise(otherChannel), std::nullopt);
}

TEST(Nl80211Parsers, ReplyAttributesFollowBothHeaders)
{
    const QByteArray attributes = u32(NL80211_ATTR_IFINDEX, 3) + attribute(NL80211_ATTR_SSID, "Lab");
    // The netlink header (16 bytes), then the generic-netlink one (command, version, reserved).
    QByteArray message(20, '\0');
    // The length field covers both headers and the attributes: 20 + 16 = 36.
    qToLittleEndian<quint32>(quint32(20 + attributes.size()), message.data());
    message[16] = char(NL80211_CMD_NEW_INTERFACE);
    message += attributes;
    EXPECT_EQ(nl80211::replyAttributes(message), attributes);
    // Both headers with nothing after them are a valid, empty reply, unlike the shorter messages
    // below, which give nullopt.
    EXPECT_EQ(nl80211::replyAttributes(message.left(20)), QByteArray());

    // A message too short for both headers carries no reply, and nothing past it is read.
    EXPECT_EQ(nl80211::replyAttributes(QByteArrayView()), std::nullopt);
    for (const qsizetype size : {16, 19}) {
        // Copying just these bytes into their own allocation lets a memory checker notice a read
        // past the end; a view into the full message would hide it.
        const std::vector<char> cut(message.cbegin(), message.cbegin() + size);
        EXPECT_EQ(nl80211::replyAttributes(QByteArrayView(cut.data(), size)), std::nullopt) << size;
    }
}

} // namespace
