// The system screen over real processes this test starts: the row's buttons
// freeze, resume and quit them (the quit never forces), Force Quit asks
// first, a refused action says so on its row, and a reused pid is never hit.
// Then the sheet it opens, the status card with its battery pill, and
// pictures of the screen in the states that matter.
#include "tests/Care/ChildProcess.h"
#include "tests/System/SystemTabFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "Quorvel/Parts/DeviceListSection.h"
#include "Quorvel/System/BatteryPill.h"
#include "Quorvel/System/SystemFactBadge.h"
#include "Quorvel/System/SystemStatusCard.h"
#include "Quorvel/System/SystemTabView.h"

#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"

#include "QuorvelWidgets/Views/Sparkline.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <csignal>
#include <utility>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Upper limit, in milliseconds, for waits on real processes, whose state changes some time after a
// signal is sent.
constexpr int processWaitMs = 10'000;

// Stands in for what surrounds the screen: the lists record what the view asked for, while
// windowsToClose and answer are the replies it gets. The callbacks keep a pointer to the rig, so
// it must stay where it is and outlive the views made from it; the tests declare it before them.
struct SystemRig {
    ProcessManager processes{std::make_shared<PidfdProcessControl>()};
    // Must come before sheets, which is built from it.
    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets{guard};
    QList<AggregatedProcessInfo> closeAsked;
    int windowsToClose = 0;
    QStringList revealed;
    QStringList questions;
    bool answer = false;

    SystemTabServices services()
    {
        SystemTabServices s{processes, sheets, nullptr, {}, {}, {}, {}};
        // The returned count decides how a quit goes on: with 0 the program is sent SIGTERM, with
        // 1 it is left to close its own windows.
        s.closeWindows = [this](const AggregatedProcessInfo& p) {
            closeAsked.append(p);
            return windowsToClose;
        };
        s.reveal = [this](const QString& path) { revealed.append(path); };
        // Keeps title, text and button label as one string, so a test can search the whole
        // question. With answer at its initial false, each question counts as cancelled.
        s.confirm = [this](QWidget*, const QString& title, const QString& text, const QString& action) {
            questions.append(title + QLatin1Char('|') + text + QLatin1Char('|') + action);
            return answer;
        };
        // A fixed clock keeps the uptime text constant however long the test runs.
        s.infoSheet.clock = [] { return fixtureNow(); };
        // An empty optional means that there is no reading, which is not the same as a nominal
        // state or a power saver that is off.
        s.infoSheet.thermalState = [] { return std::optional<ThermalState>(); };
        s.infoSheet.lowPowerMode = [] { return std::optional<bool>(); };
        s.infoSheet.osName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        return s;
    }
};

// Describes a child process as the list would. The start time is read from the running process,
// because pid and start time together identify it: with a different start time the actions are
// refused.
AggregatedProcessInfo live(const ChildProcess& child)
{
    AggregatedProcessInfo p = fixtureApp(child.pid(), "sleep", 20, 4'000'000);
    p.executablePath = QStringLiteral("/bin/sleep");
    p.startTime = processStartTime(child.pid());
    return p;
}

// The busy laptop's reading with just its programs replaced, so the other sections stay filled.
SystemTabInputs listing(QList<AggregatedProcessInfo> apps)
{
    SystemTabInputs in = busyLaptop();
    in.snapshot.detailedProcesses = std::move(apps);
    return in;
}

bool isRunning(qint32 pid)
{
    // Any state but 'T' (stopped) passes, since sleep spends its time waiting and not on the
    // processor. A pid without a state does not pass, so the wait goes on until its limit.
    return waitUntil([pid] {
        const auto state = processState(pid);
        return state && *state != 'T';
    }, processWaitMs);
}

// The row as it is now (a row is built anew when what it shows changes).
ProcessRow* rowOf(SystemTabView& view, qint32 pid)
{
    // Replaced rows may still await deletion, so those deletions are carried out before the
    // lookup. The pointer returned holds until the row is next rebuilt, which is why the tests
    // look it up again after each action.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return view.processList()->row(pid);
}

