// The smart insights card: which line and buttons each insight gets, the
// expand control, and confirmations that say what really happened.
#include "tests/Dashboard/OverviewFixture.h"

#include "Quorvel/Dashboard/SmartInsightsCard.h"

#include "QuorvelKit/Care/InsightsEngine.h"

#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Button = InsightBlockPlan::Button;
using Status = InsightBlockPlan::Status;

// The id 4242 is what the other tests look for, in the fake's frozen set and in its "restart 4242"
// record. The defaults give a process that earns neither badge, with no owner and one helper, so a
// case names just what it is about. The 38.0 agrees with the 38% in the sentence insightOf writes.
AggregatedProcessInfo insightProcess(const char* name, std::optional<QString> owner = std::nullopt, qint64 helpers = 1,
                                     ProcessSafetyLevel safety = ProcessSafetyLevel::safe)
{
    return AggregatedProcessInfo(4242, QString::fromUtf8(name), std::move(owner), std::nullopt, std::nullopt, 4242, {}, helpers, 38.0,
                                 900'000'000, false, false, safety, std::nullopt);
}

// Counts the events of one type an object receives.
class EventCounter final : public QObject {
public:
    EventCounter(QEvent::Type type, int& count) : m_type(type), m_count(count) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++m_count;
        // False lets the event go on to its receiver. Returning true would swallow the layout
        // requests being counted, and the layout under test would never run.
        return false;
    }

private:
    QEvent::Type m_type;
    int& m_count;
};

// Title, sentences, icon and timestamp are fixed, so two calls with the same arguments differ in
// nothing. Tests that need another sentence overwrite the field afterwards. The category is the
// same for each insight, whatever its id says.
SystemInsight insightOf(QString id, InsightSeverity severity, std::optional<AggregatedProcessInfo> target, QList<InsightAction> actions)
{
    SystemInsight i;
    i.id = std::move(id);
    i.severity = severity;
    i.category = InsightCategory::thermalCPU;
    i.title = QStringLiteral("High Heat & CPU Load");
    i.message = QStringLiteral("'cc1plus' (38% CPU) is driving fans and heat, heating the processor to 81°C.");
    i.plainExplanation = QStringLiteral("Freezing or quitting this process cools the processor down at once.");
    i.targetProcess = std::move(target);
    i.availableActions = std::move(actions);
    i.systemIcon = QStringLiteral("flame.fill");
    i.timestamp = Date(800'000'000);
    return i;
}

// Labels are found by object name and kept when not hidden inside the card. isVisibleTo asks about
// the way up to the card alone, so this works for a card that is not on screen as well. An empty
// list means no confirmation is showing.
QStringList feedbackTexts(const SmartInsightsCard& card)
{
    QStringList texts;
    for (QLabel* label : card.findChildren<QLabel*>(QStringLiteral("insightFeedback")))
        if (label->isVisibleTo(&card))
            texts.append(label->text());
    return texts;
}

// The object name ends in the number of the enum value, so the card has to name its buttons the
// same way. A hidden button and one that was never built both give null. Callers that click need
// the button to be there, hence the ASSERT_TRUE before many of the clicks.
QAbstractButton* insightButton(const SmartInsightsCard& card, Button button)
{
    for (QAbstractButton* b : card.findChildren<QAbstractButton*>(QStringLiteral("insightButton-") + QString::number(int(button))))
        if (b->isVisibleTo(&card))
            return b;
    return nullptr;
}

} // namespace

