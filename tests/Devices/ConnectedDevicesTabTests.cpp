// The devices tab over a fake sync source: categories and the empty state,
// battery figures and colours, badges, icons and the clock rule, the synced
// device's tap, the scan button's two presses, the subtitles and the interval
// pill, with screenshots; and the USB phone card over the phone watcher with
// a scripted bridge.
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/FakeMobileDeviceBridge.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Devices/ConnectedDeviceCard.h"
#include "Quorvel/Devices/ConnectedDevicesTabView.h"
#include "Quorvel/Devices/DevicesTabFigures.h"
#include "Quorvel/Devices/DevicesTabSource.h"
#include "Quorvel/Devices/EcosystemDeviceCard.h"

#include "QuorvelKit/Platform/DeviceListSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/EcosystemDeviceList.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"

#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A tab whose synced devices open nowhere the test looks.
const auto openNothing = [](const RemoteDeviceInfo&) {};

// Only a bound for a failing test: the sanitizers and a loaded machine are slow.
constexpr int phoneWaitMs = 30000;

// Stands in for the real source with plain fields that tests edit directly. An edit alone notifies
// nobody: the tab learns of it when the test emits changed() or makes the tab read again.
class FakeDevicesSource final : public DevicesTabSource {
public:
    QList<EcosystemDeviceItem> devices;
    QList<RemoteDeviceInfo> remote;
    CrossDeviceSyncInterval interval = CrossDeviceSyncInterval::oneHour;
    SyncState sync;
    // Counts the reads asked for through loadFromKVS, which loads nothing here. It lets tests tell
    // a real re-read from a mere repaint.
    int loads = 0;

    QList<EcosystemDeviceItem> allEcosystemDevices() const override { return devices; }
    QList<RemoteDeviceInfo> remoteDevices() const override { return remote; }
    void loadFromKVS() override { ++loads; }
    CrossDeviceSyncInterval syncInterval() const override { return interval; }
    SyncState syncState() const override { return sync; }
};

// The battery grid's list: the same devices, no cached accessories, no devices file.
class FakeDeviceList final : public DeviceListSource {
public:
    // Keeps a reference and no copy, so the battery grid and the tab see the same devices after an
    // edit. The tab source has to outlive this object.
    explicit FakeDeviceList(const DevicesTabSource& tab) : m_tab(tab) {}
    QList<EcosystemDeviceItem> allEcosystemDevices() const override { return m_tab.allEcosystemDevices(); }
    bool hasCachedBluetoothDevices() const override { return false; }
    std::optional<SharedDevicesSnapshot::Payload> sharedDevicesSnapshot() const override { return std::nullopt; }

private:
    const DevicesTabSource& m_tab;
};

// Makes an item with the model equal to the name and no details, so a card shows neither unless
// the test sets them. A percent of -1 stands for a device without a known level.
EcosystemDeviceItem device(const QString& id, const QString& name, EcosystemDeviceCategory category,
                           qint64 percent, const QString& connection, bool charging = false)
{
    EcosystemDeviceItem item;
    item.id = id;
    item.name = name;
    item.model = name;
    item.category = category;
    item.iconName = category == EcosystemDeviceCategory::audio ? QStringLiteral("airpodspro")
                                                               : QStringLiteral("laptopcomputer");
    item.batteryPercentage = percent;
    item.isCharging = charging;
    item.connectionType = connection;
    return item;
}

