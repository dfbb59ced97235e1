/*
 * Drives whole popovers, header buttons and tab bars through clicks, keys and settings, and checks
 * the visible state and the scripted services' counters. The fixture feeds a telemetry store from
 * a fake machine, and make() builds a view on the fixture's own store, selection, visibility,
 * notifications and sheets. A test sets these up first, then makes and shows the view, and where
 * work ends later it runs the event loop or waits for the condition. Later tests render the
 * popover in several languages and both colour schemes to check contrast, sizes and cut-off text,
 * and to save images.
 */
#include "Quorvel/Popover/PopoverView.h"

#include "Quorvel/Popover/TelemetryStore.h"
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "Quorvel/Popover/HeaderBar.h"
#include "Quorvel/Popover/HeaderChip.h"
#include "Quorvel/Popover/HeaderIconButton.h"
#include "Quorvel/Popover/PanelSelection.h"
#include "Quorvel/Popover/PopoverToast.h"
#include "Quorvel/Popover/QuorvelTabBar.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "tests/Popover/PopoverFakes.h"
#include "tests/Telemetry/EngineTestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/Readability.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The members are declared in the order they depend on one another: the store borrows the engine,
// the visibility and the selection use the settings, and the views borrow from much of what stands
// above them. Destruction runs the other way round, so a new member that views use belongs before
// `views`.
class PopoverViewTest : public ::testing::Test {
protected:
    PopoverViewTest()
    {
        machine->cpu = CPUSample{20, 10, 70, 0, {}};
        TelemetryEngine::Dependencies d;
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = clock;
        engine = std::make_unique<TelemetryEngine>(std::move(d));
        TelemetryStore::Sources sources;
        sources.engine = engine.get();
        sources.histories = [] { return MetricHistory{}; };
        sources.systemInfo.cpuBrand = QStringLiteral("Example Cores 7 8840U");
        sources.systemInfo.logicalCores = 16;
        sources.systemInfo.physicalMemory = 34359738368ULL;
        // The uptime is 3 * 86400 + 4 * 3600 = 273600 seconds, which the header test expects to
        // read as 3d 4h. The memory above is 32 * 1024^3 bytes, or 32 GiB.
        sources.systemInfo.bootTime = Date::now().addingSeconds(-(3 * 86400 + 4 * 3600));
        store = std::make_unique<TelemetryStore>(sources);
        visibility.setHasCompletedOnboarding(true);
    }
    ~PopoverViewTest() override
    {
        // Views go first, while the store, services and sheets they point to still exist. Draining
        // afterwards lets work they left queued run before the members are destroyed.
        views.clear();
        test::drainMainThread();
    }

    // Stand-ins for the four panels: the overview holds a link to each detail screen.
    static void addPanels(PopoverView::Dependencies& d)
    {
        d.makeOverview = [](TelemetryStore&, const PopoverView::OpenDetail& openDetail) -> QWidget* {
            auto* overview = new QWidget;
            auto* column = new QVBoxLayout(overview);
            for (OverviewDetailPanel detail : allCases<OverviewDetailPanel>()) {
                auto* link = new QPushButton(rawValue(detail), overview);
                link->setObjectName(QStringLiteral("detailLink-") + rawValue(detail));
                // openDetail arrives by reference and is copied into the slot, because the click
                // comes long after this call has returned.
                QObject::connect(link, &QAbstractButton::clicked, link, [openDetail, detail] { openDetail(detail); });
                column->addWidget(link);
            }
            return overview;
        };
        d.makeDetail = [](OverviewDetailPanel detail, TelemetryStore&) -> QWidget* {
            return new QLabel(QStringLiteral("detail ") + rawValue(detail));
        };
        d.makeToggles = [] { return new QLabel(QStringLiteral("toggles")); };
        d.makeCleaner = [] { return new QLabel(QStringLiteral("cleaner")); };
    }

    // Builds a view on the fixture's objects and keeps it in `views`, so the returned reference
    // holds until that entry is removed; a second make() may grow the vector but does not move the
    // view itself. toastDisplayMs is read here, so a test that wants another time sets it before
    // the call.
    PopoverView& make(bool detached = false)
    {
        PopoverView::Dependencies d;
        d.store = store.get();
        d.isDetached = detached;
        d.selection = &selection;
        d.visibility = &visibility;
        d.services = &services;
        d.notifications = &center;
        d.sheets = &sheets;
        d.toastDisplayMs = toastDisplayMs;
        addPanels(d);
        views.push_back(std::make_unique<PopoverView>(std::move(d)));
        PopoverView& view = *views.back();
        // Messages are recorded as they change, since a toast clears itself and a late check would
        // find nothing. A cleared toast reports std::nullopt, which is skipped, so the last entry
        // stays the last text shown. The toast is also the context object, which ends the
        // connection with it.
        QObject::connect(view.toast(), &PopoverToast::messageChanged, view.toast(), [this, &view] {
            if (view.toast()->message())
                toasts.append(*view.toast()->message());
        });
        return view;
    }