TEST(SmartInsightsCard, EachInsightGetsTheLineAndButtonsItsProcessAllows)
{
    // Most rows offer this same pair, so a difference in their buttons comes from the process or
    // its state and not from the actions.
    const QList<InsightAction> freezeQuit{InsightAction::freeze, InsightAction::terminate};
    // One row holds an insight's target and actions, the two facts from outside it (is the process
    // frozen, can memory be purged here) and the whole plan expected. The text in what names the
    // row when a comparison fails.
    struct Case {
        const char* what;
        std::optional<AggregatedProcessInfo> target;
        QList<InsightAction> actions;
        bool frozen;
        bool canPurge;
        InsightBlockPlan expected;
    };
    // The plan opens with whether there is a process line, then the owner and helper badges.
    // Firefox with 12 helpers sets both; one helper sets none. Being frozen outranks being
    // system-critical for the status, yet a critical process still gets no buttons, not even
    // Resume. Without a target, Freeze and Quit have nothing to act on and are dropped, while
    // Resume All and Free Memory remain. A sync restart also needs a target, so it vanishes from
    // the remedies row.
    const Case cases[] = {
        {"freeze and quit", insightProcess("cc1plus"), freezeQuit, false, true, {true, false, false, Status::none, {Button::freeze, Button::quit}}},
        {"frozen: resume even when not offered", insightProcess("cc1plus"), {InsightAction::terminate}, true, true,
         {true, false, false, Status::frozen, {Button::resume, Button::quit}}},
        {"system-critical: no buttons", insightProcess("Xorg", std::nullopt, 1, ProcessSafetyLevel::systemCritical), freezeQuit, false, true,
         {true, false, false, Status::systemLocked, {}}},
        {"frozen and system-critical", insightProcess("Xorg", std::nullopt, 1, ProcessSafetyLevel::systemCritical), freezeQuit, true, true,
         {true, false, false, Status::frozen, {}}},
        {"owner differing only in case: no badge", insightProcess("firefox", QStringLiteral("Firefox"), 1), {}, false, true,
         {true, false, false, Status::none, {}}},
        {"owner and helpers", insightProcess("Web Content", QStringLiteral("Firefox"), 12), freezeQuit, false, true,
         {true, true, true, Status::none, {Button::freeze, Button::quit}}},
        {"no target, process actions only: nothing", std::nullopt, freezeQuit, false, true, {false, false, false, Status::none, {}}},
        {"no target: remedies in order", std::nullopt,
         {InsightAction::resumeAll, InsightAction::purgeRAM, InsightAction::resuscitateICloud}, false, true,
         {false, false, false, Status::none, {Button::resumeAll, Button::freeMemory}}},
        {"no purge here: no memory button", std::nullopt, {InsightAction::purgeRAM}, false, false, {false, false, false, Status::none, {}}},
    };
    for (const Case& c : cases) {
        // The plan depends on its arguments alone and needs no card, so the rules can be checked
        // without building a widget.
        const SystemInsight insight = insightOf(QStringLiteral("x"), InsightSeverity::warning, c.target, c.actions);
        EXPECT_EQ(SmartInsightsCard::plan(insight, c.frozen, c.canPurge), c.expected) << c.what;
    }

    // A busy sync client: a restart where a service manager is, asked first.
    const SystemInsight sync = insightOf(QStringLiteral("icloud-sync-stall"), InsightSeverity::warning, insightProcess("syncthing"),
                                         {InsightAction::resuscitateICloud});
    // The fourth argument says whether a service manager can do the restart, the fifth whether the
    // question is already open.
    EXPECT_EQ(SmartInsightsCard::plan(sync, false, true, true).buttons, QList<Button>{Button::restartSync});
    // While the question is open its two answers take the place of the restart button, so a second
    // click cannot land on it.
    EXPECT_EQ(SmartInsightsCard::plan(sync, false, true, true, true).buttons,
              (QList<Button>{Button::confirmRestart, Button::cancelRestart}));
    // With nothing to carry out the restart, the insight stays but offers no button.
    EXPECT_EQ(SmartInsightsCard::plan(sync, false, true, false).buttons, QList<Button>{});
}