// This computer, a synced phone, earphones with parts, and a mouse without a level.
FakeDevicesSource* householdSource()
{
    // Returned as a bare pointer that the caller owns; the tests put it in a unique_ptr declared
    // before the tab, so the tab is destroyed first.
    auto* source = new FakeDevicesSource;
    EcosystemDeviceItem laptop = device("this", "Anna's ThinkPad", EcosystemDeviceCategory::computerAndMobile, 84,
                                        "This Device", true);
    laptop.model = QStringLiteral("ThinkPad X1 Carbon Gen 11");
    // 18 percent without charging lies just under the limit of 20, so this phone is the card that
    // shows red.
    EcosystemDeviceItem phone = device("phone-1", "Anna's Pixel", EcosystemDeviceCategory::computerAndMobile, 18, "Synced");
    phone.details = QStringLiteral("Updated 4 min ago");
    EcosystemDeviceItem buds = device("buds", "Galaxy Buds2", EcosystemDeviceCategory::audio, 62, "Bluetooth");
    // The parts have levels of their own, 70 and 64, beside the 62 of the whole set; each part
    // becomes one chip on the card.
    buds.subBatteries = QList<EcosystemSubBattery>{{"l", "Left", 70, "airpodspro"}, {"r", "Right", 64, "airpodspro"}};
    buds.details = QStringLiteral("Last seen 2 min ago");
    buds.lastUpdated = Date(1000);
    // No level but marked as charging: the combination that checks that the bolt needs a level and
    // not only the charging flag.
    EcosystemDeviceItem mouse = device("mouse", "MX Master 3", EcosystemDeviceCategory::accessories, -1, "Bluetooth", true);
    mouse.model.clear();
    mouse.details = QStringLiteral("Paired");
    // The order is part of the contract with the tests, which reach in by position: 0 is this
    // computer, 1 the phone, 2 the earphones.
    source->devices = {laptop, phone, buds, mouse};
    RemoteDeviceInfo remote;
    // The same id as the phone's item, which ties the card to its summary. No other device has
    // one, so only the phone can be opened by a tap.
    remote.id = QStringLiteral("phone-1");
    remote.name = QStringLiteral("Anna's Pixel");
    source->remote = {remote};
    return source;
}

// Looks a card up by its item's id and gives nullptr when the current category or list has none.
// Most callers use the result unchecked, so they must ask for a device that is on show.
EcosystemDeviceCard* cardOf(const ConnectedDevicesTabView& tab, const QString& id)
{
    for (EcosystemDeviceCard* card : tab.deviceCards()) {
        if (card->item().id == id)
            return card;
    }
    return nullptr;
}

} // namespace

TEST(DevicesTabFigures, ColourBadgeAndClockRules)
{
    using F = StorageHue;
    // The rows sit on both sides of each limit: below 20 is red, 20 to 49 yellow, from 50 on the
    // primary colour. Charging overrides all of that, so 10 percent is green on the charger and
    // red off it.
    const struct {
        qint64 percent;
        bool charging;
        F hue;
        QString text;
    } batteries[] = {
        {10, true, F::green, "10%"}, {10, false, F::red, "10%"}, {19, false, F::red, "19%"},
        {20, false, F::yellow, "20%"}, {49, false, F::yellow, "49%"}, {50, false, F::primary, "50%"},
        {100, false, F::primary, "100%"},
    };
    for (const auto& b : batteries) {
        EXPECT_EQ(DevicesTabFigures::batteryHue(b.percent, b.charging), b.hue) << b.percent;
        EXPECT_EQ(DevicesTabFigures::batteryText(b.percent), b.text);
    }
    // A negative level means unknown and must not come out as "-1%".
    EXPECT_EQ(DevicesTabFigures::batteryText(-1), "—");

    // The match is exact and minds the case: "USB Tethered" is green while "usb", like an empty or
    // unlisted type, falls back to blue.
    const struct {
        QString connection;
        F hue;
    } badges[] = {
        {"This Device", F::green}, {"Live", F::green}, {"USB Tethered", F::green}, {"Connected", F::green},
        {"Bluetooth", F::blue},    {"Synced", F::blue}, {"usb", F::blue},          {"", F::blue},
    };
    for (const auto& b : badges)
        EXPECT_EQ(DevicesTabFigures::badgeHue(b.connection), b.hue) << b.connection.toStdString();
    // A computer synced through the folder reads in this system's words, still green.
    EXPECT_EQ(DevicesTabFigures::connectionTitle(QString::fromLatin1(EcosystemDeviceList::syncedConnectionType)), "Synced");
    // The title of this type reads "Synced", yet the plain text "Synced" is blue in the table
    // above. The hue must therefore be taken from the raw type and never from the translated
    // title.
    EXPECT_EQ(DevicesTabFigures::badgeHue(QString::fromLatin1(EcosystemDeviceList::syncedConnectionType)), F::green);
    EXPECT_EQ(DevicesTabFigures::connectionTitle("Bluetooth"), "Bluetooth");

    // The connection is looked at before the category: an accessory that is "This Device" is blue,
    // the same category over Bluetooth is orange. The other rows follow the category.
    const struct {
        EcosystemDeviceCategory category;
        QString connection;
        F hue;
    } icons[] = {
        {EcosystemDeviceCategory::accessories, "This Device", F::blue},
        {EcosystemDeviceCategory::accessories, "Bluetooth", F::orange},
        {EcosystemDeviceCategory::audio, "Bluetooth", F::cyan},
        {EcosystemDeviceCategory::computerAndMobile, "Synced", F::indigo},
        {EcosystemDeviceCategory::all, "Synced", F::indigo},
    };
    for (const auto& i : icons)
        EXPECT_EQ(DevicesTabFigures::iconHue(device("x", "x", i.category, 1, i.connection)), i.hue);

    // Either of two things brings the clock: details that start with "Updated" or "Last seen",
    // written with a capital, or a stored update time. "Paired" has no clock by itself and gets
    // one with Date(5).
    const struct {
        QString details;
        std::optional<Date> updated;
        bool clock;
    } clocks[] = {
        {"Updated 3 min ago", std::nullopt, true}, {"Last seen today", std::nullopt, true},
        {"Paired", std::nullopt, false},           {"updated", std::nullopt, false},
        {"Paired", Date(5), true},
    };
    for (const auto& c : clocks) {
        EcosystemDeviceItem item = device("x", "x", EcosystemDeviceCategory::audio, 1, "Bluetooth");
        item.details = c.details;
        item.lastUpdated = c.updated;
        EXPECT_EQ(DevicesTabFigures::showsClock(item), c.clock) << c.details.toStdString();
    }
}