QString noteOf(ProcessRow* row)
{
    // A row without the label and a label without text both give an empty string, so an empty
    // result means that no note is to be read. The row itself must not be null.
    const auto* note = row->findChild<QLabel*>(QStringLiteral("processNote"));
    return note ? note->text() : QString();
}

TEST(SystemTabView, RowButtonsFreezeResumeAndQuitARealProgram)
{
    // Sleeps far longer than the test takes, so an end seen below comes from a signal and not from
    // the program finishing.
    ChildProcess sleeper("/bin/sleep", {"1000"});
    SystemRig rig;
    SystemTabView view(rig.services(), listing({live(sleeper)}));
    ProcessRow* row = rowOf(view, sleeper.pid());
    ASSERT_TRUE(row && row->freezeButton());
    EXPECT_EQ(row->freezeButton()->toolTip(), QStringLiteral("Freeze (Suspend) sleep"));

    row->freezeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return isStopped(sleeper.pid()); }, processWaitMs));
    // The badge and the play button show at once, before any new reading.
    row = rowOf(view, sleeper.pid());
    // No new inputs were set since the click, so this state comes from the view's own action and
    // not from a reading.
    EXPECT_TRUE(row->figures().frozen);
    EXPECT_TRUE(row->findChild<QWidget*>(QStringLiteral("frozenBadge")));
    EXPECT_EQ(row->freezeButton()->toolTip(), QStringLiteral("Resume sleep"));

    row->freezeButton()->click();
    EXPECT_TRUE(isRunning(sleeper.pid()));
    row = rowOf(view, sleeper.pid());
    EXPECT_FALSE(row->figures().frozen);

    // The inline quit asks the windows first; with none, the program is asked
    // to end (SIGTERM), never killed.
    row->quitButton()->click();
    // windowsToClose is still 0 here, so the view asks once, learns that no window was closed and
    // goes on to the signal.
    ASSERT_EQ(rig.closeAsked.size(), 1);
    EXPECT_EQ(rig.closeAsked[0].mainPid, sleeper.pid());
    // waitForEnd gives the signal that ended the child, which tells a polite end (SIGTERM) from a
    // forced one (SIGKILL).
    EXPECT_EQ(sleeper.waitForEnd(processWaitMs), SIGTERM);
    EXPECT_TRUE(rig.questions.isEmpty());
}

TEST(SystemTabView, QuitLeavesAProgramWithWindowsToCloseThemAndWakesItFirst)
{
    ChildProcess sleeper("/bin/sleep", {"1000"});
    SystemRig rig;
    rig.windowsToClose = 1;
    SystemTabView view(rig.services(), listing({live(sleeper)}));
    // Frozen through the rig's manager and not through the row, so the view has to learn from the
    // manager that the program is stopped.
    ASSERT_TRUE(rig.processes.freeze(live(sleeper)));
    ASSERT_TRUE(waitUntil([&] { return isStopped(sleeper.pid()); }, processWaitMs));

    rowOf(view, sleeper.pid())->quitButton()->click();
    // A stopped program could not answer its windows: it runs again, and no signal ends it.
    EXPECT_TRUE(isRunning(sleeper.pid()));
    EXPECT_EQ(rig.closeAsked.size(), 1);
    // The manager must forget the program too, or it would go on listing a running one as frozen.
    EXPECT_TRUE(rig.processes.frozenProcesses().isEmpty());
    // Nothing is expected to happen, so this waits a short 200 ms for a stray signal to show its
    // effect instead of the full limit.
    EXPECT_FALSE(sleeper.waitForEnd(200).has_value());
    EXPECT_TRUE(noteOf(rowOf(view, sleeper.pid())).isEmpty());
}

