// The first-run wizard offscreen: its step machine (Skip only on the first
// step, back, Return as the primary button), what ending it writes and in
// which order, that closing it writes nothing; the permission monitor over
// a fake probe on a clock the test moves; how each permission row reads; the
// workspace presets; the window (one at a time, the corner it steps aside to);
// and a contact sheet of every step.
#include "Quorvel/Parts/MotionPreference.h"
#include "Quorvel/Parts/QuorvelMark.h"
#include "Quorvel/Onboarding/OnboardingMotion.h"
#include "Quorvel/Onboarding/OnboardingPages.h"
#include "Quorvel/Onboarding/OnboardingParts.h"
#include "Quorvel/Onboarding/OnboardingPermissionRows.h"
#include "Quorvel/Onboarding/OnboardingWindowController.h"
#include "Quorvel/Onboarding/OnboardingWizardView.h"
#include "Quorvel/Onboarding/PermissionMonitor.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/Readability.h"
#include "tests/support/TestSupport.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPromise>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel {
namespace {

using Switch = FeatureVisibilityStore::Switch;
using Camera = PermissionFacts::Camera;
using Microphone = PermissionFacts::Microphone;
using WindowControl = PermissionFacts::WindowControl;
using Look = OnboardingPermissionRows::State::Look;
using Phase = PermissionMonitor::Phase;

// Timers on a clock the test moves.
class ManualClock {
public:
    // The returned function holds a pointer to this clock, so the clock must outlive whatever
    // schedules through it. Due times count from the clock's present: 1000 ms asked for at 500
    // falls due at 1500.
    std::function<void(int, QObject*, std::function<void()>)> later()
    {
        return [this](int ms, QObject* context, std::function<void()> call) {
            // The guarded pointer turns null when the context object is destroyed, which lets
            // advance() drop the call instead of running it for a dead object.
            m_pending.append({QPointer<QObject>(context), m_now + ms, std::move(call)});
        };
    }
    // Moves the time in one jump and then runs what is due. A call that schedules again counts
    // from the time after the jump, so a 1000 ms timer that renews itself fires once, not ten
    // times, on advance(10000).
    void advance(int ms)
    {
        m_now += ms;
        // Walks by index and reads the size afresh on each turn, because a call may append new
        // timers. The index moves only past a timer that is not due, since taking one out brings
        // the next to the same place.
        for (qsizetype i = 0; i < m_pending.size();) {
            if (m_pending[i].due > m_now) {
                ++i;
                continue;
            }
            // Taken out of the list before it is called: the call may append to the list, which
            // could move the entries in memory.
            Pending due = m_pending.takeAt(i);
            if (due.context)
                due.call();
        }
    }

private:
    struct Pending {
        QPointer<QObject> context;
        qint64 due;
        std::function<void()> call;
    };
    qint64 m_now = 0;
    // Kept in the order of scheduling, not by due time, so timers that fall due in one jump run in
    // the order they were set.
    QList<Pending> m_pending;
};

// A probe whose answers the test gives: the next answer at once, or held until released.
class FakeProbe {
public:
    // The returned function refers back to this object, so answer and hold can be changed between
    // probes, and calls counts each one made.
    std::function<QFuture<PermissionFacts>()> function()
    {
        return [this] {
            ++calls;
            // The future stays unfinished until release(). Only the latest promise is kept, so a
            // test should release one before it lets another held probe start.
            if (hold) {
                held = std::make_shared<QPromise<PermissionFacts>>();
                held->start();
                return held->future();
            }
            return QtFuture::makeReadyFuture(answer);
        };
    }
    // Needs a probe that was started while hold was true, for otherwise there is no promise to
    // answer. Each held probe can be released once.
    void release(const PermissionFacts& facts)
    {
        held->addResult(facts);
        held->finish();
    }

    // Read when the probe is called, so changing it affects the next probe and not one already
    // answered.
    PermissionFacts answer;
    bool hold = false;
    int calls = 0;
    std::shared_ptr<QPromise<PermissionFacts>> held;
};

// A nullopt in any place leaves that fact unanswered, which the permission rows read as unknown
// rather than missing.
PermissionFacts factsOf(std::optional<Camera> camera, std::optional<Microphone> microphone,
                        std::optional<WindowControl> window)
{
    PermissionFacts facts;
    facts.camera = camera;
    facts.microphone = microphone;
    facts.windowControl = window;
    return facts;
}

// Gives one permission of each kind: no camera, so camera and microphone are missing, but an X11
// window manager with EWMH, so accessibility is granted.
const PermissionFacts onOpenbox = factsOf(Camera::noDevice, Microphone::noSoundServer, WindowControl::x11WithEwmh);

// The wizard over settings of its own, a fake probe and a hand-moved clock.
class Wizard {
public:
    // The default is reduced motion, no paired phone and a battery. The settings file lies in a
    // temporary folder of this object, so wizards in one test share no stored values; the folder
    // is declared before the settings because its path is needed to open them.
    explicit Wizard(bool reduceMotion = true, bool phonePaired = false, bool hasBattery = true)
        : settings(folder.filePath(QStringLiteral("quorvel.conf"))), visibility(settings), motion(reduceMotion)
    {
        OnboardingWizardView::Dependencies deps;
        deps.visibility = &visibility;
        deps.motion = &motion;
        deps.notifications = &notifications;
        deps.permissions.probe = probe.function();
        deps.permissions.later = clock.later();
        // Looks the pane up when asked, so a test can fill panes after the wizard is built and
        // before it goes to the permissions step.
        deps.hasPane = [this](OnboardingSettingsPane pane) { return panes.contains(pane); };
        deps.openPane = [this](OnboardingSettingsPane pane) {
            // Goes to the same list as the notification below, which is how a test can tell which
            // of the two came first.
            events.append(QStringLiteral("open %1").arg(OnboardingPermissionRows::paneName(pane)));
            return true;
        };
        deps.phonePaired = [phonePaired] { return phonePaired; };
        deps.onFinish = [this] { ++finished; };
        deps.hasBattery = hasBattery;
        deps.launchAtLogin = true;
        // Each application adds an entry, so the list shows how often the answer was applied as
        // well as what it was.
        deps.applyLaunchAtLogin = [this](bool on) { loginAnswers.append(on); };
        notifications.observe(QString::fromLatin1(OnboardingWizardView::opensSystemSettings), &notifications,
                              [this](const QVariantMap&) { events.append(QStringLiteral("notification")); });
        // Records the key of every change signal in order, which is what the tests on writing and
        // on not writing read.
        QObject::connect(&settings, &Settings::valueChanged, &settings, [this](const QString& key) { written.append(key); });
        // Set before the view exists, so even its first probe has an answer to give.
        probe.answer = onOpenbox;
        view = std::make_unique<OnboardingWizardView>(std::move(deps));
        view->show();
        // The tests begin with the welcome step at rest; a test on motion has to start its own
        // transition.
        view->settleAnimations();
    }

