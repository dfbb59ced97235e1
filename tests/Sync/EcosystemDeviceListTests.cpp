// The merged device list and the displays of a summary: pure tables, in a
// fixed zone (labels in the default language).
#include "QuorvelKit/Sync/EcosystemDeviceList.h"
#include "QuorvelKit/Sync/LocalDisplayInfos.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace quorvel;
namespace list = quorvel::EcosystemDeviceList;

namespace {

// Reference time from which the ages in the device texts are counted: a reading 120 s earlier
// shows as "2m ago", one 30 s earlier as "just now" and one 7200 s earlier as "2h ago".
const Date listNow(700000000.0);

// An empty optional stands for a part that reported no level, which differs from a level of 0. The
// single level is for earphones that give one value instead of left and right.
AirPodsBattery earphones(const QString& id, const QString& name, std::optional<int> left, std::optional<int> right,
                         std::optional<int> caseLevel, std::optional<int> single = std::nullopt)
{
    AirPodsBattery b;
    b.id = id;
    b.name = name;
    b.leftPercentage = left;
    b.rightPercentage = right;
    b.casePercentage = caseLevel;
    b.singlePercentage = single;
    b.lastSeen = listNow.addingSeconds(-120);
    return b;
}

// The level defaults to 50 because the tests using this helper look at names, icons, ids and
// order, not at the charge.
BluetoothHIDBattery accessory(const QString& id, const QString& name, int level = 50)
{
    return BluetoothHIDBattery{id, name, level, listNow.addingSeconds(-30)};
}

// Keeps the list's order, so comparing the result checks the sorting and the folding at once.
QStringList itemIDs(const QList<EcosystemDeviceItem>& items)
{
    QStringList out;
    for (const EcosystemDeviceItem& item : items)
        out.append(item.id);
    return out;
}

} // namespace

TEST(EcosystemDeviceList, EarphoneLevelsAndParts)
{
    const QTimeZone utc = QTimeZone::utc();
    const EcosystemDeviceItem some = list::earphoneItem(earphones("e1", "Pods", 80, {}, 40), listNow, utc);
    // The case level does not enter the overall value: with left 80 and case 40 the result is 80,
    // not their average of 60. The right earbud has no reading and so adds no part, which leaves
    // two.
    EXPECT_EQ(some.batteryPercentage, 80);
    ASSERT_TRUE(some.subBatteries);
    ASSERT_EQ(some.subBatteries->size(), 2);
    EXPECT_EQ(some.subBatteries->at(0), (EcosystemSubBattery{"e1_l", "Left Earbud", 80, "airpod.left"}));
    EXPECT_EQ(some.subBatteries->at(1).name, QStringLiteral("Charging Case"));
    // Only the two ends of the text are compared; what stands inside the brackets is left open.
    EXPECT_TRUE(some.details.endsWith(QStringLiteral(" \u00B7 Battery level over Bluetooth"))) << some.details.toStdString();
    EXPECT_TRUE(some.details.startsWith(QStringLiteral("Updated 2m ago (")));

    // Without a left level the right one is used, and without either the single one.
    EXPECT_EQ(list::earphoneItem(earphones("e2", "Pods", {}, 55, {}), listNow, utc).batteryPercentage, 55);
    EXPECT_EQ(list::earphoneItem(earphones("e3", "Pods", {}, {}, {}, 30), listNow, utc).batteryPercentage, 30);
    const EcosystemDeviceItem none = list::earphoneItem(earphones("e4", "Pods", {}, {}, {}), listNow, utc);
    EXPECT_EQ(none.batteryPercentage, 100);
    EXPECT_FALSE(none.subBatteries);
}

TEST(EcosystemDeviceList, AccessoryIconsFollowTheNameWords)
{
    // The last two rows hold the edge cases: a name with none of the known words falls back to the
    // general icon, and a name with two of them takes the keyboard, whatever the letter case.
    const struct {
        const char* name;
        const char* icon;
    } cases[] = {{"Desk Keyboard", "keyboard"}, {"Travel Mouse", "magicmouse"},     {"Studio Trackpad", "trackpad"},
                 {"Presenter", "computermouse"}, {"KEYBOARD with Trackpad", "keyboard"}};
    for (const auto& c : cases) {
        const EcosystemDeviceItem item = list::accessoryItem(accessory("a", c.name), listNow, QTimeZone::utc());
        EXPECT_EQ(item.iconName, QLatin1String(c.icon)) << c.name;
        EXPECT_TRUE(item.details.startsWith(QStringLiteral("BLE HID \u00B7 Updated just now ("))) << item.details.toStdString();
    }
}

