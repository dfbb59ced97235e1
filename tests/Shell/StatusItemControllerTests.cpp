/*
 * Drives a StatusItemController built over fakes and checks what comes out of it: the sampling
 * cadence, the tray's text and icon, the popover, the popped-out window and the context menu. A
 * test first sets fixture fields, then calls make(), which hands them over as the controller's
 * dependencies. It then acts through the fakes or posts notifications, and reads the outcome from
 * the fakes, the counters or the controller itself. Processor figures start in the FakeMachine and
 * reach the tray through a real TelemetryEngine, one pass at a time.
 */
#include "Quorvel/Shell/StatusItemController.h"

#include "Quorvel/Shell/DashboardWindow.h"
#include "Quorvel/Shell/UpdaterController.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/MenuBarPreferences.h"
#include "Quorvel/Shell/BluetoothStatusItemController.h"
#include "Quorvel/Popover/PopoverServices.h"
#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Telemetry/LifecycleObserver.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "tests/Shell/HubFakes.h"
#include "tests/Telemetry/EngineTestSupport.h"
#include "tests/support/RecordingCaptureFlows.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/Readability.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using C = Cadence;

// The popover's engines as the menu uses them: a microphone to mute and a
// memory purge that succeeds.
class MenuServices final : public PopoverServices {
public:
    std::optional<bool> isMicrophoneMuted() const override { return muted; }
    // Stores the state and returns the same value, so the answer here and the next
    // isMicrophoneMuted() agree, and a menu entry that reads either shows the same thing.
    std::optional<bool> setMicrophoneMuted(bool on) override
    {
        muted = on;
        return muted;
    }
    // Reports success each time and touches no memory figure. Whether a purge counts as having
    // released something is therefore decided by the readings a test puts in `available`.
    QFuture<std::optional<RAMPurgeController::Result>> purgeInactiveMemory() override
    {
        ++purges;
        return QtFuture::makeReadyFuture(std::optional<RAMPurgeController::Result>(RAMPurgeController::Result::succeeded));
    }
    // The memory available at each read, in turn; none once the list is used up.
    QFuture<std::optional<quint64>> availableMemoryNow() override
    {
        // Each read consumes one entry, so a test lists the reading before the purge first and the
        // one after it second: {4 GiB, 3 GiB} stands for a drop of 1 GiB.
        return QtFuture::makeReadyFuture(available.isEmpty() ? std::nullopt : available.takeFirst());
    }
    std::optional<QString> microphoneUnavailableReason() const override { return std::nullopt; }
    QStringList microphonesLeftLive() const override { return {}; }
    bool isPresentationActive() const override { return false; }
    bool togglePresentation() override { return false; }
    // The widget has no parent, so whoever receives it has to delete it or give it one;
    // makeBrightnessView passes its parent on instead.
    QWidget* makePresentationSheet(std::function<void()>) override { return new QWidget; }
    KeyboardLockResult activateKeyboardLock() override { return KeyboardLockResult::started; }
    QWidget* makeBrightnessView(QWidget* parent) override { return new QWidget(parent); }
    void showMicMutePreferences() override {}
    void showPreferences() override { ++preferencesShown; }
    // Starts muted, so the first state a menu can show is the offer to unmute.
    std::optional<bool> muted = true;
    int purges = 0;
    int preferencesShown = 0;
    QList<std::optional<quint64>> available;
};

// Fixture that owns the fakes and the controller under test. Fields handed over by value or as
// plain pointers must be set before make(). Those read through a lambda that captures `this`, such
// as trayHostUp and the two need flags, can be changed afterwards and count from the next call.
class StatusItemControllerTest : public ::testing::Test {
protected:
    StatusItemControllerTest()
    {
        // The starting sample gives a CPU title of 30%, since the tests reckon the load as 100
        // minus an idle share of 70.
        machine->cpu = CPUSample{20, 10, 70, 0, {}};
        machine->memory = MemorySample{1000, 100, 200, 300, 50, 350, 150, MemoryPressure::normal, 0};
        TelemetryEngine::Dependencies d;
        // The machine is shared with the providers rather than given away, so that a test can
        // change its figures after the engine has been built.
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = clock;
        engine = std::make_unique<TelemetryEngine>(std::move(d));
    }
    ~StatusItemControllerTest() override
    {
        // The controller goes before the main thread is drained, so that work it left queued runs
        // while the engine, the settings and the notification center still exist. Left to the
        // members' own destruction, nothing would drain between the two.
        controller.reset();
        test::drainMainThread();
    }