TEST(SystemTabView, ForceQuitAsksFirstNamingTheProgram)
{
    ChildProcess sleeper("/bin/sleep", {"1000"});
    SystemRig rig;
    SystemTabView view(rig.services(), listing({live(sleeper)}));
    // Read before the child is killed, as its start time comes from the live process; both calls
    // below use the same description.
    const AggregatedProcessInfo process = live(sleeper);

    // answer is still false, so this first call stands for Cancel: the question is recorded and
    // the child must be left alone.
    view.perform(ProcessAction::forceQuit, process);
    ASSERT_EQ(rig.questions.size(), 1);
    const QString question = rig.questions[0];
    EXPECT_TRUE(question.contains(QStringLiteral("sleep"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QString::number(sleeper.pid()))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("lost"))) << question.toStdString();
    EXPECT_TRUE(isUntouched(sleeper.pid())) << "Cancel ends nothing";

    rig.answer = true;
    view.perform(ProcessAction::forceQuit, process);
    // The same call with the answer yes. SIGKILL shows that this path does not go through the
    // polite quit.
    EXPECT_EQ(sleeper.waitForEnd(processWaitMs), SIGKILL);
}

TEST(SystemTabView, RefusedActionsSayWhyAndAReusedPidGetsNothing)
{
    ChildProcess sleeper("/bin/sleep", {"1000"});
    SystemRig rig;
    AggregatedProcessInfo reused = live(sleeper);
    // One less than the real start time is enough: the pid exists and could be signalled, but it
    // no longer matches the program the row was made for.
    reused.startTime = *reused.startTime - 1; // the pid now names a later process
    SystemTabView view(rig.services(), listing({reused}));

    rowOf(view, sleeper.pid())->freezeButton()->click();
    EXPECT_EQ(noteOf(rowOf(view, sleeper.pid())), QStringLiteral("Could not freeze sleep"));
    rowOf(view, sleeper.pid())->quitButton()->click();
    // The new refusal replaces the note of the freeze before it, so a row shows the latest one.
    EXPECT_EQ(noteOf(rowOf(view, sleeper.pid())), QStringLiteral("Could not quit sleep"));
    // Agreeing to the question makes sure that the refusal below comes from the start time and not
    // from a cancelled dialog.
    rig.answer = true;
    view.perform(ProcessAction::forceQuit, reused);
    EXPECT_EQ(noteOf(rowOf(view, sleeper.pid())), QStringLiteral("Could not force quit sleep"));
    EXPECT_TRUE(isUntouched(sleeper.pid()));
    EXPECT_TRUE(rig.processes.frozenProcesses().isEmpty());

    // A note goes with its row once the program leaves the list.
    view.setInputs(listing({}));
    // The same pid comes back after a reading without it. Its row must start with no note, so
    // notes may not be kept by pid past the row's life.
    view.setInputs(listing({reused}));
    EXPECT_TRUE(noteOf(rowOf(view, sleeper.pid())).isEmpty());
}

