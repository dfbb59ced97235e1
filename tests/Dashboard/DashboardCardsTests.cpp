// The cards container, the configuration sheet and the order list.
#include "tests/Dashboard/DashboardFixture.h"

#include "Quorvel/Dashboard/BatteryCard.h"
#include "Quorvel/Dashboard/CPUCard.h"
#include "Quorvel/Dashboard/CardConfigureView.h"
#include "Quorvel/Dashboard/CardLinkButton.h"
#include "Quorvel/Dashboard/DashboardCardOrderView.h"
#include "Quorvel/Dashboard/DashboardCards.h"
#include "Quorvel/Dashboard/DashboardPanel.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricUnavailable.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The order a new store gives, and the starting list for the drag cases below. Battery is last,
// which lets a test drop it with mid(0, 4).
const QList<MetricKind> declared{MetricKind::cpu, MetricKind::memory, MetricKind::disk, MetricKind::network, MetricKind::battery};

// Leaves all samples but the processor's absent. The timestamp moves with idle, 40 giving 1040 and
// 30 giving 1030, so two such snapshots differ in their time as well as in the processor figures.
TelemetrySnapshot snapshotWithCpu(double idle)
{
    TelemetrySnapshot s;
    s.timestamp = Date(1000 + idle);
    CPUSample cpu;
    cpu.idle = idle;
    s.cpu = cpu;
    return s;
}

} // namespace

// Visibility has two sources, the battery switch on the container and the stored preferences, and
// both must take effect without rebuilding the container.
TEST(DashboardCards, ListsVisibleCardsInTheUsersOrder)
{
    DashboardFixture f;
    DashboardCards cards(*f.services);
    EXPECT_EQ(cards.shownKinds(), declared);
    cards.setShowsBattery(false);
    EXPECT_EQ(cards.shownKinds(), declared.mid(0, 4));
    cards.setShowsBattery(true);

    // Before the first tick every card shows its placeholder.
    EXPECT_EQ(cards.card(MetricKind::network)->placeholder()->message(), QStringLiteral("Measuring…"));
    // The container was told to show the battery card, yet no snapshot holds a battery, so its
    // message differs from the measuring text of the network card.
    EXPECT_EQ(cards.card(MetricKind::battery)->placeholder()->message(), QStringLiteral("No battery on this device"));
    for (DashboardCardBase* card : cards.shownCards())
        EXPECT_TRUE(card->isShowingPlaceholder()) << rawValue(card->kind()).toStdString();

    // Nothing is called on the container after this edit. It has to follow the store by itself.
    f.setPreferences(MetricKind::disk, [](CardPreferences& p) { p.isVisible = false; });
    EXPECT_EQ(cards.shownKinds(), (QList<MetricKind>{MetricKind::cpu, MetricKind::memory, MetricKind::network, MetricKind::battery}));
    EXPECT_EQ(cards.card(MetricKind::disk), nullptr);  // its state goes with it
}

TEST(DashboardCards, ReorderingKeepsEachCardsStateAndANewSnapshotRendersOnlyWhatChanged)
{
    DashboardFixture f;
    DashboardCards cards(*f.services);
    cards.setSnapshot(snapshotWithCpu(40));
    // Kept as a pointer so that the check after reordering can compare identity. A card rebuilt
    // with the same figures would show the same headline and go unnoticed.
    auto* cpu = static_cast<CPUCard*>(cards.card(MetricKind::cpu));
    // The headline is the busy share, 100 less the idle 40.
    EXPECT_EQ(cpu->card()->headline(), QStringLiteral("60%"));

    f.store->setDashboardOrder({MetricKind::battery, MetricKind::cpu, MetricKind::memory, MetricKind::disk, MetricKind::network});
    EXPECT_EQ(cards.shownKinds().front(), MetricKind::battery);
    EXPECT_EQ(cards.card(MetricKind::cpu), cpu);  // the same card, still showing its sample
    EXPECT_EQ(cpu->card()->headline(), QStringLiteral("60%"));

    // A snapshot that changes the processor alone renders the processor card alone.
    QMap<MetricKind, int> before;
    for (DashboardCardBase* card : cards.shownCards())
        before.insert(card->kind(), card->renderCount());
    // The new snapshot also carries another timestamp. Cards whose own sample is unchanged must
    // not render for that alone, so the expected count rises by one for the processor and by zero
    // for the rest.
    TelemetrySnapshot next = snapshotWithCpu(30);
    cards.setSnapshot(next);
    for (DashboardCardBase* card : cards.shownCards())
        EXPECT_EQ(card->renderCount(), before[card->kind()] + (card->kind() == MetricKind::cpu ? 1 : 0))
            << rawValue(card->kind()).toStdString();

    // A kind named twice is drawn once.
    f.store->setDashboardOrder({MetricKind::disk, MetricKind::disk});
    // The kinds left out of the stored order are not appended either: two entries for the disk
    // give a single card and nothing else.
    EXPECT_EQ(cards.shownKinds(), (QList<MetricKind>{MetricKind::disk}));
}