    // The controller over fakes; `withTray` false stands for a desktop without one.
    StatusItemController& make(bool withTray = true)
    {
        StatusItemController::Dependencies d;
        if (withTray) {
            auto item = std::make_unique<test::FakeStatusItem>();
            // The raw pointer is taken before the move, because the controller owns the item
            // afterwards and the test still needs to click it.
            tray = item.get();
            d.statusItem = std::move(item);
        }
        // The host is made when the controller asks for it, so `popover` stays null until then and
        // must not be followed earlier.
        d.makePopover = [this](TelemetryStore&) {
            auto host = std::make_unique<test::FakePopoverHost>();
            popover = host.get();
            return host;
        };
        d.storeSources.engine = engine.get();
        d.storeSources.histories = [] { return MetricHistory{}; };
        d.preferences = &preferences;
        d.lifecycle = &lifecycle;
        d.dismissGuard = &dismissGuard;
        d.notifications = &center;
        d.settings = &settings;
        // The controller's subscription goes through the real engine, which is why subscribers()
        // can tell whether it was given up again.
        d.subscribe = [this](QObject* context, StatusItemController::SnapshotHandler handler) {
            return engine->subscribe(context, std::move(handler));
        };
        // Evaluates the flags at each call. Flipping one after make() is not noticed by itself:
        // the controller has to be told by one of the two notifications named below.
        d.dutiesNeedTelemetry = [this] { return alertRulesNeed || keepAwakeNeed; };
        d.dutiesNeedsChanged = {QString::fromLatin1(AlertRulesController::telemetryNeedsChangedNotification),
                                QStringLiteral("Quorvel.KeepAwakeTelemetryNeedsChanged")};
        d.quit = [this] { ++quits; };
        // These pointers are copied as they are now. A test that wants its own overflow,
        // Bluetooth, updater or services object assigns the field before make().
        d.overflow = overflow;
        d.bluetooth = bluetooth;
        d.updater = updater;
        d.services = services;
        d.showAlert = [this](const QString& title, const QString& text) { alerts.append(title + QStringLiteral(" | ") + text); };
        // The way to an icon after launch, apart from the one handed over above. A null result
        // stands for a tray host that cannot take an icon, and itemsMade counts just the successes
        // of this factory.
        d.makeStatusItem = [this]() -> std::unique_ptr<StatusItem> {
            if (!trayHostUp)
                return nullptr;
            auto item = std::make_unique<test::FakeStatusItem>();
            tray = item.get();
            ++itemsMade;
            return item;
        };
        d.capture = capture;
        d.showsScreenshotStudio = showsScreenshotStudio;
        d.showCameraMirror = showCameraMirror;
        d.lockScreen = [this] { ++locks; };
        d.showSpeedTest = [this] { ++speedTests; };
        d.selectGuardPanel = selectGuardPanel;
        // The assignment builds the new controller before it destroys an old one. A test that
        // calls make() more than once resets the controller first, or two of them would briefly
        // share the engine and the preferences.
        controller = std::make_unique<StatusItemController>(std::move(d));
        test::settle(*engine);
        return *controller;
    }

    // One pass with a new processor figure, delivered to every subscriber.
    void pass(double idle)
    {
        {
            // The lock ends with the inner block, before the refresh. This thread then blocks on
            // the pass, so holding the mutex longer would deadlock with a provider that needs it
            // to read the machine.
            QMutexLocker lock(&machine->mutex);
            machine->cpu->idle = idle;
        }
        // Waiting for the pass alone is not enough for the callers, which look at the tray
        // straight afterwards; the settling that follows is there for the delivery.
        engine->refreshNow().waitForFinished();
        test::settle(*engine);
    }

    // Blocks until the engine has answered, so the count is not a figure from before the call.
    qsizetype subscribers() { return engine->subscriberCount().result(); }

    std::shared_ptr<test::FakeMachine> machine = std::make_shared<test::FakeMachine>();
    std::shared_ptr<test::ManualClock> clock = std::make_shared<test::ManualClock>();
    std::unique_ptr<TelemetryEngine> engine;
    // The order of the members from here on matters, as they are built top to bottom: the settings
    // file needs the directory, the preferences need settings and center, and the lifecycle
    // observer needs the recorded cadences. Destruction runs the other way round.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    NotificationCenter center;
    MenuBarPreferences preferences{settings, center};
    test::RecordingCadence cadences;
    LifecycleObserver lifecycle{cadences, std::make_shared<test::QuietLifecycleSource>()};
    PopoverDismissGuard dismissGuard;
    bool alertRulesNeed = false;
    bool keepAwakeNeed = false;
    int quits = 0;
    bool trayHostUp = true; // whether a new status item can be made
    int itemsMade = 0;
    // Borrowed from the controller and pointed at the newest icon whenever one is made. It dangles
    // once that controller or its icon is gone, until another icon is made.
    test::FakeStatusItem* tray = nullptr;
    test::FakePopoverHost* popover = nullptr;
    MenuBarOverflowController* overflow = nullptr;
    BluetoothStatusItemController* bluetooth = nullptr;
    UpdaterController* updater = nullptr;
    MenuServices defaultServices;
    PopoverServices* services = &defaultServices;
    // Each alert is kept as one string, title and text joined by " | ", so a single comparison
    // covers both.
    QStringList alerts;
    // The capture flows the menu's entries run; none: those entries are disabled.
    test::RecordingCaptureFlows defaultFlows; // no recorder
    CaptureFlows* capture = &defaultFlows;
    // Empty unless a test sets it. CaptureEntriesRunTheCaptureFlows leaves it so and still expects
    // the editing entry to start the studio.
    std::function<bool()> showsScreenshotStudio;
    std::function<void(std::optional<QPoint>)> showCameraMirror = [](std::optional<QPoint>) {};
    int locks = 0;
    int speedTests = 0;
    std::function<void()> selectGuardPanel;
    // Declared last and so destroyed first, before the objects it was given pointers to.
    std::unique_ptr<StatusItemController> controller;
};

