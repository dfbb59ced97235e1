/*
 * Checks where widgets come to rest on the screen, and how the host places, resizes, stores,
 * restores and removes them. The first tests call the position functions directly with fixed
 * rectangles. The fixture then builds a real WidgetHost over stub providers, a fake login entry
 * and files in a temporary directory. Tests prepare any stored placements first, call makeHost(),
 * act on the host, and read the result from its windows and from a second store opened on the same
 * file. The last tests cover the language change in open windows and the edit form.
 */
#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Platform/LoginItemService.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/WidgetReloadFiles.h"
#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "QuorvelWidgets/Host/WidgetEditDialog.h"
#include "QuorvelWidgets/Host/WidgetFreeSpot.h"
#include "QuorvelWidgets/Host/WidgetGallery.h"
#include "QuorvelWidgets/Host/WidgetHost.h"
#include "QuorvelWidgets/Host/WidgetLanguage.h"
#include "QuorvelWidgets/Host/WidgetPlacementStore.h"
#include "QuorvelWidgets/Host/WidgetReloadWatcher.h"
#include "QuorvelWidgets/Host/WidgetSnap.h"
#include "QuorvelWidgets/Host/WidgetTimelineScheduler.h"
#include "QuorvelWidgets/Host/WidgetWindow.h"
#include "QuorvelWidgets/Host/WidgetWorker.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Widgets/QuorvelWidgetsBundle.h"
#include "tests/support/TestSupport.h"
#include "tests/Widgets/WidgetTestWorker.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Grid steps are 8 points, counted from the area's corner and not from the screen's origin: a drop
// at y = 41 is 13 below the top edge at 28, rounds to 16 and gives 44. At the far side the last
// step that fits is taken: 1280 - 364 leaves 916, and the multiple of 8 below it is 912.
TEST(WidgetSnap, RestsOnTheGridInsideTheScreen)
{
    const QRect screen(0, 28, 1280, 772); // below a top panel
    const struct {
        QPoint dropped;
        QSize size;
        QPoint expected;
    } cases[] = {
        {{13, 41}, {170, 170}, {16, 44}},       // nearest grid point from the area's corner
        {{-50, -50}, {170, 170}, {0, 28}},      // pulled back onto the screen
        {{1200, 700}, {364, 170}, {912, 628}},  // the last grid spot that fits
        {{400, 300}, {2000, 170}, {0, 300}},    // wider than the screen: at its left edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(snappedWidgetPosition(c.dropped, c.size, screen), c.expected) << c.dropped.x() << "," << c.dropped.y();
}

// A spot below a widget is its bottom plus 16, rounded up to the grid: 52 + 170 + 16 is 238, which
// is 210 from the top edge at 28, goes up to 216 and gives 244. Columns lie 384 apart, enough for
// a width of 364 and the gap. The 24-point margin is not kept at the bottom: the fourth small
// widget at 628 ends at 798 of 800.
TEST(WidgetFreeSpot, NeverCoversAnotherWidget)
{
    const QRect screen(0, 28, 1280, 772); // below a top panel
    const QSize small(170, 170), large(364, 382);
    // The first column's spots (24 from the area's edges, 16 apart on the 8-point grid)...
    const QRect a(24, 52, 170, 170), b(24, 244, 170, 170), c(24, 436, 170, 170), f(24, 628, 170, 170);
    // ...and the second column's, 384 to the right.
    const QRect d(408, 52, 170, 170), e(408, 244, 170, 170);
    // Without from, the search starts at the first column; with it, at the widget's present place.
    // For the large widget over b, the spot below would be 436, and 436 + 382 passes the bottom at
    // 800, so it goes to the next column. For the dragged one, 300 + 170 + 16 is 486, which rounds
    // up on the grid to 492, while x stays at 650.
    const struct {
        const char* name;
        QSize size;
        QList<QRect> taken;
        std::optional<QPoint> from;
        std::optional<QPoint> expected;
    } cases[] = {
        {"an empty screen: its corner", small, {}, {}, QPoint(24, 52)},
        {"below the widget above", small, {a}, {}, QPoint(24, 244)},
        {"into a gap of the column", small, {a, c}, {}, QPoint(24, 244)},
        {"a full column: the next one's top", small, {a, b, c, f}, {}, QPoint(408, 52)},
        {"too tall for what is left of the column", large, {a, b}, {}, QPoint(408, 52)},
        {"several of the second column, one below the other", small, {a, b, c, f, d, e}, {}, QPoint(408, 436)},
        {"resized where it is free: stays", large, {c}, QPoint(408, 52), QPoint(408, 52)},
        {"resized over its neighbour on the right: below it", QSize(364, 170), {QRect(216, 52, 170, 170)},
         QPoint(24, 52), QPoint(24, 244)},
        {"resized over its neighbour below, no room under that: the next column", large, {b}, QPoint(24, 52),
         QPoint(408, 52)},
        {"dragged off the columns and resized over a widget: down from there", small, {QRect(700, 300, 170, 170)},
         QPoint(650, 250), QPoint(650, 492)},
        {"nothing free after it: from the first column", small, {QRect(1000, 52, 170, 700)}, QPoint(1080, 400),
         QPoint(24, 52)},
        {"a full screen: no spot", small, {QRect(0, 28, 1280, 772)}, {}, std::nullopt},
    };
    for (const auto& t : cases) {
        const std::optional<QPoint> spot = freeWidgetPosition(t.size, t.taken, screen, t.from);
        EXPECT_EQ(spot, t.expected) << t.name;
        if (!spot)
            continue;
        // These checks hold for any spot returned, independent of the positions worked out in the
        // table.
        const QRect frame(*spot, t.size);
        EXPECT_TRUE(screen.contains(frame)) << t.name;
        for (const QRect& other : t.taken)
            EXPECT_FALSE(frame.intersects(other)) << t.name;
    }
}

struct StubEntry final : WidgetEntry {
    using WidgetEntry::WidgetEntry;
};

// Hands out entries without reading any data, with a clock fixed at Date(0). The placeholder
// carries Date(0) and the snapshot Date(1), so the two can be told apart.
class StubProvider final : public WidgetProvider {
public:
    StubProvider() : WidgetProvider(300, [] { return Date(0); }) {}
    std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues&) const override
    {
        return std::make_shared<StubEntry>(Date(0));
    }
    std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues& intent) const override
    {
        last = intent;
        return std::make_shared<StubEntry>(Date(1));
    }
    // The intent last passed to snapshot(), so that a test can see which stored values reached the
    // provider. It is mutable because snapshot() is const.
    mutable WidgetIntentValues last;
};