// The restart asks first; only "Restart Now" restarts, and the line says how
// it went, a client outside the user's services included.
TEST(SmartInsightsCard, RestartingASyncClientAsksFirstAndSaysHowItWent)
{
    FakeInsightActions actions;
    // The large third argument keeps a confirmation on the card while the steps below read it. The
    // test of confirmations that go by themselves passes 100 instead.
    SmartInsightsCard card(actions, nullptr, 60'000);
    card.resize(480, 300);
    card.show();
    SystemInsight sync = insightOf(QStringLiteral("icloud-sync-stall"), InsightSeverity::warning, insightProcess("syncthing"),
                                   {InsightAction::resuscitateICloud});
    sync.title = QStringLiteral("File Sync Busy / Stuck");
    sync.message = QStringLiteral("'syncthing' is using 38% of all processors syncing files.");
    sync.plainExplanation = QStringLiteral("A stuck upload queue can drain battery and heat up your computer. Restarting the sync "
                                           "client clears the backlog safely.");
    card.setInsights({sync});
    QAbstractButton* restart = insightButton(card, Button::restartSync);
    ASSERT_TRUE(restart);
    EXPECT_EQ(restart->text(), QStringLiteral("Restart Sync"));
    test::saveScreenshot(&card, QStringLiteral("insights-sync-restart"));
    // The first click merely opens the question. The fake's list of calls must still be empty
    // afterwards, as it must be after Cancel.
    restart->click();
    EXPECT_TRUE(actions.calls.isEmpty()) << "nothing runs before the answer";
    test::saveScreenshot(&card, QStringLiteral("insights-sync-restart-question"));
    EXPECT_FALSE(insightButton(card, Button::restartSync));
    ASSERT_TRUE(insightButton(card, Button::cancelRestart));
    insightButton(card, Button::cancelRestart)->click();
    EXPECT_TRUE(actions.calls.isEmpty());
    // Cancelling returns to the state before the first click, and the loop below relies on this
    // button being there again.
    ASSERT_TRUE(insightButton(card, Button::restartSync));

    struct Case {
        SyncClientRestart result;
        const char* line;
    };
    const Case cases[] = {
        {SyncClientRestart::restarted, "Restarted syncthing"},
        {SyncClientRestart::noService, "syncthing does not run as a user service"},
        {SyncClientRestart::refused, "Could not restart syncthing"},
    };
    // Each result goes through the full path of restart, question and confirmation on the same
    // card. The record is cleared first so that the single call expected at the end belongs to
    // this pass.
    for (const Case& c : cases) {
        actions.calls.clear();
        actions.restartResult = c.result;
        insightButton(card, Button::restartSync)->click();
        ASSERT_TRUE(insightButton(card, Button::confirmRestart));
        insightButton(card, Button::confirmRestart)->click();
        // The line of the previous result may still be showing, so the wait is for the exact text
        // and not just for some feedback. The list is checked for being empty before first() is
        // read.
        ASSERT_TRUE(test::waitUntil([&] { return !feedbackTexts(card).isEmpty() && feedbackTexts(card).first() == QLatin1String(c.line); },
                                    60000))
            << c.line;
        // The restart is asked for by process id, unlike freezing, which the fake records by name.
        EXPECT_EQ(actions.calls, QStringList{QStringLiteral("restart 4242")});
        // The question closes whatever the outcome, a refusal included, which lets the next pass
        // start from the same button.
        EXPECT_TRUE(insightButton(card, Button::restartSync)) << "the question is gone";
    }

    // No service manager: no restart is offered.
    actions.restartAvailable = false;
    // Changing the flag on the fake sends no signal, so the card cannot know of it. Emptying and
    // refilling the list makes it plan the buttons again.
    card.setInsights({});
    card.setInsights({insightOf(QStringLiteral("icloud-sync-stall"), InsightSeverity::warning, insightProcess("syncthing"),
                                {InsightAction::resuscitateICloud})});
    EXPECT_FALSE(insightButton(card, Button::restartSync));
}

TEST(SmartInsightsCard, AnEmptyListShowsTheAllWellHeadlineAndOneInsightNoExpandControl)
{
    // Nothing is measured yet: the headline claims no temperature.
    const SystemInsight all = SmartInsightsCard::primaryInsight({}, Date(800'000'000));
    // An empty list still yields an insight to show, so the headline area is never blank. It is
    // optimal and offers no action.
    EXPECT_EQ(all.title, QStringLiteral("System Stable"));
    EXPECT_EQ(all.plainExplanation,
              QStringLiteral("CPU temperature: not reported by this computer. Background tasks are running smoothly."));
    EXPECT_EQ(all.severity, InsightSeverity::optimal);
    EXPECT_TRUE(all.availableActions.isEmpty());
    // Both calls get the same date, so the id cannot be derived from the time.
    EXPECT_NE(all.id, SmartInsightsCard::primaryInsight({}, Date(800'000'000)).id);  // a new identity each time

    FakeInsightActions actions;
    SmartInsightsCard card(actions, nullptr);
    EXPECT_FALSE(card.findChild<QAbstractButton*>(QStringLiteral("insightsExpand")));
    card.setInsights({insightOf(QStringLiteral("a"), InsightSeverity::critical, insightProcess("cc1plus"), {InsightAction::freeze})});
    // Expanding is allowed even when nothing further exists; it must add neither the control nor a
    // second copy of the single insight.
    card.setExpanded(true);
    EXPECT_FALSE(card.findChild<QAbstractButton*>(QStringLiteral("insightsExpand")));
    EXPECT_FALSE(card.findChild<QWidget*>(QStringLiteral("insight-a")));  // the headline only
}

TEST(SmartInsightsCard, ExpandedCardListsTheFurtherInsightsAfterTheHeadline)
{
    FakeInsightActions actions;
    SmartInsightsCard card(actions, nullptr);
    card.resize(480, 400);
    // The first insight becomes the headline and the others are the further ones. Their widgets
    // are named "insight-" plus the id, which is what the lookups below use.
    card.setInsights({insightOf(QStringLiteral("a"), InsightSeverity::critical, insightProcess("cc1plus"), {InsightAction::freeze}),
                      insightOf(QStringLiteral("b"), InsightSeverity::warning, insightProcess("rustc"), {InsightAction::freeze}),
                      insightOf(QStringLiteral("c"), InsightSeverity::info, std::nullopt, {InsightAction::resumeAll})});
    auto* expand = card.findChild<QAbstractButton*>(QStringLiteral("insightsExpand"));
    ASSERT_TRUE(expand);
    // The number counts the headline too: three insights, of which two are added by expanding.
    EXPECT_EQ(expand->text(), QStringLiteral("3 Insights"));
    // findChild also finds hidden widgets, so null here means the row is not built until the card
    // is expanded.
    EXPECT_FALSE(card.findChild<QWidget*>(QStringLiteral("insight-b")));
    expand->click();
    EXPECT_TRUE(card.isExpanded());
    EXPECT_TRUE(card.findChild<QWidget*>(QStringLiteral("insight-b")));
    EXPECT_TRUE(card.findChild<QWidget*>(QStringLiteral("insight-c")));
    // The headline stays outside the list, so an expanded card shows the first insight once.
    EXPECT_FALSE(card.findChild<QWidget*>(QStringLiteral("insight-a")));
}

// A sentence naming a live figure changes each second: the labels shown take
// the new text; another process (or any other change of what the block
// holds) builds the card anew.
TEST(SmartInsightsCard, NewSentencesOnTheSameInsightsRewriteTheLabelsInPlace)
{
    FakeInsightActions actions;
    SmartInsightsCard card(actions, nullptr);
    card.resize(480, 300);
    card.show();
    // Looks up a visible label by its exact text. Comparing the pointer it returns before and
    // after an update shows whether the label was kept or replaced.
    const auto message = [&](const QString& text) -> QLabel* {
        for (QLabel* label : card.findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(&card))
                return label;
        return nullptr;
    };
    SystemInsight hot = insightOf(QStringLiteral("a"), InsightSeverity::critical, insightProcess("cc1plus"), {InsightAction::freeze});
    card.setInsights({hot});
    QLabel* shown = message(hot.message);
    ASSERT_TRUE(shown);
    // A QPointer turns null when its widget is deleted, so it tells a rebuilt block from a
    // rewritten one without touching freed memory.
    QPointer<QWidget> block = card.findChild<QWidget*>(QStringLiteral("primaryInsight"));

    hot.message = QStringLiteral("'cc1plus' (41% CPU) is driving fans and heat, heating the processor to 82°C.");
    // The load and the child processes change along with the sentence, as they do between two real
    // readings. Neither decides which badges or buttons the block has, so it must stay.
    hot.targetProcess->totalCpuPercentage = 41;
    hot.targetProcess->childPids = {4243};
    card.setInsights({hot});
    EXPECT_EQ(message(hot.message), shown);
    EXPECT_TRUE(block);
    // The button outlived the update, and its click must still reach the process after the
    // rewrite.
    insightButton(card, Button::freeze)->click();
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("freeze cc1plus")});

    // Another name means another process line, which is more than a change of sentence. The id is
    // left at 4242, so the id alone does not decide that the block may stay.
    hot.targetProcess->name = QStringLiteral("rustc");
    card.setInsights({hot});
    // A widget released with deleteLater goes when its posted event is delivered. This delivers it
    // now; without it the old block could still be alive at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(block);
    EXPECT_TRUE(message(hot.message));
}