TEST(EcosystemDeviceList, ReadingsOfOneAccessoryFold)
{
    const QTimeZone utc = QTimeZone::utc();
    // The same earphones from the earphone read and the audio read: one entry with its parts.
    QList<EcosystemDeviceItem> items = list::bluetoothAccessoryItems(
        {earphones("aa", "AirPods Pro", 70, 71, 40)}, {}, {accessory("bb", "AirPods Pro")}, listNow, utc);
    ASSERT_EQ(items.size(), 1);
    // The ids "aa" and "bb" differ, so it is the equal name that folds them. The surviving parts
    // show that the earphone reading was kept, not the plain audio one.
    EXPECT_TRUE(items.first().subBatteries);

    // An input device under the earphones' id with a longer name takes their place.
    items = list::bluetoothAccessoryItems({earphones("aa", "AirPods", 70, 71, 40)}, {accessory("aa", "AirPods Pro")}, {},
                                          listNow, utc);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().name, QStringLiteral("AirPods Pro"));
    // The replacement is taken whole: the parts of the earphone reading are not carried over to
    // the entry that wins by its name.
    EXPECT_FALSE(items.first().subBatteries);

    // Names that contain one another fold for earphones; the one with parts wins.
    items = list::bluetoothAccessoryItems(
        {earphones("k", "Kitchen AirPods Pro", {}, {}, {}), earphones("p", "AirPods Pro", 60, {}, {})}, {}, {}, listNow, utc);
    ASSERT_EQ(items.size(), 1);
    // "Kitchen AirPods Pro" is longer and comes first but has no levels, so having parts outranks
    // both the length of the name and the position.
    EXPECT_EQ(items.first().id, QStringLiteral("p"));

    // Not for other accessories, and the list comes in id order (upper case first).
    items = list::bluetoothAccessoryItems({}, {accessory("b", "Keyboard"), accessory("a", "Keyboard 2"), accessory("Z", "Mouse")},
                                          {}, listNow, utc);
    // "Keyboard" is contained in "Keyboard 2" and would fold under the earphone rule. The input
    // order b, a, Z shows that the list is sorted, with capitals ahead of small letters as in
    // their character codes.
    EXPECT_EQ(itemIDs(items), (QStringList{"Z", "a", "b"}));
}

TEST(EcosystemDeviceList, ThisComputerAndSyncedDevices)
{
    const QTimeZone utc = QTimeZone::utc();
    // Without a battery (none read, or a reading that says none is installed)
    // this computer has no level: never a made-up 100 %.
    BatterySample removed;
    // A full level on a missing battery is the trap here: isPresent has to decide, or the computer
    // would show 100 %.
    removed.level = 1.0;
    removed.state = PowerState::acPowered;
    removed.isPresent = false;
    for (const std::optional<BatterySample>& none : {std::optional<BatterySample>(), std::optional(removed)}) {
        const EcosystemDeviceItem mains = list::localItem("Desk", "ThinkPad", none, listNow);
        EXPECT_EQ(mains.batteryPercentage, -1);
        EXPECT_FALSE(mains.isCharging);
        EXPECT_TRUE(mains.details.isEmpty()) << "nothing says what powers it";
        EXPECT_EQ(mains.iconName, QStringLiteral("desktopcomputer"));
    }
    BatterySample battery;
    // 0.57 has no exact binary form, and times 100 in double arithmetic it comes out just below
    // 57, so a text made by cutting off the fraction would say 56.
    battery.level = 0.57;
    battery.state = PowerState::charging;
    battery.isPresent = true;
    const EcosystemDeviceItem charging = list::localItem("Desk", "MacBook Air", battery, listNow);
    EXPECT_EQ(charging.iconName, QStringLiteral("laptopcomputer"));
    // The state and the level in the interface language, the percent in that language's form.
    BatterySample draining = battery;
    // With a battery present, an unknown state is worded as running on battery.
    draining.state = PowerState::unknown;
    const struct {
        const char* language;
        const char* charging;
        const char* onBattery;
    } languages[] = {
        {"en", "Charging (57%)", "On Battery (57%)"},
        {"de", "Wird geladen (57 %)", "Batteriebetrieb (57 %)"},
        {"ja", "充電中 (57%)", "バッテリー駆動 (57%)"},
    };
    {
        // The chosen language outlives the call that sets it, so the guard puts English back at
        // the end of the block; the texts compared further down are English.
        const auto english = qScopeGuard([] { LanguageBundle::forChoice(QStringLiteral("en")).makeCurrentForKit(); });
        for (const auto& l : languages) {
            LanguageBundle::forChoice(QString::fromLatin1(l.language)).makeCurrentForKit();
            EXPECT_EQ(list::localItem("Desk", "X", battery, listNow).details, QString::fromUtf8(l.charging)) << l.language;
            EXPECT_EQ(list::localItem("Desk", "X", draining, listNow).details, QString::fromUtf8(l.onBattery)) << l.language;
        }
    }

    RemoteDeviceInfo watch;
    watch.id = "w";
    watch.name = "Wrist";
    watch.deviceType = "applewatch";
    watch.osVersion = "10.1";
    watch.lastUpdated = listNow.addingSeconds(-7200);
    EcosystemDeviceItem item = list::syncedItem(watch, listNow, utc);
    EXPECT_EQ(item.category, EcosystemDeviceCategory::accessories);
    // The record carries no battery level, and -1 marks that just as it does for a computer
    // without a battery.
    EXPECT_EQ(item.batteryPercentage, -1);
    EXPECT_TRUE(item.details.startsWith(QStringLiteral("watchOS 10.1 \u00B7 Updated 2h ago ("))) << item.details.toStdString();
    EXPECT_EQ(item.connectionType, QStringLiteral("iCloud Live Sync"));
    // The same record goes on with three fields changed. With neither a version nor a battery
    // level, the hint replaces the whole text, age included, and the USB link takes precedence
    // over the sync label.
    watch.osVersion = "Unknown";
    watch.deviceType = "mac";
    watch.isTetheredUSB = true;
    item = list::syncedItem(watch, listNow, utc);
    EXPECT_EQ(item.details, QStringLiteral("Version & battery unavailable \u2014 open the Quorvel Watch app once"));
    EXPECT_EQ(item.connectionType, QStringLiteral("USB Tethered"));
    EXPECT_EQ(item.iconName, QStringLiteral("laptopcomputer"));
}