// Compares two kinds whose sheets differ in sections, height and choices. The disk has graph
// styles and no interface filter, the network the reverse, and the refresh steps suit the kind:
// the disk starts at one minute, the network at ten seconds.
TEST(CardConfigureView, DiskAndNetworkSheetsOfferTheirOwnChoices)
{
    DashboardFixture f;
    CardConfigureView disk(MetricKind::disk, *f.store, QStringLiteral("lookup.example"), {});
    EXPECT_EQ(disk.title(), QStringLiteral("Configure Storage"));
    EXPECT_EQ(disk.size(), QSize(380, 340));
    EXPECT_EQ(disk.sectionTitles(), (QStringList{"Color", "Graph Type", "Timeline", "Refresh Rate"}));
    QStringList tiles;
    for (QAbstractButton* t : disk.graphStyleTiles())
        tiles.append(t->text());
    EXPECT_EQ(tiles, (QStringList{"Ring", "Bar", "Dotted Ring", "Gauge", "LED Arc", "Liquid Orb", "Telemetry EQ"}));
    EXPECT_EQ(disk.refreshPicker()->options(), (QStringList{"Off", "1m", "5m", "1h", "Auto"}));
    // The picker is absent, not merely hidden, for kinds without interfaces, so callers must
    // expect null.
    EXPECT_EQ(disk.interfacePicker(), nullptr);

    CardConfigureView network(MetricKind::network, *f.store, QStringLiteral("lookup.example"), {});
    EXPECT_EQ(network.size(), QSize(380, 540));
    EXPECT_EQ(network.sectionTitles(), (QStringList{"Color", "Timeline", "Network", "Refresh Rate"}));
    EXPECT_TRUE(network.graphStyleTiles().isEmpty());
    EXPECT_EQ(network.interfacePicker()->options(), (QStringList{"All", "Wi-Fi and wired"}));  // no cellular choice
    EXPECT_EQ(network.refreshPicker()->options(), (QStringList{"Off", "10s", "1m", "5m", "Auto"}));

    // A stored cellular filter stays stored; no segment shows chosen for it.
    f.setPreferences(MetricKind::network, [](CardPreferences& p) { p.interfaceFilter = InterfaceFilter::cellular; });
    EXPECT_EQ(network.interfacePicker()->selectedIndex(), -1);
    EXPECT_EQ(f.store->preferences(MetricKind::network).interfaceFilter, InterfaceFilter::cellular);
}

TEST(CardConfigureView, EveryChoiceIsStoredAtOnce)
{
    DashboardFixture f;
    CardConfigureView view(MetricKind::cpu, *f.store, QStringLiteral("lookup.example"), {});
    view.show();
    // No stored style shows the first one chosen; clicking it stores it explicitly.
    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) { p.graphStyle.reset(); });
    // Asserted rather than expected, because the next click only proves something if the tile is
    // already checked: clicking a checked tile must still turn the implied choice into a stored
    // one.
    ASSERT_TRUE(view.graphStyleTiles().front()->isChecked());
    view.graphStyleTiles().front()->click();
    EXPECT_EQ(f.store->preferences(MetricKind::cpu).graphStyle, GraphStyle::ring);
    // Tiles are addressed by position, and index 3 is the arc gauge. Reordering the available
    // styles would break this line although the view still works.
    view.graphStyleTiles()[3]->click();
    EXPECT_EQ(f.store->preferences(MetricKind::cpu).graphStyle, GraphStyle::gaugeArc);
    EXPECT_TRUE(view.graphStyleTiles()[3]->isChecked());
    EXPECT_FALSE(view.graphStyleTiles().front()->isChecked());

    // The picker is one widget that finds the segment from the pointer position, so the click goes
    // to the middle of the fifth segment's rectangle. The view has to be shown and laid out first
    // for that rectangle to be right.
    QTest::mouseClick(view.colorThemePicker(), Qt::LeftButton, {}, view.colorThemePicker()->segmentRect(4).center().toPoint());
    EXPECT_EQ(f.store->preferences(MetricKind::cpu).colorTheme, ColorTheme::bloom);
    QTest::mouseClick(view.refreshPicker(), Qt::LeftButton, {}, view.refreshPicker()->segmentRect(0).center().toPoint());
    EXPECT_EQ(f.store->preferences(MetricKind::cpu).refreshInterval, RefreshInterval::off);
    // Reads the choice back through a second store on the same file, which a value held only in
    // the first store's memory would not pass.
    auto restarted = f.reopened();
    EXPECT_EQ(restarted.store->preferences(MetricKind::cpu).colorTheme, ColorTheme::bloom);
}