    // Shown as the active window, so window shortcuts reach it.
    void showActive(PopoverView& view)
    {
        view.show();
        view.activateWindow();
        // A failed ASSERT returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    template <typename T = QAbstractButton>
    T* button(PopoverView& view, const char* name)
    {
        return view.findChild<T*>(QString::fromLatin1(name));
    }

    // The last message the toast was given (it may have cleared since).
    QString toastText(PopoverView&) { return toasts.isEmpty() ? QString() : toasts.last(); }

    std::shared_ptr<test::FakeMachine> machine = std::make_shared<test::FakeMachine>();
    std::shared_ptr<test::ManualClock> clock = std::make_shared<test::ManualClock>();
    std::unique_ptr<TelemetryEngine> engine;
    std::unique_ptr<TelemetryStore> store;
    QTemporaryDir dir;
    // The settings file lies in the temporary directory, so a test starts without stored values
    // and leaves none behind.
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    FeatureVisibilityStore visibility{settings};
    PanelSelection selection{settings};
    test::ScriptedPopoverServices services;
    NotificationCenter center;
    PopoverDismissGuard dismissGuard;
    OverlaySheetPresenter sheets{dismissGuard};
    std::vector<std::unique_ptr<PopoverView>> views;
    QStringList toasts;
    int toastDisplayMs = PopoverToast::defaultDisplayMs;
};

using P = QuorvelPanel;

TEST_F(PopoverViewTest, PanelsFollowTheSwitchesAndAHiddenSelectionGivesWayToTheOverview)
{
    // Stored from an earlier run, hidden since.
    settings.setValue(QLatin1String(PanelSelection::key), QStringLiteral("cleaner"));
    visibility.setShowCleanerTab(false);
    // The fixture's selection was built before the value was written, so a second one is made to
    // read it. It reports the cleaner although that panel is hidden: falling back is the view's
    // work, done below when `launched` is constructed and without it being shown.
    PanelSelection stored(settings);
    ASSERT_EQ(stored.selection(), P::cleaner);
    PopoverView::Dependencies d;
    d.store = store.get();
    d.selection = &stored;
    d.visibility = &visibility;
    d.services = &services;
    d.notifications = &center;
    d.sheets = &sheets;
    addPanels(d);
    PopoverView launched(std::move(d));
    EXPECT_EQ(stored.selection(), P::overview) << "a hidden panel is never shown at launch";
    EXPECT_EQ(launched.tabBar()->panels(), (QList<P>{P::overview, P::toggles}));

    PopoverView& view = make();
    visibility.setShowCleanerTab(true);
    EXPECT_EQ(view.visiblePanels(), (QList<P>{P::overview, P::toggles, P::cleaner}));
    EXPECT_EQ(view.tabBar()->panels(), view.visiblePanels());
    view.tabBar()->activate(P::cleaner);
    EXPECT_EQ(selection.selection(), P::cleaner);
    EXPECT_EQ(settings.string(QLatin1String(PanelSelection::key)), QStringLiteral("cleaner"));
    // The cleaner is selected at this point, which is what makes hiding it change the selection.
    // Hiding the toggles afterwards leaves the overview as the sole panel.
    visibility.setShowCleanerTab(false);
    EXPECT_EQ(selection.selection(), P::overview) << "switching the selected panel off selects the overview";
    visibility.setShowQuickTogglesTab(false);
    EXPECT_EQ(view.visiblePanels(), QList<P>{P::overview});
}

TEST_F(PopoverViewTest, ShortcutsBelongToThePanelAndTheOverviewTabReturnsFromADetail)
{
    visibility.setShowQuickTogglesTab(false);
    PopoverView& view = make();
    showActive(view);
    // The visible panels are now overview and cleaner. If the digits followed the position, Ctrl+2
    // would choose the cleaner; here 2 stays with the hidden toggles and 3 with the cleaner.
    QTest::keyClick(&view, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(selection.selection(), P::overview) << "no toggles panel: Ctrl+2 does nothing";
    QTest::keyClick(&view, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(selection.selection(), P::cleaner) << "the cleaner keeps Ctrl+3";
    QTest::keyClick(&view, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(selection.selection(), P::overview);

    view.openDetail(OverviewDetailPanel::network);
    ASSERT_EQ(view.activeOverviewDetail(), OverviewDetailPanel::network);
    // The overview is the selected panel already, so this changes no selection. The press still
    // has to reach the view, or the detail would stay open.
    view.tabBar()->activate(P::overview);
    EXPECT_EQ(view.activeOverviewDetail(), std::nullopt) << "the overview tab again returns to the dashboard";
    EXPECT_EQ(selection.selection(), P::overview);
}

TEST_F(PopoverViewTest, ADetailSurvivesClosingButNotAnotherPanel)
{
    PopoverView& view = make();
    showActive(view);
    view.openDetail(OverviewDetailPanel::battery);
    // Kept to compare after reopening: the same pointer means that the page was left in place and
    // not built again.
    QWidget* detail = view.currentPage();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->objectName(), QStringLiteral("detailColumn"));

    view.hide();
    showActive(view);
    EXPECT_EQ(view.activeOverviewDetail(), OverviewDetailPanel::battery) << "reopening shows the same detail";
    EXPECT_EQ(view.currentPage(), detail);

    view.tabBar()->activate(P::toggles);
    view.tabBar()->activate(P::overview);
    EXPECT_EQ(view.activeOverviewDetail(), std::nullopt) << "another panel and back shows the dashboard";
    EXPECT_NE(view.currentPage()->objectName(), QStringLiteral("detailColumn"));

    view.openDetail(OverviewDetailPanel::system);
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(view.activeOverviewDetail(), std::nullopt) << "Esc goes back while a detail shows";
    QAbstractButton* link = button(view, "detailLink-devices");
    ASSERT_NE(link, nullptr);
    link->click();
    EXPECT_EQ(view.activeOverviewDetail(), OverviewDetailPanel::devices);
    button(view, "backButton")->click();
    EXPECT_EQ(view.activeOverviewDetail(), std::nullopt);
}

// Closed, the popover gives back the pages out of view at once and the page
// in view once it stayed closed a while (each time with the freed heap);
// opened again it builds the panel or detail it showed, and a panel given
// back is built again when chosen.
TEST_F(PopoverViewTest, ClosingGivesBackItsPagesAndReopeningShowsTheSamePanel)
{
    int givenBack = 0;
    // Does the work of make() with two more dependencies: a counter in place of the call that
    // returns freed heap, and the time the page in view is kept after closing. The views still
    // land in `views`, so the fixture destroys them.
    const auto makeView = [&](int keepShownPageMs) -> PopoverView& {
        PopoverView::Dependencies d;
        d.store = store.get();
        d.selection = &selection;
        d.visibility = &visibility;
        d.services = &services;
        d.notifications = &center;
        d.sheets = &sheets;
        addPanels(d);
        d.giveBackFreedMemory = [&givenBack] { ++givenBack; };
        d.keepShownPageMs = keepShownPageMs;
        views.push_back(std::make_unique<PopoverView>(std::move(d)));
        return *views.back();
    };
    struct Pages {
        // A QPointer turns null when its widget is destroyed, so testing it shows whether a page
        // was deleted or merely hidden.
        QPointer<QWidget> toggles, cleaner, overview, detail;
    };
    // Every page built, a detail in view.
    const auto visitAll = [&](PopoverView& view) {
        showActive(view);
        Pages pages;
        view.tabBar()->activate(P::toggles);
        pages.toggles = view.currentPage();
        view.tabBar()->activate(P::cleaner);
        pages.cleaner = view.currentPage();
        view.tabBar()->activate(P::overview);
        // The dashboard is reached through a link's parent, which is the very widget makeOverview
        // returned. The detail is opened last, so it is the page in view when the popover closes,
        // with the dashboard beneath it.
        pages.overview = view.findChild<QWidget*>(QStringLiteral("detailLink-system"))->parentWidget();
        view.openDetail(OverviewDetailPanel::battery);
        pages.detail = view.currentPage();
        EXPECT_TRUE(pages.toggles && pages.cleaner && pages.overview && pages.detail);
        return pages;
    };

    {
        // Closed only a moment: the detail in view stays as it was.
        PopoverView& view = makeView(60 * 60 * 1000);
        // The hour given above, 3,600,000 ms, does not run out during the test, so the pages out
        // of view go and the detail stays. One call to give back memory covers the three of them.
        const Pages pages = visitAll(view);
        view.hide();
        test::drainMainThread();
        EXPECT_FALSE(pages.toggles);
        EXPECT_FALSE(pages.cleaner);
        EXPECT_FALSE(pages.overview) << "the dashboard under the detail";
        EXPECT_TRUE(pages.detail);
        EXPECT_EQ(givenBack, 1);
        showActive(view);
        EXPECT_EQ(view.currentPage(), pages.detail.data());
        view.hide();
        test::drainMainThread();
    }

    // The first view stays in `views`, closed. The count restarts so that the second view's calls
    // are counted alone.
    givenBack = 0;
    PopoverView& view = makeView(0);
    const Pages pages = visitAll(view);
    view.hide();
    // With a delay of 0 ms both stages finish in this drain: one call for the toggles, cleaner and
    // dashboard, and one for the detail, which makes 2.
    test::drainMainThread();
    EXPECT_FALSE(pages.toggles);
    EXPECT_FALSE(pages.cleaner);
    EXPECT_FALSE(pages.overview);
    EXPECT_FALSE(pages.detail) << "closed a while, the page in view goes too";
    EXPECT_EQ(givenBack, 2);

    showActive(view);
    ASSERT_NE(view.currentPage(), nullptr);
    EXPECT_TRUE(view.currentPage()->isVisible());
    EXPECT_EQ(view.currentPage()->objectName(), QStringLiteral("detailColumn"));
    EXPECT_EQ(view.activeOverviewDetail(), OverviewDetailPanel::battery) << "reopening shows the same detail";
    button(view, "backButton")->click();
    ASSERT_NE(view.findChild<QWidget*>(QStringLiteral("detailLink-system")), nullptr) << "the dashboard is built again";
    view.tabBar()->activate(P::cleaner);
    ASSERT_NE(view.currentPage(), nullptr);
    EXPECT_TRUE(view.currentPage()->isVisible());

    // Closed and opened again before the loop runs, nothing goes.
    QPointer<QWidget> shown = view.currentPage();
    // Nothing runs between hide and show, so pages may not be deleted inside hide itself. Even
    // with the 0 ms delay, showing the view must call off what closing had queued, and the count
    // stays at 2.
    view.hide();
    view.show();
    test::drainMainThread();
    EXPECT_TRUE(shown);
    EXPECT_EQ(view.currentPage(), shown.data());
    EXPECT_EQ(givenBack, 2);

    // The cleaner in view stays however long the popover is closed: its scans run in it.
    view.hide();
    // The detail went in one such drain with the same 0 ms delay, so a single drain is enough to
    // show that the cleaner is exempt.
    test::drainMainThread();
    EXPECT_TRUE(shown) << "the cleaner in view was given back";
    showActive(view);
    EXPECT_EQ(view.currentPage(), shown.data());
}

TEST_F(PopoverViewTest, FeedRunsWhileShownAndOnboardingIsOfferedUntilDone)
{
    PopoverView& view = make();
    EXPECT_FALSE(store->isRunning());
    // No event loop is run by the test between these calls, so the feed has to start with the show
    // and stop with the hide; building the view leaves it stopped.
    view.show();
    EXPECT_TRUE(store->isRunning());
    EXPECT_EQ(services.onboardingShown, 0);
    view.hide();
    EXPECT_FALSE(store->isRunning());

    // The first opening, with onboarding done, counted 0. The two openings from here count one
    // each, which gives 2, so having offered the wizard once does not hold it back the next time.
    visibility.setHasCompletedOnboarding(false);
    view.show();
    view.hide();
    view.show();
    EXPECT_EQ(services.onboardingShown, 2) << "every opening brings the wizard up while onboarding is unfinished";
}

TEST_F(PopoverViewTest, ToastShowsTheNewestMessageAndClearsItself)
{
    toastDisplayMs = 60;
    PopoverView& view = make();
    view.show();
    view.showToast(QStringLiteral("First"));
    view.showToast(QStringLiteral("Second"));
    EXPECT_EQ(view.toast()->message(), QStringLiteral("Second")) << "a newer message replaces the older at once";
    EXPECT_TRUE(view.toast()->isVisible());
    EXPECT_EQ(view.toast()->y(), PopoverToast::topOffset);
    ASSERT_TRUE(test::waitUntil([&] { return !view.toast()->message().has_value(); }));
}

TEST_F(PopoverViewTest, BrightnessSheetHoldsTheGuardWhileItIsUp)
{
    PopoverView& view = make();
    showActive(view);
    // An open detail gives Esc something else to close. That it is still the disk detail after the
    // sheet has gone shows that the key did not act on the popover as well.
    view.openDetail(OverviewDetailPanel::disk);
    view.showBrightnessSheet();
    QWidget* sheet = view.brightnessSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->size(), PopoverView::brightnessSheetSize);
    EXPECT_EQ(dismissGuard.retainCount(), 1);
    view.showBrightnessSheet();
    EXPECT_EQ(dismissGuard.retainCount(), 1) << "one sheet however often it is asked for";

    // A closed sheet goes with its overlay, which is deleted later.
    const auto sheetGone = [&] {
        // Qt holds a deleteLater until control returns to an event loop, which a running test body
        // does not do, so the deferred deletes are sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.brightnessSheet() == nullptr;
    };
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(test::waitUntil(sheetGone));
    EXPECT_EQ(dismissGuard.retainCount(), 0);
    EXPECT_EQ(view.activeOverviewDetail(), OverviewDetailPanel::disk) << "Esc belongs to the sheet while it is up";

    view.showBrightnessSheet();
    EXPECT_EQ(dismissGuard.retainCount(), 1);
    view.brightnessSheet()->findChild<QAbstractButton*>(QStringLiteral("sheetDone"))->click();
    ASSERT_TRUE(test::waitUntil(sheetGone));
    EXPECT_EQ(dismissGuard.retainCount(), 0);
}

TEST_F(PopoverViewTest, HeaderShowsThisComputersFacts)
{
    PopoverView& view = make();
    view.show();
    EXPECT_EQ(HeaderBar::processorName(store->systemInfo()), QStringLiteral("Example Cores 7 8840U"));
    SystemInfo unknown;
    EXPECT_EQ(HeaderBar::processorName(unknown), QStringLiteral("Unknown processor"));
    unknown.cpuBrand = QStringLiteral("  ");
    EXPECT_EQ(HeaderBar::processorName(unknown), QStringLiteral("Unknown processor"));
    // Pairs of a raw brand and the expected short name. The first row loses its (R) and (TM)
    // marks, the word CPU and the clock speed; others lose a graphics suffix or a core count. The
    // last row keeps CPU, since dropping it there would leave an empty name.
    const std::pair<const char*, const char*> names[] = {
        {"Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz", "Intel Core i7-8565U"},
        {"AMD Ryzen 7 7840U w/ Radeon  780M Graphics", "AMD Ryzen 7 7840U"},
        {"AMD Ryzen 5 5600G with Radeon Graphics", "AMD Ryzen 5 5600G"},
        {"AMD Ryzen 9 5950X 16-Core Processor", "AMD Ryzen 9 5950X"},
        {"Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz", "Intel Xeon E5-2680 v4"},
        {"ARMv8 Processor rev 1 (v8l)", "ARMv8 rev 1 (v8l)"},
        {"CPU", "CPU"},
    };
    for (const auto& [brand, shown] : names)
        EXPECT_EQ(HeaderBar::shortProcessorName(QString::fromUtf8(brand)), QString::fromUtf8(shown)) << brand;

    const auto* cores = view.findChild<HeaderChip*>(QStringLiteral("coresChip"));
    ASSERT_NE(cores, nullptr);
    EXPECT_EQ(cores->text(), QStringLiteral("16C"));
    EXPECT_EQ(view.findChild<HeaderChip*>(QStringLiteral("memoryChip"))->text(), Format::bytes(34359738368ULL));
    const auto* uptime = view.findChild<HeaderChip*>(QStringLiteral("uptimeChip"));
    // 273600 seconds hold 3 days of 86400, which leaves 14400, or 4 hours; smaller units are left
    // out.
    EXPECT_EQ(uptime->text(), QStringLiteral("3d 4h"));
    const QWidget* name = view.findChild<QWidget*>(QStringLiteral("processorName"));
    // The name may be narrower than it asks for, but it keeps 100 pixels, or its full wish where
    // that is less.
    EXPECT_GE(name->width(), std::min(name->sizeHint().width(), 100)) << "the chips give way before the name";
    EXPECT_NE(button(view, "popOutButton"), nullptr);
    EXPECT_EQ(button(make(true), "popOutButton"), nullptr) << "the window has no pop-out button";
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("updateBanner"))->isVisible()) << "no update waits";
}