// A live figure rewritten in a sentence repaints the sentence: the card (and
// the popover around it) is laid out again only when the sentence needs
// another line.
TEST(SmartInsightsCard, ARewrittenSentenceLaysOutTheCardAgainOnlyWhenItNeedsAnotherHeight)
{
    FakeInsightActions actions;
    SmartInsightsCard card(actions, nullptr);
    card.resize(480, 300);
    SystemInsight hot = insightOf(QStringLiteral("a"), InsightSeverity::critical, insightProcess("cc1plus"), {InsightAction::freeze});
    card.setInsights({hot});
    card.show();
    // Showing a window brings layout requests of its own. Waiting for it to be exposed and
    // settling afterwards keeps those out of the count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    int layouts = 0;
    // Declared after the card and the number it counts in, so it is destroyed before either of
    // them.
    EventCounter counter(QEvent::LayoutRequest, layouts);
    card.installEventFilter(&counter);
    // Each layout asks the one above it by a posted event: a few rounds
    // carry a request up to the card.
    const auto settle = [] {
        for (int round = 0; round < 8; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    // It reads hot.message at the moment of the call, so after each change the same lambda looks
    // for the new sentence.
    const auto shownMessage = [&]() -> QLabel* {
        for (QLabel* label : card.findChildren<QLabel*>())
            if (label->text() == hot.message)
                return label;
        return nullptr;
    };
    settle();
    // The height is taken after settling, when the sentence has its final width and line breaks.
    // Taken earlier, it could differ for reasons that have nothing to do with the text.
    const int height = shownMessage()->height();
    // Requests left over from showing the card are dropped; from here on the count belongs to the
    // rewrites.
    layouts = 0;

    hot.message = QStringLiteral("'cc1plus' (41% CPU) is driving fans and heat, heating the processor to 82°C.");
    card.setInsights({hot});
    settle();
    ASSERT_TRUE(shownMessage());
    // The new sentence swaps 38 for 41 and 81 for 82, so its length is unchanged and it fills the
    // same number of lines. Such an update comes every second, and not one request may reach the
    // card.
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(shownMessage()->height(), height);

    // The added clause cannot fit in the old lines at a width of 480, so this time the label must
    // grow.
    hot.message = QStringLiteral("'cc1plus' (44% CPU) is driving fans and heat, heating the processor to 84°C, and has done so "
                                 "for the last ten minutes while every other process stayed quiet.");
    card.setInsights({hot});
    ASSERT_TRUE(shownMessage());
    // Growth takes several rounds of posted events, so the test waits for it. The label is looked
    // up anew at each try and may be another widget than before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownMessage()->height() > height; }, 20000));
    EXPECT_GE(layouts, 1);
}

TEST(SmartInsightsCard, ConfirmationsSayWhatHappenedAndGoByThemselves)
{
    FakeInsightActions actions;
    // With 100 as the third argument a confirmation goes soon enough to wait for.
    SmartInsightsCard card(actions, nullptr, 100);
    card.resize(480, 300);
    card.show();
    const SystemInsight hot =
        insightOf(QStringLiteral("a"), InsightSeverity::critical, insightProcess("cc1plus"), {InsightAction::freeze, InsightAction::terminate});
    card.setInsights({hot});

    insightButton(card, Button::freeze)->click();
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("freeze cc1plus")});
    // The line appears within the click itself. A list with one entry also shows that no second
    // confirmation is stacked beside it.
    EXPECT_EQ(feedbackTexts(card), QStringList{QStringLiteral("Frozen cc1plus")});

    // A refused action is not reported as done.
    actions.answer = false;
    // This line replaces the one about freezing, and its wording follows the answer the action
    // gave.
    insightButton(card, Button::quit)->click();
    EXPECT_EQ(feedbackTexts(card), QStringList{QStringLiteral("Could not quit cc1plus")});
    // Nobody dismisses the line: the wait ends when the card empties its feedback on its own.
    EXPECT_TRUE(waitUntil([&] { return !card.actionFeedback(); }));

    // Once the manager reports the process frozen, the line offers Resume.
    actions.frozen.insert(4242);
    emit actions.frozenChanged();
    // Resume is not among the insight's actions, which are freeze and terminate. It comes from the
    // frozen state alone and takes the place of Freeze.
    ASSERT_TRUE(insightButton(card, Button::resume));
    EXPECT_FALSE(insightButton(card, Button::freeze));

    actions.resumedCount = 3;
    // These two remedies concern the whole computer, so they are tested on an insight without a
    // process.
    card.setInsights({insightOf(QStringLiteral("q"), InsightSeverity::info, std::nullopt, {InsightAction::resumeAll, InsightAction::purgeRAM})});
    insightButton(card, Button::resumeAll)->click();
    // The number in the sentence is the count the fake returns, not the number of insights.
    EXPECT_EQ(card.actionFeedback(), QStringLiteral("Resumed 3 applications"));
    actions.purgeResult = RAMPurgeController::Result::failed;
    insightButton(card, Button::freeMemory)->click();
    // Purging reports its result later, unlike the actions above, so the failure line is waited
    // for.
    EXPECT_TRUE(waitUntil([&] { return card.actionFeedback() == QStringLiteral("Could not free memory"); }));
}

