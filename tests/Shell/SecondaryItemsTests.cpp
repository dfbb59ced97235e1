/*
 * Exercises the secondary tray icons: the chevron that folds a group of them away, the Bluetooth
 * battery icon that joins this group, its popover list, and the D-Bus watch that reports changes.
 * Fake status items take the place of a tray, and the fixture supplies readings, clock and change
 * signal, so a test alters the data, fires the signal or clicks an item and looks at what follows.
 * Choices go through a settings file in a temporary folder. The last tests call the rules for
 * symbols, colours and labels directly, or run the watch on a private bus.
 */
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Bluetooth/BluetoothBatteryList.h"
#include "Quorvel/Shell/BluetoothStatusItemController.h"

#include "QuorvelKit/Platform/BluetoothBatteryWatch.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusBluetoothBatteryWatch.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/RelativeSeenLabel.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "tests/Shell/HubFakes.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Readability.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Keeps the settings in a folder of its own, so each test starts without a stored choice.
class SecondaryItems : public ::testing::Test {
protected:
    // Has to stand before the settings, whose path is taken from it during construction.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    // Not owned here: the overflow controller holds the item, so the pointer is good only while
    // the controller keeps it.
    test::FakeStatusItem* chevron = nullptr;

    std::unique_ptr<MenuBarOverflowController> makeOverflow()
    {
        auto item = std::make_unique<test::FakeStatusItem>();
        // Taken before the move, after which the local pointer is empty.
        chevron = item.get();
        return std::make_unique<MenuBarOverflowController>(settings, std::move(item));
    }
};

TEST_F(SecondaryItems, OverflowHidesAndShowsTheGroupAndRemembersIt)
{
    auto overflow = makeOverflow();
    EXPECT_FALSE(chevron->visible) << "no chevron without a secondary icon";
    EXPECT_FALSE(overflow->isChevronVisible());

    // Toggling with nothing registered still flips and stores the choice...
    overflow->toggle();
    EXPECT_TRUE(overflow->isCollapsed());
    EXPECT_TRUE(settings.boolValue(QLatin1String(MenuBarOverflowController::collapsedKey)));
    EXPECT_FALSE(chevron->visible);

    // ...and the first registration applies it.
    test::FakeStatusItem a;
    // Visible beforehand, so that being hidden below is the work of the registration.
    a.visible = true;
    overflow->registerCollapsible(&a);
    EXPECT_FALSE(a.visible);
    EXPECT_TRUE(chevron->visible);
    EXPECT_EQ(overflow->chevronSymbol(), QStringLiteral("chevron.compact.left"));

    // The same item again changes nothing.
    const int icons = chevron->iconsSet;
    overflow->registerCollapsible(&a);
    EXPECT_EQ(overflow->collapsibleItems().size(), 1);
    EXPECT_EQ(chevron->iconsSet, icons);

    // Clicking the chevron toggles; twice restores everything.
    test::FakeStatusItem b;
    // Joins while the group is collapsed; the click that follows has to show both items.
    overflow->registerCollapsible(&b);
    chevron->click();
    EXPECT_TRUE(a.visible && b.visible);
    EXPECT_EQ(overflow->chevronSymbol(), QStringLiteral("chevron.compact.right"));
    EXPECT_FALSE(settings.boolValue(QLatin1String(MenuBarOverflowController::collapsedKey)));
    overflow->toggle();
    EXPECT_FALSE(a.visible || b.visible);

    // Unregistering leaves the item's own visibility; the last one hides the chevron.
    test::FakeStatusItem stranger;
    // An item that never joined is ignored and does not count as the last one leaving.
    overflow->unregisterCollapsible(&stranger);
    EXPECT_TRUE(chevron->visible);
    overflow->unregisterCollapsible(&a);
    EXPECT_TRUE(chevron->visible);
    overflow->unregisterCollapsible(&b);
    EXPECT_FALSE(chevron->visible);
    // The group was collapsed when this item left, and leaving does not bring it back.
    EXPECT_FALSE(b.visible);
}