TEST_F(PopoverViewTest, HeaderActionsReportThroughTheToast)
{
    PopoverView& view = make();
    view.show();
    auto* purge = button<HeaderIconButton>(view, "purgeButton");
    // The toast says what memory available became, and claims a release only when it rose.
    const quint64 mib = quint64(1024) * 1024;
    // The reads are taken in turn, one before the purge and one after. From 3000 to 3200 MiB is a
    // gain of 200 MiB, and 3200 / 1024 = 3.125, shown as 3.12 GiB.
    services.availableMemory = {3000 * mib, 3200 * mib};
    purge->click();
    EXPECT_FALSE(purge->isEnabled());
    EXPECT_TRUE(purge->isSpinning());
    EXPECT_EQ(toastText(view), QStringLiteral("Purging inactive memory…"));
    // The purge may start after the click has returned, so it is waited for. finishPurge needs the
    // promise that purgeInactiveMemory creates, and calling it sooner would find none.
    ASSERT_TRUE(test::waitUntil([&] { return services.purges == 1; }));
    purge->click();
    EXPECT_EQ(services.purges, 1) << "no second purge while one runs";
    services.finishPurge(RAMPurgeController::Result::succeeded);
    ASSERT_TRUE(test::waitUntil([&] { return purge->isEnabled(); }));
    EXPECT_FALSE(purge->isSpinning());
    EXPECT_EQ(toastText(view), QStringLiteral("Released 200 MiB: 3.12 GiB of memory available now"));
    // Now the second read is lower, 3100 after 3200 MiB. The purge itself reports success, yet the
    // text follows the readings: 3100 / 1024 = 3.027, shown as 3.03 GiB.
    services.availableMemory = {3200 * mib, 3100 * mib};
    purge->click();
    ASSERT_TRUE(test::waitUntil([&] { return services.purges == 2; }));
    services.finishPurge(RAMPurgeController::Result::succeeded);
    ASSERT_TRUE(test::waitUntil([&] { return purge->isEnabled(); }));
    EXPECT_EQ(toastText(view), QStringLiteral("No memory was released: 3.03 GiB available"));
    purge->click();
    ASSERT_TRUE(test::waitUntil([&] { return services.purges == 3; }));
    services.finishPurge(RAMPurgeController::Result::failed);
    ASSERT_TRUE(test::waitUntil([&] { return purge->isEnabled(); }));
    EXPECT_EQ(toastText(view), QStringLiteral("Could not free memory")) << "a failed purge says so";

    button(view, "microphoneButton")->click();
    EXPECT_TRUE(view.header()->isMicMuted());
    EXPECT_EQ(toastText(view), QStringLiteral("Microphone Muted"));
    // Changed without the header taking part, so the button is out of date until the notification
    // makes it ask the services again.
    services.muted = false; // unmuted by a hot key
    center.post(QLatin1String(HeaderBar::micMuteStateChangedNotification));
    EXPECT_FALSE(view.header()->isMicMuted()) << "the button follows a mute changed elsewhere";
    button(view, "microphoneButton")->click();
    EXPECT_EQ(toastText(view), QStringLiteral("Microphone Muted"));

    button(view, "presentationButton")->click();
    EXPECT_EQ(toastText(view), QStringLiteral("Presentation Mode Active"));
    services.keyboardResult = PopoverServices::KeyboardLockResult::permissionDenied;
    button(view, "keyboardButton")->click();
    EXPECT_EQ(toastText(view), QStringLiteral("Another program holds the keyboard — not locked"));
    services.keyboardResult = PopoverServices::KeyboardLockResult::unavailable;
    button(view, "keyboardButton")->click();
    EXPECT_EQ(toastText(view), QStringLiteral("Keyboard locking is not available in this session"));
    services.keyboardResult = PopoverServices::KeyboardLockResult::overlayUnavailable;
    button(view, "keyboardButton")->click();
    EXPECT_EQ(toastText(view), QStringLiteral("No display available — keyboard not locked"));

    int popOuts = 0;
    // The header does not open the window itself but posts this notification, so the name here has
    // to match the one it posts.
    center.observe(QStringLiteral("Quorvel.PopOutPopover"), &center, [&](const QVariantMap&) { ++popOuts; });
    button(view, "popOutButton")->click();
    EXPECT_EQ(popOuts, 1);
}