TEST(SmartInsightsCard, ContactSheet)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Created before the cards of this pass, whose texts have to be built in that language.
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            // Builds one card, photographs it and adds it to the sheet. The frozen set holds
            // process ids; left empty, no process counts as frozen.
            const auto add = [&](const char* caption, QList<SystemInsight> insights, bool expanded, QSet<qint32> frozen = {}) {
                // Declared before the shot and so destroyed after it. The card refers to these
                // actions, which must be there for as long as it is drawn.
                auto actions = std::make_shared<FakeInsightActions>();
                // Set before the card is built, so the first plan already sees the process as
                // frozen and no signal is needed.
                actions->frozen = frozen;
                auto* card = new SmartInsightsCard(*actions, nullptr);
                card->setInsights(std::move(insights));
                card->setExpanded(expanded);
                // The sentences wrap, so the height depends on the width. It is asked for at 480,
                // the width of the shot; a card that does not tie the two falls back to its size
                // hint.
                const int height = card->hasHeightForWidth() ? card->heightForWidth(480) : card->sizeHint().height();
                ViewShot shot(card, {480, height}, scheme);
                const QImage img = shot.grab();
                // Counts the pixels that differ from the background. A blank or almost empty
                // picture stays under 2000 and fails, which a check that the file exists would not
                // notice.
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 2000) << caption;
                sheet.add(QStringLiteral("%1, %2").arg(QLatin1String(caption), QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                          shot);
            };
            add("all well", {}, false);
            // One picture covers three kinds of block: a process with both badges, a
            // system-critical one without buttons, and an insight without a process.
            add("hot process, expanded",
                {insightOf(QStringLiteral("a"), InsightSeverity::critical, insightProcess("Web Content", QStringLiteral("Firefox"), 12),
                           {InsightAction::freeze, InsightAction::terminate}),
                 insightOf(QStringLiteral("b"), InsightSeverity::warning, insightProcess("Xorg", std::nullopt, 1, ProcessSafetyLevel::systemCritical),
                           {InsightAction::freeze}),
                 insightOf(QStringLiteral("c"), InsightSeverity::info, std::nullopt, {InsightAction::resumeAll})},
                true);
            add("frozen", {insightOf(QStringLiteral("a"), InsightSeverity::warning, insightProcess("cc1plus"), {InsightAction::terminate})}, false,
                {4242});
            // A row holds the three states in one colour scheme. The second call after both
            // schemes sets the languages apart.
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("overview-insights-contact-sheet.png"))));
}

