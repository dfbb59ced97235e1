/*
 * Checks how a device list is flattened into battery rows and how those rows survive a trip
 * through their shared file. Two small builders derive name and icon from the id, so an expected
 * row is easy to write by hand. The first test compares flatten() with such rows; the second feeds
 * flatten() output to write(), reads it back through the same container, then overwrites the file
 * with prepared bytes so that read() is judged without write().
 */
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"
#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Leaving parts out gives a device with no component list at all, a different input from an empty
// list; the flattening test passes both.
EcosystemDeviceItem device(const char* id, qint64 percentage, const char* connection = "Bluetooth",
                           std::optional<QList<EcosystemSubBattery>> parts = std::nullopt, bool charging = false)
{
    EcosystemDeviceItem item;
    item.id = QLatin1String(id);
    item.name = QLatin1String(id) + QStringLiteral(" name");
    item.iconName = QStringLiteral("icon.") + QLatin1String(id);
    item.batteryPercentage = percentage;
    item.isCharging = charging;
    item.connectionType = QLatin1String(connection);
    item.subBatteries = std::move(parts);
    return item;
}

EcosystemSubBattery part(const char* id, qint64 percentage)
{
    return EcosystemSubBattery{QLatin1String(id), QLatin1String(id) + QStringLiteral(" name"), percentage,
                               QStringLiteral("icon.") + QLatin1String(id)};
}

} // namespace

TEST(SharedDevicesSnapshot, FlattensDevicesIntoBatteries)
{
    const QList<EcosystemDeviceItem> devices = {
        device("mac", 77, "This Device", std::nullopt, true),
        device("phone", 55),
        device("nolevel", -1),
        // Components replace their device, even one with a known level; an unknown component is left out.
        device("buds", 90, "Bluetooth", QList<EcosystemSubBattery>{part("left", 40), part("right", -1), part("case", 0)},
               true),
        // An empty component list counts as none.
        device("mouse", 12, "Bluetooth", QList<EcosystemSubBattery>{}),
        // Only the "This Device" entry is local; a component of it is not.
        device("pad", 30, "This Device", QList<EcosystemSubBattery>{part("pen", 5)}),
    };
    // Order counts, since the lists are compared whole. The last two fields are charging and
    // local. The buds show the component rules: left (40) and case (0) each get a row with the
    // charging state of the buds, right (-1) gets none, and the buds' own 90 appears nowhere.
    const QList<SharedDeviceBattery> expected = {
        {QStringLiteral("mac"), QStringLiteral("mac name"), QStringLiteral("icon.mac"), 77, true, true},
        {QStringLiteral("phone"), QStringLiteral("phone name"), QStringLiteral("icon.phone"), 55, false, false},
        {QStringLiteral("left"), QStringLiteral("left name"), QStringLiteral("icon.left"), 40, true, false},
        {QStringLiteral("case"), QStringLiteral("case name"), QStringLiteral("icon.case"), 0, true, false},
        {QStringLiteral("mouse"), QStringLiteral("mouse name"), QStringLiteral("icon.mouse"), 12, false, false},
        {QStringLiteral("pen"), QStringLiteral("pen name"), QStringLiteral("icon.pen"), 5, false, false},
    };
    EXPECT_EQ(SharedDevicesSnapshot::flatten(devices), expected);
    EXPECT_TRUE(SharedDevicesSnapshot::flatten({}).isEmpty());
}

TEST(SharedDevicesSnapshot, RoundTripsAndReadsTheFormAnotherProgramWrites)
{
    test::TempContainer c;
    EXPECT_FALSE(SharedDevicesSnapshot::read(c.container));

    const auto batteries = SharedDevicesSnapshot::flatten({device("mac", 77, "This Device"), device("phone", 5)});
    // The .75 is exact in binary, so the time can be compared for equality and a lost fraction
    // would show.
    ASSERT_TRUE(SharedDevicesSnapshot::write(c.writer, batteries, Date(731548800.75)));
    EXPECT_EQ(SharedDevicesSnapshot::read(c.container), (SharedDevicesSnapshot::Payload{Date(731548800.75), batteries}));

    // This replaces the payload just written. Its time ended in .75, so the whole second expected
    // below also proves that the new bytes were read.
    c.writer.writeBytes(QLatin1String(SharedDevicesSnapshot::fileName),
                        test::readFile(test::dataPath(QStringLiteral("Stores/shared_devices_snapshot.json"))));
    const auto read = SharedDevicesSnapshot::read(c.container);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->capturedAt, Date(731548800));
    ASSERT_EQ(read->devices.size(), 2);
    EXPECT_EQ(read->devices[0].name, QStringLiteral("Studio <i>Mac</i>"));
    EXPECT_TRUE(read->devices[0].isLocal);
    EXPECT_EQ(read->devices[1], (SharedDeviceBattery{QStringLiteral("BUD-L"), QStringLiteral("Left"),
                                                     QStringLiteral("earbud.left"), 0, true, false}));

    // One entry with nothing but an id makes the entire payload unreadable; no shortened device
    // list comes back.
    c.writer.writeBytes(QLatin1String(SharedDevicesSnapshot::fileName), R"({"capturedAt":1,"devices":[{"id":"x"}]})");
    EXPECT_FALSE(SharedDevicesSnapshot::read(c.container));
}