    // Clicks a button as a person does, at its middle.
    static void click(QAbstractButton* button)
    {
        // A fatal assertion in a helper leaves only the helper. The calling test goes on after a
        // missing or hidden button, with the failure recorded.
        ASSERT_TRUE(button && button->isVisible()) << (button ? button->objectName().toStdString() : "none");
        // The primary button keeps room for its glow around the capsule and answers only on the
        // capsule, so its click goes to the middle of that and not of the whole widget.
        QPoint at = button->rect().center();
        if (auto* primary = qobject_cast<OnboardingPrimaryButton*>(button))
            at = primary->capsule().center().toPoint();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    // Clicks and then settles the animations, so what follows reads the new step at rest. On the
    // last step the same click ends the wizard.
    void next()
    {
        click(view->primaryButton());
        view->settleAnimations();
    }
    void back()
    {
        click(view->backButton());
        view->settleAnimations();
    }
    // Null on any other step, and so is permissions() below. Pages are asked for afresh after a
    // move, since going back and on may make a new one.
    OnboardingWorkspacePage* workspace() const { return qobject_cast<OnboardingWorkspacePage*>(view->page()); }
    OnboardingPermissionsPage* permissions() const { return qobject_cast<OnboardingPermissionsPage*>(view->page()); }

    QTemporaryDir folder;
    Settings settings;
    FeatureVisibilityStore visibility;
    MotionPreference motion;
    NotificationCenter notifications;
    ManualClock clock;
    FakeProbe probe;
    QSet<OnboardingSettingsPane> panes;
    QStringList events;
    QStringList written;
    int finished = 0;
    QList<bool> loginAnswers;
    // Declared last, so it is destroyed first, while the settings, stores, clock and probe it
    // points to are still alive.
    std::unique_ptr<OnboardingWizardView> view;
};

// The switches a preset may write, in the order of allSwitches, without the flag for a finished
// wizard. The lists of true and false in the ending test follow this order.
QStringList moduleKeys()
{
    QStringList keys;
    for (Switch which : FeatureVisibilityStore::allSwitches)
        if (which != Switch::hasCompletedOnboarding)
            keys.append(FeatureVisibilityStore::key(which));
    return keys;
}

// ---- the step machine ----------------------------------------------------------------------

TEST(OnboardingWizard, EachStepShowsItsOwnButtons)
{
    Wizard w;
    // One row for each step; the loop walks them in order with a single wizard, so a row depends
    // on the moves before it.
    const struct {
        int step;
        bool skip;
        bool back;
        const char* primary;
        const char* page;
    } steps[] = {
        {0, true, false, "Continue", "welcomePage"},
        {1, false, true, "Continue", "permissionsPage"},
        {2, false, true, "Start Using Quorvel", "workspacePage"},
    };
    for (const auto& s : steps) {
        // The wizard opens on step 0, so the first row is checked without a click.
        if (s.step > 0)
            w.next();
        SCOPED_TRACE(s.step);
        EXPECT_EQ(w.view->step(), s.step);
        EXPECT_EQ(w.view->skipButton()->isVisible(), s.skip);
        EXPECT_EQ(w.view->backButton()->isVisible(), s.back);
        EXPECT_EQ(w.view->primaryButton()->text(), QString::fromLatin1(s.primary));
        EXPECT_EQ(w.view->page()->objectName(), QString::fromLatin1(s.page));
        EXPECT_EQ(w.view->progress()->step(), s.step);
    }
    // Back goes the other way, page by page.
    w.back();
    // From step 2 the first click back lands on 1 and the second on 0, where Skip returns.
    EXPECT_EQ(w.view->step(), 1);
    EXPECT_FALSE(w.view->movingForward());
    w.back();
    EXPECT_EQ(w.view->step(), 0);
    EXPECT_TRUE(w.view->skipButton()->isVisible());
    EXPECT_TRUE(w.written.isEmpty()) << "moving between steps writes nothing";
}

// A change of language while the wizard is open: the page in view is made
// again in it on the same step, with the buttons and the choices made.
TEST(OnboardingWizard, ChangesLanguageOnTheStepInView)
{
    Wizard w;
    w.next();
    ASSERT_EQ(w.view->step(), 1);
    // Turns null when the old page is deleted, which proves the page was made again and not just
    // given new texts.
    const QPointer<QWidget> before = w.view->page();
    {
        const test::InterfaceLanguage german(QStringLiteral("de"));
        const QString next = german.translation("Continue");
        // Without a translation the wait below would compare with an empty text and say nothing
        // about the language.
        ASSERT_FALSE(next.isEmpty());
        // Waits on the button's text because the change need not have reached the view when the
        // language object is made.
        ASSERT_TRUE(test::waitUntil([&] { return w.view->primaryButton()->text() == next; }));
        EXPECT_TRUE(before.isNull()) << "the page made in English is gone";
        EXPECT_EQ(w.view->step(), 1);
        ASSERT_NE(w.view->page(), nullptr);
        EXPECT_TRUE(w.view->page()->isVisible());
        w.back();
        EXPECT_EQ(w.view->step(), 0);
        // The first step is built after the change of language, so this also covers pages and
        // buttons that were not in view during it.
        EXPECT_EQ(w.view->skipButton()->text(), german.translation("Skip"));
    }
}

TEST(OnboardingWizard, ReturnPressesThePrimaryButtonOnEveryStep)
{
    Wizard w;
    // Two presses lead from step 0 to 1 and from 1 to 2; the third, below, ends the wizard.
    for (int step = 1; step <= 2; ++step) {
        QTest::keyClick(w.view.get(), Qt::Key_Return);
        w.view->settleAnimations();
        EXPECT_EQ(w.view->step(), step);
    }
    // Key_Enter is the key on the number pad, which has a code of its own and must do the same as
    // Key_Return.
    QTest::keyClick(w.view.get(), Qt::Key_Enter);
    EXPECT_TRUE(w.view->hasEnded()) << "on the last step Return starts using Quorvel";
    EXPECT_EQ(w.finished, 1);
}

// Each case drives a new wizard to an end, or closes it, and then compares the keys written and
// the values stored. The flag has to come last so that, if writing stops half way, the wizard does
// not count as completed.
TEST(OnboardingWizard, EndingWritesTheSwitchesFirstAndTheFlagLast)
{
    using Steps = std::function<void(Wizard&)>;
    const auto start = [](Wizard& w) { Wizard::click(w.view->primaryButton()); };
    // The cases cover both ends, Skip and the primary button, and closing, which is no end.
    const struct {
        const char* name;
        Steps steps;
        // Module switches on afterwards, in declaration order; none: as they were.
        std::optional<QList<bool>> modules;
        // False only for the closed wizard, for which nothing at all may have been written.
        bool completed;
    } cases[] = {
        {"Skip on the welcome step", [](Wizard& w) { Wizard::click(w.view->skipButton()); }, std::nullopt, true},
        {"All Tools, the default",
         [&](Wizard& w) {
             w.next();
             w.next();
             start(w);
         },
         QList<bool>(9, true), true},
        {"Core Monitor",
         [&](Wizard& w) {
             w.next();
             w.next();
             // Choosing the card by itself writes nothing; the preset is applied by the click that
             // ends the wizard.
             Wizard::click(w.workspace()->card(OnboardingModulePreset::core));
             start(w);
         },
         QList<bool>{true, true, false, false, false, false, false, true, false}, true},
        {"Core chosen, back to the permissions and on again",
         [&](Wizard& w) {
             w.next();
             w.next();
             Wizard::click(w.workspace()->card(OnboardingModulePreset::core));
             w.back();
             w.next();
             // The workspace page was left and entered again, so the selection has to come from
             // the wizard's own state. The same nine values are expected as without the detour.
             EXPECT_TRUE(w.workspace()->card(OnboardingModulePreset::core)->isSelected()) << "the choice survives";
             start(w);
         },
         QList<bool>{true, true, false, false, false, false, false, true, false}, true},
        {"closed on the workspace step", [&](Wizard& w) {
             w.next();
             w.next();
             Wizard::click(w.workspace()->card(OnboardingModulePreset::core));
             // Destroying the view stands for closing the window. The settings belong to the
             // fixture and can still be read afterwards.
             w.view.reset();
         },
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wizard w;
        // Two switches the user had turned off before, which Skip leaves off.
        w.visibility.setShowQuickMirror(false);
        w.visibility.setShowDualAudioShare(false);
        // The two setters above were recorded too; clearing the list leaves only what the wizard
        // writes itself.
        w.written.clear();
        c.steps(w);

        const QString flag = FeatureVisibilityStore::key(Switch::hasCompletedOnboarding);
        EXPECT_EQ(w.settings.boolValue(flag), c.completed);
        // A wizard closed early has no modules and no flag to compare, so the case ends here.
        if (!c.completed) {
            EXPECT_TRUE(w.written.isEmpty()) << w.written.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(w.finished, 0);
            continue;
        }
        EXPECT_EQ(w.finished, 1);
        ASSERT_FALSE(w.written.isEmpty());
        EXPECT_EQ(w.written.last(), flag) << "the flag comes last";
        // Everything before the flag. A preset that writes each of the nine module keys once gives
        // ten entries, of which the first nine are taken.
        const QStringList modules = w.written.mid(0, w.written.size() - 1);
        if (!c.modules) {
            EXPECT_TRUE(modules.isEmpty()) << "Skip leaves the switches alone";
            EXPECT_FALSE(w.visibility.showQuickMirror());
            EXPECT_FALSE(w.visibility.showDualAudioShare());
            // A switch the user never turned off still reads on, so Skip has not turned anything
            // off either.
            EXPECT_TRUE(w.visibility.showCleanerTab());
            continue;
        }
        const QStringList keys = moduleKeys();
        // Compared as sets: the order among the modules is left open, but each must be written,
        // even one whose value stays the same.
        EXPECT_EQ(QSet<QString>(modules.begin(), modules.end()), QSet<QString>(keys.begin(), keys.end()));
        QList<bool> stored;
        for (const QString& key : moduleKeys())
            stored.append(w.settings.boolValue(key));
        // Read back from the settings in the order of moduleKeys(), so the whole stored state is
        // compared and not just the changes.
        EXPECT_EQ(stored, *c.modules);
    }
}

TEST(OnboardingWizard, TheWelcomeStepAsksAboutLaunchAtLoginAndOnlyAnEndAppliesTheAnswer)
{
    // Also checks the starting state, because a click on a switch that was already off would turn
    // it on.
    const auto switchOff = [](Wizard& w) {
        ASSERT_TRUE(w.view->launchAtLoginSwitch());
        QAbstractButton* toggle = w.view->launchAtLoginSwitch();
        ASSERT_TRUE(toggle);
        EXPECT_TRUE(toggle->isChecked()) << "on by default";
        Wizard::click(toggle);
    };
    const struct {
        const char* name;
        std::function<void(Wizard&)> steps;
        // One entry means the answer was applied once; an empty list means it was never applied.
        QList<bool> applied;
    } cases[] = {
        {"skipped as it stands", [](Wizard& w) { Wizard::click(w.view->skipButton()); }, {true}},
        {"switched off, then skipped",
         [&](Wizard& w) {
             switchOff(w);
             Wizard::click(w.view->skipButton());
         },
         {false}},
        {"switched off, to the end and back again, then finished",
         [&](Wizard& w) {
             switchOff(w);
             w.next();
             // The switch still exists on the later steps but is hidden, so its pointer stays
             // usable for the check.
             EXPECT_FALSE(w.view->launchAtLoginSwitch()->isVisible()) << "asked on the first step only";
             w.back();
             EXPECT_TRUE(w.view->launchAtLoginSwitch()->isVisible()) << "back on the first step, it is asked again";
             EXPECT_FALSE(w.view->launchAtLoginSwitch()->isChecked()) << "the answer survives the way back";
             // Three clicks from the first step: to the permissions, to the workspace, and then
             // the end.
             w.next();
             w.next();
             w.next();
         },
         {false}},
        {"finished as it stands",
         [](Wizard& w) {
             w.next();
             w.next();
             w.next();
         },
         {true}},
        {"closed before the end", [](Wizard& w) { w.view.reset(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wizard w;
        c.steps(w);
        EXPECT_EQ(w.loginAnswers, c.applied);
    }
}

TEST(OnboardingWizard, TheWelcomeNamesBatteryHealthOnlyOnAComputerWithABattery)
{
    for (const bool battery : {true, false}) {
        SCOPED_TRACE(battery ? "with a battery" : "without one");
        Wizard w(true, false, battery);
        QStringList texts;
        // All labels of the page are joined, so the test does not depend on which one carries the
        // phrase.
        for (const QLabel* label : w.view->page()->findChildren<QLabel*>())
            texts.append(label->text());
        // The phrase must be there with a battery and absent without one; comparing the two
        // booleans checks both directions.
        EXPECT_EQ(texts.join(QLatin1Char(' ')).contains(QLatin1String("battery health"), Qt::CaseInsensitive), battery)
            << texts.join(QLatin1String(" | ")).toStdString();
    }
}

TEST(OnboardingWizard, AnEndedWizardTakesNoSecondEnd)
{
    Wizard w;
    // Calls the view's methods directly, past the buttons, so it is the wizard's own state that
    // has to refuse the later two.
    w.view->skip();
    w.view->finish();
    w.view->primaryAction();
    EXPECT_EQ(w.finished, 1);
    // Had finish() gone through, the module keys would stand in this list beside the flag.
    EXPECT_TRUE(w.written == QStringList{FeatureVisibilityStore::key(Switch::hasCompletedOnboarding)}) << "no preset after Skip";
}

// ---- the permission monitor ----------------------------------------------------------------

TEST(PermissionMonitor, TheSetFollowsTheSessionAndChangesOnlyWhenItDiffers)
{
    ManualClock clock;
    FakeProbe probe;
    // The monitor gets its probe and its timers from the test, so no probe runs until start() or a
    // move of the clock.
    PermissionMonitor monitor({probe.function(), clock.later()});
    // The two signals are counted apart, since the facts can change while the granted set stays
    // equal.
    QSignalSpy facts(&monitor, &PermissionMonitor::factsChanged);
    QSignalSpy granted(&monitor, &PermissionMonitor::grantedChanged);
    EXPECT_EQ(monitor.phase(), Phase::checking);

    const struct {
        const char* session;
        PermissionFacts facts;
        // Camera and microphone are one permission and need both an accessible camera and an
        // input. Accessibility needs X11 with EWMH.
        QSet<OnboardingPermission> granted;
    } answers[] = {
        {"a camera without a microphone", factsOf(Camera::accessible, Microphone::noInput, WindowControl::x11WithEwmh),
         {OnboardingPermission::accessibility}},
        {"the same again", factsOf(Camera::accessible, Microphone::noInput, WindowControl::x11WithEwmh),
         {OnboardingPermission::accessibility}},
        {"a microphone plugged in", factsOf(Camera::accessible, Microphone::input, WindowControl::x11WithEwmh),
         {OnboardingPermission::cameraAndMic, OnboardingPermission::accessibility}},
        {"X11 without EWMH", factsOf(Camera::accessible, Microphone::input, WindowControl::x11WithoutEwmh),
         {OnboardingPermission::cameraAndMic}},
        {"Wayland", factsOf(Camera::accessible, Microphone::input, WindowControl::wayland),
         {OnboardingPermission::cameraAndMic}},
        {"no camera left", factsOf(Camera::noDevice, Microphone::input, WindowControl::wayland), {}},
    };
    // Once a second, each time one interval after the last answer.
    int expectedFacts = 0;
    // Over the six rows the facts change five times and the granted set four: the second row
    // repeats the first, and the step from X11 without EWMH to Wayland changes the facts but not
    // the set.
    int expectedGranted = 0;
    QSet<OnboardingPermission> before;
    PermissionFacts previous;
    bool first = true;
    for (const auto& a : answers) {
        SCOPED_TRACE(a.session);
        probe.answer = a.facts;
        const int calls = probe.calls;
        if (first) {
            monitor.start();
            first = false;
        } else {
            // One millisecond short of the interval, then the last one: a timer is due when the
            // clock reaches its time exactly.
            clock.advance(PermissionMonitor::defaultIntervalMs - 1);
            EXPECT_EQ(probe.calls, calls) << "not before the second is over";
            clock.advance(1);
        }
        EXPECT_EQ(probe.calls, calls + 1);
        // The next timer is counted from the answer, so the answer must be in before the next row
        // moves the clock.
        ASSERT_TRUE(test::waitUntil([&] { return !monitor.isProbing(); }));
        EXPECT_EQ(monitor.phase(), Phase::answered);
        EXPECT_EQ(monitor.facts(), a.facts);
        // The second condition counts the first answer even if it were equal to the empty facts
        // that previous starts with.
        if (!(a.facts == previous) || expectedFacts == 0)
            ++expectedFacts;
        // An empty set is the starting point, so a first answer that grants nothing would not
        // count as a change.
        if (a.granted != before)
            ++expectedGranted;
        EXPECT_EQ(monitor.granted(), a.granted);
        EXPECT_EQ(facts.size(), expectedFacts);
        EXPECT_EQ(granted.size(), expectedGranted) << "a set equal to the last one changes nothing";
        before = a.granted;
        previous = a.facts;
    }

    // Stopped: no more probes, whatever the clock does.
    monitor.stop();
    const int calls = probe.calls;
    // Far beyond one interval, so a timer left behind by stop() would run and show in the count.
    clock.advance(10 * PermissionMonitor::defaultIntervalMs);
    EXPECT_EQ(probe.calls, calls);
}

TEST(PermissionMonitor, ASlowProbeReadsCheckingThenUnknownAtItsDeadline)
{
    ManualClock clock;
    FakeProbe probe;
    // Set before start(), so the very first probe stays without an answer.
    probe.hold = true;
    PermissionMonitor monitor({probe.function(), clock.later()});
    monitor.start();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(monitor.phase(), Phase::checking);
    clock.advance(PermissionMonitor::defaultIntervalMs);
    EXPECT_EQ(probe.calls, 1) << "one probe at a time";
    // The remainder up to the deadline: together with the interval above, the clock stands exactly
    // at it, since the probe began at time 0.
    clock.advance(PermissionMonitor::defaultDeadlineMs - PermissionMonitor::defaultIntervalMs);
    EXPECT_EQ(monitor.phase(), Phase::timedOut);
    // After the deadline there are no facts at all, so a row cannot show an answer from earlier.
    EXPECT_EQ(monitor.facts(), PermissionFacts{});
    EXPECT_EQ(OnboardingPermissionRows::stateOf(OnboardingPermission::cameraAndMic, monitor.phase(), monitor.facts(), {}).status,
              QStringLiteral("Unknown"));

    // It answers after all: the answer counts, and the next look comes a second later.
    probe.hold = false;
    // The answer for the second probe. The release below still belongs to the first one, whose
    // promise is kept in held.
    probe.answer = onOpenbox;
    probe.release(factsOf(Camera::noDevice, Microphone::input, WindowControl::x11WithEwmh));
    // This late answer differs from onOpenbox in the microphone, so the wait further down can tell
    // the second answer from the first.
    ASSERT_TRUE(test::waitUntil([&] { return monitor.phase() == Phase::answered; }));
    EXPECT_EQ(monitor.granted(), QSet<OnboardingPermission>{OnboardingPermission::accessibility});
    clock.advance(PermissionMonitor::defaultIntervalMs);
    EXPECT_EQ(probe.calls, 2);

    // A late answer of a stopped run is dropped.
    probe.hold = true;
    // Hold was set after the second probe had its answer ready, so it applies to the third. The
    // wait lets the second answer arrive, which sets the timer for the third.
    ASSERT_TRUE(test::waitUntil([&] { return monitor.facts() == onOpenbox; }));
    clock.advance(PermissionMonitor::defaultIntervalMs);
    EXPECT_EQ(probe.calls, 3);
    monitor.stop();
    // These facts would grant camera and microphone and take accessibility away, so an answer
    // wrongly taken would be plain to see.
    probe.release(factsOf(Camera::accessible, Microphone::input, WindowControl::wayland));
    // There is no condition to wait for when nothing should happen; running the event loop gives a
    // queued answer its chance to arrive.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(monitor.facts(), onOpenbox);
}

// ---- the permission rows -------------------------------------------------------------------

TEST(OnboardingPermissionRows, EachRowReadsWhatTheSessionAllows)
{
    const auto every = [](OnboardingSettingsPane) { return true; };
    const auto none = [](OnboardingSettingsPane) { return false; };
    using Pane = OnboardingSettingsPane;
    // Each row is one call of stateOf(), which works from its arguments alone, so no wizard or
    // monitor is needed.
    const struct {
        OnboardingPermission permission;
        Phase phase;
        PermissionFacts facts;
        bool panes;
        Look look;
        const char* status;
        // The desktop page the row's button would open, or none. A missing sound server leads to
        // the microphone page, a camera without access to the camera page, and a missing camera
        // with a working microphone to none. The same state without any panes offers no page
        // either.
        std::optional<Pane> pane;
    } cases[] = {
        // Never missing, whatever the probe says, even before it answers.
        {OnboardingPermission::fullDisk, Phase::checking, {}, true, Look::notNeeded, "Not needed on Linux", {}},
        {OnboardingPermission::location, Phase::timedOut, {}, true, Look::notNeeded, "Not needed on Linux", {}},
        {OnboardingPermission::cameraAndMic, Phase::checking, {}, true, Look::checking, "Checking…", {}},
        {OnboardingPermission::accessibility, Phase::checking, {}, true, Look::checking, "Checking…", {}},
        {OnboardingPermission::cameraAndMic, Phase::timedOut, {}, true, Look::unknown, "Unknown", {}},
        {OnboardingPermission::cameraAndMic, Phase::answered, onOpenbox, true, Look::missing, "No camera found", Pane::microphone},
        {OnboardingPermission::cameraAndMic, Phase::answered, onOpenbox, false, Look::missing, "No camera found", {}},
        {OnboardingPermission::cameraAndMic, Phase::answered, factsOf(Camera::noDevice, Microphone::input, {}), true,
         Look::missing, "No camera found", {}},
        {OnboardingPermission::cameraAndMic, Phase::answered, factsOf(Camera::noAccess, Microphone::input, {}), true,
         Look::missing, "No camera access", Pane::camera},
        {OnboardingPermission::cameraAndMic, Phase::answered, factsOf(Camera::accessible, Microphone::noInput, {}), true,
         Look::missing, "No microphone found", Pane::microphone},
        {OnboardingPermission::cameraAndMic, Phase::answered, factsOf(Camera::accessible, std::nullopt, {}), true,
         Look::unknown, "Unknown", {}},
        {OnboardingPermission::cameraAndMic, Phase::answered, factsOf(Camera::accessible, Microphone::input, {}), true,
         Look::granted, "Granted", {}},
        {OnboardingPermission::accessibility, Phase::answered, onOpenbox, true, Look::granted, "Granted", {}},
        {OnboardingPermission::accessibility, Phase::answered, factsOf({}, {}, WindowControl::x11WithoutEwmh), true,
         Look::missing, "No EWMH window manager", {}},
        {OnboardingPermission::accessibility, Phase::answered, factsOf({}, {}, WindowControl::wayland), true,
         Look::missing, "Unavailable on Wayland", {}},
        {OnboardingPermission::accessibility, Phase::answered, factsOf({}, {}, std::nullopt), true, Look::unknown,
         "Unknown", {}},
    };
    for (const auto& c : cases) {
        // Lambdas without captures turn into the same type of function pointer, which is what lets
        // the conditional choose between them. A capture in either would no longer compile.
        const OnboardingPermissionRows::State state =
            OnboardingPermissionRows::stateOf(c.permission, c.phase, c.facts, c.panes ? every : none);
        SCOPED_TRACE(rawValue(c.permission).toStdString() + " " + c.facts.describe().toStdString());
        EXPECT_EQ(state.look, c.look);
        // Read as UTF-8 because of the ellipsis in "Checking…"; Latin-1 would break it into wrong
        // characters.
        EXPECT_EQ(state.status, QString::fromUtf8(c.status));
        EXPECT_EQ(state.pane, c.pane);
    }
    // The page has rows for the first four only, none for notifications or photos.
    QList<OnboardingPermission> rows;
    // The list is compared in order, so it also fixes the order of the rows on the page.
    for (const OnboardingPermissionRows::Row& r : OnboardingPermissionRows::rows())
        rows.append(r.permission);
    EXPECT_EQ(rows, (QList<OnboardingPermission>{OnboardingPermission::fullDisk, OnboardingPermission::location,
                                                 OnboardingPermission::cameraAndMic, OnboardingPermission::accessibility}));
}

TEST(OnboardingWizard, ThePermissionsPageFollowsTheProbeAndOpensTheDesktopsPage)
{
    Wizard w;
    // The only page this desktop has, and the one that onOpenbox, without a sound server, leads
    // to.
    w.panes = {OnboardingSettingsPane::microphone};
    // Held before the step is entered, so the page can be read while its first probe is still
    // open.
    w.probe.hold = true;
    w.next();
    OnboardingPermissionsPage* page = w.permissions();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(w.view->permissions().isRunning()) << "the probe runs while the page is on screen";
    EXPECT_EQ(page->row(OnboardingPermission::cameraAndMic)->status()->text(), QStringLiteral("Checking…"));
    // Full disk access does not depend on the probe, so its row reads final while the camera row
    // is still checking.
    EXPECT_EQ(page->row(OnboardingPermission::fullDisk)->status()->text(), QStringLiteral("Not needed on Linux"));
    EXPECT_FALSE(page->row(OnboardingPermission::cameraAndMic)->button()->isVisible());

    w.probe.release(onOpenbox);
    // The rows are read only after the monitor has taken the answer, which comes through the event
    // loop.
    ASSERT_TRUE(test::waitUntil([&] { return w.view->permissions().phase() == Phase::answered; }));
    OnboardingPermissionRow* accessibility = page->row(OnboardingPermission::accessibility);
    EXPECT_EQ(accessibility->status()->text(), QStringLiteral("Granted"));
    // The tint and the highlight are compared after this, so a change of colour still under way
    // does not blur the check.
    page->settle();
    EXPECT_EQ(accessibility->tile()->tint(), onboarding::hue(&SystemColors::green)) << "a granted row turns green";
    EXPECT_TRUE(accessibility->card()->highlight().has_value());
    EXPECT_FALSE(accessibility->button()->isVisible());
    OnboardingPermissionRow* camera = page->row(OnboardingPermission::cameraAndMic);
    EXPECT_EQ(camera->status()->text(), QStringLiteral("No camera found"));
    EXPECT_FALSE(camera->card()->highlight().has_value());

    // The row's button: the window is told first, then the desktop's page opens.
    Wizard::click(camera->button());
    // Both come from one click. The order matters because the notification is what sends the
    // window to its corner before the other page appears.
    EXPECT_EQ(w.events, (QStringList{QStringLiteral("notification"), QStringLiteral("open microphone")}));

    // Leaving the page stops the probe; the set stays for the wizard's life.
    w.next();
    EXPECT_FALSE(w.view->permissions().isRunning());
    // Read on the workspace step, when the monitor is already stopped.
    EXPECT_EQ(w.view->granted(), QSet<OnboardingPermission>{OnboardingPermission::accessibility});
    w.back();
    EXPECT_TRUE(w.view->permissions().isRunning()) << "coming back looks again";
    // Hiding the view is not leaving the step, so this is a second condition for the probe to
    // stop.
    w.view->hide();
    EXPECT_FALSE(w.view->permissions().isRunning()) << "a hidden wizard does not probe";
}

// ---- the workspace page --------------------------------------------------------------------

TEST(OnboardingWizard, TheWorkspaceShowsWhatEachPresetHolds)
{
    Wizard w;
    w.next();
    w.next();
    // Asked for once and used to the end, as the wizard does not leave this step.
    OnboardingWorkspacePage* page = w.workspace();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->card(OnboardingModulePreset::all)->isSelected()) << "All Tools on first display";
    EXPECT_FALSE(page->card(OnboardingModulePreset::core)->isSelected());
    EXPECT_EQ(page->featureLines(),
              (QStringList{"All Core Health, Battery & Cleaner Tools", "Screenshot Studio, OCR & Pin HUD",
                           "Quick Mirror, Screen Recorder & Clipboard Vault"}));
    EXPECT_FALSE(page->showsPhoneHint()) << "no phone holds the LAN pairing";

    // Made before the first click, so it counts each change of preset from the default on.
    QSignalSpy chosen(w.view.get(), &OnboardingWizardView::presetChanged);
    Wizard::click(page->card(OnboardingModulePreset::core));
    EXPECT_EQ(w.view->selectedPreset(), OnboardingModulePreset::core);
    EXPECT_TRUE(page->card(OnboardingModulePreset::core)->isSelected());
    EXPECT_FALSE(page->card(OnboardingModulePreset::all)->isSelected());
    EXPECT_EQ(page->featureLines(),
              (QStringList{"Overview Telemetry & Smart Insights", "Battery Health & 80% Charge Alerts",
                           "System Cleaner & Privacy Shields", "Extra Studio tools hidden for a clean popover"}))
        << "English puts the percent sign after the number";
    // Only the last line is checked: it tells what is hidden, not what the preset holds.
    EXPECT_TRUE(OnboardingWorkspacePage::features(OnboardingModulePreset::core).last().dimmed);
    Wizard::click(page->card(OnboardingModulePreset::core));
    // One signal for two clicks: the first changed the preset from all to core, the second found
    // core already chosen.
    EXPECT_EQ(chosen.size(), 1) << "the chosen card again changes nothing";
    EXPECT_TRUE(w.written.isEmpty()) << "choosing applies nothing before the end";

    // The answer about the phone is fixed when the fixture is built, so it takes a second wizard.
    Wizard paired(true, true);
    paired.next();
    paired.next();
    EXPECT_TRUE(paired.workspace()->showsPhoneHint());
}

// ---- motion --------------------------------------------------------------------------------

TEST(OnboardingWizard, PagesRevealTheirBlocksOneAfterAnotherUnlessMotionIsReduced)
{
    // The table the wizard moves by.
    EXPECT_EQ(OnboardingMotion::revealDelayMs(4), 280);
    EXPECT_EQ(OnboardingMotion::of(OnboardingMotion::Kind::revealStart).delayMs, 150);
    EXPECT_DOUBLE_EQ(OnboardingMotion::of(OnboardingMotion::Kind::step).spring.response, 0.45);
    EXPECT_DOUBLE_EQ(OnboardingMotion::of(OnboardingMotion::Kind::reveal).spring.dampingFraction, 0.85);

    {
        Wizard moving(false);
        moving.click(moving.view->primaryButton());
        OnboardingPage* page = moving.view->page();
        // Read straight after the click, before the event loop has moved the animation on.
        EXPECT_TRUE(moving.view->isTransitioning()) << "the page slides in";
        EXPECT_FALSE(moving.view->revealed());
        QList<int> delays;
        for (RevealBlock* block : page->blocks()) {
            EXPECT_FALSE(block->isRevealed());
            EXPECT_DOUBLE_EQ(block->progress(), 0.0) << "hidden, 14 points low, until its turn";
            // A block that cannot be seen yet must not take clicks either.
            EXPECT_TRUE(block->testAttribute(Qt::WA_TransparentForMouseEvents));
            delays.append(block->delayMs());
        }
        EXPECT_EQ(delays, (QList<int>{0, 70, 140, 210, 280}));
        // Three things end at times of their own: the slide, the reveal and the movement of the
        // page. Real time passes here, since the hand-moved clock drives only the permission
        // timers.
        ASSERT_TRUE(test::waitUntil([&] { return !moving.view->isTransitioning() && moving.view->revealed() && !page->isMoving(); }));
        for (RevealBlock* block : page->blocks())
            EXPECT_DOUBLE_EQ(block->progress(), 1.0);
        // The slide has to end exactly at the origin, or the page would stay shifted.
        EXPECT_EQ(page->pos(), QPoint(0, 0));
    }
    {
        Wizard still(true);
        still.click(still.view->primaryButton());
        OnboardingPage* page = still.view->page();
        // Nothing has settled the animations, so the page must have been put in place by the click
        // itself.
        EXPECT_EQ(page->pos(), QPoint(0, 0)) << "with reduced motion pages do not slide";
        for (RevealBlock* block : page->blocks())
            EXPECT_DOUBLE_EQ(block->progress(), 1.0) << "every block shows at once";
        EXPECT_EQ(still.view->backButton()->scale(), 1.0);
    }
}

TEST(OnboardingParts, ThePrimaryButtonShrinksWhilePressed)
{
    MotionPreference still(true);
    OnboardingPrimaryButton button(QStringLiteral("Continue"), still);
    // The button is in no layout and is never shown, so it has to be given its size before the
    // capsule has a place.
    button.resize(button.sizeHint());
    EXPECT_DOUBLE_EQ(button.scale(), 1.0);
    EXPECT_DOUBLE_EQ(button.glowOpacity(), 0.45);
    // Reduced motion makes the new scale and glow readable at once, with no wait between press and
    // check.
    QTest::mousePress(&button, Qt::LeftButton, {}, button.capsule().center().toPoint());
    EXPECT_DOUBLE_EQ(button.scale(), 0.97);
    // Compared with a small tolerance, unlike the values around it, as the result need not be the
    // exact double.
    EXPECT_NEAR(button.glowOpacity(), 0.2, 1e-9);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, button.capsule().center().toPoint());
    EXPECT_DOUBLE_EQ(button.scale(), 1.0);
    // Only the capsule answers, not the room kept for its glow.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(2, 2));
    // The point near the corner lies within the widget but outside the capsule, so the press must
    // pass without effect.
    EXPECT_FALSE(button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(2, 2));
}

// ---- the window ----------------------------------------------------------------------------

class OnboardingWindow : public ::testing::Test {
protected:
    // Builds the controller over the same kinds of fakes as Wizard, with motion reduced. No window
    // exists until a test calls show().
    OnboardingWindow()
        : settings(folder.filePath(QStringLiteral("quorvel.conf"))), visibility(settings), motion(true)
    {
        OnboardingWindowController::Dependencies deps;
        deps.notifications = &notifications;
        // Handed over as a function because each new window needs a new wizard. It reads the
        // fixture's members when called, so they must still be there at that time.
        deps.wizard = [this] {
            OnboardingWizardView::Dependencies wizard;
            wizard.visibility = &visibility;
            wizard.motion = &motion;
            wizard.notifications = &notifications;
            wizard.permissions.probe = probe.function();
            wizard.permissions.later = clock.later();
            return wizard;
        };
        controller = std::make_unique<OnboardingWindowController>(std::move(deps));
    }

    QTemporaryDir folder;
    Settings settings;
    FeatureVisibilityStore visibility;
    MotionPreference motion;
    NotificationCenter notifications;
    ManualClock clock;
    FakeProbe probe;
    // Last in the list, so it goes first and takes its window and wizard with it before the
    // settings and the clock.
    std::unique_ptr<OnboardingWindowController> controller;
};

TEST_F(OnboardingWindow, ShownTwiceItIsOneWindow)
{
    controller->show();
    // Guarded, because the test watches the window being deleted further down.
    QPointer<QWidget> first = controller->window();
    ASSERT_TRUE(first);
    // Moved off the first step, so that a wizard made anew by the second show() would be noticed.
    controller->wizard()->go(2);
    controller->show();
    EXPECT_EQ(controller->window(), first.data());
    EXPECT_EQ(controller->windowsMade(), 1);
    EXPECT_EQ(controller->wizard()->step(), 2) << "showing again leaves the wizard where it was";
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Welcome to Quorvel"));
    EXPECT_EQ(first->size(), QSize(560, 620));
    // Equal limits in both directions are what fixes the size.
    EXPECT_EQ(first->minimumSize(), first->maximumSize()) << "it cannot be resized";
    EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(first->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Closed by the user: nothing is written, and the next one starts over.
    QSignalSpy closed(controller.get(), &OnboardingWindowController::closed);
    first->close();
    // The controller lets go of the window at once, although the object itself may live on until
    // the event loop deletes it. A show() in between would otherwise bring back a window about to
    // vanish.
    EXPECT_EQ(controller->window(), nullptr) << "a closing window is not the one shown again";
    // Waits for the deletion before the signals are counted, so a late second signal from it would
    // be seen.
    ASSERT_TRUE(test::waitUntil([&] { return first.isNull(); }));
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_FALSE(visibility.hasCompletedOnboarding());
    controller->show();
    EXPECT_EQ(controller->windowsMade(), 2);
    // The step was 2 before, so 0 shows that nothing of the closed wizard was carried over.
    EXPECT_EQ(controller->wizard()->step(), 0);
    EXPECT_EQ(controller->wizard()->selectedPreset(), OnboardingModulePreset::all);
}

TEST_F(OnboardingWindow, TheWizardsEndClosesItAndTheDesktopsSettingsSendItToTheCorner)
{
    // Nothing to move before there is a window.
    notifications.post(QString::fromLatin1(OnboardingWizardView::opensSystemSettings));
    // The notification must neither create a window nor fail for want of one.
    EXPECT_EQ(controller->window(), nullptr);

    controller->show();
    QPointer<QWidget> window = controller->window();
    const QRect available = window->screen()->availableGeometry();
    // Worked out for a screen area that starts 28 down: x is 1280 - 562 - 16 = 702 and y is 28 +
    // 16 = 44, a margin of 16 on both sides.
    EXPECT_EQ(OnboardingWindowController::topRightCorner(QRect(0, 28, 1280, 772), QSize(562, 650)), QPoint(1280 - 562 - 16, 44));
    notifications.post(QString::fromLatin1(OnboardingWizardView::opensSystemSettings));
    // The frame is measured and not the content, so the title bar and borders stay inside the
    // screen area as well.
    EXPECT_EQ(window->frameGeometry().topLeft(),
              OnboardingWindowController::topRightCorner(available, window->frameGeometry().size()));

    // Ending the wizard, not closing the window, is what has to bring the window down here.
    controller->wizard()->skip();
    ASSERT_TRUE(test::waitUntil([&] { return window.isNull(); }));
    // Read after the window is gone, so the flag has to be in the settings and not just in the
    // view.
    EXPECT_TRUE(visibility.hasCompletedOnboarding());
}

// The permission rows are taller than the room above the button bar: the
// list scrolls, and its scroll bar shows so a person knows there is more.
TEST(OnboardingWizard, APermissionListTallerThanItsRoomShowsAScrollBar)
{
    Wizard w;
    w.panes = {OnboardingSettingsPane::microphone};
    w.next();
    ASSERT_TRUE(w.permissions());
    // Lets pending layout work run, so the heights compared below are those of the laid-out page.
    QCoreApplication::processEvents();
    QScrollArea* list = nullptr;
    // Looks for the scroll area that shows within the wizard; one on a hidden page does not count.
    for (QScrollArea* area : w.permissions()->findChildren<QScrollArea*>())
        if (area->isVisibleTo(w.view.get()))
            list = area;
    ASSERT_TRUE(list);
    // If the rows fitted, a hidden scroll bar would be right, so the test stops here rather than
    // blame the bar.
    ASSERT_GT(list->widget()->height(), list->viewport()->height()) << "the rows fit: the fixture shows nothing";
    EXPECT_TRUE(list->verticalScrollBar()->isVisibleTo(w.view.get()));
}

// ---- the contact sheet ---------------------------------------------------------------------

TEST(OnboardingWizard, ContactSheet)
{
    test::ContactSheet sheet;
    // Called for each picture. It settles the view, adds it to the sheet, and then measures the
    // contrast of its labels; the view is left as it was found.
    const auto shot = [&sheet](Wizard& w, const QString& caption) {
        w.view->settleAnimations();
        QCoreApplication::processEvents();
        // Added before the texts are made clear, so the sheet shows them.
        sheet.add(caption, w.view.get());
        // Each text against the lightest of what lies behind it (the backdrop's
        // glows and gradient, the cards), read with the texts made clear.
        QList<std::pair<QLabel*, QPalette>> labels;
        for (QLabel* label : w.view->findChildren<QLabel*>())
            if (label->isVisibleTo(w.view.get()) && !label->text().isEmpty()) {
                // The palette is copied first, since it is needed twice later: to put the label
                // back and to know the colour of its text.
                labels.append({label, label->palette()});
                QPalette clear = label->palette();
                // Only the text colour changes. The label keeps its size and place, so the picture
                // shows just what lies under each letter.
                clear.setColor(QPalette::WindowText, Qt::transparent);
                label->setPalette(clear);
            }
        // One picture for all the labels, taken while every one of them is clear; a label still
        // painted would be measured as background.
        const QImage behind = w.view->grab().toImage();
        for (const auto& [label, palette] : labels) {
            // Put back before the check, so a failed expectation does not leave the text clear in
            // the next picture.
            label->setPalette(palette);
            // Only what shows of it: a label scrolled half out of view is not read under the footer.
            const QRect shown = label->visibleRegion().boundingRect();
            // From the label's own coordinates to those of the view, cut to the picture so no
            // pixel outside it is read. If nothing of the label shows, the box is empty and the
            // loops below do not run.
            const QRect box = QRect(label->mapTo(w.view.get(), shown.topLeft()), shown.size()).intersected(behind.rect());
            // Black is the darkest start, so any lighter pixel replaces it. For light text the
            // lightest background is the hardest to read against.
            QColor lightest = Qt::black;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (test::relativeLuminance(behind.pixelColor(x, y)) > test::relativeLuminance(lightest))
                        lightest = behind.pixelColor(x, y);
            // A text colour may be partly transparent, so it is laid over the background first;
            // the ratio is taken from the colour that is really seen.
            const QColor ink = test::over(palette.color(QPalette::WindowText), lightest);
            EXPECT_GE(test::contrastRatio(ink, lightest), 4.5)
                << caption.toStdString() << ": \"" << label->text().left(40).toStdString() << "\" on " << lightest.name().toStdString();
        }
    };
    for (const QString& code : test::sheetLanguages()) {
        // Made before the wizards below and alive as long as they are, so their pages are built in
        // this language.
        const test::InterfaceLanguage language(code);
        for (const bool reduce : {false, true}) {
            const QString motion = reduce ? QStringLiteral("reduced motion") : QStringLiteral("motion");
            Wizard w(reduce);
            w.panes = {OnboardingSettingsPane::microphone};
            // With reduced motion there is nothing to wait for, so only the moving wizard is given
            // time to finish.
            if (!reduce) {
                ASSERT_TRUE(test::waitUntil([&] { return w.view->revealed(); }));
                // The logo as it stands once it has traced itself.
                const auto* mark = w.view->findChild<QuorvelMark*>(QStringLiteral("welcomeMark"));
                ASSERT_TRUE(mark);
                // Both are needed: the mark has to be fully traced and must have gone over to its
                // resting movement.
                ASSERT_TRUE(test::waitUntil([&] { return mark->drawn() >= 1.0 && mark->isBreathing(); }));
            }
            shot(w, QStringLiteral("welcome, %1").arg(motion));
            // The rows while the probe has not answered yet.
            w.probe.hold = true;
            // Entering the step starts the first probe, which is held, so the picture shows the
            // rows as checking.
            w.next();
            shot(w, QStringLiteral("permissions checking, %1").arg(motion));
            w.probe.hold = false;
            // Hold is already off, so any later probe is answered at once, while this one gets its
            // answer from the promise kept.
            w.probe.release(onOpenbox);
            ASSERT_TRUE(test::waitUntil([&] { return w.view->permissions().phase() == Phase::answered; }));
            shot(w, QStringLiteral("permissions on openbox, %1").arg(motion));
            // The next probe would wait for a clock that nobody moves here. Stopping and starting
            // again makes the monitor ask at once and get the new answer.
            w.view->permissions().stop();
            w.probe.answer = factsOf(Camera::accessible, Microphone::input, WindowControl::wayland);
            w.view->permissions().start();
            // Waits for the facts and not for the phase, which could still be answered from the
            // run before.
            ASSERT_TRUE(test::waitUntil([&] { return w.view->permissions().facts() == w.probe.answer; }));
            shot(w, QStringLiteral("camera granted, Wayland, %1").arg(motion));
            // Leaves the permissions step, which stops the probe, and opens the workspace with its
            // default preset.
            w.next();
            shot(w, QStringLiteral("All Tools, %1").arg(motion));
            Wizard::click(w.workspace()->card(OnboardingModulePreset::core));
            shot(w, QStringLiteral("Core Monitor, %1").arg(motion));
            sheet.newRow();
        }
        // A wizard of its own, as the paired phone is fixed at construction; the hint shows on the
        // workspace step.
        Wizard paired(true, true);
        paired.next();
        paired.next();
        shot(paired, QStringLiteral("a paired phone"));
        sheet.newRow();
    }
    // An empty return is taken as a sheet that was not saved.
    EXPECT_FALSE(sheet.save(QStringLiteral("onboarding-contact-sheet.png")).isEmpty());
}

} // namespace
} // namespace quorvel