TEST_F(PopoverViewTest, WhatCannotActHereSaysWhyInItsOwnWords)
{
    // Set before make(), so the header meets a machine without a sound server from the start. The
    // tooltip checked below is the text from microphoneUnavailableReason.
    services.soundServer = false;
    PopoverView& view = make();
    view.show();
    // Nothing to mute: the button cannot be pressed and names the reason.
    EXPECT_FALSE(button(view, "microphoneButton")->isEnabled());
    EXPECT_EQ(button(view, "microphoneButton")->toolTip(), QStringLiteral("No sound server"));
    // A purge that ends without an outcome is a failure, not a missing feature.
    button(view, "purgeButton")->click();
    ASSERT_TRUE(test::waitUntil([&] { return services.purges == 1; }));
    services.finishPurge(std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return button(view, "purgeButton")->isEnabled(); }));
    EXPECT_EQ(toastText(view), QStringLiteral("Could not free memory"));
    button(view, "settingsButton")->click();
    EXPECT_EQ(services.preferencesShown, 1);
    // Ctrl+comma, as the gear's tooltip says, asks for the settings too.
    view.activateWindow();
    QTest::keyClick(&view, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(services.preferencesShown, 2);
}

TEST(HeaderIconButton, TabReachesItReturnAndSpacePressItAndItsTooltipNamesIt)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* first = new HeaderIconButton(&window);
    auto* second = new HeaderIconButton(&window);
    column->addWidget(first);
    column->addWidget(second);
    second->setToolTip(QStringLiteral("Purge Inactive RAM"));
    EXPECT_EQ(second->accessibleName(), QStringLiteral("Purge Inactive RAM")) << "an icon-only button goes by its tooltip";
    int presses = 0;
    QObject::connect(second, &QAbstractButton::clicked, [&] { ++presses; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return window.isActiveWindow(); }));

    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus()) << "Tab goes from one header button to the next";
    QTest::keyClick(second, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return presses == 1; }));
    QTest::keyClick(second, Qt::Key_Space);
    EXPECT_EQ(presses, 2);
    // A click does not take the focus away from where the keyboard left it.
    EXPECT_EQ(first->focusPolicy() & Qt::ClickFocus, 0);
}

