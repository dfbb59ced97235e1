/*
 * Checks the JSON form, the enumerations and the notification texts of the device and security
 * alert records. The golden builders hold in code the same records as the JSON files, so the tests
 * compare writing and reading against a fixed file and not merely against each other. The
 * rejection tests start from those valid files and spoil one member at a time, so a DecodeError
 * can be traced to that member.
 */
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertEvent.h"
#include "QuorvelKit/Foundation/Json.h"
#include "tests/Foundation/EnumTable.h"
#include "tests/Foundation/ScopedLanguage.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Takes a bare file name below the Foundation data folder. The callers get a fresh object on each
// call and may edit it freely.
QJsonObject golden(const char* name)
{
    return json::parse(test::readFile(test::dataPath(QStringLiteral("Foundation/") + QLatin1String(name)))).toObject();
}

// The records that the golden files hold.
EcosystemDeviceItem goldenEarphones()
{
    // The values are given by position and many neighbours are strings, so two swapped members
    // would still compile and show only as a mismatch with the golden file. The markup in the name
    // must pass through JSON unchanged. Half a second has an exact binary form, so the dates can
    // be compared for strict equality.
    return {"bt-AA:BB:CC:DD:EE:FF", "Pods <b>Pro</b>", "Earphones", EcosystemDeviceCategory::audio, "airpods", 64, true,
            "Bluetooth", "Case charging",
            QList<EcosystemSubBattery>{{"left", "Left", 70, "earbud.left"}, {"case", "Case", 35, "case"}},
            Date(731000000.5)};
}

// The quotes and the accented letter in the detail make the comparison cover JSON escaping and
// UTF-8 as well.
EcosystemSecurityAlertEvent goldenAlert()
{
    return {"6F1C0A52-3B1D-4E0B-9E57-2D8A1B9C0F11", "mac-studio-7", "Studio", EcosystemSecurityAlertKind::vpnDisconnected,
            "VPN tunnel dropped", "wg0 went down while on \"Café Wi-Fi\"", Date(731000123.25)};
}

// Applies each edit to a new copy of base and expects fromJson to throw. Edits do not add up, so
// the same key may be listed several times with different bad values. An Undefined value stands
// for a missing key, while Null is inserted as a real JSON null. Base must decode without error by
// itself, or the check would pass for the wrong reason.
template <typename T>
void expectRejected(const QJsonObject& base, std::initializer_list<std::pair<const char*, QJsonValue>> edits)
{
    for (const auto& [key, replacement] : edits) {
        QJsonObject o = base;
        if (replacement.isUndefined())
            o.remove(QLatin1String(key));
        else
            o.insert(QLatin1String(key), replacement);
        EXPECT_THROW(T::fromJson(o), DecodeError) << key;
    }
}

} // namespace

TEST(EcosystemRecords, EnumerationTables)
{
    // For accessories and computerAndMobile the stored value differs from the case name: they are
    // kept as "Peripherals" and "Devices". Renaming a case is therefore harmless to saved data,
    // but changing a stored value is not.
    test::expectEnumTable<EcosystemDeviceCategory, const char*>({
        {EcosystemDeviceCategory::all, "All Devices", "All Devices"},
        {EcosystemDeviceCategory::audio, "Audio", "Audio"},
        {EcosystemDeviceCategory::accessories, "Peripherals", "Peripherals"},
        {EcosystemDeviceCategory::computerAndMobile, "Devices", "Devices"},
    });
    test::expectEnumTable<EcosystemSecurityAlertKind, const char*>({
        {EcosystemSecurityAlertKind::cameraAccess, "cameraAccess", "Camera Guard Alert"},
        {EcosystemSecurityAlertKind::microphoneAccess, "microphoneAccess", "Microphone Guard Alert"},
        {EcosystemSecurityAlertKind::vpnDisconnected, "vpnDisconnected", "VPN Tunnel Dropped"},
        {EcosystemSecurityAlertKind::highSwapUsage, "highSwapUsage", "Critical Swap Pressure"},
    });
    EXPECT_TRUE(isSecurityThreat(EcosystemSecurityAlertKind::cameraAccess));
    EXPECT_TRUE(isSecurityThreat(EcosystemSecurityAlertKind::microphoneAccess));
    EXPECT_FALSE(isSecurityThreat(EcosystemSecurityAlertKind::vpnDisconnected));
    EXPECT_FALSE(isSecurityThreat(EcosystemSecurityAlertKind::highSwapUsage));

    // Case names are not stored values, in any letter case.
    for (const char* raw : {"accessories", "Accessories", "computerAndMobile", "COMPUTERANDMOBILE", "all", "devices"})
        EXPECT_EQ(fromRaw<EcosystemDeviceCategory>(QString::fromLatin1(raw)), std::nullopt) << raw;
}