TEST(SystemTabView, RowMenus)
{
    // The menu is worked out from the figures alone, so pid 40 need not exist and no view is built
    // for this part.
    ProcessRowFigures running = ProcessRowFigures::make(fixtureApp(40, "gimp", 3, 10), false, std::nullopt);
    using Item = ProcessMenuItem;
    EXPECT_EQ(ProcessRow::menuItems(running),
              (QList<Item>{{QStringLiteral("Freeze gimp (SIGSTOP)"), ProcessAction::freeze},
                           {QStringLiteral("Force Quit gimp…"), ProcessAction::forceQuit, true},
                           {QStringLiteral("Quit gimp"), ProcessAction::quit},
                           {QString(), std::nullopt},
                           {QStringLiteral("Show in File Manager"), ProcessAction::showInFileManager}}));
    ProcessRowFigures frozen = running;
    frozen.frozen = true;
    // Freezing swaps the first entry for Resume; the later entries are not compared here.
    EXPECT_EQ(ProcessRow::menuItems(frozen).front(), (Item{QStringLiteral("Resume gimp"), ProcessAction::resume}));
    AggregatedProcessInfo shell = fixtureApp(41, "gnome-shell", 0, 10);
    shell.safetyLevel = ProcessSafetyLevel::systemCritical;
    // A system-critical program loses freeze, quit and force quit but can still be shown in the
    // file manager. The entry without text or action stays at the front.
    EXPECT_EQ(ProcessRow::menuItems(ProcessRowFigures::make(shell, false, std::nullopt)),
              (QList<Item>{{QString(), std::nullopt}, {QStringLiteral("Show in File Manager"), ProcessAction::showInFileManager}}));
    shell.executablePath.reset();
    // With no path there is nothing to show either, and the entry without text goes too, so the
    // menu is empty and not a lone blank line.
    EXPECT_TRUE(ProcessRow::menuItems(ProcessRowFigures::make(shell, false, std::nullopt)).isEmpty());

    // A protected row has the lock and no buttons.
    SystemRig rig;
    shell.totalCpuPercentage = 4; // busy enough to be listed
    SystemTabView view(rig.services(), listing({shell}));
    ProcessRow* row = rowOf(view, 41);
    EXPECT_FALSE(row->freezeButton());
    EXPECT_FALSE(row->quitButton());
    EXPECT_TRUE(row->findChild<QWidget*>(QStringLiteral("protectedMark")));

    // gimp is not in this view's list: perform works on the process it is handed, and the path
    // revealed is the one fixtureApp made from the name.
    view.perform(ProcessAction::showInFileManager, fixtureApp(40, "gimp", 3, 10));
    EXPECT_EQ(rig.revealed, QStringList{QStringLiteral("/usr/bin/gimp")});
}