// Runs a table of needs against a new controller per row. The rule behind the rows: a shown
// popover gives foreground, otherwise a metric or a duty gives background, otherwise sampling is
// suspended. The title task depends on the metric alone, so the last row expects foreground with
// the task still running.
TEST_F(StatusItemControllerTest, CadenceFollowsWhatIsVisibleAndWhatNeedsData)
{
    struct Case {
        const char* name;
        bool metric, keepAwake, alertRules, popoverShown;
        C cadence;
        bool titleTask;
    };
    const Case cases[] = {
        {"nothing needs data", false, false, false, false, C::suspended, false},
        {"popover shown", false, false, false, true, C::foreground, false},
        {"a metric in the tray", true, false, false, false, C::background, true},
        // The duties are fed by the engine themselves: the hub only keeps sampling for them.
        {"keep-awake", false, true, false, false, C::background, false},
        {"alert rules", false, false, true, false, C::background, false},
        {"popover over a background need", true, false, true, true, C::foreground, true},
    };
    for (const Case& c : cases) {
        // The fixture and its settings last through the whole loop, so a row writes its false
        // inputs too; a need left from the row before would raise the cadence.
        preferences.setSelected(c.metric ? QSet<MetricKind>{MetricKind::cpu} : QSet<MetricKind>{});
        keepAwakeNeed = c.keepAwake;
        alertRulesNeed = c.alertRules;
        StatusItemController& hub = make();
        if (c.popoverShown)
            tray->click();
        EXPECT_EQ(hub.cadence(), c.cadence) << c.name;
        // Checks the cadence that was actually sent on, not just the one the controller holds: the
        // two differ if a change is worked out but never passed to the lifecycle observer.
        EXPECT_EQ(cadences.sent.last(), c.cadence) << c.name;
        EXPECT_EQ(hub.isTitleTaskRunning(), c.titleTask) << c.name;
        // Reset here rather than by the next make(), so that the count below sees an engine
        // without a controller and proves that the subscriptions ended with it.
        controller.reset();
        test::settle(*engine);
        EXPECT_EQ(subscribers(), 0) << c.name;
    }
}

// The flags change after make() here, so the controller can learn of them only through the posted
// names. It then asks dutiesNeedTelemetry again and derives the cadence from the answer.
TEST_F(StatusItemControllerTest, NeedsChangedElsewhereAreFollowedOnTheirAnnouncement)
{
    preferences.setSelected({});
    StatusItemController& hub = make();
    EXPECT_EQ(hub.cadence(), C::suspended);

    alertRulesNeed = true;
    center.post(QString::fromLatin1(AlertRulesController::telemetryNeedsChangedNotification));
    EXPECT_EQ(hub.cadence(), C::background);
    EXPECT_FALSE(hub.isTitleTaskRunning()) << "the duty has a feed of its own";
    // Delivers a processor load of 50% that must not reach the tooltip, as no metric is selected
    // even though sampling is on.
    pass(50);
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Quorvel")) << "without a metric only the icon shows";

    // One need ends as the other begins, with a single announcement for both. Background has to
    // hold, because the answer is the two flags taken together and not the one whose name was
    // posted.
    alertRulesNeed = false;
    keepAwakeNeed = true;
    center.post(QStringLiteral("Quorvel.KeepAwakeTelemetryNeedsChanged"));
    EXPECT_EQ(hub.cadence(), C::background);
    keepAwakeNeed = false;
    center.post(QStringLiteral("Quorvel.KeepAwakeTelemetryNeedsChanged"));
    EXPECT_EQ(hub.cadence(), C::suspended);
    EXPECT_FALSE(hub.isTitleTaskRunning());
}

TEST_F(StatusItemControllerTest, TitleShowsAtOnceChangesOnlyWithItsTextAndFollowsTheLoadWithThePopoverOpen)
{
    preferences.setSelected({});
    make();
    // Leaves a snapshot with 70 idle in the engine while nothing is selected. That is the one the
    // toggle below can show at once, as 30%.
    pass(70);
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Quorvel"));

    preferences.toggle(MetricKind::cpu);
    ASSERT_TRUE(test::waitUntil([&] { return tray->toolTip() == QStringLiteral("CPU  30%"); }))
        << "the engine's latest snapshot is shown without waiting for a pass";
    const int iconsWithValue = tray->iconsSet;

    // The tooltip's history is counted instead of its text compared, since setting the same text
    // again would leave the text equal and go unnoticed.
    const qsizetype tips = tray->toolTips.size();
    {
        QMutexLocker lock(&machine->mutex);
        // Idle stays at 70, so the title still reads 30% although the sample differs.
        machine->cpu->user = 21; // a new snapshot whose title reads the same
    }
    engine->refreshNow().waitForFinished();
    test::settle(*engine);
    EXPECT_EQ(tray->toolTips.size(), tips) << "same text: the tray is left alone";

    // With the popover open the tray's figure follows the load, pass by pass.
    tray->click();
    ASSERT_TRUE(controller->isPopoverShown());
    // The loads come out as 60, 90, 80 and 65%. Neighbouring values differ, so a pass that fails
    // to reach the tray leaves the old text and is caught.
    for (const int idle : {40, 10, 20, 35}) {
        pass(idle);
        EXPECT_EQ(tray->toolTip(), QStringLiteral("CPU  %1%").arg(100 - idle)) << "popover open, idle " << idle;
    }
    EXPECT_GT(tray->iconsSet, iconsWithValue) << "one metric: its value is drawn into the icon";
    tray->click();
    // The popover was closed by the click before, so this figure of 55% has to arrive by the title
    // task without it.
    pass(45);
    EXPECT_EQ(tray->toolTip(), QStringLiteral("CPU  55%"));

    controller->showIconOnly();
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Quorvel")) << "icon only clears the title at once";
    EXPECT_TRUE(preferences.selected().isEmpty());
}

