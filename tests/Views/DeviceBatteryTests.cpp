// The device battery grid: which devices it shows from which source, the
// fillers that keep its rows full, the level colours, the devices file read
// only when it changes, and screenshots of the card.

#include "QuorvelKit/Stores/SharedDevicesFileSource.h"
#include "QuorvelWidgets/Views/DeviceBatterySlot.h"
#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/FakeDeviceListSource.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The positional order here is id, name, icon, level, charging, local. A level of -1 stands for
// "no level known" in these tests, and such a device gets no slot.
SharedDeviceBattery shared(const QString& id, qint64 percentage, bool charging = false, bool local = false)
{
    return {id, QStringLiteral("Device ") + id, QStringLiteral("iphone"), percentage, charging, local};
}

// The item carries no local flag of its own: the connection type is what sets this computer apart.
// "desk" below passes "This Device" and its slot has to come out local, while the default has to
// give a slot that is not.
EcosystemDeviceItem item(const QString& id, qint64 percentage, const QString& connection = QStringLiteral("Sync Folder"))
{
    EcosystemDeviceItem d;
    d.id = id;
    d.name = id;
    d.iconName = QStringLiteral("laptopcomputer");
    d.batteryPercentage = percentage;
    d.connectionType = connection;
    return d;
}

// Keeps the slots' order, so comparing the result checks both which devices were chosen and their
// sequence.
QStringList ids(const QList<DeviceBatterySlot>& slotList)
{
    QStringList out;
    for (const DeviceBatterySlot& s : slotList)
        out.append(s.id);
    return out;
}

// The date is fixed because these tests compare devices and not the time of the snapshot.
SharedDevicesSnapshot::Payload payloadOf(QList<SharedDeviceBattery> devices)
{
    return {Date(1000), std::move(devices)};
}

} // namespace