TEST(EcosystemRecords, TitlesFollowTheLanguage)
{
    const test::ScopedMarkedLanguage language;
    EXPECT_EQ(localizedTitle(EcosystemDeviceCategory::accessories), test::MarkingTranslator::marked("Peripherals"));
    EXPECT_EQ(categoryTitle(EcosystemSecurityAlertKind::highSwapUsage),
              test::MarkingTranslator::marked("Critical Swap Pressure"));
    // The stored value does not follow the language.
    EXPECT_EQ(json::encode(EcosystemDeviceCategory::accessories), QJsonValue("Peripherals"));
}

TEST(EcosystemRecords, DeviceItemMatchesTheGoldenFile)
{
    const QJsonObject file = golden("ecosystem-device-item.json");
    EXPECT_EQ(goldenEarphones().toJson(), file);
    EXPECT_EQ(EcosystemDeviceItem::fromJson(file), goldenEarphones());

    // Without sub-batteries and update date neither key is written, and both read back absent.
    EcosystemDeviceItem bare = goldenEarphones();
    // Both members are optionals, so reset makes them absent, which is different from an empty
    // list or a zero date.
    bare.subBatteries.reset();
    bare.lastUpdated.reset();
    const QJsonObject o = bare.toJson();
    EXPECT_FALSE(o.contains("subBatteries"));
    EXPECT_FALSE(o.contains("lastUpdated"));
    EXPECT_EQ(EcosystemDeviceItem::fromJson(o), bare);
}

TEST(EcosystemRecords, DeviceItemRejectsMissingOrMistypedMembers)
{
    // Prepares a list whose first sub-battery lacks its icon name, to show that a fault one level
    // down rejects the whole device. The array hands out copies, so the edited object has to be
    // written back into subs. Only subs is used below; badSub itself stays as read.
    QJsonObject badSub = golden("ecosystem-device-item.json");
    QJsonArray subs = badSub.value("subBatteries").toArray();
    QJsonObject first = subs.at(0).toObject();
    first.remove("iconName");
    subs[0] = first;

    // Near misses matter here: "accessories" is a case name and not a stored value, "Audio " has a
    // trailing space, 50.5 is not a whole number, and "true" and "50" are strings that must not be
    // converted. subBatteries and lastUpdated may be absent, as the test above shows, but if
    // present they must have the right type.
    expectRejected<EcosystemDeviceItem>(golden("ecosystem-device-item.json"),
                                        {{"details", QJsonValue::Undefined},
                                         {"id", QJsonValue::Null},
                                         {"category", "accessories"},
                                         {"category", "Audio "},
                                         {"batteryPercentage", 50.5},
                                         {"batteryPercentage", "50"},
                                         {"isCharging", "true"},
                                         {"subBatteries", subs},
                                         {"subBatteries", QJsonObject()},
                                         {"lastUpdated", "2024-03-01T10:00:00Z"}});
}

TEST(EcosystemRecords, AlertEventMatchesTheGoldenFile)
{
    const QJsonObject file = golden("ecosystem-security-alert-event.json");
    EXPECT_EQ(goldenAlert().toJson(), file);
    const auto event = EcosystemSecurityAlertEvent::fromJson(file);
    EXPECT_EQ(event, goldenAlert());
    EXPECT_FALSE(isSecurityThreat(event.kind));

    // Only the kind changes while the texts still speak of the VPN, so the threat answer has to
    // come from the kind alone.
    QJsonObject camera = file;
    camera.insert("kind", "cameraAccess");
    EXPECT_TRUE(isSecurityThreat(EcosystemSecurityAlertEvent::fromJson(camera).kind));

    // "VPNDisconnected" differs from the stored value only in letter case, and the number 7 is not
    // turned into a name. An unknown kind is an error rather than a fallback to some default.
    expectRejected<EcosystemSecurityAlertEvent>(file, {{"kind", "wifiDropped"},
                                                       {"kind", "VPNDisconnected"},
                                                       {"timestamp", QJsonValue::Undefined},
                                                       {"detail", QJsonValue::Null},
                                                       {"sourceDeviceName", 7}});
}

TEST(EcosystemRecords, NotificationTextsKeepOutsideTextVerbatim)
{
    // An empty device name still leaves the colon and space, so the title becomes ": VPN tunnel
    // dropped".
    EcosystemSecurityAlertEvent event = goldenAlert();
    event.sourceDeviceName.clear();
    EXPECT_EQ(event.notificationTitle(), QStringLiteral(": VPN tunnel dropped"));

    // Markup from another device is neither interpreted nor stripped here: the
    // texts stay plain and their display shows them as such.
    event.sourceDeviceName = QStringLiteral("<img src=x>");
    // The body must equal the detail character for character: the tag stays, and "&amp;" is not
    // turned into "&".
    event.detail = QStringLiteral("<a href=\"file:///\">open</a> &amp;");
    EXPECT_EQ(event.notificationTitle(), QStringLiteral("<img src=x>: VPN tunnel dropped"));
    EXPECT_EQ(event.notificationBody(), event.detail);
}
