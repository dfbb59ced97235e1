/*
 * Tests how a pairing token is found, made and kept, how a machine's own MAC and IPv4 address are
 * picked, and how Wake-on-LAN packets are built. The token tests give the store two in-memory
 * storages, a settings file and a predictable random source, then judge a load by its result and
 * by what each place holds afterwards. The ranking tests work on hand-written address entries with
 * roles from a fake, and the sysfs reader gets a made-up folder tree, so the links of the machine
 * running the tests play no part.
 */
#include "QuorvelKit/Platform/CloudKeyStorage.h"
#include "QuorvelKit/Platform/Linux/Network/SysfsLANInterfaceFacts.h"
#include "QuorvelKit/Platform/RandomSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/LANAuthTokenStore.h"
#include "QuorvelKit/Sync/LANNetworkUtilities.h"
#include "QuorvelKit/Sync/WakeOnLANPacketBuilder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <sys/socket.h>

using namespace quorvel;

namespace {

// ---- pairing token ----------------------------------------------------------

class FakeTokenStorage : public CloudKeyStorage {
public:
    // Counted so that a test can prove that a storage was not even consulted.
    ReadResult read() override
    {
        ++reads;
        return {status, stored, {}};
    }
    bool write(const QByteArray& key) override
    {
        // Counts the attempt before looking at writable, so a refused write shows up too.
        ++writes;
        if (!writable)
            return false;
        stored = key;
        // Turning the status to found is what lets a later load see the token that an earlier one
        // wrote.
        status = Status::found;
        return true;
    }
    void erase() override
    {
        stored.clear();
        status = Status::notFound;
    }
    QString changeToken() const override { return {}; }

    // The defaults describe a storage that can be reached, holds nothing and accepts writes.
    Status status = Status::notFound;
    QByteArray stored;
    bool writable = true;
    int reads = 0;
    int writes = 0;
};

// Fills byte i with 0xa0 + i, so a request for 16 bytes gives a0, a1 and so on up to af, and a
// generated token is known in advance.
class FixedRandom : public RandomSource {
public:
    bool fill(char* data, qsizetype size) override
    {
        for (qsizetype i = 0; i < size; ++i)
            data[i] = static_cast<char>(0xa0 + i);
        return true;
    }
};

const QString legacyKey = QString::fromLatin1(LANAuthTokenStore::legacySettingsKey);
// The hex form of the 16 bytes from FixedRandom, two digits each, which makes 32.
const QString generatedToken = QStringLiteral("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");

} // namespace