// Goes through the ways a popover opens and closes on one controller, and the steps build on each
// other: after a close by lost activation the next click may be swallowed, so their order cannot
// be changed freely.
TEST_F(StatusItemControllerTest, ClicksGuardAndDeactivationOpenAndClose)
{
    StatusItemController& hub = make();
    tray->iconGeometry = QRect(200, 0, 24, 24);
    tray->click({210, 10});
    ASSERT_TRUE(popover->shown);
    EXPECT_EQ(popover->anchors.last(), QRect(200, 0, 24, 24)) << "anchored on the icon when the tray tells";
    EXPECT_TRUE(hub.store().isRunning());
    EXPECT_EQ(hub.cadence(), C::foreground);

    // While the guard is held, four closers are tried in turn: a click, lost activation, Escape
    // and the notification. The release must follow, or the closes expected further down would be
    // refused as well.
    dismissGuard.retain(); // a sheet or dialog of the popover is up
    tray->click();
    popover->loseActivation();
    popover->pressEscape();
    center.post(QStringLiteral("Quorvel.ClosePopover"));
    EXPECT_TRUE(popover->shown) << "a held guard refuses every close";
    dismissGuard.release();

    tray->click();
    EXPECT_FALSE(popover->shown) << "a second click closes";
    EXPECT_FALSE(hub.store().isRunning());
    // Neither duty flag is set and the test selects no metric, so the background cadence here
    // rests on the preferences' default selection.
    EXPECT_EQ(hub.cadence(), C::background);

    // An empty rectangle stands for a tray that does not tell where its icon is. The anchor then
    // becomes a single pixel at the click, here (300, 12).
    tray->iconGeometry = QRect();
    tray->click({300, 12});
    EXPECT_EQ(popover->anchors.last(), QRect(300, 12, 1, 1)) << "else at the pointer";
    EXPECT_TRUE(hub.store().isRunning()) << "reopening starts the same store again";
    popover->pressEscape();
    EXPECT_FALSE(popover->shown);

    tray->click();
    popover->loseActivation();
    EXPECT_FALSE(popover->shown) << "going elsewhere closes";
    // Pressing the icon takes the focus from the popover first, which closes it, and only then
    // arrives as a click. Were that click taken at face value, the popover would reopen and could
    // not be closed from the icon, so one click is ignored and the next one opens.
    tray->click();
    EXPECT_FALSE(popover->shown) << "the click on the icon that took the activation away does not reopen";
    tray->click();
    EXPECT_TRUE(popover->shown);

    // The tray host taking the focus for the click itself, the pointer still
    // on the icon: the popover stays and takes the focus back.
    tray->pointerOnIcon = true;
    // Differs from the loss of activation above only in where the pointer is, so the pointer alone
    // decides here between staying and closing.
    popover->loseActivation();
    EXPECT_TRUE(popover->shown);
    EXPECT_EQ(popover->reactivations, 1);
    tray->pointerOnIcon = false;
    popover->loseActivation();
    EXPECT_FALSE(popover->shown) << "the pointer gone elsewhere, going elsewhere closes";

    // A window of ours took the focus (the tray menu's Settings, say), the
    // pointer still on the icon: the popover closes rather than cover it.
    // (The first click may be taken for the one that closed it.)
    for (int i = 0; i < 2 && !popover->shown; ++i)
        tray->click();
    // At most two clicks were made, and the loop stopped as soon as the popover was up, since one
    // more would have closed it again.
    ASSERT_TRUE(popover->shown);
    QWidget settingsWindow;
    settingsWindow.show();
    settingsWindow.activateWindow();
    // The focus has to have really arrived at our window first. With the pointer on the icon, that
    // is what tells this case from the one above, where the popover stays.
    ASSERT_TRUE(test::waitUntil([&] { return QGuiApplication::focusWindow() == settingsWindow.windowHandle(); }));
    tray->pointerOnIcon = true;
    popover->loseActivation();
    EXPECT_FALSE(popover->shown);
    tray->pointerOnIcon = false;
    settingsWindow.hide();

    // A close request with nothing open must do nothing, and the guard's retain and release must
    // have balanced out.
    center.post(QStringLiteral("Quorvel.ClosePopover"));
    EXPECT_FALSE(popover->shown);
    EXPECT_FALSE(dismissGuard.isBlocked());
}