// The fixture starts signed out, so the toggle is disabled and the footer gives the cloud store's
// own reason.
TEST(CardConfigureView, CloudSyncIsOfferedOnlyWhereItCanWork)
{
    DashboardFixture f;
    CardConfigureView view(MetricKind::memory, *f.store, QStringLiteral("lookup.example"), {});
    EXPECT_FALSE(view.cloudSyncToggle()->isEnabled());
    EXPECT_EQ(view.cloudFooter(), f.cloud.unavailableReason());
    f.cloud.setSignedIn(true);
    // The state is changed first and the signal sent second, since the view reads the state again
    // when the signal arrives.
    emit f.cloud.externalChange(CloudKeyValueStore::ChangeReason::accountChange, {});
    EXPECT_TRUE(view.cloudSyncToggle()->isEnabled());
    EXPECT_EQ(view.cloudFooter(), QStringLiteral("Sync this card's settings across your devices."));
    view.cloudSyncToggle()->click();
    // Syncing is on by default, so a single click turns it off.
    EXPECT_FALSE(f.store->preferences(MetricKind::memory).cloudSyncEnabled);
}

TEST(DashboardCardOrderView, DragsAndTogglesAreStoredAtOnce)
{
    // The destination is a gap in the list as it stood before the move, from 0 to the length.
    // Moving 0 to gap 2 puts the processor between memory and disk, at index 1 once its old place
    // has closed. Several sources keep their relative order, and a row dropped on its own gap
    // changes nothing.
    struct Case { QList<int> sources; int destination; QList<MetricKind> expected; };
    const Case cases[] = {
        {{4}, 0, {MetricKind::battery, MetricKind::cpu, MetricKind::memory, MetricKind::disk, MetricKind::network}},
        {{0}, 5, {MetricKind::memory, MetricKind::disk, MetricKind::network, MetricKind::battery, MetricKind::cpu}},
        {{0}, 2, {MetricKind::memory, MetricKind::cpu, MetricKind::disk, MetricKind::network, MetricKind::battery}},
        {{1, 3}, 0, {MetricKind::memory, MetricKind::network, MetricKind::cpu, MetricKind::disk, MetricKind::battery}},
        {{2}, 2, declared},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DashboardCardOrderView::moved(declared, c.sources, c.destination), c.expected) << c.destination;

    DashboardFixture f;
    DashboardCardOrderView view(*f.store);
    // Sized and shown before the drag, because the pointer positions below come from the laid-out
    // rows.
    view.resize(340, 360);
    view.show();
    EXPECT_EQ(view.rowKinds(), declared);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(view.toggle(i)->isChecked());

    // Drag Battery to the top with the pointer.
    QWidget* battery = view.row(4);
    const QPoint start = battery->rect().center();
    QTest::mousePress(battery, Qt::LeftButton, {}, start);
    // Mouse events carry positions in the coordinates of the widget that receives them, and the
    // pressed row keeps receiving them during a drag. The target is therefore a point near the top
    // edge of the first row, mapped through the view into the battery row, where its y is
    // negative.
    const QPoint top = battery->mapFrom(&view, view.row(0)->mapTo(&view, QPoint(20, 2)));
    // Built by hand so that the event states the left button as held. A move is caused by no
    // button, hence NoButton for the first of the two.
    QMouseEvent move(QEvent::MouseMove, top, battery->mapToGlobal(top), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Delivered directly, so the row has handled the move before the release follows.
    QCoreApplication::sendEvent(battery, &move);
    QTest::mouseRelease(battery, Qt::LeftButton, {}, top);
    // Compares the raw settings rather than the view, so it also fixes the names and the order in
    // which the list is written.
    EXPECT_EQ(f.settings->stringList(CardPreferencesStore::dashboardOrderKey()),
              (QStringList{"battery", "cpu", "memory", "disk", "network"}));

    // Network off: only its visibility changes, and it stays listed.
    const CardPreferences before = f.store->preferences(MetricKind::network);
    // After the drag the network is the last row, so index 4 now means the network and no longer
    // the battery.
    view.toggle(4)->click();
    CardPreferences expected = before;
    expected.isVisible = false;
    // Comparing whole preferences catches a toggle that resets some other field along the way.
    EXPECT_EQ(f.store->preferences(MetricKind::network), expected);
    EXPECT_EQ(view.rowKinds().size(), 5);
    view.toggle(4)->click();
    EXPECT_EQ(f.store->preferences(MetricKind::network), before);
}

// The popover must not close while a sheet lies over it, so the guard has to be blocked as long as
// the order list is open and released afterwards.
TEST(DashboardPanel, ArrangeOpensTheOrderListOverThePopover)
{
    DashboardFixture f;
    DashboardPanel panel(*f.services);
    panel.resize(520, 680);
    panel.show();
    panel.arrangeButton()->click();
    ASSERT_NE(panel.orderSheet(), nullptr);
    EXPECT_TRUE(f.guard.isBlocked());
    // Dismissed through the presenter that the panel received with its services, the same way a
    // sheet is closed in use.
    f.sheets.dismiss(panel.orderSheet());
    // The sheet may go away a little later than the call, so this waits for it before the guard is
    // checked.
    EXPECT_TRUE(waitUntil([&] { return panel.orderSheet() == nullptr; }));
    EXPECT_FALSE(f.guard.isBlocked());
}