// Each row fills the keyring, the file and the old settings entry, loads once and compares the
// result and what is left behind. Together the rows set the order: a usable token in the keyring
// first, then the old settings entry, then a new token. The file takes the keyring's part when
// there is no keyring backend.
TEST(LANAuthTokenStoreTests, ProvisioningTable)
{
    using S = CloudKeyStorage::Status;
    using R = LANAuthTokenStore::Status;
    // The lengths lie around the accepted minimum: a stored token of 32 characters is used and one
    // of 31 is replaced, while an old entry is moved at 40 and dropped at 20. The different
    // letters show which place a returned token came from.
    const QString legacy40 = QString(40, QLatin1Char('k'));
    const QString legacy20 = QString(20, QLatin1Char('k'));
    const QString stored32 = QString(32, QLatin1Char('s'));
    const QString filed32 = QString(32, QLatin1Char('f'));
    struct Place {
        S status = S::notFound;
        QString stored;
        bool writable = true;
    };
    struct Case {
        const char* name;
        Place keyring;
        Place file;
        std::optional<QString> legacy;
        R expected;
        QString token;
        QString keyringAfter;
        QString fileAfter;
        bool legacyKept;
    };
    // The rows turn on the difference between three states. notFound means that the place was read
    // and is empty, so a new token may be made. unavailable means that a token may exist but
    // cannot be seen, so a new one could displace it and nothing is written. noBackend means that
    // there is no keyring at all, and the file is used. When no place accepts a write, an old
    // entry still works because the settings keep it, but a new token would be lost by the next
    // launch and is therefore not handed out.
    const std::vector<Case> cases{
        {"keyring token used, leftover legacy entry removed", {S::found, stored32, true}, {}, legacy40, R::ready, stored32,
         stored32, {}, false},
        {"locked keyring: nothing made, nothing moved, the file not consulted", {S::unavailable, {}, true}, {S::notFound, {}, true},
         legacy40, R::unavailable, {}, {}, {}, true},
        {"not found anywhere: a new 32-digit token in the keyring", {}, {}, std::nullopt, R::ready, generatedToken,
         generatedToken, {}, false},
        {"legacy 40 characters moved into the keyring", {}, {}, legacy40, R::ready, legacy40, legacy40, {}, false},
        {"legacy 20 characters replaced", {}, {}, legacy20, R::ready, generatedToken, generatedToken, {}, false},
        {"keyring token too short is replaced", {S::found, QString(31, QLatin1Char('s')), true}, {}, std::nullopt, R::ready,
         generatedToken, generatedToken, {}, false},
        {"no keyring: the file's token", {S::noBackend, {}, true}, {S::found, filed32, true}, std::nullopt, R::ready, filed32, {},
         filed32, false},
        {"no keyring: a new token goes to the file", {S::noBackend, {}, true}, {}, std::nullopt, R::ready, generatedToken, {},
         generatedToken, false},
        {"an unreadable file makes nothing new", {S::noBackend, {}, true}, {S::unavailable, {}, true}, std::nullopt, R::unavailable, {}, {},
         {}, false},
        {"legacy kept in use and in place when nothing takes it", {S::notFound, {}, false}, {S::notFound, {}, false},
         legacy40, R::ready, legacy40, {}, {}, true},
        {"a new token that cannot be kept is not used", {S::notFound, {}, false}, {S::notFound, {}, false},
         std::nullopt, R::unavailable, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        // A new folder for each row keeps an old settings entry from one row out of the next.
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("settings.ini")));
        if (c.legacy)
            settings.setValue(legacyKey, *c.legacy);
        FakeTokenStorage keyring;
        keyring.status = c.keyring.status;
        keyring.stored = c.keyring.stored.toUtf8();
        // A keyring without a backend cannot take a write, so its status overrides the writable
        // flag, which those rows leave at true.
        keyring.writable = c.keyring.writable && c.keyring.status != S::noBackend;
        FakeTokenStorage file;
        file.status = c.file.status;
        file.stored = c.file.stored.toUtf8();
        file.writable = c.file.writable;
        FixedRandom random;
        LANAuthTokenStore store(keyring, file, settings, random);

        const LANAuthTokenStore::Result result = store.load();
        EXPECT_EQ(result.status, c.expected) << c.name;
        EXPECT_EQ(result.token, c.token) << c.name;
        // An empty expectation means "not checked", not "must be empty", so a row without a value
        // here says nothing about what the storage holds.
        if (!c.keyringAfter.isEmpty()) {
            EXPECT_EQ(QString::fromUtf8(keyring.stored), c.keyringAfter) << c.name;
        }
        if (!c.fileAfter.isEmpty()) {
            EXPECT_EQ(QString::fromUtf8(file.stored), c.fileAfter) << c.name;
        }
        // With a locked keyring the attempts themselves are counted, since a refused write would
        // leave no trace in the stored bytes.
        if (c.keyring.status == S::unavailable) {
            EXPECT_EQ(keyring.writes + file.writes, 0) << c.name;
            EXPECT_EQ(file.reads, 0) << c.name;
        }
        // Also false for the rows that start without an old entry; there it shows that loading
        // does not create one.
        EXPECT_EQ(settings.hasStoredValue(legacyKey), c.legacyKept) << c.name;
    }
}

TEST(LANAuthTokenStoreTests, SecondLaunchGetsTheSameToken)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.ini")));
    FakeTokenStorage keyring;
    FakeTokenStorage file;
    FixedRandom random;
    const QString first = LANAuthTokenStore(keyring, file, settings, random).load().token;
    ASSERT_EQ(first.size(), 32);
    EXPECT_EQ(LANAuthTokenStore(keyring, file, settings, random).load().token, first);
    // The equal tokens alone prove little, as FixedRandom would produce the same one again. The
    // single write shows that the second store read the first one's token instead of making its
    // own.
    EXPECT_EQ(keyring.writes, 1);
}

// ---- addresses ----------------------------------------------------------------