TEST(ConnectedDevicesTab, CategoriesCardsAndEmptyState)
{
    std::unique_ptr<FakeDevicesSource> source(householdSource());
    // The dependencies are filled by position: the source, a maker for the battery grid, what
    // opens a synced device, what schedules a delayed task, and the note about the phone package.
    // Empty ones switch their part off or leave the default.
    ConnectedDevicesTabView tab({source.get(), {}, openNothing, {}, {}});
    tab.show();
    EXPECT_EQ(source->loads, 1); // each appearance re-reads the summaries
    ASSERT_EQ(tab.deviceCards().size(), 4);
    EXPECT_EQ(tab.devicesCard()->subtitle(), "4 Tracked");
    // Counted from the list of remote summaries, which holds one entry, and not from the cards
    // whose badge says Synced.
    EXPECT_EQ(tab.syncCard()->subtitle(), "1 Remote Synced");
    EXPECT_FALSE(tab.emptyState()->isVisibleTo(&tab));
    EXPECT_EQ(tab.intervalText(), "Active (Every 1 hour)");

    const SystemColors colors = ViewEnvironment::colors(&tab);
    // Each hue here comes from a different rule: the battery is green because it charges, the
    // badge because of "This Device", and the icon is blue for the same connection. The model
    // shows as it differs from the name.
    EcosystemDeviceCard* laptop = cardOf(tab, "this");
    EXPECT_EQ(laptop->batteryText(), "84%");
    EXPECT_TRUE(laptop->showsBolt());
    EXPECT_EQ(laptop->batteryColor(), colors.green);
    EXPECT_EQ(laptop->badgeColor(), colors.green);
    EXPECT_EQ(laptop->iconColor(), colors.blue);
    EXPECT_TRUE(laptop->showsModel());
    // No remote summary carries this id, so there is nothing to open and no arrow that promises
    // it.
    EXPECT_FALSE(laptop->showsChevron());

    EcosystemDeviceCard* phone = cardOf(tab, "phone-1");
    EXPECT_TRUE(phone->showsChevron());
    EXPECT_FALSE(phone->showsModel()); // the model equals the name
    EXPECT_EQ(phone->batteryColor(), colors.red);
    EXPECT_EQ(phone->badgeColor(), colors.blue);
    EXPECT_TRUE(phone->showsClock());
    // The single divider stands above the details, as this phone has no parts.
    EXPECT_EQ(phone->dividerCount(), 1);

    EcosystemDeviceCard* buds = cardOf(tab, "buds");
    EXPECT_EQ(buds->partChipCount(), 2);
    EXPECT_EQ(buds->dividerCount(), 1); // above the parts, none above the details
    EXPECT_TRUE(buds->showsClock());

    EcosystemDeviceCard* mouse = cardOf(tab, "mouse");
    EXPECT_EQ(mouse->batteryText(), "—");
    EXPECT_FALSE(mouse->showsBolt()); // no level: no bolt even while charging
    EXPECT_FALSE(mouse->showsModel()); // an empty model
    EXPECT_FALSE(mouse->showsClock());

    // Chips are reached by position: 0 is all devices, 1 is audio.
    tab.categoryChips().at(1)->click(); // Audio
    EXPECT_EQ(tab.selectedCategory(), EcosystemDeviceCategory::audio);
    // Only the earphones are in this category. The subtitle counts the filtered cards, so it drops
    // from 4 to 1 along with them.
    ASSERT_EQ(tab.deviceCards().size(), 1);
    EXPECT_EQ(tab.devicesCard()->subtitle(), "1 Tracked");
    EXPECT_TRUE(tab.categoryChips().at(1)->isChecked());
    EXPECT_FALSE(tab.categoryChips().at(0)->isChecked());

    source->devices.removeAt(2); // the earphones go
    // The edit above becomes visible through this signal. The checks follow without any event
    // processing, so the tab has to rebuild while the signal is being delivered.
    emit source->changed();
    // Three devices are still in the source, but the audio filter stays chosen and matches none of
    // them. The empty state is about the filtered list, not the whole one.
    EXPECT_TRUE(tab.deviceCards().isEmpty());
    EXPECT_TRUE(tab.emptyState()->isVisibleTo(&tab));
    EXPECT_EQ(tab.devicesCard()->subtitle(), "0 Tracked");
}