TEST(SystemTabView, SectionsFollowReadingsAndKeepTheirControls)
{
    SystemRig rig;
    auto* shown = new SystemTabView(rig.services(), busyLaptop());
    ViewShot shot(shown, {500, 1200}, ColorScheme::dark);
    SystemTabView& view = *shown;
    // A QPointer turns null when its button is destroyed, so these two tell whether an update kept
    // the widgets or rebuilt them.
    QPointer<QAbstractButton> freeze = rowOf(view, 4100)->freezeButton();
    QPointer<QAbstractButton> coreSwitch = view.coreSwitch();
    ASSERT_TRUE(freeze && coreSwitch);

    // The same reading again changes nothing on screen.
    view.setInputs(busyLaptop());
    // A replaced button would live on until its deferred deletion runs; without this line the
    // check below could pass on a button already given up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(freeze);
    EXPECT_EQ(rowOf(view, 4100)->freezeButton(), freeze.data());
    // New shares and sizes change the figures in place; the row and its buttons stay.
    SystemTabInputs busier = busyLaptop();
    // 61.5 is still the highest share, ahead of 15.2 for the next program, so the order holds and
    // only the figures of this row change.
    busier.snapshot.detailedProcesses[0].totalCpuPercentage = 61.5;
    busier.snapshot.detailedProcesses[0].totalResidentMemoryBytes = 900'000'000;
    view.setInputs(busier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(freeze);
    EXPECT_EQ(rowOf(view, 4100)->freezeButton(), freeze.data());
    EXPECT_EQ(rowOf(view, 4100)->findChild<QLabel*>(QStringLiteral("processCpu"))->text(), QStringLiteral("61.5% CPU"));
    EXPECT_FALSE(rowOf(view, 4100)->findChild<QLabel*>(QStringLiteral("processMemory"))->font().bold());

    // While a row's button is held, a reading that re-sorts the list waits, so
    // the row under the pointer stays; let go (here away from the button, which
    // acts on nothing), the list follows the reading.
    const auto firstPid = [&] { return rowOf(view, 4100) ? view.processList()->rows().first()->figures().process.mainPid : 0; };
    // firstPid gives 0 when pid 4100 has no row, which also keeps first() from being called on an
    // empty list.
    ASSERT_EQ(firstPid(), 4100);
    // Press and release are sent apart, since click() would do both at once and leave no moment in
    // which a reading arrives while the button is down.
    QTest::mousePress(freeze.data(), Qt::LeftButton);
    ASSERT_TRUE(freeze->isDown());
    SystemTabInputs resorted = busier;
    resorted.snapshot.detailedProcesses[2].totalCpuPercentage = 90; // thunderbird now the busiest
    view.setInputs(resorted);
    EXPECT_EQ(firstPid(), 4100);
    QTest::mouseRelease(freeze.data(), Qt::LeftButton, {}, QPoint(-20, -20));
    // The held-back order is waited for and not expected at once, as it may need a turn of the
    // event loop after the release.
    EXPECT_TRUE(waitUntil([&] { return firstPid() == 4500; }));

    // Under the pointer too the rows follow the reading, busiest first, and
    // change their figures.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(view.processList(), &enter);
    // Event and attribute together tell the list that the pointer is over it without moving the
    // real one. The attribute is cleared again below so that the later steps run without it.
    view.processList()->setAttribute(Qt::WA_UnderMouse, true);
    SystemTabInputs swapped = resorted;
    swapped.snapshot.detailedProcesses[2].totalCpuPercentage = 3.1;
    swapped.snapshot.detailedProcesses[0].totalCpuPercentage = 77;
    view.setInputs(swapped);
    // Checked right after setInputs, with no wait: hovering alone must not hold a reading back,
    // unlike a pressed button. 77 now beats 15.2 and 3.1, so pid 4100 leads again.
    EXPECT_EQ(firstPid(), 4100);
    EXPECT_EQ(rowOf(view, 4100)->findChild<QLabel*>(QStringLiteral("processCpu"))->text(), QStringLiteral("77.0% CPU"));
    view.processList()->setAttribute(Qt::WA_UnderMouse, false);

    // The per-core switch shows the grid and says how to hide it.
    coreSwitch->click();
    EXPECT_TRUE(view.showsPerCore());
    // One entry for each of the twelve per-core values that busyLaptop fills in.
    EXPECT_EQ(view.processorFigures().cores.size(), 12);
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("coreGrid")));
    EXPECT_EQ(view.processorFigures().coreSwitchText, QStringLiteral("Hide Cores"));

    // The header of the list folds it.
    view.processList()->headerButton()->click();
    EXPECT_FALSE(view.processFigures().expanded);

    // The graphics row draws no bars from its single point.
    const QWidget* gpu = view.findChild<QWidget*>(QStringLiteral("gpuGroup"));
    ASSERT_TRUE(gpu);
    EXPECT_FALSE(gpu->findChild<Sparkline*>());
    // The processor history has thirty points and does get bars, which shows that the search above
    // would have found them.
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("cpuGroup"))->findChild<Sparkline*>());

    // The info button opens the system information; Done closes it.
    view.infoButton()->click();
    ASSERT_TRUE(view.infoSheet());
    EXPECT_TRUE(view.infoSheet()->isVisible());
    view.infoSheet()->doneButton()->click();
    // The view's pointer to the sheet need not clear within the click, so its end is waited for.
    EXPECT_TRUE(waitUntil([&] { return !view.infoSheet(); }));
}

// Every window shown while it lives, by its widget's object name and class.
class WindowsShown : public QObject {
public:
    // A filter on the application sees the events of its widgets wherever they are created, so
    // rows and labels made later are covered without being known here.
    WindowsShown() { QCoreApplication::instance()->installEventFilter(this); }
    ~WindowsShown() override { QCoreApplication::instance()->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type check must come before the cast, as plain objects pass through here too. Child
        // widgets also get Show events; isWindow leaves just those shown as top-level windows.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            names.append(watched->objectName() + QLatin1Char(' ') + QLatin1String(watched->metaObject()->className()));
        // Passing on the base result, which is false, lets the event reach its widget, so watching
        // changes nothing.
        return QObject::eventFilter(watched, event);
    }
};