TEST(EcosystemDeviceList, MergeKeepsMachinesApartAndFoldsAccessories)
{
    const EcosystemDeviceItem local = list::localItem("Desk", "ThinkPad", std::nullopt, listNow);
    EcosystemDeviceItem podsPro = list::earphoneItem(earphones("p1", "AirPods Pro", 50, 50, {}), listNow, QTimeZone::utc());
    EcosystemDeviceItem pods = list::accessoryItem(accessory("p2", "AirPods"), listNow, QTimeZone::utc());
    // accessoryItem() does not give the earphone category that the folding of contained names
    // depends on; with it copied over, "AirPods" can fold into "AirPods Pro".
    pods.category = podsPro.category;
    // A Bluetooth accessory named like this computer is another device.
    const EcosystemDeviceItem sameName = list::accessoryItem(accessory("k", "desk"), listNow, QTimeZone::utc());
    // Shares the name "Desk" with the local item but has its own id, so it must stay as a second
    // machine.
    EcosystemDeviceItem twin = local;
    twin.id = "B";
    twin.connectionType = "iCloud Live Sync";
    const QList<EcosystemDeviceItem> merged = list::merge(local, {podsPro, pods, sameName}, {twin});
    // The order is this computer, then the Bluetooth accessories, then the synced devices; "p2" is
    // gone because "p1" has the longer name.
    EXPECT_EQ(itemIDs(merged), (QStringList{"host_local", "p1", "k", "B"}));

    // In the other order the longer name replaces the shorter in its place.
    EXPECT_EQ(itemIDs(list::merge(local, {pods, podsPro}, {})), (QStringList{"host_local", "p1"}));
    // Two phones named iPhone and iPhone 15 are two devices.
    EcosystemDeviceItem phone = list::accessoryItem(accessory("i1", "iPhone"), listNow, QTimeZone::utc());
    EcosystemDeviceItem phone15 = list::accessoryItem(accessory("i2", "iPhone 15"), listNow, QTimeZone::utc());
    // This computer plus both phones: "iPhone" is contained in "iPhone 15", but names fold that
    // way only for earphones.
    EXPECT_EQ(list::merge(local, {phone, phone15}, {}).size(), 3);
}

TEST(LocalDisplayInfos, BuiltInFirstThenExternalsClamped)
{
    // The brightness values 0, 100 and 250 probe both ends of the range: percentages turn into
    // fractions held between 0.05 and 1.0, so they give 0.05, 1.0 and 1.0.
    const QList<ExternalDisplayControlItem> externals{
        {"HDMI-1", "Left", "", true, 0, 50, false},
        {"DP-1", "Right", "", false, 100, 50, false},
        {"DP-2", "Odd", "", false, 250, 50, false},
    };
    QList<RemoteDisplayInfo> displays = LocalDisplayInfos::build(QStringLiteral("intel_backlight"), 0.4, externals);
    ASSERT_EQ(displays.size(), 4);
    EXPECT_EQ(displays[0].name, QStringLiteral("Built-in Display"));
    EXPECT_TRUE(displays[0].isBuiltIn);
    EXPECT_EQ(displays[0].brightness, 0.4);
    EXPECT_EQ(displays[1].brightness, 0.05);
    EXPECT_TRUE(displays[1].supportsHardwareDDC);
    EXPECT_EQ(displays[2].brightness, 1.0);
    EXPECT_EQ(displays[3].brightness, 1.0);
    EXPECT_EQ(displays[1].id, LocalDisplayInfos::displayNumber(QStringLiteral("HDMI-1")));
    // Both connector names end in "-1", so the display number cannot rest on that ending alone.
    EXPECT_NE(displays[1].id, displays[2].id);
    EXPECT_NE(displays[1].id, 0u);

    // A panel whose brightness cannot be read is left out.
    displays = LocalDisplayInfos::build(QStringLiteral("intel_backlight"), std::nullopt, externals);
    EXPECT_EQ(displays.size(), 3);
    // The first entry is now an external display, so code reading this list must check isBuiltIn
    // and not count on the position.
    EXPECT_FALSE(displays[0].isBuiltIn);
}