TEST(QuorvelTabBar, TabStepsThroughEveryTabBeforeLeavingAndSpaceOrReturnSelects)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("quorvel.conf")));
    PanelSelection selection(settings);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("before"), &window);
    auto* bar = new QuorvelTabBar(selection, &window);
    auto* after = new QPushButton(QStringLiteral("after"), &window);
    column->addWidget(before);
    column->addWidget(bar);
    column->addWidget(after);
    // The order differs from the popover's own, so the focus is seen to follow the list given to
    // setPanels.
    const QList<QuorvelPanel> panels{QuorvelPanel::overview, QuorvelPanel::cleaner, QuorvelPanel::toggles};
    bar->setPanels(panels);
    window.show();
    QApplication::setActiveWindow(&window);

    before->setFocus(Qt::TabFocusReason);
    QList<std::optional<QuorvelPanel>> reached;
    // The bar is one widget with several stops, so a Tab inside it moves to the next tab and
    // leaves after the last. Three presses reach overview, cleaner and toggles; the fourth lands
    // on `after`, and focusedTab answers std::nullopt.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(bar->focusedTab());
    }
    EXPECT_EQ(reached, (QList<std::optional<QuorvelPanel>>{QuorvelPanel::overview, QuorvelPanel::cleaner, QuorvelPanel::toggles,
                                                          std::nullopt}));
    EXPECT_TRUE(after->hasFocus()) << "past the last tab, Tab leaves the bar";
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(bar->focusedTab(), QuorvelPanel::toggles) << "coming back, the last tab first";
    // From toggles, Left moves to the cleaner and Return selects it; another Left moves to the
    // overview and Space selects that.
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(selection.selection(), QuorvelPanel::cleaner);
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Space);
    EXPECT_EQ(selection.selection(), QuorvelPanel::overview);
}