// The rows a reading brings are shown inside the list, and none of their
// parts as a window of its own: under a window manager that focuses new
// windows, one would take the focus from the popover, which then closes.
// The screen opens under a detail bar that already names it.
TEST(SystemTabView, TheHeaderDoesNotRepeatTheDetailBarsTitle)
{
    SystemRig rig;
    auto* view = new SystemTabView(rig.services(), busyLaptop());
    ViewShot shot(view, {500, 1200}, ColorScheme::dark);
    const QSet<QString> shown = shownTexts(view);
    // Both spellings are looked for, because a heading could be set in capitals or as written.
    EXPECT_FALSE(shown.contains(QStringLiteral("SYSTEM & PERFORMANCE")));
    EXPECT_FALSE(shown.contains(QStringLiteral("System & Performance")));
    // The header itself must still be there: the title goes, the button for the device details
    // stays.
    EXPECT_NE(view->findChild<QAbstractButton*>(QStringLiteral("deviceDetailsButton")), nullptr);
}

TEST(SystemTabView, NewRowsShowNoWindowOfTheirOwn)
{
    SystemRig rig;
    QWidget popover;
    auto* column = new QVBoxLayout(&popover);
    auto* view = new SystemTabView(rig.services(), busyLaptop());
    column->addWidget(view);
    popover.show();
    // Starts after popover.show(), so the popover's own window is not recorded and the list must
    // stay empty from here on.
    WindowsShown shown;
    SystemTabInputs next = busyLaptop();
    next.snapshot.detailedProcesses.append(fixtureApp(4700, "blender", 36.0, 900'000'000ull));
    next.snapshot.detailedProcesses.append(fixtureApp(4800, "make", 4.5, 20'000'000ull));
    view->setInputs(next);
    // Lets queued work run while the watcher is alive, so a window shown a little later is
    // recorded as well.
    QCoreApplication::processEvents();
    ASSERT_TRUE(rowOf(*view, 4700) && rowOf(*view, 4800));
    // isVisible is true only when the parents are visible too, so this shows that the new rows
    // really appear within the popover; an empty window list would also fit rows that were never
    // shown.
    EXPECT_TRUE(rowOf(*view, 4700)->findChild<QLabel*>(QStringLiteral("processCpu"))->isVisible());
    EXPECT_TRUE(shown.names.isEmpty()) << shown.names.join(QLatin1String(", ")).toStdString();
}

TEST(SystemInfoSheet, SectionsAndTheirTexts)
{
    // Thermal state and power saver are left at their defaults, in contrast to the rig, which sets
    // both functions to return an empty optional.
    SystemInfoSheet::Dependencies deps;
    deps.clock = [] { return fixtureNow(); };
    deps.osName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    SystemInfo info = fixtureInfo();
    // Facts a machine may not report; the hardware section is expected to have five rows without
    // them.
    info.cpuBrand.reset();
    info.hardwareSerial.reset();
    SystemInfoSheet sheet(info, deps, {});
    EXPECT_EQ(sheet.size(), SystemInfoSheet::sheetSize);
    EXPECT_EQ(sheet.section(QStringLiteral("Hardware"))->rows().size(), 5);
    DeviceListSection* software = sheet.section(QStringLiteral("Software"));
    EXPECT_EQ(software->value(QStringLiteral("OS Version")), deps.osName);
    EXPECT_EQ(software->value(QStringLiteral("Kernel")), QStringLiteral("6.1.0-27-amd64"));
    // Without thermal zones or a profile daemon nothing is claimed.
    EXPECT_EQ(software->value(QStringLiteral("Thermal State")), QStringLiteral("Not reported"));
    EXPECT_EQ(software->value(QStringLiteral("Power Saver")), QStringLiteral("Unavailable"));
    EXPECT_EQ(sheet.section(QStringLiteral("Uptime"))->value(QStringLiteral("Uptime")), QStringLiteral("2d 03:01:00"));

    EXPECT_EQ(SystemInfoSheet::thermalStateText(ThermalState::serious), QStringLiteral("Serious"));
    EXPECT_EQ(SystemInfoSheet::lowPowerText(true), QStringLiteral("On"));
    EXPECT_EQ(SystemInfoSheet::lowPowerText(false), QStringLiteral("Off"));
    // The cases sit on either side of one day: 86,399 seconds has no day part, 86,400 turns into
    // 1d 00:00:00. Hours, minutes and seconds keep two digits, as in 3d 04:05:06.
    const struct {
        double seconds;
        QString text;
    } uptimes[] = {{86399, QStringLiteral("23:59:59")},
                   {86400, QStringLiteral("1d 00:00:00")},
                   {3 * 86400 + 4 * 3600 + 5 * 60 + 6, QStringLiteral("3d 04:05:06")},
                   {-10, QStringLiteral("\u2014")}};
    for (const auto& u : uptimes) {
        // The boot time is set back from the fixed clock by the wanted uptime. For -10 it lands
        // ten seconds after now, and the text is a dash and not a negative time.
        info.bootTime = fixtureNow().addingSeconds(-u.seconds);
        EXPECT_EQ(SystemInfoSheet::uptimeText(info, fixtureNow()), u.text) << u.seconds;
    }
    // An unknown boot time reads the same as an impossible one.
    info.bootTime.reset();
    EXPECT_EQ(SystemInfoSheet::uptimeText(info, fixtureNow()), QStringLiteral("\u2014"));

    // The uptime ticks only while the sheet is shown.
    EXPECT_FALSE(sheet.isTicking());
    // The sheet has existed for a while without ticking, so showing it is what starts the clock,
    // and hiding it must stop it again.
    sheet.show();
    EXPECT_TRUE(sheet.isTicking());
    sheet.hide();
    EXPECT_FALSE(sheet.isTicking());
}