TEST_F(StatusItemControllerTest, PoppedOutWindowHasItsOwnStoreAndSetsTheCadence)
{
    // With no metric and no duty, visibility alone sets the cadence, so a window that is closed or
    // minimised must lead to suspended.
    preferences.setSelected({});
    StatusItemController& hub = make();
    tray->click();
    hub.popOutPopover();
    EXPECT_FALSE(popover->shown) << "popping out closes the popover";
    DashboardWindow* window = hub.dashboardWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOnScreen());
    EXPECT_EQ(hub.cadence(), C::foreground);
    // No title task subscribes without a metric, so a count of one means that the window's store
    // is running and the closed popover's has let go.
    ASSERT_TRUE(test::waitUntil([&] { return subscribers() == 1; })) << "the window's store runs";

    center.post(QStringLiteral("Quorvel.PopOutPopover"));
    EXPECT_EQ(hub.dashboardWindow(), window) << "a second pop-out brings the same window forward";

    window->showMinimized();
    // The change of window state comes through the event loop, hence the wait here and after
    // showNormal().
    ASSERT_TRUE(test::waitUntil([&] { return hub.cadence() == C::suspended; })) << "minimised is not visible";
    window->showNormal();
    ASSERT_TRUE(test::waitUntil([&] { return hub.cadence() == C::foreground; }));

    // A size set just before closing, so that the reopened window can match it only if the frame
    // was stored at the close.
    window->resize(700, 820);
    window->close();
    EXPECT_EQ(hub.dashboardWindow(), nullptr);
    EXPECT_EQ(hub.cadence(), C::suspended);
    test::settle(*engine);
    EXPECT_EQ(subscribers(), 0) << "the window's store went with it";
    // With an icon in the tray the program can still be reached, so closing the window must not
    // quit it.
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(settings.hasStoredValue(QLatin1String(DashboardWindow::frameKey)));

    // Opened again, it comes back with the frame it had.
    hub.popOutPopover();
    ASSERT_NE(hub.dashboardWindow(), nullptr);
    EXPECT_EQ(hub.dashboardWindow()->size(), QSize(700, 820));
    hub.dashboardWindow()->close();
}

// Without an icon the window is the only way to reach the program, so it opens by itself, counts
// as visible for the cadence, and its closing ends the program.
TEST_F(StatusItemControllerTest, WithoutATrayTheWindowOpensAtLaunchAndClosingItQuits)
{
    StatusItemController& hub = make(false);
    ASSERT_NE(hub.dashboardWindow(), nullptr);
    EXPECT_TRUE(hub.dashboardWindow()->isVisible());
    EXPECT_EQ(hub.cadence(), C::foreground);
    hub.dashboardWindow()->close();
    EXPECT_EQ(quits, 1);
}

TEST_F(StatusItemControllerTest, ATrayHostThatComesUpLaterOrRestartsGetsTheIcon)
{
    StatusItemController& hub = make(false);
    ASSERT_NE(hub.dashboardWindow(), nullptr);
    // Makes the factory return null, so the host's appearance brings no icon. The window must stay
    // in that case, or nothing would be left to reach the program by.
    trayHostUp = false;
    hub.trayHostAppeared(); // no icon could be made: the window stays
    EXPECT_EQ(hub.statusItem(), nullptr);
    EXPECT_NE(hub.dashboardWindow(), nullptr);

    trayHostUp = true;
    hub.trayHostAppeared();
    // Kept apart because `tray` moves on to the next icon when the host appears again; this
    // pointer is not used after that.
    test::FakeStatusItem* first = tray;
    ASSERT_TRUE(first);
    EXPECT_EQ(hub.statusItem(), first);
    EXPECT_TRUE(first->visible);
    EXPECT_TRUE(first->menu);
    EXPECT_EQ(first->toolTip(), QStringLiteral("Quorvel"));
    EXPECT_EQ(hub.dashboardWindow(), nullptr) << "the window opened for want of a tray closes";
    EXPECT_EQ(quits, 0) << "and the program goes on in the tray";

    // The icon opens the popover, and the tray's restart gives a new icon that does too.
    first->click();
    EXPECT_TRUE(popover->isShown());
    hub.closePopoverDirectly();
    hub.trayHostAppeared();
    // The start without a tray and the failed attempt do not count, so two means one icon for the
    // host's first appearance and one for its restart.
    ASSERT_EQ(itemsMade, 2);
    EXPECT_EQ(hub.statusItem(), tray);
    EXPECT_TRUE(tray->visible);
    tray->click();
    EXPECT_TRUE(popover->isShown());

    // A popped-out window closed now leaves the program running.
    hub.popOutPopover();
    ASSERT_NE(hub.dashboardWindow(), nullptr);
    // Compare the test before: the same close quits when there is no tray. The decision has to
    // follow the present icon and not the state at launch.
    hub.dashboardWindow()->close();
    EXPECT_EQ(quits, 0);
}