// Without the phone module's package the tab says which package to install
// to see phones and tablets; with it, nothing is said.
TEST(ConnectedDevicesTab, SaysWhichPackageReadsPhonesWhileItIsNotInstalled)
{
    std::unique_ptr<FakeDevicesSource> source(householdSource());
    const QString install = QStringLiteral("Install quorvel-phone to see phones and tablets attached by USB.");
    ConnectedDevicesTabView without({source.get(), {}, openNothing, {}, install});
    without.show();
    const auto* note = without.findChild<QLabel*>(QStringLiteral("phonesNotInstalled"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(&without));
    EXPECT_EQ(note->text(), install);
    ConnectedDevicesTabView with({source.get(), {}, openNothing, {}, {}});
    // With an empty note the label is not created at all, so the search finds nothing; a hidden
    // label would fail here.
    EXPECT_EQ(with.findChild<QLabel*>(QStringLiteral("phonesNotInstalled")), nullptr);
}

TEST(ConnectedDevicesTab, TappingASyncedDeviceAndScanning)
{
    std::unique_ptr<FakeDevicesSource> source(householdSource());
    // Collects delayed tasks with their delays in place of starting timers, so the test decides
    // when a reset happens and never sleeps.
    QList<std::pair<int, std::function<void()>>> scheduled;
    QStringList opened;
    ConnectedDevicesTabView::Dependencies deps{source.get(), {}, openNothing, [&](int ms, std::function<void()> task) {
                                                   scheduled.append({ms, std::move(task)});
                                               }, {}};
    // Records the opened names here, in place of the callback that ignores them. It is set before
    // either tab copies the dependencies.
    deps.openRemoteDevice = [&](const RemoteDeviceInfo& info) { opened.append(info.name); };
    {
        ConnectedDevicesTabView tab(deps);
        tab.show();
        // The mouse has no summary among the remote devices, so its tap must neither open anything
        // nor start a delayed task.
        cardOf(tab, "mouse")->click(); // no summary: nothing happens
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(scheduled.isEmpty());

        // Two presses within the reset time: scanning until the first reset runs.
        tab.scanButton()->click();
        tab.scanButton()->click();
        EXPECT_TRUE(tab.isScanning());
        // One read when the tab was shown and one for each press: 1 + 2 = 3. A press during a scan
        // still reads again.
        EXPECT_EQ(source->loads, 3);
        ASSERT_EQ(scheduled.size(), 2);
        EXPECT_EQ(scheduled.at(0).first, 1500);
        EXPECT_TRUE(tab.scanButton()->findChild<QLabel*>()->text() == "Scanning…");
        // Runs the reset of the first press while the second one is still waiting. That alone ends
        // the scanning state, so a second press does not prolong it.
        scheduled.takeFirst().second();
        EXPECT_FALSE(tab.isScanning());
        EXPECT_TRUE(tab.scanButton()->findChild<QLabel*>()->text() == "Scan");
        // The second reset is thrown away unrun before this tab goes out of scope, so it can never
        // be called for a tab that no longer exists.
        scheduled.clear();
    }
    ConnectedDevicesTabView tab(deps);
    tab.show();
    // A new tab made from the same dependencies; the phone's id matches a summary, and the
    // callback receives that summary rather than the card's item.
    cardOf(tab, "phone-1")->click();
    EXPECT_EQ(opened, QStringList{"Anna's Pixel"});
}

TEST(ConnectedDevicesTab, TheSyncCardSaysWhetherSyncWorksAndWhyNot)
{
    ContactSheet sheet;
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        std::unique_ptr<FakeDevicesSource> source(householdSource());
        auto* tab = new ConnectedDevicesTabView({source.get(), {}, openNothing, {}, {}});
        ViewShot shot(tab, QSize(400, 640), scheme);
        const SystemColors colors = ViewEnvironment::colors(tab);
        // One tab goes through the states in this order. Ending on working again checks that the
        // pill, its colour and the reason recover after an error and do not stick.
        const struct {
            const char* name;
            SyncState state;
            QString pill;
            QColor color;
        } states[] = {
            {"working", {}, QStringLiteral("Active (Every 1 hour)"), colors.green},
            {"partly working",
             {SyncState::Level::partial, QStringLiteral("A symbolic link or a folder stands where Quorvel's file "
                                                        "/home/anna/Sync/records/QuorvelDeviceSignal/"
                                                        "signal-a~AAAA.qrec belongs; what that file holds is not shared.")},
             QStringLiteral("Partly working"), colors.orange},
            {"off", {SyncState::Level::off, QStringLiteral("The account key kept on this computer is damaged. Join "
                                                           "your account again from another computer, or make a new key.")},
             QStringLiteral("Off"), colors.red},
            {"working again", {}, QStringLiteral("Active (Every 1 hour)"), colors.green},
        };
        for (const auto& c : states) {
            SCOPED_TRACE(c.name);
            // The state is set first and announced second, since the tab reads it from the source
            // on hearing the signal.
            source->sync = c.state;
            emit source->changed();
            EXPECT_EQ(tab->syncPillText(), c.pill);
            // Looks for the text among the labels that can be seen on the card. The accessor alone
            // could return the right words while the card showed something else.
            const QList<QLabel*> pill = tab->syncCard()->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(pill.cbegin(), pill.cend(), [&](const QLabel* l) {
                return l->text() == c.pill && l->isVisibleTo(tab);
            }));
            // The reason takes up room only when there is something to explain: shown for partial
            // and off, hidden while sync works.
            EXPECT_EQ(tab->syncReason()->isVisibleTo(tab), c.state.level != SyncState::Level::working);
            if (c.state.level != SyncState::Level::working) {
                EXPECT_EQ(tab->syncReason()->text(), c.state.reason);
                // The state's hue, deepened (or brightened) to read as text.
                EXPECT_EQ(tab->syncReason()->palette().color(QPalette::WindowText), textHue(c.color, scheme));
            }
            QCoreApplication::processEvents(); // the card's layout follows its texts
            sheet.add(QStringLiteral("%1, %2").arg(scheme == ColorScheme::dark ? "dark" : "light", c.name), shot);
        }
        sheet.newRow();
    }
    std::cout << "screenshots: " << sheet.save("devices-tab-sync-state.png").toStdString() << std::endl;
}