namespace {

class FakeInterfaceFacts : public LANInterfaceFacts {
public:
    std::optional<QString> defaultRouteInterface() const override { return route; }
    LANInterfaceRole role(const QString& name) const override
    {
        // An interface that a test does not list counts as excluded, the same answer the sysfs
        // reader gives for a name it has no folder for.
        return roles.value(name, LANInterfaceRole::excluded);
    }
    std::optional<QString> route;
    QHash<QString, LANInterfaceRole> roles;
};

// The system lists an interface's hardware address and its IPv4 address as separate entries that
// share the name. This one carries the MAC, written as plain hex digits without separators, and
// the next helper makes the IPv4 one.
InterfaceAddress linkEntry(const QString& name, const QByteArray& mac, bool up = true)
{
    InterfaceAddress a;
    a.name = name;
    a.family = AF_PACKET;
    a.hardwareAddress = QByteArray::fromHex(mac);
    a.isUp = up;
    a.isLoopback = name == QLatin1String("lo");
    return a;
}

InterfaceAddress ipv4Entry(const QString& name, const QString& host, bool up = true)
{
    InterfaceAddress a;
    a.name = name;
    a.family = AF_INET;
    a.numericHost = host;
    a.isUp = up;
    a.isLoopback = name == QLatin1String("lo");
    return a;
}

} // namespace