TEST_F(StatusItemControllerTest, MenuBarDisplayMenuFollowsTheSelection)
{
    preferences.setSelected({MetricKind::memory});
    StatusItemController& hub = make();
    // Compares addresses: the tray must show the controller's own menu, so that changes made to it
    // are seen there.
    ASSERT_EQ(tray->menu, &hub.contextMenu());
    QMenu* display = hub.contextMenu().findChild<QMenu*>(QStringLiteral("menuBarDisplay"));
    ASSERT_NE(display, nullptr);
    QStringList offered;
    QAction* cpuItem = nullptr;
    QAction* iconOnly = nullptr;
    for (QAction* action : display->actions()) {
        if (action->isSeparator())
            continue;
        // A metric's entry carries its raw value as data. Entries without data give an empty
        // string, which is why the expected list ends in two empty ones.
        offered.append(action->data().toString());
        if (action->data().toString() == QLatin1String("cpu"))
            cpuItem = action;
        if (action->objectName() == QLatin1String("iconOnly"))
            iconOnly = action;
    }
    EXPECT_EQ(offered, (QStringList{"cpu", "memory", "network", "battery", QString(), QString()}))
        << "the disk is never offered; icon only and the collapse entry follow";
    ASSERT_TRUE(cpuItem && iconOnly);
    EXPECT_FALSE(cpuItem->isChecked());
    // Triggering adds to the selection instead of replacing it: memory was selected before and
    // stays.
    cpuItem->trigger();
    EXPECT_EQ(preferences.selected(), (QSet<MetricKind>{MetricKind::cpu, MetricKind::memory}));
    EXPECT_TRUE(cpuItem->isChecked());
    iconOnly->trigger();
    EXPECT_TRUE(preferences.selected().isEmpty());
    EXPECT_TRUE(iconOnly->isChecked());
    EXPECT_FALSE(cpuItem->isChecked());
    // Raw values are matched by case, so "Memory" is not "memory". Had it been accepted, the
    // selection emptied just before would hold a metric again.
    hub.toggleMetric(QStringLiteral("Memory"));
    EXPECT_TRUE(preferences.selected().isEmpty()) << "an unknown raw value is ignored";
}

QAction* entry(QMenu& menu, const char* name)
{
    // The search by object name goes down through child menus as well, and gives null when nothing
    // matches. A language change makes the entries anew, so a pointer obtained before it must not
    // be used after; look the entry up again.
    return menu.findChild<QAction*>(QLatin1String(name));
}

// The menu's entries are made again in a new language, and still act and
// follow what they show.
TEST_F(StatusItemControllerTest, TheMenuChangesLanguageWithTheInterface)
{
    preferences.setSelected({MetricKind::memory});
    StatusItemController& hub = make();
    ASSERT_EQ(entry(hub.contextMenu(), "quit")->text(), QStringLiteral("Quit Quorvel"));
    {
        const test::InterfaceLanguage german(QStringLiteral("de"));
        const QString quit = german.translation("Quit Quorvel");
        ASSERT_FALSE(quit.isEmpty());
        // The lookup sits inside the condition because the entries are replaced while it waits; a
        // pointer taken beforehand could belong to a deleted action.
        ASSERT_TRUE(test::waitUntil([&] { return entry(hub.contextMenu(), "quit")->text() == quit; }));
        EXPECT_EQ(entry(hub.contextMenu(), "speedTest")->text(), german.translation("Network Speed Test…"));
        const QList<QMenu*> submenus = hub.contextMenu().findChildren<QMenu*>(QStringLiteral("menuBarDisplay"));
        // Counting the submenus shows that the old one was removed. A leftover would share the
        // object name, and findChild might return it.
        ASSERT_EQ(submenus.size(), 1) << "the menus before are gone";
        EXPECT_EQ(submenus.front()->menuAction()->text(), german.translation("Panel Display"));
        QAction* cpu = nullptr;
        for (QAction* action : submenus.front()->actions())
            if (action->data().toString() == QLatin1String("cpu"))
                cpu = action;
        ASSERT_NE(cpu, nullptr);
        // The new entry must be connected again as well as translated, which its effect on the
        // selection shows.
        cpu->trigger();
        EXPECT_EQ(preferences.selected(), (QSet<MetricKind>{MetricKind::cpu, MetricKind::memory}));
        EXPECT_TRUE(cpu->isChecked());
    }
    // The language object ended with the block above, so the menu is expected back in English
    // without a further step.
    ASSERT_TRUE(test::waitUntil([&] { return entry(hub.contextMenu(), "quit")->text() == QStringLiteral("Quit Quorvel"); }));
}

TEST_F(StatusItemControllerTest, CaptureEntriesRunTheCaptureFlows)
{
    test::RecordingCaptureFlows flows;
    capture = &flows;
    StatusItemController& hub = make();
    QMenu& menu = hub.contextMenu();
    // Emitted by hand, as Qt does when a menu is about to open, so the entries are brought up to
    // date without a menu on the screen.
    emit menu.aboutToShow();
    QAction* shots = entry(menu, "takeScreenshot");
    ASSERT_NE(shots, nullptr);
    EXPECT_TRUE(shots->isEnabled());
    ASSERT_NE(shots->menu(), nullptr);
    for (const char* name : {"captureArea", "captureWindow", "captureFullScreen", "captureAreaAndEdit"}) {
        QAction* kind = shots->menu()->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(kind, nullptr) << name;
        kind->trigger();
    }
    entry(menu, "extractText")->trigger();
    // The list also fixes the order and the count, so an entry wired to the wrong flow, or
    // starting two, fails here.
    EXPECT_EQ(flows.started, (QStringList{QStringLiteral("screenshot area"), QStringLiteral("screenshot window"),
                                          QStringLiteral("screenshot full screen"), QStringLiteral("studio"),
                                          QStringLiteral("text")}));
}