TEST_F(PopoverViewTest, UpdateBannerOnlyWhileAnUpdateWaits)
{
    services.pendingVersion = QStringLiteral("2.1");
    PopoverView& view = make();
    view.show();
    auto* banner = view.findChild<QWidget*>(QStringLiteral("updateBanner"));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_NE(banner->findChild<QLabel*>(), nullptr);
    // The version is cleared before the signal, since the banner asks the services again when it
    // hears of a change.
    services.pendingVersion.reset();
    emit services.pendingUpdateChanged();
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(PopoverViewTest, GraphicsHistoryHasOnePointOnlyWithAGraphicsSample)
{
    TelemetrySnapshot snapshot;
    const Date now = Date::now();
    // Without a graphics sample there is no point at all, rather than a point at zero, which would
    // look like an idle device.
    EXPECT_TRUE(PopoverView::graphicsHistory(snapshot, now).isEmpty());
    snapshot.gpu = GPUSample{37.5};
    EXPECT_EQ(PopoverView::graphicsHistory(snapshot, now), (QList<HistoryPoint>{HistoryPoint{now, 37.5}}));
}

TEST_F(PopoverViewTest, ContactSheetOfThePopover)
{
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        const test::InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const char* name = scheme == ColorScheme::dark ? "dark" : "light";
            services.pendingVersion.reset();
            {
                PopoverView& view = make();
                // The shot deletes the view when it goes at the closing brace, so the fixture has
                // to let go with release() before then. Popping the entry without it would delete
                // the view a first time too early.
                test::ViewShot shot(&view, PopoverView::popoverSize, scheme);
                view.settleAnimations();
                sheet.add(QStringLiteral("overview, %1").arg(QLatin1String(name)), shot);
                view.showToast(QStringLiteral("Released 200 MiB: 3.12 GiB of memory available now"));
                view.openDetail(OverviewDetailPanel::battery);
                view.settleAnimations();
                sheet.add(QStringLiteral("detail and toast, %1").arg(QLatin1String(name)), shot);
                view.showBrightnessSheet();
                sheet.add(QStringLiteral("brightness sheet, %1").arg(QLatin1String(name)), shot);
                sheets.dismiss(view.brightnessSheet());
                views.back().release(); // the shot owns it
                views.pop_back();
            }
            services.pendingVersion = QStringLiteral("2.1");
            services.muted = true;
            services.presenting = true;
            {
                PopoverView& view = make();
                test::ViewShot shot(&view, PopoverView::popoverSize, scheme);
                selection.setSelection(P::toggles);
                view.settleAnimations();
                sheet.add(QStringLiteral("update, muted, toggles, %1").arg(QLatin1String(name)), shot);
                // The selection belongs to the fixture and outlives the view; without this the
                // next scheme would open on the toggles.
                selection.setSelection(P::overview);
                views.back().release();
                views.pop_back();
            }
            services.muted = false;
            services.presenting = false;
            sheet.newRow();
        }
        sheet.newRow();
    }
    const QString path = sheet.save(QStringLiteral("popover-contact-sheet.png"));
    EXPECT_FALSE(path.isEmpty());
}