// Keeps the login entry in a flag, so that placing widgets in a test leaves the user's real login
// items alone.
class FakeLoginItem final : public LoginItemService {
public:
    Status status() const override { return registered ? Status::enabled : Status::notRegistered; }
    bool registerItem() override { return registered = true; }
    // The assignment yields false and is then negated, so removing reports success just as
    // registering does.
    bool unregisterItem() override { return !(registered = false); }
    bool registered = false;
};

// Members are built in the order they are declared. The scheduler refers to the worker and the
// catalog, and the host is given pointers to nearly everything here, so the host belongs last.
class WidgetHostTest : public ::testing::Test {
protected:
    WidgetHostTest()
    {
        // Only these two kinds are in the catalog, with painters that draw nothing. The bundle's
        // other kinds are therefore unknown to this host, which the tests use for refused and
        // foreign widgets.
        catalog.add(QStringLiteral("BatteryWidget"), std::make_unique<StubProvider>(), [](auto&, auto&, auto, auto&) {});
        catalog.add(QStringLiteral("SystemSnapshotWidget"), std::make_unique<StubProvider>(),
                    [](auto&, auto&, auto, auto&) {});
    }
    // The host goes first, while the objects it points to are still alive.
    ~WidgetHostTest() override { host.reset(); }

    // Kept out of the constructor so that a test can write the placements file before the host
    // reads it.
    void makeHost()
    {
        // The last dependency is the call that ends the program. Here it counts, so a test can
        // check both when the host would quit and that it does so once.
        host = std::make_unique<WidgetHost>(WidgetHost::Dependencies{&catalog, &scheduler, &worker, &store, &reloads,
                                                                     &autostart, &scheme, nullptr, [this] { ++quits; }});
        host->start();
    }
    const StubProvider& snapshotProvider() const
    {
        // The cast holds because the constructor adds nothing but StubProviders. The kind must be
        // in the catalog, since the result is dereferenced.
        return static_cast<const StubProvider&>(*catalog.provider(QStringLiteral("SystemSnapshotWidget")));
    }