TEST(SmartInsightsCard, ScreenshotsOfAMachineWithoutThermalSensors)
{
    // What the engine finds on a computer without thermal zones, idle and under a parallel build.
    ThermalSample sensorless;
    // Marks the thermal state as not reported, so the engine has to reach its findings from the
    // processor figures.
    sensorless.isStateReported = false;
    CPUSample idle;
    // 96 idle means 4% busy, and the 1.5 below means 98.5% busy. The two readings lie far apart,
    // so neither is near a limit.
    idle.idle = 96.0;
    CPUSample busy;
    busy.idle = 1.5;
    QList<AggregatedProcessInfo> build;
    // Eight compilers at 12.3 each make 98.4, in keeping with the busy reading. Their ids run from
    // 500 to 507, so they count as separate processes.
    for (int i = 0; i < 8; ++i)
        build.append(AggregatedProcessInfo(500 + i, QStringLiteral("cc1plus"), std::nullopt, std::nullopt, std::nullopt,
                                           500 + i, {}, 1, 12.3, 300'000'000, false, false, ProcessSafetyLevel::safe,
                                           std::nullopt));
    // The engine takes its time from this function, so its findings carry the same date in each
    // run.
    InsightsEngine engine([] { return Date(800'000'000); });
    const auto evaluate = [&](const CPUSample& cpu) {
        // The list of compilers is passed for the idle reading as well, so the difference between
        // the two findings comes from the processor sample alone.
        return engine.evaluate(cpu, std::nullopt, sensorless, FanSample{}, std::nullopt, std::nullopt, build, 0);
    };

    // Makes the folder the sheet is saved to, along with any missing parents; nothing fails if it
    // is there already.
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("../screenshots"));
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const bool loaded : {false, true}) {
                // A fresh fake for each card, declared ahead of the card and its shot so that it
                // outlives both.
                FakeInsightActions actions;
                auto* card = new SmartInsightsCard(actions, nullptr);
                card->setInsights(evaluate(loaded ? busy : idle));
                // Must hold before first() is read on the next line, and an ASSERT ends the test
                // at once if it does not.
                ASSERT_FALSE(card->insights().isEmpty());
                // The English titles are expected whatever the language of the pass, so an insight
                // keeps its English text and translating is left to the display.
                EXPECT_EQ(card->insights().first().title, loaded ? QStringLiteral("High CPU Load") : QStringLiteral("System Stable"));
                const int height = card->hasHeightForWidth() ? card->heightForWidth(480) : card->sizeHint().height();
                ViewShot shot(card, {480, height}, scheme);
                const QImage img = shot.grab();
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 2000);
                // The caption gives the load the picture stands for: 100 - 1.5 idle, cut to 98.
                sheet.add(QStringLiteral("no thermal sensor, %1, %2")
                              .arg(QLatin1String(loaded ? "98 % busy" : "idle"),
                                   QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                          img);
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    // The name is given relative to the place sheets are saved in, and the path that save returns
    // is the one checked.
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("../screenshots/insights-card-no-thermal-sensor.png"))));
}