// The popover's tab bar, header and a detail screen's bar in three languages
// of different widths and scripts, at the popover's size: a contact sheet to
// look at, and no label cut off.
TEST_F(PopoverViewTest, ContactSheetInGermanJapaneseAndFrench)
{
    test::ContactSheet sheet;
    for (const char* code : {"de", "ja", "fr"}) {
        // Declared before the view and the shot, so the texts are built in this language and the
        // shot, which takes the view with it, is gone before the language is removed.
        const test::InterfaceLanguage language(QString::fromLatin1(code));
        PopoverView& view = make();
        test::ViewShot shot(&view, PopoverView::popoverSize, ColorScheme::dark);
        view.settleAnimations();
        EXPECT_EQ(test::clippedTexts(&view), QStringList()) << code;
        sheet.add(QStringLiteral("%1, overview").arg(QLatin1String(code)), shot);
        view.openDetail(OverviewDetailPanel::disk);
        view.settleAnimations();
        EXPECT_EQ(test::clippedTexts(&view), QStringList()) << code;
        sheet.add(QStringLiteral("%1, disks").arg(QLatin1String(code)), shot);
        views.back().release(); // the shot owns it
        views.pop_back();
        sheet.newRow();
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("popover-languages.png")).isEmpty());
}

TEST_F(PopoverViewTest, ReadableInBothThemes)
{
    for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        const QString name = QLatin1String(scheme == ColorScheme::dark ? "dark" : "light");
        make();
        // Ownership passes from the fixture to the themed root and so to the window, which deletes
        // the view at the end of the pass. The window is declared after the colour source and is
        // therefore destroyed before it.
        PopoverView* view = views.back().release();
        views.pop_back();
        // As in the program: a plain window, the themed root, the popover.
        ColorSchemeSource source(scheme);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QuorvelThemedRoot(source, view));
        window.resize(PopoverView::popoverSize);
        window.show();
        view->settleAnimations();
        // Layout and paint requests still queued are handled here, so that the grab shows the
        // finished window.
        QCoreApplication::processEvents();
        QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        test::saveScreenshot(image, QStringLiteral("popover-overview-") + name);

        // No label, chip or caption below the smallest readable size.
        EXPECT_EQ(test::labelsSmallerThan(view), QStringList()) << name.toStdString();
        for (const HeaderChip* chip : view->findChildren<HeaderChip*>())
            EXPECT_GE(QuorvelFont::sizeOf(chip->textFont()), 11) << chip->text().toStdString();

        // The header's buttons stand out from the canvas: a ring that is seen
        // and a symbol of 3:1 at least on the disc.
        const auto* header = view->findChild<HeaderBar*>();
        ASSERT_TRUE(header);
        const QList<HeaderIconButton*> buttons = header->findChildren<HeaderIconButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (const HeaderIconButton* button : buttons) {
            // A hidden button has no pixels in the grab to measure against.
            if (!button->isVisibleTo(&window))
                continue;
            // The disc is round, so the button's top left corner shows the canvas behind it.
            const QColor canvas = image.pixelColor(button->mapTo(&window, QPoint(0, 0)));
            const HeaderIconButton::Look& look = button->look();
            // The look's colours may be translucent, so they are laid over what lies behind them
            // before they are measured: the fill and the ring over the canvas, the symbol over the
            // resulting disc. Comparing the raw colours could give another ratio.
            const QColor disc = test::over(look.fill, canvas);
            EXPECT_GE(test::contrastRatio(test::over(look.outline, canvas), canvas), 1.5)
                << name.toStdString() << " ring of " << look.symbol.toStdString();
            EXPECT_GE(test::contrastRatio(test::over(look.foreground, disc), disc), 3.0)
                << name.toStdString() << " symbol " << look.symbol.toStdString();
        }

        // The brightness sheet takes the popover's theme.
        view->showBrightnessSheet();
        QWidget* sheet = view->brightnessSheet();
        ASSERT_TRUE(sheet);
        QCoreApplication::processEvents();
        image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        test::saveScreenshot(image, QStringLiteral("brightness-sheet-") + name);
        const QList<test::LabelContrast> low = test::labelsBelow(image, &window, sheet);
        EXPECT_TRUE(low.isEmpty()) << name.toStdString() << "\n" << test::describe(low);
        sheets.dismiss(sheet);
        // The next pass uses the same presenter, so it has to be empty before this window is
        // destroyed.
        ASSERT_TRUE(test::waitUntil([&] { return sheets.shownSheets().isEmpty(); }));
    }
}

