// The cleaner's tool panes over the tab's state: the maintenance tasks with
// their outcomes, and contact sheets of each pane's states.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/CleanerTabView.h"
#include "Quorvel/Cleaner/MaintenancePane.h"
#include "Quorvel/Storage/StorageParts.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <typename T>
T* child(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

MaintenanceTaskOutcome outcome(MaintenanceTaskKind kind, bool succeeded, const char* message, bool unavailable = false)
{
    return MaintenanceTaskOutcome::make(kind, succeeded, QString::fromUtf8(message), Date::fromUnixSeconds(1'800'000'000),
                                        unavailable);
}

QWidget* taskRow(QWidget* pane, MaintenanceTaskKind kind)
{
    return child<QWidget>(pane, QStringLiteral("maintenanceRow-") + rawValue(kind));
}

TEST(MaintenancePane, ARunShowsItsSpinnerDisablesEveryRunAndKeepsEarlierOutcomes)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    auto* pane = new MaintenancePane(state);
    ViewShot shot(pane, {480, 760}, ColorScheme::dark);
    const auto runButtons = [&] { return pane->findChildren<QAbstractButton*>(QStringLiteral("runTask")); };

    // Idle: four Run buttons, no outcome but the snapshot row's, the lock on the DNS row only.
    ASSERT_EQ(runButtons().size(), 4);
    for (QAbstractButton* run : runButtons())
        EXPECT_TRUE(run->isEnabled());
    for (MaintenanceTaskKind kind : allCases<MaintenanceTaskKind>()) {
        QWidget* row = taskRow(pane, kind);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("lock")) != nullptr, kind == MaintenanceTaskKind::flushDNSCache);
        const bool offered = kind != MaintenanceTaskKind::thinTimeMachineSnapshots;
        EXPECT_EQ(row->findChild<QAbstractButton*>(QStringLiteral("runTask")) != nullptr, offered);
        EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("outcomeUnavailable")) != nullptr, !offered);
    }
    EXPECT_EQ(state.statisticsText(), std::nullopt);

    // The font caches run and fail; then the DNS flush runs while that outcome stays.
    child<QAbstractButton>(taskRow(pane, MaintenanceTaskKind::purgeFontCaches), QStringLiteral("runTask"))->click();
    ASSERT_TRUE(waitUntil([&] { settle(); return f.maintenanceRuns.size() == 1; }));
    EXPECT_EQ(f.maintenanceRuns[0].first, MaintenanceTaskKind::purgeFontCaches);
    CleanerTabFixture::answer(f.maintenanceRuns[0].second,
                              outcome(MaintenanceTaskKind::purgeFontCaches, false, "fc-cache failed with exit status 1."));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().runningMaintenanceTask; }));
    state.runMaintenanceTask(MaintenanceTaskKind::flushDNSCache);
    settle();
    EXPECT_EQ(state.maintenance().runningMaintenanceTask, MaintenanceTaskKind::flushDNSCache);
    EXPECT_NE(taskRow(pane, MaintenanceTaskKind::flushDNSCache)->findChild<QWidget*>(QStringLiteral("taskRunning")), nullptr);
    ASSERT_EQ(runButtons().size(), 3);
    for (QAbstractButton* run : runButtons())
        EXPECT_FALSE(run->isEnabled());
    QWidget* fonts = taskRow(pane, MaintenanceTaskKind::purgeFontCaches);
    ASSERT_NE(fonts->findChild<QWidget*>(QStringLiteral("outcomeFailed")), nullptr);
    EXPECT_EQ(child<StorageText>(fonts, QStringLiteral("outcomeMessage"))->text(), QLatin1String("fc-cache failed with exit status 1."));

    // A refusal is a failure the status line counts among the outcomes only.
    CleanerTabFixture::answer(f.maintenanceRuns[1].second, outcome(MaintenanceTaskKind::flushDNSCache, false, "Not authorized"));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().runningMaintenanceTask; }));
    EXPECT_EQ(state.statisticsText(), std::nullopt) << "the maintenance section is not the active one";
    state.pickSection(CleanerSection::maintenance);
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Completed: 0/2 tasks"));

    // A new run of the font caches replaces its outcome.
    state.runMaintenanceTask(MaintenanceTaskKind::purgeFontCaches);
    CleanerTabFixture::answer(f.maintenanceRuns[2].second,
                              outcome(MaintenanceTaskKind::purgeFontCaches, true, "Font caches erased and rebuilt."));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().runningMaintenanceTask; }));
    fonts = taskRow(pane, MaintenanceTaskKind::purgeFontCaches);
    EXPECT_NE(fonts->findChild<QWidget*>(QStringLiteral("outcomeDone")), nullptr);
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Completed: 1/2 tasks"));
    EXPECT_EQ(runButtons().size(), 4);
    for (QAbstractButton* run : runButtons())
        EXPECT_TRUE(run->isEnabled());
}

TEST(MaintenancePane, AWorkThatEndsWithoutAnOutcomeStillEndsTheRun)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.runMaintenanceTask(MaintenanceTaskKind::rebuildLaunchServices);
    CleanerTabFixture::fail(f.maintenanceRuns[0].second, std::make_exception_ptr(std::runtime_error("gone")));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().runningMaintenanceTask; }));
    const MaintenanceTaskOutcome stored = state.maintenance().maintenanceOutcomes.value(MaintenanceTaskKind::rebuildLaunchServices);
    EXPECT_FALSE(stored.succeeded);
    EXPECT_FALSE(stored.message.isEmpty());
}

TEST(MaintenancePane, ContactSheet)
{
    struct Screen {
        const char* name;
        std::function<void(CleanerTabFixture&, CleanerTabState&)> drive;
    };
    const Screen screens[] = {
        {"idle", [](CleanerTabFixture&, CleanerTabState&) {}},
        {"running", [](CleanerTabFixture&, CleanerTabState& s) { s.runMaintenanceTask(MaintenanceTaskKind::purgeFontCaches); }},
        {"outcomes",
         [](CleanerTabFixture& f, CleanerTabState& s) {
             const std::pair<MaintenanceTaskKind, MaintenanceTaskOutcome> runs[] = {
                 {MaintenanceTaskKind::rebuildLaunchServices,
                  outcome(MaintenanceTaskKind::rebuildLaunchServices, false,
                          "update-mime-database failed with exit status 2.")},
                 {MaintenanceTaskKind::resetSpotlightIndex,
                  outcome(MaintenanceTaskKind::resetSpotlightIndex, false, "Not available on this system", true)},
                 {MaintenanceTaskKind::purgeFontCaches,
                  outcome(MaintenanceTaskKind::purgeFontCaches, true, "Font caches erased and rebuilt.")},
                 {MaintenanceTaskKind::flushDNSCache, outcome(MaintenanceTaskKind::flushDNSCache, false, "Not authorized")},
             };
             for (const auto& [kind, result] : runs) {
                 s.runMaintenanceTask(kind);
                 CleanerTabFixture::answer(f.maintenanceRuns.last().second, result);
                 waitUntil([&] { settle(); return !s.maintenance().runningMaintenanceTask; });
             }
         }},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        auto* pane = new MaintenancePane(state);
        ViewShot shot(pane, {480, 820}, ColorScheme::dark);
        screen.drive(f, state);
        settle();
        sheet.add(QStringLiteral("maintenance: ") + QLatin1String(screen.name), shot.grab());
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-maintenance-panes.png")).isEmpty());
}

} // namespace
