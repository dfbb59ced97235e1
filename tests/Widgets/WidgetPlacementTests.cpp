/*
 * Tests the stored list of widget placements and the reload requests that pass through a shared
 * folder. The placement tests save through one store and load through a new one on the same path,
 * so what they compare has been through the file. The reload tests share a fixture in which one
 * side writes request or data files into a temporary group folder, and a watcher on that folder
 * turns new or changed files into signals naming widget kinds. Calling rescan() makes the watcher
 * look at a chosen moment, which lets most steps run without waiting.
 */
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/WidgetReloadFiles.h"
#include "QuorvelWidgets/Host/WidgetPlacementStore.h"
#include "QuorvelWidgets/Host/WidgetReloadWatcher.h"
#include "QuorvelWidgets/Widgets/QuorvelWidgetsBundle.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Each call creates a fresh id, so two placements with otherwise equal arguments still differ.
// Keep the returned value if it is to be compared after a load.
WidgetPlacement placement(const char* kind, WidgetFamily family, QPoint at, WidgetIntentValues intent = {})
{
    return {QUuid::createUuid(), QString::fromLatin1(kind), family, QStringLiteral("HDMI-1"), at, std::move(intent)};
}

TEST(WidgetPlacementStore, KeepsPlacementsAcrossLoads)
{
    QTemporaryDir home;
    WidgetPlacementStore store(home.filePath(QStringLiteral("Quorvel/widgets.json")));
    EXPECT_TRUE(store.load().isEmpty()); // no file yet
    // The second entry covers a negative x coordinate and a filled intent, which the first leaves
    // empty.
    const QList<WidgetPlacement> placed{
        placement("BatteryWidget", WidgetFamily::systemMedium, {16, 24}),
        placement("SystemSnapshotWidget", WidgetFamily::systemLarge, {-364, 400},
                  {{QStringLiteral("metric"), QStringLiteral("memory")}}),
    };
    ASSERT_TRUE(store.save(placed));
    WidgetPlacementStore again(store.filePath());
    EXPECT_EQ(again.load(), placed);
    EXPECT_FALSE(again.setAside());
    // The id is written upper case, as every stored id is.
    EXPECT_TRUE(test::readFile(store.filePath()).contains(placed[0].instanceID.toString(QUuid::WithoutBraces).toUpper().toUtf8()));
}

TEST(WidgetPlacementStore, SetsADamagedFileAsideKeepingWhatDecoded)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("widgets.json"));
    const WidgetPlacement good = placement("DataPlanWidget", WidgetFamily::systemSmall, {8, 8});
    // kept is the number of entries that must survive the load. In the last case the list holds
    // one good entry and one with the family "huge", so 1 is expected: a bad entry must not take
    // its neighbours with it.
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype kept;
    } cases[] = {
        {"not JSON", "{\"widgets\": [", 0},
        {"not a list", "{}", 0},
        {"one bad entry", "[" + QJsonDocument(good.toJson()).toJson(QJsonDocument::Compact)
                              + ", {\"kind\": \"BatteryWidget\", \"family\": \"huge\"}]",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(path, c.bytes);
        WidgetPlacementStore store(path);
        const QList<WidgetPlacement> loaded = store.load();
        EXPECT_EQ(loaded.size(), c.kept);
        // This has to be an ASSERT because the result is dereferenced below to get the path of the
        // file set aside.
        ASSERT_TRUE(store.setAside());
        EXPECT_EQ(test::readFile(*store.setAside()), c.bytes); // the user's file, as it was
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_TRUE(store.save(loaded));
        EXPECT_EQ(WidgetPlacementStore(path).load(), loaded);
        // The cases share one folder, so the file set aside is removed before the next pass.
        QFile::remove(*store.setAside());
    }
}