TEST(SystemStatusCard, BatteryPillAndFacts)
{
    // Mains power and charging share one symbol and text, and an unknown state reads as on
    // battery. The level is a fraction, so 0.87 becomes 87%; an infinite one has no percentage and
    // gives a dash.
    const struct {
        PowerState state;
        double level;
        QString symbol;
        QString status;
        QString charge;
    } pills[] = {{PowerState::acPowered, 0.5, QStringLiteral("bolt.fill"), QStringLiteral("Charging"), QStringLiteral("50%")},
                 {PowerState::charging, 1, QStringLiteral("bolt.fill"), QStringLiteral("Charging"), QStringLiteral("100%")},
                 {PowerState::unknown, 0.87, QStringLiteral("battery.100"), QStringLiteral("On Battery"), QStringLiteral("87%")},
                 {PowerState::discharging, std::numeric_limits<double>::infinity(), QStringLiteral("battery.100"),
                  QStringLiteral("On Battery"), QStringLiteral("\u2014")}};
    for (const auto& p : pills) {
        BatterySample battery;
        battery.state = p.state;
        battery.level = p.level;
        BatteryPill pill(battery);
        EXPECT_EQ(pill.symbol(), p.symbol);
        EXPECT_EQ(pill.statusText(), p.status);
        EXPECT_EQ(pill.chargeText(), p.charge);
    }

    SystemRig rig;
    SystemTabServices services = rig.services();
    SystemStatusCard desktop(fixtureInfo(), std::nullopt, rig.sheets, services.infoSheet);
    EXPECT_FALSE(desktop.showsBatteryPill());
    // Without a battery there is no pill and no remaining time, which leaves three facts; the
    // discharging laptop below has a fourth.
    ASSERT_EQ(desktop.facts().size(), 3);
    EXPECT_EQ(desktop.facts()[0]->label(), QStringLiteral("OS"));
    EXPECT_EQ(desktop.facts()[0]->value(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(desktop.uptimeText(), QStringLiteral("2d 03:01:00"));
    BatterySample discharging;
    discharging.state = PowerState::discharging;
    discharging.level = 0.6;
    // The time left is what the fourth fact, Remaining, is about.
    discharging.timeRemaining = 125;
    auto* laptop = new SystemStatusCard(fixtureInfo(), discharging, rig.sheets, services.infoSheet);
    ViewShot shot(laptop, {380, 260}, ColorScheme::dark);
    EXPECT_TRUE(laptop->showsBatteryPill());
    ASSERT_EQ(laptop->facts().size(), 4);
    EXPECT_EQ(laptop->facts()[3]->label(), QStringLiteral("Remaining"));
    // This card ticks because the shot has put it on screen.
    EXPECT_TRUE(laptop->isTicking());
    laptop->click();
    ASSERT_TRUE(laptop->sheet());
    // The card opens its sheet through the rig's presenter, so the rig has to be alive for as long
    // as the card.
    EXPECT_TRUE(laptop->sheet()->isVisible());
}

// The screen at the popover's width, as tall as its content.
QImage wholeScreen(QWidget* view, ColorScheme scheme, std::unique_ptr<ViewShot>& shot)
{
    const int width = 500;
    // The height of 1600 is provisional, as the real one is known only after layout. The shot goes
    // back through the reference because the caller still needs it after the picture is taken.
    shot = std::make_unique<ViewShot>(view, QSize(width, 1600), scheme);
    // Widgets already replaced, such as those from before the per-core click, are removed first so
    // that they cannot show up in the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Brings the layout up to date before its height is asked for; a stale one could cut the
    // picture off or leave a gap.
    view->layout()->activate();
    // The parent is resized and not the view, since the view sits inside the shot's widget by now.
    view->parentWidget()->resize(width, view->layout()->totalHeightForWidth(width));
    return shot->grab();
}

TEST(SystemTabView, ContactSheet)
{
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        // Lives for one turn of the loop and comes before the views, so their texts are made while
        // this language is set.
        const test::InterfaceLanguage language(code);
        const struct {
            const char* name;
            SystemTabInputs inputs;
            bool perCore;
        } states[] = {{"busy laptop, per core", busyLaptop(), true},
                      {"idle desktop: no battery, no thermal zones", idleDesktop(), false},
                      {"before the first reading", beforeFirstPass(), false}};
        for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const auto& s : states) {
                // A fresh rig for each picture, so no sheet or frozen program carries over. It is
                // declared before the shot and so is destroyed after it.
                SystemRig rig;
                auto* view = new SystemTabView(rig.services(), s.inputs);
                // Clicked before the shot is made, so the height is measured with the core grid
                // open.
                if (s.perCore)
                    view->coreSwitch()->click();
                std::unique_ptr<ViewShot> shot;
                const QImage img = wholeScreen(view, scheme, shot);
                // A low bar that catches an empty or nearly empty screen; it does not judge
                // whether the picture is right.
                EXPECT_GT(inkIn(img, img.rect(), shot->canvas()), 20000) << s.name;
                sheet.add(QStringLiteral("%1, %2").arg(QLatin1String(s.name), QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                          img);
            }
            // Each row holds the three states in one colour scheme.
            sheet.newRow();
        }
        // The information sheet and the status card.
        SystemRig rig;
        SystemTabServices services = rig.services();
        // Replaces the rig's empty readings, so these pictures show real values in place of the
        // texts for missing ones.
        services.infoSheet.thermalState = [] { return std::optional<ThermalState>(ThermalState::fair); };
        services.infoSheet.lowPowerMode = [] { return std::optional<bool>(false); };
        for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            auto* info = new SystemInfoSheet(fixtureInfo(), services.infoSheet, {});
            ViewShot infoShot(info, SystemInfoSheet::sheetSize, scheme);
            sheet.add(QStringLiteral("system info sheet"), infoShot);
            BatterySample battery;
            battery.state = PowerState::charging;
            battery.level = 0.87;
            battery.timeRemaining = 45;
            auto* card = new SystemStatusCard(fixtureInfo(), battery, rig.sheets, services.infoSheet);
            ViewShot cardShot(card, {380, 240}, scheme);
            sheet.add(QStringLiteral("status card"), cardShot);
        }
        // After both schemes, so one row has sheet and card in dark, then sheet and card in light.
        sheet.newRow();
    }
    // Checks just that the picture file was written; how the screens look is left to the person
    // who opens it.
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("system-tab-contact-sheet.png"))));
}

} // namespace