    QTemporaryDir dir;
    WidgetCatalog catalog;
    test::ImmediateWidgetWorker worker;
    WidgetTimelineScheduler scheduler{{[] { return Date(0); }, &worker,
                                       [this](const QString& kind) { return catalog.provider(kind); }}};
    WidgetPlacementStore store{dir.filePath(QStringLiteral("Quorvel/widgets.json"))};
    // Watches the same group directory into which the language test writes its reload requests.
    WidgetReloadWatcher reloads{dir.filePath(QStringLiteral("group")), QuorvelWidgetsBundle::widgets()};
    FakeLoginItem autostart;
    ColorSchemeSource scheme;
    int quits = 0;
    std::unique_ptr<WidgetHost> host;
};

TEST_F(WidgetHostTest, PlacingAndRemovingKeepsPlacementsAndTheLoginEntry)
{
    makeHost();
    ASSERT_TRUE(host->gallery()); // nothing placed: the gallery opens
    EXPECT_FALSE(autostart.registered);
    // Only kinds this program can draw, in the sizes they come in.
    EXPECT_FALSE(host->add(QStringLiteral("NetworkActivityWidget"), WidgetFamily::systemMedium));
    // This kind is in the catalog, but it comes only in small and medium.
    EXPECT_FALSE(host->add(QStringLiteral("BatteryWidget"), WidgetFamily::systemLarge));

    const auto id = host->add(QStringLiteral("BatteryWidget"), WidgetFamily::systemSmall);
    ASSERT_TRUE(id);
    WidgetWindow* window = host->window(*id);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(170, 170));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The window type is a group of bits that types share: Qt::SplashScreen contains all those of
    // Qt::Tool, so testFlag would accept it too. Masking and comparing accepts Tool alone.
    EXPECT_EQ((window->windowFlags() & Qt::WindowType_Mask), Qt::Tool);
    EXPECT_TRUE(autostart.registered);
    // A second store on the same file shows what really reached the disk, not what the host's own
    // store has in memory.
    EXPECT_EQ(WidgetPlacementStore(store.filePath()).load(), host->placements());

    host->resize(*id, WidgetFamily::systemMedium);
    EXPECT_EQ(window->size(), QSize(364, 170));
    host->move(*id, QPoint(40, 48), QStringLiteral("screen-1"));
    const QList<WidgetPlacement> saved = WidgetPlacementStore(store.filePath()).load();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].family, WidgetFamily::systemMedium);
    EXPECT_EQ(saved[0].position, QPoint(40, 48));

    // With a widget placed, closing the gallery leaves the program running...
    host->gallery()->reject();
    EXPECT_EQ(quits, 0);
    // ...until the last widget goes.
    host->remove(*id);
    EXPECT_FALSE(autostart.registered);
    EXPECT_TRUE(WidgetPlacementStore(store.filePath()).load().isEmpty());
    EXPECT_EQ(scheduler.entry(*id), nullptr);
    // Quitting takes both a closed gallery and no widget left. The gallery was closed first here,
    // so removing the widget is what triggers it, exactly once.
    EXPECT_EQ(quits, 1);
}