TEST(ConnectedDevicesTab, Screenshots)
{
    ContactSheet sheet;
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        std::unique_ptr<FakeDevicesSource> source(householdSource());
        source->interval = CrossDeviceSyncInterval::fifteenMinutes;
        // Declared before the tab's shot and captured by reference in the maker below, so it has
        // to live as long as the grid view that reads from it.
        FakeDeviceList grid(*source);
        auto* tab = new ConnectedDevicesTabView(
            {source.get(), [&grid]() -> QWidget* { return new MultiDeviceBatteryView(&grid); }, openNothing, {}, {}});
        ViewShot shot(tab, QSize(400, 960), scheme);
        // Proves that the tab called the maker and put the grid inside itself; the other tests
        // pass none and run without it.
        EXPECT_NE(tab->findChild<MultiDeviceBatteryView*>(), nullptr);
        EXPECT_EQ(tab->intervalText(), "Active (Every 15 min)");
        sheet.add(scheme == ColorScheme::dark ? "dark, all" : "light, all", shot);
        tab->selectCategory(EcosystemDeviceCategory::audio);
        sheet.add("audio", shot);
        // The category is changed before the list is emptied, so the last picture shows the empty
        // state under a chosen filter.
        tab->selectCategory(EcosystemDeviceCategory::accessories);
        source->devices.clear();
        emit source->changed();
        sheet.add("empty", shot);
        sheet.newRow();
    }
    std::cout << "screenshots: " << sheet.save("devices-tab.png").toStdString() << std::endl;
}