class WidgetReloads : public ::testing::Test {
protected:
    // The order of these members matters: each is built from the one before it, and the temporary
    // folder, declared first, is destroyed last.
    QTemporaryDir dir;
    AppGroupContainer container{dir.filePath(QStringLiteral("group"))};
    std::shared_ptr<const AppGroupWriter> writer = std::make_shared<AppGroupWriter>(container);
    WidgetReloadFiles app{writer};
};

TEST_F(WidgetReloads, RequestsBecomeFilesOnlyForPlainKindNames)
{
    app.reloadTimelines(QStringLiteral("DataPlanWidget"));
    EXPECT_TRUE(container.read(QStringLiteral("widget_reload_DataPlanWidget")));
    for (const char* unsafe : {"../widgets", "a/b", "", "Data Plan", ".hidden"})
        EXPECT_FALSE(WidgetReloadFiles::fileName(QString::fromLatin1(unsafe))) << unsafe;
    app.reloadTimelines(QStringLiteral("../escape"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("widget_reload_../escape"))));
    // The group folder is dir/group, so "../escape" resolved against it would land here.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escape"))));

    // Built without the container's writer (as in the widget program), nothing is asked.
    WidgetReloadFiles readOnly(nullptr);
    // The calls above asked for single kinds only, so a widget_reload_all file could come only
    // from this call.
    readOnly.reloadAllTimelines();
    EXPECT_FALSE(container.read(QStringLiteral("widget_reload_all")));
}

TEST_F(WidgetReloads, WatcherTurnsRequestsAndChangedFilesIntoReloadsOfTheirKinds)
{
    // What is there at start counts as seen.
    app.reloadTimelines(QStringLiteral("BatteryWidget"));
    WidgetReloadWatcher watcher(container.folder(), QuorvelWidgetsBundle::widgets());
    QSignalSpy kinds(&watcher, &WidgetReloadWatcher::reloadRequested);
    QSignalSpy all(&watcher, &WidgetReloadWatcher::reloadAllRequested);
    // Returns the kinds requested since the last call and empties the spy, so each check sees only
    // its own step. Sorting makes the result independent of signal order, so expected lists must
    // be alphabetical; duplicates stay.
    const auto asked = [&] {
        QStringList out;
        for (const QList<QVariant>& call : kinds)
            out.append(call.at(0).toString());
        kinds.clear();
        out.sort();
        return out;
    };
    watcher.rescan();
    EXPECT_TRUE(asked().isEmpty());

    app.reloadTimelines(QStringLiteral("DataPlanWidget"));
    // The watcher notices on its own.
    ASSERT_TRUE(test::waitUntil([&] { return !kinds.isEmpty(); }, 60000));
    EXPECT_EQ(asked(), QStringList{QStringLiteral("DataPlanWidget")});

    // Twice within one tick of the file times still counts twice.
    app.reloadTimelines(QStringLiteral("BatteryWidget"));
    watcher.rescan();
    app.reloadTimelines(QStringLiteral("BatteryWidget"));
    watcher.rescan();
    EXPECT_EQ(asked(), (QStringList{QStringLiteral("BatteryWidget"), QStringLiteral("BatteryWidget")}));

    // A kind this bundle lacks asks for nothing.
    app.reloadTimelines(QStringLiteral("DevicesLockScreenWidget"));
    watcher.rescan();
    EXPECT_TRUE(asked().isEmpty());

    // A changed file reloads the kinds that read it.
    writer->writeBytes(QStringLiteral("shared_history_snapshot.json"), "{}");
    watcher.rescan();
    EXPECT_EQ(asked(), (QStringList{QStringLiteral("NetworkActivityWidget"), QStringLiteral("SystemSnapshotWidget")}));
    writer->writeBytes(QStringLiteral("shared_data_plan_snapshot.json"), "{}");
    watcher.rescan();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("DataPlanWidget")});

    app.reloadAllTimelines();
    watcher.rescan();
    // This spy is never cleared, so a count of 1 also shows that no earlier step asked for a full
    // reload.
    EXPECT_EQ(all.count(), 1);
}

} // namespace