TEST(DeviceBatterySlot, SlotListTakesTheFirstSourceThatHasDevices)
{
    // The device has a level of its own (80) and three parts. The expected lists hold "left" and
    // "right" but neither "buds" nor "case": parts replace their device, and a part at -1 is
    // dropped just as a whole device is.
    EcosystemDeviceItem buds = item(QStringLiteral("buds"), 80);
    buds.isCharging = true;
    buds.subBatteries = QList<EcosystemSubBattery>{{QStringLiteral("left"), QStringLiteral("Left"), 71, QStringLiteral("airpodspro")},
                                                   {QStringLiteral("right"), QStringLiteral("Right"), 69, QStringLiteral("airpodspro")},
                                                   {QStringLiteral("case"), QStringLiteral("Case"), -1, QStringLiteral("airpodspro")}};
    const QList<EcosystemDeviceItem> merged{item(QStringLiteral("desk"), 57, QStringLiteral("This Device")), buds,
                                            item(QStringLiteral("phone"), -1)};
    // With one device at 40 and one at -1, the file yields the single slot "f1", which differs
    // from every id in the other sources. A wrong choice of source therefore shows up in the ids.
    const auto filePayload = payloadOf({shared(QStringLiteral("f1"), 40), shared(QStringLiteral("f2"), -1)});

    struct Case {
        const char* name;
        // No list and an empty list are separate inputs, yet both have to move on to the next
        // source. The read count tells whether the file was consulted on the way.
        std::optional<QList<SharedDeviceBattery>> given;
        bool bluetoothCached;
        std::optional<SharedDevicesSnapshot::Payload> file;
        QStringList expected;
        int fileReads;
    };
    // Zero is a real level, so "c" stays and "b" at -1 goes. "e" at 130 has to stay too: a level
    // above 100 is no reason to drop a device.
    const QList<SharedDeviceBattery> five{shared(QStringLiteral("a"), 10), shared(QStringLiteral("b"), -1),
                                          shared(QStringLiteral("c"), 0), shared(QStringLiteral("d"), 100),
                                          shared(QStringLiteral("e"), 130)};
    const Case cases[] = {
        {"given devices, in order, without those with no level", five, false, filePayload,
         {"a", "c", "d", "e"}, 0},
        {"an empty given list falls back to the file", QList<SharedDeviceBattery>{}, false, filePayload, {"f1"}, 1},
        {"no file: the merged list, parts for a device with parts", std::nullopt, false, std::nullopt,
         {"desk", "left", "right"}, 1},
        {"a file without devices counts as none", std::nullopt, false, payloadOf({}), {"desk", "left", "right"}, 1},
        {"cached accessories: the file is not read", std::nullopt, true, filePayload, {"desk", "left", "right"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new source for each case keeps one case's read count out of the next.
        FakeDeviceListSource source;
        source.devices = merged;
        source.bluetoothCached = c.bluetoothCached;
        source.payload = c.file;
        const QList<DeviceBatterySlot> got = DeviceBatterySlot::slotList(c.given, &source);
        EXPECT_EQ(ids(got), c.expected);
        EXPECT_EQ(source.payloadReads, c.fileReads);
    }

    // A device's parts take the device's charging state and are never this computer.
    FakeDeviceListSource source;
    source.devices = merged;
    const QList<DeviceBatterySlot> got = DeviceBatterySlot::slotList(std::nullopt, &source);
    // Stops the test here on a wrong size, because the lines below index the list.
    ASSERT_EQ(got.size(), 3);
    EXPECT_TRUE(got[0].isLocal);
    EXPECT_FALSE(got[0].isCharging);
    // The level 71 is the part's own, while the charging state comes from the buds, since the part
    // was built without one.
    EXPECT_EQ(got[1], (DeviceBatterySlot{QStringLiteral("left"), QStringLiteral("Left"), QStringLiteral("airpodspro"), 71, true, false}));
    EXPECT_TRUE(got[2].isCharging);
    EXPECT_FALSE(got[2].isLocal);

    // A null source with no given devices has to yield an empty list, not a crash.
    EXPECT_TRUE(DeviceBatterySlot::slotList(std::nullopt, nullptr).isEmpty());
}

TEST(DeviceBatterySlot, FillersKeepEveryRowFull)
{
    // Each slot gets its index as id, so a reordering by the padding would fail the comparison
    // below.
    const auto slotsOf = [](int n) {
        QList<DeviceBatterySlot> out;
        for (int i = 0; i < n; ++i)
            out.append({QString::number(i), QStringLiteral("D"), QStringLiteral("iphone"), 50, false, false});
        return out;
    };
    // Rows hold four cells, so the number of fillers is (4 - n % 4) % 4: 5 devices need 3 to reach
    // 8, and 4 need none. Zero devices also need none, which leaves the grid empty instead of
    // showing a row of blanks. Filler ids count from 0 whatever the number of devices.
    const struct {
        int count;
        QStringList fillers;
    } cases[] = {
        {0, {}},
        {1, {"empty_0", "empty_1", "empty_2"}},
        {4, {}},
        {5, {"empty_0", "empty_1", "empty_2"}},
        {6, {"empty_0", "empty_1"}},
        {7, {"empty_0"}},
        {8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const QList<DeviceBatterySlot> padded = DeviceBatterySlot::padded(slotsOf(c.count));
        ASSERT_EQ(padded.size(), c.count + c.fillers.size());
        // The devices have to come first and unchanged, with the fillers after them.
        EXPECT_EQ(padded.mid(0, c.count), slotsOf(c.count));
        for (qsizetype i = 0; i < c.fillers.size(); ++i) {
            const DeviceBatterySlot& f = padded[c.count + i];
            EXPECT_EQ(f, (DeviceBatterySlot{c.fillers[i], QString(), QString(), -1, false, false}));
            EXPECT_TRUE(f.isFiller());
        }
    }
}

TEST(DeviceBatterySlot, LevelColoursChangeAtTheirEdges)
{
    using T = DeviceBatterySlot::LevelTone;
    const SystemColors colors = SystemColors::forScheme(ColorScheme::dark);
    // Each pair sits on both sides of a limit: 19 is critical and 20 low, 44 is low and 45 normal.
    // Charging outranks the level, so 5 is green while charging, although it would be red
    // otherwise.
    const struct {
        qint64 percentage;
        bool charging;
        T tone;
        QColor color;
    } cases[] = {
        {0, false, T::critical, colors.red},   {19, false, T::critical, colors.red},
        {20, false, T::low, colors.orange},    {44, false, T::low, colors.orange},
        {45, false, T::normal, colors.blue},   {100, false, T::normal, colors.blue},
        {5, true, T::charging, colors.green},  {100, true, T::charging, colors.green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << (c.charging ? " charging" : ""));
        const DeviceBatterySlot slot{QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("iphone"), c.percentage,
                                     c.charging, false};
        EXPECT_EQ(slot.levelTone(), c.tone);
        EXPECT_EQ(slot.levelColor(colors), c.color);
    }
}

TEST(MultiDeviceBatteryView, CountsItsDevicesAndFollowsItsSourceUnlessGivenDevices)
{
    // Declared before the views because they keep using it after construction; locals are
    // destroyed in reverse order, so it outlives them.
    FakeDeviceListSource source;
    source.payload = payloadOf({shared(QStringLiteral("p"), 50)});

    MultiDeviceBatteryView following(&source);
    EXPECT_EQ(ids(following.deviceSlots()), QStringList{"p"});
    // One device plus three fillers. The subtitle counts the devices without the fillers, and
    // takes the singular for one.
    EXPECT_EQ(following.gridSlots().size(), 4);
    EXPECT_EQ(following.card()->subtitle(), QStringLiteral("1 Device Connected"));

    const QList<SharedDeviceBattery> five{shared(QStringLiteral("a"), 10), shared(QStringLiteral("b"), -1),
                                          shared(QStringLiteral("c"), 20), shared(QStringLiteral("d"), 30),
                                          shared(QStringLiteral("e"), 40)};
    // Four of the five have a level, which fills one row exactly, so no filler is added. The
    // source's device "p" must not appear.
    MultiDeviceBatteryView given(&source, {.sharedDevices = five});
    EXPECT_EQ(given.gridSlots().size(), 4);
    EXPECT_EQ(given.card()->subtitle(), QStringLiteral("4 Devices Connected"));

    source.payload = payloadOf({shared(QStringLiteral("p"), 50), shared(QStringLiteral("q"), 60),
                                shared(QStringLiteral("r"), 70), shared(QStringLiteral("s"), 80),
                                shared(QStringLiteral("t"), 90)});
    // No event loop runs between this call and the checks, so the view has to show the new list
    // without waiting for one. Five devices need three fillers, which makes eight cells.
    source.change();
    EXPECT_EQ(following.deviceSlots().size(), 5);
    EXPECT_EQ(following.gridSlots().size(), 8);
    EXPECT_EQ(following.card()->subtitle(), QStringLiteral("5 Devices Connected"));
    // The view with given devices shares the source but has to ignore its change.
    EXPECT_EQ(given.deviceSlots().size(), 4);

    // No devices anywhere: an empty grid and a count of 0.
    source.payload.reset();
    source.change();
    EXPECT_TRUE(following.gridSlots().isEmpty());
    EXPECT_EQ(following.card()->subtitle(), QStringLiteral("0 Devices Connected"));
}

TEST(SharedDevicesFileSource, ReadsTheFileWhenItChangesNotWhenTheViewPaints)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The container does not exist yet: the application has not run.
    const QString group = QDir(folder.path()).filePath(QStringLiteral("group"));
    const QString path = QDir(group).filePath(QLatin1String(SharedDevicesSnapshot::fileName));
    // The reader below captures this counter and the path by reference, so both have to be
    // declared before the source that keeps the reader.
    int reads = 0;
    SharedDevicesFileSource source(group, [&] {
        ++reads;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::optional<SharedDevicesSnapshot::Payload>();
        // Text that does not parse gives a null document, which is not an object, so broken JSON
        // ends up as an empty optional just like a missing file.
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        if (!doc.isObject())
            return std::optional<SharedDevicesSnapshot::Payload>();
        return std::optional(SharedDevicesSnapshot::Payload::fromJson(doc.object()));
    });
    EXPECT_FALSE(source.sharedDevicesSnapshot());
    EXPECT_TRUE(source.allEcosystemDevices().isEmpty());
    EXPECT_FALSE(source.hasCachedBluetoothDevices());

    auto& view = *new MultiDeviceBatteryView(&source);
    // Declared after the source, so the shot and its view are destroyed while the source still
    // exists.
    ViewShot shot(&view, QSize(360, 300), ColorScheme::dark); // owns the view
    EXPECT_TRUE(view.deviceSlots().isEmpty());

    // Six devices, written as the application writes (a new file renamed into place).
    QList<SharedDeviceBattery> six;
    // The levels run 0, 15, 30, 45, 60, 75. None is negative, so all six devices get a slot, and
    // two fillers complete the second row.
    for (int i = 0; i < 6; ++i)
        six.append(shared(QStringLiteral("d%1").arg(i), 15 * i, i == 2));
    // Set up before the folder and the file are made, so that no signal they cause is missed.
    QSignalSpy changed(&source, &DeviceListSource::devicesChanged);
    ASSERT_TRUE(QDir().mkpath(group));
    {
        // The block closes the file, and so flushes it, before the rename. A reader can then find
        // no half-written content under the final name.
        QFile temp(path + QStringLiteral(".new"));
        ASSERT_TRUE(temp.open(QIODevice::WriteOnly));
        temp.write(QJsonDocument(payloadOf(six).toJson()).toJson());
    }
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
    // Runs the event loop while it waits, which lets file change notices arrive.
    QTRY_VERIFY_WITH_TIMEOUT(view.deviceSlots().size() == 6, 10000);
    // At least one, not exactly one: making the folder and renaming the file may each be reported.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(view.gridSlots().size(), 8);

    // Painting again and again reads nothing.
    const int readsBefore = reads;
    // update() merely schedules a repaint, so each pass also grabs the shot to force the drawing.
    for (int i = 0; i < 5; ++i) {
        view.update();
        (void)shot.grab();
    }
    EXPECT_EQ(reads, readsBefore);

    // A file that no longer decodes reads as none.
    {
        // This time the existing file is overwritten in place, so the source has to notice changed
        // content as well as a newly appeared file.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{ not json");
    }
    QTRY_VERIFY_WITH_TIMEOUT(!source.sharedDevicesSnapshot().has_value(), 10000);
    EXPECT_TRUE(view.deviceSlots().isEmpty());
}

TEST(MultiDeviceBatteryView, Screenshots)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // A named object lives to the end of the pass, so it is still there while both schemes'
        // views are built and drawn.
        const InterfaceLanguage language(code);
        FakeDeviceListSource none;
        // The levels cover each tone: 82 charging, 19 critical, 44 low and 45 normal, with 130 as
        // a value beyond the range. The long tablet name puts the text layout of a narrow cell to
        // the test.
        const QList<SharedDeviceBattery> five{
            {QStringLiteral("desk"), QStringLiteral("This Computer"), QStringLiteral("laptopcomputer"), 82, true, true},
            {QStringLiteral("phone"), QStringLiteral("Pixel 8"), QStringLiteral("iphone"), 19, false, false},
            {QStringLiteral("tab"), QStringLiteral("Tablet of the family room"), QStringLiteral("ipad"), 44, false, false},
            {QStringLiteral("buds"), QStringLiteral("Left"), QStringLiteral("airpodspro"), 45, false, false},
            {QStringLiteral("mouse"), QStringLiteral("Mouse"), QStringLiteral("computermouse.fill"), 130, false, false},
        };
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const QString name = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            {
                auto* view = new MultiDeviceBatteryView(&none, {.sharedDevices = five});
                ViewShot shot(view, QSize(360, 260), scheme);
                // Grabbed separately for the ink check; add() draws the shot again for the sheet.
                // The band measured is 320 by 60, or 19200 pixels, of which more than 200 must
                // differ from the canvas, so a blank card fails.
                const QImage image = shot.grab();
                // The cells' rings and texts leave ink in the grid's two rows.
                EXPECT_GT(inkIn(image, QRect(20, 60, 320, 60), shot.canvas()), 200);
                sheet.add(QStringLiteral("five devices, ") + name, shot);
            }
            {
                auto* view = new MultiDeviceBatteryView(&none);
                // The view has neither given devices nor a source with any, so this tile shows the
                // card without cells, at less than half the height.
                ViewShot shot(view, QSize(360, 120), scheme);
                sheet.add(QStringLiteral("no devices, ") + name, shot);
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    const QString path = sheet.save(QStringLiteral("screenshots-multi-device-battery.png"));
    EXPECT_TRUE(QFileInfo::exists(path));
}