TEST_F(WidgetHostTest, PlacedAndResizedWidgetsNeverOverlap)
{
    makeHost();
    QList<QUuid> ids;
    // Compares each pair of windows, then checks that every placement agrees with its window's
    // real position. A widget that had to give way must also be recorded at its new place, or it
    // would come back elsewhere after a restart.
    const auto expectApart = [&](const char* step) {
        for (const QUuid& id : ids) {
            const QRect frame = host->window(id)->frameGeometry();
            for (const QUuid& other : ids)
                if (other != id)
                    EXPECT_FALSE(frame.intersects(host->window(other)->frameGeometry())) << step;
        }
        for (const WidgetPlacement& p : host->placements())
            EXPECT_EQ(p.position, host->window(p.instanceID)->pos()) << step;
    };
    // Enough to fill the first column of the screen and start the second one.
    const int rows = (QGuiApplication::primaryScreen()->availableGeometry().height() - 24) / (170 + 16);
    // On an area 772 high, rows is (772 - 24) / 186 = 4, so six widgets are placed. The grid can
    // stretch the step from 186 to 192, which makes rows an estimate; the two extra widgets ensure
    // that a second column is begun.
    for (int i = 0; i < rows + 2; ++i) {
        const auto id = host->add(QStringLiteral("SystemSnapshotWidget"), WidgetFamily::systemSmall);
        ASSERT_TRUE(id);
        ids.append(*id);
    }
    expectApart("placing");
    EXPECT_GT(host->window(ids.last())->x(), host->window(ids.first())->x()); // in the second column

    const QPoint first = host->window(ids[0])->pos();
    // A medium widget is 364 wide and the next column starts 384 further right, so it meets no
    // neighbour.
    host->resize(ids[0], WidgetFamily::systemMedium); // room to its right: stays
    EXPECT_EQ(host->window(ids[0])->pos(), first);
    // At 382 high it would reach into the small widget one step below, so the host has to find it
    // another place.
    host->resize(ids[1], WidgetFamily::systemLarge); // over the one below it
    expectApart("resizing");
    EXPECT_EQ(WidgetPlacementStore(store.filePath()).load(), host->placements());
}

TEST_F(WidgetHostTest, RestoresPlacementsAndKeepsThoseOfOtherKinds)
{
    const WidgetPlacement snapshot{QUuid::createUuid(), QStringLiteral("SystemSnapshotWidget"), WidgetFamily::systemLarge,
                                   QString(), QPoint(8, 8), {{QStringLiteral("metric"), QStringLiteral("memory")}}};
    // This kind is not in the catalog: it gets no window, yet its placement has to survive loading
    // and the next save unchanged.
    const WidgetPlacement other{QUuid::createUuid(), QStringLiteral("FutureWidget"), WidgetFamily::systemSmall,
                                QString(), QPoint(8, 400), {}};
    ASSERT_TRUE(store.save({snapshot, other}));
    makeHost();
    EXPECT_FALSE(host->gallery());
    ASSERT_TRUE(host->window(snapshot.instanceID));
    EXPECT_FALSE(host->window(other.instanceID));
    // Making the host already asked the provider for a snapshot, with the metric taken from the
    // file.
    EXPECT_EQ(snapshotProvider().last.value(QStringLiteral("metric")), QStringLiteral("memory"));

    // A new metric is kept and the widget rebuilt with it.
    host->setIntent(snapshot.instanceID, {{QStringLiteral("metric"), QStringLiteral("disk")}});
    scheduler.runDue();
    const QList<WidgetPlacement> saved = WidgetPlacementStore(store.filePath()).load();
    ASSERT_EQ(saved.size(), 2); // the other program's widget is not lost
    EXPECT_EQ(saved[0].intent.value(QStringLiteral("metric")), QStringLiteral("disk"));
    EXPECT_EQ(saved[1], other);
}