TEST_F(SecondaryItems, OverflowTakesAChevronWhenATrayComesUpLater)
{
    // No tray at launch: the group is kept all the same.
    MenuBarOverflowController overflow(settings, nullptr);
    test::FakeStatusItem item;
    overflow.registerCollapsible(&item);
    // Tells what the group calls for, not that a chevron is drawn: it is true here although there
    // is no chevron item.
    EXPECT_TRUE(overflow.isChevronVisible());

    // The tray comes up: the chevron shows there, drawn and working.
    auto late = std::make_unique<test::FakeStatusItem>();
    test::FakeStatusItem* chevronNow = late.get();
    // The new item knows nothing of the group, so visibility, picture, tool tip and click handling
    // all have to be set on it.
    overflow.setChevron(std::move(late));
    EXPECT_TRUE(chevronNow->visible);
    EXPECT_GT(chevronNow->iconsSet, 0);
    EXPECT_EQ(chevronNow->toolTip(), MenuBarOverflowController::toolTip());
    chevronNow->click();
    EXPECT_TRUE(overflow.isCollapsed());
    EXPECT_FALSE(item.visible);

    // With no secondary icon the new chevron stays hidden.
    overflow.unregisterCollapsible(&item);
    auto again = std::make_unique<test::FakeStatusItem>();
    test::FakeStatusItem* restarted = again.get();
    overflow.setChevron(std::move(again));
    EXPECT_FALSE(restarted->visible);
}

TEST_F(SecondaryItems, OverflowStartsFromTheStoredChoice)
{
    // Stored first, since the controller has to know the choice before an item is registered.
    settings.setValue(QLatin1String(MenuBarOverflowController::collapsedKey), true);
    auto overflow = makeOverflow();
    EXPECT_TRUE(overflow->isCollapsed());
    test::FakeStatusItem item;
    item.visible = true;
    overflow->registerCollapsible(&item);
    EXPECT_FALSE(item.visible);
    EXPECT_EQ(overflow->chevronSymbol(), QStringLiteral("chevron.compact.left"));
}