TEST(ConnectedDevicesTab, ThisComputerWithoutABatterySaysSoAndShowsNoLevel)
{
    // The entry the sync manager makes for a desktop: no reading, or one that says none is installed.
    BatterySample removed;
    // The trap in this sample is a full level together with a battery that is not present. Reading
    // the level first would show 100%, so presence has to be looked at before it.
    removed.level = 1.0;
    removed.state = PowerState::acPowered;
    removed.isPresent = false;
    // The folder must exist before the sheet is saved into it at the end. mkpath also succeeds
    // when it is already there.
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("../screenshots"));
    ContactSheet sheet;
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        // Two ways to have no battery, no reading at all and a reading that says none is
        // installed, must lead to the same card.
        for (const std::optional<BatterySample>& reading : {std::optional<BatterySample>(), std::optional(removed)}) {
            std::unique_ptr<FakeDevicesSource> source(householdSource());
            // Replaces the household's laptop at position 0 with the item the library itself makes
            // for this computer, so the test covers that function together with the card.
            source->devices[0] = EcosystemDeviceList::localItem(QStringLiteral("Build Box"), QStringLiteral("Standard PC"),
                                                                reading, Date(1000));
            auto* tab = new ConnectedDevicesTabView({source.get(), {}, openNothing, {}, {}});
            ViewShot shot(tab, QSize(400, 640), scheme);
            // The replaced item carries the library's own id for this computer, no longer "this"
            // from the household list.
            EcosystemDeviceCard* desktop = cardOf(*tab, QString::fromLatin1(EcosystemDeviceList::localDeviceID));
            ASSERT_TRUE(desktop);
            EXPECT_EQ(desktop->batteryText(), QStringLiteral("No battery"));
            EXPECT_FALSE(desktop->showsBolt());
            EXPECT_TRUE(desktop->item().details.isEmpty()) << "no power-supply device says it is on mains";
            // The mouse without a level keeps its dash: only this computer is known to have none.
            EXPECT_EQ(cardOf(*tab, "mouse")->batteryText(), QStringLiteral("—"));
            // One picture per colour scheme is enough, as both readings have just been checked to
            // give the same card.
            if (!reading)
                sheet.add(scheme == ColorScheme::dark ? "no battery, dark" : "no battery, light", shot);
        }
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("../screenshots/devices-tab-no-battery.png"))));
}

namespace {

// The order of the members matters: the settings file lies in the folder, and the provider uses
// both bridge and settings. They are built from top to bottom and destroyed the other way round,
// so the provider goes first.
struct PhoneCardFixture {
    QTemporaryDir folder;
    FakeMobileDeviceBridge bridge;
    Settings settings{folder.filePath("quorvel.conf")};
    ConnectedDeviceProvider provider{bridge, {}, settings};