TEST_F(WidgetHostTest, ADamagedPlacementsFileIsSetAsideAndStartsAfresh)
{
    // JSON cut off in the middle, as an interrupted write would leave it.
    test::writeFile(store.filePath(), "[{\"kind\": ");
    makeHost();
    ASSERT_TRUE(store.setAside());
    // The damaged bytes are kept as they were under another path, so the save that follows cannot
    // destroy them.
    EXPECT_EQ(test::readFile(*store.setAside()), QByteArray("[{\"kind\": "));
    EXPECT_TRUE(host->placements().isEmpty());
    ASSERT_TRUE(host->add(QStringLiteral("BatteryWidget"), WidgetFamily::systemSmall));
    EXPECT_EQ(WidgetPlacementStore(store.filePath()).load().size(), 1);
    // Closing the gallery with nothing shown ends the program.
    host->remove(host->placements().first().instanceID);
    EXPECT_EQ(quits, 0); // the gallery is still open
    host->gallery()->reject();
    EXPECT_EQ(quits, 1);
}

// The user picks another language in the application: it stores the choice
// in the shared settings file and asks for every widget to reload; the
// running host's windows change language at once, and back again.
TEST_F(WidgetHostTest, OpenWindowsFollowTheLanguageChosenInTheApplication)
{
    // Declared first so that it runs last, also when an assertion ends the test early. The kit's
    // language is shared by the whole test program, and later tests expect English texts.
    const auto english = qScopeGuard([] { LanguageBundle::forChoice(QStringLiteral("en")).makeCurrentForKit(); });
    const QString settingsFile = dir.filePath(QStringLiteral("Quorvel/quorvel.conf"));
    // This object and shared below are two views of one file, as two programs would have, so a
    // choice has to pass through the file to be seen.
    Settings application(settingsFile);
    application.setValue(QString::fromLatin1(WidgetLanguage::languageKey), QStringLiteral("en"));
    AppGroupContainer container(dir.filePath(QStringLiteral("group")));
    WidgetReloadFiles reloadRequests(std::make_shared<AppGroupWriter>(container));

    Settings shared(settingsFile);
    WidgetLanguage language(shared);
    // Ties the language to the watcher, so that a reload request also brings in the newly stored
    // choice.
    language.follow(reloads);
    makeHost();
    const auto id = host->add(QStringLiteral("BatteryWidget"), WidgetFamily::systemSmall);
    ASSERT_TRUE(id);
    WidgetWindow* window = host->window(*id);
    ASSERT_TRUE(window && host->gallery());
    // Finds the Done button as the one without an object name. Giving it a name, or adding a
    // second unnamed button, would break this lookup.
    const auto doneButton = [&]() -> QString {
        for (QPushButton* button : host->gallery()->findChildren<QPushButton*>())
            if (button->objectName().isEmpty())
                return button->text();
        return {};
    };
    // The widget's edit form is open too.
    host->edit(*id);
    QPointer<WidgetEditDialog> form;
    // The form is found among the application's top-level windows, so no other edit dialog may be
    // open at this point.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<WidgetEditDialog*>(top))
            form = dialog;
    ASSERT_TRUE(form);
    // The pointer is null if the form is already gone, and deleting null does nothing.
    const auto closeForm = qScopeGuard([&] { delete form.data(); });
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Battery & Health"));
    EXPECT_EQ(host->gallery()->windowTitle(), QStringLiteral("Add Widget"));
    EXPECT_EQ(doneButton(), QStringLiteral("Done"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Battery & Health"));

    const struct {
        const char* choice;
        const char* widgetTitle;
        const char* galleryTitle;
        const char* done;
    } steps[] = {
        {"de", "Akku & Zustand", "Widget hinzufügen", "Fertig"},
        {"ja", "バッテリーと状態", "ウィジェットを追加", "完了"},
        {"en", "Battery & Health", "Add Widget", "Done"},
    };
    // Each round follows the application's order: first the setting, then the reload request,
    // because the request is what makes the host look at the setting. The explicit rescan saves
    // waiting for the watcher to notice the file by itself.
    for (const auto& step : steps) {
        application.setValue(QString::fromLatin1(WidgetLanguage::languageKey), QString::fromLatin1(step.choice));
        reloadRequests.reloadAllTimelines();
        reloads.rescan();
        EXPECT_EQ(language.choice(), QString::fromLatin1(step.choice));
        // Only this title is waited for, up to 60 seconds. The gallery, its button and the form
        // are compared straight afterwards, so they have to change no later than the widget's
        // window. The titles need fromUtf8 because they hold non-ASCII letters.
        EXPECT_TRUE(test::waitUntil([&] { return window->windowTitle() == QString::fromUtf8(step.widgetTitle); }, 60000))
            << step.choice << ": " << window->windowTitle().toStdString();
        EXPECT_EQ(host->gallery()->windowTitle(), QString::fromUtf8(step.galleryTitle)) << step.choice;
        EXPECT_EQ(doneButton(), QString::fromUtf8(step.done)) << step.choice;
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(step.widgetTitle)) << step.choice;
    }
}

TEST(WidgetEditForm, IsMadeFromTheIntentsParameters)
{
    ColorSchemeSource scheme;
    WidgetEditDialog metric("System Snapshot", selectMetricIntent(), {}, scheme);
    QComboBox* choice = metric.choice(QStringLiteral("metric"));
    ASSERT_TRUE(choice);
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i)
        offered.append(choice->itemText(i));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("CPU"), QStringLiteral("Memory"), QStringLiteral("Disk")}));
    EXPECT_EQ(choice->currentText(), QStringLiteral("CPU")); // a new widget's default
    // Index 2 is Disk in the list checked above. The form returns the stored value "disk", not the
    // title on screen.
    choice->setCurrentIndex(2);
    EXPECT_EQ(metric.values(), (WidgetIntentValues{{QStringLiteral("metric"), QStringLiteral("disk")}}));

    // The other direction: the stored value "memory" selects the option titled Memory.
    WidgetEditDialog chosen("System Snapshot", selectMetricIntent(),
                            {{QStringLiteral("metric"), QStringLiteral("memory")}}, scheme);
    EXPECT_EQ(chosen.choice(QStringLiteral("metric"))->currentText(), QStringLiteral("Memory"));

    // An intent without parameters still makes a form, with nothing to choose and no values to
    // store.
    WidgetEditDialog empty("Battery & Health", emptyWidgetIntent(), {}, scheme);
    EXPECT_TRUE(empty.findChildren<QComboBox*>().isEmpty());
    EXPECT_TRUE(empty.values().isEmpty());
}

// The window manager's title bar shows the widget's name whole beside its buttons.
TEST(WidgetEditForm, IsWideEnoughForItsTitle)
{
    ColorSchemeSource scheme;
    // Two limits apply: the text's own width plus 160 for the buttons, and a minimum of 340. The
    // short name mainly tests the minimum, the long one the text.
    for (const char* key : {"System Snapshot", "Batterie und Zustand aller verbundenen Geräte im Überblick"}) {
        const QString name = QString::fromUtf8(key);
        WidgetEditDialog form(key, selectMetricIntent(), {}, scheme);
        form.show();
        // Lets the events caused by show() run, so that width() is read from the form as shown.
        QCoreApplication::processEvents();
        EXPECT_GE(form.width(), QFontMetrics(form.font()).horizontalAdvance(name) + 160) << name.toStdString();
        EXPECT_GE(form.width(), 340) << name.toStdString();
    }
}

} // namespace