BluetoothHIDBattery peripheral(const char* name, int percent)
{
    // Last seen 30 seconds before the time the fixture's clock gives.
    return BluetoothHIDBattery{QLatin1String(name), QLatin1String(name), percent, Date::fromUnixSeconds(1'700'000'000)};
}

// A part passed as nullopt reports no level. Headphones with one reading use the last argument and
// leave the other three out.
AirPodsBattery earphones(const char* name, std::optional<int> left, std::optional<int> right, std::optional<int> box,
                         std::optional<int> single)
{
    AirPodsBattery pair;
    pair.id = QLatin1String(name);
    pair.name = QLatin1String(name);
    pair.leftPercentage = left;
    pair.rightPercentage = right;
    pair.casePercentage = box;
    pair.singlePercentage = single;
    pair.lastSeen = Date::fromUnixSeconds(1'700'000'000);
    return pair;
}

// Turns the surroundings of the controller into plain members: a test sets what the next read
// returns and whether there is a tray, and counts the reads and the items made.
class BluetoothItem : public SecondaryItems {
protected:
    // Each read copies it, so a change here shows only after another read.
    BluetoothBatteries machine;
    int reads = 0;
    int itemsMade = 0;
    // In the order they were made. The controller owns the items, so the entry of a replaced one
    // stays in the list but must not be followed.
    QList<test::FakeStatusItem*> items;
    bool trayUp = true;
    BluetoothBatteryWatch watch;
    // Passed on inside make(), so a test has to set it before that call.
    ColorSchemeSource* colorScheme = nullptr;
    // The base class is complete by now, so its settings and chevron can be used in this
    // initializer.
    std::unique_ptr<MenuBarOverflowController> overflow = makeOverflow();

    std::unique_ptr<BluetoothStatusItemController> make()
    {
        BluetoothStatusItemController::Dependencies d;
        d.settings = &settings;
        d.overflow = overflow.get();
        d.makeStatusItem = [this]() -> std::unique_ptr<StatusItem> {
            // Without a tray there is no item, and the return comes before the counter, so
            // itemsMade holds the icons that really came about.
            if (!trayUp)
                return nullptr;
            ++itemsMade;
            auto item = std::make_unique<test::FakeStatusItem>();
            items.append(item.get());
            return item;
        };
        d.read = [this] {
            ++reads;
            return QtFuture::makeReadyFuture(machine);
        };
        d.watch = &watch;
        // Fixed, so that ages do not depend on when the test runs.
        d.clock = [] { return Date::fromUnixSeconds(1'700'000'030); };
        d.colorScheme = colorScheme;
        return std::make_unique<BluetoothStatusItemController>(std::move(d));
    }
};

TEST_F(BluetoothItem, SwitchingOnShowsTheLowestLevelAndJoinsTheOverflowGroup)
{
    // The lowest of 8, 90, 88 and 40 is shown, whichever kind of device it comes from.
    machine.devices = {peripheral("MX Mouse", 8)};
    machine.airPodsDevices = {earphones("AirPods", 90, 88, 40, std::nullopt)};
    auto controller = make();
    EXPECT_FALSE(controller->isEnabled());
    EXPECT_EQ(controller->statusItem(), nullptr);
    EXPECT_FALSE(settings.hasStoredValue(QLatin1String(BluetoothStatusItemController::enabledKey)));

    controller->setEnabled(false);
    EXPECT_FALSE(settings.hasStoredValue(QLatin1String(BluetoothStatusItemController::enabledKey)))
        << "switching off when off writes nothing";

    controller->setEnabled(true);
    // Finds the icon switched on already and must not make a second item.
    controller->setEnabled(true);
    EXPECT_EQ(itemsMade, 1);
    EXPECT_TRUE(settings.boolValue(QLatin1String(BluetoothStatusItemController::enabledKey)));
    ASSERT_NE(controller->statusItem(), nullptr);
    EXPECT_EQ(overflow->collapsibleItems(), QList<StatusItem*>{controller->statusItem()});
    // The level comes from a read answered through a future, so the title is waited for.
    ASSERT_TRUE(test::waitUntil([&] { return controller->title() == QStringLiteral(" 8%"); }));
    EXPECT_EQ(items.first()->toolTip(), QStringLiteral("Bluetooth Batteries: 8%"));

    controller->setEnabled(false);
    EXPECT_EQ(controller->statusItem(), nullptr);
    EXPECT_TRUE(overflow->collapsibleItems().isEmpty());
    EXPECT_FALSE(settings.boolValue(QLatin1String(BluetoothStatusItemController::enabledKey)));

    // Restored from the stored choice at the next start.
    controller->setEnabled(true);
    // The old controller goes before the new one joins the same overflow group. Its end must leave
    // the stored choice switched on, or the next one would show nothing.
    controller.reset();
    controller = make();
    EXPECT_NE(controller->statusItem(), nullptr);
}

TEST_F(BluetoothItem, ShowsWhenATrayComesUpAfterLaunchAndAgainAfterItRestarts)
{
    machine.devices = {peripheral("MX Mouse", 8)};
    settings.setValue(QLatin1String(BluetoothStatusItemController::enabledKey), true);
    trayUp = false;
    auto controller = make();
    // The choice is kept apart from the icon: it stays on though no item could be made.
    EXPECT_TRUE(controller->isEnabled());
    EXPECT_EQ(controller->statusItem(), nullptr) << "no tray yet";

    trayUp = true;
    controller->trayHostAppeared();
    ASSERT_NE(controller->statusItem(), nullptr);
    EXPECT_TRUE(items.last()->visible);
    EXPECT_EQ(overflow->collapsibleItems(), QList<StatusItem*>{controller->statusItem()});
    EXPECT_TRUE(chevron->visible);
    ASSERT_TRUE(test::waitUntil([&] { return controller->title() == QStringLiteral(" 8%"); }));

    // The tray restarts: a new icon takes the old one's place in the group.
    controller->trayHostAppeared();
    // The try without a tray counted nothing, so the two items belong to the two appearances.
    EXPECT_EQ(itemsMade, 2);
    EXPECT_EQ(controller->statusItem(), items.last());
    // Exactly one member: the old item has to leave the group when the new one joins.
    EXPECT_EQ(overflow->collapsibleItems(), QList<StatusItem*>{controller->statusItem()});

    // Switched off, a tray coming up makes nothing.
    controller->setEnabled(false);
    controller->trayHostAppeared();
    EXPECT_EQ(itemsMade, 2);
    EXPECT_EQ(controller->statusItem(), nullptr);
}

TEST_F(BluetoothItem, TitleFollowsTheDevicesAndTheirChangeSignals)
{
    EXPECT_EQ(BluetoothStatusItemController::titleFor({}), QString());
    // The single level of headphones counts like that of any other part.
    EXPECT_EQ(BluetoothStatusItemController::titleFor({{}, {earphones("Beats", std::nullopt, std::nullopt, std::nullopt, 63)}}),
              QStringLiteral(" 63%"));

    settings.setValue(QLatin1String(BluetoothStatusItemController::enabledKey), true);
    auto controller = make();
    ASSERT_TRUE(test::waitUntil([&] { return reads >= 1; }));
    // The title is empty before the read as well as after it, so there is no change to wait for;
    // this lets the result arrive before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->title(), QString()) << "no device: only the icon";
    EXPECT_EQ(items.first()->toolTip(), QStringLiteral("Bluetooth Batteries"));

    // A keyboard connects: the bus says so, and the level shows without a click.
    machine.devices = {peripheral("Keyboard K380", 35)};
    emit watch.changed();
    ASSERT_TRUE(test::waitUntil([&] { return controller->title() == QStringLiteral(" 35%"); }));
}

TEST_F(BluetoothItem, ClickOpensTheListAndASecondClickOrEscapeClosesIt)
{
    settings.setValue(QLatin1String(BluetoothStatusItemController::enabledKey), true);
    // The levels sit on both sides of the colour limits: 20 is still red, 21 and 40 are orange, 41
    // is green.
    machine.devices = {peripheral("Magic Keyboard", 20), peripheral("mouse", 21), peripheral("Trackpad", 40),
                       peripheral("Pen", 41)};
    machine.airPodsDevices = {earphones("AirPods Pro", 90, std::nullopt, 15, std::nullopt),
                              earphones("Beats Solo", std::nullopt, std::nullopt, std::nullopt, 55)};
    auto controller = make();
    items.first()->click();
    ASSERT_TRUE(test::waitUntil([&] { return controller->isPopoverShown(); }));
    BluetoothBatteryList* list = controller->list();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isRefreshing());
    // The four peripherals and the two earphones get rows of different kinds, so they are counted
    // apart.
    EXPECT_EQ(list->findChildren<QWidget*>(QStringLiteral("deviceRow")).size(), 4);
    const QList<QWidget*> pairs = list->findChildren<QWidget*>(QStringLiteral("earphonesRow"));
    ASSERT_EQ(pairs.size(), 2);
    // Parts that report nothing leave no gap: left and case here, no right.
    QStringList sides;
    // A level with a side has two labels, the side first and the percentage last; one without a
    // side has the percentage alone. Here 90 and 15 give "L 90%" and "Case 15%".
    for (QWidget* level : pairs.first()->findChildren<QWidget*>(QStringLiteral("level"))) {
        const QList<QLabel*> labels = level->findChildren<QLabel*>();
        sides.append(labels.size() > 1 ? labels.first()->text() + QLatin1Char(' ') + labels.last()->text()
                                       : labels.first()->text());
    }
    EXPECT_EQ(sides, (QStringList{QStringLiteral("L 90%"), QStringLiteral("Case 15%")}));

    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/bluetooth-batteries.png");
    EXPECT_TRUE(controller->popoverWindow()->grab().save(path));

    items.first()->click();
    EXPECT_FALSE(controller->isPopoverShown());
    EXPECT_FALSE(list->isRefreshing()) << "hidden, the list reads nothing";

    items.first()->click();
    ASSERT_TRUE(test::waitUntil([&] { return controller->isPopoverShown(); }));
    QTest::keyClick(controller->popoverWindow(), Qt::Key_Escape);
    EXPECT_FALSE(controller->isPopoverShown());
}

TEST_F(BluetoothItem, PanelFollowsTheDesktopsSchemeAndItsTextIsReadable)
{
    settings.setValue(QLatin1String(BluetoothStatusItemController::enabledKey), true);
    // The levels 15, 35 and 80 fall into the three ranges of levelColor: red, orange and green.
    machine.devices = {peripheral("Magic Keyboard", 15), peripheral("Pen", 35), peripheral("Trackpad", 80)};
    machine.airPodsDevices = {earphones("AirPods Pro", 90, 12, 30, std::nullopt)};
    // Declared before the controller, so it is destroyed after it.
    ColorSchemeSource source;
    colorScheme = &source;
    auto controller = make();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const char* name = scheme == ColorScheme::dark ? "dark" : "light";
        // Changed while the panel is closed, on a controller that lives through both passes, so
        // opening has to pick up the current scheme.
        source.setColorScheme(scheme);
        items.first()->click();
        ASSERT_TRUE(test::waitUntil([&] { return controller->isPopoverShown(); }));
        QWidget* panel = controller->popoverWindow();
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        test::saveScreenshot(image, QStringLiteral("bluetooth-batteries-%1").arg(QLatin1String(name)));
        const QuorvelTheme& theme = scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light();
        // The margin beside the rows is the panel's own surface.
        EXPECT_EQ(image.pixelColor(6, image.height() / 2).rgb(), theme.surface.rgb()) << name;
        // Collects the labels whose contrast in the picture is too low, so that a failure can name
        // them.
        const QList<test::LabelContrast> low = test::labelsBelow(image, panel, controller->list());
        EXPECT_TRUE(low.isEmpty()) << name << "\n" << test::describe(low);
        items.first()->click();
        // A panel left open would be closed by the click of the next pass, so the test stops here.
        ASSERT_FALSE(controller->isPopoverShown());
    }
}

TEST_F(BluetoothItem, EmptyListSaysSoAndReadsAtOnceWhenShown)
{
    BluetoothBatteryList::Dependencies d;
    int listReads = 0;
    d.read = [&] {
        ++listReads;
        return QtFuture::makeReadyFuture(BluetoothBatteries{{peripheral("Mouse", 50)}, {}});
    };
    // Starts from an empty reading and is not shown yet. The count of one further down means that
    // nothing was read before show().
    BluetoothBatteryList list({}, d);
    EXPECT_EQ(list.findChildren<QWidget*>(QStringLiteral("emptyState")).size(), 1);
    // Drawn on the popover's dark surface, where it always sits.
    list.adjustSize();
    QImage shot(list.size(), QImage::Format_ARGB32);
    shot.fill(QuorvelTheme::dark().surface);
    // Drawing the children alone leaves the colour filled in above as the background.
    list.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(shot.save(QCoreApplication::applicationDirPath() + QStringLiteral("/bluetooth-batteries-empty.png")));
    list.show();
    ASSERT_TRUE(test::waitUntil([&] { return list.findChildren<QWidget*>(QStringLiteral("deviceRow")).size() == 1; }));
    EXPECT_EQ(listReads, 1);
    EXPECT_TRUE(list.findChildren<QWidget*>(QStringLiteral("emptyState")).isEmpty());
}

TEST(BluetoothBatteryList, SymbolsAndColoursFollowTheRules)
{
    // Case plays no part, and the order of the rules decides: keyboard comes before mouse, and
    // mouse before trackpad. A name with none of these words gets the computer mouse.
    const struct {
        const char* name;
        const char* symbol;
    } names[] = {
        {"MX KEYBOARD", "keyboard.fill"},      {"Keyboard and Mouse combo", "keyboard.fill"},
        {"mouse trackpad", "magicmouse.fill"}, {"Magic Trackpad", "trackpad"},
        {"Pen", "computermouse.fill"},
    };
    for (const auto& n : names)
        EXPECT_EQ(BluetoothBatteryList::deviceSymbol(QLatin1String(n.name)), QLatin1String(n.symbol)) << n.name;

    const QColor red = BluetoothBatteryList::levelColor(0);
    const QColor orange = BluetoothBatteryList::levelColor(30);
    const QColor green = BluetoothBatteryList::levelColor(100);
    EXPECT_NE(red, orange);
    EXPECT_NE(orange, green);
    // Each limit belongs to the lower range: 20 is red and 21 orange, 40 is orange and 41 green.
    EXPECT_EQ(BluetoothBatteryList::levelColor(20), red);
    EXPECT_EQ(BluetoothBatteryList::levelColor(21), orange);
    EXPECT_EQ(BluetoothBatteryList::levelColor(40), orange);
    EXPECT_EQ(BluetoothBatteryList::levelColor(41), green);
}

TEST(RelativeSeenLabel, CountsWholeUnitsAndNamesTheDayWhenNotToday)
{
    const QTimeZone utc = QTimeZone::utc();
    const Date now = *Date::fromIso8601(QStringLiteral("2024-03-05T14:07:09Z"));
    const QString today = kit::locale().toString(QTime(14, 7, 9), QLocale::ShortFormat);
    // Units are cut, not rounded: 3599 seconds are 59.98 minutes and read 59m. A time 30 seconds
    // ahead reads as just now. The day is named by the calendar: 7300 seconds before 14:07:09 is
    // 12:05:29 on the same day, so the time is enough, while three days back needs the day.
    const struct {
        double secondsAgo;
        const char* prefix;
        bool namesTheDay;
    } cases[] = {
        {-30, "Updated just now (", false}, {59, "Updated just now (", false}, {60, "Updated 1m ago (", false},
        {3599, "Updated 59m ago (", false}, {7300, "Updated 2h ago (", false},  {86400 * 3 + 5, "Updated 3d ago (", true},
    };
    for (const auto& c : cases) {
        const QString label = relativeSeenLabel(now.addingSeconds(-c.secondsAgo), now, utc);
        EXPECT_TRUE(label.startsWith(QLatin1String(c.prefix))) << label.toStdString();
        // What stands between the brackets: the time, with the day before it when that is not
        // today.
        const QString when = label.mid(label.indexOf(QLatin1Char('(')) + 1).chopped(1);
        // Formatted with the locale of the kit and in the zone passed to the label, so the
        // expected text follows whatever locale is set.
        const QString time = kit::locale().toString(now.addingSeconds(-c.secondsAgo).toDateTime().toTimeZone(utc).time(),
                                                    QLocale::ShortFormat);
        EXPECT_TRUE(when.endsWith(time)) << label.toStdString();
        EXPECT_EQ(when != time, c.namesTheDay) << label.toStdString();
    }
    EXPECT_EQ(relativeSeenLabel(now, now, utc), QStringLiteral("Updated just now (%1)").arg(today));
}

TEST(DBusBluetoothBatteryWatch, DeviceAndBatterySignalsOfTheServicesCount)
{
    // Two connections share a bus of their own: one takes the name org.bluez and plays the
    // service, the other listens. The Bluetooth service of the machine takes no part.
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QDBusConnection watcher = QDBusConnection::connectToBus(bus.address(), QStringLiteral("watcher"));
    QDBusConnection bluez = QDBusConnection::connectToBus(bus.address(), QStringLiteral("bluez"));
    ASSERT_TRUE(bluez.registerService(QStringLiteral("org.bluez")));
    {
        // Its scope ends before the connections are closed, so the watch and its spy are gone
        // first.
        DBusBluetoothBatteryWatch watch(watcher);
        QSignalSpy changed(&watch, &BluetoothBatteryWatch::changed);
        const auto propertiesChanged = [&](const char* interface) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF"),
                                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                                             QStringLiteral("PropertiesChanged"));
            // The arguments of PropertiesChanged in their order: the interface, the changed
            // properties, the names of invalidated ones.
            signal << QString::fromLatin1(interface) << QVariantMap{{QStringLiteral("Percentage"), 41}} << QStringList{};
            bluez.send(signal);
        };
        // A media player's change moves no level; a battery's does.
        propertiesChanged("org.bluez.MediaPlayer1");
        propertiesChanged("org.bluez.Battery1");
        // The sixty seconds are an upper limit; the wait ends as soon as a change is reported.
        ASSERT_TRUE(changed.wait(60000));
        EXPECT_EQ(changed.count(), 1);

        // A burst gives one change.
        propertiesChanged("org.bluez.Device1");
        propertiesChanged("org.bluez.Battery1");
        ASSERT_TRUE(changed.wait(60000));
        // One from before and one for the two signals just sent.
        EXPECT_EQ(changed.count(), 2);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
    QDBusConnection::disconnectFromBus(QStringLiteral("bluez"));
}

} // namespace
} // namespace quorvel