    // Describes a phone as the bridge will answer for it. Without a percent the battery value is
    // left unset, not set to 0, which is how the card comes to have no battery row.
    static FakeMobileDeviceBridge::Device phone(const QString& id, const QString& name, std::optional<qlonglong> percent,
                                                MobileDeviceConnection::Pairing pairing
                                                = MobileDeviceConnection::Pairing::trusted)
    {
        FakeMobileDeviceBridge::Device d;
        d.pairing = pairing;
        // The general values go under an empty domain, while the battery level below has a domain
        // of its own; a level stored under the empty one would be a different value.
        d.set({}, "DeviceName", name).set({}, "UniqueDeviceID", id).set({}, "ProductType", "iPhone17,1").set({}, "ProductVersion", "18.1");
        if (percent)
            d.set("com.apple.mobile.battery", "BatteryCurrentCapacity", *percent);
        return d;
    }
};

} // namespace

TEST(ConnectedDeviceCard, FollowsTheWatcherAndLeavesTheApplicationsWatchRunning)
{
    PhoneCardFixture f;
    f.provider.start(); // the application's own watch
    // Waits until the provider's own watch has subscribed, so that devices attached later are not
    // announced to nobody.
    ASSERT_TRUE(waitUntil([&] { return f.bridge.activeSubscriptions() == 1; }, phoneWaitMs));
    auto card = std::make_unique<ConnectedDeviceCard>(f.provider, 20);
    card->show();
    EXPECT_TRUE(card->isRefreshing());
    // Nothing is attached yet, so the card shows its placeholder and not the request to trust this
    // computer.
    EXPECT_TRUE(card->placeholder()->isVisibleTo(card.get()));
    EXPECT_FALSE(card->trustLabel()->isVisibleTo(card.get()));

    // The phone's answers are set before it is attached, since attaching is what makes the
    // provider go and ask.
    f.bridge.setDevice("00008140-0002", PhoneCardFixture::phone("00008140-0002", "Ben's iPhone", std::nullopt,
                                                                MobileDeviceConnection::Pairing::untrusted));
    f.bridge.attach("00008140-0002");
    ASSERT_TRUE(waitUntil([&] { return card->awaitingTrust(); }, phoneWaitMs));
    EXPECT_TRUE(card->trustLabel()->isVisibleTo(card.get()));
    EXPECT_FALSE(card->placeholder()->isVisibleTo(card.get()));
    EXPECT_TRUE(card->rows().isEmpty()); // the warning alone

    f.bridge.setDevice("00008140-0001", PhoneCardFixture::phone("00008140-0001", "Desk iPhone", 76));
    f.bridge.attach("00008140-0001");
    // The same id, now trusted, replaces the earlier answers, and a second attach makes the
    // provider read them. It still has no level, which the count of rows below depends on.
    f.bridge.setDevice("00008140-0002", PhoneCardFixture::phone("00008140-0002", "Ben's iPhone", std::nullopt));
    f.bridge.attach("00008140-0002"); // Ben answered "Trust"
    // Waits for both conditions together: with two phones handled one after the other, there can
    // be a moment when one is listed and the other still waits for trust.
    ASSERT_TRUE(waitUntil([&] { return card->devices().size() == 2 && !card->awaitingTrust(); }, phoneWaitMs));
    EXPECT_FALSE(card->trustLabel()->isVisibleTo(card.get()));
    ASSERT_EQ(card->rows().size(), 2);
    // The order is taken from the card and not assumed, because the two phones may be reported in
    // either order. The rows have to follow the same order as the devices.
    const QStringList order{card->devices().at(0).id, card->devices().at(1).id};
    EXPECT_EQ(card->rows().at(0).first, order.at(0));
    QStringList labels;
    for (const QLabel* l : card->rows().at(order.indexOf("00008140-0002")).second->findChildren<QLabel*>())
        labels.append(l->text());
    EXPECT_TRUE(labels.contains("Ben's iPhone"));
    // Model and OS Version always, Battery only with a level.
    const auto metricRows = [&](const QString& id) {
        return card->rows().at(order.indexOf(id)).second->findChildren<MetricRow*>().size();
    };
    // Model, OS version and battery make 3 for the phone at 76 percent; the one without a level
    // has 2, with no empty battery row.
    EXPECT_EQ(metricRows("00008140-0001"), 3);
    EXPECT_EQ(metricRows("00008140-0002"), 2);

    card->hide(); // leaving the screen: the card stops, the application's watch goes on
    EXPECT_FALSE(card->isRefreshing());
    // Hiding the card gives back only the card's own start. The one made by the application at the
    // top still holds, so the provider keeps running.
    EXPECT_TRUE(f.provider.isRunning());
    card->show();
    EXPECT_TRUE(card->isRefreshing());
    // Checked right after showing with no wait between, so the card must fill itself from what the
    // provider already knows.
    EXPECT_EQ(card->devices().size(), 2); // refreshed at once
    card.reset();
    EXPECT_TRUE(f.provider.isRunning());
    // The last open start is given back here, so only now does the provider stop.
    f.provider.stop();
    EXPECT_FALSE(f.provider.isRunning());
}