TEST_F(StatusItemControllerTest, CaptureAreaAndEditFollowsTheStudiosSwitch)
{
    test::RecordingCaptureFlows flows;
    capture = &flows;
    bool studioShown = true;
    // Captured by reference, so the switch can be turned between two openings of the menu without
    // a new controller.
    showsScreenshotStudio = [&studioShown] { return studioShown; };
    StatusItemController& hub = make();
    QMenu& menu = hub.contextMenu();
    emit menu.aboutToShow();
    QMenu* shots = entry(menu, "takeScreenshot")->menu();
    QAction* edit = shots->findChild<QAction*>(QStringLiteral("captureAreaAndEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("Capture Area and Edit…"));
    EXPECT_EQ(shots->actions().indexOf(edit), 3) << "the fourth entry";
    EXPECT_TRUE(edit->isVisible());
    edit->trigger();
    EXPECT_EQ(flows.started, QStringList{QStringLiteral("studio")});
    studioShown = false;
    // The switch is read again as the menu opens; turning it off has no announcement here, so this
    // signal is what hides the entry.
    emit menu.aboutToShow();
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(StatusItemControllerTest, RecordScreenReadsTheRecordersStateAndToggles)
{
    test::RecordingCaptureFlows flows; // no recorder yet
    capture = &flows;
    StatusItemController& hub = make();
    QMenu& menu = hub.contextMenu();
    emit menu.aboutToShow();
    QAction* record = entry(menu, "recordScreen");
    // The recorder has three states: an empty value means there is none and disables the entry,
    // false offers to record, and true offers to stop.
    EXPECT_FALSE(record->isEnabled());
    flows.underWay = false;
    hub.refreshContextMenu();
    EXPECT_TRUE(record->isEnabled());
    EXPECT_EQ(record->text(), QStringLiteral("Record Screen"));
    record->trigger();
    EXPECT_EQ(flows.started, QStringList{QStringLiteral("recording")});
    flows.underWay = true;
    hub.refreshContextMenu();
    EXPECT_EQ(record->text(), QStringLiteral("Stop Recording"));
    record->trigger();
    // Starting and stopping go through the same call, so the flow is recorded a second time
    // instead of under a name for stopping.
    EXPECT_EQ(flows.started.size(), 2);
}

TEST_F(StatusItemControllerTest, ContextMenuFollowsTheEnginesAndRunsTheirActions)
{
    MenuServices engines;
    services = &engines;
    MenuBarOverflowController collapse(settings, nullptr);
    overflow = &collapse;
    BluetoothStatusItemController::Dependencies b;
    b.settings = &settings;
    b.overflow = &collapse;
    b.makeStatusItem = [] { return std::make_unique<test::FakeStatusItem>(); };
    // An empty set of batteries, ready at once, keeps the secondary icon off any Bluetooth
    // hardware.
    b.read = [] { return QtFuture::makeReadyFuture(BluetoothBatteries{}); };
    BluetoothStatusItemController hud(std::move(b));
    bluetooth = &hud;
    QNetworkAccessManager web;
    UpdaterController::Dependencies u;
    u.settings = &settings;
    u.network = &web;
    u.currentVersion = QStringLiteral("0.1.0");
    UpdaterController updates(std::move(u));
    updater = &updates;
    StatusItemController& hub = make();
    QMenu& menu = hub.contextMenu();
    emit menu.aboutToShow();

    // Off until there is a recorder and until the clipboard screens are made.
    for (const char* off : {"recordScreen", "clipboardVault", "clipboardHUD"}) {
        // The entries have to exist though disabled, so a missing one is reported by name before
        // it is followed.
        ASSERT_NE(entry(menu, off), nullptr) << off;
        EXPECT_FALSE(entry(menu, off)->isEnabled()) << off;
    }
    EXPECT_EQ(entry(menu, "recordScreen")->toolTip(), QStringLiteral("Screen recording is not available on this computer"));
    entry(menu, "lockScreen")->trigger();
    entry(menu, "speedTest")->trigger();
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(speedTests, 1);
    EXPECT_EQ(entry(menu, "recordScreen")->text(), QStringLiteral("Record Screen"));
    // The texts name what this computer has: a panel and its tray, a display's brightness.
    EXPECT_EQ(entry(menu, "brightness")->text(), QStringLiteral("Display Brightness…"));
    // These texts are compared in English, as is the sweep below, which goes through the submenus'
    // actions too and so catches a foreign term in an entry not named here.
    EXPECT_EQ(entry(menu, "clipboardHUD")->text(), QStringLiteral("Clipboard Tray Icon"));
    EXPECT_EQ(menu.findChild<QMenu*>(QStringLiteral("menuBarDisplay"))->title(), QStringLiteral("Panel Display"));
    for (const QAction* action : menu.findChildren<QAction*>())
        for (const char* foreign : {"Menu Bar", "XDR"})
            EXPECT_FALSE(action->text().contains(QLatin1String(foreign))) << action->text().toStdString();
    // The menu is never shown, so it is given its size here before it is drawn into the picture.
    menu.adjustSize();
    EXPECT_TRUE(menu.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tray-context-menu.png")));
    test::saveScreenshot(menu.grab().toImage(), QStringLiteral("tray-context-menu"));
    QMenu* tools = menu.findChild<QMenu*>(QStringLiteral("quickTools"));
    ASSERT_TRUE(tools);
    tools->adjustSize();
    test::saveScreenshot(tools->grab().toImage(), QStringLiteral("tray-quick-tools-menu"));

    // A muted microphone offers to unmute, checked; choosing it unmutes.
    QAction* mic = entry(menu, "microphone");
    EXPECT_EQ(mic->text(), QStringLiteral("Unmute Microphone"));
    EXPECT_TRUE(mic->isChecked());
    mic->trigger();
    EXPECT_EQ(engines.muted, false);
    EXPECT_EQ(mic->text(), QStringLiteral("Mute Microphone"));
    EXPECT_FALSE(mic->isChecked());
    // The mute hot key reaches the same action through its notification.
    center.post(QStringLiteral("Quorvel.ToggleMicMute"), {});
    // The wait allows for an action that finishes later. The state goes from unmuted back to
    // muted, and the check mark must follow although the entry itself was not triggered.
    ASSERT_TRUE(test::waitUntil([&] { return engines.muted == true; }));
    EXPECT_TRUE(mic->isChecked());

    // Without an update feed the package manager updates the program.
    QAction* update = entry(menu, "update");
    EXPECT_EQ(update->text(), QStringLiteral("Check for Updates…"));
    EXPECT_FALSE(update->isEnabled());

    // The secondary icons: the Bluetooth batteries and the collapse switch.
    QAction* hudEntry = entry(menu, "bluetoothHUD");
    EXPECT_FALSE(hudEntry->isChecked());
    hudEntry->trigger();
    EXPECT_TRUE(hud.isEnabled());
    EXPECT_TRUE(hudEntry->isChecked());
    // Switching the Bluetooth icon on also registers it with the overflow controller, so there is
    // now one item that can be collapsed.
    EXPECT_EQ(collapse.collapsibleItems().size(), 1);
    QAction* collapseEntry = entry(menu, "collapseSecondaryIcons");
    collapseEntry->trigger();
    EXPECT_TRUE(collapse.isCollapsed());
    EXPECT_TRUE(collapseEntry->isChecked());
    EXPECT_TRUE(settings.boolValue(QLatin1String(MenuBarOverflowController::collapsedKey)));
    // Changes the state behind the menu's back. The entry has to hear of it from the controller,
    // because the menu is not opened again in between.
    collapse.toggle();
    EXPECT_FALSE(collapseEntry->isChecked()) << "the chevron's own toggle shows in the menu";

    // The memory purge says what memory available was before and after, and
    // claims a release only when it rose.
    const quint64 gib = quint64(1024) * 1024 * 1024;
    // Available memory falls from 4 to 3 GiB although the purge itself reports success, so the
    // message must go by the readings and claim no release.
    engines.available = {4 * gib, 3 * gib};
    entry(menu, "ramPurge")->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(engines.purges, 1);
    // Takes the alert out of the list, so that the next wait for a non-empty list really waits for
    // the second purge.
    EXPECT_TRUE(alerts.takeFirst().startsWith(
        QStringLiteral("No Memory Was Released | Memory available: 4 GiB before, 3 GiB after.")));
    // The opposite case: 4 minus 3 leaves 1 GiB gained, and the text names that difference as
    // well.
    engines.available = {3 * gib, 4 * gib};
    entry(menu, "ramPurge")->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return !alerts.isEmpty(); }));
    EXPECT_TRUE(alerts.first().startsWith(
        QStringLiteral("Inactive Memory Released | Memory available: 3 GiB before, 4 GiB after (1 GiB more).")))
        << alerts.first().toStdString();

    hud.setEnabled(false);
}

// "Quick Mirror…" opens the mirror at the tray icon; the guard's card asks
// for its sheet: a closed popover opens on the quick toggles and the ask goes
// once more to the panel now in it; an open popover is left to its panel.
TEST_F(StatusItemControllerTest, QuickMirrorEntryAndTheGuardSheetAsk)
{
    QList<std::optional<QPoint>> mirrors;
    showCameraMirror = [&](std::optional<QPoint> anchor) { mirrors.append(anchor); };
    int selections = 0;
    selectGuardPanel = [&] { ++selections; };
    int asks = 0;
    // An observer of the test's own that counts the posts. It sees the test's posts and those the
    // controller makes, which is how the repeated ask shows up.
    center.observe(QStringLiteral("Quorvel.OpenCameraMicGuard"), &center, [&](const QVariantMap&) { ++asks; });
    StatusItemController& hub = make();
    tray->iconGeometry = QRect(200, 0, 24, 24);
    QAction* mirror = entry(hub.contextMenu(), "cameraMirror");
    ASSERT_NE(mirror, nullptr);
    EXPECT_TRUE(mirror->isEnabled());
    mirror->trigger();
    ASSERT_EQ(mirrors.size(), 1);
    // The middle of the icon: QRect counts its right and bottom edges inclusively, so x is (200 +
    // 223) / 2 = 211 and y is (0 + 23) / 2 = 11, both rounded down.
    EXPECT_EQ(mirrors.first(), QPoint(211, 11)) << "at the tray icon";

    center.post(QStringLiteral("Quorvel.OpenCameraMicGuard"));
    EXPECT_TRUE(popover->shown);
    EXPECT_EQ(selections, 1);
    // The second ask is queued and comes only when the main thread runs, after the popover has
    // opened and its panel can hear it.
    test::drainMainThread();
    EXPECT_EQ(asks, 2) << "asked again once, for the panel the popover now shows";
    center.post(QStringLiteral("Quorvel.OpenCameraMicGuard"));
    test::drainMainThread();
    // The popover is open by now, so this post adds just itself, from 2 to 3. Asking again here as
    // well would make each ask lead to another without end.
    EXPECT_EQ(asks, 3);
    EXPECT_EQ(selections, 1);
}

} // namespace
} // namespace quorvel