// The language switched while the popover is open: its header, tabs and the
// detail in view are made again in the new language at once, no relaunch.
TEST_F(PopoverViewTest, SwitchingTheLanguageRetranslatesTheOpenPopover)
{
    PopoverView& view = make();
    view.show();
    view.openDetail(OverviewDetailPanel::disk);
    view.settleAnimations();
    // The English word has to be there at first, or its absence later would prove nothing.
    const QSet<QString> english = test::shownTexts(&view);
    ASSERT_TRUE(english.contains(QStringLiteral("Overview")));
    {
        const test::InterfaceLanguage german(QStringLiteral("de"));
        const QString overview = german.translation("Overview");
        // A missing or identical translation would leave the wait below without meaning, or unable
        // to succeed, so both are ruled out first.
        ASSERT_FALSE(overview.isEmpty());
        ASSERT_NE(overview, QStringLiteral("Overview"));
        // The tab bar and the detail's back button both.
        ASSERT_TRUE(test::waitUntil([&] {
            const QSet<QString> shown = test::shownTexts(&view);
            return shown.contains(overview) && !shown.contains(QStringLiteral("Overview"));
        })) << "the open popover stayed in English";
        EXPECT_EQ(view.activeOverviewDetail(), OverviewDetailPanel::disk) << "the detail in view stays";
        EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("detailColumn")));
    }
    // Back in English when the catalogue goes.
    ASSERT_TRUE(test::waitUntil([&] { return test::shownTexts(&view).contains(QStringLiteral("Overview")); }));
}

} // namespace
} // namespace quorvel