TEST(ConnectedDeviceCard, StartsAndStopsTheWatcherWhenNothingElseRunsIt)
{
    PhoneCardFixture f;
    auto card = std::make_unique<ConnectedDeviceCard>(f.provider, 20);
    // Nothing else has started the provider, so showing the card is what sets it going and hiding
    // it is what ends it.
    card->show();
    EXPECT_TRUE(f.provider.isRunning());
    card->hide();
    EXPECT_FALSE(f.provider.isRunning());
    card->show();
    EXPECT_TRUE(f.provider.isRunning());
    // The card is destroyed while still shown, with no hide by the test before it. Its start must
    // be returned all the same, or the provider would run on with no one using it.
    card.reset(); // going away balances its start
    EXPECT_FALSE(f.provider.isRunning());
}

// Switched to each language, the screen shows none of these texts in English.
TEST(ConnectedDevicesTab, NoTextIsLeftInEnglishInAnyLanguage)
{
    // Texts the screen shows in English with the household's devices. Device names and other data
    // are left out, as they stay the same in each language.
    static const char* const english[] = {
        "All Devices", "Cross-Device Sync", "Devices", "Peripherals", "Scan",
        "Shares the battery levels of your computers and devices through your sync folder.", "Synced", "This Device",
        "YOUR DEVICES & ACCESSORIES",
        "All Connected Devices",
        "Sync & Discovery",
    };
    std::unique_ptr<FakeDevicesSource> source(householdSource());
    // Builds a new tab on each call, so the check can make the screen afresh for a language. The
    // source is captured by reference and outlives those tabs.
    const auto devices = [&source] {
        auto tab = std::make_unique<ConnectedDevicesTabView>(ConnectedDevicesTabView::Dependencies{source.get(), {}, openNothing, {}, {}});
        tab->resize(420, 1400);
        tab->show();
        return tab;
    };
    // The helper returns the texts that were found untranslated, so an empty list is a pass and a
    // failure names what is missing.
    EXPECT_EQ(test::untranslatedAnywhere(devices, english), QStringList());
}

// "Updated 4 min ago" moves on while the tab stays open: the rows are read
// again from the source (whose times are taken when asked) on a timer that
// runs only while the tab is shown.
TEST(ConnectedDevicesTab, RelativeTimesMoveOnWhileShown)
{
    std::unique_ptr<FakeDevicesSource> source(householdSource());
    ConnectedDevicesTabView tab({source.get(), {}, openNothing, {}, {}});
    // The timer must not run for a tab that was built but never shown.
    EXPECT_FALSE(tab.refreshesTimes());
    tab.show();
    EXPECT_TRUE(tab.refreshesTimes());
    EXPECT_LE(ConnectedDevicesTabView::timesIntervalMs, 60000) << "a minute's step is seen within the minute";
    ASSERT_TRUE(cardOf(tab, "phone-1"));
    EXPECT_EQ(cardOf(tab, "phone-1")->item().details, QStringLiteral("Updated 4 min ago"));
    source->devices[1].details = QStringLiteral("Updated 5 min ago"); // the source's clock moved; no change signalled
    // Called directly, so the test need not wait for the timer. It re-reads the source without a
    // changed() signal, which is just the case of time passing with no other news.
    tab.refreshTimes();
    // The card is looked up again and not kept from before, so the check also holds if a refresh
    // replaces the cards.
    EXPECT_EQ(cardOf(tab, "phone-1")->item().details, QStringLiteral("Updated 5 min ago"));
    tab.hide();
    EXPECT_FALSE(tab.refreshesTimes());
}