// Runs both lookups on the same entries, because they can end differently: an interface may give a
// MAC and still have no usable IPv4 address.
TEST(LANNetworkUtilitiesTests, RankingTable)
{
    using R = LANInterfaceRole;
    struct Case {
        const char* name;
        std::optional<QString> route;
        QHash<QString, R> roles;
        QList<InterfaceAddress> entries;
        std::optional<QString> mac;
        std::optional<QString> ipv4;
    };
    // The ranking these rows describe: excluded interfaces drop out, the default route's interface
    // comes first, then Ethernet, then Wi-Fi, and equal ranks stay in the order given. Unwanted or
    // lower-ranked entries are often listed first, so taking the first entry would fail. tun0 has
    // no role, so its default route lifts nothing. In the row on skipped MACs both Ethernet links
    // outrank Wi-Fi, but their addresses name no single device, so the Wi-Fi address is returned.
    const std::vector<Case> cases{
        {"default-route Wi-Fi beside container links",
         QStringLiteral("wlp2s0"),
         {{"wlp2s0", R::wifi}, {"docker0", R::excluded}, {"veth1", R::excluded}},
         {linkEntry("docker0", "0242ac110001"), ipv4Entry("docker0", "172.17.0.1"), linkEntry("veth1", "0a0b0c0d0e0f"),
          ipv4Entry("veth1", "10.0.0.1"), linkEntry("wlp2s0", "a4b1c2d3e4f5"), ipv4Entry("wlp2s0", "192.168.1.20")},
         QStringLiteral("a4:b1:c2:d3:e4:f5"),
         QStringLiteral("192.168.1.20")},
        {"Ethernet before Wi-Fi without a default route",
         std::nullopt,
         {{"wlp2s0", R::wifi}, {"enp3s0", R::ethernet}},
         {linkEntry("wlp2s0", "a4b1c2d3e4f5"), ipv4Entry("wlp2s0", "192.168.1.20"), linkEntry("enp3s0", "001122334455"),
          ipv4Entry("enp3s0", "192.168.1.30")},
         QStringLiteral("00:11:22:33:44:55"),
         QStringLiteral("192.168.1.30")},
        {"the default route's Wi-Fi before Ethernet",
         QStringLiteral("wlp2s0"),
         {{"wlp2s0", R::wifi}, {"enp3s0", R::ethernet}},
         {linkEntry("enp3s0", "001122334455"), ipv4Entry("enp3s0", "192.168.1.30"), linkEntry("wlp2s0", "a4b1c2d3e4f5"),
          ipv4Entry("wlp2s0", "192.168.1.20")},
         QStringLiteral("a4:b1:c2:d3:e4:f5"),
         QStringLiteral("192.168.1.20")},
        {"a default route through a tunnel ranks nothing",
         QStringLiteral("tun0"),
         {{"wlp2s0", R::wifi}},
         {ipv4Entry("tun0", "10.8.0.2"), linkEntry("wlp2s0", "a4b1c2d3e4f5"), ipv4Entry("wlp2s0", "192.168.1.20")},
         QStringLiteral("a4:b1:c2:d3:e4:f5"),
         QStringLiteral("192.168.1.20")},
        {"link-local only: a MAC but no IPv4",
         std::nullopt,
         {{"enp3s0", R::ethernet}},
         {linkEntry("enp3s0", "001122334455"), ipv4Entry("enp3s0", "169.254.10.2")},
         QStringLiteral("00:11:22:33:44:55"),
         std::nullopt},
        {"a down interface: its MAC, no IPv4",
         std::nullopt,
         {{"enp3s0", R::ethernet}},
         {linkEntry("enp3s0", "001122334455", false), ipv4Entry("enp3s0", "192.168.1.30", false)},
         QStringLiteral("00:11:22:33:44:55"),
         std::nullopt},
        {"equal ranks keep the system's order",
         std::nullopt,
         {{"enp8s0", R::ethernet}, {"enp6s0", R::ethernet}},
         {linkEntry("enp8s0", "000000000008"), ipv4Entry("enp8s0", "10.0.0.8"), linkEntry("enp6s0", "000000000006"),
          ipv4Entry("enp6s0", "10.0.0.6")},
         QStringLiteral("00:00:00:00:00:08"),
         QStringLiteral("10.0.0.8")},
        {"all-zero and broadcast MACs skipped",
         std::nullopt,
         {{"enp3s0", R::ethernet}, {"wlp2s0", R::wifi}, {"enp4s0", R::ethernet}},
         {linkEntry("enp3s0", "000000000000"), linkEntry("enp4s0", "ffffffffffff"), linkEntry("wlp2s0", "a4b1c2d3e4f5")},
         QStringLiteral("a4:b1:c2:d3:e4:f5"),
         std::nullopt},
        {"none: loopback only",
         std::nullopt,
         {},
         {linkEntry("lo", "000000000000"), ipv4Entry("lo", "127.0.0.1")},
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        FakeInterfaceFacts facts;
        facts.route = c.route;
        facts.roles = c.roles;
        EXPECT_EQ(LANNetworkUtilities::primaryHardwareMACAddress(c.entries, facts), c.mac) << c.name;
        EXPECT_EQ(LANNetworkUtilities::primaryLocalIPv4(c.entries, facts), c.ipv4) << c.name;
    }
}

TEST(LANNetworkUtilitiesTests, SysfsRolesAndDefaultRoute)
{
    QTemporaryDir root;
    // Builds one interface folder as the reader expects it: a type file, a uevent file that is
    // empty without a device type, and the extras. The extras are made as empty folders, so only
    // their presence can count.
    auto link = [&](const QString& name, const QByteArray& type, const QStringList& extras, const QByteArray& devtype = {}) {
        const QString dir = root.filePath(QStringLiteral("sys/class/net/") + name);
        QDir().mkpath(dir);
        test::writeFile(dir + QStringLiteral("/type"), type + '\n');
        test::writeFile(dir + QStringLiteral("/uevent"), devtype.isEmpty() ? QByteArray() : "DEVTYPE=" + devtype + '\n');
        for (const QString& extra : extras)
            QDir().mkpath(dir + QLatin1Char('/') + extra);
    };
    // Type 1 is shared by the Ethernet, Wi-Fi, bridge and veth rows, so the type alone cannot
    // decide. enp3s0 differs from veth1 by its device folder, wlp2s0 has phy80211 as well, and
    // usbeth is excluded despite its device folder because it reports itself as a bridge.
    link(QStringLiteral("enp3s0"), "1", {QStringLiteral("device")});
    link(QStringLiteral("wlp2s0"), "1", {QStringLiteral("device"), QStringLiteral("phy80211")}, "wlan");
    link(QStringLiteral("docker0"), "1", {}, "bridge");
    link(QStringLiteral("veth1"), "1", {});
    link(QStringLiteral("lo"), "772", {});
    link(QStringLiteral("tun0"), "65534", {QStringLiteral("tun_flags")});
    link(QStringLiteral("usbeth"), "1", {QStringLiteral("device")}, "bridge");
    // The proc folder is never created, which is what the last expectation of this test relies on.
    const SysfsLANInterfaceFacts facts(root.filePath(QStringLiteral("sys")), root.filePath(QStringLiteral("proc")));
    // The last two names have no folder in the tree: one is simply absent and the other holds a
    // path separator. Both must come back as excluded rather than fail.
    const QList<QPair<QString, LANInterfaceRole>> expected{
        {QStringLiteral("enp3s0"), LANInterfaceRole::ethernet}, {QStringLiteral("wlp2s0"), LANInterfaceRole::wifi},
        {QStringLiteral("docker0"), LANInterfaceRole::excluded}, {QStringLiteral("veth1"), LANInterfaceRole::excluded},
        {QStringLiteral("lo"), LANInterfaceRole::excluded},      {QStringLiteral("tun0"), LANInterfaceRole::excluded},
        {QStringLiteral("usbeth"), LANInterfaceRole::excluded},  {QStringLiteral("missing0"), LANInterfaceRole::excluded},
        {QStringLiteral("../x"), LANInterfaceRole::excluded},
    };
    for (const auto& [name, role] : expected)
        EXPECT_EQ(facts.role(name), role) << name.toStdString();

    const QByteArray routes =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "tun0\t00000000\t00000000\t0000\t0\t0\t50\t00000000\t0\t0\t0\n"           // not up
        "enp3s0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "wlp2s0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "wlp2s0\t0001A8C0\t00000000\t0001\t0\t0\t10\t00FFFFFF\t0\t0\t0\n";        // not a default route
    EXPECT_EQ(SysfsLANInterfaceFacts::defaultRouteInterface(routes), QStringLiteral("enp3s0"));
    // A table with nothing but its header has no default route, which is an ordinary answer and
    // not an error.
    EXPECT_EQ(SysfsLANInterfaceFacts::defaultRouteInterface(QByteArray("Iface\tDestination\n")), std::nullopt);
    EXPECT_EQ(facts.defaultRouteInterface(), std::nullopt) << "no route file";
}

TEST(WakeOnLANPacketBuilderTests, MACAddressTable)
{
    const QByteArray bytes = QByteArray::fromHex("aabbccddeeff");
    struct Case {
        const char* text;
        bool parses;
    };
    // Colons, dashes or no separators are accepted, in any grouping and with blanks around them,
    // as long as twelve hex digits remain. All zeros and all ones are well formed but name no
    // single device. "+a" is there because a general number parser would take the sign and read
    // the pair as 10.
    const Case cases[] = {
        {"aa:bb:cc:dd:ee:ff", true},  {"AA-BB-CC-DD-EE-FF", true}, {"aabbccddeeff", true},
        {"  aa:bb:cc:dd:ee:ff \n", true}, {"aabb-ccdd-eeff", true},  {"aa:bb:cc:dd:ee", false},
        {"aa:bb:cc:dd:ee:fg", false}, {"aa.bb.cc.dd.ee.ff", false}, {"", false},
        {"00:00:00:00:00:00", false}, {"ff:ff:ff:ff:ff:ff", false}, {"+a:bb:cc:dd:ee:ff", false},
    };
    for (const Case& c : cases) {
        const auto parsed = WakeOnLANPacketBuilder::parseMACAddress(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.parses) << c.text;
        if (c.parses) {
            EXPECT_EQ(*parsed, bytes) << c.text;
        }
        // The packet builder must accept and refuse exactly the same texts as the parser.
        EXPECT_EQ(WakeOnLANPacketBuilder::buildMagicPacket(QString::fromUtf8(c.text)).has_value(), c.parses) << c.text;
    }
    const QByteArray packet = *WakeOnLANPacketBuilder::buildMagicPacket(QStringLiteral("aa:bb:cc:dd:ee:ff"));
    // 6 bytes of 0xff and then the address 16 times: 6 + 16 * 6 = 102.
    ASSERT_EQ(packet.size(), 102);
    EXPECT_EQ(packet.left(6), QByteArray(6, '\xff'));
    // Counting from 1 skips the leading bytes: block 1 starts at offset 6, and block 16 starts at
    // 96 and ends the packet at 102.
    for (int block = 1; block <= 16; ++block)
        EXPECT_EQ(packet.mid(block * 6, 6), bytes) << block;
}
